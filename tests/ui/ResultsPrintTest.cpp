#include "BendingMomProblems.h"

#include "document/AnalyseProblem.h"
#include "document/ProblemFile.h"
#include "res/resource.h"
#include "results/ResultsDlg.h"
#include "testsupport/EditStructure.h"
#include "testsupport/RecordingDialogHost.h"
#include "testsupport/RecordingMessageSink.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

static void PrintTo(const CPoint& p, std::ostream* os) {
    *os << '(' << p.x << ", " << p.y << ')';
}

namespace {

const std::string kNotViewed =
    "Please View all the Distributions on the \nView menu before printing results!!";

struct PrintedLine {
    std::string text;
    CPoint at;
    friend bool operator==(const PrintedLine&, const PrintedLine&) = default;
    friend void PrintTo(const PrintedLine& line, std::ostream* os) {
        *os << '(' << line.at.x << ", " << line.at.y << ") " << line.text;
    }
};

// The results dialog of a document, opened in a recording window whose print dialog prints on
// a recording printer unless told otherwise.
class PrintedSummary : public testing::Test {
protected:
    void SetUp() override { host.AnswerPrintDialog(CRecordingDialogHost::PrintAnswer::Print); }

    void Analyse() {
        CRecordingMessageSink messages;
        ASSERT_TRUE(AnalyseProblem(doc, messages));
        ASSERT_TRUE(messages.Messages().empty());
    }

    void Print() {
        host.Open();
        host.Click(IDC_PR_RESULTS);
    }

    std::vector<PrintedLine> Page(std::size_t page) const {
        std::vector<PrintedLine> lines;
        for (const DrawOp& op : host.Printed().pages.at(page)) {
            if (op.kind == DrawKind::Text) {
                lines.push_back({op.text, op.points.front()});
            }
        }
        return lines;
    }

    CTrabexDoc doc;
    CResultsDlg dlg{doc};
    CRecordingDialogHost host{dlg};
};

// The example portal frame: three members (left column, beam, right column), four joints of
// which the two knees carry unknowns. Values as trabex-solve prints them.
TEST_F(PrintedSummary, PortalFrameOnOnePageInDeviceUnits) {
    std::string error;
    ASSERT_TRUE(LoadProblemFile(doc, TRABEX_SOURCE_DIR "/examples/portal-frame", error)) << error;
    Analyse();
    Print();
    EXPECT_TRUE(host.Messages().empty());
    EXPECT_TRUE(dlg.m_bDistributionsViewed);
    EXPECT_EQ(host.PrintDialogsShown(), 1);
    EXPECT_EQ(host.Printed().strDocName, "Results Summary");
    EXPECT_EQ(host.Printed().calls,
              (std::vector<std::string>{"StartDoc", "StartPage", "EndPage", "EndDoc", "Deleted"}));
    ASSERT_EQ(host.Printed().pages.size(), 1u);
    const std::vector<PrintedLine> expected{
        {"Structural Result Summary:", {200, 10}},
        {"Beam{1}: Bend.Mom at End1= {94.673}knm, Midspan= {26.825}knm, End2= {-41.024}knm",
         {100, 100}},
        {"Beam{1}: Shear. Force at End1= {27.139}kn, Midspan= {27.139}kn, End2= {27.139}kn",
         {100, 200}},
        {"Beam{2}: Bend.Mom at End1= {-94.673}knm, Midspan= {80.864}knm, End2= {-103.598}knm",
         {100, 310}},
        {"Beam{2}: Shear. Force at End1= {-59.256}kn, Midspan= {0.744}kn, End2= {60.744}kn",
         {100, 410}},
        {"Beam{3}: Bend.Mom at End1= {-103.598}knm, Midspan= {-23.250}knm, End2= {57.099}knm",
         {100, 520}},
        {"Beam{3}: Shear. Force at End1= {-32.139}kn, Midspan= {-32.139}kn, End2= {-32.139}kn",
         {100, 620}},
        // 730, then one line of the printer's font down for each joint: 10 points at 600 dpi
        // are 83 units, five steps of 20. The two joints with unknowns would give only 40.
        {"Joint number {1}, disp. X= {0.000} mm, disp. Y= {0.000} mm, rotation= {0.000} rads",
         {100, 830}},
        {"Joint number {2}, disp. X= {1.815} mm, disp. Y= {-0.224} mm, rotation= {-4.627} rads",
         {100, 930}},
        {"Joint number {3}, disp. X= {1.524} mm, disp. Y= {-0.229} mm, rotation= {4.010} rads",
         {100, 1030}},
        {"Joint number {4}, disp. X= {0.000} mm, disp. Y= {0.000} mm, rotation= {0.000} rads",
         {100, 1130}},
    };
    EXPECT_EQ(Page(0), expected);
    for (const DrawOp& op : host.Printed().pages[0]) {
        EXPECT_EQ(op.state.font, CFont::Point(100, "Verdana"));
        EXPECT_EQ(op.state.textColor, RGB(0, 0, 255));
        EXPECT_EQ(op.state.bkColor, RGB(255, 255, 255));
    }
}

// 27 members of 1 m in a row, every joint pinned: 26 beams fill the first page (the 26th at
// 5350, and 5560 is past the limit); the second page starts at 25. The 28 joints all carry a
// rotation, so each joint line stands 560 below the last, and the page breaks also fall in the
// middle of those steps: joint 9 at 235 + 9·560 = 5275, joint 10 fourteen steps into the next
// page's 25 + 14·20 = 305, joint 20 at 365 on the fourth.
TEST_F(PrintedSummary, ANewPageBeginsPastTheLimit) {
    std::vector<problems::MemberEnds> members;
    for (int k = 0; k < 27; ++k) {
        members.push_back({{100 + 10 * k, 100}, {110 + 10 * k, 100}, "P", "P"});
    }
    problems::Define(doc, members);
    EditStructure(doc).GetJoints()[0].SetCouple(1);
    Analyse();
    Print();
    EXPECT_TRUE(host.Messages().empty());
    EXPECT_EQ(host.Printed().calls,
              (std::vector<std::string>{"StartDoc", "StartPage", "EndPage", "StartPage", "EndPage",
                                        "StartPage", "EndPage", "StartPage", "EndPage", "EndDoc",
                                        "Deleted"}));
    ASSERT_EQ(host.Printed().pages.size(), 4u);
    const std::vector<PrintedLine> first = Page(0);
    ASSERT_EQ(first.size(), 1u + 2 * 26);
    EXPECT_EQ(first[51].at, (CPoint{100, 5350}));
    EXPECT_EQ(first[52].at, (CPoint{100, 5450}));
    EXPECT_EQ(first[52].text.substr(0, 9), "Beam{26}:");

    const std::vector<PrintedLine> second = Page(1);
    ASSERT_EQ(second.size(), 2u + 9);
    EXPECT_EQ(second[0].text.substr(0, 9), "Beam{27}:");
    EXPECT_EQ(second[0].at, (CPoint{100, 25}));
    EXPECT_EQ(second[1].at, (CPoint{100, 125}));
    EXPECT_EQ(second[2].text.substr(0, 16), "Joint number {1}");
    EXPECT_EQ(second[2].at, (CPoint{100, 795}));
    EXPECT_EQ(second[10].text.substr(0, 16), "Joint number {9}");
    EXPECT_EQ(second[10].at, (CPoint{100, 5275}));

    const std::vector<PrintedLine> third = Page(2);
    ASSERT_EQ(third.size(), 10u);
    EXPECT_EQ(third[0].text.substr(0, 17), "Joint number {10}");
    EXPECT_EQ(third[0].at, (CPoint{100, 305}));
    EXPECT_EQ(third[9].at, (CPoint{100, 5345}));

    const std::vector<PrintedLine> fourth = Page(3);
    ASSERT_EQ(fourth.size(), 9u);
    EXPECT_EQ(fourth[0].text.substr(0, 17), "Joint number {20}");
    EXPECT_EQ(fourth[0].at, (CPoint{100, 365}));
    EXPECT_EQ(fourth[8].at, (CPoint{100, 4845}));
}

// Twenty members from one rigid joint at (300, 300) to fixed feet, ten 20 m above it and ten
// 20 m below, with 5 kN across the rigid joint, its only joint with unknowns. Each joint line
// stands a line of the font below the last, 100 units, from 4300 after the twenty beams: joint
// 12 at 5500. Joint 13 passes the limit on its third step, 5560, and stands its last two steps
// down the next page, at 65; joint 21, the last, at 865.
TEST_F(PrintedSummary, JointLinesAFontLineApartBreakThePagePastTheLimit) {
    std::vector<problems::MemberEnds> members;
    for (int k = 0; k < 10; ++k) {
        members.push_back({{300, 300}, {100 + 40 * k, 100}, "N", "F"});
        members.push_back({{300, 300}, {100 + 40 * k, 500}, "N", "F"});
    }
    problems::Define(doc, members);
    ASSERT_EQ(doc.GetStructure().GetJoints()[0].GetPos(), (CPoint{300, 300}));
    EditStructure(doc).GetJoints()[0].SetHorizLoad(5);
    Analyse();
    ASSERT_EQ(doc.GetStructure().GetDofJoints().size(), 1u);
    Print();
    EXPECT_TRUE(host.Messages().empty());
    ASSERT_EQ(host.Printed().pages.size(), 2u);
    const std::vector<PrintedLine> first = Page(0);
    ASSERT_EQ(first.size(), 1u + 2 * 20 + 12);
    for (std::size_t joint = 1; joint <= 12; ++joint) {
        const PrintedLine& line = first[40 + joint];
        EXPECT_EQ(line.text.substr(0, 15 + (joint > 9 ? 2 : 1)),
                  "Joint number {" + std::to_string(joint) + "}");
        EXPECT_EQ(line.at, (CPoint{100, 4300 + 100 * static_cast<int>(joint)}));
    }
    const std::vector<PrintedLine> second = Page(1);
    ASSERT_EQ(second.size(), 9u);
    EXPECT_EQ(second.front().text.substr(0, 17), "Joint number {13}");
    EXPECT_EQ(second.front().at, (CPoint{100, 65}));
    EXPECT_EQ(second.back().text.substr(0, 17), "Joint number {21}");
    EXPECT_EQ(second.back().at, (CPoint{100, 865}));
}

// A 1 m member has 99 stations: its moment list ends with the end-2 entry at index 100, but its
// shear list holds only 100 samples, and "End2" reads the last of them.
TEST_F(PrintedSummary, End2IsHeldToTheLastSampleOfEachList) {
    problems::Define(doc, {{{100, 100}, {110, 100}, "F", "N"}});
    EditStructure(doc).GetJoints()[1].SetVertLoad(10);
    Analyse();
    ASSERT_EQ(doc.GetStructure().GetBeams()[0].GetSF().size(), 100u);
    Print();
    const std::vector<PrintedLine> lines = Page(0);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[1].text,
              "Beam{1}: Bend.Mom at End1= {-10.000}knm, Midspan= {-5.000}knm, End2= {0.000}knm");
    EXPECT_EQ(
        lines[2].text,
        "Beam{1}: Shear. Force at End1= {-10.000}kn, Midspan= {-10.000}kn, End2= {-10.000}kn");
}

// Every beam is printed, so every beam must have been sampled; nothing is asked of the user and
// nothing printed otherwise.
struct NotViewedCase {
    const char* name;
    void (*setUp)(CTrabexDoc&);
};

void PrintTo(const NotViewedCase& c, std::ostream* os) {
    *os << c.name;
}

class PrintNotViewed : public PrintedSummary, public testing::WithParamInterface<NotViewedCase> {};

TEST_P(PrintNotViewed, AsksForTheDistributionsAndPrintsNothing) {
    GetParam().setUp(doc);
    Print();
    EXPECT_EQ(host.Messages(), std::vector<std::string>{kNotViewed});
    EXPECT_FALSE(dlg.m_bDistributionsViewed);
    EXPECT_EQ(host.PrintDialogsShown(), 0);
    EXPECT_TRUE(host.Printed().calls.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintNotViewed,
    testing::Values(NotViewedCase{"never_shown", &problems::Cantilever},
                    NotViewedCase{"no_beams", [](CTrabexDoc&) {}},
                    NotViewedCase{"second_beam_unsampled",
                                  [](CTrabexDoc& doc) {
                                      problems::Define(doc, {{{100, 100}, {150, 100}, "F", "N"},
                                                             {{150, 100}, {200, 100}, "N", "F"}});
                                      CBeam& first = EditStructure(doc).GetBeams()[0];
                                      first.SetBM({1, 2});
                                      first.SetSF({3});
                                  }}),
    [](const testing::TestParamInfo<NotViewedCase>& param) { return param.param.name; });

TEST_F(PrintedSummary, ACancelledPrintDialogPrintsNothingAndSaysNothing) {
    problems::Cantilever(doc);
    Analyse();
    host.AnswerPrintDialog(CRecordingDialogHost::PrintAnswer::Cancel);
    Print();
    EXPECT_EQ(host.PrintDialogsShown(), 1);
    EXPECT_TRUE(host.Messages().empty());
    EXPECT_TRUE(host.Printed().calls.empty());
    EXPECT_TRUE(host.IsOpen());
}

TEST_F(PrintedSummary, APrinterThatRefusesTheDocumentIsReportedAndReleased) {
    problems::Cantilever(doc);
    Analyse();
    host.AnswerPrintDialog(CRecordingDialogHost::PrintAnswer::PrintOnRefusingPrinter);
    Print();
    EXPECT_EQ(host.Messages(), std::vector<std::string>{"Error due to device printer"});
    EXPECT_EQ(host.Printed().calls, (std::vector<std::string>{"StartDoc", "Deleted"}));
    EXPECT_TRUE(host.Printed().pages.empty());
    EXPECT_TRUE(host.IsOpen());
}

} // namespace
