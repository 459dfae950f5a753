/*
 * Prints the whole calculation report of a generated rigid frame to a recording printer and reads
 * back what reached the log: the document name, the StartDoc and EndDoc calls, a "Page n of N"
 * line and the running heading on every page, and the title block only on the first.
 * PrintCalculationReport returns an empty string on success and a reason otherwise, and the tests
 * use that string as their pass signal. Each printer is scoped in its own block, so it is
 * destroyed before the log is read.
 */
#include "report/CalculationReport.h"
#include "document/TrabexDoc.h"
#include "testsupport/FrameBuilder.h"
#include "testsupport/RecordingMessageSink.h"
#include "testsupport/RecordingPrinter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

// The whole report of a generated frame through a recording printer: its pages, their numbers
// and running headings, and what happens when it cannot be written.

namespace {

// The page size is in the printer's own units at the recording printer's resolution; both tests
// print onto this one page.
const CReportPage kA4{CSize{4606, 6663}, CRecordingPrinter::kResolution};
const CReportSubject kSubject{
    {"Depot", "J-12", "A. Engineer", "2026-12-17"}, "depot.trabex", "Trabex 2.5.0"};

// Exact match of a whole text, so a page text that only contains the wanted words does not count.
bool Has(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// A storeys-by-bays rigid frame built into a fresh document, which is returned by value.
CTrabexDoc Frame(int storeys, int bays) {
    CTrabexDoc doc;
    CFrameBuilder::RigidFrame(storeys, bays).BuildInto(doc);
    return doc;
}

} // namespace

TEST(CalculationReport, EveryPageIsNumberedAndHeadedAfterTheTitleBlock) {
    CTrabexDoc doc = Frame(4, 3);
    CRecordingPrintLog log;
    CRecordingMessageSink messages;
    {
        // The inner block ends the printer's life before the log is examined, so whatever it
        // records on destruction is already there.
        CRecordingPrinter printer(log);
        ASSERT_EQ(PrintCalculationReport(printer, kA4, doc, kSubject, messages), "");
    }
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_EQ(log.strDocName, "depot.trabex");
    const std::size_t count = log.pages.size();
    // A 4-storey, 3-bay frame must fill at least four pages; fewer would leave the per-page checks
    // below with too little to prove.
    ASSERT_GE(count, 4u);
    EXPECT_EQ(log.calls.front(), "StartDoc");
    // EndDoc must be the last call but one: one further entry, such as the "Deleted" its
    // destruction leaves, may follow it.
    EXPECT_EQ(log.calls[log.calls.size() - 2], "EndDoc");
    for (std::size_t p = 0; p < count; ++p) {
        const std::vector<std::string> texts = log.PageTexts(p);
        EXPECT_TRUE(Has(texts, "Page " + std::to_string(p + 1) + " of " + std::to_string(count)))
            << "page " << p + 1;
        EXPECT_TRUE(Has(texts, "depot.trabex \u2014 Trabex 2.5.0")) << "page " << p + 1;
        // The title block's caption appears on page 1 only, and the continuation heading on every
        // page after it.
        EXPECT_EQ(Has(texts, "Calculation Report"), p == 0) << "page " << p + 1;
        EXPECT_EQ(Has(texts, "Calculation report: Depot"), p > 0) << "page " << p + 1;
    }
    const std::vector<std::string> first = log.PageTexts(0);
    for (const char* field : {"Depot", "J-12", "A. Engineer", "2026-12-17"}) {
        EXPECT_TRUE(Has(first, field)) << field;
    }
}

TEST(CalculationReport, SaysWhyWhenItCannotBeWritten) {
    CRecordingMessageSink messages;
    {
        CTrabexDoc doc = Frame(1, 1);
        CRecordingPrintLog log;
        {
            // The second argument makes the printer refuse, so the call must return some reason
            // and no page may be recorded.
            CRecordingPrinter refusing(log, true);
            EXPECT_NE(PrintCalculationReport(refusing, kA4, doc, kSubject, messages), "");
        }
        EXPECT_TRUE(log.pages.empty());
    }
    {
        // A problem whose loads are not complete has nothing to report.
        CTrabexDoc doc;
        CRecordingPrintLog log;
        {
            CRecordingPrinter printer(log);
            EXPECT_EQ(PrintCalculationReport(printer, kA4, doc, kSubject, messages),
                      "The problem cannot be solved, so there is no report to write.");
        }
        // Nothing may be printed for an unsolvable problem: the log is either empty or holds only
        // the printer's own deletion.
        EXPECT_TRUE(log.calls.empty() || log.calls == std::vector<std::string>{"Deleted"});
    }
}
