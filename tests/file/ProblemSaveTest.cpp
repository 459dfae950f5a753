#include "ProblemFixtures.h"
#include "document/ProblemFile.h"
#include "tests/FreshFolderTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<unsigned char>;

class ProblemSave : public FreshFolderTest {
protected:
    static Bytes ReadBytes(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::vector<std::string> FolderNames() const { return Names(m_folder); }
};

TEST_F(ProblemSave, WritesTheProblemAndReadsItBack) {
    const fs::path target = m_folder / "frame";
    CTrabexDoc doc = fixtures::MakeThreeLoadsProblem();
    std::string error;
    ASSERT_TRUE(SaveProblemFile(doc, target.string(), error)) << error;
    EXPECT_EQ(ReadBytes(target), fixtures::ReadFixture("three_loads.bin"));
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"frame"});

    CTrabexDoc read;
    ASSERT_TRUE(LoadProblemFile(read, target.string(), error)) << error;
    fixtures::ExpectSameProblem(doc, read);
}

TEST_F(ProblemSave, ReplacingAFileKeepsItsPermissions) {
    const fs::path target = m_folder / "frame.bin";
    std::ofstream(target) << "old";
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    CTrabexDoc doc = fixtures::MakeOneBeamProblem();
    std::string error;
    ASSERT_TRUE(SaveProblemFile(doc, target.string(), error)) << error;
    EXPECT_EQ(ReadBytes(target), fixtures::ReadFixture("one_beam.bin"));
    EXPECT_EQ(fs::status(target).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(ProblemSave, AFailedWriteKeepsThePreviousFileAndLeavesNoTemporary) {
    const fs::path target = m_folder / "frame.bin";
    const Bytes old = fixtures::ReadFixture("empty.bin");
    std::ofstream(target, std::ios::binary)
        .write(reinterpret_cast<const char*>(old.data()), static_cast<std::streamsize>(old.size()));

    // A file-size limit below the new file's 292 bytes makes the write fail half way, even for
    // a user whom no folder permission stops.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 100;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    CTrabexDoc doc = fixtures::MakeOneBeamProblem();
    std::string error;
    const bool savedOk = SaveProblemFile(doc, target.string(), error);
    ::setrlimit(RLIMIT_FSIZE, &saved);

    EXPECT_FALSE(savedOk);
    EXPECT_EQ(error, "Cannot save problem file \"" + target.string() +
                         "\": writing failed (File too large); the previous file is unchanged.");
    EXPECT_EQ(ReadBytes(target), old);
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"frame.bin"});
}

TEST_F(ProblemSave, FailuresToCreateOrReplaceAreReported) {
    CTrabexDoc doc = fixtures::MakeOneBeamProblem();
    std::string error;
    const fs::path missing = m_folder / "missing" / "frame.bin";
    EXPECT_FALSE(SaveProblemFile(doc, missing.string(), error));
    EXPECT_EQ(error, "Cannot save problem file \"" + missing.string() +
                         "\": cannot create a file in its folder (No such file or directory).");

    const fs::path folder = m_folder / "taken";
    fs::create_directories(folder / "inside");
    EXPECT_FALSE(SaveProblemFile(doc, folder.string(), error));
    EXPECT_EQ(error, "Cannot save problem file \"" + folder.string() +
                         "\": cannot replace the file (Is a directory).");
    EXPECT_TRUE(fs::is_directory(folder / "inside"));
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"taken"});
}

TEST_F(ProblemSave, FilesThatCannotBeReadAreReported) {
    CTrabexDoc doc = fixtures::MakeOneBeamProblem();
    const Bytes before = StoreProblemBytes(doc);
    std::string error;
    const fs::path missing = m_folder / "none.bin";
    EXPECT_FALSE(LoadProblemFile(doc, missing.string(), error));
    EXPECT_EQ(error,
              "Cannot open problem file \"" + missing.string() + "\": No such file or directory.");
    EXPECT_FALSE(LoadProblemFile(doc, m_folder.string(), error));
    EXPECT_EQ(error,
              "Cannot open problem file \"" + m_folder.string() + "\": it is not a regular file.");
    EXPECT_EQ(StoreProblemBytes(doc), before);
}

// A save through a symbolic link writes the file the link points to and keeps the link, as
// editors do; a link that dangles makes its target.
TEST_F(ProblemSave, ThroughASymbolicLinkWritesTheFileItPointsTo) {
    fs::create_directories(m_folder / "jobs");
    const fs::path target = m_folder / "jobs" / "frame";
    { std::ofstream(target, std::ios::binary) << "old"; }
    const fs::path link = m_folder / "link";
    fs::create_symlink(fs::path("jobs") / "frame", link);
    const fs::path dangling = m_folder / "dangling";
    fs::create_symlink(fs::path("jobs") / "new-frame", dangling);

    CTrabexDoc doc = fixtures::MakeThreeLoadsProblem();
    std::string error;
    ASSERT_TRUE(SaveProblemFile(doc, link.string(), error)) << error;
    ASSERT_TRUE(SaveProblemFile(doc, dangling.string(), error)) << error;

    const Bytes expected = fixtures::ReadFixture("three_loads.bin");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dangling)));
    EXPECT_EQ(ReadBytes(target), expected);
    EXPECT_EQ(ReadBytes(m_folder / "jobs" / "new-frame"), expected);
}

// Whatever opens must save: the temporary file beside a name of the longest length the system
// takes must not pass that length itself.
TEST_F(ProblemSave, ANameOfTheLongestLengthOpensAndSaves) {
    const std::string name = "frame-" + std::string(245, 'x') + ".bin";
    ASSERT_EQ(name.size(), 255u);
    const fs::path target = m_folder / name;
    const Bytes old = fixtures::ReadFixture("one_beam.bin");
    std::ofstream(target, std::ios::binary)
        .write(reinterpret_cast<const char*>(old.data()), static_cast<std::streamsize>(old.size()));

    CTrabexDoc opened;
    std::string error;
    ASSERT_TRUE(LoadProblemFile(opened, target.string(), error)) << error;
    ASSERT_TRUE(SaveProblemFile(opened, target.string(), error)) << error;
    EXPECT_EQ(ReadBytes(target), old);
    CTrabexDoc other = fixtures::MakeThreeLoadsProblem();
    ASSERT_TRUE(SaveProblemFile(other, target.string(), error)) << error;
    EXPECT_EQ(ReadBytes(target), fixtures::ReadFixture("three_loads.bin"));
    EXPECT_EQ(FolderNames(), std::vector<std::string>{name});
}

// Only a regular file is replaced through a link: in place of a FIFO, a folder or a device
// the problem would take away what the link is there for.
TEST_F(ProblemSave, ThroughASymbolicLinkToAnythingButAFileIsRefused) {
    const fs::path fifo = m_folder / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path folder = m_folder / "folder";
    fs::create_directories(folder / "inside");
    fs::create_symlink("fifo", m_folder / "to-fifo");
    fs::create_symlink("folder", m_folder / "to-folder");
    fs::create_symlink("to-fifo", m_folder / "to-link-to-fifo");
    const char* links[] = {"to-fifo", "to-folder", "to-link-to-fifo"};
    for (const char* link : links) {
        SCOPED_TRACE(link);
        const fs::path path = m_folder / link;
        CTrabexDoc doc = fixtures::MakeThreeLoadsProblem();
        std::string error;
        EXPECT_FALSE(SaveProblemFile(doc, path.string(), error));
        EXPECT_EQ(error, "Cannot save problem file \"" + path.string() +
                             "\": its symbolic link points to something that is not a regular "
                             "file.");
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(path)));
    }
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(fifo)));
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(folder)));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    EXPECT_TRUE(fs::is_directory(folder / "inside"));
    auto names = FolderNames();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"fifo", "folder", "to-fifo", "to-folder",
                                               "to-link-to-fifo"}));
}

// Named directly, a FIFO or a device is no more a problem file than through a link: the
// rename would put the problem in its place.
TEST_F(ProblemSave, OntoAFifoOrADeviceIsRefused) {
    const fs::path fifo = m_folder / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {fifo.string(), std::string("/dev/null")}) {
        SCOPED_TRACE(path);
        CTrabexDoc doc = fixtures::MakeThreeLoadsProblem();
        std::string error;
        EXPECT_FALSE(SaveProblemFile(doc, path, error));
        EXPECT_EQ(error, "Cannot save problem file \"" + path + "\": it is not a regular file.");
    }
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(fifo)));
    EXPECT_TRUE(fs::is_character_file(fs::symlink_status("/dev/null")));
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"fifo"});
}

TEST_F(ProblemSave, ALoopOfLinksIsReportedAndWritesNothing) {
    fs::create_symlink("b", m_folder / "a");
    fs::create_symlink("a", m_folder / "b");
    CTrabexDoc doc = fixtures::MakeThreeLoadsProblem();
    std::string error;
    EXPECT_FALSE(SaveProblemFile(doc, (m_folder / "a").string(), error));
    EXPECT_EQ(error, "Cannot save problem file \"" + (m_folder / "a").string() +
                         "\": cannot follow its symbolic link (Too many levels of symbolic "
                         "links).");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(m_folder / "a")));
}

// A save killed at any moment leaves the previous file or the new one, each whole, never a mix;
// the temporaries a killed save leaves are removed by the next save into the folder. Each try
// starts a process that saves two problems by turns and kills it after a while that varies.
TEST_F(ProblemSave, KilledSavesLeaveEveryFileWholeAndTheNextSaveRemovesTheirTemporaries) {
    const fs::path target = m_folder / "frame";
    CTrabexDoc first = fixtures::MakeOneBeamProblem();
    CTrabexDoc second = fixtures::MakeThreeLoadsProblem();
    const Bytes firstBytes = StoreProblemBytes(first);
    const Bytes secondBytes = StoreProblemBytes(second);
    std::string error;
    ASSERT_TRUE(SaveProblemFile(first, target.string(), error)) << error;

    std::mt19937 chance(33);
    std::uniform_int_distribution<int> waitMicroseconds(200, 20000);
    int leftTemporaries = 0;
    for (int attempt = 0; attempt < 50; ++attempt) {
        const pid_t saver = ::fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            for (bool bFirst = true;; bFirst = !bFirst) {
                std::string ignored;
                SaveProblemFile(bFirst ? first : second, target.string(), ignored);
            }
        }
        ::usleep(static_cast<useconds_t>(waitMicroseconds(chance)));
        ::kill(saver, SIGKILL);
        ::waitpid(saver, nullptr, 0);
        const Bytes now = ReadBytes(target);
        EXPECT_TRUE(now == firstBytes || now == secondBytes) << "attempt " << attempt;
        leftTemporaries += FolderNames().size() > 1 ? 1 : 0;
    }
    std::cout << leftTemporaries << " of 50 killed saves left a temporary\n";
    ASSERT_TRUE(SaveProblemFile(second, target.string(), error)) << error;
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"frame"});
    EXPECT_EQ(ReadBytes(target), secondBytes);
}

// Opening a file: the same fresh folder, for files that are not problem files at all.
class ProblemOpen : public ProblemSave {};

// A FIFO would block a reader until someone writes to it; it is refused at once.
TEST_F(ProblemOpen, SpecialFilesAreRefusedAtOnceWithWhatIsWrong) {
    const fs::path fifo = m_folder / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path empty = m_folder / "empty";
    std::ofstream(empty).close();
    const std::pair<std::string, std::string> cases[] = {
        {fifo.string(), "it is not a regular file."},
        {m_folder.string(), "it is not a regular file."},
        {empty.string(), "it is empty."},
        {"/proc/self/status", "it is a special file that does not tell its size (such as those "
                              "under /proc), not a problem file."},
    };
    for (const auto& [path, reason] : cases) {
        SCOPED_TRACE(path);
        CTrabexDoc doc = fixtures::MakeThreeLoadsProblem();
        std::string error;
        EXPECT_FALSE(LoadProblemFile(doc, path, error));
        EXPECT_EQ(error, "Cannot open problem file \"" + path + "\": " + reason);
        EXPECT_EQ(doc.GetStructure().GetBeams().size(), 1u);
    }
}

// A file larger than the largest problem that may be solved is refused from its size alone,
// before anything is read; one at the bound goes on to be read (this one is all zeros, a
// problem with no lists that then runs on for the rest of the file). The files are sparse.
TEST_F(ProblemOpen, FilesLargerThanAnySolvableProblemAreRefusedBeforeReading) {
    const struct {
        std::size_t size;
        std::string reason;
    } cases[] = {
        {kMaxProblemFileBytes + 1, "the file is too large to be a problem file (" +
                                       std::to_string(kMaxProblemFileBytes + 1) + " bytes)."},
        {kMaxProblemFileBytes, "the file goes on for "},
    };
    for (const auto& c : cases) {
        const fs::path path = m_folder / "large";
        std::ofstream(path).close();
        fs::resize_file(path, c.size);
        CTrabexDoc doc = fixtures::MakeThreeLoadsProblem();
        std::string error;
        EXPECT_FALSE(LoadProblemFile(doc, path.string(), error, SampleUse::Printed));
        EXPECT_EQ(error.rfind("Cannot open problem file \"" + path.string() + "\": " + c.reason, 0),
                  0u)
            << error;
        EXPECT_EQ(doc.GetStructure().GetBeams().size(), 1u);
    }
}

} // namespace
