#include "ReactionArrows.h"

#include "DiagramAxes.h"
#include "LabelPlacer.h"
#include "analysis/Reactions.h"
#include "analysis/Structure.h"
#include "output/NumberFormat.h"
#include "platform/DC.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kArrowPen = 2;
constexpr int kArrowLength = 36;
constexpr int kArrowClear = 6; // between the arrow's head and the joint
constexpr int kHeadLength = 8;
constexpr int kHeadHalfWidth = 4;
constexpr int kMomentRadius = 16;
constexpr int kArcSteps = 24;
// Values are shown with two decimals: one that shows as 0.00 is no reaction to draw.
constexpr double kShownAsZero = 0.005;

// A joint anywhere in the file's range keeps its arrows defined numbers.
CPoint Offset(CPoint p, double dx, double dy) {
    return {Trunc(std::round(p.x + dx)), Trunc(std::round(p.y + dy))};
}

// A filled head at `tip`, pointing along (ux, uy) in drawing units.
void Head(CDC& dc, CPoint tip, double ux, double uy) {
    const CPoint back = Offset(tip, -kHeadLength * ux, -kHeadLength * uy);
    dc.Polygon({tip, Offset(back, -kHeadHalfWidth * uy, kHeadHalfWidth * ux),
                Offset(back, kHeadHalfWidth * uy, -kHeadHalfWidth * ux)});
}

// A force of `size` kN along the global direction (gx, gy), y upward: the arrow comes in from
// the far side of the joint and stops just short of it.
PendingLabel ForceArrow(CDC& dc, CLabelPlacer& placer, CPoint joint, double size, double gx,
                        double gy) {
    // Drawing y grows downward.
    const double ux = gx;
    const double uy = -gy;
    const CPoint tip = Offset(joint, -kArrowClear * ux, -kArrowClear * uy);
    const CPoint tail = Offset(tip, -kArrowLength * ux, -kArrowLength * uy);
    dc.MoveTo(tail.x, tail.y);
    dc.LineTo(tip.x, tip.y);
    Head(dc, tip, ux, uy);
    placer.AddSegment(tail, tip);
    return {tail, -ux, -uy, FixedText(size, 2) + " kN"};
}

// Three quarters of a circle round the joint, from below it, with its head showing the sense.
PendingLabel MomentArrow(CDC& dc, CLabelPlacer& placer, CPoint joint, double moment) {
    const double sense = moment > 0 ? 1.0 : -1.0; // anticlockwise on the page is positive
    std::vector<CPoint> arc;
    for (int k = 0; k <= kArcSteps; ++k) {
        const double a = std::numbers::pi * (-0.5 + sense * 1.5 * k / kArcSteps);
        arc.push_back(Offset(joint, kMomentRadius * std::cos(a), -kMomentRadius * std::sin(a)));
    }
    dc.MoveTo(arc.front().x, arc.front().y);
    for (std::size_t k = 1; k < arc.size(); ++k) {
        dc.LineTo(arc[k].x, arc[k].y);
        placer.AddSegment(arc[k - 1], arc[k]);
    }
    const double end = std::numbers::pi * (-0.5 + sense * 1.5);
    // The tangent of the arc where it ends, in the sense it is drawn.
    Head(dc, arc.back(), -sense * std::sin(end), -sense * std::cos(end));
    const CPoint anchor = Offset(joint, kMomentRadius, -kMomentRadius);
    return {anchor, std::numbers::sqrt2 / 2, -std::numbers::sqrt2 / 2,
            FixedText(std::fabs(moment), 2) + " kNm"};
}

} // namespace

std::vector<PendingLabel> DrawReactionArrows(CDC& dc, const CStructure& structure,
                                             CLabelPlacer& placer) {
    const std::vector<SupportReaction> reactions = SupportReactions(structure);
    const std::vector<CJoint>& joints = structure.GetJoints();
    CSelectObject<CPen> pen(dc, CPen{PS_SOLID, kArrowPen, kReactionColour});
    CSelectObject<CBrush> brush(dc, CBrush::Solid(kReactionColour));
    std::vector<PendingLabel> labels;
    for (const SupportReaction& r : reactions) {
        const std::size_t index = static_cast<std::size_t>(r.joint - 1);
        if (r.joint < 1 || index >= joints.size()) {
            continue;
        }
        const CPoint at = joints[index].GetPos();
        if (std::fabs(r.x) >= kShownAsZero) {
            labels.push_back(ForceArrow(dc, placer, at, std::fabs(r.x), r.x > 0 ? 1 : -1, 0));
        }
        if (std::fabs(r.y) >= kShownAsZero) {
            labels.push_back(ForceArrow(dc, placer, at, std::fabs(r.y), 0, r.y > 0 ? 1 : -1));
        }
        if (std::fabs(r.moment) >= kShownAsZero) {
            labels.push_back(MomentArrow(dc, placer, at, r.moment));
        }
    }
    return labels;
}
