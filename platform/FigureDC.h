#pragma once

#include "DC.h"

// Draws a figure into a box of another context, such as a drawing of the frame on a page of a
// report. The figure's coordinates inside `window` are mapped into `box` with one scale on both
// axes (the largest at which the window fits, but at most `maxScale`), centred in the box.
//
// Only positions follow the figure's scale. Pen widths and explicitly sized text are given in
// figure units as the views give them, and take `strokeScale` target units each, so that lines
// and labels keep one weight on paper however large the figure is drawn; point-size text keeps
// its points. Text extents are told in figure units, so that placing labels works in the
// figure's own coordinates. Symbols are drawn at the figure's scale, as on a printed page.
class CFigureDC : public CDC {
public:
    CFigureDC(CDC& target, const CRect& window, const CRect& box, double strokeScale,
              double maxScale);

    double Scale() const { return m_scale; }
    CPoint ToTarget(CPoint figure) const;
    CPoint ToFigure(CPoint target) const;
    // The figure's coordinates that the whole box shows (the window and what the centring
    // leaves around it).
    CRect VisibleWindow() const;

    CPen SelectObject(const CPen& pen) override;
    CBrush SelectObject(const CBrush& brush) override;
    CFont SelectObject(const CFont& font) override;

    unsigned SetTextAlign(unsigned flags) override { return m_target.SetTextAlign(flags); }
    unsigned GetTextAlign() const override { return m_target.GetTextAlign(); }
    COLORREF SetTextColor(COLORREF color) override { return m_target.SetTextColor(color); }
    COLORREF GetTextColor() const override { return m_target.GetTextColor(); }
    COLORREF SetBkColor(COLORREF color) override { return m_target.SetBkColor(color); }
    COLORREF GetBkColor() const override { return m_target.GetBkColor(); }
    int SetBkMode(int mode) override { return m_target.SetBkMode(mode); }
    int GetBkMode() const override { return m_target.GetBkMode(); }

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

    // The figure's mapping is fixed by its box: a drawing that asks for one of its own keeps it.
    void SetIsotropicMapping(CSize /*windowExt*/, CSize /*viewportExt*/) override {}
    CRect DPtoLP(const CRect& targetRect) const override;
    bool IsPrinting() const override { return m_target.IsPrinting(); }

private:
    int Stroke(int figureUnits) const;
    std::vector<CPointF> Mapped(const std::vector<CPointF>& points) const;

    CDC& m_target;
    double m_scale = 1.0;
    double m_strokeScale = 1.0;
    double m_originX = 0.0; // where the figure's (0, 0) lands on the target
    double m_originY = 0.0;
    CRect m_box;
    CPen m_pen;
    CFont m_font;
};
