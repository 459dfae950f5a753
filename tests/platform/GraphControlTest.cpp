/*
 * Tests a dialog that draws into a graph control and prints through the print dialog. Graph calls
 * made before the exchange binds the control are dropped. After binding, the recording graph shows
 * the range and points of the latest drawing. Printing runs only when the host is scripted to
 * answer Print. The recording printer then logs the document calls in order, ending with its
 * deletion.
 */
#include "platform/DataExchange.h"
#include "platform/Dialog.h"
#include "platform/NTGraph.h"
#include "platform/PrinterDC.h"
#include "testsupport/RecordingDialogHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr unsigned IDD_PLOT = 900;
constexpr unsigned IDC_PLOT = 901;
constexpr unsigned IDC_DRAW = 902;
constexpr unsigned IDC_PRINT = 903;

constexpr CDialogItem kItems[] = {
    {IDC_DRAW, EDialogItem::Button},
    {IDC_PRINT, EDialogItem::Button},
    {IDC_PLOT, EDialogItem::Graph},
};
constexpr CDialogTemplate kTemplate{IDD_PLOT, "Plot", kItems};

// A dialog that draws a triangle into its graph and prints one line.
class CPlotDlg : public CDialog {
public:
    CPlotDlg() : CDialog(kTemplate) {}
    CNTGraph m_graph;
    // Stays 0 unless printing reaches StartDoc; a negative value stops the job.
    int m_nStartDoc = 0;

    void OnDraw() {
        // Clearing first means two Draw clicks leave three points, not six.
        m_graph.ClearGraph();
        m_graph.SetRange(0, 2, -1, 1);
        for (const auto& [x, y] : {std::pair{0.0, 0.0}, {1.0, 1.0}, {2.0, 0.0}}) {
            m_graph.PlotXY(x, y, 0);
        }
    }
    void OnPrint() {
        // Null when the print dialog is not answered with Print; nothing is printed then.
        std::unique_ptr<CPrinterDC> printer = RunPrintDialog();
        if (printer == nullptr) {
            return;
        }
        m_nStartDoc = printer->StartDoc("Plot");
        if (m_nStartDoc < 0) {
            return;
        }
        printer->StartPage();
        printer->GetDC().TextOut(10, 20, "one line");
        printer->EndPage();
        // The printer is destroyed when OnPrint returns, which the recording logs as "Deleted".
        printer->EndDoc();
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_PLOT, m_graph); }
    std::span<const CCmdEntry> GetMessageMap() const override {
        static const CCmdEntry map[] = {CCmdEntry::Command(IDC_DRAW, &CPlotDlg::OnDraw),
                                        CCmdEntry::Command(IDC_PRINT, &CPlotDlg::OnPrint)};
        return map;
    }
};

TEST(GraphControl, AnUnboundGraphDropsEverythingAndTheExchangeBindsIt) {
    CPlotDlg dlg;
    // Before the dialog opens the graph is unbound, so this call has no effect.
    dlg.OnDraw(); // before the dialog opens: nothing to draw on, nothing happens
    EXPECT_FALSE(dlg.m_graph.IsAttached());
    CRecordingDialogHost host(dlg);
    host.Open();
    EXPECT_TRUE(dlg.m_graph.IsAttached());
    EXPECT_TRUE(host.Graph(IDC_PLOT).Calls().empty());
    host.Click(IDC_DRAW);
    host.Click(IDC_DRAW);
    const CRecordingGraph& graph = host.Graph(IDC_PLOT);
    EXPECT_EQ(graph.Points(), (std::vector<CRecordingGraph::Point>{{0, 0}, {1, 1}, {2, 0}}));
    EXPECT_EQ(graph.GetRange(), (CRecordingGraph::Range{0, 2, -1, 1}));
    // Every point went to plot 0, so plot 1 stays empty.
    EXPECT_TRUE(graph.Points(1).empty());
}

TEST(GraphControl, ThePrintDialogGivesARecordingPrinterOrNothing) {
    CPlotDlg dlg;
    CRecordingDialogHost host(dlg);
    host.Open();
    host.Click(IDC_PRINT);
    EXPECT_EQ(host.PrintDialogsShown(), 1);
    // No print answer is scripted, so the dialog was shown but nothing was printed.
    EXPECT_TRUE(host.Printed().calls.empty());

    host.AnswerPrintDialog(CRecordingDialogHost::PrintAnswer::Print);
    host.Click(IDC_PRINT);
    EXPECT_EQ(dlg.m_nStartDoc, 1);
    EXPECT_EQ(host.Printed().strDocName, "Plot");
    EXPECT_EQ(host.Printed().calls,
              (std::vector<std::string>{"StartDoc", "StartPage", "EndPage", "EndDoc", "Deleted"}));
    EXPECT_EQ(host.Printed().PageTexts(0), std::vector<std::string>{"one line"});
    // Text printed without selecting a font uses the default font.
    EXPECT_TRUE(host.Printed().pages[0].front().state.font.IsDefault());
}

} // namespace
