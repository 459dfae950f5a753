#pragma once

#include "platform/DC.h"

#include <string>
#include <vector>

// The state a context had when an operation was recorded.
struct DrawState {
    CPen pen;
    CBrush brush;
    CFont font;
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    unsigned textAlign = TA_LEFT | TA_TOP;

    friend bool operator==(const DrawState&, const DrawState&) = default;
};

enum class DrawKind { Text, Line, Rectangle, Ellipse, Polygon, FillRect };

struct DrawOp {
    DrawKind kind = DrawKind::Text;
    std::vector<CPoint> points; // text: its reference point; line: from, to; shapes: corners
    std::string text;
    COLORREF fillColor = 0; // FillSolidRect only
    DrawState state;
};

// A drawing context that draws nothing and remembers everything, for tests.
class CRecordingDC : public CDC {
public:
    // dpi: the device's dots per inch, which a point-size font's height follows.
    explicit CRecordingDC(bool printing = false, int dpi = kScreenDpi)
        : m_printing(printing), m_dpi(dpi) {}

    CPen SelectObject(const CPen& pen) override;
    CBrush SelectObject(const CBrush& brush) override;
    CFont SelectObject(const CFont& font) override;

    unsigned SetTextAlign(unsigned flags) override;
    unsigned GetTextAlign() const override { return m_state.textAlign; }
    COLORREF SetTextColor(COLORREF color) override;
    COLORREF GetTextColor() const override { return m_state.textColor; }
    COLORREF SetBkColor(COLORREF color) override;
    COLORREF GetBkColor() const override { return m_state.bkColor; }
    int SetBkMode(int mode) override;
    int GetBkMode() const override { return m_state.bkMode; }

    void TextOut(int x, int y, const std::string& text) override;
    CSize GetTextExtent(const std::string& text) const override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void Polygon(const std::vector<CPoint>& points) override;
    void FillSolidRect(const CRect& rect, COLORREF color) override;

    void SetIsotropicMapping(CSize windowExt, CSize viewportExt) override;
    CRect DPtoLP(const CRect& deviceRect) const override;
    bool IsPrinting() const override { return m_printing; }

    const std::vector<DrawOp>& Ops() const { return m_ops; }
    const DrawState& State() const { return m_state; }
    std::vector<std::string> Texts() const;
    const DrawOp* FindText(const std::string& text) const;
    std::vector<const DrawOp*> OpsOfKind(DrawKind kind) const;
    void Clear() { m_ops.clear(); }

    // Recorded text is given this many units per character. It is kLineHeight high in the
    // default font, as high as its size at the context's resolution in a point-size font (10
    // points at 600 dpi: 83 units), and its character height in an explicitly sized font.
    static constexpr int kCharWidth = 8;
    static constexpr int kLineHeight = 16;
    static constexpr int kScreenDpi = 96;

private:
    void Record(DrawKind kind, std::vector<CPoint> points, std::string text = {},
                COLORREF fill = 0);

    int TextHeight() const;

    bool m_printing;
    int m_dpi;
    DrawState m_state;
    CPoint m_current;
    double m_scale = 1.0;
    std::vector<DrawOp> m_ops;
};
