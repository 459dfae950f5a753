#include "analysis/LinearTheory.h"
#include "document/AnalyseProblem.h"
#include "document/TrabexDoc.h"
#include "testsupport/EditStructure.h"
#include "testsupport/FrameBuilder.h"
#include "testsupport/RecordingMessageSink.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// A 5 m cantilever, E = 205 kN/mm², with 10 kN down at its tip: the tip drops
// P L³ / (3 E I) = 1250 / (3 x 2.05 I) m for I in cm⁴, against a frame 5 m across.
struct Case {
    const char* name;
    double secondMoment; // cm⁴
    std::optional<std::string> warning;
};

const Case kCases[] = {
    {"ordinary section", 14140, std::nullopt},
    // 4.065 m: large, but less than the frame measures.
    {"drops most of its length", 50, std::nullopt},
    {"drops more than its length", 30,
     "Warning: a joint moves 6.775 m, more than the 5 m the frame measures across: linear "
     "theory no longer holds."},
    {"absurd section", 1e-20,
     "Warning: a joint moves 2.033e+22 m, more than the 5 m the frame measures across: linear "
     "theory no longer holds."},
};

TEST(LinearTheory, AJointMovingFurtherThanTheFrameMeasuresIsWarnedOf) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        CFrameBuilder frame;
        frame.Group(1, 205, 64.6, c.secondMoment);
        frame.Beam({100, 300}, {150, 300}, "F", "N");
        frame.JointLoad({150, 300}, 0, 10, 0);
        CTrabexDoc doc;
        frame.BuildInto(doc);
        CRecordingMessageSink messages;
        ASSERT_TRUE(AnalyseProblem(doc, messages));
        EXPECT_EQ(LinearTheoryWarning(doc.GetStructure()), c.warning);
    }
}

// The frame's size is the diagonal of the box around its joints, not one member's length:
// a 3 m by 4 m portal measures 5 m across.
TEST(LinearTheory, TheFrameMeasuresTheDiagonalOfItsJoints) {
    for (const double horizontal : {4.9, 5.1}) {
        SCOPED_TRACE(horizontal);
        CFrameBuilder frame;
        frame.Group(1, 205, 64.6, 14140);
        frame.Beam({100, 340}, {100, 300}, "F", "N");
        frame.Beam({100, 300}, {130, 300}, "N", "N");
        CTrabexDoc doc;
        frame.BuildInto(doc);
        CRecordingMessageSink messages;
        ASSERT_TRUE(AnalyseProblem(doc, messages));
        // Unloaded, nothing moves; the first free joint is then moved by hand.
        EXPECT_FALSE(LinearTheoryWarning(doc.GetStructure()).has_value());
        EditStructure(doc).GetDisplacements()(0, 0) = horizontal;
        EXPECT_EQ(LinearTheoryWarning(doc.GetStructure()).has_value(), horizontal > 5);
    }
}

} // namespace
