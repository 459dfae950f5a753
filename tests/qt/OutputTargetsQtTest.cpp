#include "PdfReading.h"
#include "PortalFrameWindow.h"
#include "app/TrabexApp.h"
#include "definition/TrabexView.h"
#include "output/ResultTables.h"
#include "qt/QtMainFrame.h"
#include "qt/ReportDialog.h"
#include "qt/ResultTablesWindow.h"
#include "res/resource.h"
#include "tests/cli/HostileTargets.h"

#include <QApplication>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

// The desktop program's outputs where they cannot be written: Save PDF and Print into a file
// from the Report... dialog, Export CSV of the tables window, and a view printed into a PDF
// (--print-to-pdf). Whatever stands at the name that is not a regular file is refused with its
// reason; a file-size limit or a full disk fails the write; each time the earlier file and
// everything else stay as they were.

namespace {

// One of the program's outputs: the file name it is tried under, the first words of its
// messages, and how it writes a file, giving its message (empty when it wrote the file).
struct Writer {
    const char* what;
    const char* name;
    const char* message;
    std::function<std::string(const std::string& path)> write;
};

class OutputTargets : public PortalFrameWindow {
protected:
    void SetUp() override {
        PortalFrameWindow::SetUp();
        frame.RunCommand(ID_MOMENTS);
        Settle();
    }

    std::string LastMessage() {
        std::string last = messages.empty() ? std::string() : messages.back();
        messages.clear();
        return last;
    }

    // Opens the Report... dialog, lets `prepare` set it up and clicks the button.
    std::string WithReportDialog(const std::function<void(CReportDialog&)>& prepare,
                                 const char* button) {
        CReportDialog dialog(frame.App().GetDoc(), "", frame.Messages(), &frame);
        dialog.show();
        prepare(dialog);
        QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);
        dialog.reject();
        return LastMessage();
    }

    std::vector<Writer> Writers() {
        return {
            {"Save PDF", "report.pdf", "The report cannot be written to ",
             [this](const std::string& path) {
                 return WithReportDialog(
                     [&](CReportDialog& dialog) {
                         dialog.SetFileChooser([path](QWidget*, const QString&) {
                             return QString::fromStdString(path);
                         });
                     },
                     "savePdf");
             }},
            {"Print into a file", "printed.pdf", "The report cannot be written to ",
             [this](const std::string& path) {
                 return WithReportDialog(
                     [&](CReportDialog& dialog) {
                         dialog.SetPrinterChooser([path](QPrinter& printer, QWidget*) {
                             printer.setOutputFormat(QPrinter::PdfFormat);
                             printer.setOutputFileName(QString::fromStdString(path));
                             return true;
                         });
                     },
                     "print");
             }},
            {"Export CSV", "beams.csv", "The table cannot be written to ",
             [this](const std::string& path) {
                 CTrabexDoc& doc = frame.App().GetDoc();
                 const std::vector<CRecordTable> tables =
                     RecordTables(std::make_shared<const ResultRecords>(ResultRecords::Of(
                         doc.GetStructure(), doc.SummariseSamples(), doc.DrawingOrigin())));
                 QString error;
                 ExportResultTable(tables[1], QString::fromStdString(path), error);
                 return error.toStdString();
             }},
            {"--print-to-pdf", "view.pdf", "The printout cannot be written to ",
             [this](const std::string& path) {
                 CView& view = *frame.App().GetFrame().FindView<CTrabexView>();
                 frame.PrintViewDirect(view, path);
                 return LastMessage();
             }},
        };
    }

    QTemporaryDir work;
};

// Each writer's message names the file and says why, and what became of the earlier file.
std::string Expected(const Writer& writer, const std::string& path, const std::string& fault,
                     bool bEarlier) {
    return writer.message + ("\"" + path + "\": ") + fault +
           (bEarlier ? "; the earlier file there is unchanged." : ".");
}

TEST_F(OutputTargets, WhateverIsNotARegularFileIsRefusedWithItsReason) {
    const std::string root = work.path().toStdString();
    const std::string outside = root + "/outside";
    std::filesystem::create_directories(outside);
    ASSERT_EQ(::mkfifo((outside + "/fifo").c_str(), 0600), 0);
    const char* const kNotRegular = "it is not a regular file";
    const struct {
        Hostile kind;
        const char* what;
        std::string target;
        std::string fault;
    } cases[] = {
        {Hostile::Fifo, "a FIFO", "", kNotRegular},
        {Hostile::Socket, "a socket", "", kNotRegular},
        {Hostile::Device, "a device node", "", kNotRegular},
        {Hostile::Folder, "a folder", "", "cannot replace the file (Is a directory)"},
        {Hostile::LinkOut, "a link to a FIFO out of the folder", outside + "/fifo",
         "its symbolic link points to something that is not a regular file"},
    };
    int n = 0;
    for (const Writer& writer : Writers()) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(writer.what) + " onto " + c.what);
            const std::string dir = root + "/" + std::to_string(++n);
            std::filesystem::create_directories(dir);
            std::ofstream(dir + "/earlier") << "earlier output";
            const std::string path = dir + "/" + writer.name;
            if (!MakeHostile(c.kind, path, c.target)) {
                std::cout << "skipped " << c.what << ": this user may not make one\n";
                continue;
            }
            const auto before = FolderState(root);
            EXPECT_EQ(writer.write(path), Expected(writer, path, c.fault, false));
            EXPECT_EQ(FolderState(root), before);
        }
    }
}

// A limit of 512 bytes on the size of a file: every output is larger.
TEST_F(OutputTargets, AFileSizeLimitFailsTheWriteAndKeepsTheEarlierFile) {
    const std::string dir = work.path().toStdString();
    std::signal(SIGXFSZ, SIG_IGN);
    for (const Writer& writer : Writers()) {
        SCOPED_TRACE(writer.what);
        const std::string path = dir + "/" + writer.name;
        std::ofstream(path) << "earlier output";
        const auto before = FolderState(dir);
        rlimit saved{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit small = saved;
        small.rlim_cur = 512;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        const std::string message = writer.write(path);
        ::setrlimit(RLIMIT_FSIZE, &saved);
        EXPECT_EQ(message, Expected(writer, path, "writing failed (File too large)", true));
        EXPECT_EQ(FolderState(dir), before);
    }
}

// Run again in a process of its own, in a mount namespace with a full file system of 256 KB on
// a folder that holds each output's earlier file.
TEST_F(OutputTargets, AFullDiskFailsTheWriteAndKeepsTheEarlierFile) {
    const QByteArray disk = qgetenv("TRABEX_FULL_DISK");
    if (disk.isEmpty()) {
        const std::string folder = work.filePath("disk").toStdString();
        std::filesystem::create_directories(folder);
        std::string fill;
        for (const Writer& writer : Writers()) {
            fill += "printf \"earlier output\" >\"$1/" + std::string(writer.name) + "\"\n";
        }
        const SolveOutcome o = RunOnAFullDisk(
            folder, fill, "TRABEX_FULL_DISK=\"$1\" exec \"$2\" --gtest_filter=\"$3\"",
            {std::filesystem::read_symlink("/proc/self/exe").string(),
             "OutputTargets.AFullDiskFailsTheWriteAndKeepsTheEarlierFile"},
            work.path().toStdString(), "full");
        if (o.status == 77) {
            GTEST_SKIP() << "no file system of a user's own can be mounted here: " << o.err;
        }
        EXPECT_EQ(o.status, 0) << o.out << o.err;
        EXPECT_NE(o.out.find("[  PASSED  ] 1 test"), std::string::npos) << o.out;
        return;
    }
    const std::string dir = disk.toStdString();
    for (const Writer& writer : Writers()) {
        SCOPED_TRACE(writer.what);
        const std::string path = dir + "/" + writer.name;
        const auto before = FolderState(dir);
        EXPECT_EQ(writer.write(path),
                  Expected(writer, path, "writing failed (No space left on device)", true));
        EXPECT_EQ(FolderState(dir), before);
    }
}

} // namespace
