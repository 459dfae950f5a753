// One convention for positions in every output: the same frame drawn against the grid in a
// small window and in a large one has other pixels but the same metres, in --json, the CSV, the
// result tables, the report and the joint grid alike.

#include "JsonTables.h"
#include "SolveProcess.h"
#include "definition/JointGridDlg.h"
#include "document/AnalyseProblem.h"
#include "document/DrawingOrder.h"
#include "document/ProblemFile.h"
#include "document/TrabexDoc.h"
#include "output/NumberFormat.h"
#include "output/ResultTables.h"
#include "report/ReportContent.h"
#include "res/resource.h"
#include "testsupport/FrameBuilder.h"
#include "testsupport/RecordingDialogHost.h"
#include "testsupport/RecordingMessageSink.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

const std::string kWork = TRABEX_TEST_WORK_DIR;

using Position = std::pair<double, double>;

// The portal's joints in metres from the grid's origin, x to the right and y upward: feet 0.3 m
// and 6.3 m right of it, the beam 4.5 m up. 3 and 63 pixels divided by 10, as the joint grid
// shows them (0.3, not 0.30000000000000004 as 3 times 0.1 would give).
const std::vector<Position> kMetres = {{0.3, 0.0}, {0.3, 4.5}, {6.3, 0.0}, {6.3, 4.5}};
const std::vector<Position> kSupportMetres = {{0.3, 0.0}, {6.3, 0.0}};

// Where the definition view put the grid's origin (the bottom left of its drawing area) in a
// small window and in a large one.
const std::pair<const char*, CPoint> kWindows[] = {{"small", {40, 400}}, {"large", {60, 900}}};

std::string DrawAndSave(const std::string& name, CPoint origin) {
    const auto at = [origin](int right, int up) { return CPoint{origin.x + right, origin.y - up}; };
    CFrameBuilder frame;
    frame.Group(1, 200, 53.8, 8356);
    frame.Beam(at(3, 0), at(3, 45), "F", "N");
    frame.Load(frame.Beam(at(3, 45), at(63, 45), "N", "N"), CFrameBuilder::UniformLoad(10, 0, 6));
    frame.Beam(at(63, 45), at(63, 0), "N", "P");
    frame.JointLoad(at(3, 45), 5, 0, 0);
    CTrabexDoc doc;
    frame.BuildInto(doc);
    doc.SetDrawingOrigin(origin);
    const std::string path = kWork + "/positions-" + name;
    std::string error;
    EXPECT_TRUE(SaveProblemFile(doc, path, error)) << error;
    return path;
}

std::vector<Position> Sorted(std::vector<Position> positions) {
    std::sort(positions.begin(), positions.end());
    return positions;
}

struct Outputs {
    std::vector<Position> json;
    std::vector<Position> csv;
    std::vector<Position> table;
    std::vector<Position> grid;
    std::vector<std::vector<std::string>> reportSupports; // x and y as the report prints them
};

Outputs Read(const std::string& name, const std::string& problem) {
    Outputs o;
    const std::string dir = kWork + "/positions-" + name + "-csv";
    const SolveOutcome solved =
        RunProgram({TRABEX_SOLVE, "--json", "--csv", dir, problem}, kWork, "positions-" + name);
    EXPECT_EQ(solved.status, 0) << solved.err;
    const nlohmann::json result = nlohmann::json::parse(solved.out);
    for (const nlohmann::json& joint : result.at("joints")) {
        o.json.emplace_back(joint.at("x").get<double>(), joint.at("y").get<double>());
    }
    const std::vector<Row> csv = ParseCsv(ReadAll(dir + "/joints.csv"));
    const std::map<std::string, std::size_t> columns = Columns(csv.at(0));
    for (std::size_t r = 1; r < csv.size(); ++r) {
        o.csv.emplace_back(Number(csv[r].at(columns.at("x (m)"))),
                           Number(csv[r].at(columns.at("y (m)"))));
    }

    CTrabexDoc doc;
    std::string error;
    EXPECT_TRUE(LoadProblemFile(doc, problem, error)) << error;
    OrderBeamEnds(doc);
    CRecordingMessageSink messages;
    EXPECT_EQ(SolveProblem(doc, messages), AnalysisOutcome::Solved);
    const std::vector<CBeamSamples> samples = doc.SummariseSamples();
    const CPoint origin = doc.DrawingOrigin(); // as the file keeps it
    const ResultTable joints =
        ResultTables(ResultRecords::Of(doc.GetStructure(), samples, origin)).front();
    for (const std::vector<TableCell>& row : joints.rows) {
        o.table.emplace_back(std::get<double>(row[joints.ColumnOf("x")]),
                             std::get<double>(row[joints.ColumnOf("y")]));
    }
    for (const ReportBlock& block : ReportContent(doc.GetStructure(), samples, origin)) {
        const auto* table = std::get_if<ReportTable>(&block);
        if (table != nullptr && table->caption.rfind("Supports", 0) == 0) {
            const Row& headings = table->headings;
            const std::size_t x =
                std::find(headings.begin(), headings.end(), "x (m)") - headings.begin();
            const std::size_t y =
                std::find(headings.begin(), headings.end(), "y (m)") - headings.begin();
            for (const std::vector<std::string>& row : table->rows) {
                o.reportSupports.push_back({row.at(x), row.at(y)});
            }
        }
    }

    CJointGridDlg grid(doc, CRect{0, 0, 2000, 2000});
    CRecordingDialogHost host(grid);
    host.Open();
    host.Click(IDC_QueryJts);
    for (int row = 0; row < host.Grid(IDC_GRIDctrl).GetRowCount(); ++row) {
        o.grid.emplace_back(host.Grid(IDC_GRIDctrl).GetCell(row, 0),
                            host.Grid(IDC_GRIDctrl).GetCell(row, 1));
    }
    return o;
}

} // namespace

TEST(Positions, AreMetresFromTheGridsOriginInEveryOutput) {
    for (const auto& [name, origin] : kWindows) {
        SCOPED_TRACE(name);
        const Outputs o = Read(name, DrawAndSave(name, origin));
        // Joint by joint the same in every output, to the last bit...
        EXPECT_EQ(o.csv, o.json);
        EXPECT_EQ(o.table, o.json);
        EXPECT_EQ(o.grid, o.json);
        // ...and the metres the frame was drawn at, whatever the window.
        EXPECT_EQ(Sorted(o.json), kMetres);
        std::vector<std::vector<std::string>> printed;
        for (const auto& [x, y] : kSupportMetres) {
            printed.push_back({FixedText(x, 3), FixedText(y, 3)});
        }
        std::sort(printed.begin(), printed.end());
        std::vector<std::vector<std::string>> supports = o.reportSupports;
        std::sort(supports.begin(), supports.end());
        EXPECT_EQ(supports, printed);
    }
}
