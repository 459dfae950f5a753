#pragma once

#include "document/TrabexDoc.h"
#include "testsupport/EditStructure.h"

#include <string>
#include <utility>
#include <vector>

// Problems for the solution view's tests, set up the way the definition stages leave them.
namespace problems {

struct MemberEnds {
    CPoint end1;
    CPoint end2;
    std::string cond1;
    std::string cond2;
};

// Every member in one property group: E = 200 kN/mm², A = 10 cm², I = 1000 cm⁴.
inline void Define(CTrabexDoc& doc, const std::vector<MemberEnds>& members) {
    CStructure& s = EditStructure(doc);
    for (const MemberEnds& m : members) {
        s.GetPoints().push_back(m.end1);
        s.GetPoints().push_back(m.end2);
    }
    for (const MemberEnds& m : members) {
        CBeam& beam =
            s.GetBeams().emplace_back(static_cast<int>(s.GetBeams().size()) + 1, m.end1, m.end2);
        beam.SetEnd1Cond(m.cond1);
        beam.SetEnd2Cond(m.cond2);
        beam.SetProperty(1);
        beam.OrderEnds();
        beam.ComputeLength();
    }
    CBeamProperties group;
    group.m_nProperty = 1;
    group.SetYoungsModulus(200);
    group.SetArea(10);
    group.SetSecondMoment(1000);
    s.GetProperties() = {group};
    bool pending = true;
    s.BuildJoints(pending);
    EditFlags(doc).m_bJointsPending = pending;
    EditFlags(doc).m_bPointsComplete = true;
    EditFlags(doc).m_bJointsVerified = true;
    EditFlags(doc).m_bPropertiesDefined = true;
    EditFlags(doc).m_bLoadsDefined = true;
    EditFlags(doc).m_bSupportsDefined = true;
    EditFlags(doc).m_bLoadsComplete = true;
}

// The 5 m cantilever fixed at (100, 100) with 10 kN downward at its tip (150, 100): the fixed
// end carries M1 = -50 kNm, the tip M2 = 0, and the shear is -10 kN all along.
inline void Cantilever(CTrabexDoc& doc) {
    Define(doc, {{{100, 100}, {150, 100}, "F", "N"}});
    EditStructure(doc).GetJoints()[1].SetVertLoad(10);
}

// The same member free at both ends: nothing holds it, so its stiffness matrix is singular.
inline void FloatingBeam(CTrabexDoc& doc) {
    Define(doc, {{{100, 100}, {150, 100}, "N", "N"}});
    EditStructure(doc).GetJoints()[1].SetVertLoad(10);
}

} // namespace problems
