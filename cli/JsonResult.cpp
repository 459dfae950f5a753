#include "JsonResult.h"

#include "analysis/ResultSummary.h"
#include "analysis/Structure.h"
#include "model/EndCondition.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Shortest text that reads back to the same double; JSON has no infinities or NaN.
std::string Number(double v) {
    if (!std::isfinite(v)) {
        return "null";
    }
    if (v == 0) {
        return "0"; // never "-0"
    }
    std::array<char, 64> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v);
    return ec == std::errc() ? std::string(buffer.data(), end) : "null";
}

std::string Extreme(const std::vector<double>& sorted, bool last) {
    if (sorted.empty()) {
        return "null";
    }
    return Number(last ? sorted.back() : sorted.front());
}

std::string SupportLetter(const CJoint& joint) {
    const std::string support = joint.GetSupport();
    return IsNormal(support) ? "N" : IsPinned(support) ? "P" : "F";
}

std::string DofList(const CStructure& structure) {
    std::string text = "[";
    const math::matrix& d = structure.GetDisplacements();
    const unsigned n =
        structure.GetDofCount() > 0 ? static_cast<unsigned>(structure.GetDofCount()) : 0;
    for (unsigned i = 0; i < n && i < d.Rows(); ++i) {
        text += (i == 0 ? "" : ", ") + Number(d(i, 0));
    }
    return text + "]";
}

std::string JointObject(const CStructure& structure, const CJoint& joint) {
    const JointDisplacement d = DisplacementOf(structure, joint);
    return "{\"joint\": " + std::to_string(joint.GetJoint()) +
           ", \"x\": " + std::to_string(joint.GetPos().x) +
           ", \"y\": " + std::to_string(joint.GetPos().y) + ", \"support\": \"" +
           SupportLetter(joint) + "\", \"dx\": " + Number(d.x) + ", \"dy\": " + Number(d.y) +
           ", \"rotation\": " + Number(d.rotation) + "}";
}

std::string BeamObject(const CBeam& beam) {
    std::string forces = "[";
    for (unsigned r = 0; r < 6; ++r) {
        forces += (r == 0 ? "" : ", ") + Number(beam.GetEndForces()(r, 0));
    }
    forces += "]";
    return "{\"beam\": " + std::to_string(beam.GetBeam()) +
           ", \"length\": " + Number(beam.GetLength()) + ", \"end_forces\": " + forces +
           ", \"moment_min\": " + Extreme(beam.GetBMSorted(), false) +
           ", \"moment_max\": " + Extreme(beam.GetBMSorted(), true) +
           ", \"shear_min\": " + Extreme(beam.GetSFSorted(), false) +
           ", \"shear_max\": " + Extreme(beam.GetSFSorted(), true) + "}";
}

} // namespace

std::string JsonResult(const CStructure& structure) {
    std::string text = "{\"dof\": " + DofList(structure) + ",\n \"joints\": [";
    const std::vector<CJoint>& joints = structure.GetJoints();
    for (std::size_t i = 0; i < joints.size(); ++i) {
        text += (i == 0 ? "\n  " : ",\n  ") + JointObject(structure, joints[i]);
    }
    text += "],\n \"beams\": [";
    const std::vector<CBeam>& beams = structure.GetBeams();
    for (std::size_t i = 0; i < beams.size(); ++i) {
        text += (i == 0 ? "\n  " : ",\n  ") + BeamObject(beams[i]);
    }
    return text + "]}\n";
}
