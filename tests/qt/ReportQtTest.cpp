#include "PdfReading.h"
#include "PortalFrameWindow.h"
#include "app/TrabexApp.h"
#include "qt/QtMainFrame.h"
#include "qt/ReportDialog.h"
#include "qt/ReportTitleStore.h"
#include "res/resource.h"
#include "testsupport/EditStructure.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

void PrintTo(const CReportTitle& title, std::ostream* out) {
    *out << '{' << title.project << " | " << title.job << " | " << title.engineer << " | "
         << title.date << '}';
}

// Results > Report... on copies of the example portal frame: the title block typed in the
// dialog, remembered per problem in the settings, and the report written as a PDF or printed.

namespace {

const char* const kFields[] = {"project", "job", "engineer", "date"};

std::string Today() {
    return QDate::currentDate().toString(Qt::ISODate).toStdString();
}

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QLineEdit* Field(const CReportDialog& dialog, const char* name) {
    return dialog.findChild<QLineEdit*>(name);
}

// What the four fields show, in the order of the title block.
std::vector<std::string> Shown(const CReportDialog& dialog) {
    std::vector<std::string> texts;
    for (const char* name : kFields) {
        QLineEdit* field = Field(dialog, name);
        texts.push_back(field != nullptr ? field->text().toStdString() : "(no field)");
    }
    return texts;
}

// Types the texts into the four fields, as the engineer does, over what they showed.
void TypeTitle(CReportDialog& dialog, const CReportTitle& title) {
    const std::string* texts[] = {&title.project, &title.job, &title.engineer, &title.date};
    for (std::size_t i = 0; i < 4; ++i) {
        QLineEdit* field = Field(dialog, kFields[i]);
        ASSERT_NE(field, nullptr) << kFields[i];
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, QString::fromStdString(*texts[i]));
    }
}

void Click(CReportDialog& dialog, const char* button) {
    auto* pushButton = dialog.findChild<QPushButton*>(button);
    ASSERT_NE(pushButton, nullptr) << button;
    QTest::mouseClick(pushButton, Qt::LeftButton);
}

// The main window, on copies of the portal frame in a folder of the test's own: the example
// itself is never named in the settings.
class Report : public PortalFrameWindow {
protected:
    // A copy of the example portal frame under the given name, opened and solved.
    QString OpenSolved(const QString& name) {
        const QString path = dir.filePath(name);
        if (!QFile::exists(path)) {
            EXPECT_TRUE(QFile::copy(TRABEX_SOURCE_DIR "/examples/portal-frame", path));
        }
        EXPECT_TRUE(frame.App().OpenDocumentFile(path.toStdString()));
        frame.RunCommand(ID_MOMENTS);
        Settle();
        return path;
    }

    // Chooses Results > Report... and lets `act` work in the dialog while it is up. A dialog
    // that `act` leaves open is cancelled afterwards and counted in `leftOpen`. False when no
    // dialog came.
    bool WithDialog(const std::function<void(CReportDialog&)>& act) {
        bool bCame = false;
        QTimer::singleShot(0, &frame, [&] {
            auto* dialog = dynamic_cast<CReportDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) {
                return;
            }
            bCame = true;
            act(*dialog);
            if (dialog->isVisible()) {
                ++leftOpen;
                dialog->reject();
            }
        });
        frame.Action(ID_REPORT)->trigger();
        Settle();
        return bCame;
    }

    // Types the title and saves the report as the PDF given; returns the file the dialog
    // suggested.
    QString SaveReport(const CReportTitle& title, const QString& pdf) {
        QString suggested;
        EXPECT_TRUE(WithDialog([&](CReportDialog& dialog) {
            TypeTitle(dialog, title);
            dialog.SetFileChooser([&](QWidget* parent, const QString& offered) {
                EXPECT_EQ(parent, &dialog);
                suggested = offered;
                return pdf;
            });
            Click(dialog, "savePdf");
        }));
        return suggested;
    }

    QTemporaryDir dir;
    int leftOpen = 0;
};

// Like every command of the Results menu, the report waits for a solved problem.
TEST_F(Report, WaitsForTheSolution) {
    const QString path = dir.filePath("portal.trabex");
    ASSERT_TRUE(QFile::copy(TRABEX_SOURCE_DIR "/examples/portal-frame", path));
    ASSERT_TRUE(frame.App().OpenDocumentFile(path.toStdString()));
    Settle();
    EXPECT_FALSE(frame.Action(ID_REPORT)->isEnabled());
    EXPECT_FALSE(frame.Action(ID_REPORT)->isCheckable());
    EXPECT_EQ(frame.Action(ID_REPORT)->statusTip(),
              "Write the calculation report of the solved problem to a PDF file or a printer");
    EXPECT_FALSE(WithDialog([](CReportDialog&) {}));

    frame.RunCommand(ID_MOMENTS);
    Settle();
    EXPECT_TRUE(frame.Action(ID_REPORT)->isEnabled());
    EXPECT_TRUE(WithDialog([](CReportDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Calculation Report");
        Click(dialog, "cancel");
    }));
    EXPECT_EQ(leftOpen, 0);
    EXPECT_TRUE(messages.empty());
}

// Each problem file gets its own title block back, from the settings; the problem files stay
// byte for byte as they were, and a cancelled dialog remembers nothing.
TEST_F(Report, RemembersTheTitleBlockOfEachProblem) {
    const CReportTitle first{"Warehouse extension", "J-1021", "A. Engineer", "2026-03-01"};
    const CReportTitle second{"Canopy", "J-77", "B. Checker", "2026-04-15"};
    const QString a = OpenSolved("warehouse.trabex");
    const QByteArray aBefore = Bytes(a);
    EXPECT_TRUE(WithDialog([](CReportDialog& dialog) {
        EXPECT_EQ(Shown(dialog), (std::vector<std::string>{"", "", "", Today()}));
        Click(dialog, "cancel");
    }));
    EXPECT_EQ(SaveReport(first, dir.filePath("out-a.pdf")), dir.filePath("warehouse.pdf"));
    EXPECT_EQ(CReportTitleStore::Load(a.toStdString()), first);

    const QString b = OpenSolved("canopy.trabex");
    const QByteArray bBefore = Bytes(b);
    EXPECT_TRUE(WithDialog([&](CReportDialog& dialog) {
        EXPECT_EQ(Shown(dialog), (std::vector<std::string>{"", "", "", Today()}));
        TypeTitle(dialog, second);
        Click(dialog, "cancel");
    }));
    EXPECT_EQ(CReportTitleStore::Load(b.toStdString()), std::nullopt);
    SaveReport(second, dir.filePath("out-b.pdf"));

    OpenSolved("warehouse.trabex");
    EXPECT_TRUE(WithDialog([](CReportDialog& dialog) {
        EXPECT_EQ(Shown(dialog), (std::vector<std::string>{"Warehouse extension", "J-1021",
                                                           "A. Engineer", "2026-03-01"}));
        Click(dialog, "cancel");
    }));
    EXPECT_EQ(CReportTitleStore::Load(b.toStdString()), second);
    EXPECT_EQ(Bytes(a), aBefore);
    EXPECT_EQ(Bytes(b), bBefore);
    EXPECT_EQ(leftOpen, 0);
    EXPECT_TRUE(messages.empty());
}

// The PDF is titled with the problem file's name and names the program that wrote it.
TEST_F(Report, SavePdfWritesTheReportTitledAfterTheProblem) {
    OpenSolved("portal.trabex");
    const QString pdf = dir.filePath("report.pdf");
    SaveReport({"Warehouse", "J-1", "A. Engineer", "2026-03-01"}, pdf);
    EXPECT_EQ(leftOpen, 0);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(PdfInfo(pdf, "Title"), "portal.trabex");
    EXPECT_EQ(PdfInfo(pdf, "Creator"), "Trabex " TRABEX_VERSION);
    EXPECT_GE(PdfPages(pdf), 1);
    const QString text = PdfText(pdf);
    for (const char* typed : {"Warehouse", "J-1", "A. Engineer", "2026-03-01", "portal.trabex"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(typed))) << typed;
    }
}

// A file that cannot be written is reported with its name; the dialog stays for another try,
// and a PDF already there is not touched by the failed attempt.
TEST_F(Report, AFileThatCannotBeWrittenIsReported) {
    OpenSolved("portal.trabex");
    const QString missing = dir.filePath("no-such-folder/report.pdf");
    EXPECT_TRUE(WithDialog([&](CReportDialog& dialog) {
        dialog.SetFileChooser([&](QWidget*, const QString&) { return missing; });
        Click(dialog, "savePdf");
        EXPECT_TRUE(dialog.isVisible());
        Click(dialog, "cancel");
    }));
    EXPECT_EQ(messages, std::vector<std::string>{
                            "The report cannot be written to \"" + missing.toStdString() +
                            "\": cannot create a file in its folder (No such file or "
                            "directory)."});
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_EQ(leftOpen, 0);
}

// A report that fails halfway (here: the problem no longer solves) says why and leaves the PDF
// that was there as it was.
TEST_F(Report, AFailedReportKeepsThePdfThatWasThere) {
    OpenSolved("portal.trabex");
    const QString pdf = dir.filePath("report.pdf");
    {
        QFile old(pdf);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the report of last week");
    }
    EditFlags(frame.App().GetDoc()).m_bLoadsComplete = false;
    CReportDialog dialog(frame.App().GetDoc(), dir.filePath("portal.trabex").toStdString(),
                         frame.Messages(), &frame);
    dialog.show();
    dialog.SetFileChooser([&](QWidget*, const QString&) { return pdf; });
    Click(dialog, "savePdf");
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("cannot be solved"), std::string::npos) << messages[0];
    EXPECT_EQ(Bytes(pdf), "the report of last week");
    EXPECT_EQ(QDir(dir.path()).entryList({"*.pdf*"}, QDir::Files), QStringList{"report.pdf"});
}

// Print goes through the print dialog's printer, laid out like the PDF: here a printer that
// writes a PDF.
TEST_F(Report, PrintGoesToThePrinterChosen) {
    OpenSolved("portal.trabex");
    const QString pdf = dir.filePath("printed.pdf");
    EXPECT_TRUE(WithDialog([&](CReportDialog& dialog) {
        dialog.SetPrinterChooser([&](QPrinter& printer, QWidget* parent) {
            EXPECT_EQ(parent, &dialog);
            const QPageLayout layout = printer.pageLayout();
            EXPECT_TRUE(layout.pageSize().id() == QPageSize::A4 ||
                        layout.pageSize().id() == QPageSize::Letter);
            EXPECT_EQ(layout.margins(QPageLayout::Millimeter), QMarginsF(15, 15, 15, 15));
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        });
        Click(dialog, "print");
    }));
    EXPECT_EQ(leftOpen, 0);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(PdfInfo(pdf, "Title"), "portal.trabex");
    EXPECT_EQ(PdfInfo(pdf, "Creator"), "Trabex " TRABEX_VERSION);
    EXPECT_FALSE(PdfText(pdf).trimmed().isEmpty());
}

// A problem without a file starts blank and dated today, is called "Untitled", and leaves
// nothing in the settings.
TEST_F(Report, AnUntitledProblemStartsBlankAndIsNotRemembered) {
    const QString titled = OpenSolved("portal.trabex");
    SaveReport({"Warehouse", "J-1", "A. Engineer", "2026-03-01"}, dir.filePath("titled.pdf"));
    QSettings settings;
    settings.beginGroup("Report Title");
    const QStringList keysBefore = settings.allKeys();

    CReportDialog dialog(frame.App().GetDoc(), "", frame.Messages(), &frame);
    dialog.show();
    EXPECT_EQ(Shown(dialog), (std::vector<std::string>{"", "", "", Today()}));
    TypeTitle(dialog, {"Sketch", "", "C. Student", "2026-05-05"});
    QString suggested;
    const QString pdf = dir.filePath("untitled.pdf");
    dialog.SetFileChooser([&](QWidget*, const QString& offered) {
        suggested = offered;
        return pdf;
    });
    Click(dialog, "savePdf");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(suggested, "Untitled.pdf");
    EXPECT_EQ(PdfInfo(pdf, "Title"), "Untitled");
    EXPECT_EQ(settings.allKeys(), keysBefore);
    // The titled problem's block, and the order in which the remembered files changed.
    EXPECT_EQ(keysBefore.size(), 2);
    EXPECT_TRUE(CReportTitleStore::Load(titled.toStdString()).has_value());
    EXPECT_TRUE(messages.empty());
}

} // namespace
