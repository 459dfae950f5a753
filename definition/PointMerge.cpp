#include "PointMerge.h"

#include "analysis/JointIndex.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace {

// Cells and positions as two 32-bit halves of one key, hashed as joint positions are, so
// that no choice of positions crowds one bucket.
std::uint64_t Pack(std::int64_t a, std::int64_t b) {
    return (static_cast<std::uint64_t>(a) << 32) ^ static_cast<std::uint32_t>(b);
}

// For point i only points already inside the square window around it can move, and each of
// them moves onto point i, which itself stays put. So the order in which the points of one
// window are visited does not matter, and a grid of cells at least as wide as the window
// finds them all among the cells the window touches.
//
// Points at one position always move together: they are compared with the same centres and
// take the same coordinates. So the grid holds positions, not points. Each position is a group
// of points; a group that moves joins the group of its centre, which lies at the new position,
// and leaves the grid for good. Positions never move, so once a position has served as a
// centre its window holds only itself from then on, and a later point there changes nothing.
// Each position is then looked around at most once and leaves the grid at most once, so a
// crowd of points clicked at one pixel costs no more than a single point there.
class CPositionGrid {
public:
    CPositionGrid(const std::vector<CPoint>& points, int tolerance)
        : m_nTolerance(tolerance), m_nCell(2 * std::int64_t{tolerance} + 1) {
        m_groupOf.resize(points.size());
        m_groupAt.reserve(points.size());
        m_cells.reserve(points.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            m_groupOf[i] = LiveGroupAt(points[i]);
        }
    }

    // Point i's turn: every position inside its window joins point i's position.
    void MergeOnto(std::size_t i) {
        const std::size_t centre = Find(m_groupOf[i]);
        if (m_groups[centre].served) {
            return;
        }
        m_groups[centre].served = true;
        const std::int64_t x = m_groups[centre].at.x;
        const std::int64_t y = m_groups[centre].at.y;
        m_near.clear();
        for (std::int64_t cx = Cell(x - m_nTolerance); cx <= Cell(x + m_nTolerance); ++cx) {
            for (std::int64_t cy = Cell(y - m_nTolerance); cy <= Cell(y + m_nTolerance); ++cy) {
                CollectNear(Pack(cx, cy), x, y);
            }
        }
        JoinNearOnto(centre);
    }

    // A joint's turn: every position inside the window around `at` joins `at`, which may hold
    // no point yet. Unlike a point's, a joint's position may come again after points from
    // elsewhere moved into its window, so it is looked around each time; its window then
    // holds only the positions of joints near it and what its cells held from the start.
    void SnapOnto(CPoint at) {
        const std::size_t centre = LiveGroupAt(at);
        m_near.clear();
        for (std::int64_t cx = Cell(std::int64_t{at.x} - m_nTolerance);
             cx <= Cell(std::int64_t{at.x} + m_nTolerance); ++cx) {
            for (std::int64_t cy = Cell(std::int64_t{at.y} - m_nTolerance);
                 cy <= Cell(std::int64_t{at.y} + m_nTolerance); ++cy) {
                CollectNear(Pack(cx, cy), at.x, at.y);
            }
        }
        JoinNearOnto(centre);
    }

    // Each point takes the position of the group it has ended in.
    void WriteBack(std::vector<CPoint>& points) {
        for (std::size_t i = 0; i < points.size(); ++i) {
            points[i] = m_groups[Find(m_groupOf[i])].at;
        }
    }

private:
    struct Group {
        CPoint at;
        std::size_t parent; // itself while the position still holds points
        std::size_t slot;   // place in its cell's list while it is there
        bool served;        // has been the centre of a window
    };

    std::size_t Find(std::size_t g) {
        while (m_groups[g].parent != g) {
            // Halving the path keeps the chains of joined groups short.
            m_groups[g].parent = m_groups[m_groups[g].parent].parent;
            g = m_groups[g].parent;
        }
        return g;
    }

    std::int64_t Cell(std::int64_t v) const {
        // Division rounding toward minus infinity, so that negative coordinates get cells too.
        const std::int64_t q = v / m_nCell;
        return (v % m_nCell != 0 && v < 0) ? q - 1 : q;
    }
    std::uint64_t KeyOf(CPoint p) const { return Pack(Cell(p.x), Cell(p.y)); }

    void CollectNear(std::uint64_t key, std::int64_t x, std::int64_t y) {
        const auto it = m_cells.find(key);
        if (it == m_cells.end()) {
            return;
        }
        for (std::size_t g : it->second) {
            const std::int64_t dx = m_groups[g].at.x - x;
            const std::int64_t dy = m_groups[g].at.y - y;
            if (dx <= m_nTolerance && -dx <= m_nTolerance && dy <= m_nTolerance &&
                -dy <= m_nTolerance) {
                m_near.push_back(g);
            }
        }
    }

    // The group at a position that still holds points, made (empty) when there is none.
    std::size_t LiveGroupAt(CPoint p) {
        const auto [it, added] = m_groupAt.try_emplace(Pack(p.x, p.y), m_groups.size());
        if (added) {
            std::vector<std::size_t>& cell = m_cells[KeyOf(p)];
            m_groups.push_back(Group{p, it->second, cell.size(), false});
            cell.push_back(it->second);
        }
        return it->second;
    }

    void JoinNearOnto(std::size_t centre) {
        for (std::size_t g : m_near) {
            if (g != centre) {
                Remove(g);
                m_groupAt.erase(Pack(m_groups[g].at.x, m_groups[g].at.y));
                m_groups[g].parent = centre;
            }
        }
    }

    void Remove(std::size_t g) {
        std::vector<std::size_t>& cell = m_cells[KeyOf(m_groups[g].at)];
        const std::size_t last = cell.back();
        cell[m_groups[g].slot] = last;
        m_groups[last].slot = m_groups[g].slot;
        cell.pop_back();
    }

    std::int64_t m_nTolerance;
    std::int64_t m_nCell;
    std::vector<Group> m_groups;
    std::vector<std::size_t> m_groupOf;
    // The group of each position that still holds points.
    std::unordered_map<std::uint64_t, std::size_t, PositionKeyHash> m_groupAt;
    std::unordered_map<std::uint64_t, std::vector<std::size_t>, PositionKeyHash> m_cells;
    std::vector<std::size_t> m_near;
};

} // namespace

void MergePointsWithin(std::vector<CPoint>& points, int tolerance) {
    if (points.size() < 2 || tolerance < 0) {
        return;
    }
    CPositionGrid grid(points, tolerance);
    for (std::size_t i = 0; i < points.size(); ++i) {
        grid.MergeOnto(i);
    }
    grid.WriteBack(points);
}

void SnapPointsOnto(std::vector<CPoint>& points, const std::vector<CPoint>& centres,
                    int tolerance) {
    if (points.empty() || tolerance < 0) {
        return;
    }
    CPositionGrid grid(points, tolerance);
    for (const CPoint& centre : centres) {
        grid.SnapOnto(centre);
    }
    grid.WriteBack(points);
}
