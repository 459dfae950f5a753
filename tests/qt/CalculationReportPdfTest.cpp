/*
 * Writes the portal-frame example's calculation report to a PDF through WriteReportPdf, then reads
 * back its metadata, page count and text. It checks the headings, the subject's fields and the
 * page footers. It also checks that every support reaction, and two end-force values of each beam,
 * appear as FixedText formats them to three decimals.
 */
#include "Artifacts.h"
#include "PdfReading.h"
#include "analysis/Reactions.h"
#include "document/DrawingOrder.h"
#include "document/ProblemFile.h"
#include "document/TrabexDoc.h"
#include "output/NumberFormat.h"
#include "qt/ReportOutput.h"
#include "testsupport/RecordingMessageSink.h"

#include <gtest/gtest.h>

#include <string>

// The calculation report written through Qt's PDF writer and read back as a person reads it.

namespace {

// Loads an example from the source tree and runs OrderBeamEnds on it. A failed load is recorded
// with its error but does not stop the test.
CTrabexDoc LoadExample(const std::string& name) {
    CTrabexDoc doc;
    std::string error;
    const std::string path = std::string(TRABEX_SOURCE_DIR) + "/examples/" + name;
    EXPECT_TRUE(LoadProblemFile(doc, path, error)) << error;
    OrderBeamEnds(doc);
    return doc;
}

const CReportSubject kSubject{
    {"Warehouse extension", "J-1042", "A. Engineer", "2026-12-17"}, "portal-frame", "Trabex 2.5.0"};

} // namespace

TEST(CalculationReportPdf, PortalReportTellsItsInputsReactionsAndEndMoments) {
    CTrabexDoc doc = LoadExample("portal-frame");
    const QString pdf = ArtifactPath("portal-report.pdf");
    CRecordingMessageSink messages;
    ASSERT_EQ(WriteReportPdf(pdf, doc, kSubject, messages), "");

    EXPECT_EQ(PdfInfo(pdf, "Title"), "portal-frame");
    EXPECT_EQ(PdfInfo(pdf, "Creator"), "Trabex " TRABEX_VERSION);
    const int pages = PdfPages(pdf);
    EXPECT_GE(pages, 3);
    const QString text = PdfText(pdf);
    for (const char* expected :
         {"Calculation Report", "Warehouse extension", "J-1042", "A. Engineer", "2026-12-17",
          "Members", "Property groups", "Member loads", "Joint loads", "Supports",
          "Support reactions", "Equilibrium check", "Joint displacements", "Member end forces"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    }
    // Both %1 take the page count, so the text matches only where a footer's page number equals
    // the total, as on the last page.
    EXPECT_TRUE(text.contains(QString("Page %1 of %1").arg(pages)));

    const auto contains = [&text](double value) {
        return text.contains(QString::fromStdString(FixedText(value, 3)));
    };
    for (const SupportReaction& r : SupportReactions(doc.GetStructure())) {
        EXPECT_TRUE(contains(r.x) && contains(r.y) && contains(r.moment)) << "joint " << r.joint;
    }
    for (const CBeam& beam : doc.GetStructure().GetBeams()) {
        // Only elements (2,0) and (5,0) of each beam's end forces are looked for in the text.
        EXPECT_TRUE(contains(beam.GetEndForces()(2, 0)) && contains(beam.GetEndForces()(5, 0)))
            << "beam " << beam.GetBeam();
    }
}
