/*
 * Shows four editable title fields, filled from CReportTitleStore::Starting, and sends the
 * problem's report either to a PDF file or to a printer. SavePdf and Print both save the fields
 * back through RememberTitle first. Each then asks for a destination through the chooser set on
 * the dialog, or a standard Qt dialog when none was set, and passes the writer's result text to
 * Conclude. Conclude accepts the dialog only on an empty text; any other text goes to the message
 * sink and the dialog stays open for another try.
 */
#include "ReportDialog.h"

#include "QtText.h"
#include "ReportOutput.h"
#include "ReportTitleStore.h"
#include "platform/MessageSink.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

CReportDialog::CReportDialog(CTrabexDoc& document, std::string problemPath, CMessageSink& messages,
                             QWidget* parent)
    : QDialog(parent), m_document(document), m_problemPath(std::move(problemPath)),
      m_messages(messages) {
    setObjectName("ReportDialog");
    setWindowTitle("Calculation Report");
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    // For an empty path Load remembers nothing, so the fields start blank apart from today's date.
    const CReportTitle title = CReportTitleStore::Starting(m_problemPath);
    m_project = AddField(*form, "&Project:", "project", title.project);
    m_job = AddField(*form, "&Job:", "job", title.job);
    m_engineer = AddField(*form, "&Engineer:", "engineer", title.engineer);
    m_date = AddField(*form, "&Date:", "date", title.date);
    AddButtons();
    m_project->setFocus();
    // The width is fixed at 460 pixels and the height comes from the layout's hint, so every row
    // fits.
    resize(460, sizeHint().height());
}

QLineEdit* CReportDialog::AddField(QFormLayout& form, const QString& label, const QString& name,
                                   const std::string& text) {
    auto* field = new QLineEdit(ToQ(text), this);
    field->setObjectName(name);
    // This is the same limit that CReportTitleStore::Save truncates to, so a typed field comes
    // back whole the next time.
    field->setMaxLength(static_cast<int>(kMaxTitleField));
    field->setMinimumWidth(320);
    form.addRow(label, field);
    return field;
}

void CReportDialog::AddButtons() {
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* save = buttons->addButton("Save PDF...", QDialogButtonBox::AcceptRole);
    save->setObjectName("savePdf");
    // As the default button, Save runs when Enter is pressed in any field.
    save->setDefault(true);
    QPushButton* print = buttons->addButton("Print...", QDialogButtonBox::ActionRole);
    print->setObjectName("print");
    buttons->addButton("Cancel", QDialogButtonBox::RejectRole)->setObjectName("cancel");
    // The buttons act themselves: the box's accepted signal would close the dialog before the
    // report has been written.
    connect(save, &QPushButton::clicked, this, [this] { SavePdf(); });
    connect(print, &QPushButton::clicked, this, [this] { Print(); });
    // Only Cancel goes through the box's rejected signal, so cancelling neither writes a report
    // nor remembers the title.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout()->addWidget(buttons);
}

CReportTitle CReportDialog::Title() const {
    // The fields are read when Title is called, so a report carries whatever was typed up to the
    // moment its button was pressed.
    return CReportTitle{m_project->text().toStdString(), m_job->text().toStdString(),
                        m_engineer->text().toStdString(), m_date->text().toStdString()};
}

void CReportDialog::RememberTitle() const {
    CReportTitleStore::Save(m_problemPath, Title());
}

CReportSubject CReportDialog::Subject() const {
    return ReportSubject(m_problemPath, Title());
}

// Beside the problem, named after it.
QString CReportDialog::SuggestedPdf() const {
    if (m_problemPath.empty()) {
        return "Untitled.pdf";
    }
    const QFileInfo problem(PathToQ(m_problemPath));
    // completeBaseName drops only the last suffix, so "/work/beam.v2.trb" suggests
    // "/work/beam.v2.pdf".
    return problem.dir().filePath(problem.completeBaseName() + ".pdf");
}

void CReportDialog::SavePdf() {
    // The title is kept before the file dialog opens, so it is remembered even when the user then
    // cancels.
    RememberTitle();
    const QString path = m_chooseFile
                             ? m_chooseFile(this, SuggestedPdf())
                             : QFileDialog::getSaveFileName(this, "Save Report", SuggestedPdf(),
                                                            "PDF files (*.pdf);;All files (*)");
    // An empty path means the user gave up: nothing is written and the dialog stays open.
    if (path.isEmpty()) {
        return;
    }
    Conclude(WriteReportPdf(path, m_document, Subject(), m_messages));
}

void CReportDialog::Print() {
    RememberTitle();
    // The paper is laid out before the printer is chosen, so the print dialog opens on the
    // report's page size and margins, which the user may still change.
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    LayOutReportPaper(*printer);
    // The fallback lambda is called at once; QPrintDialog sets up the printer in place.
    const bool bChosen = m_choosePrinter ? m_choosePrinter(*printer, this) : [&] {
        QPrintDialog dialog(printer.get(), this);
        return dialog.exec() == QDialog::Accepted;
    }();
    if (!bChosen) {
        return;
    }
    Conclude(PrintReport(std::move(printer), m_document, Subject(), m_messages));
}

void CReportDialog::Conclude(const std::string& error) {
    if (error.empty()) {
        accept();
    } else {
        m_messages.Show(error);
    }
}
