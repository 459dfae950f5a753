#pragma once

#include <vector>

class CBeam;

// A beam's member loads as the analysis applies them, resolved into the beam's own axes.
//
// Across the member, every load acts in the direction that gives a sagging free moment on a
// horizontal or inclined beam (downward) and a hogging one on a column (towards +x, end 1 on
// top); `freeMomentSign` turns the free moment of these loads into the sagging-positive bending
// moment. The vertical loads of an inclined beam enter across the member with their components
// (cos x P, cos² x w per metre of member) and along it with the rest; on any other beam they
// never entered the analysis and are left out here too.
//
// Along the member, a load is positive in the direction from end 1 to end 2.
struct PointTerm {
    double load = 0; // kN
    double at = 0;   // metres from end 1
};
struct UniformTerm {
    double load = 0; // kN per metre of member
    double from = 0; // metres from end 1
    double to = 0;
};
struct MemberLoadTerms {
    std::vector<PointTerm> acrossPoints;
    std::vector<UniformTerm> acrossUniform;
    std::vector<PointTerm> alongPoints;
    std::vector<UniformTerm> alongUniform;
    double freeMomentSign = 1;
};

MemberLoadTerms LoadTermsOf(const CBeam& beam);
