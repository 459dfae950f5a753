/*
 * Carries out the platform's device-context calls on a QPainter. Pens, brushes and fonts are kept
 * as platform values and turned into painter state when selected; text settings are only stored
 * and take effect when text is drawn. Every position goes through Map, which applies the view's
 * zoom and offset. Between BeginSymbol and EndSymbol, Map zooms only a position's foot on the
 * symbol's stretch. An isotropic mapping scales the painter and resolves the font again, so point
 * sizes stay true on the device.
 */
#include "QtDC.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

QColor ToQColor(COLORREF c) {
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

// Faces are resolved the same way everywhere: an installed face is used as asked, anything
// else (Verdana on a machine without it) becomes the default face.
QString ResolveFace(const std::string& face) {
    if (face.empty()) {
        return QString::fromLatin1(CQtDC::kDefaultFace);
    }
    const QString asked = QString::fromStdString(face);
    return QFontDatabase::hasFamily(asked) ? asked : QString::fromLatin1(CQtDC::kDefaultFace);
}

} // namespace

CQtDC::CQtDC(QPainter& painter, bool printing, const CViewTransform& transform)
    : m_painter(painter), m_printing(printing), m_transform(transform) {
    // Lines are drawn without antialiasing and text with it. The pen, brush and font are applied
    // at once, so whatever the painter held before does not reach the first figure.
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setRenderHint(QPainter::TextAntialiasing, true);
    ApplyPenAndBrush();
    ApplyFont();
}

QPoint CQtDC::Map(int x, int y) const {
    if (m_transform.IsIdentity()) {
        return QPoint(x, y);
    }
    if (!m_anchor) {
        const CPoint p = m_transform.ToWindow(CPoint{x, y});
        return QPoint(p.x, p.y);
    }
    // The foot of the position on the stretch is zoomed; the step from it to the position is not.
    const auto [a, b] = *m_anchor;
    // Worked case: a stretch from (0,0) to (10,0), zoom 2, no offset, position (5,3). t is 0.5,
    // and the foot (5,0) goes to (10,0). The step of 3 is kept, giving (10,3). A stretch of zero
    // length takes its start as the foot, and t is not held to 0..1.
    const double dx = static_cast<double>(b.x) - a.x;
    const double dy = static_cast<double>(b.y) - a.y;
    const double length2 = dx * dx + dy * dy;
    const double t =
        length2 > 0
            ? ((static_cast<double>(x) - a.x) * dx + (static_cast<double>(y) - a.y) * dy) / length2
            : 0.0;
    const double footX = a.x + t * dx;
    const double footY = a.y + t * dy;
    const double zoom = m_transform.Zoom();
    return QPoint(
        static_cast<int>(std::lround(footX * zoom + m_transform.OffsetX() + (x - footX))),
        static_cast<int>(std::lround(footY * zoom + m_transform.OffsetY() + (y - footY))));
}

void CQtDC::ApplyFont() {
    m_qFont = Resolve(m_font);
    m_metrics = QFontMetricsF(m_qFont);
}

QFont CQtDC::Resolve(const CFont& font) const {
    QFont q(ResolveFace(font.face));
    q.setStyleStrategy(QFont::PreferDefault);
    double pixels = 0;
    if (font.pointSize10 > 0 || font.IsDefault()) {
        // Points are relative to the device, then brought back to logical units.
        const int tenths = font.pointSize10 > 0 ? font.pointSize10 : kDefaultPointSize10;
        const int dpi = m_painter.device() != nullptr ? m_painter.device()->logicalDpiY() : 96;
        // Worked case: 96 dpi and 120 tenths give 96*120/720 = 16 device pixels. With a mapping
        // scale of 2 the font is 8 logical units, which the painter draws as 16 pixels.
        pixels = dpi * tenths / 720.0 / m_scale;
    } else if (font.height < 0) {
        // A negative height is the character height itself, so -13 becomes 13.
        pixels = -font.height;
    } else {
        // A positive height is the whole cell; the character height is the cell's share of it.
        QFont probe = q;
        probe.setPixelSize(100);
        const QFontMetricsF fm(probe);
        // The font is probed at 100 pixels to find the cell's ratio. If ascent plus descent is 116
        // there, a height of 20 gives 20*100/116, which rounds to 17.
        pixels = font.height * 100.0 / (fm.ascent() + fm.descent());
    }
    // Rounding never goes below one pixel. Weights of 600 and up are bold, and all others are
    // normal.
    q.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    q.setWeight(font.weight >= 600 ? QFont::Bold : QFont::Normal);
    q.setItalic(font.italic);
    return q;
}

void CQtDC::ApplyPenAndBrush() {
    if (m_pen.style == PS_NULL) {
        m_painter.setPen(Qt::NoPen);
    } else {
        QPen pen(ToQColor(m_pen.color));
        pen.setStyle(m_pen.style == PS_DASH  ? Qt::DashLine
                     : m_pen.style == PS_DOT ? Qt::DotLine
                                             : Qt::SolidLine);
        if (m_pen.width <= 1) {
            pen.setWidth(0); // one device pixel, whatever the mapping
        } else {
            pen.setWidth(m_pen.width);
            pen.setCapStyle(Qt::RoundCap);
            pen.setJoinStyle(Qt::RoundJoin);
        }
        m_painter.setPen(pen);
    }
    m_painter.setBrush(m_brush.hollow ? QBrush(Qt::NoBrush) : QBrush(ToQColor(m_brush.color)));
}

CPen CQtDC::SelectObject(const CPen& pen) {
    // Each SelectObject returns what was selected before, so a caller can select it again when
    // done.
    CPen previous = std::exchange(m_pen, pen);
    ApplyPenAndBrush();
    return previous;
}

CBrush CQtDC::SelectObject(const CBrush& brush) {
    CBrush previous = std::exchange(m_brush, brush);
    ApplyPenAndBrush();
    return previous;
}

CFont CQtDC::SelectObject(const CFont& font) {
    CFont previous = std::exchange(m_font, font);
    ApplyFont();
    return previous;
}

unsigned CQtDC::SetTextAlign(unsigned flags) {
    // The text settings only change stored values; the painter sees them at the next TextOut.
    return std::exchange(m_align, flags);
}

COLORREF CQtDC::SetTextColor(COLORREF color) {
    return std::exchange(m_textColor, color);
}

COLORREF CQtDC::SetBkColor(COLORREF color) {
    return std::exchange(m_bkColor, color);
}

int CQtDC::SetBkMode(int mode) {
    return std::exchange(m_bkMode, mode);
}

void CQtDC::TextOut(int x, int y, const std::string& text) {
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const double width = m_metrics.horizontalAdvance(s);
    const double ascent = m_metrics.ascent();
    const double height = ascent + m_metrics.descent();

    double left = 0;
    // Worked case: text 40 units wide gives left -20 when centred and -40 when right-aligned. With
    // TA_BASELINE, top is minus the ascent, so the baseline falls on the reference point.
    if ((m_align & TA_HORIZONTAL_MASK) == TA_CENTER) {
        left = -width / 2;
    } else if ((m_align & TA_HORIZONTAL_MASK) == TA_RIGHT) {
        left = -width;
    }
    double top = 0;
    if ((m_align & TA_VERTICAL_MASK) == TA_BASELINE) {
        top = -ascent;
    } else if ((m_align & TA_VERTICAL_MASK) == TA_BOTTOM) {
        top = -height;
    }

    // Qt places text by its baseline: work in the text's own frame, turned for escapement.
    m_painter.save();
    m_painter.translate(Map(x, y));
    // Escapement is in tenths of a degree counter-clockwise, while Qt turns clockwise with y
    // pointing down, hence the sign: 900 turns the text to run upward.
    m_painter.rotate(-m_font.escapement / 10.0);
    if (m_bkMode == OPAQUE) {
        m_painter.fillRect(QRectF(left, top, width, height), ToQColor(m_bkColor));
    }
    // The font and text pen are set inside the save, so restore brings back the selected pen for
    // later figures.
    m_painter.setFont(m_qFont);
    m_painter.setPen(ToQColor(m_textColor));
    m_painter.drawText(QPointF(left, top + ascent), s);
    m_painter.restore();
}

CSize CQtDC::GetTextExtent(const std::string& text) const {
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return CSize{static_cast<int>(std::lround(m_metrics.horizontalAdvance(s))),
                 static_cast<int>(std::lround(m_metrics.ascent() + m_metrics.descent()))};
}

void CQtDC::MoveTo(int x, int y) {
    m_current = CPoint{x, y};
}

void CQtDC::LineTo(int x, int y) {
    m_painter.drawLine(Map(m_current.x, m_current.y), Map(x, y));
    m_current = CPoint{x, y};
}

// The figure covers left..right-1 and top..bottom-1, as a device context draws it.
void CQtDC::Rectangle(int left, int top, int right, int bottom) {
    m_painter.drawRect(Figure(left, top, right, bottom));
}

void CQtDC::Ellipse(int left, int top, int right, int bottom) {
    m_painter.drawEllipse(Figure(left, top, right, bottom));
}

QRect CQtDC::Figure(int left, int top, int right, int bottom) const {
    const QPoint topLeft = Map(left, top);
    const QPoint bottomRight = Map(right, bottom);
    // Qt's outline of a rectangle w wide covers w+1 pixels, hence the -1. For example, left 10 and
    // right 20 give width 9 and outline columns 10 to 19.
    return QRect(topLeft.x(), topLeft.y(), bottomRight.x() - topLeft.x() - 1,
                 bottomRight.y() - topLeft.y() - 1);
}

void CQtDC::Polygon(const std::vector<CPoint>& points) {
    QPolygon polygon;
    for (const CPoint& p : points) {
        polygon << Map(p.x, p.y);
    }
    m_painter.drawPolygon(polygon);
}

// At one device pixel to the unit the positions are cut to whole units, as the views have always
// drawn them; magnified (zoomed, printed, in a report's figure) they are drawn where they lie.
std::optional<QPolygonF> CQtDC::Exact(const std::vector<CPointF>& points) const {
    if (m_transform.IsIdentity() && m_scale == 1.0) {
        return std::nullopt;
    }
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const CPointF& p : points) {
        // Only zoom and offset are applied here. The painter's window and viewport carry any
        // isotropic scale, and the symbol anchor is not used.
        polygon << QPointF(p.x * m_transform.Zoom() + m_transform.OffsetX(),
                           p.y * m_transform.Zoom() + m_transform.OffsetY());
    }
    return polygon;
}

void CQtDC::PolygonF(const std::vector<CPointF>& points) {
    if (const auto polygon = Exact(points)) {
        m_painter.drawPolygon(*polygon);
    } else {
        CDC::PolygonF(points);
    }
}

void CQtDC::PolylineF(const std::vector<CPointF>& points) {
    if (const auto polyline = Exact(points)) {
        m_painter.drawPolyline(*polyline);
        if (!points.empty()) {
            // The current position moves to the last point, so a later LineTo continues from it.
            m_current = Trunc(points.back());
        }
    } else {
        CDC::PolylineF(points);
    }
}

void CQtDC::FillSolidRect(const CRect& rect, COLORREF color) {
    const QPoint topLeft = Map(rect.left, rect.top);
    const QPoint bottomRight = Map(rect.right, rect.bottom);
    // Unlike Figure, this fill covers exactly right-left by bottom-top pixels, with no step back.
    m_painter.fillRect(
        QRect(topLeft, QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y())),
        ToQColor(color));
}

void CQtDC::SetIsotropicMapping(CSize windowExt, CSize viewportExt) {
    // A zero window extent would divide by zero, and a zero viewport gives no scale; either case
    // leaves the mapping as it was.
    if (windowExt.cx == 0 || windowExt.cy == 0) {
        return;
    }
    const double sx = std::abs(static_cast<double>(viewportExt.cx) / windowExt.cx);
    const double sy = std::abs(static_cast<double>(viewportExt.cy) / windowExt.cy);
    // The smaller ratio fits both axes. Window 1000x500 into viewport 2000x800 gives ratios of 2
    // and 1.6, so the scale is 1.6 and the viewport becomes 1600x800.
    const double scale = std::min(sx, sy);
    if (scale <= 0) {
        return;
    }
    m_scale = scale;
    // The font's size depends on m_scale, so it is resolved again before any more text is drawn.
    ApplyFont();
    m_painter.setWindow(0, 0, windowExt.cx, windowExt.cy);
    m_painter.setViewport(0, 0, static_cast<int>(std::lround(windowExt.cx * scale)),
                          static_cast<int>(std::lround(windowExt.cy * scale)));
}

CRect CQtDC::DPtoLP(const CRect& r) const {
    // Device to logical divides by the scale and rounds: at 1.6, 800 becomes 500.
    auto toLogical = [this](int v) { return static_cast<int>(std::lround(v / m_scale)); };
    return CRect{toLogical(r.left), toLogical(r.top), toLogical(r.right), toLogical(r.bottom)};
}
