#include "Reactions.h"

#include "DofIndex.h"
#include "MemberAxes.h"
#include "Structure.h"

#include "model/DrawingScale.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <unordered_map>
#include <utility>

namespace {

// A force and an anticlockwise moment acting at a point of the drawing.
struct Action {
    double x = 0;
    double y = 0;
    double moment = 0;
    Action& operator+=(const Action& other) {
        x += other.x;
        y += other.y;
        moment += other.moment;
        return *this;
    }
};

using Position = std::pair<int, int>;

Position PositionOf(CPoint p) {
    return {p.x, p.y};
}

// Rows first..first+2 of a beam's member-axis vector (force along, force across, anticlockwise
// moment) as a global action.
Action GlobalAction(const MemberAxes& axes, double along, double across, double moment) {
    return {along * axes.ux + across * axes.vx, along * axes.uy + across * axes.vy, moment};
}

// What the beams' ends take from each joint position: the end forces turned into global axes.
// The end-force rows hold sagging-positive moments; the anticlockwise moment on the beam is
// minus that at end 1 and the same at end 2.
std::map<Position, Action> EndActions(const CStructure& structure) {
    std::map<Position, Action> at;
    for (const CBeam& beam : structure.GetBeams()) {
        const MemberAxes axes = AxesOf(beam);
        const math::matrix& f = beam.GetEndForces();
        at[PositionOf(beam.GetEnd1())] += GlobalAction(axes, f(0, 0), f(1, 0), -f(2, 0));
        at[PositionOf(beam.GetEnd2())] += GlobalAction(axes, f(3, 0), f(4, 0), f(5, 0));
    }
    return at;
}

// A joint's loads as the problem states them, in global axes: the horizontal load to the
// right, the vertical one entered positive downward, the couple anticlockwise.
Action StatedJointLoad(const CJoint& joint) {
    return {joint.GetHorizLoad(), -joint.GetVertLoad(), joint.GetCouple()};
}

Action Find(const std::map<Position, Action>& actions, Position pos) {
    const auto found = actions.find(pos);
    return found != actions.end() ? found->second : Action{};
}

// Sums actions at drawing positions into one resultant about the origin; pixels become metres
// with y upward.
struct Resultant {
    CPoint origin;
    Action sum;
    void Add(double atX, double atY, const Action& a) {
        const double rx = kMetresPerPixel * (atX - origin.x);
        const double ry = -kMetresPerPixel * (atY - origin.y);
        sum += Action{a.x, a.y, a.moment + rx * a.y - ry * a.x};
    }
    void Add(CPoint at, const Action& a) {
        Add(static_cast<double>(at.x), static_cast<double>(at.y), a);
    }
};

// The loads of one beam as the problem states them, each a force at its place along the drawn
// member (s metres from end 1). The member loads act across the member the way the analysis
// applies them; the vertical loads of an inclined beam act straight down, the uniform one per
// metre of its horizontal projection.
class CBeamLoadResultants {
public:
    CBeamLoadResultants(const CBeam& beam, Resultant& total)
        : m_beam(beam), m_total(total), m_end1(beam.GetEnd1()) {
        const double dx = static_cast<double>(beam.GetEnd2().x) - m_end1.x;
        const double dy = static_cast<double>(beam.GetEnd2().y) - m_end1.y;
        const double drawn = std::hypot(dx, dy);
        m_alongX = drawn > 0 ? dx / drawn : 0;
        m_alongY = drawn > 0 ? dy / drawn : 0;
        const MemberAxes axes = AxesOf(beam);
        const double sense = beam.IsVertical() ? 1.0 : -1.0;
        m_acrossX = sense * axes.vx;
        m_acrossY = sense * axes.vy;
    }

    void AddSet(const CPureLoads& set) {
        Across(set.m_dPointLoad, set.m_dPointPos);
        Across(set.m_dUniformLoad * (set.m_dUniformTo - set.m_dUniformFrom),
               (set.m_dUniformFrom + set.m_dUniformTo) / 2);
        if (m_beam.IsInclinedAsDrawn()) {
            const double span = set.m_dGlobalUniformTo - set.m_dGlobalUniformFrom;
            Down(set.m_dGlobalPointLoad, set.m_dGlobalPointPos);
            Down(set.m_dGlobalUniformLoad * span * m_beam.Cos(),
                 (set.m_dGlobalUniformFrom + set.m_dGlobalUniformTo) / 2);
        }
    }

private:
    void At(double s, const Action& force) {
        const double pixels = kPixelsPerMetre * s;
        m_total.Add(m_end1.x + pixels * m_alongX, m_end1.y + pixels * m_alongY, force);
    }
    void Across(double force, double s) {
        if (force != 0) {
            At(s, {force * m_acrossX, force * m_acrossY, 0});
        }
    }
    void Down(double force, double s) {
        if (force != 0) {
            At(s, {0, -force, 0});
        }
    }

    const CBeam& m_beam;
    Resultant& m_total;
    CPoint m_end1;
    double m_alongX = 0; // drawing units, y downward
    double m_alongY = 0;
    double m_acrossX = 0; // global axes, y upward
    double m_acrossY = 0;
};

} // namespace

std::vector<SupportReaction> SupportReactions(const CStructure& structure) {
    const std::map<Position, Action> ends = EndActions(structure);
    std::vector<SupportReaction> reactions;
    for (const CJoint& joint : structure.GetJoints()) {
        // A support gives a reaction in every direction it holds the joint.
        const JointFreedoms free = FreedomsOf(joint.GetSupport());
        if (free.translation) {
            continue;
        }
        const Position pos = PositionOf(joint.GetPos());
        const Action end = Find(ends, pos);
        // The joint's own load counts whether or not the support's restraint kept it out of
        // the analysis: the support takes it.
        const Action load = StatedJointLoad(joint);
        reactions.push_back({joint.GetJoint(), end.x - load.x, end.y - load.y,
                             free.rotation ? 0.0 : end.moment - load.moment});
    }
    return reactions;
}

double EquilibriumResidual(const CStructure& structure,
                           const std::vector<SupportReaction>& reactions) {
    const std::vector<CJoint>& joints = structure.GetJoints();
    Resultant total{joints.empty() ? CPoint{} : joints.front().GetPos(), {}};
    // Where each joint number stands, the first joint of a number as a search of the list
    // finds it: every solution checks its reactions, so this stays linear in the joints.
    std::unordered_map<int, CPoint> positions;
    positions.reserve(joints.size());
    for (const CJoint& joint : joints) {
        positions.try_emplace(joint.GetJoint(), joint.GetPos());
    }
    for (const SupportReaction& r : reactions) {
        const auto joint = positions.find(r.joint);
        if (joint != positions.end()) {
            total.Add(joint->second, {r.x, r.y, r.moment});
        }
    }
    for (const CJoint& joint : joints) {
        total.Add(joint.GetPos(), StatedJointLoad(joint));
    }
    for (const CBeam& beam : structure.GetBeams()) {
        CBeamLoadResultants loads(beam, total);
        for (const CPureLoads& set : beam.GetLoads()) {
            loads.AddSet(set);
        }
    }
    const double sums[] = {total.sum.x, total.sum.y, total.sum.moment};
    double largest = 0;
    for (const double sum : sums) {
        if (!std::isfinite(sum)) {
            return std::numeric_limits<double>::quiet_NaN();
        }
        largest = std::max(largest, std::fabs(sum));
    }
    return largest;
}
