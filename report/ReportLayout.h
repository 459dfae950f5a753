#pragma once

#include "CalculationReport.h"
#include "ReportContent.h"
#include "platform/GdiObjects.h"
#include "platform/Types.h"

#include <string>
#include <variant>
#include <vector>

class CDC;

// The report's pages as positions on paper, before anything is drawn: laying out needs only the
// sizes of texts, and the page count must be known before the first page is printed ("Page 1
// of 12").

enum class TextStyle { Title, Heading, Body, Caption, TableHeading, TableCell, Margin };
CFont FontOf(TextStyle style);

struct PlacedText {
    CPoint at; // the top-left corner, or the top-right one when right-aligned
    std::string text;
    TextStyle style = TextStyle::Body;
    bool rightAligned = false;
};

struct PlacedRule {
    CPoint from;
    CPoint to;
};

struct PlacedShade {
    CRect rect;
    bool light = false; // every other row of a table, rather than a heading
};

struct PlacedFigure {
    CRect box;
    FigureKind kind = FigureKind::Model;
};

using PlacedItem = std::variant<PlacedText, PlacedRule, PlacedShade, PlacedFigure>;

struct LaidOutPage {
    std::vector<PlacedItem> items;
};

// The pages of a report of `blocks` under the title block of `subject`, on pages of `page` size,
// measuring text on `dc` (the context the pages are then drawn on). The first page opens with
// the title block; every page keeps a band at its top and its foot for the running heading and
// the page number, which DrawReportPage adds.
//
// A heading, a table's caption with its heading row and first rows, and a figure with its
// caption never end a page apart from what follows them. A table breaks between rows and
// repeats its caption ("continued") and heading row on the next page; a table wider than the
// page is printed in parts, one after another, each repeating the table's key columns.
std::vector<LaidOutPage> LayOutReport(CDC& dc, const CReportPage& page,
                                      const CReportSubject& subject,
                                      const std::vector<ReportBlock>& blocks);

// The running heading and foot of page `number` of `count`, then the page's items; figures are
// drawn by `drawFigure` (the frame and its results, which the layout knows nothing of).
template <class DrawFigure>
void DrawReportPage(CDC& dc, const CReportPage& page, const CReportSubject& subject,
                    const LaidOutPage& laidOut, int number, int count, DrawFigure&& drawFigure);

// Not for callers: the parts of DrawReportPage that do not depend on the figure drawer.
void DrawPageMargins(CDC& dc, const CReportPage& page, const CReportSubject& subject, int number,
                     int count);
void DrawPlacedItem(CDC& dc, const PlacedItem& item);

template <class DrawFigure>
void DrawReportPage(CDC& dc, const CReportPage& page, const CReportSubject& subject,
                    const LaidOutPage& laidOut, int number, int count, DrawFigure&& drawFigure) {
    DrawPageMargins(dc, page, subject, number, count);
    for (const PlacedItem& item : laidOut.items) {
        if (const auto* figure = std::get_if<PlacedFigure>(&item)) {
            drawFigure(*figure);
        } else {
            DrawPlacedItem(dc, item);
        }
    }
}
