/*
 * A drawing context that draws nothing and keeps each drawing call as a DrawOp, together with a
 * copy of the pen, brush, font, colours, background mode and text alignment current at that
 * moment. The setters swap in the new value and return the old one, so drawing code that restores
 * state works unchanged. Text size is simulated: a fixed width per character, and a height that
 * depends on the selected font, the dpi and the scale set by isotropic mapping. Query helpers let
 * a test find texts and operations by kind.
 */
#include "RecordingDC.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

CPen CRecordingDC::SelectObject(const CPen& pen) {
    // std::exchange returns the previous object, which callers can select again to restore it.
    return std::exchange(m_state.pen, pen);
}

CBrush CRecordingDC::SelectObject(const CBrush& brush) {
    return std::exchange(m_state.brush, brush);
}

CFont CRecordingDC::SelectObject(const CFont& font) {
    return std::exchange(m_state.font, font);
}

unsigned CRecordingDC::SetTextAlign(unsigned flags) {
    return std::exchange(m_state.textAlign, flags);
}

COLORREF CRecordingDC::SetTextColor(COLORREF color) {
    return std::exchange(m_state.textColor, color);
}

COLORREF CRecordingDC::SetBkColor(COLORREF color) {
    return std::exchange(m_state.bkColor, color);
}

int CRecordingDC::SetBkMode(int mode) {
    return std::exchange(m_state.bkMode, mode);
}

void CRecordingDC::TextOut(int x, int y, const std::string& text) {
    // Only the reference point is kept. Alignment is recorded in the state and not applied to the
    // point.
    Record(DrawKind::Text, {CPoint{x, y}}, text);
}

CSize CRecordingDC::GetTextExtent(const std::string& text) const {
    // Width counts bytes of text: "Load" is 4 * 8 = 32 units.
    return CSize{static_cast<int>(text.size()) * kCharWidth, TextHeight()};
}

// Points are relative to the device, then brought back to logical units, as on a real context.
int CRecordingDC::TextHeight() const {
    // A point size takes priority, then an explicit height (by magnitude, so a negative height
    // counts as positive), then the default. On screen, 96 dpi with pointSize10 100 gives 96 * 100
    // / 720 = 13.3, so 13 at scale 1; at scale 2 it is 6.7, so 7.
    const CFont& font = m_state.font;
    if (font.pointSize10 > 0) {
        return static_cast<int>(std::lround(m_dpi * font.pointSize10 / 720.0 / m_scale));
    }
    if (font.height != 0) {
        return std::abs(font.height);
    }
    return kLineHeight;
}

void CRecordingDC::MoveTo(int x, int y) {
    // Nothing is recorded. The point only becomes the start of the next LineTo.
    m_current = CPoint{x, y};
}

void CRecordingDC::LineTo(int x, int y) {
    Record(DrawKind::Line, {m_current, CPoint{x, y}});
    // The end becomes the new current position, so consecutive LineTo calls draw a connected path.
    m_current = CPoint{x, y};
}

void CRecordingDC::Rectangle(int left, int top, int right, int bottom) {
    Record(DrawKind::Rectangle, {CPoint{left, top}, CPoint{right, bottom}});
}

void CRecordingDC::Ellipse(int left, int top, int right, int bottom) {
    Record(DrawKind::Ellipse, {CPoint{left, top}, CPoint{right, bottom}});
}

void CRecordingDC::Polygon(const std::vector<CPoint>& points) {
    Record(DrawKind::Polygon, points);
}

void CRecordingDC::FillSolidRect(const CRect& rect, COLORREF color) {
    // The fill colour comes from the argument, not from the selected brush, which is only recorded
    // in the state.
    Record(DrawKind::FillRect, {CPoint{rect.left, rect.top}, CPoint{rect.right, rect.bottom}}, {},
           color);
}

void CRecordingDC::SetIsotropicMapping(CSize windowExt, CSize viewportExt) {
    // A zero window extent would divide by zero. The scale is left as it was.
    if (windowExt.cx == 0 || windowExt.cy == 0) {
        return;
    }
    const double sx = static_cast<double>(viewportExt.cx) / windowExt.cx;
    const double sy = static_cast<double>(viewportExt.cy) / windowExt.cy;
    // The smaller magnitude of the two axis ratios is taken, and the signs are ignored. Window
    // 1000x500 with viewport 800x-800 gives 0.8 and -1.6, so 0.8. A zero viewport gives 0, which
    // leaves the previous scale in place.
    const double scale = std::min(std::abs(sx), std::abs(sy));
    if (scale > 0) {
        m_scale = scale;
    }
}

CRect CRecordingDC::DPtoLP(const CRect& r) const {
    // Divides by the scale and rounds, ignoring origins. At scale 0.8, device 100 becomes logical
    // 125.
    auto toLogical = [this](int v) { return static_cast<int>(std::lround(v / m_scale)); };
    return CRect{toLogical(r.left), toLogical(r.top), toLogical(r.right), toLogical(r.bottom)};
}

std::vector<std::string> CRecordingDC::Texts() const {
    std::vector<std::string> texts;
    for (const DrawOp& op : m_ops) {
        if (op.kind == DrawKind::Text) {
            texts.push_back(op.text);
        }
    }
    return texts;
}

// Returns the first match in recording order. The pointer refers into m_ops, so later recording or
// Clear can leave it dangling.
const DrawOp* CRecordingDC::FindText(const std::string& text) const {
    auto it = std::find_if(m_ops.begin(), m_ops.end(), [&](const DrawOp& op) {
        return op.kind == DrawKind::Text && op.text == text;
    });
    return it == m_ops.end() ? nullptr : &*it;
}

std::vector<const DrawOp*> CRecordingDC::OpsOfKind(DrawKind kind) const {
    std::vector<const DrawOp*> found;
    for (const DrawOp& op : m_ops) {
        if (op.kind == kind) {
            found.push_back(&op);
        }
    }
    return found;
}

void CRecordingDC::Record(DrawKind kind, std::vector<CPoint> points, std::string text,
                          COLORREF fill) {
    // The state is copied at recording time, so later changes to pen, font or colours do not alter
    // ops already kept.
    m_ops.push_back(DrawOp{kind, std::move(points), std::move(text), fill, m_state});
}
