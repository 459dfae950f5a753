/*
 * Stores what a confirmed loads or supports dialog hands back into the document's beams and
 * joints. Each function first checks the 1-based beam (and joint) number against its list and
 * every number for finiteness, so a refusal returns false before anything changes; success sets
 * the document's loads-defined or supports-defined flag.
 */
#include "ConfirmedInput.h"

#include "document/TrabexDoc.h"

#include <cmath>
#include <cstddef>
#include <initializer_list>

namespace {

bool AllFinite(std::initializer_list<double> values) {
    for (double v : values) {
        if (!std::isfinite(v)) {
            return false;
        }
    }
    return true;
}

// A 1-based number fits a list of size 3 for n from 1 to 3, and n=3 later indexes element 2; the
// cast runs only after n >= 1, so a negative n never wraps to a huge size.
template <class List> bool IsListNumber(const List& list, int n) {
    return n >= 1 && static_cast<std::size_t>(n) <= list.size();
}

} // namespace

bool ApplyConfirmedLoads(CTrabexDoc& doc, int nBeam, double dLength, const CPureLoads& loads) {
    std::vector<CBeam>& beams = doc.m_structure.GetBeams();
    if (!IsListNumber(beams, nBeam) ||
        !AllFinite({dLength, loads.m_dPointLoad, loads.m_dPointPos, loads.m_dUniformLoad,
                    loads.m_dUniformFrom, loads.m_dUniformTo, loads.m_dGlobalUniformLoad,
                    loads.m_dGlobalUniformFrom, loads.m_dGlobalUniformTo, loads.m_dGlobalPointLoad,
                    loads.m_dGlobalPointPos})) {
        return false;
    }
    CBeam& beam = beams[static_cast<std::size_t>(nBeam - 1)];
    // The set is appended after the beam's earlier ones, not put in their place.
    beam.GetLoads().push_back(loads);
    beam.SetLength(dLength);
    doc.m_bLoadsDefined = true;
    return true;
}

bool ApplyConfirmedSupports(CTrabexDoc& doc, int nBeam, const std::string& strEnd1,
                            const std::string& strEnd2, int nJoint, double dCouple,
                            double dVertLoad, double dHorizLoad) {
    std::vector<CBeam>& beams = doc.m_structure.GetBeams();
    std::vector<CJoint>& joints = doc.m_structure.GetJoints();
    // Joint number 0 skips the joint check, and later the joint update, so only the beam changes.
    if (!IsListNumber(beams, nBeam) || (nJoint != 0 && !IsListNumber(joints, nJoint)) ||
        !AllFinite({dCouple, dVertLoad, dHorizLoad})) {
        return false;
    }
    CBeam& beam = beams[static_cast<std::size_t>(nBeam - 1)];
    beam.SetEnd1Cond(strEnd1);
    beam.SetEnd2Cond(strEnd2);
    // Only a real joint takes the couple and loads.
    if (nJoint != 0) {
        CJoint& joint = joints[static_cast<std::size_t>(nJoint - 1)];
        joint.SetCouple(dCouple);
        joint.SetVertLoad(dVertLoad);
        joint.SetHorizLoad(dHorizLoad);
    }
    doc.m_bSupportsDefined = true;
    return true;
}
