#pragma once

#include "model/Beam.h"
#include "model/DrawingScale.h"
#include "platform/Types.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

// The solution view's diagrams all stand on their members the same way: this is where an
// ordinate lands on the drawing.

enum class MemberShape { Vertical, InclinedRising, InclinedFalling, Horizontal };

// Where the ordinate d at position s metres from end 1 lands for one member. Sagging ordinates
// fall below a horizontal member, left of a vertical one and to the lower side of an inclined one.
class DiagramAxes {
public:
    explicit DiagramAxes(const CBeam& beam)
        : m_end1(beam.GetEnd1()), m_end2(beam.GetEnd2()), m_shape(ShapeOf(beam)) {
        const double across = kPixelsPerMetre * beam.GetLength();
        m_cx =
            static_cast<double>(std::llabs(static_cast<long long>(m_end2.x) - m_end1.x)) / across;
        m_cy =
            static_cast<double>(std::llabs(static_cast<long long>(m_end2.y) - m_end1.y)) / across;
    }

    // Diagram coordinates are worked out in double and cut to whole units toward zero.
    CPoint At(double s, double d) const { return Trunc(AtF(s, d)); }
    CPointF AtF(double s, double d) const {
        const double x1 = m_end1.x;
        const double y1 = m_end1.y;
        const double along = kPixelsPerMetre * s;
        switch (m_shape) {
        case MemberShape::Vertical:
            return CPointF{x1 - d, y1 + along};
        case MemberShape::InclinedRising:
            return CPointF{x1 + (along * m_cx + d * m_cy), y1 + (d * m_cx - along * m_cy)};
        case MemberShape::InclinedFalling:
            return CPointF{x1 + (along * m_cx - d * m_cy), y1 + (d * m_cx + along * m_cy)};
        case MemberShape::Horizontal:
            break;
        }
        return CPointF{x1 + along, y1 + d};
    }

    // The moment polygon of a straight member closes on the member line at the position reached
    // after its last sample; an inclined one closes at end 2.
    CPoint MomentClosing(double s) const {
        const double along = kPixelsPerMetre * s;
        switch (m_shape) {
        case MemberShape::Vertical:
            return CPoint{m_end2.x, Trunc(m_end1.y + along)};
        case MemberShape::Horizontal:
            return CPoint{Trunc(m_end1.x + along), m_end2.y};
        case MemberShape::InclinedRising:
        case MemberShape::InclinedFalling:
            break;
        }
        return m_end2;
    }

    CPoint End1() const { return m_end1; }
    CPoint End2() const { return m_end2; }

private:
    // The vertical test comes first: a steep member counts as vertical even when both its
    // projections make it inclined as well.
    static MemberShape ShapeOf(const CBeam& beam) {
        if (beam.IsVertical()) {
            return MemberShape::Vertical;
        }
        if (beam.IsInclinedAsDrawn()) {
            return beam.GetEnd2().y < beam.GetEnd1().y ? MemberShape::InclinedRising
                                                       : MemberShape::InclinedFalling;
        }
        return MemberShape::Horizontal;
    }

    CPoint m_end1;
    CPoint m_end2;
    MemberShape m_shape;
    double m_cx = 0;
    double m_cy = 0;
};
