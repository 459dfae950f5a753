/*
 * Keeps a structure's model and its prepared state. Joints are made from points, and beams take
 * their property groups' values and local stiffness matrices. Numbering and results can be
 * cleared.
 */
#include "Structure.h"

#include "JointIndex.h"
#include "PropertyIndex.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>

// Only the five model lists are copied; this object's degree-of-freedom counts, stiffness terms
// and results stay as they were.
CStructure& CStructure::operator=(const CStructure& other) {
    if (this != &other) {
        m_vecDofJoints = other.m_vecDofJoints;
        m_vecJoints = other.m_vecJoints;
        m_vecPoints = other.m_vecPoints;
        m_vecProperties = other.m_vecProperties;
        m_vecBeams = other.m_vecBeams;
    }
    return *this;
}

// A joint for every point at a new position, numbered by first appearance.
void CStructure::BuildJoints(bool& jointsPending) {
    std::unordered_set<std::uint64_t, PositionKeyHash> known;
    for (const CJoint& joint : m_vecJoints) {
        known.insert(PositionKey(joint.GetPos()));
    }
    for (const CPoint& point : m_vecPoints) {
        if (known.insert(PositionKey(point)).second) {
            // Joints are numbered from 1, so with three joints already present the next one made
            // is 4.
            m_vecJoints.emplace_back(static_cast<int>(m_vecJoints.size()) + 1, point, "N");
        }
    }
    ApplyDecidingBeams();
    jointsPending = false;
}

// A beam whose number no group carries keeps the values it had, as FetchProperties leaves them.
void CStructure::AssignProperties() {
    const CPropertyIndex groups(m_vecProperties);
    for (CBeam& beam : m_vecBeams) {
        if (const CBeamProperties* group = groups.Find(beam.GetProperty())) {
            beam.TakeProperties(*group);
        }
    }
}

void CStructure::ComputeElementStiffness() {
    // Groups are taken again here, so the stiffness follows the current groups whether or not
    // AssignProperties ran.
    const CPropertyIndex groups(m_vecProperties);
    for (CBeam& beam : m_vecBeams) {
        if (const CBeamProperties* group = groups.Find(beam.GetProperty())) {
            beam.TakeProperties(*group);
        }
        const double p = beam.StiffEA_L();
        const double q = beam.Stiff12EI_L3();
        const double r = beam.Stiff6EI_L2();
        const double s = beam.Stiff4EI_L();
        const double t = beam.Stiff2EI_L();
        // The plane frame element in local axes: rows 0 to 2 belong to end 1 and rows 3 to 5 to
        // end 2.
        const double k[6][6] = {
            {p, 0, 0, -p, 0, 0}, {0, q, r, 0, -q, r},   {0, r, s, 0, -r, t},
            {-p, 0, 0, p, 0, 0}, {0, -q, -r, 0, q, -r}, {0, r, t, 0, -r, s},
        };
        beam.GetLocalStiffness().Assign(k);
    }
}

void CStructure::ResetNumbering() {
    m_vecDofJoints.clear();
    m_nDof = 0;
    m_nNormalJoints = 0;
}

void CStructure::DropResults() {
    // With m_nDof back at 0, Solve reports that all ends are fixed until the joints are numbered
    // again.
    ResetNumbering();
    m_matDisplacements.SetZero();
    m_stiffnessTerms.clear();
    for (CBeam& beam : m_vecBeams) {
        beam.DropResults();
    }
}
