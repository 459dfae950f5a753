#include "StructureDiagrams.h"

#include "DiagramAxes.h"

#include "analysis/DofIndex.h"
#include "analysis/JointIndex.h"
#include "analysis/SampleLists.h"
#include "analysis/Stations.h"
#include "analysis/Structure.h"
#include "model/DrawingScale.h"
#include "platform/DC.h"
#include "platform/MessageSink.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

constexpr COLORREF kDiagramFill = RGB(255, 252, 128);
constexpr COLORREF kSwayColour = RGB(10, 10, 245);
constexpr int kSwayPenWidth = 2;

CPointF AtPoint(CPoint p) {
    return CPointF{static_cast<double>(p.x), static_cast<double>(p.y)};
}

std::vector<CPointF> MomentPolygon(const CBeam& beam, const std::vector<double>& samples,
                                   double factor) {
    const DiagramAxes axes(beam);
    std::vector<CPointF> points;
    points.reserve(samples.size() + 2);
    points.push_back(AtPoint(axes.End1()));
    points.push_back(axes.AtF(0.0, 2 * factor * samples[0]));
    CStationWalk walk;
    for (std::size_t k = 1; k < samples.size(); ++k) {
        points.push_back(axes.AtF(walk.Next(), 2 * factor * samples[k]));
    }
    points.push_back(AtPoint(axes.MomentClosing(walk.Next())));
    return points;
}

// The shear polygon walks the stations by position, as the samples were taken, and always
// closes at end 2.
std::vector<CPointF> ShearPolygon(const CBeam& beam, const std::vector<double>& samples,
                                  double factor) {
    const DiagramAxes axes(beam);
    const double length = beam.GetLength();
    std::vector<CPointF> points;
    points.reserve(samples.size() + 2);
    points.push_back(AtPoint(axes.End1()));
    points.push_back(axes.AtF(0.0, 2 * factor * samples[0]));
    CStationWalk walk;
    double s = walk.Next();
    for (std::size_t k = 1; s <= length && k < samples.size(); ++k) {
        points.push_back(axes.AtF(s, 2 * factor * samples[k]));
        s = walk.Next();
    }
    points.push_back(AtPoint(axes.End2()));
    return points;
}

// One filled polygon a beam that holds samples of the diagram. A beam's samples are read (or
// worked out again) one beam at a time, so drawing holds one beam's list at most.
void DrawDiagram(CDC& dc, const CStructure& structure, double factor,
                 CSampleList (*samplesOf)(const CBeam&),
                 std::vector<CPointF> (*polygon)(const CBeam&, const std::vector<double>&,
                                                 double)) {
    CSelectObject<CBrush> brush(dc, CBrush::Solid(kDiagramFill));
    for (const CBeam& beam : structure.GetBeams()) {
        const CSampleList samples = samplesOf(beam);
        if (!samples.Values().empty()) {
            dc.PolygonF(polygon(beam, samples.Values(), factor));
        }
    }
}

double ReadDisplacement(const math::matrix& displacements, int row) {
    if (row < 0) {
        throw math::matrix_error("matrixT::operator(): Index out of range!");
    }
    return displacements(static_cast<unsigned>(row), 0);
}

// Largest translation of a free joint, and the power of ten that makes it at least 2 units.
// Without a free joint, or when nothing moved, the chords are drawn unscaled; a displacement
// that is not a number leaves nothing worth drawing.
std::optional<double> SwayScale(const std::vector<CJoint>& dofJoints,
                                const math::matrix& displacements) {
    double largest = 0;
    for (const CJoint& joint : dofJoints) {
        if (joint.GetSupport() != "N") {
            continue;
        }
        const JointDofs dofs = NormalJointDofs(joint.GetDofOrdinal());
        for (const int row : {dofs.x, dofs.y}) {
            const double size = std::fabs(ReadDisplacement(displacements, row));
            if (!std::isfinite(size)) {
                return std::nullopt;
            }
            largest = std::max(largest, size);
        }
    }
    double g = 1;
    if (largest > 0) {
        while (largest < 2) {
            largest *= 10;
            g *= 10;
        }
    }
    return g;
}

// Where each position with a free joint moves to: by the displacement of every free joint
// there in turn, x to the right and y upward on the screen (screen y grows downward). Worked
// out once per position, so that many joints at one position and many member ends there cost
// their sum, not their product.
using MovedPositions = std::unordered_map<std::uint64_t, CPoint, PositionKeyHash>;

MovedPositions MovePositions(const std::vector<CJoint>& dofJoints,
                             const math::matrix& displacements, double g) {
    MovedPositions moved;
    for (const CJoint& joint : dofJoints) {
        if (joint.GetSupport() != "N") {
            continue;
        }
        CPoint& to = moved.try_emplace(PositionKey(joint.GetPos()), joint.GetPos()).first->second;
        const JointDofs dofs = NormalJointDofs(joint.GetDofOrdinal());
        to.x = Trunc(g * ReadDisplacement(displacements, dofs.x) + to.x);
        to.y = Trunc(to.y - g * ReadDisplacement(displacements, dofs.y));
    }
    return moved;
}

CPoint DisplacedEnd(CPoint end, const MovedPositions& moved) {
    const auto found = moved.find(PositionKey(end));
    return found != moved.end() ? found->second : end;
}

} // namespace

void DrawBendingMoments(CDC& dc, const CStructure& structure) {
    DrawDiagram(dc, structure, structure.BendingMomentScale(), &CSampleList::Moments,
                &MomentPolygon);
}

void DrawShearForces(CDC& dc, const CStructure& structure) {
    DrawDiagram(dc, structure, structure.ShearForceScale(), &CSampleList::Shears, &ShearPolygon);
}

// The displaced ends are worked out aside: the beams' stored draw points are saved with the
// problem and must never carry a half-drawn sway.
void DrawSwayDisplacements(CDC& dc, const CStructure& structure, CMessageSink& messages) {
    const std::vector<CJoint>& dofJoints = structure.GetDofJoints();
    const math::matrix& displacements = structure.GetDisplacements();
    std::vector<std::pair<CPoint, CPoint>> chords;
    try {
        const std::optional<double> scale = SwayScale(dofJoints, displacements);
        if (!scale) {
            return;
        }
        const MovedPositions moved = MovePositions(dofJoints, displacements, *scale);
        chords.reserve(structure.GetBeams().size());
        for (const CBeam& beam : structure.GetBeams()) {
            chords.emplace_back(DisplacedEnd(beam.GetEnd1(), moved),
                                DisplacedEnd(beam.GetEnd2(), moved));
        }
    } catch (const std::exception& e) {
        messages.Show(std::string(e.what()) + "Global Displacement matrix exception!");
        return;
    }
    CSelectObject<CPen> pen(dc, CPen{PS_SOLID, kSwayPenWidth, kSwayColour});
    for (const auto& [from, to] : chords) {
        dc.MoveTo(from.x, from.y);
        dc.LineTo(to.x, to.y);
    }
}

void DrawSolvedBanner(CDC& dc) {
    dc.TextOut(10, 40, "Structural Stiffness Matrix Calculated");
    const CSelectObject<CFont> font(dc, CFont::Point(100, "Verdana"));
    dc.SetTextAlign(TA_CENTER);
    dc.SetTextColor(RGB(221, 19, 74));
    dc.TextOut(500, 140, "Trabex version 2.5 solved problem in 0.256 seconds");
}
