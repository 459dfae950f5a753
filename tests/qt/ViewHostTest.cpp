/*
 * Tests that CQtViewHost keeps the view's picture in a backing pixmap. Exposes copy that pixmap
 * back to the screen. OnDraw runs again only after an Invalidate or a resize, and OnEraseBkgnd
 * runs only when the invalidation asks for an erase. The fixture's message callback records each
 * text and can run code while a box would be up, so paints can happen during the box.
 */
#include "platform/DC.h"
#include "platform/MessageService.h"
#include "platform/View.h"
#include "qt/QtViewHost.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Counts its erases and paints and can raise a message while painting.
class CCountingView : public CView {
public:
    bool OnEraseBkgnd(CDC& dc) override {
        ++m_nErases;
        return CView::OnEraseBkgnd(dc);
    }
    void OnDraw(CDC& dc) override {
        ++m_nDraws;
        // A blue 10 by 10 square at the top-left corner, which the pixel checks look for.
        dc.FillSolidRect(CRect{0, 0, 10, 10}, RGB(0, 0, 255));
        if (!m_strRaise.empty()) {
            // Raises a message from inside the paint, to show that its box is held until after the
            // paint.
            GetMessages()->Show(m_strRaise);
        }
    }
    int m_nErases = 0;
    int m_nDraws = 0;
    std::string m_strRaise;
};

struct Fixture {
    std::vector<std::string> shown;
    std::function<void()> whileBoxIsUp;
    // Stands in for the message box; whileBoxIsUp runs inside it, as a modal box would let paints
    // run.
    CMessageService messages{[this](const std::string& text) {
        shown.push_back(text);
        if (whileBoxIsUp) {
            whileBoxIsUp();
        }
    }};
    CCountingView view;
    // Declared after messages and view because it takes both; members are built in declaration
    // order.
    CQtViewHost host{view, messages, {}, nullptr};

    Fixture() {
        view.Attach(&host, &messages);
        host.resize(200, 100);
        host.show();
        // Lets the first-show paint run before the counts are checked.
        QApplication::processEvents();
    }
    QColor Pixel(int x, int y) const { return host.Backing().toImage().pixelColor(x, y); }
};

TEST(ViewHost, PaintsOnFirstShowThenOnlyWhenInvalidated) {
    Fixture f;
    EXPECT_EQ(f.view.m_nDraws, 1);
    EXPECT_EQ(f.view.m_nErases, 1);
    // Exposes (a box closed over the window, the window uncovered) copy the pixmap back.
    f.host.repaint();
    // Without an invalidation the draw count stays at 1.
    f.host.update();
    QApplication::processEvents();
    EXPECT_EQ(f.view.m_nDraws, 1);

    // false redraws without erasing, while true also erases: the draw count goes up each time and
    // the erase count only in the second case.
    f.view.Invalidate(false);
    f.host.repaint();
    EXPECT_EQ(f.view.m_nDraws, 2);
    EXPECT_EQ(f.view.m_nErases, 1);

    f.view.Invalidate(true);
    f.host.repaint();
    EXPECT_EQ(f.view.m_nDraws, 3);
    EXPECT_EQ(f.view.m_nErases, 2);

    f.host.resize(300, 120);
    f.host.repaint();
    EXPECT_EQ(f.view.m_nDraws, 4);
    EXPECT_EQ(f.view.m_nErases, 3);
    EXPECT_EQ(f.view.GetClientRect(), (CRect{0, 0, 300, 120}));
    EXPECT_EQ(f.Pixel(5, 5), QColor(0, 0, 255));
    // White where OnDraw drew nothing, left by the erase.
    EXPECT_EQ(f.Pixel(50, 50), QColor(Qt::white));
}

TEST(ViewHost, DrawingStraightOntoTheWindowNeedsNoRepaint) {
    Fixture f;
    // Paints into the backing pixmap as well, so the repaint keeps the red square without calling
    // OnDraw.
    f.host.DrawOnWindow([](CDC& dc) { dc.FillSolidRect(CRect{50, 50, 60, 60}, RGB(255, 0, 0)); });
    f.host.repaint();
    EXPECT_EQ(f.view.m_nDraws, 1);
    EXPECT_EQ(f.Pixel(55, 55), QColor(255, 0, 0));
    EXPECT_EQ(f.host.grab().toImage().pixelColor(55, 55), QColor(255, 0, 0));
}

// The box comes once, after the paint; the repaints while and after it is up do not bring it
// back until the user acts.
TEST(ViewHost, MessageOfAPaintAppearsOnceAfterIt) {
    Fixture f;
    f.view.m_strRaise = "Structure beam element points";
    f.whileBoxIsUp = [&] {
        EXPECT_FALSE(f.messages.IsRendering());
        f.host.repaint();
        f.view.Invalidate(true);
        f.host.repaint();
    };
    f.view.Invalidate(true);
    f.host.repaint();
    EXPECT_TRUE(f.shown.empty());
    QApplication::processEvents();
    EXPECT_EQ(f.shown, (std::vector<std::string>{"Structure beam element points"}));
    // One draw from the first show, one that raised the message, and one from the invalidation
    // inside the box.
    EXPECT_EQ(f.view.m_nDraws, 3);

    f.whileBoxIsUp = nullptr;
    f.view.Invalidate(true);
    f.host.repaint();
    QApplication::processEvents();
    // The same message does not come back until UserActed.
    EXPECT_EQ(f.shown.size(), 1u);

    f.messages.UserActed();
    f.view.Invalidate(true);
    f.host.repaint();
    QApplication::processEvents();
    EXPECT_EQ(f.shown.size(), 2u);
}

} // namespace
