#pragma once

class CMessageService;
class CView;
class QPrinter;

// One print run of a view onto a printer (or a PDF, or a preview page set): prepare, begin,
// one OnPrint per page through the QPainter context, end.
class CPrintJob {
public:
    static bool PrintPages(CView& view, QPrinter& printer, CMessageService& messages,
                           bool bPreview);
};
