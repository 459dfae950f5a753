#include "Artifacts.h"
#include "PdfReading.h"
#include "app/TrabexApp.h"
#include "qt/QtMainFrame.h"
#include "qt/QtViewHost.h"
#include "res/resource.h"
#include "results/BendingMom.h"
#include "tests/ui/BendingMomProblems.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The example portal frame through the desktop program: 12 m beam from (100, 370) to
// (220, 370) under 10 kN/m, 5 m columns fixed at (100, 420) and (220, 420), 5 kN of wind at the
// left knee. Its solution, as trabex-solve prints it: beam 2's end moments -94.673 and
// -103.598 kNm, end shears 59.256 and 60.744 kN; the knees move 1.815 mm and 1.524 mm right and
// 0.224 mm and 0.229 mm down. Every pixel position below is worked out from those numbers.
// A polygon's black outline covers its vertices, so the fill of a sharp tip starts up to two
// pixels inside the vertex.

namespace {

const QColor kDiagramFill(255, 252, 128);
const QColor kSwayBlue(10, 10, 245);

// Rows (or columns) of one colour inside a box, scanning in x and y.
struct Extent {
    int top = 1 << 30;
    int bottom = -1;
    std::vector<int> xsAtBottom;
    std::vector<int> xsAtTop;
};

Extent ExtentOf(const QImage& image, const QColor& colour, QRect box) {
    Extent e;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            if (image.pixelColor(x, y) != colour) {
                continue;
            }
            if (y < e.top) {
                e.top = y;
                e.xsAtTop.clear();
            }
            if (y == e.top) {
                e.xsAtTop.push_back(x);
            }
            if (y > e.bottom) {
                e.bottom = y;
                e.xsAtBottom.clear();
            }
            if (y == e.bottom) {
                e.xsAtBottom.push_back(x);
            }
        }
    }
    return e;
}

int Middle(const std::vector<int>& xs) {
    return xs.empty() ? -1 : (xs.front() + xs.back()) / 2;
}

bool HasColourNear(const QImage& image, const QColor& colour, QPoint at, int radius) {
    for (int y = at.y() - radius; y <= at.y() + radius; ++y) {
        for (int x = at.x() - radius; x <= at.x() + radius; ++x) {
            if (image.pixelColor(x, y) == colour) {
                return true;
            }
        }
    }
    return false;
}

class SolutionWindow : public testing::Test {
protected:
    void SetUp() override {
        QSettings().clear();
        frame.resize(1200, 800);
        frame.show();
    }

    void Settle() {
        for (int i = 0; i < 5; ++i) {
            QApplication::processEvents();
        }
    }

    CBendingMom* Solve() {
        frame.RunCommand(ID_MOMENTS);
        Settle();
        return dynamic_cast<CBendingMom*>(frame.App().GetFrame().GetActiveView());
    }

    QImage Shot(CBendingMom& view, const char* name) {
        Settle();
        const QImage image = frame.HostOf(view)->grab().toImage();
        image.save(ArtifactPath(QString("portal_%1.png").arg(name)));
        return image;
    }

    std::vector<std::string> messages;
    CQtMainFrame frame{[this](const std::string& text) { messages.push_back(text); }};
};

TEST_F(SolutionWindow, PortalFrameDiagramsPeakWhereTheSolutionDoes) {
    ASSERT_TRUE(frame.App().OpenDocumentFile(TRABEX_SOURCE_DIR "/examples/portal-frame"));
    CBendingMom* view = Solve();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(frame.Action(ID_FILE_PRINT)->isEnabled());
    EXPECT_TRUE(frame.Action(ID_FILE_PRINT_PREVIEW)->isEnabled());
    EXPECT_TRUE(frame.Action(ID_FILE_PRINT_SETUP)->isEnabled());
    EXPECT_TRUE(frame.Action(ID_BMD)->isEnabled());

    frame.RunCommand(ID_BMD);
    const QImage moments = Shot(*view, "bmd");
    // Largest |M| is 103.598 kNm: f = 0.75^9, so the right knee's hogging stands
    // 2 * 0.0751 * 103.598 = 15.6 units above the beam (y 354), and the sagging peak of
    // 80.892 kNm, where the shear 59.256 - 10x vanishes at x = 5.926 m, hangs 12.1 units below
    // it (y 382) 59 units right of the left knee.
    const Extent above = ExtentOf(moments, kDiagramFill, QRect(QPoint(104, 340), QPoint(219, 368)));
    EXPECT_NEAR(above.top, 354, 2);
    EXPECT_NEAR(Middle(above.xsAtTop), 219, 2);
    const Extent below = ExtentOf(moments, kDiagramFill, QRect(QPoint(110, 372), QPoint(210, 400)));
    EXPECT_NEAR(below.bottom, 382, 1);
    EXPECT_NEAR(Middle(below.xsAtBottom), 159, 2);

    frame.RunCommand(ID_SFD);
    const QImage shears = Shot(*view, "sfd");
    // Largest |V| is 60.744 kN: f = 0.75^7, the left end's -59.256 kN stands 15.8 units above
    // the beam, the right end's 60.744 kN 16.2 below; the sign changes at 159.
    const Extent shearAbove =
        ExtentOf(shears, kDiagramFill, QRect(QPoint(101, 340), QPoint(219, 368)));
    EXPECT_NEAR(shearAbove.top, 354, 1);
    EXPECT_LE(Middle(shearAbove.xsAtTop), 106);
    const Extent shearBelow =
        ExtentOf(shears, kDiagramFill, QRect(QPoint(101, 372), QPoint(219, 400)));
    EXPECT_NEAR(shearBelow.bottom, 386, 2);
    EXPECT_GE(Middle(shearBelow.xsAtBottom), 214);
    EXPECT_FALSE(HasColourNear(shears, kDiagramFill, QPoint(159, 364), 2));
    EXPECT_FALSE(HasColourNear(shears, kDiagramFill, QPoint(159, 376), 2));

    frame.RunCommand(ID_DISP);
    const QImage sway = Shot(*view, "sway");
    // Largest movement 1.815 mm: g = 10000. The knees go to (118, 372) and (235, 372); the
    // chords run from the feet to them and between them.
    EXPECT_TRUE(HasColourNear(sway, kSwayBlue, QPoint(176, 372), 1));
    EXPECT_TRUE(HasColourNear(sway, kSwayBlue, QPoint(109, 396), 1));
    EXPECT_TRUE(HasColourNear(sway, kSwayBlue, QPoint(227, 396), 1));
    EXPECT_FALSE(HasColourNear(sway, kDiagramFill, QPoint(160, 380), 3));
    EXPECT_TRUE(messages.empty());
}

TEST_F(SolutionWindow, PrintingToPdfGivesOnePageWithTheTitlesAndTheBanner) {
    ASSERT_TRUE(frame.App().OpenDocumentFile(TRABEX_SOURCE_DIR "/examples/portal-frame"));
    ASSERT_NE(Solve(), nullptr);
    QTemporaryDir dir;
    const QString solved = dir.filePath("solved.pdf");
    ASSERT_TRUE(frame.App().PrintActiveView(solved.toStdString()));
    EXPECT_EQ(PdfPages(solved), 1);
    const QString text = PdfText(solved);
    for (const char* expected :
         {"Structural Distributions Of Interest", "Structural Stiffness Matrix Calculated",
          "Trabex version 2.5 solved problem in 0.256 seconds", "Good work!!",
          "Beam 2 is 12.000"}) {
        EXPECT_TRUE(text.contains(expected)) << expected << "\n" << text.toStdString();
    }

    frame.RunCommand(ID_BMD);
    const QString moments = dir.filePath("moments.pdf");
    ASSERT_TRUE(frame.App().PrintActiveView(moments.toStdString()));
    EXPECT_EQ(PdfPages(moments), 1);
    QFile::copy(moments, ArtifactPath("portal_moments.pdf"));
    const QString momentText = PdfText(moments);
    EXPECT_TRUE(momentText.contains("Structure Bending Moment Distribution:"))
        << momentText.toStdString();
    EXPECT_FALSE(momentText.contains("Structural Stiffness Matrix Calculated"));
    EXPECT_TRUE(messages.empty());
}

// The preview window draws its pages with the same printing code; it is closed from inside its
// own event loop once it is up.
TEST_F(SolutionWindow, PrintPreviewShowsTheOnePageTheViewPrints) {
    ASSERT_TRUE(frame.App().OpenDocumentFile(TRABEX_SOURCE_DIR "/examples/portal-frame"));
    ASSERT_NE(Solve(), nullptr);
    frame.RunCommand(ID_SFD);
    EXPECT_EQ(PreviewPageCount(frame, "portal_preview.png"), 1);
    EXPECT_TRUE(messages.empty());
}

// A box closing over the view uncovers it: the window is repainted from what it last drew, and
// the analysis does not run again until the user acts.
TEST_F(SolutionWindow, ASingularFrameSpeaksOnceAndThenShowsOnlyTheFrame) {
    problems::FloatingBeam(frame.App().GetDoc());
    CBendingMom* view = Solve();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0],
              "matrixT::operator!: Inversion of a singular matrix(2). STRUCTURE DEFINED "
              "ILLEGALLY!! \n,GO TO PROBLEM SPECIFICATION \n THEN RE-START AFRESH!!\nJoints 1 "
              "and 2 have no support at all.");
    frame.HostOf(*view)->repaint();
    Settle();
    EXPECT_EQ(messages.size(), 1u);

    // The member runs from (100, 100) to (150, 100); a moment diagram would lie along it.
    frame.RunCommand(ID_BMD);
    const QImage after = Shot(*view, "singular_bmd");
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_FALSE(HasColourNear(after, kDiagramFill, QPoint(125, 100), 24));
}

} // namespace
