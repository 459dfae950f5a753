// Feeds arbitrary bytes to the problem-file loader over an open problem, and every problem it
// accepts to what the programs run on an opened file. A crash, a sanitizer report or an abort
// here means a damaged file could hurt the program:
//  - a refused file must leave the open problem exactly as it was and say why;
//  - an accepted file must store and load again to the same bytes;
//  - trabex-solve's road (drawing order, analysis, printed samples, reactions) must report a
//    solution only when every number of it is finite, and its printed samples must be the ones
//    the desktop program's kept lists give;
//  - the desktop program's road (the definition view, then the solution view with each
//    diagram) must draw the problem and put back every pen, brush and font it selects, and the
//    beams the definition view makes must be ones a file may hold;
//  - what the settings store gives back for the file (FuzzInput.h: a zoom, a title block, the
//    recent files) must be taken only within the bounds the program keeps them to;
//  - the calculation report of a small solved problem, headed by that title block, must end
//    every page it starts and number them, or say why it was not written.
// `make fuzz` builds and runs it; fuzz/README.md tells more.

#include "FuzzInput.h"
#include "analysis/JointDisplacements.h"
#include "analysis/Reactions.h"
#include "analysis/SampleLists.h"
#include "analysis/SamplingLimits.h"
#include "app/RecentFileList.h"
#include "definition/TrabexView.h"
#include "document/AnalyseProblem.h"
#include "document/DrawingOrder.h"
#include "document/ProblemFile.h"
#include "document/TrabexDoc.h"
#include "output/SummaryLines.h"
#include "platform/ViewTransform.h"
#include "report/CalculationReport.h"
#include "report/ReportTitle.h"
#include "results/BendingMom.h"
#include "testsupport/EditStructure.h"
#include "testsupport/RecordingDC.h"
#include "testsupport/RecordingMessageSink.h"
#include "testsupport/RecordingPrinter.h"
#include "testsupport/RecordingViewHost.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

// Every accepted file is answered within seconds by the programs; the fuzzer wants each run in
// milliseconds, and its sanitizers make the arithmetic many times slower. A problem of more
// beams is loaded and stored but neither analysed nor drawn; one whose sampling takes more
// load evaluations (load sets x 0.01 m stations, as the loader counts them) is solved and drawn
// without its samples and diagrams.
constexpr std::size_t kMaxAnalysedBeams = 200;
constexpr double kMaxSampledWork = 2e6;
// The report draws every diagram again on pages of its own: only a small problem is reported.
constexpr std::size_t kMaxReportedBeams = 12;
// A4 inside margins of 15 mm, in the recording printer's units.
const CReportPage kPage{CSize{4606, 6663}, CRecordingPrinter::kResolution};

void Require(bool condition, const char* property) {
    if (!condition) {
        std::fputs("Property broken: ", stderr);
        std::fputs(property, stderr);
        std::fputs("\n", stderr);
        std::abort();
    }
}

CTrabexDoc MakeOpenProblem() {
    CTrabexDoc doc;
    CStructure& s = EditStructure(doc);
    s.GetPoints() = {{100, 300}, {200, 300}};
    CBeam beam(1, {100, 300}, {200, 300});
    beam.ComputeLength();
    beam.SetEnd1Cond("F");
    beam.GetLoads().push_back(CPureLoads{});
    s.GetBeams().push_back(beam);
    s.GetJoints() = {CJoint(1, {100, 300}, "F"), CJoint(2, {200, 300}, "N")};
    s.GetDofJoints() = {s.GetJoints()[1]};
    doc.SetDrawingOrigin({40, 420});
    doc.SetGeometryLock("set");
    return doc;
}

// Printed the same: equal, or both not a number.
bool Same(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

bool SameSeries(const CSampleSeries& a, const CSampleSeries& b) {
    using P = CSampleSeries;
    return Same(a.At(P::End1), b.At(P::End1)) && Same(a.At(P::Midspan), b.At(P::Midspan)) &&
           Same(a.At(P::End2), b.At(P::End2)) && Same(a.Least(), b.Least()) &&
           Same(a.Greatest(), b.Greatest());
}

void CheckSolution(const CStructure& structure) {
    Require(math::AllFinite(structure.GetDisplacements()),
            "a solved problem has finite displacements");
    for (const CBeam& beam : structure.GetBeams()) {
        Require(math::AllFinite(beam.GetEndForces()), "a solved problem has finite end forces");
    }
    for (const JointDisplacement& d : JointDisplacements(structure)) {
        Require(std::isfinite(d.x) && std::isfinite(d.y) && std::isfinite(d.rotation),
                "a solved problem prints finite joint displacements");
    }
}

bool SameBounds(const std::optional<CBeam::SampleBounds>& a,
                const std::optional<CBeam::SampleBounds>& b) {
    return a.has_value() == b.has_value() &&
           (!a || (Same(a->least, b->least) && Same(a->greatest, b->greatest)));
}

// Sampled without keeping a list, as a long frame is, every beam reads the same samples and
// the same ends of its sorted lists; the lists are then made again as the diagrams keep them.
void CheckUnkeptSamples(CStructure& structure, bool finite) {
    const std::vector<CBeam>& beams = structure.GetBeams();
    std::vector<std::vector<double>> moments;
    std::vector<std::vector<double>> shears;
    std::vector<std::optional<CBeam::SampleBounds>> bounds;
    for (const CBeam& beam : beams) {
        moments.push_back(beam.GetBM());
        shears.push_back(beam.GetSF());
        bounds.push_back(MomentBounds(beam));
        bounds.push_back(ShearBounds(beam));
    }
    const bool unkeptMoments = structure.SampleBendingMoments(0);
    const bool unkeptShears = structure.SampleShearForces(0);
    Require(finite == (unkeptMoments && unkeptShears), "unkept samples refuse alike");
    for (std::size_t i = 0; i < beams.size(); ++i) {
        const std::vector<double> m = CSampleList::Moments(beams[i]).Values();
        const std::vector<double> v = CSampleList::Shears(beams[i]).Values();
        Require(std::equal(m.begin(), m.end(), moments[i].begin(), moments[i].end(), Same) &&
                    std::equal(v.begin(), v.end(), shears[i].begin(), shears[i].end(), Same),
                "unkept samples are worked out again the same");
        Require(SameBounds(MomentBounds(beams[i]), bounds[2 * i]) &&
                    SameBounds(ShearBounds(beams[i]), bounds[2 * i + 1]),
                "unkept samples note the ends of their sorted lists");
    }
    structure.SampleBendingMoments();
    structure.SampleShearForces();
}

// Every way of sampling, the lists the desktop program keeps for its diagrams and dialog and
// trabex-solve's summaries of them station by station (all stations for --json, only the
// printed ones for the summary), print the same and refuse alike.
void CheckSamples(CStructure& structure) {
    const std::vector<CBeamSamples> summary = structure.SummariseSamples();
    const std::vector<CBeamSamples> printedOnly =
        structure.SummariseSamples(CStructure::Extremes::Skipped);
    const bool moments = structure.SampleBendingMoments();
    const bool shears = structure.SampleShearForces();
    const bool printed = std::all_of(summary.begin(), summary.end(),
                                     [](const CBeamSamples& beam) { return beam.IsFinite(); });
    Require(printed == (moments && shears), "both samplings refuse alike");
    Require(printed == std::all_of(printedOnly.begin(), printedOnly.end(),
                                   [](const CBeamSamples& beam) { return beam.IsFinite(); }),
            "the printed stations alone refuse alike");
    Require(ResultSummaryLines(structure) == ResultSummaryLines(structure, summary),
            "both samplings print the same summary");
    Require(ResultSummaryLines(structure) == ResultSummaryLines(structure, printedOnly),
            "the printed stations alone print the same summary");
    const std::vector<CBeam>& beams = structure.GetBeams();
    Require(summary.size() == beams.size(), "every beam is summarised");
    for (std::size_t i = 0; i < beams.size(); ++i) {
        const CBeamSamples kept = CBeamSamples::Of(beams[i]);
        Require(SameSeries(kept.Moments(), summary[i].Moments()) &&
                    SameSeries(kept.Shears(), summary[i].Shears()),
                "both samplings give the same extremes");
    }
    CheckUnkeptSamples(structure, moments && shears);
}

// What --json prints besides the samples.
void CheckReactions(const CStructure& structure) {
    const std::vector<SupportReaction> reactions = SupportReactions(structure);
    for (const SupportReaction& r : reactions) {
        Require(std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.moment),
                "a solved problem has finite reactions");
    }
    Require(std::isfinite(EquilibriumResidual(structure, reactions)),
            "a solved problem has a finite equilibrium residual");
}

// What trabex-solve runs on a file whose loads are complete, and what it prints from.
void AnalyseAsTheCommandLine(CTrabexDoc& doc, bool sample) {
    OrderBeamEnds(doc);
    CRecordingMessageSink messages;
    const AnalysisOutcome outcome = SolveProblem(doc, messages);
    if (outcome == AnalysisOutcome::Failed) {
        Require(!messages.Messages().empty(), "a refused solution says why");
        Require(!doc.Flags().m_bLoadsComplete, "a refused solution stops later analyses");
    }
    if (outcome != AnalysisOutcome::Solved) {
        return;
    }
    CheckSolution(doc.GetStructure());
    CheckReactions(doc.GetStructure());
    if (sample) {
        CheckSamples(EditStructure(doc));
    }
}

bool ToolsPutBack(const CRecordingDC& dc) {
    return dc.State().pen == CPen{} && dc.State().brush == CBrush{} && dc.State().font == CFont{};
}

void Repaint(CView& view, CRecordingDC& dc) {
    dc.Clear();
    view.OnEraseBkgnd(dc);
    view.OnDraw(dc);
    Require(ToolsPutBack(dc), "a repaint puts back every pen, brush and font");
}

// The solution view is made once and kept, so a problem opened later is first shown with the
// diagram chosen for an earlier one. The file's flags of the diagrams viewed stand for that
// choice here, which lets the fuzzer try both.
void ChooseDiagramOfAnEarlierProblem(CBendingMom& view, const CTrabexDoc& doc) {
    view.m_bShowBMD = doc.Flags().m_bBMDShown;
    view.m_bShowSFD = !doc.Flags().m_bBMDShown && doc.Flags().m_bSFDShown;
}

// The desktop program on an opened file: the definition view shows it, then "Solve Problem"
// shows the solution view, whose every repaint analyses the problem again.
void DrawAsTheProgram(CTrabexDoc& doc) {
    CRecordingViewHost host;
    CRecordingMessageSink messages;
    CRecordingDC dc;
    CTrabexView definition;
    definition.Attach(&host, &doc, &messages);
    Repaint(definition, dc);

    // The definition view makes the beams of a problem that has clicked points but none yet;
    // what it makes must be a problem that a file may hold.
    const CStructure& structure = doc.GetStructure();
    CTrabexDoc stored;
    std::string error;
    Require(LoadProblemBytes(stored, StoreProblemBytes(doc), "made", error),
            "the definition view makes only beams that a file may hold");
    if (structure.GetBeams().size() > kMaxAnalysedBeams) {
        return;
    }
    const bool sample = SamplingWork(structure.GetBeams()) <= kMaxSampledWork;
    CBendingMom solution;
    solution.Attach(&host, &doc, &messages);
    if (sample) {
        ChooseDiagramOfAnEarlierProblem(solution, doc);
    }
    Repaint(solution, dc);
    if (!sample) {
        return;
    }
    for (void (CBendingMom::*show)() :
         {&CBendingMom::OnBmd, &CBendingMom::OnSfd, &CBendingMom::OnDisp}) {
        (solution.*show)();
        Repaint(solution, dc);
    }
    // The Results menu: reactions and values over the moment diagram and its own two diagrams.
    solution.OnReactions();
    solution.OnDiagramValues();
    for (void (CBendingMom::*show)() :
         {&CBendingMom::OnBmd, &CBendingMom::OnAxial, &CBendingMom::OnDeflected}) {
        (solution.*show)();
        Repaint(solution, dc);
    }
}

void CheckRefused(CTrabexDoc& doc, const std::vector<unsigned char>& before,
                  const std::string& error) {
    Require(error.rfind("Cannot open problem file \"fuzz\": ", 0) == 0,
            "a refused file is named in its message");
    Require(StoreProblemBytes(doc) == before, "a refused file leaves the open problem as it was");
    Require(doc.Flags().m_bGeometryLocked && doc.GetStructure().GetDofJoints().size() == 1,
            "a refused file leaves the open problem's state as it was");
}

void CheckStoresAgain(CTrabexDoc& doc) {
    Require(doc.GetStructure().GetDofJoints().empty() && !doc.Flags().m_bGeometryLocked,
            "an accepted file starts a fresh analysis");
    const std::vector<unsigned char> stored = StoreProblemBytes(doc);
    CTrabexDoc again;
    std::string error;
    Require(LoadProblemBytes(again, stored, "again", error), "an accepted file stores and loads");
    Require(StoreProblemBytes(again) == stored, "an accepted file stores to the same bytes");
}

// What the program takes of the values its settings store gives back for a file: a zoom only
// within its limits, and kept as read when written again; a title block only of four fields of
// a title's length; as many recent files as the File menu shows.
void CheckSettings(const FuzzSettings& settings) {
    if (const std::optional<CViewTransform> zoom = CViewTransform::FromText(settings.zoom)) {
        Require(zoom->Zoom() >= CViewTransform::kMinZoom &&
                    zoom->Zoom() <= CViewTransform::kMaxZoom && std::isfinite(zoom->OffsetX()) &&
                    std::isfinite(zoom->OffsetY()),
                "a zoom read from the settings is within its limits");
        Require(CViewTransform::FromText(zoom->ToText()) == zoom,
                "a zoom read from the settings is written back as read");
    }
    if (const std::optional<CReportTitle> title = TitleFromFields(settings.title)) {
        for (const std::string* field :
             {&title->project, &title->job, &title->engineer, &title->date}) {
            Require(field->size() <= 4 * kMaxTitleField,
                    "a title block read from the settings is of a title's length");
        }
    }
    CRecentFileList recent;
    recent.Assign(settings.recent);
    Require(recent.Entries().size() <= CRecentFileList::kMaxFiles,
            "the recent files read from the settings are as many as the menu shows");
}

// The calculation report, as trabex --report and the Report... dialog write it.
void ReportAsTheProgram(CTrabexDoc& doc, const CReportTitle& title) {
    OrderBeamEnds(doc);
    CRecordingPrintLog log;
    CRecordingMessageSink messages;
    std::string error;
    {
        CRecordingPrinter printer(log);
        error = PrintCalculationReport(printer, kPage, doc, {title, "fuzz", "Trabex"}, messages);
    }
    const auto calls = [&log](const char* call) {
        return static_cast<std::size_t>(std::count(log.calls.begin(), log.calls.end(), call));
    };
    Require(calls("StartPage") == calls("EndPage") && calls("EndPage") == log.pages.size(),
            "the report ends every page it starts");
    if (!error.empty()) {
        return;
    }
    const std::size_t count = log.pages.size();
    Require(count > 0, "a report that was written has pages");
    const std::string last = "Page " + std::to_string(count) + " of " + std::to_string(count);
    const std::vector<std::string> texts = log.PageTexts(count - 1);
    Require(std::find(texts.begin(), texts.end(), last) != texts.end(),
            "the report's pages are numbered");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input = SplitFuzzInput(data, size);
    CheckSettings(input.settings);
    const std::vector<unsigned char>& bytes = input.problem;
    CTrabexDoc doc = MakeOpenProblem();
    const std::vector<unsigned char> before = StoreProblemBytes(doc);

    std::string error;
    if (!LoadProblemBytes(doc, bytes, "fuzz", error)) {
        CheckRefused(doc, before, error);
        return 0;
    }
    CheckStoresAgain(doc);
    if (doc.GetStructure().GetBeams().size() > kMaxAnalysedBeams) {
        return 0;
    }
    const bool sample = SamplingWork(doc.GetStructure().GetBeams()) <= kMaxSampledWork;
    CTrabexDoc shown = doc;
    CTrabexDoc reported = doc;
    AnalyseAsTheCommandLine(doc, sample);
    DrawAsTheProgram(shown);
    if (sample && reported.GetStructure().GetBeams().size() <= kMaxReportedBeams) {
        ReportAsTheProgram(reported,
                           TitleFromFields(input.settings.title).value_or(CReportTitle{}));
    }
    return 0;
}
