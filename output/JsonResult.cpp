/*
 * Turns the records of a solved problem into JSON with nlohmann's ordered_json, whose objects keep
 * their keys in insertion order, and writes them through CJsonWriter, which puts each top-level
 * member and each list item on its own line. WriteJsonResult calls the writer's members in a fixed
 * order and End last. Every number goes through one of the Number overloads, so values that are
 * not finite and absent joint numbers become null.
 */
#include "JsonResult.h"

#include "NumberFormat.h"
#include "ResultRecords.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <ostream>
#include <string>

namespace {

using nlohmann::ordered_json;

// JSON has no infinities or NaN.
ordered_json Number(double v) {
    if (!std::isfinite(v)) {
        return nullptr;
    }
    return ExactValue(v);
}

// An end joint that is absent becomes null.
ordered_json Number(const std::optional<int>& n) {
    return n ? ordered_json(*n) : ordered_json(nullptr);
}

ordered_json JointObject(const JointRecord& joint) {
    return {{"joint", joint.number},
            {"x", Number(joint.x)},
            {"y", Number(joint.y)},
            {"support", std::string(1, SupportLetter(joint.support))},
            {"dx", Number(joint.moved.x)},
            {"dy", Number(joint.moved.y)},
            {"rotation", Number(joint.moved.rotation)}};
}

ordered_json BeamObject(const BeamRecord& beam) {
    const EndForces& f = beam.ends;
    // end_forces is a six-element array in the order n1, v1, m1, n2, v2, m2, so a reader finds
    // each force by its position.
    return {{"beam", beam.number},
            {"joint1", Number(beam.joint1)},
            {"joint2", Number(beam.joint2)},
            {"length", Number(beam.length)},
            {"group", beam.group},
            {"end_forces",
             {Number(f.n1), Number(f.v1), Number(f.m1), Number(f.n2), Number(f.v2), Number(f.m2)}},
            {"moment_min", Number(beam.momentMin.value)},
            {"moment_min_at", Number(beam.momentMin.at)},
            {"moment_max", Number(beam.momentMax.value)},
            {"moment_max_at", Number(beam.momentMax.at)},
            {"shear_min", Number(beam.shearMin.value)},
            {"shear_min_at", Number(beam.shearMin.at)},
            {"shear_max", Number(beam.shearMax.value)},
            {"shear_max_at", Number(beam.shearMax.at)},
            {"axial_end1", Number(beam.axialEnd1)},
            {"axial_end2", Number(beam.axialEnd2)},
            {"axial_min", Number(beam.axialMin)},
            {"axial_max", Number(beam.axialMax)}};
}

ordered_json ReactionObject(const SupportReaction& r) {
    return {
        {"joint", r.joint}, {"x", Number(r.x)}, {"y", Number(r.y)}, {"moment", Number(r.moment)}};
}

// Writes the object one member of the top level per line and one joint, beam or reaction per
// line: readable in a terminal and easy to compare line by line.
class CJsonWriter {
public:
    explicit CJsonWriter(std::ostream& out) : m_out(out) {}

    void Member(const char* key, const ordered_json& value) {
        Key(key);
        m_out << value.dump();
    }
    // Each item that make turns into a value is written compactly on its own line; make returns
    // nullopt to leave an item out. With no item written, the opening bracket never went out, so
    // "[]" is written instead; two items give "[\n  {...},\n  {...}]".
    template <class Items, class Make> void List(const char* key, const Items& items, Make make) {
        Key(key);
        const char* separator = "[\n  ";
        bool empty = true;
        for (const auto& item : items) {
            if (const std::optional<ordered_json> value = make(item)) {
                m_out << separator << value->dump();
                separator = ",\n  ";
                empty = false;
            }
        }
        m_out << (empty ? "[]" : "]");
    }
    // Closes the brace that the first Key opened, so at least one Member or List call must come
    // before it.
    void End() { m_out << "}\n"; }

private:
    void Key(const char* key) {
        m_out << m_separator << ordered_json(key).dump() << ": ";
        m_separator = ",\n ";
    }

    std::ostream& m_out;
    // Starts as "{" so the first key opens the object; after that, ",\n " puts each later key on a
    // new line, one space in.
    const char* m_separator = "{";
};

} // namespace

void WriteJsonResult(std::ostream& out, const ResultRecords& records) {
    CJsonWriter json(out);
    ordered_json unknowns = ordered_json::array();
    for (const double value : records.unknowns) {
        unknowns.push_back(Number(value));
    }
    json.Member("dof", unknowns);
    json.List("joints", records.joints,
              [](const JointRecord& j) { return std::optional(JointObject(j)); });
    json.List("beams", records.beams,
              [](const BeamRecord& b) { return std::optional(BeamObject(b)); });
    // Reactions walk the joints again, keeping only those that carry a reaction.
    json.List("reactions", records.joints, [](const JointRecord& j) {
        return j.reaction ? std::optional(ReactionObject(*j.reaction)) : std::nullopt;
    });
    json.Member("equilibrium_residual", Number(records.equilibriumResidual));
    // True when the records hold no linear theory warning.
    json.Member("linear_theory_holds", !records.linearTheoryWarning.has_value());
    json.End();
}
