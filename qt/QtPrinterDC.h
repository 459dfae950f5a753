#pragma once

#include "QtDC.h"
#include "platform/PrinterDC.h"

#include <QPainter>

#include <memory>
#include <optional>

class QPrinter;

// A printer chosen in the print dialog, drawn on through a QPainter. Its device units are
// fixed at kResolution dots per inch, whatever the printer: a page layout in device units
// then lands on the paper the same way on every printer (5550 units are 9.25 inches).
class CQtPrinterDC : public CPrinterDC {
public:
    static constexpr int kResolution = 600;

    explicit CQtPrinterDC(std::unique_ptr<QPrinter> printer);
    ~CQtPrinterDC() override;
    CQtPrinterDC(const CQtPrinterDC&) = delete;
    CQtPrinterDC& operator=(const CQtPrinterDC&) = delete;

    int StartDoc(const std::string& docName) override;
    int StartPage() override;
    int EndPage() override;
    int EndDoc() override;
    CDC& GetDC() override;

private:
    std::unique_ptr<QPrinter> m_printer;
    QPainter m_painter;
    std::optional<CQtDC> m_dc;
    int m_nPagesStarted = 0;
};
