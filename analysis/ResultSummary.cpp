#include "ResultSummary.h"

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

// The sample at index trunc(position·100), held to the list: the end-2 index lies one past
// the shear list for lengths whose stations stop short of 100·L.
double SampleAt(const std::vector<double>& samples, double hundredths) {
    if (samples.empty()) {
        return 0;
    }
    const double last = static_cast<double>(samples.size() - 1);
    const double index = std::isfinite(hundredths) ? std::trunc(hundredths) : last;
    if (index <= 0) {
        return samples.front();
    }
    return index >= last ? samples.back() : samples[static_cast<std::size_t>(index)];
}

double DofValue(const CStructure& structure, int index) {
    const math::matrix& d = structure.GetDisplacements();
    if (index < 0 || static_cast<unsigned>(index) >= d.Rows() || d.Cols() < 1) {
        return 0;
    }
    return d(static_cast<unsigned>(index), 0);
}

std::vector<std::string> BeamLines(const CBeam& beam) {
    const double length = beam.GetLength();
    const double mid = (length / 2) * 100;
    const double end = length * 100;
    const std::string name = "Beam{" + std::to_string(beam.GetBeam()) + "}: ";
    const std::vector<double>& bm = beam.GetBM();
    const std::vector<double>& sf = beam.GetSF();
    return {name + "Bend.Mom at End1= {" + F3(SampleAt(bm, 0)) + "}knm, Midspan= {" +
                F3(SampleAt(bm, mid)) + "}knm, End2= {" + F3(SampleAt(bm, end)) + "}knm",
            name + "Shear. Force at End1= {" + F3(SampleAt(sf, 0)) + "}kn, Midspan= {" +
                F3(SampleAt(sf, mid)) + "}kn, End2= {" + F3(SampleAt(sf, end)) + "}kn"};
}

} // namespace

JointDisplacement DisplacementOf(const CStructure& structure, const CJoint& joint) {
    JointDisplacement result;
    const int normalJoints = structure.GetNormalJointCount();
    for (const CJoint& dof : structure.GetDofJoints()) {
        if (dof.GetPos() != joint.GetPos()) {
            continue;
        }
        const int n = dof.GetDofOrdinal();
        if (IsNormal(joint.GetSupport())) {
            result = {DofValue(structure, 3 * n - 3), DofValue(structure, 3 * n - 2),
                      DofValue(structure, 3 * n - 1)};
        }
        if (IsPinned(joint.GetSupport())) {
            result.rotation = DofValue(structure, 2 * normalJoints + n - 1);
        }
    }
    return result;
}

std::vector<std::string> ResultSummaryLines(const CStructure& structure) {
    std::vector<std::string> lines{"Structural Result Summary:"};
    for (const CBeam& beam : structure.GetBeams()) {
        for (std::string& line : BeamLines(beam)) {
            lines.push_back(std::move(line));
        }
    }
    for (const CJoint& joint : structure.GetJoints()) {
        const JointDisplacement d = DisplacementOf(structure, joint);
        // Millimetres, and thousandths of a radian under the word "rads".
        lines.push_back("Joint number {" + std::to_string(joint.GetJoint()) + "}, disp. X= {" +
                        F3(Round(d.x * 1000, 3)) + "} mm, disp. Y= {" + F3(Round(d.y * 1000, 3)) +
                        "} mm, rotation= {" + F3(Round(d.rotation * 1000, 3)) + "} rads");
    }
    return lines;
}
