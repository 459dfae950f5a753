#include "QtPrinterDC.h"

#include "ProgramIdentity.h"

#include <QPrinter>

#include <stdexcept>

CQtPrinterDC::CQtPrinterDC(std::unique_ptr<QPrinter> printer) : m_printer(std::move(printer)) {}

CQtPrinterDC::~CQtPrinterDC() {
    m_dc.reset();
    if (m_painter.isActive()) {
        m_painter.end();
    }
}

// The painter starts the document; a printer that cannot be opened (a PDF file that cannot be
// written, a queue that refuses the job) refuses the painter.
int CQtPrinterDC::StartDoc(const std::string& docName) {
    if (m_painter.isActive()) {
        return -1;
    }
    m_printer->setDocName(
        QString::fromUtf8(docName.data(), static_cast<qsizetype>(docName.size())));
    m_printer->setCreator(CProgramIdentity::Creator());
    m_printer->setResolution(kResolution);
    if (!m_painter.begin(m_printer.get())) {
        return -1;
    }
    m_dc.emplace(m_painter, true);
    m_nPagesStarted = 0;
    return 1;
}

// The painter opens on the first page; every later page is a new one.
int CQtPrinterDC::StartPage() {
    if (!m_painter.isActive()) {
        return -1;
    }
    if (m_nPagesStarted > 0 && !m_printer->newPage()) {
        return -1;
    }
    ++m_nPagesStarted;
    return 1;
}

int CQtPrinterDC::EndPage() {
    return m_painter.isActive() ? 1 : -1;
}

int CQtPrinterDC::EndDoc() {
    m_dc.reset();
    return m_painter.isActive() && m_painter.end() ? 1 : -1;
}

CDC& CQtPrinterDC::GetDC() {
    if (!m_dc) {
        throw std::logic_error("The printer has no document open to draw on.");
    }
    return *m_dc;
}
