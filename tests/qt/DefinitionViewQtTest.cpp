#include "Artifacts.h"
#include "PdfReading.h"
#include "app/TrabexApp.h"
#include "definition/TrabexView.h"
#include "qt/QtMainFrame.h"
#include "qt/QtViewHost.h"
#include "res/resource.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

// The definition view in the desktop window, driven with real mouse events. Its screenshots and
// PDF stay for a look when TRABEX_KEEP_ARTIFACTS is set.

namespace {

const char* const kPointsMessage =
    "Structure beam element points need to be defined with two number of mouse clicks: \n"
    "one for each end of a beam element!!!!\n"
    "PLEASE READ THE MANUAL LOCATED ON THE HELP DROP DOWN MENU";
const char* const kNewMessage = "NOTE: You can not load previous data from the file after this\n"
                                "procedure!! Define new Problem Or load another Job specification.";

const QColor kRed(255, 0, 0);
const QColor kOrange(255, 140, 0);
const QColor kGreen(0, 128, 0);

// Pixels of one colour within `radius` of a point.
int CountNear(const QImage& image, const QColor& colour, QPoint at, double radius) {
    int n = 0;
    const int r = static_cast<int>(std::ceil(radius));
    for (int y = at.y() - r; y <= at.y() + r; ++y) {
        for (int x = at.x() - r; x <= at.x() + r; ++x) {
            if (std::hypot(x - at.x(), y - at.y()) <= radius && image.pixelColor(x, y) == colour) {
                ++n;
            }
        }
    }
    return n;
}

// Pixels that took a colour between two pictures, within `radius` of a point.
int TurnedNear(const QImage& before, const QImage& after, const QColor& colour, QPoint at,
               double radius) {
    int n = 0;
    const int r = static_cast<int>(std::ceil(radius));
    for (int y = at.y() - r; y <= at.y() + r; ++y) {
        for (int x = at.x() - r; x <= at.x() + r; ++x) {
            if (std::hypot(x - at.x(), y - at.y()) <= radius && after.pixelColor(x, y) == colour &&
                before.pixelColor(x, y) != colour) {
                ++n;
            }
        }
    }
    return n;
}

bool HasColourIn(const QImage& image, const QColor& colour, const QRect& box) {
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            if (image.pixelColor(x, y) == colour) {
                return true;
            }
        }
    }
    return false;
}

class DefinitionWindow : public testing::Test {
protected:
    void SetUp() override {
        QSettings("Local AppWizard-Generated Applications", "Trabex").clear();
        frame.resize(1200, 800);
    }

    void Settle() {
        for (int i = 0; i < 5; ++i) {
            QApplication::processEvents();
        }
    }

    void ShowWindow() {
        frame.show();
        Settle();
    }

    CTrabexView& View() {
        return dynamic_cast<CTrabexView&>(*frame.App().GetFrame().GetActiveView());
    }
    CQtViewHost& Host() { return *frame.HostOf(View()); }
    CTrabexDoc& Doc() { return frame.App().GetDoc(); }

    void Click(int x, int y) {
        QTest::mouseClick(&Host(), Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
        Settle();
    }

    QImage Shot(const char* name) {
        Settle();
        const QImage image = Host().grab().toImage();
        image.save(ArtifactPath(QString(name) + ".png"));
        return image;
    }

    std::vector<std::string> messages;
    CQtMainFrame frame{[this](const std::string& text) { messages.push_back(text); }};
};

// Four clicks P, Q, Q2, R (Q2 within 10 pixels of Q) and Joints Complete: red circles on the
// three joints at P, Q and R, none at Q2. The clicks themselves never bring up the message
// about the number of points; the first repaint after start-up does, once.
TEST_F(DefinitionWindow, FourClicksAndJointsCompleteMarkThreeJoints) {
    ShowWindow();
    EXPECT_EQ(messages, (std::vector<std::string>{kPointsMessage}));

    const QPoint p(100, 400), q(300, 400), q2(306, 393), r(300, 200);
    for (const QPoint& at : {p, q, q2, r}) {
        Click(at.x(), at.y());
    }
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(Doc().GetStructure().GetPoints().size(), 4u);
    EXPECT_FALSE(Doc().Flags().m_bPointsComplete);
    const QImage clicked = Shot("definition-clicked");
    // A click mark is a red ring 12 pixels across.
    EXPECT_GT(CountNear(clicked, kRed, r, 7.5), 20);
    EXPECT_EQ(CountNear(clicked, kRed, r, 2), 0);

    frame.RunCommand(ID_POINTS_DONE);
    const QImage joints = Shot("definition-joints-complete");
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_TRUE(Doc().Flags().m_bPointsComplete);
    ASSERT_EQ(Doc().GetStructure().GetJoints().size(), 3u);
    // A joint circle is 10 pixels across: red appears inside the click mark's ring.
    for (const QPoint& at : {p, q, r}) {
        EXPECT_GT(TurnedNear(clicked, joints, kRed, at, 4.4), 8) << at.x() << ", " << at.y();
    }
    EXPECT_EQ(TurnedNear(clicked, joints, kRed, q2, 2.5), 0);
    // "Number Of Joints = 3" is written from (635, 45) in black.
    EXPECT_TRUE(HasColourIn(joints, Qt::black, QRect(635, 45, 150, 18)));
    EXPECT_TRUE(frame.Action(ID_JointsMenu)->isEnabled());
    EXPECT_FALSE(frame.Action(ID_DEFINE_LOAD)->isEnabled());
}

// After Joints Complete a click off the joints is kept but marked orange and struck through,
// and the status bar says at once that it will not become a joint; a click on a joint is
// marked red as ever, and the status bar names its joint.
TEST_F(DefinitionWindow, AClickAfterJointsCompleteSaysWhereItGoes) {
    ShowWindow();
    Click(100, 400);
    Click(300, 400);
    frame.RunCommand(ID_POINTS_DONE);
    Settle();
    const QImage before = Shot("definition-before-late-clicks");

    const QPoint off(300, 200), on(304, 396);
    Click(off.x(), off.y());
    EXPECT_EQ(frame.statusBar()->currentMessage(),
              "Point 3 will not become a joint: the joints are already built. Click on a joint, "
              "or start again with File New.");
    Click(on.x(), on.y());
    EXPECT_EQ(frame.statusBar()->currentMessage(), "Point 4 lies on joint 2.");
    const QImage after = Shot("definition-late-clicks");
    EXPECT_EQ(Doc().GetStructure().GetPoints().size(), 4u);
    EXPECT_EQ(Doc().GetStructure().GetJoints().size(), 2u);
    // The orange ring, 12 pixels across, with its stroke through the middle.
    EXPECT_GT(CountNear(after, kOrange, off, 7.5), 20);
    EXPECT_GT(CountNear(after, kOrange, off, 2), 0);
    EXPECT_EQ(CountNear(after, kRed, off, 7.5), 0);
    EXPECT_GT(TurnedNear(before, after, kRed, on, 7.5), 0);
    EXPECT_EQ(CountNear(after, kOrange, on, 7.5), 0);
    EXPECT_EQ(messages.size(), 1u);
}

// Clicks count for 40 <= x < W - 84 and 40 <= y < H - 40.// Clicks count for 40 <= x < W - 84 and
// 40 <= y < H - 40.
TEST_F(DefinitionWindow, ClicksCountInsideTheClickAreaOnly) {
    ShowWindow();
    const int w = Host().width();
    const int h = Host().height();
    Click(40, 300);
    Click(w - 85, 300);
    Click(w - 84, 300);
    Click(300, h - 40);
    Click(39, 300);
    Click(300, 39);
    const auto& points = Doc().GetStructure().GetPoints();
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0], (CPoint{40, 300}));
    EXPECT_EQ(points[1], (CPoint{w - 85, 300}));
    EXPECT_EQ(messages.size(), 1u);
}

// A click right after a resize, before the window has been painted at its new size, runs no
// repaint of its own; the repaint that was due follows, and only then is the odd point reported.
TEST_F(DefinitionWindow, AClickAfterAResizeRunsNoRepaint) {
    ShowWindow();
    const int renders = Host().RenderCount();
    Host().resize(Host().width() - 50, Host().height() - 20);
    ASSERT_NE(Host().Backing().size(), Host().size());
    QTest::mouseClick(&Host(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
    EXPECT_EQ(Host().RenderCount(), renders);
    EXPECT_EQ(Doc().GetStructure().GetPoints().size(), 1u);
    EXPECT_EQ(messages.size(), 1u);
    Settle();
    EXPECT_EQ(Host().RenderCount(), renders + 1);
    EXPECT_EQ(messages, (std::vector<std::string>{kPointsMessage, kPointsMessage}));
}

TEST_F(DefinitionWindow, FileNewReturnsEverythingToItsStart) {
    ASSERT_TRUE(frame.App().OpenDocumentFile(TRABEX_SOURCE_DIR "/examples/portal-frame"));
    ShowWindow();
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(Doc().Flags().m_bGeometryLocked);
    EXPECT_FALSE(View().m_bCreateBeams);
    Click(500, 300);
    EXPECT_EQ(Doc().GetStructure().GetPoints().size(), 6u);

    frame.RunCommand(ID_FILE_NEW);
    Settle();
    ASSERT_GE(messages.size(), 1u);
    EXPECT_EQ(messages[0], kNewMessage);
    for (bool StageFlags::*flag : kStageFlags) {
        if (flag != &StageFlags::m_bSameMaterial) {
            EXPECT_EQ(Doc().Flags().*flag, StageFlags{}.*flag);
        }
    }
    EXPECT_FALSE(Doc().Flags().m_bGeometryLocked);
    EXPECT_TRUE(View().m_bCreateBeams);
    const CStructure& s = Doc().GetStructure();
    EXPECT_TRUE(s.GetPoints().empty() && s.GetJoints().empty() && s.GetBeams().empty() &&
                s.GetProperties().empty() && s.GetDofJoints().empty());
    // The repaint after New finds no points and says so.
    EXPECT_EQ(messages, (std::vector<std::string>{kNewMessage, kPointsMessage}));
    EXPECT_TRUE(frame.Action(ID_POINTS_DONE)->isEnabled());
    EXPECT_TRUE(frame.Action(ID_PROPERTIES)->isEnabled());
    for (unsigned id : {ID_JointsMenu, ID_DEFINE_LOAD, ID_LOADSCOMPLETE, ID_SUPPORT, ID_DRAWSUPPORT,
                        ID_MOMENTS}) {
        EXPECT_FALSE(frame.Action(id)->isEnabled()) << id;
    }
    Click(500, 300);
    EXPECT_EQ(s.GetPoints().size(), 1u);
}

// The example portal frame: 5 m columns at x = 100 and 220 with fixed feet on y = 420, the
// 12 m beam on y = 370 under 10 kN/m (a blue bar from (100, 360) to (220, 370)), and 5 kN to
// the right at the left knee (an arrow from (80, 370)).
TEST_F(DefinitionWindow, ShowsThePortalFrameWithItsSymbols) {
    ASSERT_TRUE(frame.App().OpenDocumentFile(TRABEX_SOURCE_DIR "/examples/portal-frame"));
    ShowWindow();
    const QImage image = Shot("definition-portal-frame");
    EXPECT_TRUE(messages.empty());
    const int h = Host().height();
    // The grid: the major line along the bottom of the drawing area, minor lines a metre apart.
    EXPECT_EQ(image.pixelColor(505, h - 40), QColor(20, 20, 255));
    EXPECT_EQ(image.pixelColor(55, h - 300), QColor(255, 128, 90));
    EXPECT_EQ(image.pixelColor(90, h - 305), QColor(255, 20, 20));
    // Columns and the beam, brown, 3 pixels wide.
    EXPECT_EQ(image.pixelColor(100, 395), QColor(128, 64, 64));
    EXPECT_EQ(image.pixelColor(220, 395), QColor(128, 64, 64));
    // The uniform load's bar on top of the beam.
    EXPECT_EQ(image.pixelColor(160, 364), QColor(0, 0, 255));
    // Fixed feet: grey squares 12 pixels across.
    EXPECT_EQ(image.pixelColor(103, 423), QColor(192, 192, 192));
    EXPECT_EQ(image.pixelColor(217, 417), QColor(192, 192, 192));
    // The wind arrow's shaft.
    EXPECT_EQ(image.pixelColor(88, 370), QColor(231, 24, 40));
}

// While "Support Definition" is open the portal frame's beam ends carry green numbers beside
// them, and the form names the joints at the ends of the beam typed; once it is closed the
// picture is as before, without a repaint of the view.
TEST_F(DefinitionWindow, TheSupportsDialogShowsWhichEndIsWhich) {
    ASSERT_TRUE(frame.App().OpenDocumentFile(TRABEX_SOURCE_DIR "/examples/portal-frame"));
    ShowWindow();
    const QImage before = Shot("definition-before-supports");
    const int renders = Host().RenderCount();
    // End 1 and end 2 of the left column, then of the beam.
    const QPoint discs[] = {{86, 386}, {86, 404}, {116, 356}, {204, 356}};
    QImage whileOpen;
    std::vector<QString> named;
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (form == nullptr) {
            ADD_FAILURE() << "the supports dialog is not open";
            return;
        }
        Settle();
        whileOpen = Shot("definition-supports-open");
        auto* ends = form->findChild<QLabel*>("IDC_ENDJOINTS");
        auto* beam = form->findChild<QLineEdit*>("IDC_EDITBNum");
        if (ends != nullptr && beam != nullptr) {
            named.push_back(ends->text());
            beam->selectAll();
            QTest::keyClicks(beam, "2");
            named.push_back(ends->text());
            form->grab().save(ArtifactPath("definition-supports-form.png"));
        }
        QTest::keyClick(form, Qt::Key_Escape);
    });
    frame.RunCommand(ID_SUPPORT);
    const QImage after = Shot("definition-after-supports");
    for (const QPoint& at : discs) {
        EXPECT_EQ(CountNear(before, kGreen, at, 9.5), 0) << at.x() << ", " << at.y();
        EXPECT_GT(CountNear(whileOpen, kGreen, at, 9.5), 20) << at.x() << ", " << at.y();
        EXPECT_EQ(CountNear(after, kGreen, at, 9.5), 0) << at.x() << ", " << at.y();
    }
    EXPECT_EQ(named, (std::vector<QString>{"End 1: joint 2 (top)   End 2: joint 1 (foot)",
                                           "End 1: joint 2 (left)   End 2: joint 3 (right)"}));
    EXPECT_EQ(Host().RenderCount(), renders);
    EXPECT_TRUE(after == before);
    EXPECT_TRUE(messages.empty());
}

// One page, read back as text: the titles, the counts, the beam lengths and the load values.
// A window 1000 pixels wide fills the page's width.
TEST_F(DefinitionWindow, PrintsThePortalFrameOnOnePage) {
    ASSERT_TRUE(frame.App().OpenDocumentFile(TRABEX_SOURCE_DIR "/examples/portal-frame"));
    frame.resize(1000, 800);
    ShowWindow();
    ASSERT_EQ(Host().width(), 1000);
    const QString pdf = ArtifactPath("definition-portal-frame.pdf");
    ASSERT_TRUE(frame.App().PrintActiveView(pdf.toStdString()));
    EXPECT_EQ(PdfPages(pdf), 1);
    const QString text = PdfText(pdf);
    for (const char* expected :
         {"Structural Steel Analysis & Design Frame-Works:", "Width in metres",
          "Number Of Joints = 4", "RealBeam Size is: 3", "Beam 1 is 5.000 metres",
          "Beam 2 is 12.000 metres", "Beam 3 is 5.000 metres", "10.00", "5.00", "J4"}) {
        EXPECT_TRUE(text.contains(expected)) << expected << "\n" << text.toStdString();
    }
    EXPECT_TRUE(messages.empty());
}

// Print Preview shows the one page the view prints, drawn by the same repaint.
TEST_F(DefinitionWindow, PrintPreviewShowsOnePage) {
    ASSERT_TRUE(frame.App().OpenDocumentFile(TRABEX_SOURCE_DIR "/examples/portal-frame"));
    ShowWindow();
    EXPECT_EQ(PreviewPageCount(frame, "definition-preview.png"), 1);
    EXPECT_TRUE(messages.empty());
}

} // namespace
