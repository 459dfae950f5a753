#pragma once

#include "platform/Types.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// A value whose symbol is drawn and whose place is still to be found: symbols go down first,
// so that no value is placed over one drawn after it.
struct PendingLabel {
    CPoint anchor;
    double dx = 0; // the direction PlaceAlong stands off in
    double dy = 1;
    std::string text;
    int furtherTries = 3;
};

// Finds room for the values written on a drawing, so that no value covers another one or a
// member of the frame.
//
// The rule, exactly: a label is the rectangle of its text's extent, with its top-left corner
// where the text is written. For an anchor point (the place the value belongs to) the placer
// tries these positions in this order, each kOffset units clear of the anchor:
//   1. above and to the right   2. above and to the left
//   3. below and to the right   4. below and to the left
//   5. right, centred vertically   6. left, centred vertically
//   7. above, centred   8. below, centred.
// It takes the first whose rectangle, grown by kGap on every side, lies inside the bounds,
// overlaps no rectangle placed or reserved before it, and is crossed or touched by no segment
// given as an obstacle (so a member through the anchor itself leaves room). A label with no such
// position is left out: Place answers nothing and remembers nothing. Rectangles are half-open
// (right and bottom edges excluded), so two labels that only share an edge do not overlap.
//
// Lookups go through a grid of square cells, so that placing a label costs about the same on
// a frame of thousands of members as on one of three.
class CLabelPlacer {
public:
    static constexpr int kGap = 2;
    static constexpr int kOffset = 2 * kGap;

    explicit CLabelPlacer(CRect bounds);

    // Something no label may cover: a member of the frame, a line of the drawing.
    void AddSegment(CPoint from, CPoint to);
    // Room already taken by a text or a symbol.
    void Reserve(const CRect& rect);
    // The top-left corner of the label's text, or nothing when no position is free. A placed
    // label is remembered, so later ones keep clear of it.
    std::optional<CPoint> Place(CPoint anchor, CSize extent);
    // Place at the anchor, or failing that at each of the kFurtherTries anchors kFurtherStep
    // apart beyond it in the direction (dx, dy) (a unit vector), or as many as asked, in order: a
    // value crowded at its own place stands off a little rather than be left out at once.
    std::optional<CPoint> PlaceAlong(CPoint anchor, CSize extent, double dx, double dy,
                                     int furtherTries = kFurtherTries);
    static constexpr int kFurtherTries = 3;
    static constexpr int kFurtherStep = 14;

    const CRect& Bounds() const { return m_bounds; }

    // The candidate rectangles for a label, in the order they are tried.
    static std::vector<CRect> Candidates(CPoint anchor, CSize extent);

private:
    struct Segment {
        double x1, y1, x2, y2;
    };
    using CellKey = std::uint64_t;
    struct Cell {
        std::vector<int> rects;
        std::vector<int> segments;
    };

    bool IsFree(const CRect& grown) const;
    template <class Visit> void ForEachCell(const CRect& rect, Visit&& visit) const;
    static CellKey KeyOf(long long cx, long long cy);
    static bool Crosses(const Segment& s, const CRect& rect);

    CRect m_bounds;
    std::vector<CRect> m_rects;
    std::vector<Segment> m_segments;
    // Segments too long to file cell by cell are checked against every label.
    std::vector<int> m_longSegments;
    std::unordered_map<CellKey, Cell> m_cells;
};
