/*
 * Collects a frame problem as plain specifications (property groups, beams with their end
 * conditions and member loads, and joint loads at points) and writes them out only when BuildInto
 * is called. The structure overload replaces the points, beams, joints and properties outright,
 * numbers the beams from 1 in the order they were added, and has the structure derive its joints
 * before joint loads are matched to them by position. The document overload builds a fresh
 * structure, hands it over and sets the definition flags for a fully defined problem that is not
 * yet solved. RigidFrame and the load helpers are shortcuts built on the same calls.
 */
#include "FrameBuilder.h"

#include "EditStructure.h"
#include "analysis/Structure.h"
#include "document/TrabexDoc.h"
#include "model/DrawingScale.h"

#include <utility>

// The number is stored directly and the rest through setters. Groups are kept in call order and
// copied to the structure as they are. Returns the builder so that calls can chain.
CFrameBuilder& CFrameBuilder::Group(int number, double youngs, double area, double secondMoment,
                                    double plasticModulus, double yieldStress) {
    CBeamProperties group;
    group.m_nProperty = number;
    group.SetYoungsModulus(youngs);
    group.SetArea(area);
    group.SetSecondMoment(secondMoment);
    group.SetPlasticModulus(plasticModulus);
    group.SetYieldStress(yieldStress);
    m_groups.push_back(group);
    return *this;
}

int CFrameBuilder::Beam(CPoint a, CPoint b, const std::string& condA, const std::string& condB,
                        int group) {
    // The returned index is the beam's position in m_beams, which is what Load expects. Nothing
    // checks here that the group number was defined.
    m_beams.push_back(BeamSpec{a, b, condA, condB, group, {}});
    return static_cast<int>(m_beams.size()) - 1;
}

CFrameBuilder& CFrameBuilder::Load(int beam, const CPureLoads& set) {
    // at() throws std::out_of_range for an index that Beam never returned. Load sets accumulate in
    // call order.
    m_beams.at(static_cast<std::size_t>(beam)).loads.push_back(set);
    return *this;
}

CFrameBuilder& CFrameBuilder::JointLoad(CPoint at, double horizontal, double vertical,
                                        double couple) {
    m_jointLoads.push_back(JointLoadSpec{at, horizontal, vertical, couple});
    return *this;
}

void CFrameBuilder::BuildInto(CStructure& structure) const {
    // Everything is cleared first, so building twice into one structure replaces the earlier build
    // instead of appending to it.
    structure.GetPoints().clear();
    structure.GetJoints().clear();
    structure.GetBeams().clear();
    structure.ResetNumbering();
    structure.GetProperties() = m_groups;
    for (const BeamSpec& spec : m_beams) {
        // Both ends are pushed for every beam, so a point shared by several beams appears once per
        // beam end.
        structure.GetPoints().push_back(spec.a);
        structure.GetPoints().push_back(spec.b);
        // The argument is evaluated before the new beam is added, so the first beam is numbered 0
        // + 1 = 1 and each later beam one more.
        CBeam& beam = structure.GetBeams().emplace_back(
            static_cast<int>(structure.GetBeams().size()) + 1, spec.a, spec.b);
        beam.ComputeLength();
        beam.OrderEnds();
        // OrderEnds may swap the ends. Comparing End1 with the given point shows whether it did,
        // so each condition stays with its own point. For example, with condA "F" at a, if a
        // becomes End2 then End2 gets "F".
        const bool swapped = beam.GetEnd1() != spec.a;
        beam.SetEnd1Cond(swapped ? spec.condB : spec.condA);
        beam.SetEnd2Cond(swapped ? spec.condA : spec.condB);
        beam.SetProperty(spec.group);
        beam.GetLoads() = spec.loads;
    }
    // BuildJoints takes the flag by reference. Its value afterwards is not read here.
    bool jointsPending = true;
    structure.BuildJoints(jointsPending);
    // Joint loads can only be placed once joints exist. Each matching joint has its values set,
    // not added, so when two loads name the same point the later one wins. A point with no joint
    // at it is ignored.
    for (const JointLoadSpec& load : m_jointLoads) {
        for (CJoint& joint : structure.GetJoints()) {
            if (joint.GetPos() == load.at) {
                joint.SetHorizLoad(load.horizontal);
                joint.SetVertLoad(load.vertical);
                joint.SetCouple(load.couple);
            }
        }
    }
}

void CFrameBuilder::BuildInto(CTrabexDoc& doc) const {
    // The structure is built locally and then moved into the document.
    CStructure structure;
    BuildInto(structure);
    doc.ReplaceStructure(std::move(structure));
    // The flags describe a completed definition with supports drawn and joints verified. m_bSolved
    // is false, so results still have to be computed.
    EditFlags(doc).m_bPointsComplete = true;
    EditFlags(doc).m_bJointsPending = false;
    EditFlags(doc).m_bJointsVerified = true;
    EditFlags(doc).m_bGeometryLocked = true;
    EditFlags(doc).m_bPropertiesDefined = true;
    EditFlags(doc).m_bLoadsDefined = true;
    EditFlags(doc).m_bSupportsDefined = true;
    EditFlags(doc).m_bSupportsNotDrawn = false;
    EditFlags(doc).m_bLoadsComplete = true;
    EditFlags(doc).m_bSolved = false;
}

CFrameBuilder CFrameBuilder::RigidFrame(int storeys, int bays) {
    // Pixel coordinates, with y growing downward. Each level's floor lies one storey above the
    // previous one: y = 420 - level * storey.
    constexpr int left = 40;
    constexpr int ground = 420;
    constexpr int bayMetres = 6;
    constexpr int bay = bayMetres * kPixelsPerMetre;
    constexpr int storey = 4 * kPixelsPerMetre;
    CFrameBuilder frame;
    frame.Group(1, 205, 64.6, 14140, 896, 0.275);
    // Each level adds bays + 1 columns and bays floor beams. With 2 storeys and 3 bays that is 8
    // columns, 6 floor beams and 2 joint loads.
    for (int level = 1; level <= storeys; ++level) {
        const int y = ground - level * storey;
        for (int column = 0; column <= bays; ++column) {
            const int x = left + column * bay;
            // A column runs from its lower point to its upper one. Only the first level's lower
            // ends get "F"; the columns above meet the floor below at "N".
            frame.Beam({x, y + storey}, {x, y}, level == 1 ? "F" : "N", "N");
        }
        for (int span = 0; span < bays; ++span) {
            const int x = left + span * bay;
            // The index returned by Beam goes straight to Load. The uniform load runs from 0 to
            // the bay's length in metres.
            frame.Load(frame.Beam({x, y}, {x + bay, y}, "N", "N"), UniformLoad(10, 0, bayMetres));
        }
        frame.JointLoad({left, y}, 5, 0, 0);
    }
    return frame;
}

// Each helper sets only its own fields and leaves the rest of the CPureLoads as
// default-constructed.
CPureLoads CFrameBuilder::PointLoad(double p, double at) {
    CPureLoads set;
    set.m_dPointLoad = p;
    set.m_dPointPos = at;
    return set;
}

CPureLoads CFrameBuilder::UniformLoad(double w, double from, double to) {
    CPureLoads set;
    set.m_dUniformLoad = w;
    set.m_dUniformFrom = from;
    set.m_dUniformTo = to;
    return set;
}

CPureLoads CFrameBuilder::GlobalPointLoad(double p, double at) {
    CPureLoads set;
    set.m_dGlobalPointLoad = p;
    set.m_dGlobalPointPos = at;
    return set;
}

CPureLoads CFrameBuilder::GlobalUniformLoad(double w, double from, double to) {
    CPureLoads set;
    set.m_dGlobalUniformLoad = w;
    set.m_dGlobalUniformFrom = from;
    set.m_dGlobalUniformTo = to;
    return set;
}
