#include "QtPrinterDC.h"

#include "ProgramIdentity.h"

#include <QPdfWriter>
#include <QPrinter>

#include <stdexcept>

namespace {

// A printer calls the document's name its doc name; the PDF writer calls it the title. Both
// end up as the PDF's Title.
void NameDocument(QPrinter& printer, const QString& name) {
    printer.setDocName(name);
}

void NameDocument(QPdfWriter& writer, const QString& name) {
    writer.setTitle(name);
}

} // namespace

template <class Device>
CQtPagedDC<Device>::CQtPagedDC(std::unique_ptr<Device> device) : m_device(std::move(device)) {}

template <class Device> CQtPagedDC<Device>::~CQtPagedDC() {
    m_dc.reset();
    if (m_painter.isActive()) {
        m_painter.end();
    }
}

// The painter starts the document; a device that cannot be opened (a PDF file that cannot be
// written, a queue that refuses the job) refuses the painter.
template <class Device> int CQtPagedDC<Device>::StartDoc(const std::string& docName) {
    if (m_painter.isActive()) {
        return -1;
    }
    NameDocument(*m_device,
                 QString::fromUtf8(docName.data(), static_cast<qsizetype>(docName.size())));
    m_device->setCreator(CProgramIdentity::Creator());
    m_device->setResolution(kResolution);
    if (!m_painter.begin(m_device.get())) {
        return -1;
    }
    m_dc.emplace(m_painter, true);
    m_nPagesStarted = 0;
    return 1;
}

// The painter opens on the first page; every later page is a new one.
template <class Device> int CQtPagedDC<Device>::StartPage() {
    if (!m_painter.isActive()) {
        return -1;
    }
    if (m_nPagesStarted > 0 && !m_device->newPage()) {
        return -1;
    }
    ++m_nPagesStarted;
    return 1;
}

template <class Device> int CQtPagedDC<Device>::EndPage() {
    return m_painter.isActive() ? 1 : -1;
}

template <class Device> int CQtPagedDC<Device>::EndDoc() {
    m_dc.reset();
    return m_painter.isActive() && m_painter.end() ? 1 : -1;
}

template <class Device> CDC& CQtPagedDC<Device>::GetDC() {
    if (!m_dc) {
        throw std::logic_error("The printer has no document open to draw on.");
    }
    return *m_dc;
}

template <class Device> CSize CQtPagedDC<Device>::PrintableSize() const {
    const QRect area = m_device->pageLayout().paintRectPixels(kResolution);
    return CSize{area.width(), area.height()};
}

template class CQtPagedDC<QPrinter>;
template class CQtPagedDC<QPdfWriter>;
