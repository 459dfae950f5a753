// trabex-solve: solves a problem file without the desktop program and prints its results.

#include "CsvResult.h"
#include "StageTimes.h"
#include "analysis/LinearTheory.h"
#include "document/AnalyseProblem.h"
#include "document/ProblemToSolve.h"
#include "document/TrabexDoc.h"
#include "output/JsonResult.h"
#include "output/ResultRecords.h"
#include "output/ResultTables.h"
#include "output/SummaryLines.h"
#include "platform/MessageSink.h"
#include "res/Version.h"

#include <csignal>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

// The exit statuses that Run and main return, as kHelp lists them.
constexpr int kSolved = 0;
constexpr int kNotSolved = 1;  // loads not complete, or the analysis refused
constexpr int kUnreadable = 2; // a file that cannot be read or written, a bad command line

// Printed as it stands by --help, on standard output with status 0.
const char* const kHelp =
    R"(Usage: trabex-solve [--json] FILE
       trabex-solve [--json] --timings FILE
       trabex-solve [--json] [--timings] --csv DIR FILE
       trabex-solve --help
       trabex-solve --version

Loads the Trabex problem file FILE, analyses the plane frame it holds exactly as the
solution view does on a repaint (member loads, stiffness, displacements, end forces, and the
bending moment and shear force sampled every 0.01 m along each beam) and prints the results.

Output (default): the results summary, one line each:
  Structural Result Summary:
  Beam{n}: Bend.Mom at End1= {..}knm, Midspan= {..}knm, End2= {..}knm
  Beam{n}: Shear. Force at End1= {..}kn, Midspan= {..}kn, End2= {..}kn
  Joint number {n}, disp. X= {..} mm, disp. Y= {..} mm, rotation= {..} rads
and, when a joint moves further than the frame measures across (the diagonal of the box
around its joints), a last line starting "Warning:": linear theory no longer holds.
Moments in kNm (sagging positive) and shears in kN from the samples: at end 1, at index
trunc(50 L) and at index trunc(100 L) of each list (0.01 m per index), the last being held to
the end of its list. Joint displacements in mm (x to the right, y upward), rotation in
thousandths of a radian (anticlockwise positive); fixed joints show zeros and a pinned joint
only its rotation.

Positions, in every output: metres from the drawing's origin, the 0, 0 the joint grid shows,
x to the right and y upward (the drawing's pixels divided by 10), whatever the size of the
window the problem was drawn in.

--json prints instead one JSON object, every number exactly as the analysis gives it (a text
that reads back to the same double, never -0; null for one that is not finite):
  "dof": the displacement vector in the analysis's numbering: the normal joints' x, y and
         rotation, then the pinned joints' rotations; m and rad.
  "joints": one entry per joint: {"joint": n, "x": m, "y": m, "support": "F"|"P"|"N",
         "dx": m, "dy": m, "rotation": rad}; displacements as in the summary but in m and
         rad.
  "beams": one entry per beam: {"beam": n, "joint1": n, "joint2": n, "length": m,
         "group": n, "end_forces": [axial, shear, moment at end 1, axial, shear, moment at
         end 2], "moment_min": kNm, "moment_min_at": m, "moment_max": kNm,
         "moment_max_at": m, "shear_min": kN, "shear_min_at": m, "shear_max": kN,
         "shear_max_at": m}: the joints at its ends (null where there is none), its property
         group, and places measured from end 1. End forces are what the
         joints exert on the beam in member axes, kN and kNm: u along the beam from end 1
         to end 2 and v a quarter turn anticlockwise from it, except on a vertical beam
         (end 1 on top), where u points up and v to the right. Moments are sagging
         positive (tension on the -v side); the extremes come from the 0.01 m samples.
         Then "axial_end1", "axial_end2": the axial force at each end, kN, tension
         positive, and "axial_min", "axial_max": its least and greatest along the beam
         (it changes only under the vertical loads of an inclined beam, worked out exactly
         at their ends rather than sampled).
  "reactions": one entry per joint with a support: {"joint": n, "x": kN, "y": kN,
         "moment": kNm}, what the support gives the frame in global axes (x to the right,
         y upward, moment anticlockwise; 0 at a pinned support): the end forces of the
         beams that meet the joint less the load the problem applies to that joint (a
         load on a support goes straight into it, so its reaction carries it).
  "equilibrium_residual": the largest absolute sum, over x, y and the moment about the
         first joint, of every load as the problem states it (joint loads, and each member
         load as one force at its place on the drawn beam) and every reaction; round-off
         for a sound solution. Moments are taken at the drawn positions while the analysis
         uses lengths kept to the millimetre, so frames with inclined beams show a residual
         of about 1e-5 of their reactions, and a length typed in the loads dialog adds its
         difference from the drawn length times its shear.
  "linear_theory_holds": false when a joint moves further than the frame measures across
         (the diagonal of the box around its joints): the analysis takes displacements as
         small, so such results do not describe the frame.

--csv DIR also writes the result tables into the folder DIR (made if missing) as CSV
files that a spreadsheet opens alike under every locale (UTF-8, commas between fields, a
dot for decimals, texts in double quotes, an empty field for no value), each with its units
in the headings; every number is the one --json gives times its unit's factor (1000 for mm
and for mrad), to the last digit:
  joints.csv: number, x and y (m), displacements (mm), rotation (mrad), support and its
         reactions (kN, kN, kNm).
  beams.csv: number, joints at end 1 and end 2, length (m), property group, the end forces
         of "end_forces" (N, V, M at each end), and the least and greatest moment and
         shear with their places (m from end 1).
  property-groups.csv, member-loads.csv (one row per load set), joint-loads.csv: the
         problem's inputs as it holds them.
The tables replace the earlier ones together, once every one has been written whole; a name
in the folder taken by anything but a regular file (a FIFO, a socket, a device, a folder) or
by a link out of the folder is refused, and then no table is replaced.

The calculation report (a PDF) is written by the desktop program, without a window or a
display: trabex --report OUT.pdf FILE (see trabex --help).

--timings also tells on standard error, once the run ends, how long each step took in
milliseconds of wall-clock time: reading the file, the analysis's stages (element
stiffness, numbering, assembly, solution), sampling and output, and the whole.

Exit status:
  0  the problem was solved
  1  the problem cannot be solved: its loads are not complete, or the analysis reports a
     message (printed on standard error)
  2  the file cannot be read (the reason is printed on standard error), the command line
     is wrong, or the --csv folder cannot be written
)";

// The report needs Qt, which this program never loads: the desktop program writes it headless.
const char* const kReportMoved =
    "the calculation report is written by the desktop program, without a window or a display: "
    "trabex --report OUT.pdf FILE";

// What ParseOptions makes of the arguments; main looks at help, then version, then error, so
// either of the first two wins over a bad command line.
struct Options {
    bool help = false;
    bool version = false;
    bool json = false;
    bool timings = false;
    std::string csvDir;
    std::string file;
    std::string error;
};

// Walks the arguments once, left to right; a later error overwrites an earlier one, so "a b
// --bogus" reports the unknown option while "--bogus a b" reports two problem files.
Options ParseOptions(const std::vector<std::string>& args) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--json") {
            options.json = true;
        } else if (arg == "--timings") {
            options.timings = true;
        } else if (arg == "--csv") {
            // A --csv at the end, or followed by an empty argument, is an error and takes nothing;
            // any other next argument is taken as the folder, even one starting with a dash such
            // as "-x".
            if (i + 1 == args.size() || args[i + 1].empty()) {
                options.error = "--csv needs a folder";
            } else {
                // The pre-increment consumes the folder so it is not read again as the problem
                // file.
                options.csvDir = args[++i];
            }
        } else if (arg == "--report") {
            // Returning here ignores everything after it, a later --help included: "--report
            // --help" fails while "--help --report" prints the help.
            options.error = kReportMoved; // what follows it is the report's, not a problem file
            return options;
        } else if (!arg.empty() && arg[0] == '-') {
            options.error = "unknown option " + arg;
        } else if (options.file.empty()) {
            // An empty argument taken as the file leaves it empty, so a later argument still
            // becomes the file.
            options.file = arg;
        } else {
            options.error = "more than one problem file given";
        }
    }
    // A missing file is reported only when no other error was set and neither help nor version
    // will answer first.
    if (!options.help && !options.version && options.error.empty() && options.file.empty()) {
        options.error = "no problem file given";
    }
    return options;
}

// Reads, solves, samples, checks the samples, writes the CSV tables and then the JSON or the
// summary, ending a timed step after each; returns the exit status, and every failure returns
// before anything reaches standard output.
int Run(const Options& options, CStageTimes& times) {
    CTrabexDoc doc;
    std::string error;
    // Every case returns or breaks; a reading failure becomes 2 and incomplete loads 1, before any
    // step is timed.
    switch (ReadProblemToSolve(doc, options.file, SampleUse::Printed, "trabex-solve", std::cerr)) {
    case ProblemReading::Ready:
        break;
    case ProblemReading::Unreadable:
        return kUnreadable;
    case ProblemReading::LoadsIncomplete:
        return kNotSolved;
    }
    // Reached only with a ready problem; an earlier return leaves no step, and Report then gives
    // only the total.
    times.Done("read");
    CStreamMessageSink messages(std::cerr);
    // Each analysis stage ends a timed step under its AnalysisStageName, and the analysis's
    // messages go to standard error.
    const AnalysisOutcome outcome = SolveProblem(
        doc, messages, [&times](AnalysisStage stage) { times.Done(AnalysisStageName(stage)); });
    if (outcome != AnalysisOutcome::Solved) {
        return kNotSolved;
    }
    // Only what is printed of the samples is kept, beam by beam; the summary prints no
    // extremes, so it works out only the samples it prints.
    const bool tables = options.json || !options.csvDir.empty();
    const std::vector<CBeamSamples> samples =
        doc.SummariseSamples(tables ? CStructure::Extremes::Kept : CStructure::Extremes::Skipped);
    // The sampling step ends here, so the finiteness check and everything after it fall in the
    // output step's time.
    times.Done("sampling");
    // One beam whose samples are not all finite stops the run with status 1 before any table or
    // line is written.
    for (const CBeamSamples& beam : samples) {
        if (!beam.IsFinite()) {
            messages.Show(kResultsNotFinite);
            return kNotSolved;
        }
    }
    // The records are made only when JSON or CSV needs them; the summary gets an empty set that it
    // never reads.
    const auto records = std::make_shared<const ResultRecords>(
        tables ? ResultRecords::Of(doc.GetStructure(), samples, doc.DrawingOrigin())
               : ResultRecords{});
    // The tables first, so that a folder that cannot be written leaves nothing half told.
    if (!options.csvDir.empty() && !WriteCsvResult(options.csvDir, RecordTables(records), error)) {
        // A folder that cannot be written gives status 2, as kHelp says, and leaves standard
        // output empty.
        std::cerr << "trabex-solve: " << error << '\n';
        return kUnreadable;
    }
    // JSON replaces the summary; the two are never both printed.
    if (options.json) {
        WriteJsonResult(std::cout, *records);
    } else {
        ForEachResultSummaryLine(doc.GetStructure(), samples,
                                 [](const std::string& line) { std::cout << line << '\n'; });
        // The linear-theory warning follows the summary's last line, and only when there is one.
        if (const auto warning = LinearTheoryWarning(doc.GetStructure())) {
            std::cout << *warning << '\n';
        }
    }
    // Flushing before Done puts the writing of buffered output inside the output step's time.
    std::cout.flush();
    times.Done("output");
    return kSolved;
}

} // namespace

int main(int argc, char** argv) {
    // Unsynchronised, std::cout keeps its own buffer, which the flush in Run empties.
    std::ios::sync_with_stdio(false); // the summary of a big frame is many lines
    // A file-size limit then fails the write that passes it, which says so, rather than killing
    // the program half way through its tables.
    std::signal(SIGXFSZ, SIG_IGN);
    // argv[0] is left out; only the arguments are parsed.
    const Options options = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    // Help is answered before version and before any error, each with status 0.
    if (options.help) {
        std::cout << kHelp;
        return kSolved;
    }
    if (options.version) {
        std::cout << "trabex-solve " << kTrabexVersion << '\n';
        return kSolved;
    }
    // A bad command line prints its one reason and a pointer to --help, and gives status 2.
    if (!options.error.empty()) {
        std::cerr << "trabex-solve: " << options.error << "\nTry 'trabex-solve --help'.\n";
        return kUnreadable;
    }
    // Made here, its start lies after parsing, so "in all" covers only Run.
    CStageTimes times;
    const int status = Run(options, times);
    // Reported after every run, failed ones too, so a run stopped early still shows where its time
    // went.
    if (options.timings) {
        times.Report(std::cerr);
    }
    return status;
}
