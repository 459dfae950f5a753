/*
 * Finds free places for text labels while keeping them clear of obstacles: line segments and
 * reserved rectangles, including every label already placed. Obstacles are filed in a hash grid of
 * 64-unit square cells, so a check looks only at the cells a candidate covers. A segment whose box
 * spans more than 256 cells goes into one list that every check scans instead. Place tries eight
 * rectangles round an anchor, grown by kGap, and reserves the first free one. PlaceAlong repeats
 * that at anchors stepped further out along a direction.
 */
#include "LabelPlacer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int kCellSize = 64;
// A segment whose box covers more cells than this is kept aside rather than filed in each.
constexpr long long kMostCellsFiled = 256;

// Flooring rather than truncating keeps negatives apart: -1 falls in cell -1, 63 in cell 0 and 64
// in cell 1.
long long CellOf(int coordinate) {
    return static_cast<long long>(std::floor(static_cast<double>(coordinate) / kCellSize));
}

bool Overlap(const CRect& a, const CRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Inside(const CRect& inner, const CRect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

CRect Grown(const CRect& r, int by) {
    return {r.left - by, r.top - by, r.right + by, r.bottom + by};
}

} // namespace

CLabelPlacer::CLabelPlacer(CRect bounds) : m_bounds(bounds) {}

CLabelPlacer::CellKey CLabelPlacer::KeyOf(long long cx, long long cy) {
    // cx fills the high 32 bits and cy's low 32 bits fill the rest, so (1, 2) becomes 0x100000002;
    // the mask stops a negative cy from spilling into cx's bits.
    return (static_cast<std::uint64_t>(cx) << 32) ^ (static_cast<std::uint64_t>(cy) & 0xffffffffu);
}

template <class Visit> void CLabelPlacer::ForEachCell(const CRect& rect, Visit&& visit) const {
    // The right and bottom edges are visited too, so a rectangle ending exactly on a cell line
    // also looks in the next cell.
    for (long long cx = CellOf(rect.left); cx <= CellOf(rect.right); ++cx) {
        for (long long cy = CellOf(rect.top); cy <= CellOf(rect.bottom); ++cy) {
            visit(KeyOf(cx, cy));
        }
    }
}

void CLabelPlacer::AddSegment(CPoint from, CPoint to) {
    const int index = static_cast<int>(m_segments.size());
    m_segments.push_back({static_cast<double>(from.x), static_cast<double>(from.y),
                          static_cast<double>(to.x), static_cast<double>(to.y)});
    const CRect box{std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x),
                    std::max(from.y, to.y)};
    // A segment from (0,0) to (100,10) covers cells 0..1 by 0..0, which is 2 cells. A 2000 by 2000
    // diagonal covers 32 by 32 = 1024 cells and goes to m_longSegments.
    const long long cells =
        (CellOf(box.right) - CellOf(box.left) + 1) * (CellOf(box.bottom) - CellOf(box.top) + 1);
    if (cells > kMostCellsFiled) {
        m_longSegments.push_back(index);
        return;
    }
    ForEachCell(box, [&](CellKey key) { m_cells[key].segments.push_back(index); });
}

// Only the part inside the bounds can meet a label.
void CLabelPlacer::Reserve(const CRect& rect) {
    const CRect kept{std::max(rect.left, m_bounds.left), std::max(rect.top, m_bounds.top),
                     std::min(rect.right, m_bounds.right), std::min(rect.bottom, m_bounds.bottom)};
    // A rectangle lying wholly outside the bounds, or empty, is not kept at all.
    if (kept.left >= kept.right || kept.top >= kept.bottom) {
        return;
    }
    const int index = static_cast<int>(m_rects.size());
    m_rects.push_back(kept);
    ForEachCell(kept, [&](CellKey key) { m_cells[key].rects.push_back(index); });
}

namespace {

// Positions far off the drawing must stay defined numbers; they are refused by the bounds.
int Clamped(long long value) {
    // Half the int range leaves room for later sums, such as Grown's, to stay within int.
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min() / 2,
                                                  std::numeric_limits<int>::max() / 2));
}

} // namespace

std::vector<CRect> CLabelPlacer::Candidates(CPoint anchor, CSize extent) {
    const long long w = extent.cx;
    const long long h = extent.cy;
    const long long x = anchor.x;
    const long long y = anchor.y;
    const long long g = kOffset;
    // In order: above right, above left, below right, below left, right and left at mid-height,
    // then centred above and centred below, each kOffset clear of the anchor.
    const long long corners[][2] = {
        {x + g, y - g - h}, {x - g - w, y - g - h}, {x + g, y + g},         {x - g - w, y + g},
        {x + g, y - h / 2}, {x - g - w, y - h / 2}, {x - w / 2, y - g - h}, {x - w / 2, y + g},
    };
    std::vector<CRect> candidates;
    candidates.reserve(std::size(corners));
    for (const auto& [cx, cy] : corners) {
        candidates.push_back({Clamped(cx), Clamped(cy), Clamped(cx + w), Clamped(cy + h)});
    }
    return candidates;
}

// Liang and Barsky's clipping: the segment meets the closed rectangle when some part of it
// survives clipping to all four edges.
bool CLabelPlacer::Crosses(const Segment& s, const CRect& rect) {
    const double dx = s.x2 - s.x1;
    const double dy = s.y2 - s.y1;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {s.x1 - rect.left, rect.right - s.x1, s.y1 - rect.top, rect.bottom - s.y1};
    double enter = 0;
    double leave = 1;
    for (int i = 0; i < 4; ++i) {
        // A zero p means the segment runs parallel to that edge; lying outside the edge (q < 0)
        // rules it out at once.
        if (p[i] == 0) {
            if (q[i] < 0) {
                return false;
            }
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            enter = std::max(enter, t);
        } else {
            leave = std::min(leave, t);
        }
    }
    // Equality counts as meeting, so a segment that only touches the rectangle's edge or corner
    // still blocks it.
    return enter <= leave;
}

bool CLabelPlacer::IsFree(const CRect& grown) const {
    // A candidate must lie wholly inside the bounds, gap included.
    if (!Inside(grown, m_bounds)) {
        return false;
    }
    for (const int s : m_longSegments) {
        if (Crosses(m_segments[static_cast<std::size_t>(s)], grown)) {
            return false;
        }
    }
    // An obstacle filed in several cells may be tested more than once; the result is the same, and
    // free stops further tests once it is false.
    bool free = true;
    ForEachCell(grown, [&](CellKey key) {
        if (!free) {
            return;
        }
        const auto cell = m_cells.find(key);
        if (cell == m_cells.end()) {
            return;
        }
        for (const int r : cell->second.rects) {
            if (Overlap(m_rects[static_cast<std::size_t>(r)], grown)) {
                free = false;
                return;
            }
        }
        for (const int s : cell->second.segments) {
            if (Crosses(m_segments[static_cast<std::size_t>(s)], grown)) {
                free = false;
                return;
            }
        }
    });
    return free;
}

std::optional<CPoint> CLabelPlacer::Place(CPoint anchor, CSize extent) {
    for (const CRect& candidate : Candidates(anchor, extent)) {
        if (IsFree(Grown(candidate, kGap))) {
            // The bare candidate is reserved while the grown one is tested, so any two placed
            // labels stay at least kGap apart.
            Reserve(candidate);
            return CPoint{candidate.left, candidate.top};
        }
    }
    return std::nullopt;
}

std::optional<CPoint> CLabelPlacer::PlaceAlong(CPoint anchor, CSize extent, double dx, double dy,
                                               int furtherTries) {
    // k = 0 tries the anchor itself, so furtherTries of 1 gives two anchors, the second
    // kFurtherStep units out along (dx, dy).
    for (int k = 0; k <= furtherTries; ++k) {
        const double along = static_cast<double>(k) * kFurtherStep;
        const CPoint at{Clamped(anchor.x + std::llround(along * dx)),
                        Clamped(anchor.y + std::llround(along * dy))};
        if (const auto placed = Place(at, extent)) {
            return placed;
        }
    }
    return std::nullopt;
}
