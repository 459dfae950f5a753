// trabex-solve --csv where its tables cannot all be written: a name taken by something that is
// not a regular file, a file-size limit, a full disk. Each run fails with its reason and leaves
// the earlier tables and everything outside the folder as they were.

#include "HostileTargets.h"
#include "document/ProblemFile.h"
#include "document/TrabexDoc.h"
#include "testsupport/EditStructure.h"
#include "testsupport/FrameBuilder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string kExamples = TRABEX_EXAMPLES_DIR;
const std::string kTables[] = {"joints.csv", "beams.csv", "property-groups.csv", "member-loads.csv",
                               "joint-loads.csv"};

// A folder of the test's own: ctest runs the tests side by side.
std::string Fresh() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string folder = std::string(TRABEX_TEST_WORK_DIR) + "/csv-" + info->name();
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// A folder holding the continuous beam's tables as trabex-solve wrote them: the earlier tables a
// failed run must leave as they were.
std::string EarlierTables(const std::string& root, const std::string& name) {
    const std::string dir = root + "/" + name;
    const SolveOutcome o =
        RunProgram({TRABEX_SOLVE, "--csv", dir, kExamples + "/continuous-beam"}, root, "earlier");
    EXPECT_EQ(o.status, 0) << o.err;
    return dir;
}

std::string Refused(const std::string& dir, const std::string& fault) {
    return "trabex-solve: cannot write the tables into " + dir + ": " + fault +
           "; the tables there are unchanged.\n";
}

// A frame whose beams table is some 70 KB and whose joints table is much smaller.
std::string LargeFrame(const std::string& root) {
    CTrabexDoc doc;
    CFrameBuilder::RigidFrame(10, 10).BuildInto(doc);
    EditFlags(doc).m_bLoadsComplete = true;
    const std::string path = root + "/large-frame";
    std::string error;
    EXPECT_TRUE(SaveProblemFile(doc, path, error)) << error;
    return path;
}

} // namespace

// Each kind stands in place of another table, so that the refusal comes before, among and after
// tables already written to their temporaries. A FIFO must not hold the program up.
TEST(CsvTargets, ANameTakenByAnythingButAFileIsRefusedAndNothingIsReplaced) {
    const std::string root = Fresh();
    const std::string outside = root + "/outside";
    fs::create_directories(outside);
    std::ofstream(outside + "/precious.csv") << "keep me";
    const char* const kNotRegular = "it is not a regular file";
    const std::map<Hostile, std::string> faults{
        {Hostile::Fifo, kNotRegular},
        {Hostile::Socket, kNotRegular},
        {Hostile::Device, kNotRegular},
        {Hostile::Folder, "cannot replace the file (Is a directory)"},
        {Hostile::LinkOut, "it is a symbolic link that leads out of its folder"},
    };
    std::size_t table = 0;
    for (const HostileKind& hostile : kHostileKinds) {
        SCOPED_TRACE(hostile.what);
        const std::string name = kTables[table++ % std::size(kTables)];
        const std::string dir = EarlierTables(root, "taken-" + std::to_string(table));
        fs::remove(dir + "/" + name);
        if (!MakeHostile(hostile.kind, dir + "/" + name, outside + "/precious.csv")) {
            std::cout << "skipped " << hostile.what << ": this user may not make one\n";
            continue;
        }
        const auto before = FolderState(dir);
        const SolveOutcome o =
            RunProgram({"timeout", "20", TRABEX_SOLVE, "--csv", dir, kExamples + "/portal-frame"},
                       root, "taken");
        EXPECT_EQ(o.status, 2);
        EXPECT_EQ(o.err, Refused(dir, name + ": " + faults.at(hostile.kind)));
        EXPECT_EQ(o.out, "");
        EXPECT_EQ(FolderState(dir), before);
    }
    EXPECT_EQ(ReadAll(outside + "/precious.csv"), "keep me");
    EXPECT_EQ(FolderState(outside).size(), 1u);
}

// The beams table passes the limit, the joints table before it does not: neither replaces its
// earlier table.
TEST(CsvTargets, AFileSizeLimitFailsTheRunAndKeepsTheEarlierTables) {
    const std::string root = Fresh();
    const std::string problem = LargeFrame(root);
    const std::string dir = EarlierTables(root, "limited");
    const auto before = FolderState(dir);
    const SolveOutcome o =
        RunProgram(WithFileSizeLimit(32, {TRABEX_SOLVE, "--csv", dir, problem}), root, "limited");
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.err, Refused(dir, "beams.csv: writing failed (File too large)"));
    EXPECT_EQ(FolderState(dir), before);
}

TEST(CsvTargets, AFullDiskFailsTheRunAndKeepsTheEarlierTables) {
    const std::string root = Fresh();
    const std::string earlier = EarlierTables(root, "earlier");
    const std::string dir = root + "/full";
    fs::create_directories(dir);
    const std::string err = root + "/full.err";
    // $2 the earlier tables, $3 trabex-solve, $4 the problem, $5 where its errors go.
    const SolveOutcome o = RunOnAFullDisk(
        dir, "cp \"$2\"/*.csv \"$1\"/",
        "\"$3\" --csv \"$1\" \"$4\" 2>\"$5\"; echo \"status $?\"\n"
        "for f in \"$2\"/*.csv; do cmp -s \"$f\" \"$1/${f##*/}\" && echo \"kept ${f##*/}\"; done\n"
        "ls -A \"$1\"",
        {earlier, TRABEX_SOLVE, kExamples + "/portal-frame", err}, root, "full");
    if (o.status == 77) {
        GTEST_SKIP() << "no file system of a user's own can be mounted here: " << o.err;
    }
    EXPECT_EQ(o.out, "status 2\n"
                     "kept beams.csv\nkept joint-loads.csv\nkept joints.csv\n"
                     "kept member-loads.csv\nkept property-groups.csv\n"
                     "beams.csv\nfiller\njoint-loads.csv\njoints.csv\nmember-loads.csv\n"
                     "property-groups.csv\n");
    EXPECT_EQ(ReadAll(err), Refused(dir, "joints.csv: writing failed (No space left on device)"));
}

// trabex-solve killed at any moment while it writes its tables leaves each table whole: the
// earlier one or the new one, byte for byte. The next run removes what the killed ones left.
TEST(CsvTargets, KilledRunsLeaveEveryTableWholeAndTheNextRunRemovesTheirTemporaries) {
    const std::string root = Fresh();
    const std::string problem = LargeFrame(root);
    const std::string earlier = EarlierTables(root, "earlier");
    const std::string fresh = root + "/fresh";
    ASSERT_EQ(RunProgram({TRABEX_SOLVE, "--csv", fresh, problem}, root, "fresh").status, 0);
    const std::string dir = EarlierTables(root, "killed");
    std::mt19937 chance(33);
    std::uniform_int_distribution<int> waitMicroseconds(1000, 60000);
    for (int attempt = 0; attempt < 50; ++attempt) {
        const pid_t run = ::fork();
        ASSERT_GE(run, 0);
        if (run == 0) {
            ::execl(TRABEX_SOLVE, TRABEX_SOLVE, "--csv", dir.c_str(), problem.c_str(), nullptr);
            ::_exit(127);
        }
        ::usleep(static_cast<useconds_t>(waitMicroseconds(chance)));
        ::kill(run, SIGKILL);
        ::waitpid(run, nullptr, 0);
        for (const std::string& table : kTables) {
            const std::string now = ReadAll(dir + "/" + table);
            EXPECT_TRUE(now == ReadAll(earlier + "/" + table) ||
                        now == ReadAll(fresh + "/" + table))
                << "attempt " << attempt << ": " << table;
        }
    }
    ASSERT_EQ(RunProgram({TRABEX_SOLVE, "--csv", dir, problem}, root, "after").status, 0);
    EXPECT_EQ(FolderState(dir), FolderState(fresh));
}
