#pragma once

#include "MemberLoadTerms.h"

class CBeam;
class CStructure;

// The deflected shape of one solved beam: the true elastic curve, not the chord between its
// displaced ends.
//
// Across the member the curve v(s) solves EI v'' = M(s) with v(0) = v1 and v(L) = v2, where M
// is the sagging-positive bending moment of the analysis: the straight line between the end
// moments plus the free moment of the member loads on a simple span. For a member rigidly joined
// at both ends this is the cubic through the end displacements and rotations plus the particular
// solution of its loads; written through the end moments it stays right at a released (pinned)
// end, whose rotation is not the joint's. v is measured in the member's transverse direction
// (the MemberAxes v of an inclined or horizontal beam, +x on a column), in metres.
//
// Along the member the displacement runs linearly between the end values: the axial strain of
// the loads along an inclined member is left out, as it is far below what a drawing shows.
class CElasticCurve {
public:
    struct Displacement {
        double x = 0; // metres, to the right
        double y = 0; // metres, upward
    };
    struct Extreme {
        double s = 0;     // metres from end 1
        double value = 0; // metres
    };

    static CElasticCurve Of(const CStructure& structure, const CBeam& beam);

    double Length() const { return m_length; }
    // The transverse displacement and its slope at s metres from end 1.
    double Across(double s) const;
    double Slope(double s) const;
    double Along(double s) const;
    // The displacement at s in global axes.
    Displacement At(double s) const;
    // The largest transverse deflection from the chord through the displaced ends (its sign
    // kept), where the slope of the deflection vanishes; zero at end 1 when the member stays
    // straight.
    Extreme LargestDeflectionFromChord() const;
    // Where the displacement in global axes is largest, and its size.
    Extreme LargestDisplacement() const;

private:
    // The curve's part that vanishes at both ends, times EI, and its slope.
    double Bending(double s) const;
    double BendingSlope(double s) const;
    double Primitive2(double s) const;
    double Primitive1(double s) const;

    MemberLoadTerms m_loads;
    double m_length = 0;
    double m_ei = 0; // kNm²
    double m_m1 = 0; // kNm, sagging positive
    double m_m2 = 0;
    double m_r1 = 0; // simple-span reaction at end 1, kN
    double m_u1 = 0; // along, metres
    double m_u2 = 0;
    double m_v1 = 0; // across, metres
    double m_v2 = 0;
    double m_ux = 1; // global directions of the member axes
    double m_uy = 0;
    double m_vx = 0;
    double m_vy = 1;
    double m_closing = 0; // Primitive2(L) / L
};
