#include "ResultSummary.h"

#include "JointIndex.h"
#include "Structure.h"
#include "model/EndCondition.h"
#include "model/Round.h"
#include "platform/Format.h"

#include <cmath>
#include <string>

namespace {

// Builds one line of the summary in place: a summary of a big frame has many thousand.
class CLine {
public:
    CLine() { m_text.reserve(112); }
    CLine& operator<<(const char* text) {
        m_text += text;
        return *this;
    }
    CLine& operator<<(int number) {
        m_text += std::to_string(number);
        return *this;
    }
    // Three decimals.
    CLine& operator<<(double value) {
        AppendFixed(m_text, value, 3);
        return *this;
    }
    std::string Take() { return std::move(m_text); }

private:
    std::string m_text;
};

double DofValue(const CStructure& structure, int index) {
    const math::matrix& d = structure.GetDisplacements();
    if (index < 0 || static_cast<unsigned>(index) >= d.Rows() || d.Cols() < 1) {
        return 0;
    }
    return d(static_cast<unsigned>(index), 0);
}

// Two lines: the moments, then the shears, at end 1, midspan and end 2.
void AppendBeamLines(std::vector<std::string>& lines, const CBeam& beam,
                     const CBeamSamples& samples) {
    using P = CSampleSeries;
    const CSampleSeries& bm = samples.Moments();
    const CSampleSeries& sf = samples.Shears();
    lines.push_back((CLine() << "Beam{" << beam.GetBeam() << "}: Bend.Mom at End1= {"
                             << bm.At(P::End1) << "}knm, Midspan= {" << bm.At(P::Midspan)
                             << "}knm, End2= {" << bm.At(P::End2) << "}knm")
                        .Take());
    lines.push_back((CLine() << "Beam{" << beam.GetBeam() << "}: Shear. Force at End1= {"
                             << sf.At(P::End1) << "}kn, Midspan= {" << sf.At(P::Midspan)
                             << "}kn, End2= {" << sf.At(P::End2) << "}kn")
                        .Take());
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
    const std::vector<CJoint>& joints = structure.GetJoints();
    lines.reserve(1 + 2 * beams.size() + joints.size());
    for (std::size_t i = 0; i < beams.size() && i < samples.size(); ++i) {
        AppendBeamLines(lines, beams[i], samples[i]);
    }
    const std::vector<JointDisplacement> displacements = JointDisplacements(structure);
    for (std::size_t i = 0; i < joints.size(); ++i) {
        const JointDisplacement& d = displacements[i];
        // Millimetres, and thousandths of a radian under the word "rads".
        lines.push_back((CLine() << "Joint number {" << joints[i].GetJoint() << "}, disp. X= {"
                                 << Round(d.x * 1000, 3) << "} mm, disp. Y= {"
                                 << Round(d.y * 1000, 3) << "} mm, rotation= {"
                                 << Round(d.rotation * 1000, 3) << "} rads")
                            .Take());
    }
    return lines;
}
