// The member-load symbols: bars for distributed loads and arrows for point loads, with their
// values, 10 pixels to the metre along the member.

#include "TrabexView.h"

#include "PixelCoordinate.h"
#include "document/TrabexDoc.h"
#include "model/DrawingScale.h"
#include "platform/DC.h"
#include "platform/Format.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr COLORREF kLoadPen = RGB(248, 1, 45);
constexpr COLORREF kLoadFill = RGB(0, 0, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

constexpr double kArrow = 30; // shaft length
constexpr double kHead = 6;   // head stroke offsets
constexpr double kBar = 10;   // height of a distributed-load bar

enum class MemberKind { Horizontal, Vertical, Inclined };

// Nearly level members carry their symbols as horizontal ones, nearly plumb ones as columns.
MemberKind KindOf(const CBeam& beam) {
    const CPoint a = beam.GetEnd1();
    const CPoint b = beam.GetEnd2();
    if (std::abs(a.y - b.y) < 3) {
        return MemberKind::Horizontal;
    }
    return std::abs(a.x - b.x) < 3 ? MemberKind::Vertical : MemberKind::Inclined;
}

void DrawLoadLabel(CDC& dc, int x, int y, double value) {
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(kBlack);
    dc.TextOut(x, y, FormatFixed(value, 2));
}

struct Vec {
    double x = 0;
    double y = 0;
};
Vec operator+(Vec a, Vec b) {
    return {a.x + b.x, a.y + b.y};
}
Vec operator-(Vec a, Vec b) {
    return {a.x - b.x, a.y - b.y};
}
Vec operator*(double k, Vec a) {
    return {k * a.x, k * a.y};
}
CPoint Pixel(Vec v) {
    return CPoint{ToPixel(v.x), ToPixel(v.y)};
}

// The frame of a symbol drawn at right angles to an inclined member: u runs along the member
// from end 1 towards end 2, n is the unit normal on the upper side for a positive value and on
// the lower side for a negative one.
struct MemberAxes {
    Vec origin;
    Vec u;
    Vec n;
    Vec At(double metres) const { return origin + (kPixelsPerMetre * metres) * u; }
};

MemberAxes AxesOf(int x1, int y1, int x2, int y2, double dValue, double dSin, double dCos) {
    const bool rising = y2 < y1;
    MemberAxes axes;
    axes.origin = Vec{static_cast<double>(x1), static_cast<double>(y1)};
    const double along = x2 < x1 ? -dCos : dCos;
    axes.u = Vec{along, rising ? -dSin : dSin};
    // Of the two normals of u, the one pointing up the screen.
    Vec upper = along >= 0 ? Vec{axes.u.y, -axes.u.x} : Vec{-axes.u.y, axes.u.x};
    axes.n = dValue > 0 ? upper : -1.0 * upper;
    return axes;
}

} // namespace

void CTrabexView::DrawMemberLoads(CDC& dc) {
    CSelectObject<CPen> pen(dc, CPen{PS_SOLID, 2, kLoadPen});
    CSelectObject<CBrush> brush(dc, CBrush::Solid(kLoadFill));
    for (const CBeam& beam : GetDocument()->GetStructure().GetBeams()) {
        for (const CPureLoads& set : beam.GetLoads()) {
            switch (KindOf(beam)) {
            case MemberKind::Horizontal:
                DrawHorizontalMemberLoads(dc, beam, set);
                break;
            case MemberKind::Vertical:
                DrawVerticalMemberLoads(dc, beam, set);
                break;
            case MemberKind::Inclined:
                DrawInclinedMemberLoads(dc, beam, set);
                break;
            }
        }
    }
}

// A positive load acts downward: its bar sits on top of the member, its arrow points down
// onto it.
void CTrabexView::DrawHorizontalMemberLoads(CDC& dc, const CBeam& beam, const CPureLoads& set) {
    const double x1 = beam.GetEnd1().x;
    const double y1 = beam.GetEnd1().y;
    const double sense = beam.GetEnd1().x < beam.GetEnd2().x ? 1 : -1;
    auto X = [&](double d) { return x1 + sense * kPixelsPerMetre * d; };
    if (set.m_dUniformLoad != 0) {
        const double side = set.m_dUniformLoad > 0 ? -1 : 1;
        DrawUniformLoad(dc, X(set.m_dUniformFrom), y1, X(set.m_dUniformTo), y1 + side * kBar,
                        set.m_dUniformLoad);
    }
    if (set.m_dPointLoad != 0) {
        const double side = set.m_dPointLoad > 0 ? -1 : 1;
        const double x = X(set.m_dPointPos);
        DrawPointLoad(dc, x, y1 + side * kArrow, x, y1, x - kHead, y1 + side * kHead, x, y1,
                      x + kHead, y1 + side * kHead, set.m_dPointLoad);
    }
}

// A positive load acts to the right: its bar stands left of the column, its arrow comes from
// the left.
void CTrabexView::DrawVerticalMemberLoads(CDC& dc, const CBeam& beam, const CPureLoads& set) {
    const double x1 = beam.GetEnd1().x;
    const double y1 = beam.GetEnd1().y;
    const double sense = beam.GetEnd1().y < beam.GetEnd2().y ? 1 : -1;
    auto Y = [&](double d) { return y1 + sense * kPixelsPerMetre * d; };
    if (set.m_dUniformLoad != 0) {
        const double side = set.m_dUniformLoad > 0 ? -1 : 1;
        DrawUniformLoad(dc, x1, Y(set.m_dUniformFrom), x1 + side * kBar, Y(set.m_dUniformTo),
                        set.m_dUniformLoad);
    }
    if (set.m_dPointLoad != 0) {
        const double side = set.m_dPointLoad > 0 ? -1 : 1;
        const double y = Y(set.m_dPointPos);
        DrawPointLoad(dc, x1 + side * kArrow, y, x1, y, x1 + side * kHead, y - kHead, x1, y,
                      x1 + side * kHead, y + kHead, set.m_dPointLoad);
    }
}

void CTrabexView::DrawInclinedMemberLoads(CDC& dc, const CBeam& beam, const CPureLoads& set) {
    const CPoint a = beam.GetEnd1();
    const CPoint b = beam.GetEnd2();
    if (set.m_dGlobalUniformLoad != 0) {
        DrawGlobalUniformLoad(dc, beam, set);
    }
    if (set.m_dGlobalPointLoad != 0) {
        DrawGlobalPointLoad(dc, beam, set);
    }
    if (set.m_dPointLoad != 0) {
        DrawInclinedPointLoad(dc, a.x, a.y, b.x, b.y, set.m_dPointPos, set.m_dPointLoad, beam.Sin(),
                              beam.Cos());
    }
    if (set.m_dUniformLoad != 0) {
        DrawInclinedUniformLoad(dc, a.x, a.y, b.x, b.y, set.m_dUniformFrom, set.m_dUniformTo,
                                set.m_dUniformLoad, beam.Sin(), beam.Cos());
    }
}

// An upright bar over the horizontal extent of the loaded part: a positive load sits on top of
// the part's higher end, a negative one hangs below its lower end.
void CTrabexView::DrawGlobalUniformLoad(CDC& dc, const CBeam& beam, const CPureLoads& set) {
    const double x1 = beam.GetEnd1().x;
    const double y1 = beam.GetEnd1().y;
    const double dx = std::abs(beam.GetEnd1().x - beam.GetEnd2().x);
    const double dy = std::abs(beam.GetEnd1().y - beam.GetEnd2().y);
    const double length = beam.GetLength();
    auto px = [&](double d) { return d * dx / length; };
    auto py = [&](double d) { return d * dy / length; };
    const double g1 = set.m_dGlobalUniformFrom;
    const double g2 = set.m_dGlobalUniformTo;
    const double w = set.m_dGlobalUniformLoad;
    const bool rightward = beam.GetEnd1().x < beam.GetEnd2().x;
    const bool rising = beam.GetEnd2().y < beam.GetEnd1().y;
    // Horizontal positions along the member's direction. The rectangle's second corner carries
    // the label: for a positive load over g1, except on a member that falls to the left; for a
    // negative load over g2 on a rising member, over g1 otherwise.
    auto X = [&](double d) { return rightward ? x1 + px(d) : x1 - px(d); };
    double first[2];
    double second[2];
    if (w > 0) {
        if (rising) {
            first[1] = y1 - py(g2);
            second[1] = y1 - kBar - py(g2);
        } else {
            first[1] = y1 + py(g1);
            second[1] = y1 - kBar + py(g1);
        }
        const bool labelAtStart = rightward || rising;
        first[0] = X(labelAtStart ? g2 : g1);
        second[0] = X(labelAtStart ? g1 : g2);
    } else {
        if (rising) {
            first[1] = y1 - py(g1);
            second[1] = y1 + kBar - py(g1);
        } else {
            first[1] = y1 + py(g2);
            second[1] = y1 + kBar + py(g2);
        }
        const bool labelAtEnd = rising;
        first[0] = X(labelAtEnd ? g1 : g2);
        second[0] = X(labelAtEnd ? g2 : g1);
    }
    DrawUniformLoad(dc, first[0], first[1], second[0], second[1], w);
}

// An upright arrow onto the member at the load's position.
void CTrabexView::DrawGlobalPointLoad(CDC& dc, const CBeam& beam, const CPureLoads& set) {
    const double x1 = beam.GetEnd1().x;
    const double y1 = beam.GetEnd1().y;
    const double dx = std::abs(beam.GetEnd1().x - beam.GetEnd2().x);
    const double dy = std::abs(beam.GetEnd1().y - beam.GetEnd2().y);
    const double length = beam.GetLength();
    const double p = set.m_dGlobalPointPos;
    const bool rightward = beam.GetEnd1().x < beam.GetEnd2().x;
    const bool rising = beam.GetEnd2().y < beam.GetEnd1().y;
    const double x = rightward ? x1 + p * dx / length : x1 - p * dx / length;
    const double y = rising ? y1 - p * dy / length : y1 + p * dy / length;
    const double side = set.m_dGlobalPointLoad > 0 ? -1 : 1;
    DrawPointLoad(dc, x, y + side * kArrow, x, y, x - kHead, y + side * kHead, x, y, x + kHead,
                  y + side * kHead, set.m_dGlobalPointLoad);
}

void CTrabexView::DrawUniformLoad(CDC& dc, double xA, double yA, double xB, double yB,
                                  double dValue) {
    const CPoint a{ToPixel(xA), ToPixel(yA)};
    const CPoint b{ToPixel(xB), ToPixel(yB)};
    // The bar lies along its member at a's side, kBar thick across it.
    const bool bLevel = std::abs(b.y - a.y) == static_cast<int>(kBar);
    const CSymbolScope symbol(dc, a, bLevel ? CPoint{b.x, a.y} : CPoint{a.x, b.y});
    dc.Rectangle(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
    DrawLoadLabel(dc, b.x, b.y, dValue);
}

void CTrabexView::DrawPointLoad(CDC& dc, double xP1, double yP1, double xP2, double yP2, double xP3,
                                double yP3, double xP4, double yP4, double xP5, double yP5,
                                double dValue) {
    const CSymbolScope symbol(dc, CPoint{ToPixel(xP2), ToPixel(yP2)});
    dc.MoveTo(ToPixel(xP1), ToPixel(yP1));
    dc.LineTo(ToPixel(xP2), ToPixel(yP2));
    dc.MoveTo(ToPixel(xP3), ToPixel(yP3));
    dc.LineTo(ToPixel(xP4), ToPixel(yP4));
    dc.LineTo(ToPixel(xP5), ToPixel(yP5));
    DrawLoadLabel(dc, ToPixel(xP1), ToPixel(yP1), dValue);
}

// An arrow at right angles to the member, its tip on the member at dPos metres from end 1.
void CTrabexView::DrawInclinedPointLoad(CDC& dc, int x1, int y1, int x2, int y2, double dPos,
                                        double dValue, double dSin, double dCos) {
    const MemberAxes axes = AxesOf(x1, y1, x2, y2, dValue, dSin, dCos);
    const Vec tip = axes.At(dPos);
    const Vec tail = tip + kArrow * axes.n;
    const CPoint tipPixel = Pixel(tip);
    const CPoint tailPixel = Pixel(tail);
    const CSymbolScope symbol(dc, tipPixel);
    dc.MoveTo(tipPixel.x, tipPixel.y);
    dc.LineTo(tailPixel.x, tailPixel.y);
    const CPoint head1 = Pixel(tip + kHead * axes.u + kHead * axes.n);
    const CPoint head2 = Pixel(tip - kHead * axes.u + kHead * axes.n);
    dc.MoveTo(head1.x, head1.y);
    dc.LineTo(tipPixel.x, tipPixel.y);
    dc.LineTo(head2.x, head2.y);
    DrawLoadLabel(dc, tailPixel.x, tailPixel.y, dValue);
}

// A band 10 pixels wide along the loaded part, on the side the load comes from.
void CTrabexView::DrawInclinedUniformLoad(CDC& dc, int x1, int y1, int x2, int y2, double dFrom,
                                          double dTo, double dValue, double dSin, double dCos) {
    const MemberAxes axes = AxesOf(x1, y1, x2, y2, dValue, dSin, dCos);
    const Vec from = axes.At(dFrom);
    const Vec to = axes.At(dTo);
    const CSymbolScope symbol(dc, Pixel(from), Pixel(to));
    dc.Polygon({Pixel(from), Pixel(to), Pixel(to + kBar * axes.n), Pixel(from + kBar * axes.n)});
    const CPoint label = Pixel(from + kBar * axes.n + (5 * (dTo - dFrom)) * axes.u);
    DrawLoadLabel(dc, label.x, label.y, dValue);
}
