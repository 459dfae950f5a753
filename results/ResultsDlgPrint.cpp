#include "ResultsDlg.h"

#include "analysis/SampleLists.h"
#include "document/TrabexDoc.h"
#include "output/SummaryLines.h"
#include "platform/DC.h"
#include "platform/PrinterDC.h"

#include <algorithm>
#include <string>
#include <vector>

// The printed results summary: the title, two lines per beam and one per joint, laid out in the
// printer's own device units, a new page whenever a line would pass the page limit.

namespace {

constexpr COLORREF kSummaryBlue = RGB(0, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr int kTitleX = 200;
constexpr int kTitleY = 10;
constexpr int kLineX = 100;
constexpr int kFirstLineY = 100;
constexpr int kShearLineBelow = 100;
constexpr int kBeamStep = 210;
// Each joint line stands this far below the previous one for every joint with unknowns, and
// never less than one line of the printer's font: with only a few such joints the lines would
// print over each other (two joints step 40 units, and 10 points at 600 dpi are 83).
constexpr int kJointStep = 20;
constexpr int kPageLimit = 5550;
constexpr int kNewPageY = 25;

// Every beam is printed, so every beam needs its samples.
bool EveryBeamSampled(const CStructure& structure) {
    const std::vector<CBeam>& beams = structure.GetBeams();
    if (beams.empty()) {
        return false;
    }
    for (const CBeam& beam : beams) {
        if (!MomentBounds(beam) || !ShearBounds(beam)) {
            return false;
        }
    }
    return true;
}

// How many joint steps lie between two joint lines: a line's height, rounded up to whole steps,
// or one step for each joint with unknowns if those are more.
std::size_t JointSteps(std::size_t dofJointCount, int lineHeight) {
    const std::size_t stepsForALine =
        static_cast<std::size_t>(std::max(lineHeight, 1) + kJointStep - 1) / kJointStep;
    return std::max(dofJointCount, stepsForALine);
}

// Moves down the page; past the limit the page ends and the next one starts near its top.
class CPageCursor {
public:
    explicit CPageCursor(CPrinterDC& printer) : m_printer(printer) {}

    int Y() const { return m_nY; }
    void Advance(int nStep) {
        m_nY += nStep;
        if (m_nY > kPageLimit) {
            m_printer.EndPage();
            m_nY = kNewPageY;
            m_printer.StartPage();
        }
    }

private:
    CPrinterDC& m_printer;
    int m_nY = kFirstLineY;
};

} // namespace

void CResultsDlg::OnPrResults() {
    m_bDistributionsViewed = EveryBeamSampled(m_structure);
    if (!m_bDistributionsViewed) {
        MessageBox(
            "Please View all the Distributions on the \nView menu before printing results!!");
        return;
    }
    const std::unique_ptr<CPrinterDC> printer = RunPrintDialog();
    if (printer == nullptr) {
        return;
    }
    if (printer->StartDoc("Results Summary") < 0) {
        MessageBox("Error due to device printer");
        return;
    }
    PrintSummary(*printer);
    printer->EndDoc();
}

void CResultsDlg::PrintSummary(CPrinterDC& printer) const {
    const std::vector<std::string> lines = ResultSummaryLines(m_structure);
    const std::size_t beamCount = m_structure.GetBeams().size();
    const std::size_t dofJointCount = m_structure.GetDofJoints().size();
    CDC& dc = printer.GetDC();
    printer.StartPage();
    {
        CSelectObject<CFont> font(dc, CFont::Point(100, "Verdana"));
        dc.SetTextColor(kSummaryBlue);
        dc.SetBkColor(kWhite);
        dc.TextOut(kTitleX, kTitleY, lines.front());
        CPageCursor cursor(printer);
        std::size_t line = 1;
        for (std::size_t beam = 0; beam < beamCount; ++beam) {
            dc.TextOut(kLineX, cursor.Y(), lines[line++]);
            dc.TextOut(kLineX, cursor.Y() + kShearLineBelow, lines[line++]);
            cursor.Advance(kBeamStep);
        }
        // The page may end between two steps; the line then stands the remaining steps down
        // the new page.
        const std::size_t jointSteps =
            JointSteps(dofJointCount, dc.GetTextExtent(lines.front()).cy);
        for (; line < lines.size(); ++line) {
            for (std::size_t step = 0; step < jointSteps; ++step) {
                cursor.Advance(kJointStep);
            }
            dc.TextOut(kLineX, cursor.Y(), lines[line]);
        }
    }
    printer.EndPage();
}
