#include "document/AnalyseProblem.h"
#include "document/TrabexDoc.h"
#include "output/CsvTable.h"
#include "output/ResultTables.h"
#include "testsupport/FrameBuilder.h"
#include "testsupport/RecordingMessageSink.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

template <class Table> std::string Csv(const Table& table) {
    std::ostringstream out;
    WriteCsv(out, table);
    return out.str();
}

} // namespace

// The tables read from the records a cell at a time are the tables made whole, and write the same
// CSV. The rigid frame of two storeys and two bays has 9 joints (3 of them fixed feet), 10
// beams, one group, a load set on each of its 4 floor beams and a sideways load at each floor.
TEST(RecordTables, ReadTheCellsOfTheTablesMadeWhole) {
    CTrabexDoc doc;
    CFrameBuilder::RigidFrame(2, 2).BuildInto(doc);
    CRecordingMessageSink messages;
    ASSERT_TRUE(AnalyseProblem(doc, messages));
    const auto records = std::make_shared<const ResultRecords>(
        ResultRecords::Of(doc.GetStructure(), doc.SummariseSamples(), doc.DrawingOrigin()));
    const std::vector<ResultTable> whole = ResultTables(*records);
    const std::vector<CRecordTable> read = RecordTables(records);
    const std::vector<std::size_t> rows{9, 10, 1, 4, 2};
    ASSERT_EQ(read.size(), whole.size());
    for (std::size_t t = 0; t < read.size(); ++t) {
        SCOPED_TRACE(whole[t].name);
        EXPECT_EQ(read[t].Name(), whole[t].name);
        ASSERT_EQ(read[t].RowCount(), rows[t]);
        ASSERT_EQ(read[t].RowCount(), whole[t].rows.size());
        ASSERT_EQ(read[t].Columns().size(), whole[t].columns.size());
        for (std::size_t c = 0; c < read[t].Columns().size(); ++c) {
            EXPECT_EQ(read[t].Columns()[c].key, whole[t].columns[c].key);
            for (std::size_t r = 0; r < read[t].RowCount(); ++r) {
                EXPECT_EQ(ExactCell(read[t].Cell(r, c)), ExactCell(whole[t].rows[r][c]));
            }
        }
        EXPECT_EQ(Csv(read[t]), Csv(whole[t]));
    }
}
