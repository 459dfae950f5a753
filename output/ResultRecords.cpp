/*
 * Builds the ResultRecords of a solved structure, one helper per kind of record: the displacement
 * unknowns, the joint rows with their reactions, the beam rows with end forces and extremes, the
 * property groups, and the member and joint loads. Of works out the support reactions once and
 * hands the same list to Joints and to EquilibriumResidual, so both read the reactions in the same
 * joint order. Beam rows pair beams with samples by position. The joint numbers at a beam's ends
 * come from a CJointIndex built once per call.
 */
#include "ResultRecords.h"

#include "analysis/AxialForce.h"
#include "analysis/DofIndex.h"
#include "analysis/JointIndex.h"
#include "analysis/LinearTheory.h"
#include "analysis/Structure.h"
#include "model/DrawingScale.h"

#include <algorithm>

namespace {

std::vector<double> Unknowns(const CStructure& structure) {
    const math::matrix& d = structure.GetDisplacements();
    // A DOF count of zero or less gives no unknowns. The loop also stops at the matrix's row
    // count, so a matrix shorter than the count yields only the rows it has. Only column 0 is
    // read.
    const unsigned count =
        structure.GetDofCount() > 0 ? static_cast<unsigned>(structure.GetDofCount()) : 0;
    std::vector<double> unknowns;
    for (unsigned i = 0; i < count && i < d.Rows(); ++i) {
        unknowns.push_back(d(i, 0));
    }
    return unknowns;
}

std::vector<JointRecord> Joints(const CStructure& structure,
                                const std::vector<SupportReaction>& reactions, CPoint origin) {
    const std::vector<CJoint>& joints = structure.GetJoints();
    // moved[i] is read by joint position, so JointDisplacements must give one entry per joint in
    // GetJoints order.
    const std::vector<JointDisplacement> moved = JointDisplacements(structure);
    std::vector<JointRecord> records;
    records.reserve(joints.size());
    // Cursor into the reactions; it moves on only when a joint takes one.
    std::size_t next = 0;
    for (std::size_t i = 0; i < joints.size(); ++i) {
        const CJoint& joint = joints[i];
        const MetrePoint at = MetresFrom(origin, joint.GetPos());
        JointRecord& record = records.emplace_back();
        record.number = joint.GetJoint();
        record.x = at.x;
        record.y = at.y;
        record.moved = moved[i];
        record.support = SupportOf(joint.GetSupport());
        // The reactions come in joint order, one for each joint a support holds.
        if (next < reactions.size() && !FreedomsOf(joint.GetSupport()).translation) {
            // A joint takes the next reaction only when its support does not leave translation
            // free. Example: joints A (free), B and C (translation held) with two reactions give B
            // reactions[0] and C reactions[1]. Once the reactions run out, later supported joints
            // get none.
            record.reaction = reactions[next++];
        }
    }
    return records;
}

std::optional<int> JointAt(const CJointIndex& index, const std::vector<CJoint>& joints,
                           CPoint end) {
    // npos means no joint stands at that end, and the record then holds no joint number. Where
    // several joints share the point, the index's First decides which one is used.
    const std::size_t at = index.First(end);
    return at == CJointIndex::npos ? std::nullopt : std::optional<int>(joints[at].GetJoint());
}

PlacedValue Least(const CSampleSeries& series) {
    return {series.Least(), series.LeastAt()};
}

PlacedValue Greatest(const CSampleSeries& series) {
    return {series.Greatest(), series.GreatestAt()};
}

BeamRecord Beam(const CBeam& beam, const CBeamSamples& samples, const CJointIndex& index,
                const std::vector<CJoint>& joints) {
    const math::matrix& f = beam.GetEndForces();
    // The axial columns come from CAxialForce, not from the 0.01 m samples that give the moment
    // and shear extremes.
    const CAxialForce axial = CAxialForce::Of(beam);
    BeamRecord record;
    record.number = beam.GetBeam();
    record.joint1 = JointAt(index, joints, beam.GetEnd1());
    record.joint2 = JointAt(index, joints, beam.GetEnd2());
    record.length = beam.GetLength();
    record.group = beam.GetProperty();
    // Rows 0 to 5 of the end-force column are taken in the order n1, v1, m1, n2, v2, m2, so the
    // matrix needs at least six rows.
    record.ends = {f(0, 0), f(1, 0), f(2, 0), f(3, 0), f(4, 0), f(5, 0)};
    record.momentMin = Least(samples.Moments());
    record.momentMax = Greatest(samples.Moments());
    record.shearMin = Least(samples.Shears());
    record.shearMax = Greatest(samples.Shears());
    record.axialEnd1 = axial.End1();
    record.axialEnd2 = axial.End2();
    record.axialMin = axial.Least();
    record.axialMax = axial.Greatest();
    return record;
}

std::vector<BeamRecord> Beams(const CStructure& structure,
                              const std::vector<CBeamSamples>& samples) {
    const std::vector<CJoint>& joints = structure.GetJoints();
    const CJointIndex index(joints);
    const std::vector<CBeam>& beams = structure.GetBeams();
    std::vector<BeamRecord> records;
    // A beam with no sample, or a sample with no beam, gives no record.
    records.reserve(std::min(beams.size(), samples.size()));
    for (std::size_t i = 0; i < beams.size() && i < samples.size(); ++i) {
        records.push_back(Beam(beams[i], samples[i], index, joints));
    }
    return records;
}

std::vector<MemberLoadRecord> MemberLoads(const CStructure& structure) {
    std::vector<MemberLoadRecord> records;
    for (const CBeam& beam : structure.GetBeams()) {
        int set = 0;
        for (const CPureLoads& loads : beam.GetLoads()) {
            // Set numbers restart for each beam. A beam with three load sets gives sets 1, 2 and
            // 3, and the next beam starts again at 1. A beam with no load sets gives no record.
            records.push_back({beam.GetBeam(), ++set, loads});
        }
    }
    return records;
}

std::vector<JointLoadRecord> JointLoads(const CStructure& structure) {
    std::vector<JointLoadRecord> records;
    for (const CJoint& joint : structure.GetJoints()) {
        // A joint whose three loads all compare equal to zero is left out; -0.0 compares equal
        // too.
        if (joint.GetHorizLoad() != 0 || joint.GetVertLoad() != 0 || joint.GetCouple() != 0) {
            records.push_back(
                {joint.GetJoint(), joint.GetHorizLoad(), joint.GetVertLoad(), joint.GetCouple()});
        }
    }
    return records;
}

} // namespace

ResultRecords ResultRecords::Of(const CStructure& structure,
                                const std::vector<CBeamSamples>& samples, CPoint origin) {
    // Computed once, so the joint rows and the residual see the same reactions.
    const std::vector<SupportReaction> reactions = SupportReactions(structure);
    ResultRecords records;
    records.unknowns = Unknowns(structure);
    records.joints = Joints(structure, reactions, origin);
    records.beams = Beams(structure, samples);
    records.groups = structure.GetProperties();
    records.memberLoads = MemberLoads(structure);
    records.jointLoads = JointLoads(structure);
    records.equilibriumResidual = EquilibriumResidual(structure, reactions);
    records.linearTheoryWarning = LinearTheoryWarning(structure);
    return records;
}

// Any value other than Normal or Pinned, even one outside the enumerators, falls through to
// "fixed".
const char* SupportName(Support support) {
    switch (support) {
    case Support::Normal:
        return "none";
    case Support::Pinned:
        return "pinned";
    case Support::Fixed:
        break;
    }
    return "fixed";
}
