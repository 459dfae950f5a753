/*
 * Draws every member's elastic curve, magnified, over the frame and returns the labels for the
 * placer to write later. DrawDeflectedShape first builds each member's curve and finds the largest
 * displacement of all of them. It picks one magnification from that and the frame's larger joint
 * extent. CShapeMapping then turns each curve into drawing points, and ShapeOf samples them.
 * Curves that reach the placer's bounds become its obstacles, so that later labels keep off them.
 * The magnification note is written last, and the text colour and background mode are put back
 * afterwards.
 */
#include "DeflectedShape.h"

#include "DiagramAxes.h"
#include "LabelPlacer.h"
#include "analysis/ElasticCurve.h"
#include "analysis/Structure.h"
#include "model/DrawingScale.h"
#include "output/NumberFormat.h"
#include "output/Units.h"
#include "platform/DC.h"
#include "platform/Format.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr int kShapePen = 2;
constexpr double kShareOfFrame = 0.1;
// Points along a member: one every few pixels of its drawn length, within these bounds.
constexpr int kPixelsPerStep = 4;
// A 100-pixel member gets 25 steps, a 20-pixel one is raised to 8 and a 400-pixel one is cut to
// 64.
constexpr int kFewestSteps = 8;
constexpr int kMostSteps = 64;
// A member whose span is more than this many times its deflection counts as straight.
constexpr double kStraight = 1e7;
// The largest displacement's label looks further for room than the others.
constexpr int kLargestTries = 8;

// One member's sampled curve; when visible is false only the points are filled in and
// spanOverDeflection stays 0, which means no label.
struct MemberCurveShape {
    std::vector<CPoint> points; // cut to whole units, for the placer
    std::vector<CPointF> exact; // as worked out, for the curve itself
    // Where the curve sits at its largest deflection from the chord, and the same place on the
    // undeformed member; the label's direction runs from base to point.
    CPoint largestChordPoint;
    CPoint largestChordBase;
    bool visible = false;
    double spanOverDeflection = 0;
};

// Maps s metres along a member to the drawing by interpolating between the member's drawn ends,
// then adding the displacement scaled by kPixelsPerMetre times the magnification.
class CShapeMapping {
public:
    CShapeMapping(const CBeam& beam, double magnification)
        : m_end1(beam.GetEnd1()), m_end2(beam.GetEnd2()),
          m_pixels(kPixelsPerMetre * magnification) {}

    CPoint At(const CElasticCurve& curve, double s) const { return Trunc(AtF(curve, s)); }
    CPointF AtF(const CElasticCurve& curve, double s) const {
        // A zero-length curve puts every s at end 1 rather than dividing by zero.
        const double t = curve.Length() > 0 ? s / curve.Length() : 0.0;
        const CElasticCurve::Displacement d = curve.At(s);
        // Drawing y grows downward.
        return {m_end1.x + t * (m_end2.x - m_end1.x) + m_pixels * d.x,
                m_end1.y + t * (m_end2.y - m_end1.y) - m_pixels * d.y};
    }

    CPoint Undeformed(const CElasticCurve& curve, double s) const {
        const double t = curve.Length() > 0 ? s / curve.Length() : 0.0;
        return {Trunc(m_end1.x + t * (m_end2.x - m_end1.x)),
                Trunc(m_end1.y + t * (m_end2.y - m_end1.y))};
    }

    // Counts from the undeformed drawn length, so the magnification never changes how many points
    // a member gets.
    int Steps() const {
        const double drawn = std::hypot(static_cast<double>(m_end2.x) - m_end1.x,
                                        static_cast<double>(m_end2.y) - m_end1.y);
        return static_cast<int>(
            std::clamp(drawn / kPixelsPerStep, double{kFewestSteps}, double{kMostSteps}));
    }

private:
    CPoint m_end1;
    CPoint m_end2;
    double m_pixels;
};

// Bounding-box test with inclusive edges; the only caller is ShapeOf, which always passes at least
// kFewestSteps + 1 points, so the min and max searches never see an empty list.
bool Meets(const std::vector<CPoint>& points, const CRect& bounds) {
    const auto [left, right] = std::minmax_element(points.begin(), points.end(),
                                                   [](CPoint a, CPoint b) { return a.x < b.x; });
    const auto [top, bottom] = std::minmax_element(points.begin(), points.end(),
                                                   [](CPoint a, CPoint b) { return a.y < b.y; });
    return left->x <= bounds.right && right->x >= bounds.left && top->y <= bounds.bottom &&
           bottom->y >= bounds.top;
}

// A member off the drawing is drawn, but needs no label and keeps no label clear of it.
MemberCurveShape ShapeOf(const CBeam& beam, const CElasticCurve& curve, double magnification,
                         const CRect& bounds) {
    const CShapeMapping mapping(beam, magnification);
    MemberCurveShape shape;
    const int steps = mapping.Steps();
    shape.points.reserve(static_cast<std::size_t>(steps) + 1);
    shape.exact.reserve(static_cast<std::size_t>(steps) + 1);
    for (int k = 0; k <= steps; ++k) {
        // Multiplying before dividing makes the last sample land exactly at curve.Length().
        shape.exact.push_back(mapping.AtF(curve, curve.Length() * k / steps));
        shape.points.push_back(Trunc(shape.exact.back()));
    }
    shape.visible = Meets(shape.points, bounds);
    if (!shape.visible) {
        return shape;
    }
    const CElasticCurve::Extreme bend = curve.LargestDeflectionFromChord();
    shape.largestChordPoint = mapping.At(curve, bend.s);
    shape.largestChordBase = mapping.Undeformed(curve, bend.s);
    const double deflection = std::fabs(bend.value);
    // A 4 m span bending 10 mm from its chord gives 400 and is labelled "L/400"; 4 m over 1e-8 m
    // gives 4e8, is counted as straight and gets no label.
    if (deflection > 0 && curve.Length() / deflection < kStraight) {
        shape.spanOverDeflection = curve.Length() / deflection;
    }
    return shape;
}

// The larger of the width and height of the box round all the joints, in drawing units; 0 without
// joints, which makes the magnification 1.
double LargerExtent(const CStructure& structure) {
    const std::vector<CJoint>& joints = structure.GetJoints();
    if (joints.empty()) {
        return 0;
    }
    double left = joints[0].GetPos().x;
    double right = left;
    double top = joints[0].GetPos().y;
    double bottom = top;
    for (const CJoint& joint : joints) {
        left = std::min<double>(left, joint.GetPos().x);
        right = std::max<double>(right, joint.GetPos().x);
        top = std::min<double>(top, joint.GetPos().y);
        bottom = std::max<double>(bottom, joint.GetPos().y);
    }
    return std::max(right - left, bottom - top);
}

// The label goes by the curve's point, or a little further out the way the point moved.
PendingLabel LabelAt(CPoint from, CPoint anchor, std::string text) {
    const double dx = static_cast<double>(anchor.x) - from.x;
    const double dy = static_cast<double>(anchor.y) - from.y;
    const double size = std::hypot(dx, dy);
    PendingLabel label{anchor, 0, 1, std::move(text)};
    // When the point did not move, the label keeps the default direction (0, 1), straight down the
    // screen.
    if (size > 0) {
        label.dx = dx / size;
        label.dy = dy / size;
    }
    return label;
}

} // namespace

double DeflectionMagnification(double largest, double extent) {
    if (!(largest > 0) || !std::isfinite(largest) || !(extent > 0)) {
        return 1;
    }
    // The exact magnification that would draw the largest displacement at kShareOfFrame of the
    // extent; it is then rounded down to a tidy value.
    const double wanted = kShareOfFrame * extent / (kPixelsPerMetre * largest);
    const double decade = std::pow(10.0, std::floor(std::log10(wanted)));
    double chosen = decade;
    // For wanted = 37 the decade is 10: 20 and then 25 fit, 50 does not, so 25 is chosen. For
    // wanted = 0.3 the result is 0.25.
    for (const double step : {2.0, 2.5, 5.0, 10.0}) {
        if (step * decade <= wanted) {
            chosen = step * decade;
        }
    }
    return chosen;
}

std::string MagnificationText(double magnification) {
    const double whole = std::round(magnification);
    // Whole values of 1 or more print as integers (250 gives "×250"); the relative tolerance
    // absorbs rounding left by pow.
    if (magnification >= 1 && std::fabs(magnification - whole) < 1e-9 * magnification) {
        return "\u00d7" + FormatInteger(static_cast<long long>(whole));
    }
    return "\u00d7" + FormatShortest(magnification);
}

std::vector<PendingLabel> DrawDeflectedShape(CDC& dc, const CStructure& structure,
                                             CLabelPlacer& placer, CPoint noteAt) {
    const std::vector<CBeam>& beams = structure.GetBeams();
    std::vector<CElasticCurve> curves;
    curves.reserve(beams.size());
    double largest = 0;
    std::size_t largestBeam = 0;
    double largestAt = 0;
    for (std::size_t i = 0; i < beams.size(); ++i) {
        curves.push_back(CElasticCurve::Of(structure, beams[i]));
        const CElasticCurve::Extreme e = curves.back().LargestDisplacement();
        // The comparison is strict, so of equal displacements the first member keeps the label; if
        // nothing moved, largest stays 0.
        if (e.value > largest) {
            largest = e.value;
            largestBeam = i;
            largestAt = e.s;
        }
    }
    const double magnification = DeflectionMagnification(largest, LargerExtent(structure));
    std::vector<PendingLabel> labels;
    // The guard also keeps beams[largestBeam] from being read when there are no members.
    if (largest > 0) {
        const CShapeMapping mapping(beams[largestBeam], magnification);
        labels.push_back(
            LabelAt(mapping.Undeformed(curves[largestBeam], largestAt),
                    mapping.At(curves[largestBeam], largestAt),
                    FixedText(largest * kMillimetresPerMetre, kResultDecimals) + " mm"));
        labels.back().furtherTries = kLargestTries;
    }
    // The pen stays selected until the function returns.
    CSelectObject<CPen> pen(dc, CPen{PS_SOLID, kShapePen, kDeflectedShapeColour});
    for (std::size_t i = 0; i < beams.size(); ++i) {
        const MemberCurveShape shape = ShapeOf(beams[i], curves[i], magnification, placer.Bounds());
        // Every curve is drawn, even one off the drawing, using the unrounded points so that the
        // line does not jitter.
        dc.PolylineF(shape.exact);
        const std::vector<CPoint>& p = shape.points;
        // Only visible curves become obstacles, so that an off-screen member takes no room from
        // the labels.
        for (std::size_t k = 1; shape.visible && k < p.size(); ++k) {
            placer.AddSegment(p[k - 1], p[k]);
        }
        if (shape.spanOverDeflection > 0) {
            labels.push_back(LabelAt(shape.largestChordBase, shape.largestChordPoint,
                                     "L/" + FormatInteger(std::llround(shape.spanOverDeflection))));
        }
    }
    const COLORREF colour = dc.SetTextColor(kDeflectedShapeColour);
    const int mode = dc.SetBkMode(TRANSPARENT);
    std::string note = "Magnification " + MagnificationText(magnification);
    // Stated beside the magnification too, so that it is told even where the drawing is too
    // crowded for its label.
    if (largest > 0) {
        note += "; largest displacement " +
                FixedText(largest * kMillimetresPerMetre, kResultDecimals) + " mm, member " +
                std::to_string(beams[largestBeam].GetBeam());
    }
    // The note is not passed through the placer; the title band reserved by FramePlacer is what
    // keeps labels off it.
    dc.TextOut(noteAt.x, noteAt.y, note);
    dc.SetBkMode(mode);
    dc.SetTextColor(colour);
    return labels;
}
