// A file written whole or not at all: what may stand at its path, the temporaries a killed
// program leaves, and sets of files replaced together.

#include "platform/ReplacingFile.h"
#include "tests/FreshFolderTest.h"
#include "tests/cli/HostileTargets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A fresh folder per test holding a work folder and a second one standing for "elsewhere".
class ReplacingFile : public FreshFolderTest {
protected:
    void SetUp() override {
        FreshFolderTest::SetUp();
        fs::create_directories(Work());
        fs::create_directories(Elsewhere());
    }

    fs::path Work() const { return m_folder / "work"; }
    fs::path Elsewhere() const { return m_folder / "elsewhere"; }
};

ReplaceOutcome WriteFile(const fs::path& path, OutputName naming, const std::string& text) {
    CReplacingFile file(path, naming);
    if (!file.Write(text.data(), text.size())) {
        return {file.Fault()};
    }
    return file.Commit();
}

// A process number that ran and has ended: a child that exits at once, waited for.
long EndedProcess() {
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST_F(ReplacingFile, WritesANewFileAndReplacesAnOldOneLeavingNoTemporary) {
    const fs::path target = Work() / "out.csv";
    EXPECT_EQ(WriteFile(target, OutputName::Chosen, "first").fault, "");
    EXPECT_EQ(ReadText(target), "first");
    EXPECT_EQ(WriteFile(target, OutputName::InFolder, "second").fault, "");
    EXPECT_EQ(ReadText(target), "second");
    EXPECT_EQ(Names(Work()), std::vector<std::string>{"out.csv"});
}

// What may stand at a name: each refused with its reason before a byte is written, or written
// where the name leads; nothing else in either folder changes.
TEST_F(ReplacingFile, HostileTargetsAreRefusedWithTheirReason) {
    ASSERT_TRUE(MakeHostile(Hostile::Fifo, Work() / "fifo", ""));
    ASSERT_TRUE(MakeHostile(Hostile::Socket, Work() / "socket", ""));
    const bool bDevice = MakeHostile(Hostile::Device, Work() / "device", "");
    ASSERT_TRUE(MakeHostile(Hostile::Folder, Work() / "folder", ""));
    WriteText(Elsewhere() / "precious", "keep me");
    fs::create_symlink(Elsewhere() / "precious", Work() / "link-out");
    fs::create_symlink(Elsewhere() / "new", Work() / "dangling-out");
    fs::create_symlink("fifo", Work() / "link-to-fifo");
    fs::create_symlink("kept", Work() / "link-in");
    WriteText(Work() / "kept", "old");
    fs::create_symlink("made-in", Work() / "dangling-in");

    const char* const kNotRegular = "it is not a regular file";
    const char* const kLinkNotRegular =
        "its symbolic link points to something that is not a regular file";
    const char* const kOut = "it is a symbolic link that leads out of its folder";
    const struct {
        const char* name;
        OutputName naming;
        std::string fault;
    } cases[] = {
        {"fifo", OutputName::Chosen, kNotRegular},
        {"fifo", OutputName::InFolder, kNotRegular},
        {"socket", OutputName::Chosen, kNotRegular},
        {"device", OutputName::Chosen, kNotRegular},
        {"folder", OutputName::Chosen, "cannot replace the file (Is a directory)"},
        {"link-to-fifo", OutputName::Chosen, kLinkNotRegular},
        {"link-out", OutputName::InFolder, kOut},
        {"dangling-out", OutputName::InFolder, kOut},
        {"link-in", OutputName::InFolder, ""},
        {"dangling-in", OutputName::InFolder, ""},
    };
    const std::vector<std::string> before = Names(Work());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (std::string(c.name) == "device" && !bDevice) {
            std::cout << "no device node: this user may not make one\n";
            continue;
        }
        const ReplaceOutcome outcome = WriteFile(Work() / c.name, c.naming, "new");
        EXPECT_EQ(outcome.fault, c.fault);
        EXPECT_FALSE(outcome.bReplaced);
    }
    std::vector<std::string> expected = before;
    expected.push_back("made-in");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(Work()), expected);
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(Work() / "fifo")));
    EXPECT_TRUE(fs::is_socket(fs::symlink_status(Work() / "socket")));
    EXPECT_TRUE(!bDevice || fs::is_character_file(fs::symlink_status(Work() / "device")));
    EXPECT_EQ(Names(Work() / "folder"), std::vector<std::string>{"inside"});
    EXPECT_EQ(ReadText(Work() / "kept"), "new");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(Work() / "link-in")));
    EXPECT_EQ(ReadText(Work() / "made-in"), "new");
    EXPECT_EQ(Names(Elsewhere()), std::vector<std::string>{"precious"});
    EXPECT_EQ(ReadText(Elsewhere() / "precious"), "keep me");
}

// A name the user chose leads where its link leads, as the problem file's save does.
TEST_F(ReplacingFile, AChosenNameIsWrittenWhereItsLinkLeads) {
    WriteText(Elsewhere() / "report.pdf", "old");
    fs::create_symlink(Elsewhere() / "report.pdf", Work() / "report.pdf");
    EXPECT_EQ(WriteFile(Work() / "report.pdf", OutputName::Chosen, "new").fault, "");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(Work() / "report.pdf")));
    EXPECT_EQ(ReadText(Elsewhere() / "report.pdf"), "new");
    EXPECT_EQ(Names(Elsewhere()), std::vector<std::string>{"report.pdf"});
}

TEST(TemporaryNames, TellTheProcessThatMadeThem) {
    const struct {
        const char* name;
        std::optional<long> writer;
    } cases[] = {
        {".trabex-4242-0.tmp", 4242},        {".trabex-1-17.tmp", 1},
        {".trabex-4242.tmp", std::nullopt},  {".trabex--1.tmp", std::nullopt},
        {"trabex-4242-0.tmp", std::nullopt}, {".trabex-4242-0.tmp~", std::nullopt},
        {".trabex-42x-0.tmp", std::nullopt}, {".trabex-0-0.tmp", std::nullopt},
        {".trabex-42--1.tmp", std::nullopt}, {".trabex-4242-.tmp", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TemporaryWriter(c.name), c.writer) << c.name;
    }
}

// Opening a file removes the temporaries of processes that no longer run, in its own folder
// only; those of running processes, other names, links and folders stay.
TEST_F(ReplacingFile, StaleTemporariesOfEndedProcessesAreRemovedFromTheFolderAlone) {
    const std::string ended = std::to_string(EndedProcess());
    const std::string running = std::to_string(::getppid());
    const std::string own = std::to_string(::getpid());
    for (const std::string& name : {".trabex-" + ended + "-0.tmp", ".trabex-" + ended + "-7.tmp",
                                    ".trabex-" + running + "-0.tmp", ".trabex-" + own + "-50.tmp",
                                    "trabex-" + ended + "-0.tmp", ".trabex-" + ended + ".tmp"}) {
        WriteText(Work() / name, "left");
    }
    WriteText(Elsewhere() / (".trabex-" + ended + "-0.tmp"), "left elsewhere");
    fs::create_symlink(Elsewhere() / (".trabex-" + ended + "-0.tmp"),
                       Work() / (".trabex-" + ended + "-1.tmp"));
    fs::create_directories(Work() / (".trabex-" + ended + "-2.tmp"));

    ASSERT_EQ(WriteFile(Work() / "out", OutputName::Chosen, "x").fault, "");
    std::vector<std::string> expected{".trabex-" + ended + "-1.tmp",
                                      ".trabex-" + ended + "-2.tmp",
                                      ".trabex-" + running + "-0.tmp",
                                      ".trabex-" + own + "-50.tmp",
                                      "out",
                                      "trabex-" + ended + "-0.tmp",
                                      ".trabex-" + ended + ".tmp"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(Work()), expected);
    EXPECT_EQ(ReadText(Elsewhere() / (".trabex-" + ended + "-0.tmp")), "left elsewhere");
}

// A set is replaced all or none: the rename of the second file fails (a folder stands there),
// and the first is put back as it was, the third never written; no temporary is left.
TEST_F(ReplacingFile, ASetIsReplacedTogetherOrNotAtAll) {
    WriteText(Work() / "a.csv", "old a");
    fs::create_directories(Work() / "b.csv" / "inside");
    const auto writeSet = [&](const std::vector<std::string>& names) {
        std::vector<CReplacingFile> files;
        for (const std::string& name : names) {
            CReplacingFile& file = files.emplace_back(Work() / name, OutputName::InFolder);
            EXPECT_TRUE(file.Write("new", 3));
        }
        return ReplaceTogether(files);
    };
    const ReplaceOutcome failed = writeSet({"a.csv", "new.csv", "b.csv", "c.csv"});
    EXPECT_EQ(failed.fault, "b.csv: cannot replace the file (Is a directory)");
    EXPECT_FALSE(failed.bReplaced);
    EXPECT_EQ(ReadText(Work() / "a.csv"), "old a");
    EXPECT_EQ(Names(Work()), (std::vector<std::string>{"a.csv", "b.csv"}));

    fs::remove_all(Work() / "b.csv");
    EXPECT_EQ(writeSet({"a.csv", "b.csv"}).fault, "");
    EXPECT_EQ(ReadText(Work() / "a.csv"), "new");
    EXPECT_EQ(ReadText(Work() / "b.csv"), "new");
    EXPECT_EQ(Names(Work()), (std::vector<std::string>{"a.csv", "b.csv"}));
}

// A writer that finds its own fault (a stream that fails, a device that reports an error) keeps
// the earlier file.
TEST_F(ReplacingFile, AFaultFoundByTheWriterKeepsTheEarlierFile) {
    const fs::path target = Work() / "report.pdf";
    WriteText(target, "earlier");
    CReplacingFile file(target, OutputName::Chosen);
    ASSERT_TRUE(WriteThrough(file, [](std::ostream& out) { out << "half a report"; }));
    file.Fail("the printer's driver failed");
    EXPECT_EQ(file.Commit().fault, "the printer's driver failed");
    EXPECT_EQ(ReadText(target), "earlier");
    EXPECT_EQ(Names(Work()), std::vector<std::string>{"report.pdf"});
}

} // namespace
