#pragma once

#include "Types.h"

#include <optional>
#include <string>
#include <string_view>

// Where the problem's coordinates land in a view's window: window = problem x zoom + offset,
// the same zoom on both axes. Only positions are mapped; pens, fonts and symbols keep their size
// on the screen. Zoom 1 with no offset is the picture as the views always drew it.
class CViewTransform {
public:
    static constexpr double kMinZoom = 0.25;
    static constexpr double kMaxZoom = 40.0;
    static constexpr double kStep = 1.25; // one wheel notch or one Ctrl +/-

    double Zoom() const { return m_dZoom; }
    double OffsetX() const { return m_dOffsetX; }
    double OffsetY() const { return m_dOffsetY; }
    bool IsIdentity() const { return m_dZoom == 1.0 && m_dOffsetX == 0.0 && m_dOffsetY == 0.0; }

    // The window pixel a problem point is drawn at.
    CPoint ToWindow(CPoint problem) const;
    // The problem point whose pixel (at zoom 1, the pixel it fills) holds the window pixel's
    // centre. At zoom 1 with a whole-pixel offset it is the window pixel moved by the offset, so
    // that a click stores the same point at any zoom.
    CPoint ToProblem(CPoint window) const;

    // Multiplies the zoom by factor (held within the limits), keeping the problem point under
    // the window position where it is.
    void ZoomAbout(double factor, double windowX, double windowY);
    void PanBy(double dx, double dy);
    void SetOffset(double x, double y);
    // The largest zoom (within the limits) at which the extent fits the window with margin
    // pixels on every side, centred. An empty window leaves the transform as it is.
    void Fit(const CRect& extent, CSize window, int margin);
    void Reset() { *this = CViewTransform{}; }

    // "zoom offsetX offsetY", locale-proof, for the settings store; text that is not three finite
    // numbers with a zoom within the limits gives nothing.
    std::string ToText() const;
    static std::optional<CViewTransform> FromText(std::string_view text);

    friend bool operator==(const CViewTransform&, const CViewTransform&) = default;

private:
    void SnapToWholePixels();

    double m_dZoom = 1.0;
    double m_dOffsetX = 0.0;
    double m_dOffsetY = 0.0;
};
