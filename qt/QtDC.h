#pragma once

#include "platform/DC.h"
#include "platform/ViewTransform.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPoint>
#include <QPolygonF>
#include <QRect>

#include <optional>
#include <utility>

class QPainter;

// The drawing context over a QPainter (window pixmap, printer, PDF or image), keeping the
// old device-context text rules: the reference point is the text's top-left unless the
// alignment says otherwise, and an opaque background fills the text's cell. A view's window
// context may carry the view's zoom: it maps positions, never pen widths or font sizes.
class CQtDC : public CDC {
public:
    explicit CQtDC(QPainter& painter, bool printing = false, const CViewTransform& transform = {});

    CPen SelectObject(const CPen& pen) override;
    CBrush SelectObject(const CBrush& brush) override;
    CFont SelectObject(const CFont& font) override;

    unsigned SetTextAlign(unsigned flags) override;
    unsigned GetTextAlign() const override { return m_align; }
    COLORREF SetTextColor(COLORREF color) override;
    COLORREF GetTextColor() const override { return m_textColor; }
    COLORREF SetBkColor(COLORREF color) override;
    COLORREF GetBkColor() const override { return m_bkColor; }
    int SetBkMode(int mode) override;
    int GetBkMode() const override { return m_bkMode; }

    void TextOut(int x, int y, const std::string& text) override;
    CSize GetTextExtent(const std::string& text) const override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void Polygon(const std::vector<CPoint>& points) override;
    void PolygonF(const std::vector<CPointF>& points) override;
    void PolylineF(const std::vector<CPointF>& points) override;
    void FillSolidRect(const CRect& rect, COLORREF color) override;

    void SetIsotropicMapping(CSize windowExt, CSize viewportExt) override;
    CRect DPtoLP(const CRect& deviceRect) const override;
    bool IsPrinting() const override { return m_printing; }
    void BeginSymbol(CPoint anchor, CPoint anchorEnd) override {
        m_anchor = std::pair{anchor, anchorEnd};
    }
    void EndSymbol() override { m_anchor.reset(); }

    // The font a CFont becomes on this context, in logical units.
    QFont Resolve(const CFont& font) const;

    static constexpr const char* kDefaultFace = "DejaVu Sans";
    static constexpr int kDefaultPointSize10 = 120; // 16 pixels on a 96-dpi screen

private:
    // Where a position given by the view is drawn.
    QPoint Map(int x, int y) const;
    // The rectangle a figure fills: left..right-1 and top..bottom-1, as a device context draws it.
    QRect Figure(int left, int top, int right, int bottom) const;
    // Positions worked out between units, where the view's zoom puts them; nothing when the
    // context draws at one device pixel to the unit, where they are cut to whole units instead.
    std::optional<QPolygonF> Exact(const std::vector<CPointF>& points) const;
    void ApplyPenAndBrush();
    // Resolves the selected font once, when it or the mapping changes, not on every text.
    void ApplyFont();

    QPainter& m_painter;
    bool m_printing;
    CPen m_pen;
    CBrush m_brush;
    CFont m_font;
    QFont m_qFont;
    QFontMetricsF m_metrics{m_qFont};
    unsigned m_align = TA_LEFT | TA_TOP;
    COLORREF m_textColor = RGB(0, 0, 0);
    COLORREF m_bkColor = RGB(255, 255, 255);
    int m_bkMode = OPAQUE;
    CPoint m_current;
    double m_scale = 1.0; // device units per logical unit
    CViewTransform m_transform;
    std::optional<std::pair<CPoint, CPoint>> m_anchor; // the stretch a symbol is drawn along
};
