/*
 * Builds the five result tables of a solved structure, in the order joints, beams, property
 * groups, member loads and joint loads. Each table takes its rows straight from the structure's
 * lists. The beam table also adds the end forces and the extremes of the sampled moments and
 * shears. A cell with no value holds kNone, which the CSV writes as an empty field.
 */
#include "ResultTables.h"

#include "analysis/JointDisplacements.h"
#include "analysis/JointIndex.h"
#include "analysis/Reactions.h"
#include "analysis/Structure.h"
#include "model/DrawingScale.h"
#include "model/EndCondition.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace {

// A NaN marks an empty cell, such as a reaction of a joint without a support.
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
constexpr double kMillimetresPerMetre = 1000;
constexpr double kMilliradiansPerRadian = 1000;

// The table's cells hold numbers as doubles; a count or a number the user gave is exact in one.
double Whole(int n) {
    return static_cast<double>(n);
}

std::string SupportName(const CJoint& joint) {
    const std::string support = joint.GetSupport();
    // Any support that is neither normal nor pinned is called fixed.
    return IsNormal(support) ? "none" : IsPinned(support) ? "pinned" : "fixed";
}

// One row per joint, in list order, with the reaction columns filled only where SupportReactions
// lists that joint.
ResultTable JointTable(const CStructure& structure) {
    ResultTable table{"joints",
                      {"Joint", "x (m)", "y (m)", "dx (mm)", "dy (mm)", "Rotation (mrad)",
                       "Support", "Rx (kN)", "Ry (kN)", "M (kNm)"},
                      {}};
    std::map<int, SupportReaction> reactions;
    for (const SupportReaction& r : SupportReactions(structure)) {
        // The map is keyed by joint number; emplace keeps the first reaction given for a number.
        reactions.emplace(r.joint, r);
    }
    const std::vector<CJoint>& joints = structure.GetJoints();
    // Displacements are read at the joint's place i in the list, not by its joint number.
    const std::vector<JointDisplacement> moved = JointDisplacements(structure);
    for (std::size_t i = 0; i < joints.size(); ++i) {
        const CJoint& joint = joints[i];
        const auto reaction = reactions.find(joint.GetJoint());
        const bool held = reaction != reactions.end();
        // Pixels become metres with the sign of y flipped, so a pixel y of 200 gives y = -200 ×
        // kMetresPerPixel. Displacements are given in millimetres and the rotation in
        // milliradians.
        table.rows.push_back({Whole(joint.GetJoint()), joint.GetPos().x * kMetresPerPixel,
                              -joint.GetPos().y * kMetresPerPixel,
                              moved[i].x * kMillimetresPerMetre, moved[i].y * kMillimetresPerMetre,
                              moved[i].rotation * kMilliradiansPerRadian, SupportName(joint),
                              held ? reaction->second.x : kNone, held ? reaction->second.y : kNone,
                              held ? reaction->second.moment : kNone});
    }
    return table;
}

// Names the first joint lying at the beam end, or gives kNone when no joint lies there.
double JointAt(const CJointIndex& index, const std::vector<CJoint>& joints, CPoint end) {
    const std::size_t at = index.First(end);
    return at == CJointIndex::npos ? kNone : Whole(joints[at].GetJoint());
}

ResultTable BeamTable(const CStructure& structure, const std::vector<CBeamSamples>& samples) {
    ResultTable table{"beams",
                      {"Beam", "Joint 1", "Joint 2", "Length (m)", "Property group", "N1 (kN)",
                       "V1 (kN)", "M1 (kNm)", "N2 (kN)", "V2 (kN)", "M2 (kNm)", "M min (kNm)",
                       "M min at (m)", "M max (kNm)", "M max at (m)", "V min (kN)", "V min at (m)",
                       "V max (kN)", "V max at (m)"},
                      {}};
    const std::vector<CJoint>& joints = structure.GetJoints();
    const CJointIndex index(joints);
    const std::vector<CBeam>& beams = structure.GetBeams();
    // A beam without samples gets no row, because the loop stops at the shorter of the two lists.
    for (std::size_t i = 0; i < std::min(beams.size(), samples.size()); ++i) {
        const CBeam& beam = beams[i];
        std::vector<TableCell> row{Whole(beam.GetBeam()), JointAt(index, joints, beam.GetEnd1()),
                                   JointAt(index, joints, beam.GetEnd2()), beam.GetLength(),
                                   Whole(beam.GetProperty())};
        // Rows 0 to 5 of column 0 of the end forces fill the six columns N1 to M2.
        for (unsigned r = 0; r < 6; ++r) {
            row.emplace_back(beam.GetEndForces()(r, 0));
        }
        // Moments come first and then shears, each as least value, its position, greatest value
        // and its position, matching the last eight headings.
        for (const CSampleSeries* series : {&samples[i].Moments(), &samples[i].Shears()}) {
            row.insert(row.end(), {series->Least(), series->LeastAt(), series->Greatest(),
                                   series->GreatestAt()});
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

ResultTable PropertyTable(const CStructure& structure) {
    ResultTable table{"property-groups",
                      {"Group", "Area (cm\u00B2)", "Second moment (cm\u2074)",
                       "Plastic modulus (cm\u00B3)", "Young's modulus (kN/mm\u00B2)",
                       "Yield stress (kN/mm\u00B2)"},
                      {}};
    // One row per property group record, in stored order.
    for (const CBeamProperties& p : structure.GetProperties()) {
        table.rows.push_back({Whole(p.m_nProperty), p.GetArea(), p.GetSecondMoment(),
                              p.GetPlasticModulus(), p.GetYoungsModulus(), p.GetYieldStress()});
    }
    return table;
}

ResultTable MemberLoadTable(const CStructure& structure) {
    // The headings follow kLoadFields, the order the problem file keeps a load set in.
    ResultTable table{
        "member-loads",
        {"Beam", "Load set", "Point load (kN)", "Point load at (m)", "Uniform load (kN/m)",
         "Uniform from (m)", "Uniform to (m)", "Global point load (kN)", "Global point load at (m)",
         "Global uniform load (kN/m)", "Global uniform from (m)", "Global uniform to (m)"},
        {}};
    for (const CBeam& beam : structure.GetBeams()) {
        int set = 0;
        for (const CPureLoads& loads : beam.GetLoads()) {
            // Load sets are numbered from 1 within each beam.
            std::vector<TableCell> row{Whole(beam.GetBeam()), Whole(++set)};
            // Fields are written in kLoadFields order, which is the order of the headings.
            for (const auto field : kLoadFields) {
                row.emplace_back(loads.*field);
            }
            table.rows.push_back(std::move(row));
        }
    }
    return table;
}

ResultTable JointLoadTable(const CStructure& structure) {
    ResultTable table{"joint-loads",
                      {"Joint", "Horizontal (kN, to the right)", "Vertical (kN, downward)",
                       "Couple (kNm, anticlockwise)"},
                      {}};
    for (const CJoint& joint : structure.GetJoints()) {
        // A joint with no load of any kind gets no row.
        if (joint.GetHorizLoad() != 0 || joint.GetVertLoad() != 0 || joint.GetCouple() != 0) {
            table.rows.push_back({Whole(joint.GetJoint()), joint.GetHorizLoad(),
                                  joint.GetVertLoad(), joint.GetCouple()});
        }
    }
    return table;
}

} // namespace

std::vector<ResultTable> ResultTables(const CStructure& structure,
                                      const std::vector<CBeamSamples>& samples) {
    return {JointTable(structure), BeamTable(structure, samples), PropertyTable(structure),
            MemberLoadTable(structure), JointLoadTable(structure)};
}
