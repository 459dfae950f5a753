/*
 * Grows one optional rectangle over the clicked points and then the joints, so it covers both
 * lists; it stays empty only when both lists are empty.
 */
#include "StructureExtent.h"

#include "analysis/Structure.h"

#include <algorithm>

namespace {

void Include(std::optional<CRect>& extent, CPoint p) {
    if (!extent) {
        // The first point gives a rectangle of zero size, e.g. (3, 7) gives left = right = 3 and
        // top = bottom = 7; later points can only widen it.
        extent = CRect{p.x, p.y, p.x, p.y};
        return;
    }
    extent->left = std::min(extent->left, p.x);
    extent->top = std::min(extent->top, p.y);
    extent->right = std::max(extent->right, p.x);
    extent->bottom = std::max(extent->bottom, p.y);
}

} // namespace

std::optional<CRect> StructureExtent(const CStructure& structure) {
    std::optional<CRect> extent;
    for (const CPoint& point : structure.GetPoints()) {
        Include(extent, point);
    }
    for (const CJoint& joint : structure.GetJoints()) {
        Include(extent, joint.GetPos());
    }
    return extent;
}
