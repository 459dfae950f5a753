#include "PointMerge.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace {

// For point i only points already inside the square window around it can move, and each of
// them moves onto point i, which itself stays put. So the order in which the points of one
// window are visited does not matter, and a grid of cells at least as wide as the window
// finds them all among the cells the window touches.
class CPointGrid {
public:
    CPointGrid(std::vector<CPoint>& points, int tolerance)
        : m_points(points), m_nTolerance(tolerance), m_nCell(2 * std::int64_t{tolerance} + 1) {
        m_cellOf.resize(points.size());
        m_slotOf.resize(points.size());
        m_cells.reserve(points.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            Insert(i, KeyOf(points[i]));
        }
    }

    void MergeOnto(std::size_t i) {
        const CPoint centre = m_points[i];
        m_near.clear();
        const std::int64_t x = centre.x;
        const std::int64_t y = centre.y;
        for (std::int64_t cx = Cell(x - m_nTolerance); cx <= Cell(x + m_nTolerance); ++cx) {
            for (std::int64_t cy = Cell(y - m_nTolerance); cy <= Cell(y + m_nTolerance); ++cy) {
                CollectNear(Key(cx, cy), x, y);
            }
        }
        const std::uint64_t target = KeyOf(centre);
        for (std::size_t j : m_near) {
            if (m_points[j] == centre) {
                continue;
            }
            m_points[j] = centre;
            if (m_cellOf[j] != target) {
                Remove(j);
                Insert(j, target);
            }
        }
    }

private:
    std::int64_t Cell(std::int64_t v) const {
        // Division rounding toward minus infinity, so that negative coordinates get cells too.
        const std::int64_t q = v / m_nCell;
        return (v % m_nCell != 0 && v < 0) ? q - 1 : q;
    }
    static std::uint64_t Key(std::int64_t cx, std::int64_t cy) {
        return (static_cast<std::uint64_t>(cx) << 32) ^ static_cast<std::uint32_t>(cy);
    }
    std::uint64_t KeyOf(CPoint p) const { return Key(Cell(p.x), Cell(p.y)); }

    void CollectNear(std::uint64_t key, std::int64_t x, std::int64_t y) {
        const auto it = m_cells.find(key);
        if (it == m_cells.end()) {
            return;
        }
        for (std::size_t j : it->second) {
            const std::int64_t dx = m_points[j].x - x;
            const std::int64_t dy = m_points[j].y - y;
            if (dx <= m_nTolerance && -dx <= m_nTolerance && dy <= m_nTolerance &&
                -dy <= m_nTolerance) {
                m_near.push_back(j);
            }
        }
    }

    void Insert(std::size_t j, std::uint64_t key) {
        std::vector<std::size_t>& cell = m_cells[key];
        m_cellOf[j] = key;
        m_slotOf[j] = cell.size();
        cell.push_back(j);
    }

    void Remove(std::size_t j) {
        std::vector<std::size_t>& cell = m_cells[m_cellOf[j]];
        const std::size_t last = cell.back();
        cell[m_slotOf[j]] = last;
        m_slotOf[last] = m_slotOf[j];
        cell.pop_back();
    }

    std::vector<CPoint>& m_points;
    std::int64_t m_nTolerance;
    std::int64_t m_nCell;
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> m_cells;
    std::vector<std::uint64_t> m_cellOf;
    std::vector<std::size_t> m_slotOf;
    std::vector<std::size_t> m_near;
};

} // namespace

void MergePointsWithin(std::vector<CPoint>& points, int tolerance) {
    if (points.size() < 2 || tolerance < 0) {
        return;
    }
    CPointGrid grid(points, tolerance);
    for (std::size_t i = 0; i < points.size(); ++i) {
        grid.MergeOnto(i);
    }
}
