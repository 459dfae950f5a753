#pragma once

#include "GdiObjects.h"
#include "Types.h"

#include <string>
#include <vector>

// Text alignment flags, combinable as horizontal | vertical.
enum TextAlign : unsigned {
    TA_LEFT = 0,
    TA_RIGHT = 2,
    TA_CENTER = 6,
    TA_TOP = 0,
    TA_BOTTOM = 8,
    TA_BASELINE = 24,
};
constexpr unsigned TA_HORIZONTAL_MASK = 6;
constexpr unsigned TA_VERTICAL_MASK = 24;

enum BkMode { TRANSPARENT = 1, OPAQUE = 2 };

// The drawing context the views draw on. Text is placed by its top-left corner unless the
// alignment says otherwise; the alignment, the colours and the background mode stay as set
// until changed. A fresh context has a black one-unit pen, a white brush, the default font,
// black text on white, opaque background and TA_LEFT | TA_TOP.
class CDC {
public:
    virtual ~CDC() = default;

    virtual CPen SelectObject(const CPen& pen) = 0;
    virtual CBrush SelectObject(const CBrush& brush) = 0;
    virtual CFont SelectObject(const CFont& font) = 0;

    virtual unsigned SetTextAlign(unsigned flags) = 0;
    virtual unsigned GetTextAlign() const = 0;
    virtual COLORREF SetTextColor(COLORREF color) = 0;
    virtual COLORREF GetTextColor() const = 0;
    virtual COLORREF SetBkColor(COLORREF color) = 0;
    virtual COLORREF GetBkColor() const = 0;
    virtual int SetBkMode(int mode) = 0;
    virtual int GetBkMode() const = 0;

    virtual void TextOut(int x, int y, const std::string& text) = 0;
    virtual CSize GetTextExtent(const std::string& text) const = 0;
    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;
    virtual void Rectangle(int left, int top, int right, int bottom) = 0;
    virtual void Ellipse(int left, int top, int right, int bottom) = 0;
    virtual void Polygon(const std::vector<CPoint>& points) = 0;
    // A polygon whose corners were worked out between whole units. A context that draws the
    // problem magnified draws them where they are; any other cuts them to whole units toward
    // zero, as the drawings have always been placed.
    virtual void PolygonF(const std::vector<CPointF>& points) {
        std::vector<CPoint> cut;
        cut.reserve(points.size());
        for (const CPointF& p : points) {
            cut.push_back(Trunc(p));
        }
        Polygon(cut);
    }
    // Lines from each position to the next, in the same way.
    virtual void PolylineF(const std::vector<CPointF>& points) {
        for (std::size_t k = 0; k < points.size(); ++k) {
            const CPoint p = Trunc(points[k]);
            if (k == 0) {
                MoveTo(p.x, p.y);
            } else {
                LineTo(p.x, p.y);
            }
        }
    }
    virtual void FillSolidRect(const CRect& rect, COLORREF color) = 0;

    // Isotropic mapping: windowExt logical units map onto at most viewportExt device units,
    // with the same scale on both axes, anchored at the top-left.
    virtual void SetIsotropicMapping(CSize windowExt, CSize viewportExt) = 0;
    virtual CRect DPtoLP(const CRect& deviceRect) const = 0;

    virtual bool IsPrinting() const = 0;

    // A symbol (a support, an arrow, a joint mark) keeps its size on the screen however far the
    // view is zoomed: from BeginSymbol to EndSymbol, positions keep the distance from the anchor
    // they are given at, around the place the anchor is drawn at. A symbol along a stretch of a
    // member (a distributed load's bar) is anchored on the stretch from `anchor` to `anchorEnd`:
    // a position keeps its distance across the stretch, and its place along it is zoomed with
    // the frame. A context that draws at the problem's own scale has nothing to do.
    virtual void BeginSymbol(CPoint /*anchor*/, CPoint /*anchorEnd*/) {}
    virtual void EndSymbol() {}
};

// Draws one symbol anchored at a point, or along a stretch, for the length of a scope.
class CSymbolScope {
public:
    CSymbolScope(CDC& dc, CPoint anchor) : CSymbolScope(dc, anchor, anchor) {}
    CSymbolScope(CDC& dc, CPoint anchor, CPoint anchorEnd) : m_dc(dc) {
        m_dc.BeginSymbol(anchor, anchorEnd);
    }
    ~CSymbolScope() { m_dc.EndSymbol(); }
    CSymbolScope(const CSymbolScope&) = delete;
    CSymbolScope& operator=(const CSymbolScope&) = delete;

private:
    CDC& m_dc;
};

// Selects a pen, brush or font for one scope and puts the previous one back when it ends.
template <class Object> class CSelectObject {
public:
    CSelectObject(CDC& dc, const Object& object) : m_dc(dc), m_previous(dc.SelectObject(object)) {}
    ~CSelectObject() { m_dc.SelectObject(m_previous); }
    CSelectObject(const CSelectObject&) = delete;
    CSelectObject& operator=(const CSelectObject&) = delete;

private:
    CDC& m_dc;
    Object m_previous;
};
