#include "results/LabelPlacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <vector>

namespace {

constexpr int g = CLabelPlacer::kGap;

// The rule written plainly: every candidate against every rectangle and every segment, the
// segment test by orientations rather than by clipping.
class CPlainPlacer {
public:
    explicit CPlainPlacer(CRect bounds) : m_bounds(bounds) {}
    void AddSegment(CPoint a, CPoint b) { m_segments.push_back({a, b}); }
    std::optional<CPoint> Place(CPoint anchor, CSize extent) {
        for (const CRect& c : CLabelPlacer::Candidates(anchor, extent)) {
            const CRect grown{c.left - g, c.top - g, c.right + g, c.bottom + g};
            if (grown.left < m_bounds.left || grown.top < m_bounds.top ||
                grown.right > m_bounds.right || grown.bottom > m_bounds.bottom) {
                continue;
            }
            const bool hitsRect = std::any_of(m_rects.begin(), m_rects.end(), [&](const CRect& r) {
                return grown.left < r.right && r.left < grown.right && grown.top < r.bottom &&
                       r.top < grown.bottom;
            });
            const bool hitsSegment =
                std::any_of(m_segments.begin(), m_segments.end(),
                            [&](const auto& s) { return Meets(s.first, s.second, grown); });
            if (!hitsRect && !hitsSegment) {
                m_rects.push_back(c);
                return CPoint{c.left, c.top};
            }
        }
        return std::nullopt;
    }

private:
    static long long Cross(CPoint o, CPoint a, CPoint b) {
        return static_cast<long long>(a.x - o.x) * (b.y - o.y) -
               static_cast<long long>(a.y - o.y) * (b.x - o.x);
    }
    static bool OnSegment(CPoint a, CPoint b, CPoint p) {
        return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) &&
               std::min(a.y, b.y) <= p.y && p.y <= std::max(a.y, b.y);
    }
    static bool SegmentsMeet(CPoint a, CPoint b, CPoint c, CPoint d) {
        const long long d1 = Cross(c, d, a);
        const long long d2 = Cross(c, d, b);
        const long long d3 = Cross(a, b, c);
        const long long d4 = Cross(a, b, d);
        if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) &&
            ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) {
            return true;
        }
        return (d1 == 0 && OnSegment(c, d, a)) || (d2 == 0 && OnSegment(c, d, b)) ||
               (d3 == 0 && OnSegment(a, b, c)) || (d4 == 0 && OnSegment(a, b, d));
    }
    static bool Meets(CPoint a, CPoint b, const CRect& r) {
        const auto inside = [&r](CPoint p) {
            return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom;
        };
        if (inside(a) || inside(b)) {
            return true;
        }
        const CPoint c[] = {
            {r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
        for (int i = 0; i < 4; ++i) {
            if (SegmentsMeet(a, b, c[i], c[(i + 1) % 4])) {
                return true;
            }
        }
        return false;
    }

    CRect m_bounds;
    std::vector<CRect> m_rects;
    std::vector<std::pair<CPoint, CPoint>> m_segments;
};

// Each case: what is already on the drawing, then the label's anchor and where it must go.
struct Case {
    const char* name;
    std::vector<std::pair<CPoint, CPoint>> segments;
    std::optional<CPoint> expected;
};

// A 40 x 10 label at (100, 100): above and to the right is (104, 86).
TEST(LabelPlacer, TakesTheFirstFreePositionInItsOrder) {
    const CSize extent{40, 10};
    const CPoint anchor{100, 100};
    const std::pair<CPoint, CPoint> beam90{{0, 90}, {300, 90}};
    const std::pair<CPoint, CPoint> beam100{{0, 100}, {300, 100}};
    const std::pair<CPoint, CPoint> beam110{{0, 110}, {300, 110}};
    const std::vector<Case> cases = {
        {"free drawing: above right", {}, CPoint{104, 86}},
        {"a member from the anchor up to the right: above left",
         {{{100, 100}, {150, 50}}},
         CPoint{56, 86}},
        {"a beam just above: below right", {beam90}, CPoint{104, 104}},
        {"a beam through the anchor leaves the corners free", {beam100}, CPoint{104, 86}},
        {"between two beams: right, centred", {beam90, beam110}, CPoint{104, 95}},
        {"boxed in by three beams: left out", {beam90, beam100, beam110}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CLabelPlacer placer(CRect{0, 0, 400, 400});
        for (const auto& [a, b] : c.segments) {
            placer.AddSegment(a, b);
        }
        EXPECT_EQ(placer.Place(anchor, extent), c.expected);
    }
}

// Boxed in at its anchor, a label placed along a direction stands off: 14 units down, the
// three beams are all above its first free position, below and to the right.
TEST(LabelPlacer, StandsOffAlongADirectionWhenCrowded) {
    CLabelPlacer placer(CRect{0, 0, 400, 400});
    for (const int y : {90, 100, 110}) {
        placer.AddSegment({0, y}, {300, y});
    }
    EXPECT_EQ(placer.PlaceAlong({100, 100}, {40, 10}, 0, 1), CPoint(104, 118));
    CLabelPlacer walled(CRect{0, 0, 400, 400});
    for (int y = 60; y <= 200; y += 10) {
        walled.AddSegment({0, y}, {300, y});
    }
    EXPECT_EQ(walled.PlaceAlong({100, 100}, {40, 10}, 0, 1), std::nullopt);
}

// Three labels for one anchor take the first three positions in turn; a label near the edge of
// the drawing goes where it fits, and none fits in a drawing smaller than itself.
TEST(LabelPlacer, KeepsClearOfPlacedLabelsAndTheEdges) {
    CLabelPlacer placer(CRect{0, 0, 400, 400});
    EXPECT_EQ(placer.Place({100, 100}, {40, 10}), CPoint(104, 86));
    EXPECT_EQ(placer.Place({100, 100}, {40, 10}), CPoint(56, 86));
    EXPECT_EQ(placer.Place({100, 100}, {40, 10}), CPoint(104, 104));
    EXPECT_EQ(placer.Place({1, 1}, {40, 10}), CPoint(5, 5));
    CLabelPlacer tiny(CRect{0, 0, 30, 30});
    EXPECT_EQ(tiny.Place({15, 15}, {40, 10}), std::nullopt);
}

// Random frames (members long and short, some longer than the placer files cell by cell) and
// random labels: the grid places exactly what the plain rule places, and no two placed labels
// overlap.
TEST(LabelPlacer, SameAsThePlainRule) {
    std::mt19937 random(20261217);
    for (int round = 0; round < 100; ++round) {
        const int size = 200 + round * 20;
        std::uniform_int_distribution<int> coordinate(-50, size + 50);
        std::uniform_int_distribution<int> width(5, 60);
        std::uniform_int_distribution<int> height(5, 16);
        const CRect bounds{0, 0, size, size};
        CLabelPlacer placer(bounds);
        CPlainPlacer plain(bounds);
        std::uniform_int_distribution<int> members(0, 30);
        const int count = members(random);
        for (int i = 0; i < count; ++i) {
            CPoint a{coordinate(random), coordinate(random)};
            CPoint b = i % 5 == 0 ? CPoint{a.x + 20000, a.y + 9000}
                                  : CPoint{coordinate(random), coordinate(random)};
            if (i % 3 == 0) {
                b.y = a.y; // beams and columns as well as inclined members
            }
            placer.AddSegment(a, b);
            plain.AddSegment(a, b);
        }
        std::vector<CRect> placed;
        for (int i = 0; i < 60; ++i) {
            const CPoint anchor{coordinate(random), coordinate(random)};
            const CSize extent{width(random), height(random)};
            const std::optional<CPoint> at = placer.Place(anchor, extent);
            ASSERT_EQ(at, plain.Place(anchor, extent)) << "round " << round << " label " << i;
            if (at) {
                const CRect r{at->x, at->y, at->x + extent.cx, at->y + extent.cy};
                for (const CRect& other : placed) {
                    EXPECT_FALSE(r.left < other.right && other.left < r.right &&
                                 r.top < other.bottom && other.top < r.bottom);
                }
                placed.push_back(r);
            }
        }
    }
}

} // namespace
