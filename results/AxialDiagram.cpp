/*
 * Draws the axial-force diagram of a structure. A single factor, taken from the largest absolute
 * axial force over all beams, scales every member. Each member's broken line of force values is
 * filled as strips off its axis, coloured by sign. A legend of two colour boxes, their names and
 * the unit follows at a fixed point. DrawAxialForces runs the diagram and then the legend, and the
 * factor is computed afresh on each call.
 */
#include "AxialDiagram.h"

#include "DiagramAxes.h"
#include "analysis/AxialForce.h"
#include "analysis/DiagramFactor.h"
#include "analysis/Structure.h"
#include "platform/DC.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// The fixed place and box size are used only by DrawAxialForces; DrawAxialLegend itself takes any
// position and size.
constexpr int kLegendX = 200;
constexpr int kLegendY = 78;
constexpr int kLegendBox = 12;

// Fills the quadrilateral between the axis and the force line from a to b, with ordinates of 2 ×
// factor × n. The colour follows the sign of a.n + b.n, so a strip ending at a zero takes the sign
// of its other end, and an all-zero strip takes the compression colour.
void Strip(CDC& dc, const DiagramAxes& axes, double factor, CAxialForce::Vertex a,
           CAxialForce::Vertex b) {
    const bool tension = a.n + b.n > 0;
    CSelectObject<CBrush> brush(dc, CBrush::Solid(tension ? kTensionColour : kCompressionColour));
    dc.PolygonF({axes.AtF(a.s, 0), axes.AtF(a.s, 2 * factor * a.n), axes.AtF(b.s, 2 * factor * b.n),
                 axes.AtF(b.s, 0)});
}

// One strip a piece of the broken line, split where the force changes sign so that each part
// takes its own colour.
void DrawMember(CDC& dc, const CBeam& beam, double factor) {
    const CAxialForce force = CAxialForce::Of(beam);
    const DiagramAxes axes(beam);
    const std::vector<CAxialForce::Vertex>& v = force.Vertices();
    for (std::size_t i = 1; i < v.size(); ++i) {
        const CAxialForce::Vertex a = v[i - 1];
        const CAxialForce::Vertex b = v[i];
        // Skips pieces of zero or negative length, such as a station that is repeated.
        if (!(b.s > a.s)) {
            continue;
        }
        // The zero is found by linear interpolation: a = (s 0, n 30) and b = (s 4, n −10) give s =
        // 0 + 4 × 30 / 40 = 3, and the two halves take opposite colours. Only a strict change of
        // sign splits, so a.n − b.n is never zero here.
        if ((a.n > 0 && b.n < 0) || (a.n < 0 && b.n > 0)) {
            const CAxialForce::Vertex zero{a.s + (b.s - a.s) * a.n / (a.n - b.n), 0};
            Strip(dc, axes, factor, a, zero);
            Strip(dc, axes, factor, zero, b);
        } else {
            Strip(dc, axes, factor, a, b);
        }
    }
}

} // namespace

// Restores the caller's background mode at the end. Each entry moves x on by the box, the gap, the
// name's measured width and four more gaps. With box 12, the gap is 4 by integer division and the
// text is raised by 12 / 6 = 2 units.
void DrawAxialLegend(CDC& dc, CPoint at, int box) {
    const int mode = dc.SetBkMode(TRANSPARENT);
    const int gap = box / 3;
    int x = at.x;
    for (const auto& [colour, name] :
         {std::pair{kTensionColour, "Tension"}, std::pair{kCompressionColour, "Compression"}}) {
        dc.FillSolidRect(CRect{x, at.y, x + box, at.y + box}, colour);
        dc.TextOut(x + box + gap, at.y - box / 6, name);
        x += box + gap + dc.GetTextExtent(name).cx + 4 * gap;
    }
    dc.TextOut(x, at.y - box / 6, "(kN)");
    dc.SetBkMode(mode);
}

// Starts from 0 and keeps the largest absolute least or greatest force of any beam, so a structure
// with no beams, or with no axial force, passes 0 to DiagramFactor.
double AxialForceScale(const CStructure& structure) {
    double largest = 0;
    for (const CBeam& beam : structure.GetBeams()) {
        const CAxialForce force = CAxialForce::Of(beam);
        largest = std::max({largest, std::fabs(force.Least()), std::fabs(force.Greatest())});
    }
    return DiagramFactor(largest);
}

void DrawAxialDiagram(CDC& dc, const CStructure& structure) {
    const double factor = AxialForceScale(structure);
    for (const CBeam& beam : structure.GetBeams()) {
        DrawMember(dc, beam, factor);
    }
}

void DrawAxialForces(CDC& dc, const CStructure& structure) {
    DrawAxialDiagram(dc, structure);
    DrawAxialLegend(dc, CPoint{kLegendX, kLegendY}, kLegendBox);
}
