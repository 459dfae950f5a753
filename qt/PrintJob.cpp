#include "PrintJob.h"

#include "QtDC.h"
#include "platform/MessageService.h"
#include "platform/PrintInfo.h"
#include "platform/View.h"

#include <QPainter>
#include <QPrinter>

#include <exception>

bool CPrintJob::PrintPages(CView& view, QPrinter& printer, CMessageService& messages,
                           bool bPreview) {
    CPrintInfo info;
    info.m_bPreview = bPreview;
    if (!view.OnPreparePrinting(info)) {
        return false;
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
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
    return true;
}
