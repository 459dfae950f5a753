#pragma once

#include "RecordingDC.h"
#include "platform/PrinterDC.h"

#include <string>
#include <vector>

// What a recording printer was asked to do, kept by its owner after the printer is gone.
struct CRecordingPrintLog {
    std::string strDocName;
    // "StartDoc", "StartPage", "EndPage", "EndDoc" and "Deleted", in order.
    std::vector<std::string> calls;
    // The drawing of every page ended, in order.
    std::vector<std::vector<DrawOp>> pages;

    // The texts of one page, in the order they were drawn.
    std::vector<std::string> PageTexts(std::size_t page) const;
};

// A printer for tests: it draws nothing and records every page into a log. It may be told to
// refuse the document, as a printer that is off line does.
class CRecordingPrinter : public CPrinterDC {
public:
    explicit CRecordingPrinter(CRecordingPrintLog& log, bool bRefuseDoc = false)
        : m_log(log), m_bRefuseDoc(bRefuseDoc) {}
    ~CRecordingPrinter() override;
    CRecordingPrinter(const CRecordingPrinter&) = delete;
    CRecordingPrinter& operator=(const CRecordingPrinter&) = delete;

    int StartDoc(const std::string& docName) override;
    int StartPage() override;
    int EndPage() override;
    int EndDoc() override;
    CDC& GetDC() override { return m_dc; }

    // A printer's resolution: 10 points are 83 of its units.
    static constexpr int kResolution = 600;

private:
    CRecordingPrintLog& m_log;
    bool m_bRefuseDoc;
    CRecordingDC m_dc{true, kResolution};
    std::size_t m_nPageStart = 0;
};
