#include "analysis/AxialForce.h"
#include "analysis/Reactions.h"
#include "analysis/Structure.h"
#include "document/ProblemFile.h"
#include "document/TrabexDoc.h"
#include "platform/CmdUI.h"
#include "platform/Format.h"
#include "res/resource.h"
#include "results/AxialDiagram.h"
#include "results/BendingMom.h"
#include "results/DeflectedShape.h"
#include "results/ReactionArrows.h"
#include "testsupport/FrameBuilder.h"
#include "testsupport/RecordingDC.h"
#include "testsupport/RecordingMessageSink.h"
#include "testsupport/RecordingViewHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using B = CFrameBuilder;

// The example portal frame (examples/portal-frame): 12 m beam from (100, 370) to (220, 370)
// under 10 kN/m, 5 m columns fixed at (100, 420) and (220, 420), 5 kN to the right at the left
// knee; the beam's end shears are 59.256 and 60.744 kN, which the columns carry down to their
// feet.
constexpr const char* kPortalFrame = "portal-frame";

CFrameBuilder Section() {
    CFrameBuilder frame;
    frame.Group(1, 200, 10, 1000);
    return frame;
}

struct SolutionView {
    explicit SolutionView(const CFrameBuilder& frame) {
        frame.BuildInto(doc);
        view.Attach(&host, &doc, &messages);
    }
    // One of the example problems, as the program opens it.
    explicit SolutionView(const std::string& example) {
        std::string error;
        EXPECT_TRUE(LoadProblemFile(doc, TRABEX_SOURCE_DIR "/examples/" + example, error)) << error;
        view.Attach(&host, &doc, &messages);
    }
    CRecordingDC Paint() {
        CRecordingDC dc;
        view.OnEraseBkgnd(dc);
        view.OnDraw(dc);
        return dc;
    }
    CTrabexDoc doc;
    CRecordingViewHost host{CRect{0, 0, 1000, 700}};
    CRecordingMessageSink messages;
    CBendingMom view;
};

bool HasLine(const CRecordingDC& dc, CPoint from, CPoint to, COLORREF colour) {
    const auto lines = dc.OpsOfKind(DrawKind::Line);
    return std::any_of(lines.begin(), lines.end(), [&](const DrawOp* op) {
        return op->points[0] == from && op->points[1] == to && op->state.pen.color == colour;
    });
}

std::vector<std::string> TextsOfColour(const CRecordingDC& dc, COLORREF colour) {
    std::vector<std::string> texts;
    for (const DrawOp* op : dc.OpsOfKind(DrawKind::Text)) {
        if (op->state.textColor == colour) {
            texts.push_back(op->text);
        }
    }
    return texts;
}

bool Contains(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Every support's forces come in from the far side of the joint and stop 6 units short of it,
// 36 units long, each with its size in kN; the moment's arc ends on the side its sense leads to.
TEST(ResultsMenu, ReactionsOfThePortalFrameShowEachValueAndDirection) {
    SolutionView v(kPortalFrame);
    v.view.OnReactions();
    const CRecordingDC dc = v.Paint();
    ASSERT_TRUE(v.messages.Messages().empty());
    const std::vector<SupportReaction> reactions = SupportReactions(v.doc.GetStructure());
    ASSERT_EQ(reactions.size(), 2u);
    // The columns carry the beam's end shears down: both feet push up.
    EXPECT_NEAR(reactions[0].y, 59.256, 5e-4);
    EXPECT_NEAR(reactions[1].y, 60.744, 5e-4);
    const std::vector<std::string> texts = TextsOfColour(dc, kReactionColour);
    const CPoint feet[] = {{100, 420}, {220, 420}};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const SupportReaction& r = reactions[i];
        const CPoint j = feet[i];
        const int sx = r.x > 0 ? 1 : -1;
        EXPECT_TRUE(HasLine(dc, {j.x - 42 * sx, j.y}, {j.x - 6 * sx, j.y}, kReactionColour));
        EXPECT_TRUE(Contains(texts, FormatFixed(std::fabs(r.x), 2) + " kN"));
        EXPECT_TRUE(HasLine(dc, {j.x, j.y + 42}, {j.x, j.y + 6}, kReactionColour)); // upward
        EXPECT_TRUE(Contains(texts, FormatFixed(r.y, 2) + " kN"));
        EXPECT_TRUE(Contains(texts, FormatFixed(std::fabs(r.moment), 2) + " kNm"));
        // A 16-unit arc from below the joint: three quarters round to its left (anticlockwise)
        // or to its right (clockwise).
        const CPoint arcEnd{j.x + (r.moment > 0 ? -16 : 16), j.y};
        const auto lines = dc.OpsOfKind(DrawKind::Line);
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const DrawOp* op) {
            return op->points[1] == arcEnd && op->state.pen.color == kReactionColour;
        }));
    }
    EXPECT_TRUE(Contains(texts, "59.26 kN"));
    EXPECT_TRUE(Contains(texts, "60.74 kN"));
    // Gravity spreads the feet: the left one is pushed to the right, the right one to the left.
    EXPECT_GT(reactions[0].x, 0);
    EXPECT_LT(reactions[1].x, 0);
}

// A propped cantilever's prop gives no moment and no horizontal force: only its upward arrow.
TEST(ResultsMenu, ZeroReactionsAreNotDrawn) {
    CFrameBuilder f = Section();
    f.Load(f.Beam({100, 300}, {140, 300}, "F", "P"), B::UniformLoad(10, 0, 4));
    SolutionView v(f);
    v.view.OnReactions();
    const CRecordingDC dc = v.Paint();
    const std::vector<std::string> texts = TextsOfColour(dc, kReactionColour);
    EXPECT_EQ(texts, (std::vector<std::string>{"25.00 kN", "20.00 kNm", "15.00 kN"}));
}

// The axial diagram: the columns in compression by their feet's vertical reactions, the beam
// by what the right foot pushes back, a value at each end, and the legend.
TEST(ResultsMenu, AxialDiagramOfThePortalFrameWithItsEndValues) {
    SolutionView v(kPortalFrame);
    v.view.OnAxial();
    const CRecordingDC dc = v.Paint();
    ASSERT_TRUE(v.messages.Messages().empty());
    const std::vector<SupportReaction> r = SupportReactions(v.doc.GetStructure());
    const std::vector<std::string> texts = dc.Texts();
    for (const std::string& expected :
         {std::string("Structure Axial Force Distribution:"), std::string("Tension"),
          std::string("Compression"), FormatFixed(-r[0].y, 2), FormatFixed(-r[1].y, 2),
          FormatFixed(r[1].x, 2)}) {
        EXPECT_EQ(std::count(texts.begin(), texts.end(), expected), expected.front() == '-' ? 2 : 1)
            << expected;
    }
    // Every member is in compression: all strips take the compression colour.
    const auto polygons = dc.OpsOfKind(DrawKind::Polygon);
    ASSERT_EQ(polygons.size(), 3u);
    for (const DrawOp* op : polygons) {
        EXPECT_EQ(op->state.brush.color, kCompressionColour);
    }
}

struct ExtremeCase {
    const char* name;
    CFrameBuilder frame;
    void (CBendingMom::*diagram)();
    std::vector<std::string> values; // every value written, in any order
};

// Worked by hand: wL²/8 at midspan of a simple span, wL/2 at its ends; the propped
// cantilever's wL²/8 at the wall and 9wL²/128 in the span; a point load's Pab/L under it.
// Short members leave no room beside their own numbers, so these are 6 and 8 m long.
std::vector<ExtremeCase> ExtremeCases() {
    std::vector<ExtremeCase> cases;
    {
        CFrameBuilder f = Section();
        f.Load(f.Beam({100, 300}, {180, 300}, "P", "P"), B::UniformLoad(10, 0, 8));
        cases.push_back(
            {"simple span, moments", f, &CBendingMom::OnBmd, {"0.00", "0.00", "80.00"}});
        cases.push_back({"simple span, shears", f, &CBendingMom::OnSfd, {"-40.00", "40.00"}});
    }
    {
        // Propped at its left end, so that the span's value stands clear of the member's number.
        CFrameBuilder f = Section();
        f.Load(f.Beam({100, 300}, {180, 300}, "P", "F"), B::UniformLoad(10, 0, 8));
        cases.push_back(
            {"propped cantilever, moments", f, &CBendingMom::OnBmd, {"0.00", "-80.00", "45.00"}});
    }
    {
        CFrameBuilder f = Section();
        f.Load(f.Beam({100, 300}, {160, 300}, "P", "P"), B::PointLoad(12, 2));
        cases.push_back({"point load, moments", f, &CBendingMom::OnBmd, {"0.00", "0.00", "16.00"}});
    }
    return cases;
}

std::vector<std::string> NewTexts(const CRecordingDC& before, const CRecordingDC& after) {
    std::vector<std::string> added = after.Texts();
    for (const std::string& text : before.Texts()) {
        const auto found = std::find(added.begin(), added.end(), text);
        if (found != added.end()) {
            added.erase(found);
        }
    }
    return added;
}

TEST(ResultsMenu, ValuesOnDiagramsAtTheEndsAndTheExtremes) {
    for (const ExtremeCase& c : ExtremeCases()) {
        SCOPED_TRACE(c.name);
        SolutionView v(c.frame);
        (v.view.*c.diagram)();
        const CRecordingDC without = v.Paint();
        v.view.OnDiagramValues();
        const CRecordingDC with = v.Paint();
        std::vector<std::string> values = NewTexts(without, with);
        std::vector<std::string> expected = c.values;
        std::sort(values.begin(), values.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(values, expected);
    }
}

struct Box {
    CRect rect;
    std::string text;
};

// Each text's box in the font it was written in.
std::vector<Box> TextBoxes(const CRecordingDC& dc) {
    std::vector<Box> boxes;
    for (const DrawOp* op : dc.OpsOfKind(DrawKind::Text)) {
        CRecordingDC measure;
        measure.SelectObject(op->state.font);
        const CSize extent = measure.GetTextExtent(op->text);
        const CPoint at = op->points[0];
        boxes.push_back({{at.x, at.y, at.x + extent.cx, at.y + extent.cy}, op->text});
    }
    return boxes;
}

bool Overlap(const CRect& a, const CRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// A member meets a box when a point of it, taken every tenth of a unit, falls inside.
bool Crosses(CPoint a, CPoint b, const CRect& r) {
    const int steps = 10 * std::max(std::abs(b.x - a.x), std::abs(b.y - a.y)) + 1;
    for (int k = 0; k <= steps; ++k) {
        const double x = a.x + (b.x - a.x) * static_cast<double>(k) / steps;
        const double y = a.y + (b.y - a.y) * static_cast<double>(k) / steps;
        if (x > r.left && x < r.right && y > r.top && y < r.bottom) {
            return true;
        }
    }
    return false;
}

// The values of every diagram on the examples and on a 3-bay, 3-storey frame cover neither
// one another, nor the frame's own texts, nor a member.
TEST(ResultsMenu, ValuesNeverOverlapOneAnotherOrTheFrame) {
    const std::vector<std::pair<std::string, CFrameBuilder>> frames = {
        {"portal-frame", {}},
        {"continuous-beam", {}},
        {"pitched-portal", {}},
        {"3 x 3 frame", CFrameBuilder::RigidFrame(3, 3)},
    };
    const std::vector<std::function<void(CBendingMom&)>> modes = {
        [](CBendingMom& m) { m.OnBmd(); },
        [](CBendingMom& m) { m.OnSfd(); },
        [](CBendingMom& m) { m.OnAxial(); },
        [](CBendingMom& m) { m.OnDeflected(); },
    };
    for (const auto& [name, frame] : frames) {
        for (std::size_t mode = 0; mode < modes.size(); ++mode) {
            SCOPED_TRACE(name + ", mode " + std::to_string(mode));
            SolutionView v = name.starts_with("3 x 3") ? SolutionView(frame) : SolutionView(name);
            modes[mode](v.view);
            const CRecordingDC bare = v.Paint();
            v.view.OnDiagramValues();
            v.view.OnReactions();
            const CRecordingDC dc = v.Paint();
            ASSERT_TRUE(v.messages.Messages().empty());
            const std::vector<Box> all = TextBoxes(dc);
            std::vector<std::string> added = NewTexts(bare, dc);
            // The magnification note stands in the title band, away from the drawing.
            std::erase_if(added,
                          [](const std::string& t) { return t.starts_with("Magnification"); });
            EXPECT_FALSE(added.empty());
            std::vector<Box> labels;
            std::vector<Box> others;
            std::vector<std::string> remaining = added;
            for (const Box& box : all) {
                const auto it = std::find(remaining.begin(), remaining.end(), box.text);
                if (it != remaining.end() && box.rect.top >= 100) {
                    remaining.erase(it);
                    labels.push_back(box);
                } else if (box.rect.top >= 100 && box.rect.left < 1000 - 160) {
                    others.push_back(box);
                }
            }
            for (std::size_t i = 0; i < labels.size(); ++i) {
                for (std::size_t j = i + 1; j < labels.size(); ++j) {
                    EXPECT_FALSE(Overlap(labels[i].rect, labels[j].rect))
                        << labels[i].text << " and " << labels[j].text;
                }
                for (const Box& other : others) {
                    EXPECT_FALSE(Overlap(labels[i].rect, other.rect))
                        << labels[i].text << " on " << other.text;
                }
                for (const CBeam& beam : v.doc.GetStructure().GetBeams()) {
                    EXPECT_FALSE(Crosses(beam.GetEnd1(), beam.GetEnd2(), labels[i].rect))
                        << labels[i].text << " on beam " << beam.GetBeam();
                }
            }
        }
    }
}

// The 10 m cantilever with 10 kN at its tip (EI = 2000 kNm²): its tip moves PL³/3EI = 1666.667
// mm, so on a frame 100 units across a tenth of it (10 units) wants x0.6, drawn x0.5. Each point
// of the curve lies where -P x² (3L - x) / 6EI puts it, and its largest deflection from the
// chord through its ends, PL³/(9 sqrt 3 EI) = 0.32075 m, makes L/31.
TEST(ResultsMenu, DeflectedShapeOfTheCantileverFollowsTheFormula) {
    CFrameBuilder f = Section();
    f.Beam({100, 300}, {200, 300}, "F", "N");
    f.JointLoad({200, 300}, 0, 10, 0);
    SolutionView v(f);
    v.view.OnDeflected();
    const CRecordingDC dc = v.Paint();
    ASSERT_TRUE(v.messages.Messages().empty());
    const std::vector<std::string> texts = dc.Texts();
    EXPECT_TRUE(Contains(texts, "Structure Deflected Shape:"));
    EXPECT_TRUE(Contains(texts, "Magnification \u00d70.5; largest displacement 1666.667 mm, "
                                "member 1"));
    EXPECT_TRUE(Contains(texts, "1666.667 mm"));
    EXPECT_TRUE(Contains(texts, "L/31"));
    const auto lines = dc.OpsOfKind(DrawKind::Line);
    std::vector<CPoint> curve;
    for (const DrawOp* op : lines) {
        if (op->state.pen == CPen{PS_SOLID, 2, kDeflectedShapeColour}) {
            curve.push_back(op->points[1]);
        }
    }
    ASSERT_EQ(curve.size(), 25u); // 100 units at one point every 4
    for (std::size_t k = 0; k < curve.size(); ++k) {
        const double x = 10.0 * static_cast<double>(k + 1) / 25;
        const double deflection = 10 * x * x * (30 - x) / (6 * 2000);
        EXPECT_NEAR(curve[k].x, 100 + 10 * x, 1.0) << k;
        EXPECT_NEAR(curve[k].y, 300 + 0.5 * 10 * deflection, 1.0) << k;
    }
}

TEST(ResultsMenu, MagnificationIsARoundNumberGivingATenthOfTheFrame) {
    struct Case {
        double largest;
        double extent;
        double magnification;
        const char* text;
    };
    // A tenth of the extent over the largest displacement in units (10 a metre), rounded down.
    const Case cases[] = {
        {0.001, 250, 2500, "\u00d72500"}, {0.0004, 120, 2500, "\u00d72500"},
        {0.01, 600, 500, "\u00d7500"},    {0.00001, 1000, 1e6, "\u00d71000000"},
        {0.3, 50, 1, "\u00d71"},          {2, 100, 0.5, "\u00d70.5"},
        {0.012, 200, 100, "\u00d7100"},   {0.05, 300, 50, "\u00d750"},
        {0, 100, 1, "\u00d71"},
    };
    for (const Case& c : cases) {
        const double m = DeflectionMagnification(c.largest, c.extent);
        EXPECT_DOUBLE_EQ(m, c.magnification) << c.largest << " on " << c.extent;
        EXPECT_EQ(MagnificationText(m), c.text);
    }
}

// The Results menu's commands wait for a solution; the two diagrams are checked while shown,
// the two overlays while on.
TEST(ResultsMenu, EnabledOnceSolvedAndCheckedWhileOn) {
    SolutionView v(kPortalFrame);
    const auto query = [&v](unsigned id) {
        CCmdUI ui(id);
        v.view.OnUpdateResultsMenu(ui);
        return ui;
    };
    const unsigned ids[] = {ID_REACTIONS, ID_AXIAL, ID_DIAGRAM_VALUES, ID_DEFLECTED};
    for (const unsigned id : ids) {
        EXPECT_FALSE(query(id).m_bEnabled) << id;
    }
    v.Paint();
    for (const unsigned id : ids) {
        EXPECT_TRUE(query(id).m_bEnabled) << id;
        EXPECT_EQ(query(id).m_nCheck, 0) << id;
    }
    v.view.OnAxial();
    v.view.OnReactions();
    EXPECT_EQ(query(ID_AXIAL).m_nCheck, 1);
    EXPECT_EQ(query(ID_REACTIONS).m_nCheck, 1);
    v.view.OnDeflected();
    EXPECT_EQ(query(ID_AXIAL).m_nCheck, 0);
    EXPECT_EQ(query(ID_DEFLECTED).m_nCheck, 1);
    v.view.OnBmd();
    EXPECT_EQ(query(ID_DEFLECTED).m_nCheck, 0);
    EXPECT_TRUE(v.view.m_bShowBMD);
    v.view.OnReactions();
    EXPECT_EQ(query(ID_REACTIONS).m_nCheck, 0);
}

} // namespace
