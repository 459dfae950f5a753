#pragma once

#include "QtDC.h"
#include "platform/PrinterDC.h"

#include <QPainter>

#include <memory>
#include <optional>

class QPdfWriter;
class QPrinter;

// A paged device drawn on through a QPainter: a printer chosen in the print dialog, or Qt's PDF
// writer. Its device units are fixed at kResolution dots per inch, whatever the device: a page
// layout in device units then lands on the paper the same way on every printer (5550 units are
// 9.25 inches).
template <class Device> class CQtPagedDC : public CPrinterDC {
public:
    static constexpr int kResolution = 600;

    explicit CQtPagedDC(std::unique_ptr<Device> device);
    ~CQtPagedDC() override;
    CQtPagedDC(const CQtPagedDC&) = delete;
    CQtPagedDC& operator=(const CQtPagedDC&) = delete;

    int StartDoc(const std::string& docName) override;
    int StartPage() override;
    int EndPage() override;
    int EndDoc() override;
    CDC& GetDC() override;

    // The area a page is drawn in, in device units (what is left inside the page's margins).
    CSize PrintableSize() const;

private:
    std::unique_ptr<Device> m_device;
    QPainter m_painter;
    std::optional<CQtDC> m_dc;
    int m_nPagesStarted = 0;
};

using CQtPrinterDC = CQtPagedDC<QPrinter>;
using CQtPdfWriterDC = CQtPagedDC<QPdfWriter>;
