#include "platform/View.h"
#include "testsupport/RecordingMessageSink.h"
#include "testsupport/RecordingViewHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class CPlainView : public CView {
public:
    void OnDraw(CDC& /*dc*/) override {}
};

// One rule for every view: its messages go to the sink it was attached with, and are dropped
// while it has none, never kept back to come out later.
TEST(ViewMessages, GoToTheAttachedSinkAndAreDroppedWithoutOne) {
    CPlainView view;
    view.Messages().Show("before any window");

    CRecordingViewHost host;
    CRecordingMessageSink sink;
    view.Attach(&host, &sink);
    view.Messages().Show("shown");
    EXPECT_EQ(sink.Messages(), std::vector<std::string>{"shown"});

    view.Attach(&host, nullptr);
    view.Messages().Show("after the sink is gone");
    EXPECT_EQ(sink.Messages(), std::vector<std::string>{"shown"});
}

} // namespace
