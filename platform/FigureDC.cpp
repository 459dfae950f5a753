/*
 * Maps a figure drawn in its own coordinates onto a box of another context. The constructor fixes
 * one scale and an origin that centres the window in the box. Every call that takes a position
 * converts it through ToTarget before forwarding; DPtoLP, VisibleWindow and GetTextExtent convert
 * the other way. Pens and height-sized fonts are forwarded with their sizes changed by Stroke,
 * while the caller's own objects are kept, so that the previous selection that is returned is in
 * figure units. Fractional points are mapped in doubles, so the target rounds only once.
 */
#include "FigureDC.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

int Round(double value) {
    // Clamps to half the int range before rounding, so that a far-off position cannot overflow the
    // conversion to int.
    constexpr double kLimit = std::numeric_limits<int>::max() / 2.0;
    return static_cast<int>(std::lround(std::clamp(value, -kLimit, kLimit)));
}

} // namespace

CFigureDC::CFigureDC(CDC& target, const CRect& window, const CRect& box, double strokeScale,
                     double maxScale)
    : m_target(target), m_strokeScale(strokeScale), m_box(box) {
    // A window of zero or negative size counts as one unit, so the divisions below are not by
    // zero.
    const double width = std::max(1, window.Width());
    const double height = std::max(1, window.Height());
    // The largest scale at which both axes fit, capped by maxScale; for a 200 by 100 window in a
    // 400 by 400 box with maxScale 5, the scale is min(2, 4, 5) = 2.
    m_scale = std::min({box.Width() / width, box.Height() / height, maxScale});
    // An empty or inverted box gives a scale of zero or less; the scale then falls back to 1, or
    // to maxScale when that is smaller.
    if (!(m_scale > 0)) {
        m_scale = std::min(1.0, maxScale);
    }
    // Centres the scaled window in the box. In the example above, with both rectangles at 0,0,
    // originX is 0, and originY is (400 - 200) / 2 = 100, which leaves 100 units above and below.
    m_originX = box.left + (box.Width() - width * m_scale) / 2 - window.left * m_scale;
    m_originY = box.top + (box.Height() - height * m_scale) / 2 - window.top * m_scale;
}

CPoint CFigureDC::ToTarget(CPoint figure) const {
    return CPoint{Round(m_originX + figure.x * m_scale), Round(m_originY + figure.y * m_scale)};
}

CPoint CFigureDC::ToFigure(CPoint target) const {
    return CPoint{Round((target.x - m_originX) / m_scale), Round((target.y - m_originY) / m_scale)};
}

CRect CFigureDC::VisibleWindow() const {
    const CPoint topLeft = ToFigure(CPoint{m_box.left, m_box.top});
    const CPoint bottomRight = ToFigure(CPoint{m_box.right, m_box.bottom});
    return CRect{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

// A one-unit pen is the thinnest line the target draws, at any scale.
int CFigureDC::Stroke(int figureUnits) const {
    // Widths of 1 or less pass through unchanged. Wider ones scale by strokeScale but never drop
    // below 2, so they stay heavier than the thinnest line; with strokeScale 0.5, a width-2 pen
    // would round to 1 but stays 2.
    return figureUnits <= 1 ? figureUnits : std::max(2, Round(figureUnits * m_strokeScale));
}

CPen CFigureDC::SelectObject(const CPen& pen) {
    CPen scaled = pen;
    scaled.width = Stroke(pen.width);
    m_target.SelectObject(scaled);
    // Returns the previous pen as the caller gave it, in figure units, so that restoring it
    // through this method scales it once rather than twice.
    return std::exchange(m_pen, pen);
}

CBrush CFigureDC::SelectObject(const CBrush& brush) {
    // Brushes have no size, so they pass straight through, and the target's previous brush is
    // returned.
    return m_target.SelectObject(brush);
}

CFont CFigureDC::SelectObject(const CFont& font) {
    CFont scaled = font;
    // Only a font sized by height is scaled, and the sign of its height is kept; a point-size font
    // keeps its points.
    if (font.pointSize10 == 0 && font.height != 0) {
        scaled.height = (font.height < 0 ? -1 : 1) * Stroke(std::abs(font.height));
    }
    m_target.SelectObject(scaled);
    return std::exchange(m_font, font);
}

void CFigureDC::TextOut(int x, int y, const std::string& text) {
    const CPoint at = ToTarget(CPoint{x, y});
    m_target.TextOut(at.x, at.y, text);
}

CSize CFigureDC::GetTextExtent(const std::string& text) const {
    const CSize extent = m_target.GetTextExtent(text);
    // Rounded up, so that space reserved by this extent in figure units is never smaller than the
    // text drawn on the target.
    return CSize{static_cast<int>(std::ceil(extent.cx / m_scale)),
                 static_cast<int>(std::ceil(extent.cy / m_scale))};
}

void CFigureDC::MoveTo(int x, int y) {
    const CPoint at = ToTarget(CPoint{x, y});
    m_target.MoveTo(at.x, at.y);
}

void CFigureDC::LineTo(int x, int y) {
    const CPoint at = ToTarget(CPoint{x, y});
    m_target.LineTo(at.x, at.y);
}

void CFigureDC::Rectangle(int left, int top, int right, int bottom) {
    const CPoint a = ToTarget(CPoint{left, top});
    const CPoint b = ToTarget(CPoint{right, bottom});
    m_target.Rectangle(a.x, a.y, b.x, b.y);
}

void CFigureDC::Ellipse(int left, int top, int right, int bottom) {
    const CPoint a = ToTarget(CPoint{left, top});
    const CPoint b = ToTarget(CPoint{right, bottom});
    m_target.Ellipse(a.x, a.y, b.x, b.y);
}

void CFigureDC::Polygon(const std::vector<CPoint>& points) {
    std::vector<CPoint> mapped;
    mapped.reserve(points.size());
    for (const CPoint& p : points) {
        mapped.push_back(ToTarget(p));
    }
    m_target.Polygon(mapped);
}

std::vector<CPointF> CFigureDC::Mapped(const std::vector<CPointF>& points) const {
    std::vector<CPointF> mapped;
    mapped.reserve(points.size());
    for (const CPointF& p : points) {
        mapped.push_back(CPointF{m_originX + p.x * m_scale, m_originY + p.y * m_scale});
    }
    return mapped;
}

void CFigureDC::PolygonF(const std::vector<CPointF>& points) {
    // Maps the points in doubles and lets the target do the one rounding, instead of rounding each
    // corner through ToTarget first.
    m_target.PolygonF(Mapped(points));
}

void CFigureDC::PolylineF(const std::vector<CPointF>& points) {
    m_target.PolylineF(Mapped(points));
}

void CFigureDC::FillSolidRect(const CRect& rect, COLORREF color) {
    const CPoint a = ToTarget(CPoint{rect.left, rect.top});
    const CPoint b = ToTarget(CPoint{rect.right, rect.bottom});
    m_target.FillSolidRect(CRect{a.x, a.y, b.x, b.y}, color);
}

// Maps a target rectangle back into figure coordinates, the inverse of ToTarget up to rounding.
CRect CFigureDC::DPtoLP(const CRect& targetRect) const {
    const CPoint a = ToFigure(CPoint{targetRect.left, targetRect.top});
    const CPoint b = ToFigure(CPoint{targetRect.right, targetRect.bottom});
    return CRect{a.x, a.y, b.x, b.y};
}
