/*
 * Exercises opening, saving, the recent-file list and command-line printing through the
 * application's commands, against real files on disk. Each test gets its own temporary directory,
 * filled with problem files from the problem-file writer or with raw bytes. The fake frame host
 * supplies the answer the open and save prompts read, and records the window title, the suggested
 * name and each print request. Results are checked by reloading the written file with
 * LoadProblemFile or by reading the document, the host and the recent list.
 */
#include "FakeFrameHost.h"
#include "app/TrabexApp.h"
#include "document/ProblemFile.h"
#include "res/resource.h"
#include "testsupport/EditStructure.h"
#include "testsupport/RecordingMessageSink.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class DocumentFile : public ::testing::Test {
protected:
    // Naming the directory after the current test keeps tests from sharing files, and the
    // remove_all first clears anything left by an earlier run.
    void SetUp() override {
        m_dir = fs::temp_directory_path() /
                ("trabex_docfile_" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // A one-member problem written by the problem-file writer.
    std::string WriteProblem(const std::string& name) {
        CTrabexDoc doc;
        EditStructure(doc).GetPoints() = {CPoint{100, 300}, CPoint{300, 300}};
        EditFlags(doc).m_bPointsComplete = true;
        const auto bytes = StoreProblemBytes(doc);
        const std::string path = (m_dir / name).string();
        // Binary mode writes the writer's bytes unchanged.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    std::string WriteBytes(const std::string& name, const std::string& bytes) {
        const std::string path = (m_dir / name).string();
        // The string keeps its length, so embedded zero bytes are written as well.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    fs::path m_dir;
    // The host and message sink outlive the app each test builds on them.
    CFakeFrameHost m_host;
    CRecordingMessageSink m_messages;
};

TEST_F(DocumentFile, OpenReplacesTheProblemAndNamesTheWindow) {
    const std::string path = WriteProblem("portal");
    CTrabexApp app(m_host, m_messages);
    // The open prompt returns this path, so ID_FILE_OPEN loads it.
    m_host.m_openAnswer = path;
    ASSERT_TRUE(app.OnCommand(ID_FILE_OPEN));
    EXPECT_TRUE(m_messages.Messages().empty());
    EXPECT_EQ(app.GetDoc().GetStructure().GetPoints().size(), 2u);
    EXPECT_TRUE(app.GetDoc().Flags().m_bPointsComplete);
    EXPECT_EQ(m_host.m_title, "portal - Trabex");
    EXPECT_EQ(app.GetDocument().GetPathName(), path);
    EXPECT_EQ(m_host.m_stored, (std::vector<std::string>{path}));
    EXPECT_TRUE(app.QueryCommand(ID_FILE_MRU_FILE1).bEnabled);
    // Only one file has been opened, so only the first recent slot is filled.
    EXPECT_FALSE(app.QueryCommand(ID_FILE_MRU_FILE2).bEnabled);
}

TEST_F(DocumentFile, DamagedFileShowsTheLoadersMessageAndChangesNothing) {
    const std::string good = WriteProblem("good");
    // Three bytes, too short to be a whole problem file.
    const std::string bad = WriteBytes("bad", std::string("\x05\x00\x00", 3));
    CTrabexApp app(m_host, m_messages);
    ASSERT_TRUE(app.OpenDocumentFile(good));
    // A change made after the good load, used to show that the failed open touched nothing.
    EditFlags(app.GetDoc()).m_bLoadsDefined = true;

    EXPECT_FALSE(app.OpenDocumentFile(bad));

    CTrabexDoc scratch;
    std::string expected;
    // The expected message is taken from the loader itself on the same file, so its text is not
    // written into the test.
    ASSERT_FALSE(LoadProblemFile(scratch, bad, expected));
    EXPECT_EQ(m_messages.Messages(), (std::vector<std::string>{expected}));
    EXPECT_EQ(app.GetDoc().GetStructure().GetPoints().size(), 2u);
    EXPECT_TRUE(app.GetDoc().Flags().m_bLoadsDefined);
    EXPECT_EQ(app.GetDocument().GetPathName(), good);
    EXPECT_EQ(m_host.m_title, "good - Trabex");
}

TEST_F(DocumentFile, FailedRecentFileLeavesTheList) {
    const std::string good = WriteProblem("good");
    const std::string gone = (m_dir / "gone").string();
    // The recent list starts with a missing file in slot 1 and the good one in slot 2.
    CTrabexApp app(m_host, m_messages, {gone, good});
    ASSERT_TRUE(app.OnCommand(ID_FILE_MRU_FILE1));
    EXPECT_EQ(m_messages.Messages().size(), 1u);
    EXPECT_EQ(app.GetRecentFiles().Entries(), (std::vector<std::string>{good}));
    // After the missing file is dropped, the good file moves up to slot 1, so the same command now
    // opens it.
    ASSERT_TRUE(app.OnCommand(ID_FILE_MRU_FILE1));
    EXPECT_EQ(m_host.m_title, "good - Trabex");
}

TEST_F(DocumentFile, SaveOfANewProblemAsksForANameThenSavesInPlace) {
    CTrabexApp app(m_host, m_messages);
    EditStructure(app.GetDoc()).GetPoints() = {CPoint{10, 20}, CPoint{30, 40}};
    const std::string path = (m_dir / "job").string();
    m_host.m_saveAnswer = path;
    ASSERT_TRUE(app.OnCommand(ID_FILE_SAVE));
    EXPECT_EQ(m_host.m_suggested, "Untitled");
    EXPECT_EQ(m_host.m_title, "job - Trabex");

    CTrabexDoc reread;
    std::string error;
    ASSERT_TRUE(LoadProblemFile(reread, path, error)) << error;
    EXPECT_EQ(reread.GetStructure().GetPoints().size(), 2u);

    // With no answer left, any second prompt would cancel and leave two points on disk. Reading
    // back four points therefore shows the save went to the known path without asking.
    m_host.m_saveAnswer.reset();
    EditStructure(app.GetDoc()).GetPoints().push_back(CPoint{50, 60});
    EditStructure(app.GetDoc()).GetPoints().push_back(CPoint{70, 80});
    ASSERT_TRUE(app.OnCommand(ID_FILE_SAVE));
    CTrabexDoc again;
    ASSERT_TRUE(LoadProblemFile(again, path, error)) << error;
    EXPECT_EQ(again.GetStructure().GetPoints().size(), 4u);
}

// File New in the definition view starts a problem of no file: the job it replaced is never
// overwritten by a Save without a word.
TEST_F(DocumentFile, SaveAfterFileNewAsksForANameAndKeepsTheOldJob) {
    const std::string path = WriteProblem("job");
    const auto before = fs::file_size(path);
    CTrabexApp app(m_host, m_messages);
    ASSERT_TRUE(app.OpenDocumentFile(path));
    ASSERT_TRUE(app.OnCommand(ID_FILE_NEW));
    EXPECT_EQ(m_host.m_title, "Untitled - Trabex");
    // An empty answer cancels the prompt.
    m_host.m_saveAnswer = std::nullopt;
    ASSERT_TRUE(app.OnCommand(ID_FILE_SAVE));
    EXPECT_EQ(m_host.m_suggested, "Untitled");
    // An unchanged size shows the job that was opened was not written over.
    EXPECT_EQ(fs::file_size(path), before);
    EXPECT_EQ(app.GetDocument().GetPathName(), "");
}

// No save answer is ever set, so Save As is cancelled and the directory stays empty.
TEST_F(DocumentFile, SaveAsCancelledWritesNothing) {
    CTrabexApp app(m_host, m_messages);
    ASSERT_TRUE(app.OnCommand(ID_FILE_SAVE_AS));
    EXPECT_TRUE(fs::is_empty(m_dir));
    EXPECT_EQ(m_host.m_title, "Untitled - Trabex");
}

TEST_F(DocumentFile, FailedSaveShowsTheMessageAndKeepsTheOldName) {
    CTrabexApp app(m_host, m_messages);
    // The folder does not exist, so the write fails.
    m_host.m_saveAnswer = (m_dir / "no such folder" / "job").string();
    ASSERT_TRUE(app.OnCommand(ID_FILE_SAVE_AS));
    EXPECT_EQ(m_messages.Messages().size(), 1u);
    EXPECT_EQ(m_host.m_title, "Untitled - Trabex");
    EXPECT_TRUE(app.GetDocument().GetPathName().empty());
}

TEST_F(DocumentFile, CommandLinePrintGoesThroughTheActiveView) {
    const std::string path = WriteProblem("portal");
    CTrabexApp app(m_host, m_messages);
    ASSERT_TRUE(
        app.ProcessShellCommand(CCommandLineInfo::Parse({"--print-to-pdf", "/tmp/out.pdf", path})));
    ASSERT_EQ(m_host.m_printed.size(), 1u);
    EXPECT_EQ(m_host.m_printed[0].first, app.GetFrame().GetActiveView());
    EXPECT_EQ(m_host.m_printed[0].second, "/tmp/out.pdf");
}

TEST(RecentFileList, KeepsFourNewestFirstWithoutDuplicates) {
    CRecentFileList list;
    // The second "c" moves the existing entry to the front instead of adding a copy, and after
    // five distinct paths the oldest, "a", has dropped out.
    for (const char* path : {"a", "b", "c", "d", "e", "c"}) {
        list.Add(path);
    }
    EXPECT_EQ(list.Entries(), (std::vector<std::string>{"c", "e", "d", "b"}));
    // Index 1 is the second entry, "e".
    list.Remove(1);
    EXPECT_EQ(list.Entries(), (std::vector<std::string>{"c", "d", "b"}));
    // Assign keeps only the first four of a longer list.
    list.Assign({"1", "2", "3", "4", "5"});
    EXPECT_EQ(list.Entries(), (std::vector<std::string>{"1", "2", "3", "4"}));
}

} // namespace
