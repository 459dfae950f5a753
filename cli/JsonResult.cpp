/*
 * Turns a solved CStructure and its beam samples into one JSON object, streamed by CJsonWriter
 * member by member: the dof vector, then a list each of joints, beams and reactions built entry by
 * entry through small converters, then the equilibrium residual and the linear-theory flag. Every
 * double passes through Number, so non-finite values become null and negative zero becomes 0.
 */
#include "JsonResult.h"

#include "analysis/AxialForce.h"
#include "analysis/JointDisplacements.h"
#include "analysis/LinearTheory.h"
#include "analysis/Reactions.h"
#include "analysis/Structure.h"
#include "model/EndCondition.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

namespace {

using nlohmann::ordered_json;

// JSON has no infinities or NaN, and a reader should never meet "-0".
ordered_json Number(double v) {
    if (!std::isfinite(v)) {
        return nullptr;
    }
    // -0.0 == 0 is true, so a negative zero comes back as 0.0.
    return v == 0 ? 0.0 : v;
}

const char* SupportLetter(const CJoint& joint) {
    const std::string support = joint.GetSupport();
    // Normal gives N, pinned P, and every other support F.
    return IsNormal(support) ? "N" : IsPinned(support) ? "P" : "F";
}

ordered_json DofList(const CStructure& structure) {
    ordered_json list = ordered_json::array();
    const math::matrix& d = structure.GetDisplacements();
    // A negative count is held at 0, and the loop also stops at the matrix's rows, so a short
    // displacement vector only shortens the list.
    const unsigned n =
        structure.GetDofCount() > 0 ? static_cast<unsigned>(structure.GetDofCount()) : 0;
    for (unsigned i = 0; i < n && i < d.Rows(); ++i) {
        list.push_back(Number(d(i, 0)));
    }
    return list;
}

ordered_json JointObject(const CJoint& joint, const JointDisplacement& d) {
    return {{"joint", joint.GetJoint()},       {"x", joint.GetPos().x}, {"y", joint.GetPos().y},
            {"support", SupportLetter(joint)}, {"dx", Number(d.x)},     {"dy", Number(d.y)},
            {"rotation", Number(d.rotation)}};
}

ordered_json BeamObject(const CBeam& beam, const CBeamSamples& samples) {
    ordered_json forces = ordered_json::array();
    // The six rows of the end-force column, in their stored order.
    for (unsigned r = 0; r < 6; ++r) {
        forces.push_back(Number(beam.GetEndForces()(r, 0)));
    }
    const CAxialForce axial = CAxialForce::Of(beam);
    return {{"beam", beam.GetBeam()},
            {"length", Number(beam.GetLength())},
            {"end_forces", forces},
            {"moment_min", Number(samples.Moments().Least())},
            {"moment_max", Number(samples.Moments().Greatest())},
            {"shear_min", Number(samples.Shears().Least())},
            {"shear_max", Number(samples.Shears().Greatest())},
            {"axial_end1", Number(axial.End1())},
            {"axial_end2", Number(axial.End2())},
            {"axial_min", Number(axial.Least())},
            {"axial_max", Number(axial.Greatest())}};
}

ordered_json ReactionObject(const SupportReaction& r) {
    return {
        {"joint", r.joint}, {"x", Number(r.x)}, {"y", Number(r.y)}, {"moment", Number(r.moment)}};
}

// Writes the object one member of the top level per line and one joint, beam or reaction per
// line, each as it is made: readable in a terminal, easy to compare line by line, and light on
// memory for a frame of many thousand beams.
class CJsonWriter {
public:
    explicit CJsonWriter(std::ostream& out) : m_out(out) {}

    void Member(const char* key, const ordered_json& value) {
        Key(key);
        m_out << value.dump();
    }
    template <class Make> void List(const char* key, std::size_t count, Make make) {
        Key(key);
        // The first item opens the bracket and each later one is led by a comma, each on its own
        // indented line: two items give "[\n  a,\n  b]" and none give "[]".
        const char* separator = "[\n  ";
        for (std::size_t i = 0; i < count; ++i) {
            m_out << separator << make(i).dump();
            separator = ",\n  ";
        }
        m_out << (count == 0 ? "[]" : "]");
    }
    // Closes the object that the first Key opened; called once after the last member.
    void End() { m_out << "}\n"; }

private:
    void Key(const char* key) {
        // Dumping the key as JSON quotes and escapes it; the first key is led by the opening
        // brace, every later one by a comma and a newline.
        m_out << m_separator << ordered_json(key).dump() << ": ";
        m_separator = ",\n ";
    }

    std::ostream& m_out;
    const char* m_separator = "{";
};

} // namespace

void WriteJsonResult(std::ostream& out, const CStructure& structure,
                     const std::vector<CBeamSamples>& samples) {
    CJsonWriter json(out);
    json.Member("dof", DofList(structure));
    const std::vector<CJoint>& joints = structure.GetJoints();
    const std::vector<JointDisplacement> displacements = JointDisplacements(structure);
    json.List("joints", joints.size(),
              [&](std::size_t i) { return JointObject(joints[i], displacements[i]); });
    const std::vector<CBeam>& beams = structure.GetBeams();
    // Only as many beams as have samples are written, so a shorter samples list is never read past
    // its end.
    json.List("beams", std::min(beams.size(), samples.size()),
              [&](std::size_t i) { return BeamObject(beams[i], samples[i]); });
    const std::vector<SupportReaction> reactions = SupportReactions(structure);
    json.List("reactions", reactions.size(),
              [&](std::size_t i) { return ReactionObject(reactions[i]); });
    json.Member("equilibrium_residual", Number(EquilibriumResidual(structure, reactions)));
    // True when LinearTheoryWarning gives no warning.
    json.Member("linear_theory_holds", !LinearTheoryWarning(structure).has_value());
    json.End();
}
