#include "qt/SettingsStore.h"
#include "TrabexProcess.h"
#include "app/CommandLineInfo.h"
#include "app/TrabexApp.h"
#include "qt/QtMainFrame.h"
#include "qt/QtText.h"
#include "qt/ReportTitleStore.h"
#include "qt/Startup.h"
#include "res/resource.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <sys/stat.h>
#include <vector>

// The settings store: whatever stands at its path, how many files it remembers, how long its
// values may be, and that it is written only when something changed.

namespace fs = std::filesystem;

namespace {

const QString kProblem = TRABEX_SOURCE_DIR "/examples/portal-frame";

// What may stand at the settings' path instead of the program's own file, and what the program
// says of it.
struct Hostile {
    const char* what;
    std::function<void(const fs::path&)> make;
    std::string fault;
};

const Hostile kHostile[] = {
    {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "it is a FIFO"},
    {"a folder", [](const fs::path& p) { fs::create_directories(p / "inside"); }, "it is a folder"},
    {"a dangling link", [](const fs::path& p) { fs::create_symlink(p.string() + ".gone", p); },
     "it is a symbolic link that leads nowhere"},
    {"a file of 100 MB",
     [](const fs::path& p) {
         std::ofstream(p).close();
         fs::resize_file(p, 100u << 20);
     },
     "it is larger than 8388608 bytes (104857600)"},
};

std::string Note(const fs::path& path, const std::string& fault) {
    return "The settings in \"" + path.string() + "\" are not used: " + fault +
           ". The program starts with its default settings, and what it would remember of this "
           "run (recent files, zoom, report title blocks) is forgotten when it ends.";
}

// What stands at the path, to tell that nothing replaced or wrote it.
std::string Standing(const fs::path& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        return "nothing";
    }
    return std::to_string(info.st_mode) + " " + std::to_string(info.st_ino) + " " +
           std::to_string(info.st_size) + " " + std::to_string(info.st_mtim.tv_nsec);
}

// trabex run with its settings in the configuration folder given.
ProcessRun RunWithSettingsIn(const QStringList& args, const QString& configHome) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", configHome);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    return RunTrabex(args, env);
}

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++n;
    }
    return n;
}

// The group's keys, as the store keeps them.
QStringList KeysOf(const QString& group) {
    CSettings settings;
    settings.beginGroup(group);
    return settings.childKeys();
}

} // namespace

// The program's settings stay where Qt has always kept them.
TEST(SettingsStore, IsTheFileQtKeepsTheProgramsSettingsIn) {
    EXPECT_EQ(CSettingsStore::FilePath(), QSettings().fileName());
    EXPECT_EQ(CSettingsStore::UsedPath(), CSettingsStore::FilePath());
    EXPECT_EQ(CSettingsStore::Check(), std::nullopt);
}

// The desktop program opens a problem on the command line, says once why it does not use its
// settings, and remembers the zoom for the rest of the run; what stood at the path stays.
TEST(SettingsStore, WhateverIsNotASaneFileAtItsPathIsLeftAndTheProgramStarts) {
    const fs::path path = PathFromQ(CSettingsStore::FilePath());
    fs::create_directories(path.parent_path());
    for (const Hostile& hostile : kHostile) {
        SCOPED_TRACE(hostile.what);
        fs::remove_all(path);
        hostile.make(path);
        const std::string before = Standing(path);
        std::vector<std::string> messages;
        CStartResult started =
            CStartup::Run(CCommandLineInfo::Parse({kProblem.toStdString()}),
                          [&](const std::string& text) { messages.push_back(text); });
        ASSERT_TRUE(started.bRunLoop);
        CQtMainFrame& frame = *started.frame;
        EXPECT_EQ(frame.App().GetDoc().GetStructure().GetBeams().size(), 3u);
        EXPECT_EQ(messages, std::vector<std::string>{Note(path, hostile.fault)});
        frame.RunCommand(ID_ZOOM_IN);
        const CViewTransform zoomed = frame.ViewTransform();
        ASSERT_FALSE(zoomed.IsIdentity());
        // Opened again, the problem takes its zoom from the settings, or none without them.
        ASSERT_TRUE(frame.App().OpenDocumentFile(kProblem.toStdString()));
        EXPECT_EQ(frame.ViewTransform(), zoomed);
        started.frame.reset();
        EXPECT_EQ(Standing(path), before);
        EXPECT_EQ(messages.size(), 1u) << messages.back();
    }
    fs::remove_all(path);
}

// A settings file of the right kind and size whose bytes are damaged (a megabyte of noise, with
// brackets, equal signs, quotes and line ends among it) is read for what it is worth: the program
// starts, opens the problem and goes on remembering.
TEST(SettingsStore, ADamagedFileDoesNotStopTheProgram) {
    const fs::path path = PathFromQ(CSettingsStore::FilePath());
    fs::create_directories(path.parent_path());
    {
        std::mt19937 noise(33);
        const std::string alphabet = std::string("[]=\"\\\n\r,@%/ ") + std::string(1, '\0');
        std::string bytes(1u << 20, ' ');
        for (char& c : bytes) {
            const unsigned pick = noise() % 512;
            c = pick < alphabet.size() ? alphabet[pick] : static_cast<char>(pick & 0xFF);
        }
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::vector<std::string> messages;
    CStartResult started =
        CStartup::Run(CCommandLineInfo::Parse({kProblem.toStdString()}),
                      [&](const std::string& text) { messages.push_back(text); });
    ASSERT_TRUE(started.bRunLoop);
    EXPECT_EQ(started.frame->App().GetDoc().GetStructure().GetBeams().size(), 3u);
    EXPECT_TRUE(messages.empty());
    started.frame->RunCommand(ID_ZOOM_IN);
    const CViewTransform zoomed = started.frame->ViewTransform();
    ASSERT_TRUE(started.frame->App().OpenDocumentFile(kProblem.toStdString()));
    EXPECT_EQ(started.frame->ViewTransform(), zoomed);
    started.frame.reset();
    fs::remove_all(path);
}

// The programs as processes, each with such a settings file: the report and a printed page are
// written at once, and the note said once.
TEST(SettingsStore, ProgramsWriteTheirPdfsWhateverStandsAtTheSettingsPath) {
    QTemporaryDir work;
    for (const Hostile& hostile : kHostile) {
        SCOPED_TRACE(hostile.what);
        const QString config = work.filePath(hostile.what);
        const fs::path path =
            PathFromQ(config + "/Local AppWizard-Generated Applications/Trabex.conf");
        fs::create_directories(path.parent_path());
        hostile.make(path);
        const std::string before = Standing(path);
        for (const char* output : {"--report", "--print-to-pdf"}) {
            SCOPED_TRACE(output);
            const QString pdf = work.filePath("out.pdf");
            QFile::remove(pdf);
            const ProcessRun run = RunWithSettingsIn({output, pdf, kProblem}, config);
            ASSERT_TRUE(run.finished);
            const std::string said = run.out.toStdString();
            EXPECT_EQ(run.exitCode, 0) << said;
            EXPECT_TRUE(QFile::exists(pdf));
            EXPECT_EQ(Count(said, Note(path, hostile.fault)), 1u) << said;
        }
        EXPECT_EQ(Standing(path), before);
    }
}

// The values of at most kMaxRememberedFiles files are kept: those changed last. A store that
// grew before the bound is brought within it by the next change.
TEST(SettingsStore, KeepsTheValuesOfTheFilesChangedLast) {
    QSettings().clear();
    const CPerFileSettings store("Bounded");
    const int kMax = CSettingsStore::kMaxRememberedFiles;
    for (int i = 0; i < kMax + 50; ++i) {
        store.SetValue(QString("file%1").arg(i), QString("value %1").arg(i));
    }
    for (int i = 0; i < kMax + 50; ++i) {
        EXPECT_EQ(store.Value(QString("file%1").arg(i)).isValid(), i >= 50) << i;
    }
    EXPECT_EQ(KeysOf("Bounded").size(), kMax + 1); // and the order they changed in

    {
        CSettings settings;
        settings.beginGroup("Grown");
        for (int i = 0; i < 3 * kMax; ++i) {
            settings.setValue(QString("old%1").arg(i), "1.25 0 0");
        }
    }
    const CPerFileSettings grown("Grown");
    grown.SetValue("new", "2 0 0");
    EXPECT_LE(KeysOf("Grown").size(), kMax + 1);
    EXPECT_EQ(grown.Value("new").toString(), "2 0 0");
}

// A value the same as the one kept writes nothing: the file is not replaced (every write puts a
// new file in place).
TEST(SettingsStore, WritesOnlyAValueThatChanged) {
    QSettings().clear();
    const CPerFileSettings store("Zoom");
    store.SetValue("a", "1.25 0 0");
    const std::string first = Standing(PathFromQ(CSettingsStore::FilePath()));
    store.SetValue("a", "1.25 0 0");
    EXPECT_EQ(Standing(PathFromQ(CSettingsStore::FilePath())), first);
    store.SetValue("a", "1.5625 0 0");
    EXPECT_NE(Standing(PathFromQ(CSettingsStore::FilePath())), first);
}

// A title block's field is a line: the dialog and the store take 200 characters of it. A longer
// value in the settings (a megabyte of a hand-edited or damaged file) is not the program's and
// reads as none.
TEST(SettingsStore, ValuesTooLongToBeTheProgramsOwnReadAsNone) {
    QSettings().clear();
    const std::string problem = "/jobs/shed.trabex";
    CReportTitleStore::Save(problem, {std::string(500, 'p'), "J-1", "A. Engineer", "2026-01-01"});
    const std::optional<CReportTitle> saved = CReportTitleStore::Load(problem);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->project, std::string(200, 'p'));
    EXPECT_EQ(saved->job, "J-1");

    {
        CSettings settings;
        settings.beginGroup("Report Title");
        settings.setValue(QString::fromLatin1(QUrl::toPercentEncoding("/jobs/shed.trabex")),
                          QStringList{QString(201, 'x'), "", "", ""});
        settings.endGroup();
        settings.beginGroup("View Zoom");
        settings.setValue("huge", QString(1 << 20, '1'));
    }
    EXPECT_EQ(CReportTitleStore::Load(problem), std::nullopt);
    EXPECT_FALSE(CPerFileSettings("View Zoom").Value("huge").isValid());
}
