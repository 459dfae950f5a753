#include "DefinitionFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Joints are built once per problem. From then on a click still adds its point, but only a click
// on a joint can end a beam: each click says where it goes, by its mark on the window and by a
// note in the status bar.

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kOrange = RGB(255, 140, 0);

const char* const kNoJoint = "Point 3 will not become a joint: the joints are already built. "
                             "Click on a joint, or start again with File New.";

enum class Built { No, ByJointsComplete, ByARepaint };

struct Case {
    const char* name;
    Built built;
    CPoint at;
    bool bOrphan; // an orange, struck-through mark
    std::vector<std::string> status;
};

// One beam clicked from (100, 300) to (200, 300): joints 1 and 2 there once they are built.
// A click joins a joint within 10 pixels in x and in y, as the snapping after verification does.
const Case kCases[] = {
    {"joints still pending", Built::No, {400, 300}, false, {}},
    {"far from the joints", Built::ByJointsComplete, {400, 300}, true, {kNoJoint}},
    {"built by a repaint", Built::ByARepaint, {400, 300}, true, {kNoJoint}},
    {"on joint 2", Built::ByJointsComplete, {200, 300}, false, {"Point 3 lies on joint 2."}},
    {"10 off joint 1 both ways",
     Built::ByJointsComplete,
     {110, 290},
     false,
     {"Point 3 lies on joint 1."}},
    {"11 right of joint 2", Built::ByJointsComplete, {211, 300}, true, {kNoJoint}},
    {"11 above joint 2", Built::ByJointsComplete, {200, 289}, true, {kNoJoint}},
};

TEST(ClicksAfterJoints, TheMarkAndTheStatusBarSayWhereTheClickGoes) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        DefinitionFixture f;
        f.Clicks({{100, 300}, {200, 300}});
        if (c.built == Built::ByJointsComplete) {
            f.view.OnPointsDone();
        } else if (c.built == Built::ByARepaint) {
            f.Repaint();
        }
        ASSERT_EQ(f.doc.Flags().m_bJointsPending, c.built == Built::No);
        f.host.Clear();

        f.Click(c.at.x, c.at.y);
        // The point is taken whatever becomes of it.
        ASSERT_EQ(f.doc.GetStructure().GetPoints().size(), 3u);
        EXPECT_EQ(f.doc.GetStructure().GetPoints()[2], c.at);
        const CPen pen{PS_SOLID, 3, c.bOrphan ? kOrange : kRed};
        const auto rings = f.host.Window().OpsOfKind(DrawKind::Ellipse);
        ASSERT_EQ(rings.size(), 1u);
        EXPECT_EQ(rings[0]->points,
                  (std::vector<CPoint>{{c.at.x - 6, c.at.y - 6}, {c.at.x + 6, c.at.y + 6}}));
        EXPECT_EQ(rings[0]->state.pen, pen);
        EXPECT_TRUE(rings[0]->state.brush.hollow);
        const auto strokes = f.host.Window().OpsOfKind(DrawKind::Line);
        if (c.bOrphan) {
            ASSERT_EQ(strokes.size(), 1u);
            EXPECT_EQ(strokes[0]->points,
                      (std::vector<CPoint>{{c.at.x - 4, c.at.y - 4}, {c.at.x + 4, c.at.y + 4}}));
            EXPECT_EQ(strokes[0]->state.pen, (CPen{PS_SOLID, 2, kOrange}));
        } else {
            EXPECT_TRUE(strokes.empty());
        }
        EXPECT_NE(f.host.Window().FindText("There are 3 Points"), nullptr);
        EXPECT_EQ(f.host.Window().State().pen, CPen{});
        EXPECT_EQ(f.host.StatusTexts(), c.status);
        EXPECT_TRUE(f.messages.Messages().empty());
    }
}

// What the marks promise holds once the beams are made: the red late click ends beam 2 on
// joint 2, the orange one leaves beam 2's other end on no joint at all.
TEST(ClicksAfterJoints, TheMarksTellTheTruthAboutTheBeams) {
    DefinitionFixture f;
    f.Clicks({{100, 300}, {200, 300}});
    f.view.OnPointsDone();
    f.Clicks({{205, 295}, {200, 200}});
    EXPECT_EQ(f.host.StatusTexts(),
              (std::vector<std::string>{
                  "Point 3 lies on joint 2.",
                  "Point 4 will not become a joint: the joints are already built. Click on a "
                  "joint, or start again with File New."}));

    f.VerifyAndRepaint();
    const CStructure& s = f.doc.GetStructure();
    ASSERT_EQ(s.GetBeams().size(), 2u);
    ASSERT_EQ(s.GetJoints().size(), 2u);
    EXPECT_EQ(s.GetBeams()[1].GetEnd2(), s.GetJoints()[1].GetPos());
    EXPECT_EQ(s.GetBeams()[1].GetEnd1(), (CPoint{200, 200}));
    for (const CJoint& joint : s.GetJoints()) {
        EXPECT_NE(joint.GetPos(), (CPoint{200, 200}));
    }
}

} // namespace
