#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

// The value types of the drawing platform: positions are whole pixels (or logical units).
struct CPoint {
    int x = 0;
    int y = 0;

    friend bool operator==(const CPoint&, const CPoint&) = default;
};

// A position worked out between whole units, for the contexts that can draw there.
struct CPointF {
    double x = 0;
    double y = 0;
};

// A worked-out coordinate cut to whole units toward zero, as the drawings have always placed
// them. A degenerate member (zero length) or an absurd result must not turn into an undefined
// conversion.
inline int Trunc(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(value, lowest, highest));
}

inline CPoint Trunc(CPointF p) {
    return CPoint{Trunc(p.x), Trunc(p.y)};
}

struct CSize {
    int cx = 0;
    int cy = 0;

    friend bool operator==(const CSize&, const CSize&) = default;
};

struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    friend bool operator==(const CRect&, const CRect&) = default;
};

// Colours are 0x00BBGGRR, as the drawing interface has always stored them.
using COLORREF = std::uint32_t;

constexpr COLORREF RGB(int r, int g, int b) {
    return static_cast<COLORREF>(r & 0xff) | (static_cast<COLORREF>(g & 0xff) << 8) |
           (static_cast<COLORREF>(b & 0xff) << 16);
}
constexpr int GetRValue(COLORREF c) {
    return static_cast<int>(c & 0xff);
}
constexpr int GetGValue(COLORREF c) {
    return static_cast<int>((c >> 8) & 0xff);
}
constexpr int GetBValue(COLORREF c) {
    return static_cast<int>((c >> 16) & 0xff);
}
