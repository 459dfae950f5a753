#include "DiagramValues.h"

#include "AxialDiagram.h"
#include "DiagramAxes.h"
#include "LabelPlacer.h"
#include "analysis/AxialForce.h"
#include "analysis/SampleExtremes.h"
#include "analysis/SampleLists.h"
#include "analysis/Stations.h"
#include "analysis/Structure.h"
#include "output/NumberFormat.h"
#include "platform/DC.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr COLORREF kValueColour = RGB(0, 0, 0);
// The band the titles, the legend and the notes take at the top of the view.
constexpr int kTitleBand = 100;
// Where the list of member lengths stands, as the frame drawing puts it.
constexpr int kLengthListWidth = 160;
constexpr int kLengthListTop = 100;
constexpr int kLengthListStep = 15;
// How far off the visible drawing an anchor may be and still have a value placed inside it.
constexpr int kReach = 120;
// A value stands off its place by one step at most: any further and it would seem to belong
// to another member.
constexpr int kValueFurtherTries = 1;

// Two decimals: the values are there to read the picture by; the tables give three.
constexpr int kValueDecimals = 2;

struct Value {
    double s;
    double value;
};

struct Direction {
    double x = 0;
    double y = 1;
};

// Away from the member, on the side the diagram stands at that place (the positive side where
// the diagram meets the member): a crowded value moves further out, off the diagram.
Direction Outward(const DiagramAxes& axes, double s, CPoint anchor) {
    const CPoint base = axes.At(s, 0);
    CPoint tip = anchor;
    if (tip == base) {
        tip = axes.At(s, 10);
    }
    const double dx = static_cast<double>(tip.x) - base.x;
    const double dy = static_cast<double>(tip.y) - base.y;
    const double size = std::hypot(dx, dy);
    return size > 0 ? Direction{dx / size, dy / size} : Direction{};
}

class CValueWriter {
public:
    CValueWriter(CDC& dc, CLabelPlacer& placer) : m_dc(dc), m_placer(placer) {}

    void Write(const DiagramAxes& axes, double factor, const Value& v) {
        const CPoint anchor = axes.At(v.s, 2 * factor * v.value);
        const CRect& b = m_placer.Bounds();
        if (anchor.x < b.left - kReach || anchor.x > b.right + kReach ||
            anchor.y < b.top - kReach || anchor.y > b.bottom + kReach) {
            return;
        }
        const std::string text = FixedText(v.value, kValueDecimals);
        const Direction out = Outward(axes, v.s, anchor);
        if (const auto at = m_placer.PlaceAlong(anchor, m_dc.GetTextExtent(text), out.x, out.y,
                                                kValueFurtherTries)) {
            m_dc.TextOut(at->x, at->y, text);
        }
    }

private:
    CDC& m_dc;
    CLabelPlacer& m_placer;
};

// The ends and the interior turning points of a list of station samples. The moment list
// closes with end 2's own value; the shear list stops at the last station, so its end 2 value
// is the beam's transverse end force there (the shear is minus the moment's slope, which at
// end 2 is that force).
std::vector<Value> SampleValues(const CBeam& beam, DiagramKind kind) {
    const CSampleList list =
        kind == DiagramKind::Moments ? CSampleList::Moments(beam) : CSampleList::Shears(beam);
    const std::vector<double>& samples = list.Values();
    std::vector<Value> values;
    if (samples.empty()) {
        return values;
    }
    const double end2 = kind == DiagramKind::Moments ? samples.back() : beam.GetEndForces()(4, 0);
    values.push_back({0, samples.front()});
    values.push_back({beam.GetLength(), end2});
    for (const std::size_t k : InteriorExtremes(samples)) {
        values.push_back({kStationStep * static_cast<double>(k), samples[k]});
    }
    return values;
}

// The ends, and the least and greatest force where they lie inside the member.
std::vector<Value> AxialValues(const CBeam& beam) {
    const CAxialForce force = CAxialForce::Of(beam);
    std::vector<Value> values{{0, force.End1()}, {beam.GetLength(), force.End2()}};
    const double level = 1e-6 * std::max(std::fabs(force.Least()), std::fabs(force.Greatest()));
    for (const double extreme : {force.Least(), force.Greatest()}) {
        if (std::fabs(extreme - force.End1()) <= level ||
            std::fabs(extreme - force.End2()) <= level) {
            continue;
        }
        for (const CAxialForce::Vertex& v : force.Vertices()) {
            if (v.n == extreme) {
                values.push_back({v.s, v.n});
                break;
            }
        }
    }
    return values;
}

} // namespace

void DrawDiagramValues(CDC& dc, const CStructure& structure, DiagramKind kind,
                       CLabelPlacer& placer) {
    const double factor = kind == DiagramKind::Moments  ? structure.BendingMomentScale()
                          : kind == DiagramKind::Shears ? structure.ShearForceScale()
                                                        : AxialForceScale(structure);
    const COLORREF colour = dc.SetTextColor(kValueColour);
    const int mode = dc.SetBkMode(TRANSPARENT);
    CValueWriter writer(dc, placer);
    for (const CBeam& beam : structure.GetBeams()) {
        const std::vector<Value> values =
            kind == DiagramKind::Axial ? AxialValues(beam) : SampleValues(beam, kind);
        const DiagramAxes axes(beam);
        for (const Value& v : values) {
            writer.Write(axes, factor, v);
        }
    }
    dc.SetBkMode(mode);
    dc.SetTextColor(colour);
}

CLabelPlacer MemberPlacer(const CStructure& structure, CRect bounds) {
    CLabelPlacer placer(bounds);
    for (const CBeam& beam : structure.GetBeams()) {
        placer.AddSegment(beam.GetEnd1(), beam.GetEnd2());
    }
    return placer;
}

CLabelPlacer FramePlacer(const CStructure& structure, CRect bounds) {
    CLabelPlacer placer = MemberPlacer(structure, bounds);
    placer.Reserve(CRect{bounds.left, bounds.top, bounds.right, bounds.top + kTitleBand});
    const int rows = static_cast<int>(std::min<std::size_t>(structure.GetBeams().size(), 10000));
    placer.Reserve(CRect{bounds.right - kLengthListWidth, kLengthListTop, bounds.right,
                         kLengthListTop + kLengthListStep * (rows + 1)});
    return placer;
}
