#include "qt/Startup.h"
#include "PdfReading.h"
#include "app/CommandLineInfo.h"
#include "app/TrabexApp.h"
#include "qt/QtMainFrame.h"

#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

const QString kProblem = TRABEX_TEST_DATA_DIR "/one_beam.bin";

struct ProcessRun {
    int exitCode = -1;
    bool finished = false;
    QString out;
};

ProcessRun RunTrabex(const QStringList& args, const QProcessEnvironment& env) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(TRABEX_EXE, args);
    ProcessRun run;
    run.finished = process.waitForFinished(20000);
    if (!run.finished) {
        process.kill();
        process.waitForFinished();
    }
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
    return run;
}

TEST(Startup, PrintToPdfWritesTheActiveViewsPage) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("page.pdf");
    const ProcessRun run =
        RunTrabex({"--print-to-pdf", pdf, kProblem}, QProcessEnvironment::systemEnvironment());
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains("Structural Steel Analysis")) << text.toStdString();
    EXPECT_TRUE(text.contains("Width in")) << text.toStdString();
}

// A file name is the bytes the system gives, whatever their encoding: a Latin-1 name, which is
// not valid UTF-8, opens as trabex-solve opens it.
TEST(Startup, AFileNameThatIsNotUtf8Opens) {
    QTemporaryDir dir;
    const std::string folder = QFile::encodeName(dir.path()).toStdString();
    const std::string name = folder + "/caf\xe9-frame";
    const std::string pdf = folder + "/page.pdf";
    {
        std::ifstream in(kProblem.toStdString(), std::ios::binary);
        std::ofstream(name, std::ios::binary) << in.rdbuf();
    }
    const std::string command = std::string("QT_QPA_PLATFORM=offscreen '") + TRABEX_EXE +
                                "' --print-to-pdf '" + pdf + "' '" + name + "' >/dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
    const QString text = PdfText(QFile::decodeName(QByteArray::fromStdString(pdf)));
    EXPECT_TRUE(text.contains("Structural Steel Analysis")) << text.toStdString();
}

TEST(Startup, PrintWithoutAPrinterSaysSoAndFails) {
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
    for (const QStringList& args :
         {QStringList{"-RegServer"}, QStringList{"/regserver"}, QStringList{"/UNREGSERVER"},
          QStringList{"-unRegServer"}, QStringList{kProblem, "/RegServer"}}) {
        const ProcessRun run = RunTrabex(args, env);
        EXPECT_TRUE(run.finished) << args.join(' ').toStdString();
        EXPECT_EQ(run.exitCode, 0) << args.join(' ').toStdString() << run.out.toStdString();
    }
}

TEST(Startup, FileNamedOnTheCommandLineOpensInAMaximisedWindow) {
    QSettings().clear();
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("jobs"));
    const QString path = dir.filePath("jobs/regserver"); // contains "/regserver"
    ASSERT_TRUE(QFile::copy(kProblem, path));
    std::vector<std::string> messages;
    CStartResult started =
        CStartup::Run(CCommandLineInfo::Parse({path.toStdString()}),
                      [&](const std::string& text) { messages.push_back(text); });
    ASSERT_TRUE(started.bRunLoop);
    ASSERT_NE(started.frame, nullptr);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(started.frame->windowTitle(), "regserver - Trabex");
    EXPECT_TRUE(started.frame->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(started.frame->App().GetDoc().GetStructure().GetPoints().size(), 2u);
}

TEST(Startup, DamagedFileOnTheCommandLineIsReportedAndEnds) {
    QTemporaryDir dir;
    const QString path = dir.filePath("damaged");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\x07\x00", 2);
    file.close();
    std::vector<std::string> messages;
    CStartResult started =
        CStartup::Run(CCommandLineInfo::Parse({path.toStdString()}),
                      [&](const std::string& text) { messages.push_back(text); });
    EXPECT_FALSE(started.bRunLoop);
    EXPECT_EQ(started.nExitCode, 1);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("damaged"), std::string::npos) << messages[0];
}

} // namespace
