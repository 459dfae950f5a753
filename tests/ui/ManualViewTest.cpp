/*
 * Checks how CManualView1 draws a text manual. Each test writes manual.txt into its own fresh
 * temporary directory, which is made the current one. It then draws through a recording device
 * context and compares the text calls as (x, y, text) rows: the first row is at (10, 10) and each
 * later row is 20 pixels lower. The fixture attaches the view to a recording host and message sink
 * before every test, so a test can check which messages a repaint raised. The cases cover line
 * endings, the 199/200-character boundary, a missing file, a list of alternative places, the
 * scroll size and the shipped manual.
 */
#include "app/ManualView1.h"
#include "testsupport/RecordingDC.h"
#include "testsupport/RecordingMessageSink.h"
#include "testsupport/RecordingViewHost.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Each test runs in its own empty directory, since the manual is found by its relative name.
class ManualView : public ::testing::Test {
protected:
    void SetUp() override {
        m_previous = fs::current_path();
        // The test name makes the directory unique per test, so tests never share a manual file.
        m_dir = fs::temp_directory_path() /
                ("trabex_manual_" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clearing first removes anything left behind by an earlier run that stopped before
        // TearDown.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        fs::current_path(m_dir);
        // Attaching happens before any draw, so every message raised by OnDraw reaches m_messages.
        m_view.Attach(&m_host, &m_messages);
    }
    void TearDown() override {
        // The previous directory is restored before the removal, so the directory being deleted is
        // no longer the process's current one.
        fs::current_path(m_previous);
        fs::remove_all(m_dir);
    }
    static void WriteManual(const std::string& bytes) {
        // Binary mode writes "\r\n" byte for byte, so the carriage-return case tests the same
        // input on every platform.
        std::ofstream("manual.txt", std::ios::binary) << bytes;
    }
    struct Line {
        int x;
        int y;
        std::string text;
        friend bool operator==(const Line&, const Line&) = default;
    };
    std::vector<Line> Draw() {
        CRecordingDC dc;
        m_view.OnDraw(dc);
        std::vector<Line> lines;
        // Only text operations become rows; each one must also use left/top alignment, black text
        // and the default font.
        for (const DrawOp* op : dc.OpsOfKind(DrawKind::Text)) {
            lines.push_back(Line{op->points[0].x, op->points[0].y, op->text});
            EXPECT_EQ(op->state.textAlign, TA_LEFT | TA_TOP);
            EXPECT_EQ(op->state.textColor, RGB(0, 0, 0));
            EXPECT_TRUE(op->state.font.IsDefault());
        }
        return lines;
    }

    fs::path m_previous;
    fs::path m_dir;
    CRecordingViewHost m_host;
    CRecordingMessageSink m_messages;
    CManualView1 m_view;
};

TEST_F(ManualView, EmptySecondLineLeavesAnEmptyRow) {
    WriteManual("First\n\nThird\n");
    // Row y is 10 + 20 * index, so the empty second line still takes its row at y = 30 and pushes
    // "Third" to 50.
    EXPECT_EQ(Draw(), (std::vector<Line>{{10, 10, "First"}, {10, 30, ""}, {10, 50, "Third"}}));
    EXPECT_TRUE(m_messages.Messages().empty());
}

TEST_F(ManualView, LastLineWithoutNewlineAndCarriageReturnsAreHandled) {
    WriteManual("one\r\ntwo\r\n\tthree");
    // The trailing "\r" is removed from each line, but the leading tab is kept, and the last line
    // is drawn even without a final newline.
    EXPECT_EQ(Draw(), (std::vector<Line>{{10, 10, "one"}, {10, 30, "two"}, {10, 50, "\tthree"}}));
}

TEST_F(ManualView, LineOf199CharactersIsDrawnWhole) {
    const std::string longest(199, 'a');
    WriteManual("top\n" + longest + "\r\nafter\n");
    EXPECT_EQ(Draw(), (std::vector<Line>{{10, 10, "top"}, {10, 30, longest}, {10, 50, "after"}}));
}

TEST_F(ManualView, LineOf200CharactersEndsTheManual) {
    // Reading stops at the 200-character line, so neither it nor anything after it is drawn, and
    // no message is raised.
    WriteManual("top\n" + std::string(200, 'b') + "\nnever shown\n");
    EXPECT_EQ(Draw(), (std::vector<Line>{{10, 10, "top"}}));
    EXPECT_TRUE(m_messages.Messages().empty());
}

TEST_F(ManualView, MissingFileSaysWhereTheManualBelongsOnEveryRepaint) {
    WriteManual("shown once\n");
    EXPECT_EQ(Draw().size(), 1u);
    fs::remove("manual.txt");
    // The file is read again on every repaint: once it is gone, nothing is drawn and each draw
    // raises the message again, giving two identical messages.
    EXPECT_TRUE(Draw().empty());
    EXPECT_TRUE(Draw().empty());
    const std::string text = "Please Ensure that manual is in same directory as program!";
    EXPECT_EQ(m_messages.Messages(), (std::vector<std::string>{text, text}));
}

// Three places, each holding a manual that names its place, in every combination: the first
// place that has one is shown, and only when none has one does the message come.
TEST_F(ManualView, FirstPlaceHoldingTheManualIsShown) {
    const std::vector<std::string> places = {"manual.txt", (m_dir / "bin/manual.txt").string(),
                                             (m_dir / "share/trabex/manual.txt").string()};
    fs::create_directories(m_dir / "bin");
    fs::create_directories(m_dir / "share/trabex");
    m_view.SetManualFiles(places);
    // present is a three-bit mask where bit i means place i holds a file; for example 6 (binary
    // 110) fills places 1 and 2 and expects "place 1".
    for (unsigned present = 0; present < 8; ++present) {
        std::string expected;
        for (std::size_t i = 0; i < places.size(); ++i) {
            // Each file is removed first, so a file written in an earlier round never lingers into
            // this one.
            fs::remove(places[i]);
            if ((present & (1u << i)) != 0) {
                std::ofstream(places[i]) << "place " << i << '\n';
                // Only the first written place sets expected, because later ones find it already
                // filled.
                expected = expected.empty() ? "place " + std::to_string(i) : expected;
            }
        }
        // Clearing makes each round's message count independent of earlier rounds.
        m_messages.Clear();
        const std::vector<Line> lines = Draw();
        if (expected.empty()) {
            EXPECT_TRUE(lines.empty()) << present;
            EXPECT_EQ(m_messages.Messages().size(), 1u) << present;
        } else {
            EXPECT_EQ(lines, (std::vector<Line>{{10, 10, expected}})) << present;
            EXPECT_TRUE(m_messages.Messages().empty()) << present;
        }
    }
}

TEST_F(ManualView, ScrollsOver2450Square) {
    m_view.OnInitialUpdate();
    EXPECT_EQ(m_view.GetTotalSize(), (CSize{2450, 2450}));
}

// The shipped manual must fit: every line drawn, all within the scroll extent.
TEST(ShippedManual, EveryLineIsShownAndScrollsIntoView) {
    std::vector<std::string> lines;
    // ReadManual is static and reads the manual from the source tree.
    ASSERT_TRUE(CManualView1::ReadManual(TRABEX_SOURCE_DIR "/res/manual.txt", lines));
    std::ifstream file(TRABEX_SOURCE_DIR "/res/manual.txt");
    std::size_t count = 0;
    for (std::string line; std::getline(file, line);) {
        ++count;
    }
    // Counting with getline confirms that ReadManual read every line and did not stop early.
    EXPECT_EQ(lines.size(), count);
    EXPECT_GT(lines.size(), 20u);
    // The check uses n rather than n - 1, so it is where a row after the last one would start; it
    // allows at most 121 lines.
    EXPECT_LT(10 + 20 * static_cast<int>(lines.size()), 2450);
}

} // namespace
