/*
 * Turns report blocks into pages of placed items in the page's device units, and draws those items
 * and each page's head and foot. CLayout keeps a running y on the current page's body and appends
 * each text, rule, shade and figure box to the last page. A block that does not fit starts a new
 * page, and a table too wide for the body is split into parts that repeat its key columns.
 * LayOutReport lays out the title block and then every block in order; DrawPlacedItem and
 * DrawPageMargins draw the result.
 */
#include "ReportLayout.h"

#include "platform/DC.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <utility>

namespace {

constexpr COLORREF kInk = RGB(0, 0, 0);
// Titles and section headings take this ink, and all other text takes kInk (see InkOf).
constexpr COLORREF kHeadingInk = RGB(20, 40, 120);
// Fills shades placed without the light flag, as heading rows and title-block labels are;
// kLightShade fills the rows Row shades.
constexpr COLORREF kShade = RGB(228, 232, 240);
constexpr COLORREF kLightShade = RGB(244, 246, 250);

// Sizes in inches, turned into the page's device units.
constexpr double kCellPadding = 0.05;
// Space between blocks; half of it separates a heading from what follows.
constexpr double kBlockGap = 0.12;
// A figure is as tall as this share of the page's body, or of its width, whichever is less.
constexpr double kFigureShareOfHeight = 0.42;
// At 100 dots per inch, on a body 1000 high and 750 wide, a figure is min(420, 465) = 420 units
// tall.
constexpr double kFigureShareOfWidth = 0.62;
// A table's caption and heading row stay with at least this many of its rows.
constexpr std::size_t kRowsKeptWithHeading = 3;

// Truncates: at 300 dots per inch the 0.05-inch padding is 15 units and the 0.12-inch gap 36.
int Units(const CReportPage& page, double inches) {
    return static_cast<int>(page.dotsPerInch * inches);
}

// Where a heading too wide for its column's numbers breaks: at the space that leaves the wider
// of its two lines narrowest.
template <class Measure>
std::vector<std::string> BreakHeading(const std::string& heading, int cellsWidth, Measure&& width) {
    // A heading that fits its cells stays on one line. Otherwise each space is tried as the single
    // break, and the split whose wider line is narrowest wins. With no space, or no split narrower
    // than the whole, the heading stays one line and its column widens to fit it.
    if (width(heading) <= cellsWidth) {
        return {heading};
    }
    std::vector<std::string> best{heading};
    int bestWidth = width(heading);
    for (std::size_t at = heading.find(' '); at != std::string::npos;
         at = heading.find(' ', at + 1)) {
        std::vector<std::string> lines{heading.substr(0, at), heading.substr(at + 1)};
        const int wider = std::max(width(lines[0]), width(lines[1]));
        if (wider < bestWidth) {
            best = std::move(lines);
            bestWidth = wider;
        }
    }
    return best;
}

// The columns of each part of a table too wide for the page: the key columns, then as many of
// the others, in order, as fit beside them (at least one).
std::vector<std::vector<std::size_t>> SplitColumns(const std::vector<int>& widths,
                                                   std::size_t keyColumns, int available) {
    // The first keyColumns columns, or all of them if the table has fewer, open every part.
    std::vector<std::size_t> keys;
    int keyWidth = 0;
    for (std::size_t i = 0; i < std::min(keyColumns, widths.size()); ++i) {
        keys.push_back(i);
        keyWidth += widths[i];
    }
    std::vector<std::vector<std::size_t>> parts;
    std::vector<std::size_t> part = keys;
    int used = keyWidth;
    for (std::size_t i = keys.size(); i < widths.size(); ++i) {
        // A column starts a new part only if it overflows and the part already has a non-key
        // column, so each part gets at least one, even one wider than the page. With widths 50,
        // 80, 80, 80, one key column and 200 available, 130 plus 80 overflows each time, giving
        // parts {0,1}, {0,2} and {0,3}.
        if (used + widths[i] > available && part.size() > keys.size()) {
            parts.push_back(std::move(part));
            part = keys;
            used = keyWidth;
        }
        part.push_back(i);
        used += widths[i];
    }
    // The last part is kept if it has a column of its own; a table of key columns only still
    // yields one part.
    if (part.size() > keys.size() || parts.empty()) {
        parts.push_back(std::move(part));
    }
    return parts;
}

class CLayout {
public:
    // The body lies between two margin bands, each two margin-style line heights tall: a line
    // height of 60 gives a band of 120. NewPage runs last, so Put always has a page to append to.
    CLayout(CDC& dc, const CReportPage& page) : m_dc(dc), m_page(page) {
        const int band = 2 * LineHeight(TextStyle::Margin);
        m_body = CRect{0, band, page.size.cx, page.size.cy - band};
        NewPage();
    }

    void TitleBlock(const CReportSubject& subject);
    void Add(const ReportHeading& heading);
    void Add(const ReportParagraph& paragraph);
    void Add(const ReportTable& table);
    void Add(const ReportFigure& figure);

    // Moving the pages out leaves the layout with none, so this is called once, at the end.
    std::vector<LaidOutPage> TakePages() { return std::move(m_pages); }

private:
    // One part of a split table: its columns as indexes into the table's cells, with their widths
    // and heading lines in the same order. It refers to the table, so it lives only while
    // Add(ReportTable) runs.
    struct TablePart {
        const ReportTable& table;
        std::vector<std::size_t> columns;
        std::vector<int> widths;
        std::vector<std::vector<std::string>> headingLines;
        std::string caption;
    };

    void Use(TextStyle style);
    int Width(TextStyle style, const std::string& text);
    int LineHeight(TextStyle style);
    int Gap() const { return Units(m_page, kBlockGap); }
    int Padding() const { return Units(m_page, kCellPadding); }

    void NewPage();
    bool AtPageTop() const { return m_y == m_body.top; }
    bool Fits(int height) const { return m_y + height <= m_body.bottom; }
    // Starts a new page unless `height` fits below what the page holds (or the page is empty).
    void KeepRoom(int height);
    void Put(PlacedItem item) { m_pages.back().items.push_back(std::move(item)); }
    void Text(int x, TextStyle style, std::string text, bool right = false);
    std::vector<std::string> Wrap(TextStyle style, const std::string& text, int width);

    void TableCaption(const TablePart& part, bool continued);
    void HeadingRow(const TablePart& part);
    void Row(const TablePart& part, const std::vector<std::string>& cells, bool shaded);
    int HeadingRowHeight(const TablePart& part);

    CDC& m_dc;
    CReportPage m_page;
    CRect m_body;
    int m_y = 0;
    std::vector<LaidOutPage> m_pages;
    // The style last selected on the device context, so that Use skips reselecting it. It starts
    // empty, so the first Use always selects.
    std::optional<TextStyle> m_used;
    // Line heights cached by style, indexed by the style's value; zero marks a style not yet
    // measured.
    std::array<int, 7> m_lineHeights{};
};

void CLayout::Use(TextStyle style) {
    if (m_used != style) {
        m_dc.SelectObject(FontOf(style));
        m_used = style;
    }
}

int CLayout::Width(TextStyle style, const std::string& text) {
    Use(style);
    return m_dc.GetTextExtent(text).cx;
}

int CLayout::LineHeight(TextStyle style) {
    int& height = m_lineHeights[static_cast<std::size_t>(style)];
    if (height == 0) {
        Use(style);
        // A line is 1.2 times the height of "Ag" in the style, and at least 1: an extent of 50
        // gives 60.
        height = std::max(1, m_dc.GetTextExtent("Ag").cy * 6 / 5);
    }
    return height;
}

void CLayout::NewPage() {
    m_pages.emplace_back();
    m_y = m_body.top;
}

// At the top of a page nothing moves, so a block taller than the whole body is placed anyway
// rather than opening empty pages without end.
void CLayout::KeepRoom(int height) {
    if (!AtPageTop() && !Fits(height)) {
        NewPage();
    }
}

void CLayout::Text(int x, TextStyle style, std::string text, bool right) {
    Put(PlacedText{CPoint{x, m_y}, std::move(text), style, right});
}

// Splits text at single spaces and adds words while the line stays within width. The first word of
// a line is never measured, so a word wider than width gets a line of its own, unbroken. The loop
// runs until start passes the end, so the last word, with no space after it, is taken. Empty text
// yields no lines.
std::vector<std::string> CLayout::Wrap(TextStyle style, const std::string& text, int width) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        const std::string word = text.substr(start, end - start);
        const std::string longer = line.empty() ? word : line + " " + word;
        if (!line.empty() && Width(style, longer) > width) {
            lines.push_back(std::move(line));
            line = word;
        } else {
            line = longer;
        }
        start = end + 1;
    }
    if (!line.empty()) {
        lines.push_back(std::move(line));
    }
    return lines;
}

// Writes the title, then a boxed grid of six label and value rows. Each label sits on a shaded
// cell that ends one pad before the values, which start three pads past the widest label. Text
// sits half a pad below each row's rule, and empty values still get their row. The vertical rules
// are placed once the grid's bottom is known.
void CLayout::TitleBlock(const CReportSubject& subject) {
    const int pad = Padding();
    const int top = m_y;
    m_y += pad;
    Text(m_body.left + pad, TextStyle::Title, "Calculation Report");
    m_y += LineHeight(TextStyle::Title) + pad;
    const std::array<std::pair<const char*, std::string>, 6> fields{{
        {"Project", subject.title.project},
        {"Job", subject.title.job},
        {"Engineer", subject.title.engineer},
        {"Date", subject.title.date},
        {"Problem file", subject.problemName},
        {"Program", subject.program},
    }};
    int labelWidth = 0;
    for (const auto& [label, value] : fields) {
        labelWidth = std::max(labelWidth, Width(TextStyle::TableHeading, label));
    }
    const int valueX = m_body.left + labelWidth + 3 * pad;
    const int row = LineHeight(TextStyle::Body) + pad;
    for (const auto& [label, value] : fields) {
        Put(PlacedRule{CPoint{m_body.left, m_y}, CPoint{m_body.right, m_y}});
        Put(PlacedShade{CRect{m_body.left, m_y, valueX - pad, m_y + row}});
        m_y += pad / 2;
        Text(m_body.left + pad, TextStyle::TableHeading, label);
        Text(valueX, TextStyle::Body, value);
        m_y += row - pad / 2;
    }
    for (const int x : {m_body.left, m_body.right}) {
        Put(PlacedRule{CPoint{x, top}, CPoint{x, m_y}});
    }
    Put(PlacedRule{CPoint{m_body.left, top}, CPoint{m_body.right, top}});
    Put(PlacedRule{CPoint{m_body.left, m_y}, CPoint{m_body.right, m_y}});
    m_y += 2 * Gap();
}

void CLayout::Add(const ReportHeading& heading) {
    const int height = LineHeight(TextStyle::Heading);
    // Keeps room for the heading and four body lines below it, so a heading is not left alone at
    // the foot of a page.
    KeepRoom(Gap() + height + 4 * LineHeight(TextStyle::Body));
    // A heading that opens a page gets no gap above it.
    if (!AtPageTop()) {
        m_y += Gap();
    }
    Text(m_body.left, TextStyle::Heading, heading.text);
    m_y += height + Gap() / 2;
}

void CLayout::Add(const ReportParagraph& paragraph) {
    const int height = LineHeight(TextStyle::Body);
    // Room is checked line by line, so a long paragraph runs on to the next page instead of moving
    // whole.
    for (std::string& line : Wrap(TextStyle::Body, paragraph.text, m_body.Width())) {
        KeepRoom(height);
        Text(m_body.left, TextStyle::Body, std::move(line));
        m_y += height;
    }
    m_y += Gap();
}

void CLayout::Add(const ReportFigure& figure) {
    // Every figure box has this one height and the body's full width. The box, its caption and the
    // gap after it move to a new page together.
    const int height = std::min(static_cast<int>(m_body.Height() * kFigureShareOfHeight),
                                static_cast<int>(m_body.Width() * kFigureShareOfWidth));
    const int caption = LineHeight(TextStyle::Caption);
    KeepRoom(height + caption + Gap());
    Put(PlacedFigure{CRect{m_body.left, m_y, m_body.right, m_y + height}, figure.kind});
    m_y += height;
    Text(m_body.left, TextStyle::Caption, figure.caption);
    m_y += caption + Gap();
}

int CLayout::HeadingRowHeight(const TablePart& part) {
    // The heading with the most lines sets the row's height: two lines at a line height of 60 and
    // a pad of 15 give 135.
    std::size_t lines = 1;
    for (const auto& heading : part.headingLines) {
        lines = std::max(lines, heading.size());
    }
    return static_cast<int>(lines) * LineHeight(TextStyle::TableHeading) + Padding();
}

void CLayout::TableCaption(const TablePart& part, bool continued) {
    Text(m_body.left, TextStyle::Caption, part.caption + (continued ? " (continued)" : ""));
    m_y += LineHeight(TextStyle::Caption);
}

void CLayout::HeadingRow(const TablePart& part) {
    const int height = HeadingRowHeight(part);
    int width = 0;
    for (const int w : part.widths) {
        width += w;
    }
    Put(PlacedShade{CRect{m_body.left, m_y, m_body.left + width, m_y + height}});
    Put(PlacedRule{CPoint{m_body.left, m_y}, CPoint{m_body.left + width, m_y}});
    int x = m_body.left;
    const int pad = Padding();
    // Each column's heading lines are written down from half a pad below the rule, and y then
    // returns to the row's top for the next column. Numeric headings are anchored a pad inside
    // their column's right edge and drawn right-aligned.
    for (std::size_t i = 0; i < part.columns.size(); ++i) {
        const bool right = part.table.numeric[part.columns[i]];
        const int top = m_y;
        m_y += pad / 2;
        for (const std::string& line : part.headingLines[i]) {
            Text(right ? x + part.widths[i] - pad : x + pad, TextStyle::TableHeading, line, right);
            m_y += LineHeight(TextStyle::TableHeading);
        }
        m_y = top;
        x += part.widths[i];
    }
    // After every column is written, y moves down by the full row height, whatever each column
    // used.
    m_y += height;
    Put(PlacedRule{CPoint{m_body.left, m_y}, CPoint{m_body.left + width, m_y}});
}

void CLayout::Row(const TablePart& part, const std::vector<std::string>& cells, bool shaded) {
    const int height = LineHeight(TextStyle::TableCell);
    int x = m_body.left;
    const int pad = Padding();
    if (shaded) {
        int width = 0;
        for (const int w : part.widths) {
            width += w;
        }
        // A shaded row gets a light shade across the part's full width, placed before its text.
        Put(PlacedShade{CRect{m_body.left, m_y, m_body.left + width, m_y + height}, true});
    }
    for (std::size_t i = 0; i < part.columns.size(); ++i) {
        // Cells are indexed by the table's own column, which the part maps from its position i;
        // empty cells place no text.
        const std::size_t column = part.columns[i];
        const bool right = part.table.numeric[column];
        if (!cells[column].empty()) {
            Text(right ? x + part.widths[i] - pad : x + pad, TextStyle::TableCell, cells[column],
                 right);
        }
        x += part.widths[i];
    }
    m_y += height;
}

void CLayout::Add(const ReportTable& table) {
    // A table with no rows becomes one paragraph: its caption followed by ": none.".
    if (table.rows.empty()) {
        Add(ReportParagraph{table.caption + ": none."});
        return;
    }
    const int pad = Padding();
    std::vector<int> widths;
    std::vector<std::vector<std::string>> headingLines;
    // Each column is as wide as its widest cell or widest heading line, plus a pad on each side.
    // Every row must have a cell for each heading.
    for (std::size_t c = 0; c < table.headings.size(); ++c) {
        int cells = 0;
        for (const auto& row : table.rows) {
            cells = std::max(cells, Width(TextStyle::TableCell, row[c]));
        }
        headingLines.push_back(BreakHeading(table.headings[c], cells, [this](const auto& text) {
            return Width(TextStyle::TableHeading, text);
        }));
        int heading = 0;
        for (const std::string& line : headingLines.back()) {
            heading = std::max(heading, Width(TextStyle::TableHeading, line));
        }
        widths.push_back(std::max(cells, heading) + 2 * pad);
    }
    // The split follows the body's width, and each part then lists every row.
    const auto parts = SplitColumns(widths, table.keyColumns, m_body.Width());
    for (std::size_t p = 0; p < parts.size(); ++p) {
        TablePart part{table, parts[p], {}, {}, table.caption};
        if (parts.size() > 1) {
            // A table in three parts gets "(part 2 of 3)" in its second part's caption.
            part.caption +=
                " (part " + std::to_string(p + 1) + " of " + std::to_string(parts.size()) + ")";
        }
        for (const std::size_t c : part.columns) {
            part.widths.push_back(widths[c]);
            part.headingLines.push_back(headingLines[c]);
        }
        const int rowHeight = LineHeight(TextStyle::TableCell);
        const int kept = static_cast<int>(std::min(table.rows.size(), kRowsKeptWithHeading));
        // Keeps the caption, the heading row and up to three rows together; a two-row table keeps
        // both rows.
        KeepRoom(LineHeight(TextStyle::Caption) + HeadingRowHeight(part) + kept * rowHeight);
        TableCaption(part, false);
        HeadingRow(part);
        for (std::size_t r = 0; r < table.rows.size(); ++r) {
            // A row that does not fit opens a new page, which repeats the caption marked continued
            // and the heading row above it.
            if (!Fits(rowHeight)) {
                NewPage();
                TableCaption(part, true);
                HeadingRow(part);
            }
            // r % 2 == 1 shades the second, fourth and every other even-numbered row.
            Row(part, table.rows[r], r % 2 == 1);
        }
        int width = 0;
        for (const int w : part.widths) {
            width += w;
        }
        // A closing rule under the last row, as wide as the part.
        Put(PlacedRule{CPoint{m_body.left, m_y}, CPoint{m_body.left + width, m_y}});
        m_y += Gap();
    }
}

COLORREF InkOf(TextStyle style) {
    return style == TextStyle::Heading || style == TextStyle::Title ? kHeadingInk : kInk;
}

} // namespace

CFont FontOf(TextStyle style) {
    switch (style) {
    case TextStyle::Title:
        return CFont{"", 160, 0, 0, 700, false};
    case TextStyle::Heading:
        return CFont{"", 115, 0, 0, 700, false};
    case TextStyle::Body:
        return CFont{"", 90, 0, 0, 400, false};
    case TextStyle::Caption:
        return CFont{"", 85, 0, 0, 400, true};
    case TextStyle::TableHeading:
        return CFont{"", 75, 0, 0, 700, false};
    case TextStyle::TableCell:
        return CFont{"", 75, 0, 0, 400, false};
    case TextStyle::Margin:
        return CFont{"", 75, 0, 0, 400, false};
    }
    // A style outside the listed cases gets a default-constructed font.
    return CFont{};
}

std::vector<LaidOutPage> LayOutReport(CDC& dc, const CReportPage& page,
                                      const CReportSubject& subject,
                                      const std::vector<ReportBlock>& blocks) {
    // restore is made before the layout and outlives it, so it ends after every font the layout
    // selects on dc.
    CSelectObject<CFont> restore(dc, FontOf(TextStyle::Body));
    CLayout layout(dc, page);
    // The title block opens the first page, ahead of every block.
    layout.TitleBlock(subject);
    for (const ReportBlock& block : blocks) {
        // std::visit calls the Add overload that matches the block's type.
        std::visit([&layout](const auto& b) { layout.Add(b); }, block);
    }
    return layout.TakePages();
}

void DrawPlacedItem(CDC& dc, const PlacedItem& item) {
    // Text is anchored at its top. Right-aligned text ends at its x, which is how Row and
    // HeadingRow set numbers a pad inside a column's right edge.
    if (const auto* text = std::get_if<PlacedText>(&item)) {
        CSelectObject<CFont> font(dc, FontOf(text->style));
        dc.SetTextColor(InkOf(text->style));
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextAlign((text->rightAligned ? TA_RIGHT : TA_LEFT) | TA_TOP);
        dc.TextOut(text->at.x, text->at.y, text->text);
    } else if (const auto* rule = std::get_if<PlacedRule>(&item)) {
        CSelectObject<CPen> pen(dc, CPen{PS_SOLID, 1, kInk});
        dc.MoveTo(rule->from.x, rule->from.y);
        dc.LineTo(rule->to.x, rule->to.y);
    } else if (const auto* shade = std::get_if<PlacedShade>(&item)) {
        dc.FillSolidRect(shade->rect, shade->light ? kLightShade : kShade);
    }
}

void DrawPageMargins(CDC& dc, const CReportPage& page, const CReportSubject& subject, int number,
                     int count) {
    CSelectObject<CFont> font(dc, FontOf(TextStyle::Margin));
    CSelectObject<CPen> pen(dc, CPen{PS_SOLID, 1, kInk});
    dc.SetTextColor(kInk);
    dc.SetBkMode(TRANSPARENT);
    const int line = dc.GetTextExtent("Ag").cy;
    const int width = page.size.cx;
    const int foot = page.size.cy - line;
    // Only pages after the first carry a running head. The project, when set, follows the title on
    // the left, the job stands on the right, and a rule runs a quarter line below. With a line of
    // 50 that rule is at 62, within the layout's top band of 120.
    if (number > 1) {
        std::string running = "Calculation report";
        if (!subject.title.project.empty()) {
            running += ": " + subject.title.project;
        }
        dc.SetTextAlign(TA_LEFT | TA_TOP);
        dc.TextOut(0, 0, running);
        dc.SetTextAlign(TA_RIGHT | TA_TOP);
        dc.TextOut(width, 0, subject.title.job);
        dc.MoveTo(0, line + line / 4);
        dc.LineTo(width, line + line / 4);
    }
    // The foot text sits one text line above the page's bottom edge, with its rule a quarter line
    // higher.
    dc.MoveTo(0, foot - line / 4);
    dc.LineTo(width, foot - line / 4);
    dc.SetTextAlign(TA_LEFT | TA_TOP);
    dc.TextOut(0, foot, subject.problemName + " \u2014 " + subject.program);
    dc.SetTextAlign(TA_RIGHT | TA_TOP);
    dc.TextOut(width, foot, "Page " + std::to_string(number) + " of " + std::to_string(count));
    // Alignment goes back to left and top for whatever draws next.
    dc.SetTextAlign(TA_LEFT | TA_TOP);
}
