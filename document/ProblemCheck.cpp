/*
 * Checks a problem just read, record by record, and returns the first fault as a sentence or an
 * empty string. The order is the beams, the solving and sampling limits on the beam list, the
 * joints, the property groups, the points and the drawing origin. Each check stops at its first
 * fault, and a later check runs only while the fault text is still empty. Every name reaches a
 * check as a callable, so a text such as "load set 2 of beam 3" is built only when a message needs
 * it.
 */
#include "ProblemCheck.h"

#include "TrabexDoc.h"
#include "analysis/SamplingLimits.h"
#include "analysis/SolvingLimits.h"
#include "model/SectionLimits.h"
#include "platform/Format.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Bound on each pixel coordinate of the beam ends, drawing points, joints, clicked points and the
// drawing origin.
constexpr int kMaxCoordinate = 1000000; // pixels, either sign

// The name of what is being checked ("beam 3", "load set 2 of beam 3"), made only when a
// fault has to be told: a large problem is checked without building a text per record.
using Name = std::function<std::string()>;

std::string NotFinite(const std::string& what, const Name& owner) {
    return "the " + what + " of " + owner() + " is not a finite number.";
}

// Each coordinate is widened to long long first, so that std::abs is never applied to the smallest
// int, whose magnitude an int cannot hold.
bool InRange(CPoint point) {
    return std::abs(static_cast<long long>(point.x)) <= kMaxCoordinate &&
           std::abs(static_cast<long long>(point.y)) <= kMaxCoordinate;
}

std::string CheckPoint(CPoint point, const Name& what) {
    if (InRange(point)) {
        return {};
    }
    return what() + " lies at (" + std::to_string(point.x) + ", " + std::to_string(point.y) +
           "); pixel coordinates must lie between " + std::to_string(-kMaxCoordinate) + " and " +
           std::to_string(kMaxCoordinate) + ".";
}

struct NamedValue {
    const char* name;
    double value;
};

// Tests the values in array order, so the message names the first one that is NaN or infinite.
template <std::size_t N> std::string CheckFinite(const NamedValue (&values)[N], const Name& owner) {
    for (const NamedValue& v : values) {
        if (!std::isfinite(v.value)) {
            return NotFinite(v.name, owner);
        }
    }
    return {};
}

// What a message calls each number of a load set, in the order of kLoadFields.
constexpr std::array<const char*, kLoadFields.size()> kLoadFieldNames{
    "point load",
    "point load position",
    "uniform load",
    "uniform load start",
    "uniform load end",
    "global point load",
    "global point load position",
    "global uniform load",
    "global uniform load start",
    "global uniform load end",
};

// Pairs each field that kLoadFields points to with the name at the same index, so the two arrays
// must keep the same order.
std::string CheckLoadSet(const CPureLoads& set, const Name& owner) {
    NamedValue values[kLoadFields.size()];
    for (std::size_t i = 0; i < kLoadFields.size(); ++i) {
        values[i] = {kLoadFieldNames[i], set.*kLoadFields[i]};
    }
    return CheckFinite(values, owner);
}

std::string CheckBeam(const CBeam& beam, const Name& owner) {
    const NamedValue projections[] = {{"horizontal projection", beam.GetDx()},
                                      {"vertical projection", beam.GetDy()}};
    std::string fault = CheckFinite(projections, owner);
    const double length = beam.GetLength();
    // The length is judged only when both projections are finite.
    if (fault.empty() && !LengthWithinLimit(length)) {
        fault = owner() + " has a length of " + FormatShortest(length) +
                " m; lengths must lie between 0 and " + FormatShortest(kMaxBeamLength) + " m.";
    }
    const std::pair<CPoint, const char*> points[] = {
        {beam.GetEnd1(), "end 1 of "},
        {beam.GetEnd2(), "end 2 of "},
        {beam.GetDraw1(), "the drawing point of end 1 of "},
        {beam.GetDraw2(), "the drawing point of end 2 of "},
    };
    // Each point is tested only while no fault is known, so the message names the first bad point
    // in this order.
    for (const auto& [point, what] : points) {
        if (fault.empty()) {
            // Copied into the lambda: clang before 16 cannot capture a structured binding.
            fault = CheckPoint(point, [&owner, prefix = what] { return prefix + owner(); });
        }
    }
    const std::vector<CPureLoads>& sets = beam.GetLoads();
    // The number of sets is checked before their contents, so an oversized list is refused without
    // walking through it.
    if (fault.empty() && sets.size() > kMaxLoadSets) {
        fault = owner() + " has " + std::to_string(sets.size()) + " load sets; a beam may hold " +
                std::to_string(kMaxLoadSets) + " at most.";
    }
    for (std::size_t i = 0; i < sets.size() && fault.empty(); ++i) {
        // Set numbers in the message are 1-based: index 0 is named "load set 1 of beam …".
        fault = CheckLoadSet(
            sets[i], [&] { return "load set " + std::to_string(i + 1) + " of " + owner(); });
    }
    return fault;
}

std::string CheckJoint(const CJoint& joint, const Name& owner) {
    const NamedValue values[] = {{"horizontal load", joint.GetHorizLoad()},
                                 {"vertical load", joint.GetVertLoad()},
                                 {"couple", joint.GetCouple()}};
    std::string fault = CheckFinite(values, owner);
    return fault.empty() ? CheckPoint(joint.GetPos(), owner) : fault;
}

struct SectionValue {
    const char* name;
    double value;
    double largest;
    const char* unit;
};

// A value no steel section can have, told with the group's number and the value as stored.
std::string CheckSectionRange(const CBeamProperties& group, const Name& owner) {
    const SectionValue values[] = {
        {"area", group.GetArea(), kMaxArea, "cm²"},
        {"plastic modulus", group.GetPlasticModulus(), kMaxPlasticModulus, "cm³"},
        {"yield stress", group.GetYieldStress(), kMaxYieldStress, "kN/mm²"},
        {"second moment of area", group.GetSecondMoment(), kMaxSecondMoment, "cm⁴"},
        {"Young's modulus", group.GetYoungsModulus(), kMaxYoungsModulus, "kN/mm²"},
    };
    for (const SectionValue& v : values) {
        // Zero and negative values fail as well as those above the limit; an area of 0, for
        // example, is reported as "is 0 cm²".
        if (!(v.value > 0 && v.value <= v.largest)) {
            return "the " + std::string(v.name) + " of property group " +
                   std::to_string(group.m_nProperty) + " (" + owner() + ") is " +
                   FormatShortest(v.value) + " " + v.unit + "; no steel section has one " +
                   "outside 0 to " + FormatNumber(v.largest) + " " + v.unit + ".";
        }
    }
    return {};
}

std::string CheckGroup(const CBeamProperties& group, const Name& owner) {
    const NamedValue values[] = {{"area", group.GetArea()},
                                 {"plastic modulus", group.GetPlasticModulus()},
                                 {"yield stress", group.GetYieldStress()},
                                 {"second moment of area", group.GetSecondMoment()},
                                 {"Young's modulus", group.GetYoungsModulus()}};
    const std::string fault = CheckFinite(values, owner);
    // Finiteness is tested first, so a NaN is reported as not finite rather than as out of range.
    return fault.empty() ? CheckSectionRange(group, owner) : fault;
}

template <class Record, class Check>
std::string CheckList(const std::vector<Record>& list, const char* kind, Check check) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The record's 1-based number is appended to kind, so index 2 of the beams is named "beam
        // 3".
        std::string fault = check(list[i], [kind, i] { return kind + std::to_string(i + 1); });
        if (!fault.empty()) {
            return fault;
        }
    }
    return {};
}

} // namespace

std::string FindProblemFault(const CTrabexDoc& doc, SampleUse use) {
    const CStructure& structure = doc.GetStructure();
    std::string fault = CheckList(structure.GetBeams(), "beam ", CheckBeam);
    if (fault.empty()) {
        // The number of beams is checked against the solving limits only after every beam record
        // has passed.
        fault = FindSolvingFault(structure.GetBeams().size());
    }
    // The sample lists that the diagrams keep bound the length of the beams; a program that
    // keeps only the printed samples pays for their length in time alone.
    if (fault.empty()) {
        fault = use == SampleUse::Diagrams ? FindSamplingFault(structure.GetBeams())
                                           : FindSamplingWorkFault(structure.GetBeams());
    }
    if (fault.empty()) {
        fault = CheckList(structure.GetJoints(), "joint ", CheckJoint);
    }
    if (fault.empty()) {
        fault = CheckList(structure.GetProperties(), "property group record ", CheckGroup);
    }
    if (fault.empty()) {
        // CheckPoint serves directly as the check, with its second parameter taking the point's
        // name.
        fault = CheckList(structure.GetPoints(), "point ", CheckPoint);
    }
    // The drawing origin is checked last, and only when everything else has passed.
    return fault.empty() ? CheckPoint(doc.DrawingOrigin(), [] { return "the drawing origin"; })
                         : fault;
}
