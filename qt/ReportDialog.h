#pragma once

#include "report/CalculationReport.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <string>

class CMessageSink;
class CTrabexDoc;
class QFormLayout;
class QLineEdit;
class QPrinter;

// "Calculation Report": the title block of the problem's report (project, job, engineer, date)
// and the two ways the report leaves the program, a PDF file or a printer. The title block of a
// problem with a file comes back from the settings and goes back there before the report is
// written, never into the problem file. A report that was written closes the dialog; one that
// was not says why and leaves the dialog open.
class CReportDialog : public QDialog {
public:
    // problemPath: the problem's file, empty for a problem that has none yet.
    CReportDialog(CTrabexDoc& document, std::string problemPath, CMessageSink& messages,
                  QWidget* parent);

    // Where the PDF goes, given the suggested file; empty when the user gave up. A save-file
    // dialog unless another is given.
    using FileChooser = std::function<QString(QWidget* parent, const QString& suggested)>;
    void SetFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }
    // True when a printer was chosen (and set up in the printer given). The print dialog
    // unless another is given.
    using PrinterChooser = std::function<bool(QPrinter&, QWidget* parent)>;
    void SetPrinterChooser(PrinterChooser chooser) { m_choosePrinter = std::move(chooser); }

    CReportTitle Title() const;

private:
    QLineEdit* AddField(QFormLayout& form, const QString& label, const QString& name,
                        const std::string& text);
    void AddButtons();
    void SavePdf();
    void Print();
    void RememberTitle() const;
    QString SuggestedPdf() const;
    // What the report is about, for its title block and the foot of its pages.
    CReportSubject Subject() const;
    void Conclude(const std::string& error);

    CTrabexDoc& m_document;
    std::string m_problemPath;
    CMessageSink& m_messages;
    QLineEdit* m_project = nullptr;
    QLineEdit* m_job = nullptr;
    QLineEdit* m_engineer = nullptr;
    QLineEdit* m_date = nullptr;
    FileChooser m_chooseFile;
    PrinterChooser m_choosePrinter;
};
