/*
 * Runs one print of a view. The view first prepares the page range, then the printer's painter is
 * opened, and each page is drawn through a fresh drawing context before the view's end step. When
 * not previewing, output goes through a CPrintedFile, which is handed back and put in place after
 * painting; any failure is shown as a message and returns false.
 */
#include "PrintJob.h"

#include "QtDC.h"
#include "ReplacingOutput.h"
#include "platform/MessageService.h"
#include "platform/PrintInfo.h"
#include "platform/View.h"

#include <QPainter>
#include <QPrinter>

#include <exception>
#include <optional>

namespace {

const char* const kPrintout = "printout";

} // namespace

bool CPrintJob::PrintPages(CView& view, QPrinter& printer, CMessageService& messages,
                           bool bPreview) {
    CPrintInfo info;
    info.m_bPreview = bPreview;
    if (!view.OnPreparePrinting(info)) {
        return false;
    }
    // A preview prints into no file, whatever the printer names.
    std::optional<CPrintedFile> file;
    if (!bPreview) {
        file.emplace(printer);
    }
    if (file && !file->Fault().empty()) {
        messages.Show(OutputFailure(kPrintout, file->Path(), {file->Fault()}, file->HadFile()));
        return false;
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        if (file) {
            file->GiveBack(printer);
        }
        return false;
    }
    // The drawing area is the printable part of the page in device pixels, starting at the origin.
    const QRect paper = printer.pageLayout().paintRectPixels(printer.resolution());
    info.m_rectDraw = CRect{0, 0, paper.width(), paper.height()};

    messages.BeginRender();
    try {
        {
            CQtDC dc(painter, true);
            view.OnBeginPrinting(dc, info);
        }
        for (unsigned page = info.m_nMinPage; page <= info.m_nMaxPage; ++page) {
            info.m_nCurPage = page;
            if (page > info.m_nMinPage) {
                printer.newPage();
            }
            // Each page's context sets the painter's pen, font and any mapping afresh. Save and
            // restore keep one page's mapping from reaching the next.
            painter.save();
            {
                CQtDC dc(painter, true);
                view.OnPrint(dc, info);
            }
            painter.restore();
            if (!info.m_bContinuePrinting) {
                break;
            }
        }
        CQtDC dc(painter, true);
        view.OnEndPrinting(dc, info);
    } catch (const std::exception& error) {
        messages.Show(error.what());
    }
    messages.EndRender();
    painter.end();
    messages.Flush();
    if (!file) {
        return true;
    }
    file->GiveBack(printer);
    const ReplaceOutcome outcome = file->PutInPlace(true);
    if (!outcome.fault.empty()) {
        messages.Show(OutputFailure(kPrintout, file->Path(), outcome, file->HadFile()));
        return false;
    }
    return true;
}
