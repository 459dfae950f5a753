#pragma once

#include "platform/Types.h"

#include <vector>

// Merges clicked points that lie close together: for every point i, from first to last, every
// point whose x and y each differ from point i's by at most `tolerance` (boundaries included)
// takes point i's coordinates. The points change in place, so a point moved earlier is compared
// with its new coordinates. This is exactly the double loop over all pairs of points, done
// through a grid of cells holding each position once, so that a frame of thousands of points
// merges in linear time, however many of them were clicked at the same pixel.
void MergePointsWithin(std::vector<CPoint>& points, int tolerance);

// Moves clicked points onto joints: for every centre, in order, every point whose x and y each
// differ from the centre's by at most `tolerance` (boundaries included) takes the centre's
// coordinates, and a point moved earlier is compared with its new coordinates. This is exactly
// the double loop over centres and points, done through the same grid of positions, so that
// many joints or many points at one position cost their sum, not their product.
void SnapPointsOnto(std::vector<CPoint>& points, const std::vector<CPoint>& centres, int tolerance);
