/*
 * A printer for tests that draws onto a CRecordingDC at 600 dpi and, at each EndPage, copies the
 * operations drawn since the page began into a log its owner keeps. Every call is named in the
 * log, including the destructor, so a test can check the whole print sequence.
 */
#include "RecordingPrinter.h"

std::vector<std::string> CRecordingPrintLog::PageTexts(std::size_t page) const {
    std::vector<std::string> texts;
    // A page that was never ended gives an empty list.
    if (page >= pages.size()) {
        return texts;
    }
    for (const DrawOp& op : pages[page]) {
        if (op.kind == DrawKind::Text) {
            texts.push_back(op.text);
        }
    }
    return texts;
}

CRecordingPrinter::~CRecordingPrinter() {
    // The destructor is logged so tests can see when the printer was released. The log must
    // outlive the printer.
    m_log.calls.emplace_back("Deleted");
}

int CRecordingPrinter::StartDoc(const std::string& docName) {
    m_log.calls.emplace_back("StartDoc");
    // The refused call is still logged, but no document name is stored.
    if (m_bRefuseDoc) {
        return -1;
    }
    m_log.strDocName = docName;
    return 1;
}

int CRecordingPrinter::StartPage() {
    m_log.calls.emplace_back("StartPage");
    m_nPageStart = m_dc.Ops().size();
    return 1;
}

int CRecordingPrinter::EndPage() {
    m_log.calls.emplace_back("EndPage");
    const std::vector<DrawOp>& ops = m_dc.Ops();
    // The context is never cleared, so each page is the slice of ops since its start. Advancing
    // the start keeps the pages from overlapping even without StartPage.
    m_log.pages.emplace_back(ops.begin() + static_cast<std::ptrdiff_t>(m_nPageStart), ops.end());
    m_nPageStart = ops.size();
    return 1;
}

int CRecordingPrinter::EndDoc() {
    m_log.calls.emplace_back("EndDoc");
    return 1;
}
