/*
 * Solves a small portal frame and checks each table of the report content cell by cell against the
 * result records built from the same solve. One map per table ties each heading text to a function
 * that formats the record field that heading names, so a column printed under another's heading
 * fails on its first cell. Report solves the document once and feeds the same structure, samples
 * and origin to both ReportContent and ResultRecords::Of. A second test loads a problem file whose
 * end moment is round-off and checks that it prints as 0.000.
 */
#include "report/ReportContent.h"
#include "document/AnalyseProblem.h"
#include "document/DrawingOrder.h"
#include "document/ProblemFile.h"
#include "document/TrabexDoc.h"
#include "output/NumberFormat.h"
#include "output/ResultRecords.h"
#include "testsupport/FrameBuilder.h"
#include "testsupport/RecordingMessageSink.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

// The report's tables read cell by cell against the result records: each number under its own
// heading, so that a report printing one column's numbers under another's heading fails.

namespace {

// Positions in the report are measured from this drawing point; the expectations at the test's end
// imply ten drawing units per metre, with y on the origin's line reading 0.
constexpr CPoint kOrigin{40, 400};

// A portal on a fixed and a pinned foot, loaded across its beam and on a column, so that the
// end forces, the extremes and their places all differ.
CTrabexDoc Portal() {
    CFrameBuilder frame;
    frame.Group(1, 200, 53.8, 8356, 628, 0.275);
    // The left column runs from its foot at (70, 400) up to the knee, so its first end, "F", is
    // the fixed foot.
    const int left = frame.Beam({70, 400}, {70, 355}, "F", "N");
    // The beam spans 63 drawing units, 6.3 m at ten units per metre.
    const int beam = frame.Beam({70, 355}, {133, 355}, "N", "N");
    // The right column ends at its foot (133, 400) with "P", the pinned support named in the
    // comment above.
    frame.Beam({133, 355}, {133, 400}, "N", "P");
    frame.Load(beam, CFrameBuilder::UniformLoad(10, 0, 6.3));
    frame.Load(left, CFrameBuilder::PointLoad(7, 2));
    // A joint load at the left knee, so that the joint displacements are not symmetric.
    frame.JointLoad({70, 355}, 5, 0, 0);
    CTrabexDoc doc;
    frame.BuildInto(doc);
    // The same origin as kOrigin, so the document's positions and the report's agree.
    doc.SetDrawingOrigin(kOrigin);
    return doc;
}

// The report blocks and the records from one solve, kept together so each table is checked against
// records from the same analysis.
struct Solved {
    std::vector<ReportBlock> blocks;
    ResultRecords records;
};

// EXPECT rather than ASSERT because gtest's fatal assertions can only be used in functions
// returning void.
Solved Report(CTrabexDoc& doc) {
    CRecordingMessageSink messages;
    EXPECT_EQ(SolveProblem(doc, messages), AnalysisOutcome::Solved);
    const std::vector<CBeamSamples> samples = doc.SummariseSamples();
    return {ReportContent(doc.GetStructure(), samples, kOrigin),
            ResultRecords::Of(doc.GetStructure(), samples, kOrigin)};
}

// The first table whose caption matches exactly; headings, paragraphs and figures are skipped, and
// nullptr comes back when no table has that caption.
const ReportTable* TableOf(const std::vector<ReportBlock>& blocks, const std::string& caption) {
    for (const ReportBlock& block : blocks) {
        if (const auto* table = std::get_if<ReportTable>(&block)) {
            if (table->caption == caption) {
                return table;
            }
        }
    }
    return nullptr;
}

// Three decimals, the precision the report's tables print results with.
std::string Result(double value) {
    return FixedText(value, 3);
}

std::string Count(int n) {
    return std::to_string(n);
}

// What each heading holds for a record, written here from the headings' meaning.
template <class Record>
using Cells = std::map<std::string, std::function<std::string(const Record&)>>;

const Cells<BeamRecord> kMembers = {
    {"Beam", [](const BeamRecord& b) { return Count(b.number); }},
    {"Joint 1", [](const BeamRecord& b) { return Count(*b.joint1); }},
    {"Joint 2", [](const BeamRecord& b) { return Count(*b.joint2); }},
    {"Length (m)", [](const BeamRecord& b) { return Result(b.length); }},
    {"Property group", [](const BeamRecord& b) { return Count(b.group); }},
};

const Cells<BeamRecord> kEndForces = {
    {"Beam", [](const BeamRecord& b) { return Count(b.number); }},
    {"N1 (kN)", [](const BeamRecord& b) { return Result(b.ends.n1); }},
    {"V1 (kN)", [](const BeamRecord& b) { return Result(b.ends.v1); }},
    {"M1 (kNm)", [](const BeamRecord& b) { return Result(b.ends.m1); }},
    {"N2 (kN)", [](const BeamRecord& b) { return Result(b.ends.n2); }},
    {"V2 (kN)", [](const BeamRecord& b) { return Result(b.ends.v2); }},
    {"M2 (kNm)", [](const BeamRecord& b) { return Result(b.ends.m2); }},
};

const Cells<BeamRecord> kExtremes = {
    {"Beam", [](const BeamRecord& b) { return Count(b.number); }},
    {"M min (kNm)", [](const BeamRecord& b) { return Result(b.momentMin.value); }},
    {"M min at (m)", [](const BeamRecord& b) { return Result(b.momentMin.at); }},
    {"M max (kNm)", [](const BeamRecord& b) { return Result(b.momentMax.value); }},
    {"M max at (m)", [](const BeamRecord& b) { return Result(b.momentMax.at); }},
    {"V min (kN)", [](const BeamRecord& b) { return Result(b.shearMin.value); }},
    {"V min at (m)", [](const BeamRecord& b) { return Result(b.shearMin.at); }},
    {"V max (kN)", [](const BeamRecord& b) { return Result(b.shearMax.value); }},
    {"V max at (m)", [](const BeamRecord& b) { return Result(b.shearMax.at); }},
};

// Metres to millimetres and radians to milliradians: a move of 0.0021 m reads "2.100".
const Cells<JointRecord> kDisplacements = {
    {"Joint", [](const JointRecord& j) { return Count(j.number); }},
    {"dx (mm)", [](const JointRecord& j) { return Result(1000 * j.moved.x); }},
    {"dy (mm)", [](const JointRecord& j) { return Result(1000 * j.moved.y); }},
    {"Rotation (mrad)", [](const JointRecord& j) { return Result(1000 * j.moved.rotation); }},
};

// The reaction is dereferenced, so these cells are only applied to the joints filtered to those
// with a reaction.
const Cells<JointRecord> kReactions = {
    {"Joint", [](const JointRecord& j) { return Count(j.number); }},
    {"Support", [](const JointRecord& j) { return SupportName(j.support); }},
    {"Rx (kN)", [](const JointRecord& j) { return Result(j.reaction->x); }},
    {"Ry (kN)", [](const JointRecord& j) { return Result(j.reaction->y); }},
    {"M (kNm)", [](const JointRecord& j) { return Result(j.reaction->moment); }},
};

const Cells<JointRecord> kSupports = {
    {"Joint", [](const JointRecord& j) { return Count(j.number); }},
    {"x (m)", [](const JointRecord& j) { return Result(j.x); }},
    {"y (m)", [](const JointRecord& j) { return Result(j.y); }},
    {"Support", [](const JointRecord& j) { return SupportName(j.support); }},
};

// Every heading of the table is one the cells know, and every cell under it is what the
// record's field gives.
template <class Record>
void ExpectCells(const std::vector<ReportBlock>& blocks, const std::string& caption,
                 const Cells<Record>& cells, const std::vector<Record>& records) {
    // Every failure below is labelled with the table's caption.
    SCOPED_TRACE(caption);
    const ReportTable* table = TableOf(blocks, caption);
    ASSERT_NE(table, nullptr);
    // Equal counts together with every heading being found below mean that, for distinct headings,
    // each map entry is one column of the table.
    ASSERT_EQ(table->headings.size(), cells.size());
    ASSERT_EQ(table->rows.size(), records.size());
    // Without this, an empty table checked against empty records would pass vacuously.
    ASSERT_FALSE(records.empty());
    for (std::size_t c = 0; c < table->headings.size(); ++c) {
        // The column is looked up by its heading text, not by its position, so the cells must
        // follow the heading whatever order the columns are in.
        const auto cell = cells.find(table->headings[c]);
        ASSERT_NE(cell, cells.end()) << "an unknown heading " << table->headings[c];
        for (std::size_t r = 0; r < records.size(); ++r) {
            EXPECT_EQ(table->rows[r][c], cell->second(records[r]))
                << "row " << r + 1 << " under " << table->headings[c];
        }
    }
}

// The records that keep accepts, in their original order.
template <class Record, class Keep>
std::vector<Record> Those(const std::vector<Record>& records, Keep keep) {
    std::vector<Record> kept;
    for (const Record& record : records) {
        if (keep(record)) {
            kept.push_back(record);
        }
    }
    return kept;
}

} // namespace

TEST(ReportContent, EveryResultStandsUnderItsOwnHeading) {
    CTrabexDoc doc = Portal();
    const Solved report = Report(doc);
    const ResultRecords& r = report.records;
    ExpectCells(report.blocks, "Members", kMembers, r.beams);
    ExpectCells(report.blocks, "Member end forces", kEndForces, r.beams);
    ExpectCells(report.blocks, "Extreme moments and shears along each member", kExtremes, r.beams);
    ExpectCells(report.blocks, "Joint displacements", kDisplacements, r.joints);
    // Only supported joints carry a reaction; the portal has two feet, the fixed and the pinned
    // one.
    const std::vector<JointRecord> held =
        Those(r.joints, [](const JointRecord& j) { return j.reaction.has_value(); });
    EXPECT_EQ(held.size(), 2u);
    ExpectCells(report.blocks,
                "Support reactions (global axes: x to the right, y upward, moments "
                "anticlockwise)",
                kReactions, held);
    // The supports table is checked against the same held joints, so supports and reactions list
    // the same joints in the same order.
    ExpectCells(report.blocks, "Supports (positions in m from the drawing's origin)", kSupports,
                held);
    // The feet stand 3 m and 9.3 m right of the origin, on its line.
    EXPECT_EQ(held[0].x, 3.0);
    EXPECT_EQ(held[1].x, 9.3);
    EXPECT_EQ(held[1].y, 0.0);
}

// The inclined cantilever's end moment at its free end comes out of the analysis as -3e-14:
// the report prints it as 0.000, never -0.000.
TEST(ReportContent, AnEndMomentOfRoundOffReadsZero) {
    CTrabexDoc doc;
    std::string error;
    ASSERT_TRUE(LoadProblemFile(
        doc, TRABEX_SOURCE_DIR "/fuzz/corpus/seed-inclined-cantilever-vertical-loads", error))
        << error;
    OrderBeamEnds(doc);
    const Solved report = Report(doc);
    ASSERT_EQ(report.records.beams.size(), 1u);
    const double m2 = report.records.beams[0].ends.m2;
    // Strictly negative but smaller than 1e-12 in size: these confirm the value is round-off
    // before the printed text is checked.
    EXPECT_LT(m2, 0);
    EXPECT_GT(m2, -1e-12);
    const ReportTable* forces = TableOf(report.blocks, "Member end forces");
    ASSERT_NE(forces, nullptr);
    // The last column must be M2, so back() on the row reads that moment.
    ASSERT_EQ(forces->headings.back(), "M2 (kNm)");
    EXPECT_EQ(forces->rows.at(0).back(), "0.000");
}
