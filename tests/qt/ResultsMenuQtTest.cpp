#include "Artifacts.h"
#include "PdfReading.h"
#include "PortalFrameWindow.h"
#include "app/TrabexApp.h"
#include "qt/QtMainFrame.h"
#include "qt/QtViewHost.h"
#include "res/resource.h"
#include "results/BendingMom.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The Results menu on the example portal frame in the desktop program: its feet carry 59.256
// and 60.744 kN up (the beam's end shears), the beam sags 80.892 kNm at 5.926 m and hogs
// -94.673 and -103.598 kNm at its knees.

namespace {

class ResultsMenuWindow : public PortalFrameWindow {
protected:
    CBendingMom* Solve() {
        frame.RunCommand(ID_MOMENTS);
        Settle();
        return dynamic_cast<CBendingMom*>(frame.App().GetFrame().GetActiveView());
    }

    void Run(unsigned id) {
        frame.Action(id)->trigger();
        Settle();
    }

    QImage Shot(CBendingMom& view, const char* name) {
        Settle();
        const QImage image = frame.HostOf(view)->grab().toImage();
        image.save(ArtifactPath(QString("results_%1.png").arg(name)));
        return image;
    }

    // The view printed to a PDF, read back as text.
    QString Printed(const char* name) {
        const QString pdf = dir.filePath(QString("%1.pdf").arg(name));
        EXPECT_TRUE(frame.App().PrintActiveView(pdf.toStdString()));
        EXPECT_EQ(PdfPages(pdf), 1);
        QFile::copy(pdf, ArtifactPath(QString("results_%1.pdf").arg(name)));
        return PdfText(pdf);
    }

    QTemporaryDir dir;
};

void ExpectAll(const QString& text, const std::vector<const char*>& parts) {
    for (const char* part : parts) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
    }
}

TEST_F(ResultsMenuWindow, CommandsWaitForTheSolutionAndAreCheckedWhileOn) {
    for (const unsigned id : {ID_REACTIONS, ID_AXIAL, ID_DIAGRAM_VALUES, ID_DEFLECTED}) {
        EXPECT_FALSE(frame.Action(id)->isEnabled()) << id;
        EXPECT_TRUE(frame.Action(id)->isCheckable()) << id;
    }
    ASSERT_NE(Solve(), nullptr);
    for (const unsigned id : {ID_REACTIONS, ID_AXIAL, ID_DIAGRAM_VALUES, ID_DEFLECTED}) {
        EXPECT_TRUE(frame.Action(id)->isEnabled()) << id;
        EXPECT_FALSE(frame.Action(id)->isChecked()) << id;
    }
    EXPECT_EQ(frame.Action(ID_REACTIONS)->statusTip(),
              "Show the reactions at every support, in kN and kNm");
    Run(ID_AXIAL);
    EXPECT_TRUE(frame.Action(ID_AXIAL)->isChecked());
    Run(ID_BMD);
    EXPECT_FALSE(frame.Action(ID_AXIAL)->isChecked());
    EXPECT_TRUE(messages.empty());
}

// Reactions and values over the moment diagram, on screen and on paper alike.
TEST_F(ResultsMenuWindow, ReactionsAndMomentValuesPrintWithTheirNumbers) {
    CBendingMom* view = Solve();
    ASSERT_NE(view, nullptr);
    Run(ID_BMD);
    Run(ID_REACTIONS);
    Run(ID_DIAGRAM_VALUES);
    Shot(*view, "reactions_bmd");
    const QString text = Printed("reactions_bmd");
    // The page's text is larger beside the frame than the screen's, so fewer values find room
    // on it; the reactions and the knees' moments do.
    ExpectAll(text, {"Structure Bending Moment Distribution:", "59.26 kN", "60.74 kN", "-94.67",
                     "-103.60"});
    EXPECT_TRUE(messages.empty());
}

TEST_F(ResultsMenuWindow, AxialDiagramPrintsItsLegendAndEndValues) {
    CBendingMom* view = Solve();
    ASSERT_NE(view, nullptr);
    Run(ID_AXIAL);
    Shot(*view, "axial");
    const QString text = Printed("axial");
    ExpectAll(text, {"Structure Axial Force Distribution:", "Tension", "Compression", "-59.26",
                     "-60.74"});
    EXPECT_TRUE(messages.empty());
}

TEST_F(ResultsMenuWindow, DeflectedShapePrintsItsMagnificationAndLargestDisplacement) {
    CBendingMom* view = Solve();
    ASSERT_NE(view, nullptr);
    Run(ID_DEFLECTED);
    Run(ID_REACTIONS);
    Shot(*view, "deflected");
    const QString text = Printed("deflected");
    ExpectAll(text, {"Structure Deflected Shape:", "Magnification \u00d7", " mm", "L/"});
    EXPECT_EQ(PreviewPageCount(frame, "results_deflected_preview.png"), 1);
    EXPECT_TRUE(messages.empty());
}

} // namespace
