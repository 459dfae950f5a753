/*
 * Reads printed output back for tests. PdfText and PdfInfo run the pdftotext and pdfinfo tools on
 * the file and read what they write to standard output, and PdfPages is built on PdfInfo.
 * PreviewPageCount queues its check before it opens the preview, so the check runs while the
 * preview is up.
 */
#include "PdfReading.h"

#include "Artifacts.h"
#include "qt/QtMainFrame.h"
#include "res/resource.h"

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QTimer>

QString PdfText(const QString& pdf) {
    QProcess text;
    text.start("pdftotext", {"-layout", pdf, "-"});
    // If the tool is missing or runs past 20000 ms, whatever output has arrived, possibly none, is
    // used as is.
    text.waitForFinished(20000);
    // Compatibility normalization splits ligature glyphs such as "ﬀ" into plain letters, so
    // contains() finds the text as typed.
    return QString::fromUtf8(text.readAllStandardOutput())
        .normalized(QString::NormalizationForm_KC);
}

QString PdfInfo(const QString& pdf, const QString& field) {
    QProcess info;
    info.start("pdfinfo", {pdf});
    info.waitForFinished(20000);
    const QString label = field + ':';
    for (const QString& line : QString::fromUtf8(info.readAllStandardOutput()).split('\n')) {
        if (line.startsWith(label)) {
            // For "Title: portal.trabex" the label "Title:" is 6 characters long, so mid(6) leaves
            // " portal.trabex" and trimming drops the space. The first matching line wins, and an
            // empty string comes back when no line matches.
            return line.mid(label.size()).trimmed();
        }
    }
    return {};
}

int PdfPages(const QString& pdf) {
    const QString pages = PdfInfo(pdf, "Pages");
    // -1 marks a missing field. Text that is not a number gives 0 from toInt().
    return pages.isEmpty() ? -1 : pages.toInt();
}

int PreviewPageCount(CQtMainFrame& frame, const QString& pictureName) {
    int pages = -1;
    QTimer::singleShot(0, &frame, [&pages, pictureName] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* preview = qobject_cast<QPrintPreviewDialog*>(top)) {
                const auto* widget = preview->findChild<QPrintPreviewWidget*>();
                // -2 tells a preview without its widget apart from -1, which stays when no preview
                // dialog is found.
                pages = widget != nullptr ? widget->pageCount() : -2;
                preview->grab().save(ArtifactPath(pictureName));
                preview->reject();
            }
        }
    });
    frame.RunCommand(ID_FILE_PRINT_PREVIEW);
    return pages;
}
