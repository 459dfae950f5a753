#include "ResultSummary.h"

#include "DofIndex.h"
#include "JointIndex.h"
#include "Structure.h"
#include "model/Round.h"
#include "platform/Format.h"

#include <cmath>
#include <string>

namespace {

// Builds each line of the summary in one buffer: a summary of a big frame has many thousand.
class CLine {
public:
    explicit CLine(std::string& text) : m_text(text) { m_text.clear(); }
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

private:
    std::string& m_text;
};

// A row the joint does not have reads zero either way. A negative row of a damaged ordinal
// wraps far out of range, which the matrix refuses with its own error.
double DofValue(const CStructure& structure, int index, RowOutside outside) {
    const math::matrix& d = structure.GetDisplacements();
    if (index == kNoDof) {
        return 0;
    }
    if (outside == RowOutside::ReadsZero &&
        (index < 0 || static_cast<unsigned>(index) >= d.Rows() || d.Cols() < 1)) {
        return 0;
    }
    return d(static_cast<unsigned>(index), 0);
}

// Two lines: the moments, then the shears, at end 1, midspan and end 2.
void BeamLines(const CBeam& beam, const CBeamSamples& samples, std::string& text,
               const SummaryLineSink& line) {
    using P = CSampleSeries;
    const CSampleSeries& bm = samples.Moments();
    const CSampleSeries& sf = samples.Shears();
    CLine(text) << "Beam{" << beam.GetBeam() << "}: Bend.Mom at End1= {" << bm.At(P::End1)
                << "}knm, Midspan= {" << bm.At(P::Midspan) << "}knm, End2= {" << bm.At(P::End2)
                << "}knm";
    line(text);
    CLine(text) << "Beam{" << beam.GetBeam() << "}: Shear. Force at End1= {" << sf.At(P::End1)
                << "}kn, Midspan= {" << sf.At(P::Midspan) << "}kn, End2= {" << sf.At(P::End2)
                << "}kn";
    line(text);
}

// A joint's displacements from its copy among the joints with unknowns, if it has one, with the
// rows its own support gives it.
JointDisplacement DisplacementFrom(const CStructure& structure, const CJoint& joint,
                                   const CJoint* dof, RowOutside outside) {
    if (dof == nullptr) {
        return {};
    }
    const JointDofs dofs =
        DofsOf(joint.GetSupport(), dof->GetDofOrdinal(), structure.GetNormalJointCount());
    return {DofValue(structure, dofs.x, outside), DofValue(structure, dofs.y, outside),
            DofValue(structure, dofs.rotation, outside)};
}

} // namespace

// The last copy at the joint's position speaks for it.
JointDisplacement DisplacementOf(const CStructure& structure, const CJoint& joint,
                                 RowOutside outside) {
    const CJoint* dof = nullptr;
    for (const CJoint& candidate : structure.GetDofJoints()) {
        if (candidate.GetPos() == joint.GetPos()) {
            dof = &candidate;
        }
    }
    return DisplacementFrom(structure, joint, dof, outside);
}

std::vector<JointDisplacement> JointDisplacements(const CStructure& structure) {
    const std::vector<CJoint>& dofJoints = structure.GetDofJoints();
    const CJointIndex index(dofJoints);
    std::vector<JointDisplacement> result;
    result.reserve(structure.GetJoints().size());
    for (const CJoint& joint : structure.GetJoints()) {
        const std::size_t at = index.Last(joint.GetPos());
        result.push_back(DisplacementFrom(structure, joint,
                                          at == CJointIndex::npos ? nullptr : &dofJoints[at],
                                          RowOutside::ReadsZero));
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
    std::vector<std::string> lines;
    lines.reserve(1 + 2 * structure.GetBeams().size() + structure.GetJoints().size());
    ForEachResultSummaryLine(structure, samples,
                             [&lines](const std::string& text) { lines.push_back(text); });
    return lines;
}

void ForEachResultSummaryLine(const CStructure& structure, const std::vector<CBeamSamples>& samples,
                              const SummaryLineSink& line) {
    std::string text = "Structural Result Summary:";
    line(text);
    text.reserve(112);
    const std::vector<CBeam>& beams = structure.GetBeams();
    for (std::size_t i = 0; i < beams.size() && i < samples.size(); ++i) {
        BeamLines(beams[i], samples[i], text, line);
    }
    const std::vector<CJoint>& joints = structure.GetJoints();
    const std::vector<JointDisplacement> displacements = JointDisplacements(structure);
    for (std::size_t i = 0; i < joints.size(); ++i) {
        const JointDisplacement& d = displacements[i];
        // Millimetres, and thousandths of a radian under the word "rads".
        CLine(text) << "Joint number {" << joints[i].GetJoint() << "}, disp. X= {"
                    << Round(d.x * 1000, 3) << "} mm, disp. Y= {" << Round(d.y * 1000, 3)
                    << "} mm, rotation= {" << Round(d.rotation * 1000, 3) << "} rads";
        line(text);
    }
}
