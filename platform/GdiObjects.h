#pragma once

#include "Types.h"

#include <string>

// Pens, brushes and fonts are plain values: selecting one into a context copies it, and the
// context hands back the one it replaces so that the caller can put it back.

enum PenStyle { PS_SOLID = 0, PS_DASH = 1, PS_DOT = 2, PS_NULL = 5 };

struct CPen {
    int style = PS_SOLID;
    int width = 1;
    COLORREF color = RGB(0, 0, 0);

    friend bool operator==(const CPen&, const CPen&) = default;
};

struct CBrush {
    bool hollow = false;
    COLORREF color = RGB(255, 255, 255);

    static CBrush Solid(COLORREF c) { return CBrush{false, c}; }
    static CBrush Hollow() { return CBrush{true, RGB(0, 0, 0)}; }
    friend bool operator==(const CBrush&, const CBrush&) = default;
};

// A font is either given in tenths of a point, relative to the context it is made for, or with
// an explicit height in logical units. Escapement is in tenths of a degree: 900 is upward text.
struct CFont {
    std::string face;    // empty: the context's default font
    int pointSize10 = 0; // > 0: point-size font
    int height = 0;      // explicitly sized font when pointSize10 == 0 (negative: character height)
    int escapement = 0;
    int weight = 400;
    bool italic = false;

    static CFont Point(int tenths, std::string faceName) {
        CFont f;
        f.face = std::move(faceName);
        f.pointSize10 = tenths;
        return f;
    }
    static CFont Sized(int h, std::string faceName, int escapementTenths = 0, int w = 400) {
        CFont f;
        f.face = std::move(faceName);
        f.height = h;
        f.escapement = escapementTenths;
        f.weight = w;
        return f;
    }
    bool IsDefault() const { return face.empty() && pointSize10 == 0 && height == 0; }
    friend bool operator==(const CFont&, const CFont&) = default;
};
