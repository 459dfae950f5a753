#include "Artifacts.h"
#include "PdfReading.h"
#include "PortalFrameWindow.h"
#include "app/TrabexApp.h"
#include "document/AnalyseProblem.h"
#include "qt/QtDialogHost.h"
#include "qt/QtMainFrame.h"
#include "qt/QtPrinterDC.h"
#include "qt/QtViewHost.h"
#include "res/resource.h"
#include "results/BendingMom.h"
#include "results/ResultsDlg.h"
#include "tests/ui/BendingMomProblems.h"
#include "testsupport/EditStructure.h"
#include "testsupport/RecordingMessageSink.h"

#include <QApplication>
#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QLineEdit>
#include <QLineSeries>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QValueAxis>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The results dialog over the example portal frame, solved in the desktop program with both
// distributions shown: 12 m beam from (100, 370) to (220, 370) under 10 kN/m, 5 m columns fixed
// at their feet, 5 kN of wind at the left knee; S275 universal beams (yield stress
// 0.275 kN/mm², plastic modulus 896 cm³, area 64.6 cm²). As trabex-solve prints it, beam 2
// carries -94.673 and -103.598 kNm at its ends and -59.256 kN of shear at end 1; the left knee
// (joint 2) moves 1.815 mm right and 0.224 mm down and turns 4.627 thousandths clockwise.

namespace {

QStringList RunProgram(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(20000);
    return QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

struct PdfLine {
    double top = 0;    // points from the top of the page
    double bottom = 0; // the lowest bottom of its words
    std::string text;
};

// The lines of one page as the words' boxes place them: words whose tops agree make one line,
// read from left to right. Lines that stand closer than their height overlap on paper, and
// only their positions keep them apart.
std::vector<PdfLine> PdfLines(const QString& pdf, int page) {
    const QString number = QString::number(page);
    const QString html =
        RunProgram("pdftotext", {"-bbox", "-f", number, "-l", number, pdf, "-"}).join('\n');
    const QRegularExpression word(
        R"re(<word xMin="([^"]+)" yMin="([^"]+)" xMax="[^"]+" yMax="([^"]+)">([^<]*)</word>)re");
    std::map<double, std::map<double, QString>> rows;
    std::map<double, double> bottoms;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const double top = std::round(m.captured(2).toDouble() * 100) / 100;
        QString text = m.captured(4);
        rows[top][m.captured(1).toDouble()] =
            text.replace("&amp;", "&").replace("&lt;", "<").replace("&gt;", ">");
        bottoms[top] = std::max(bottoms[top], m.captured(3).toDouble());
    }
    std::vector<PdfLine> lines;
    for (const auto& [top, words] : rows) {
        QStringList text;
        for (const auto& [x, w] : words) {
            text << w;
        }
        lines.push_back({top, bottoms[top], text.join(' ').toStdString()});
    }
    return lines;
}

std::vector<std::string> Texts(const std::vector<PdfLine>& lines) {
    std::vector<std::string> texts;
    for (const PdfLine& line : lines) {
        texts.push_back(line.text);
    }
    return texts;
}

QLineSeries* Outline(QChartView& view) {
    for (QAbstractSeries* series : view.chart()->series()) {
        if (auto* line = qobject_cast<QLineSeries*>(series)) {
            return line;
        }
    }
    return nullptr;
}

QValueAxis* Axis(QChartView& view, Qt::Orientation orientation) {
    const QList<QAbstractAxis*> axes = view.chart()->axes(orientation);
    return axes.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(axes.front());
}

class ResultsWindow : public PortalFrameWindow {
protected:
    void SetUp() override {
        PortalFrameWindow::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        frame.RunCommand(ID_MOMENTS);
        Settle();
        frame.RunCommand(ID_BMD);
        Settle();
        frame.RunCommand(ID_SFD);
        Settle();
        ASSERT_TRUE(frame.Action(ID_RESULTS)->isEnabled());
    }

    CTrabexDoc& Doc() { return frame.App().GetDoc(); }
};

// The dialog as the user meets it: the beam number field has the focus with its text selected,
// Tab goes on to the position and the joint, and the Query button answers a click.
struct DialogWindow {
    explicit DialogWindow(CTrabexDoc& doc, QWidget* parent) : dlg(doc), host(dlg, sink, parent) {
        host.Open();
        host.show();
        for (int i = 0; i < 5; ++i) {
            QApplication::processEvents();
        }
        host.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&host));
    }

    QLineEdit* Edit(const char* name) { return host.findChild<QLineEdit*>(name); }
    QChartView* Graph(const char* name) { return host.findChild<QChartView*>(name); }

    void TypeQuery(const QString& beam, const QString& position, const QString& joint) {
        for (const QString& text : {beam, position, joint}) {
            QTest::keyClicks(QApplication::focusWidget(), text);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QTest::mouseClick(host.findChild<QPushButton*>("IDC_QUERY"), Qt::LeftButton);
    }

    CRecordingMessageSink sink;
    CResultsDlg dlg;
    CQtDialogHost host;
};

TEST_F(ResultsWindow, TypedQueryFillsTheFieldsAndPlotsBothDistributions) {
    DialogWindow w(Doc(), &frame);
    EXPECT_TRUE(w.host.MissingControls().isEmpty())
        << w.host.MissingControls().join(", ").toStdString();
    EXPECT_EQ(w.host.windowTitle().toStdString(), "Bending Moments and Displacement Results");
    EXPECT_EQ(QApplication::focusWidget(), w.Edit("IDC_BEAMNO"));
    w.host.grab().save(ArtifactPath("results_dialog_empty.png"));

    // 6.005 m lies past station 6.00, where M = -94.673 - 8.925/2 + 10·6·6/2 = 80.864 kNm and
    // V = -59.256 + 10·6 = 0.744 kN.
    w.TypeQuery("2", "6.005", "2");
    // The graphs take their points when the event loop next runs.
    Settle();
    EXPECT_TRUE(w.sink.Messages().empty());
    EXPECT_EQ(w.Edit("IDC_BEAMNO")->text().toStdString(), "2");
    EXPECT_EQ(w.Edit("IDC_LENGTH")->text().toStdString(), "6.005");
    EXPECT_EQ(w.Edit("IDC_BMLENGTH")->text().toStdString(), "12");
    EXPECT_EQ(w.Edit("IDC_BMOM")->text().toStdString(), "80.864");
    EXPECT_EQ(w.Edit("IDC_SFDISTR")->text().toStdString(), "0.744");
    // 0.275 · 896 / 103.598 and 100 · 0.275 · 64.6 / 60.744.
    EXPECT_EQ(w.Edit("IDC_SF")->text().toStdString(), "2.378");
    EXPECT_EQ(w.Edit("IDC_SHEARSF")->text().toStdString(), "29.246");
    EXPECT_EQ(w.Edit("IDC_EDITXmm")->text().toStdString(), "1.815");
    EXPECT_EQ(w.Edit("IDC_EDITYmm")->text().toStdString(), "-0.224");
    EXPECT_EQ(w.Edit("IDC_ROTATION")->text().toStdString(), "-4.627");
    EXPECT_TRUE(w.Edit("IDC_BMOM")->isReadOnly());
    EXPECT_FALSE(w.Edit("IDC_LENGTH")->isReadOnly());

    const CBeam& beam = Doc().GetStructure().GetBeams()[1];
    QChartView* moments = w.Graph("IDC_BMNTGRAPH");
    ASSERT_NE(moments, nullptr);
    QLineSeries* bm = Outline(*moments);
    ASSERT_NE(bm, nullptr);
    ASSERT_EQ(static_cast<std::size_t>(bm->count()), beam.GetBM().size() + 3);
    EXPECT_EQ(bm->at(0), QPointF(0, 0));
    EXPECT_EQ(bm->at(1).x(), 0);
    EXPECT_NEAR(bm->at(1).y(), -94.673, 5e-4);
    EXPECT_NEAR(bm->at(601).x(), 600, 1e-9);
    EXPECT_NEAR(bm->at(601).y(), 80.864, 5e-4);
    EXPECT_EQ(bm->at(bm->count() - 1), QPointF(0, 0));
    EXPECT_EQ(bm->pen().color(), QColor(255, 50, 0));
    EXPECT_EQ(bm->pen().width(), 2);
    QValueAxis* x = Axis(*moments, Qt::Horizontal);
    QValueAxis* y = Axis(*moments, Qt::Vertical);
    ASSERT_NE(x, nullptr);
    ASSERT_NE(y, nullptr);
    EXPECT_EQ(x->titleText().toStdString(), "Beam Length (cm)");
    EXPECT_EQ(y->titleText().toStdString(), "Bending Moment (KNM)");
    EXPECT_EQ(x->min(), 0);
    EXPECT_NEAR(x->max(), 1300, 1e-9);
    EXPECT_NEAR(y->min(), -106.598, 5e-4);
    EXPECT_NEAR(y->max(), 106.598, 5e-4);
    // Both signs are shaded: sagging in the middle of the span, hogging at the knees.
    int shades = 0;
    for (QAbstractSeries* series : moments->chart()->series()) {
        if (auto* area = qobject_cast<QAreaSeries*>(series)) {
            ++shades;
            EXPECT_GT(area->upperSeries()->count(), bm->count());
        }
    }
    EXPECT_EQ(shades, 2);

    QChartView* shears = w.Graph("IDC_SFNTGRAPH");
    ASSERT_NE(shears, nullptr);
    QLineSeries* sf = Outline(*shears);
    ASSERT_NE(sf, nullptr);
    EXPECT_EQ(static_cast<std::size_t>(sf->count()), beam.GetSF().size() + 3);
    EXPECT_NEAR(sf->at(1).y(), -59.256, 5e-4);
    EXPECT_EQ(Axis(*shears, Qt::Vertical)->titleText().toStdString(), "Shear Force (KN)");
    EXPECT_NEAR(Axis(*shears, Qt::Vertical)->max(), 61.744, 5e-4);

    Settle();
    w.host.grab().save(ArtifactPath("results_dialog_beam2.png"));

    // A column: the shear is constant, the moment runs from the foot's to the knee's.
    QTest::mouseClick(w.Edit("IDC_BEAMNO"), Qt::LeftButton);
    QTest::keyClick(w.Edit("IDC_BEAMNO"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w.Edit("IDC_BEAMNO"), "1");
    QTest::keyClick(w.Edit("IDC_BEAMNO"), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), "2");
    EXPECT_EQ(w.host.findChild<QPushButton*>("IDC_QUERY")->shortcut(), QKeySequence("Alt+Q"));
    QTest::mouseClick(w.host.findChild<QPushButton*>("IDC_QUERY"), Qt::LeftButton);
    Settle();
    EXPECT_EQ(w.Edit("IDC_BMLENGTH")->text().toStdString(), "5");
    EXPECT_EQ(w.Edit("IDC_SFDISTR")->text().toStdString(), "27.139");
    Settle();
    w.host.grab().save(ArtifactPath("results_dialog_beam1.png"));
}

// After a full answer for beam 2 and the left knee, the user asks for joint 3 with a position
// that is no number: the prompt comes, the position keeps the focus with its text selected, and
// no number of the earlier answer is left standing beside the new joint number.
TEST_F(ResultsWindow, ARefusedFieldLeavesNoResultsStanding) {
    DialogWindow w(Doc(), &frame);
    w.TypeQuery("2", "6.005", "2");
    Settle();
    ASSERT_EQ(w.Edit("IDC_EDITXmm")->text().toStdString(), "1.815");
    QLineSeries* bm = Outline(*w.Graph("IDC_BMNTGRAPH"));
    QLineSeries* sf = Outline(*w.Graph("IDC_SFNTGRAPH"));
    ASSERT_NE(bm, nullptr);
    ASSERT_NE(sf, nullptr);
    ASSERT_GT(bm->count(), 0);

    for (const auto& [name, text] :
         {std::pair{"IDC_LENGTH", "abc"}, std::pair{"IDC_NO_JOINT", "3"}}) {
        QTest::mouseClick(w.Edit(name), Qt::LeftButton);
        QTest::keyClick(w.Edit(name), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w.Edit(name), text);
    }
    QTest::mouseClick(w.host.findChild<QPushButton*>("IDC_QUERY"), Qt::LeftButton);
    Settle();
    EXPECT_EQ(w.sink.Messages(), std::vector<std::string>{"Please enter a number."});
    EXPECT_EQ(QApplication::focusWidget(), w.Edit("IDC_LENGTH"));
    EXPECT_EQ(w.Edit("IDC_LENGTH")->selectedText().toStdString(), "abc");
    EXPECT_EQ(w.Edit("IDC_BEAMNO")->text().toStdString(), "2");
    EXPECT_EQ(w.Edit("IDC_NO_JOINT")->text().toStdString(), "3");
    for (const char* name : {"IDC_EDITXmm", "IDC_EDITYmm", "IDC_ROTATION", "IDC_BMLENGTH",
                             "IDC_BMOM", "IDC_SFDISTR", "IDC_SF", "IDC_SHEARSF"}) {
        EXPECT_EQ(w.Edit(name)->text().toStdString(), "0") << name;
    }
    EXPECT_EQ(bm->count(), 0);
    EXPECT_EQ(sf->count(), 0);

    // Put right, the query answers for the right knee: 1.524 mm across, as the summary says.
    QTest::keyClicks(w.Edit("IDC_LENGTH"), "6");
    QTest::mouseClick(w.host.findChild<QPushButton*>("IDC_QUERY"), Qt::LeftButton);
    Settle();
    EXPECT_EQ(w.sink.Messages().size(), 1u);
    EXPECT_EQ(w.Edit("IDC_EDITXmm")->text().toStdString(), "1.524");
    EXPECT_GT(bm->count(), 0);
}

// Through the menu: the command opens the dialog over the solution view, and the view repaints
// once it is closed.
TEST_F(ResultsWindow, TheMenuCommandOpensTheDialogAndTheViewRepaintsAfterIt) {
    auto* view = dynamic_cast<CBendingMom*>(frame.App().GetFrame().GetActiveView());
    ASSERT_NE(view, nullptr);
    const int rendersBefore = frame.HostOf(*view)->RenderCount();
    QString opened;
    QString length;
    QTimer::singleShot(0, &frame, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        opened = modal->objectName();
        Settle();
        modal->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(modal));
        QTest::keyClicks(QApplication::focusWidget(), "3");
        QTest::mouseClick(modal->findChild<QPushButton*>("IDC_QUERY"), Qt::LeftButton);
        length = modal->findChild<QLineEdit*>("IDC_BMLENGTH")->text();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    frame.RunCommand(ID_RESULTS);
    Settle();
    EXPECT_EQ(opened.toStdString(), "IDD_BMDISP");
    EXPECT_EQ(length.toStdString(), "5");
    EXPECT_GT(frame.HostOf(*view)->RenderCount(), rendersBefore);
    EXPECT_TRUE(messages.empty());
}

// The summary on paper: every line of trabex-solve's summary, in blue Verdana (or its stand-in)
// at fixed device units of 600 dpi, so that 100 units are 12 points.
TEST_F(ResultsWindow, PrintResultsWritesTheSummaryOfEveryBeamAndJoint) {
    DialogWindow w(Doc(), &frame);
    const QString pdf = ArtifactPath("results_summary.pdf");
    w.host.SetPrinterChooser([&](QPrinter& printer, QWidget* parent) {
        EXPECT_EQ(parent, &w.host);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    QTest::mouseClick(w.host.findChild<QPushButton*>("IDC_PR_RESULTS"), Qt::LeftButton);
    EXPECT_TRUE(w.sink.Messages().empty());
    ASSERT_EQ(PdfPages(pdf), 1);

    std::vector<std::string> solve;
    for (const QString& line :
         RunProgram(TRABEX_SOLVE, {TRABEX_SOURCE_DIR "/examples/portal-frame"})) {
        solve.push_back(line.toStdString());
    }
    ASSERT_EQ(solve.size(), 11u);
    const std::vector<PdfLine> lines = PdfLines(pdf, 1);
    EXPECT_EQ(Texts(lines), solve);

    // Title at 10, beam lines at 100 and 200, 310 and 410, 520 and 620, joints from 830 on a
    // line of the font apart, rounded up to steps of 20: in points, units · 72 / 600 apart.
    ASSERT_EQ(lines.size(), 11u);
    const int units[] = {10, 100, 200, 310, 410, 520, 620, 830, 930, 1030, 1130};
    for (std::size_t i = 1; i < lines.size(); ++i) {
        EXPECT_NEAR(lines[i].top - lines[0].top,
                    (units[i] - units[0]) * 72.0 / CQtPrinterDC::kResolution, 0.05)
            << i;
    }
    // No joint line reaches into the line below the one before it: each reads whole on paper.
    for (std::size_t i = 7; i < lines.size(); ++i) {
        EXPECT_LE(lines[i - 1].bottom, lines[i].top) << i;
    }
    // Read as a person reads the page, each joint line comes out whole, on a line of its own.
    QStringList page;
    for (const QString& text : PdfText(pdf).split('\n')) {
        page << text.simplified();
    }
    for (std::size_t i = 7; i < solve.size(); ++i) {
        EXPECT_TRUE(page.contains(QString::fromStdString(solve[i]))) << solve[i];
    }
    RunProgram("pdftoppm",
               {"-png", "-r", "60", "-singlefile", pdf, ArtifactPath("results_summary")});
}

TEST(ResultsPrinting, ALongFrameBreaksThePageWhereTheLayoutSays) {
    CTrabexDoc doc;
    std::vector<problems::MemberEnds> members;
    for (int k = 0; k < 27; ++k) {
        members.push_back({{100 + 10 * k, 100}, {110 + 10 * k, 100}, "P", "P"});
    }
    problems::Define(doc, members);
    EditStructure(doc).GetJoints()[0].SetCouple(1);
    CRecordingMessageSink analysis;
    ASSERT_TRUE(AnalyseProblem(doc, analysis));

    CRecordingMessageSink sink;
    CResultsDlg dlg(doc);
    CQtDialogHost host(dlg, sink, nullptr);
    const QString pdf = ArtifactPath("results_summary_long.pdf");
    host.SetPrinterChooser([&](QPrinter& printer, QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    host.Open();
    dlg.OnPrResults();
    EXPECT_TRUE(sink.Messages().empty());
    ASSERT_EQ(PdfPages(pdf), 4);
    const std::vector<PdfLine> first = PdfLines(pdf, 1);
    ASSERT_EQ(first.size(), 1u + 2 * 26);
    EXPECT_EQ(first.back().text.substr(0, 16), "Beam{26}: Shear.");
    const std::vector<PdfLine> second = PdfLines(pdf, 2);
    ASSERT_EQ(second.size(), 2u + 9);
    EXPECT_EQ(second.front().text.substr(0, 18), "Beam{27}: Bend.Mom");
    // Beam 27's first line at 25 units, its second at 125.
    EXPECT_NEAR(second[1].top - second[0].top, 100 * 72.0 / CQtPrinterDC::kResolution, 0.05);
    const std::vector<PdfLine> third = PdfLines(pdf, 3);
    ASSERT_EQ(third.size(), 10u);
    EXPECT_EQ(third.front().text.substr(0, 17), "Joint number {10}");
    const std::vector<PdfLine> fourth = PdfLines(pdf, 4);
    ASSERT_EQ(fourth.size(), 9u);
    EXPECT_EQ(fourth.front().text.substr(0, 17), "Joint number {20}");
    EXPECT_EQ(fourth.back().text.substr(0, 17), "Joint number {28}");
}

TEST_F(ResultsWindow, APrinterThatCannotStartTheDocumentIsReported) {
    DialogWindow w(Doc(), &frame);
    w.host.SetPrinterChooser([](QPrinter& printer, QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(ArtifactPath("no-such-folder/summary.pdf"));
        return true;
    });
    QTest::mouseClick(w.host.findChild<QPushButton*>("IDC_PR_RESULTS"), Qt::LeftButton);
    EXPECT_EQ(w.sink.Messages(), std::vector<std::string>{"Error due to device printer"});
    EXPECT_TRUE(w.host.isVisible());
}

} // namespace
