/*
 * Tests the desktop program's startup in two ways. Most tests start it as a separate process
 * through RunTrabex and check its exit code, its combined output and the PDF it writes. The last
 * two call CStartup::Run in this process, with a callback that collects message texts in place of
 * boxes. Some process tests remove every display variable, which proves that a switch is answered
 * before any window is tried.
 */
#include "qt/Startup.h"
#include "PdfReading.h"
#include "TrabexProcess.h"
#include "app/CommandLineInfo.h"
#include "app/TrabexApp.h"
#include "qt/ProgramIdentity.h"
#include "qt/QtMainFrame.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The one-beam problem shared by the tests below; the macro's literal and the file name join at
// compile time.
const QString kProblem = TRABEX_TEST_DATA_DIR "/one_beam.bin";

TEST(Startup, PrintToPdfWritesTheActiveViewsPage) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("page.pdf");
    const ProcessRun run =
        RunTrabex({"--print-to-pdf", pdf, kProblem}, QProcessEnvironment::systemEnvironment());
    ASSERT_TRUE(run.finished);
    // The program's output is printed on failure so that the reason shows in the test log.
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
    const QString text = PdfText(pdf);
    // Two strings from the page, read back as text from the PDF the program wrote.
    EXPECT_TRUE(text.contains("Structural Steel Analysis")) << text.toStdString();
    EXPECT_TRUE(text.contains("Width in")) << text.toStdString();
}

// A file name is the bytes the system gives, whatever their encoding: a Latin-1 name, which is
// not valid UTF-8, opens as trabex-solve opens it.
TEST(Startup, AFileNameThatIsNotUtf8Opens) {
    QTemporaryDir dir;
    const std::string folder = QFile::encodeName(dir.path()).toStdString();
    // Built as raw bytes: a QString could not keep the invalid byte unchanged, so the command
    // below goes through std::system and the shell.
    const std::string name = folder + "/caf\xe9-frame";
    const std::string pdf = folder + "/page.pdf";
    {
        // The inner block closes both streams, so the copy is flushed before the program reads it.
        std::ifstream in(kProblem.toStdString(), std::ios::binary);
        std::ofstream(name, std::ios::binary) << in.rdbuf();
    }
    // Single quotes keep each path as one shell word. The offscreen platform is set for this
    // command only, and its output is discarded.
    const std::string command = std::string("QT_QPA_PLATFORM=offscreen '") + TRABEX_EXE +
                                "' --print-to-pdf '" + pdf + "' '" + name + "' >/dev/null 2>&1";
    // std::system returns the shell's wait status, which is zero only when the program exits with
    // 0.
    EXPECT_EQ(std::system(command.c_str()), 0);
    const QString text = PdfText(QFile::decodeName(QByteArray::fromStdString(pdf)));
    EXPECT_TRUE(text.contains("Structural Steel Analysis")) << text.toStdString();
}

// The PDF is titled with the problem's name (the file's name) and names the program that made it.
TEST(Startup, PrintedPdfCarriesTheProblemsNameAndTheProgramsVersion) {
    QTemporaryDir dir;
    // A name with a space and an extension; the Title is expected to be this whole name.
    const QString problem = dir.filePath("harbour shed.trabex");
    ASSERT_TRUE(QFile::copy(kProblem, problem));
    const QString pdf = dir.filePath("page.pdf");
    const ProcessRun run =
        RunTrabex({"--print-to-pdf", pdf, problem}, QProcessEnvironment::systemEnvironment());
    ASSERT_TRUE(run.finished);
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
    EXPECT_EQ(PdfInfo(pdf, "Title"), "harbour shed.trabex");
    EXPECT_EQ(PdfInfo(pdf, "Creator"), "Trabex " TRABEX_VERSION);
}

// Help and version need no display: with none to be had, a window would fail. The switches
// the program has always read stay its own, so they are described but not disturbed.
TEST(Startup, HelpAndVersionAnswerWithoutAWindow) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // xcb with neither DISPLAY nor WAYLAND_DISPLAY set cannot open a window, so an exit code of 0
    // shows the switch ended the run first.
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    const QString version = "trabex " TRABEX_VERSION "\n";
    // An empty wanted list means the output must equal the version line exactly. The cases also
    // put the switch after a file or after another switch, so it wins wherever it stands.
    const struct {
        QStringList args;
        QStringList wanted; // each must be in the output; the version is the whole output
    } cases[] = {
        {{"--version"}, {}},
        {{"-v"}, {}},
        {{"--version", kProblem}, {}},
        {{"-p", kProblem, "--version"}, {}},
        {{"--help"},
         {"Usage:", "[file]", "-p <file>", "--print-to-pdf <out>", "--report <out>", "--version",
          "RegServer"}},
        {{"-h"}, {"Usage:", "--help"}},
        {{"--print-to-pdf", "out.pdf", kProblem, "--help"}, {"Usage:"}},
    };
    for (const auto& c : cases) {
        const ProcessRun run = RunTrabex(c.args, env);
        const std::string args = c.args.join(' ').toStdString();
        ASSERT_TRUE(run.finished) << args;
        EXPECT_EQ(run.exitCode, 0) << args << run.out.toStdString();
        // out holds standard error too, so this exact match also fails on any warning printed
        // alongside.
        if (c.wanted.isEmpty()) {
            EXPECT_EQ(run.out, version) << args;
        }
        for (const QString& part : c.wanted) {
            EXPECT_TRUE(run.out.contains(part)) << args << ": " << part.toStdString();
        }
    }
}

// An installed program finds its manual in the prefix's share/trabex; a manual beside the
// program comes first, and one in the current directory before both.
TEST(Startup, ManualIsFoundBesideTheProgramThenInTheInstalledDataFolder) {
    QTemporaryDir prefix;
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QDir(prefix.path()).mkpath("bin"));
    ASSERT_TRUE(QDir(prefix.path()).mkpath("share/trabex"));
    const QString bin = prefix.filePath("bin");
    const QString previous = QDir::currentPath();
    // An empty directory as the current one, so a manual in the real working directory cannot be
    // found; it is restored at the end.
    QDir::setCurrent(elsewhere.path());
    // Returns the first existing path in ManualFiles order, made canonical so that it compares
    // equal to what place returns.
    const auto firstFound = [&bin] {
        for (const QString& path : CProgramIdentity::ManualFiles(bin)) {
            if (QFile::exists(path)) {
                return QFileInfo(path).canonicalFilePath();
            }
        }
        return QString();
    };
    EXPECT_EQ(firstFound(), "");
    // Creates an empty file and returns its canonical path, which exists only once the file is
    // there.
    const auto place = [](const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return QFileInfo(path).canonicalFilePath();
    };
    // Each file is put in a place of higher rank than the last and must win over those already
    // present: share/trabex, then bin, then the current directory.
    EXPECT_EQ(firstFound(), place(prefix.filePath("share/trabex/manual.txt")));
    EXPECT_EQ(firstFound(), place(prefix.filePath("bin/manual.txt")));
    EXPECT_EQ(firstFound(), place(elsewhere.filePath("manual.txt")));
    QDir::setCurrent(previous);
}

TEST(Startup, PrintWithoutAPrinterSaysSoAndFails) {
    // With a default printer, -p would really print, so the test runs only on machines without
    // one.
    if (!QPrinterInfo::defaultPrinter().isNull()) {
        GTEST_SKIP() << "this machine has a printer";
    }
    const ProcessRun run = RunTrabex({"-p", kProblem}, QProcessEnvironment::systemEnvironment());
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.contains("No printer is installed: nothing was printed."))
        << run.out.toStdString();
}

// Without a display a window could not even be tried: these end before anything is set up.
TEST(Startup, RegistrationSwitchesEndWithoutAWindow) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    // Dash and slash forms in mixed case, and a file named before the switch.
    for (const QStringList& args :
         {QStringList{"-RegServer"}, QStringList{"/regserver"}, QStringList{"/UNREGSERVER"},
          QStringList{"-unRegServer"}, QStringList{kProblem, "/RegServer"}}) {
        const ProcessRun run = RunTrabex(args, env);
        EXPECT_TRUE(run.finished) << args.join(' ').toStdString();
        EXPECT_EQ(run.exitCode, 0) << args.join(' ').toStdString() << run.out.toStdString();
    }
}

TEST(Startup, FileNamedOnTheCommandLineOpensInAMaximisedWindow) {
    // Clears stored settings so that a remembered window state cannot decide the maximised check.
    QSettings().clear();
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("jobs"));
    // The path contains the switch's text, yet it must open as a file rather than act as a
    // registration switch.
    const QString path = dir.filePath("jobs/regserver"); // contains "/regserver"
    ASSERT_TRUE(QFile::copy(kProblem, path));
    std::vector<std::string> messages;
    CStartResult started =
        CStartup::Run(CCommandLineInfo::Parse({path.toStdString()}),
                      [&](const std::string& text) { messages.push_back(text); });
    ASSERT_TRUE(started.bRunLoop);
    ASSERT_NE(started.frame, nullptr);
    EXPECT_TRUE(messages.empty());
    // The title is the file's name followed by the program's name.
    EXPECT_EQ(started.frame->windowTitle(), "regserver - Trabex");
    EXPECT_TRUE(started.frame->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(started.frame->App().GetDoc().GetStructure().GetPoints().size(), 2u);
}

TEST(Startup, DamagedFileOnTheCommandLineIsReportedAndEnds) {
    QTemporaryDir dir;
    const QString path = dir.filePath("damaged");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Two bytes that do not read as a problem, so loading fails.
    file.write("\x07\x00", 2);
    file.close();
    std::vector<std::string> messages;
    CStartResult started =
        CStartup::Run(CCommandLineInfo::Parse({path.toStdString()}),
                      [&](const std::string& text) { messages.push_back(text); });
    // The run ends with exit code 1 instead of entering the event loop, after one message that
    // names the file.
    EXPECT_FALSE(started.bRunLoop);
    EXPECT_EQ(started.nExitCode, 1);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("damaged"), std::string::npos) << messages[0];
}

} // namespace
