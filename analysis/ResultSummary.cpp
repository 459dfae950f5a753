#include "ResultSummary.h"

#include "JointIndex.h"
#include "Structure.h"
#include "model/EndCondition.h"
#include "model/Round.h"
#include "platform/Format.h"

#include <cmath>
#include <string>

namespace {

std::string F3(double v) {
    return FormatFixed(v, 3);
}

double DofValue(const CStructure& structure, int index) {
    const math::matrix& d = structure.GetDisplacements();
    if (index < 0 || static_cast<unsigned>(index) >= d.Rows() || d.Cols() < 1) {
        return 0;
    }
    return d(static_cast<unsigned>(index), 0);
}

std::vector<std::string> BeamLines(const CBeam& beam, const CBeamSamples& samples) {
    const std::string name = "Beam{" + std::to_string(beam.GetBeam()) + "}: ";
    const CSampleSeries& bm = samples.Moments();
    const CSampleSeries& sf = samples.Shears();
    using P = CSampleSeries;
    return {name + "Bend.Mom at End1= {" + F3(bm.At(P::End1)) + "}knm, Midspan= {" +
                F3(bm.At(P::Midspan)) + "}knm, End2= {" + F3(bm.At(P::End2)) + "}knm",
            name + "Shear. Force at End1= {" + F3(sf.At(P::End1)) + "}kn, Midspan= {" +
                F3(sf.At(P::Midspan)) + "}kn, End2= {" + F3(sf.At(P::End2)) + "}kn"};
}

// A joint's displacements from its copy among the joints with unknowns, if it has one.
JointDisplacement DisplacementFrom(const CStructure& structure, const CJoint& joint,
                                   const CJoint* dof) {
    JointDisplacement result;
    if (dof == nullptr) {
        return result;
    }
    const int n = dof->GetDofOrdinal();
    if (IsNormal(joint.GetSupport())) {
        result = {DofValue(structure, 3 * n - 3), DofValue(structure, 3 * n - 2),
                  DofValue(structure, 3 * n - 1)};
    }
    if (IsPinned(joint.GetSupport())) {
        result.rotation = DofValue(structure, 2 * structure.GetNormalJointCount() + n - 1);
    }
    return result;
}

} // namespace

// The last copy at the joint's position speaks for it.
JointDisplacement DisplacementOf(const CStructure& structure, const CJoint& joint) {
    const CJoint* dof = nullptr;
    for (const CJoint& candidate : structure.GetDofJoints()) {
        if (candidate.GetPos() == joint.GetPos()) {
            dof = &candidate;
        }
    }
    return DisplacementFrom(structure, joint, dof);
}

std::vector<JointDisplacement> JointDisplacements(const CStructure& structure) {
    const std::vector<CJoint>& dofJoints = structure.GetDofJoints();
    const CJointIndex index(dofJoints);
    std::vector<JointDisplacement> result;
    result.reserve(structure.GetJoints().size());
    for (const CJoint& joint : structure.GetJoints()) {
        const std::size_t at = index.Last(joint.GetPos());
        result.push_back(
            DisplacementFrom(structure, joint, at == CJointIndex::npos ? nullptr : &dofJoints[at]));
    }
    return result;
}

std::vector<std::string> ResultSummaryLines(const CStructure& structure) {
    std::vector<CBeamSamples> samples;
    samples.reserve(structure.GetBeams().size());
    for (const CBeam& beam : structure.GetBeams()) {
        samples.push_back(CBeamSamples::Of(beam));
    }
    return ResultSummaryLines(structure, samples);
}

std::vector<std::string> ResultSummaryLines(const CStructure& structure,
                                            const std::vector<CBeamSamples>& samples) {
    std::vector<std::string> lines{"Structural Result Summary:"};
    const std::vector<CBeam>& beams = structure.GetBeams();
    for (std::size_t i = 0; i < beams.size() && i < samples.size(); ++i) {
        for (std::string& line : BeamLines(beams[i], samples[i])) {
            lines.push_back(std::move(line));
        }
    }
    const std::vector<CJoint>& joints = structure.GetJoints();
    const std::vector<JointDisplacement> displacements = JointDisplacements(structure);
    for (std::size_t i = 0; i < joints.size(); ++i) {
        const JointDisplacement& d = displacements[i];
        // Millimetres, and thousandths of a radian under the word "rads".
        lines.push_back("Joint number {" + std::to_string(joints[i].GetJoint()) + "}, disp. X= {" +
                        F3(Round(d.x * 1000, 3)) + "} mm, disp. Y= {" + F3(Round(d.y * 1000, 3)) +
                        "} mm, rotation= {" + F3(Round(d.rotation * 1000, 3)) + "} rads");
    }
    return lines;
}
