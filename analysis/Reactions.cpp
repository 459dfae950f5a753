#include "Reactions.h"

#include "DofIndex.h"
#include "MemberAxes.h"
#include "Structure.h"

#include "model/DrawingScale.h"
#include "model/EndCondition.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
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

double LoadRow(const math::matrix& loads, int row) {
    return row >= 0 && static_cast<unsigned>(row) < loads.Rows()
               ? loads(static_cast<unsigned>(row), 0)
               : 0.0;
}

// The joint loads the analysis applied, by position: the rows of the joint load vector that
// belong to each joint with unknowns (the first one at a position, as the numbering finds it).
std::map<Position, Action> AppliedJointLoads(const CStructure& structure) {
    std::map<Position, Action> at;
    const math::matrix& p = structure.GetJointLoads();
    const int normal = structure.GetNormalJointCount();
    for (const CJoint& joint : structure.GetDofJoints()) {
        const Position pos = PositionOf(joint.GetPos());
        if (at.count(pos) != 0) {
            continue;
        }
        const JointDofs dofs = DofsOf(joint, normal);
        // A row the joint does not have reads as no load.
        at[pos] = {LoadRow(p, dofs.x), LoadRow(p, dofs.y), LoadRow(p, dofs.rotation)};
    }
    return at;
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
    void Add(CPoint at, const Action& a) {
        const double rx = kMetresPerPixel * (static_cast<double>(at.x) - origin.x);
        const double ry = -kMetresPerPixel * (static_cast<double>(at.y) - origin.y);
        sum += Action{a.x, a.y, a.moment + rx * a.y - ry * a.x};
    }
};

} // namespace

std::vector<SupportReaction> SupportReactions(const CStructure& structure) {
    const std::map<Position, Action> ends = EndActions(structure);
    const std::map<Position, Action> applied = AppliedJointLoads(structure);
    std::vector<SupportReaction> reactions;
    for (const CJoint& joint : structure.GetJoints()) {
        const std::string support = joint.GetSupport();
        if (!IsFixed(support) && !IsPinned(support)) {
            continue;
        }
        const Position pos = PositionOf(joint.GetPos());
        const Action end = Find(ends, pos);
        const Action load = Find(applied, pos);
        reactions.push_back({joint.GetJoint(), end.x - load.x, end.y - load.y,
                             IsPinned(support) ? 0.0 : end.moment - load.moment});
    }
    return reactions;
}

double EquilibriumResidual(const CStructure& structure,
                           const std::vector<SupportReaction>& reactions) {
    const std::vector<CJoint>& joints = structure.GetJoints();
    Resultant total{joints.empty() ? CPoint{} : joints.front().GetPos(), {}};
    for (const SupportReaction& r : reactions) {
        const auto joint = std::find_if(joints.begin(), joints.end(),
                                        [&r](const CJoint& j) { return j.GetJoint() == r.joint; });
        if (joint != joints.end()) {
            total.Add(joint->GetPos(), {r.x, r.y, r.moment});
        }
    }
    for (const auto& [pos, load] : AppliedJointLoads(structure)) {
        total.Add(CPoint{pos.first, pos.second}, load);
    }
    for (const CBeam& beam : structure.GetBeams()) {
        const MemberAxes axes = AxesOf(beam);
        const math::matrix& q = beam.GetNodalLoads();
        total.Add(beam.GetEnd1(), GlobalAction(axes, q(0, 0), q(1, 0), q(2, 0)));
        total.Add(beam.GetEnd2(), GlobalAction(axes, q(3, 0), q(4, 0), q(5, 0)));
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
