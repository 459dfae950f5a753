#include "JsonResult.h"

#include "analysis/Reactions.h"
#include "analysis/ResultSummary.h"
#include "analysis/Structure.h"
#include "model/EndCondition.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <vector>

namespace {

using nlohmann::ordered_json;

// JSON has no infinities or NaN, and a reader should never meet "-0".
ordered_json Number(double v) {
    if (!std::isfinite(v)) {
        return nullptr;
    }
    return v == 0 ? 0.0 : v;
}

ordered_json Extreme(const std::vector<double>& sorted, bool last) {
    if (sorted.empty()) {
        return nullptr;
    }
    return Number(last ? sorted.back() : sorted.front());
}

const char* SupportLetter(const CJoint& joint) {
    const std::string support = joint.GetSupport();
    return IsNormal(support) ? "N" : IsPinned(support) ? "P" : "F";
}

ordered_json DofList(const CStructure& structure) {
    ordered_json list = ordered_json::array();
    const math::matrix& d = structure.GetDisplacements();
    const unsigned n =
        structure.GetDofCount() > 0 ? static_cast<unsigned>(structure.GetDofCount()) : 0;
    for (unsigned i = 0; i < n && i < d.Rows(); ++i) {
        list.push_back(Number(d(i, 0)));
    }
    return list;
}

ordered_json JointObject(const CStructure& structure, const CJoint& joint) {
    const JointDisplacement d = DisplacementOf(structure, joint);
    return {{"joint", joint.GetJoint()},       {"x", joint.GetPos().x}, {"y", joint.GetPos().y},
            {"support", SupportLetter(joint)}, {"dx", Number(d.x)},     {"dy", Number(d.y)},
            {"rotation", Number(d.rotation)}};
}

ordered_json BeamObject(const CBeam& beam) {
    ordered_json forces = ordered_json::array();
    for (unsigned r = 0; r < 6; ++r) {
        forces.push_back(Number(beam.GetEndForces()(r, 0)));
    }
    return {{"beam", beam.GetBeam()},
            {"length", Number(beam.GetLength())},
            {"end_forces", forces},
            {"moment_min", Extreme(beam.GetBMSorted(), false)},
            {"moment_max", Extreme(beam.GetBMSorted(), true)},
            {"shear_min", Extreme(beam.GetSFSorted(), false)},
            {"shear_max", Extreme(beam.GetSFSorted(), true)}};
}

ordered_json ReactionObject(const SupportReaction& r) {
    return {
        {"joint", r.joint}, {"x", Number(r.x)}, {"y", Number(r.y)}, {"moment", Number(r.moment)}};
}

// One member of the top level per line and one joint, beam or reaction per line, so that the
// output stays readable in a terminal and easy to compare line by line.
std::string Layout(const ordered_json& result) {
    std::string text = "{";
    const char* separator = "";
    for (const auto& [key, value] : result.items()) {
        text += separator + ordered_json(key).dump() + ": ";
        separator = ",\n ";
        if (!value.is_array() || value.empty() || !value.front().is_object()) {
            text += value.dump();
            continue;
        }
        const char* itemSeparator = "[\n  ";
        for (const ordered_json& item : value) {
            text += itemSeparator + item.dump();
            itemSeparator = ",\n  ";
        }
        text += "]";
    }
    return text + "}\n";
}

} // namespace

std::string JsonResult(const CStructure& structure) {
    ordered_json result;
    result["dof"] = DofList(structure);
    ordered_json& joints = result["joints"] = ordered_json::array();
    for (const CJoint& joint : structure.GetJoints()) {
        joints.push_back(JointObject(structure, joint));
    }
    ordered_json& beams = result["beams"] = ordered_json::array();
    for (const CBeam& beam : structure.GetBeams()) {
        beams.push_back(BeamObject(beam));
    }
    const std::vector<SupportReaction> reactions = SupportReactions(structure);
    ordered_json& supports = result["reactions"] = ordered_json::array();
    for (const SupportReaction& r : reactions) {
        supports.push_back(ReactionObject(r));
    }
    result["equilibrium_residual"] = Number(EquilibriumResidual(structure, reactions));
    return Layout(result);
}
