#include "DefinitionFixture.h"
#include "document/DrawingOrder.h"
#include "testsupport/EditStructure.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Client area 1000 x 700: clicks count for 40 <= x < 916 and 40 <= y < 660.
TEST(DefinitionClicks, CountInsideTheClickAreaOnly) {
    struct Case {
        CPoint at;
        bool accepted;
    };
    const Case cases[] = {
        {{40, 300}, true},   {{915, 300}, true},  {{916, 300}, false}, {{39, 300}, false},
        {{500, 40}, true},   {{500, 659}, true},  {{500, 660}, false}, {{500, 39}, false},
        {{940, 300}, false}, {{500, 690}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.at.x) + ", " + std::to_string(c.at.y));
        DefinitionFixture f;
        f.Click(c.at.x, c.at.y);
        EXPECT_EQ(f.doc.GetStructure().GetPoints().size(), c.accepted ? 1u : 0u);
        EXPECT_EQ(f.host.Window().Ops().empty(), !c.accepted);
    }
}

// The mark is a hollow red circle 12 pixels across; the count stands 75 pixels left of the
// click area's right edge (916), in the window context's own font, colour and alignment.
TEST(DefinitionClicks, MarkTheWindowAndCountThePoints) {
    DefinitionFixture f;
    f.Click(100, 300);
    f.Click(200, 300);
    const auto& ops = f.host.Window().Ops();
    ASSERT_EQ(ops.size(), 4u);
    EXPECT_EQ(ops[0].kind, DrawKind::Ellipse);
    EXPECT_EQ(ops[0].points, (std::vector<CPoint>{{94, 294}, {106, 306}}));
    EXPECT_EQ(ops[0].state.pen, (CPen{PS_SOLID, 3, RGB(255, 0, 0)}));
    EXPECT_TRUE(ops[0].state.brush.hollow);
    EXPECT_EQ(ops[1].text, "There are 1 Points");
    EXPECT_EQ(ops[1].points[0], (CPoint{841, 14}));
    EXPECT_EQ(ops[3].text, "There are 2 Points");
    EXPECT_EQ(ops[3].state.textAlign, TA_LEFT | TA_TOP);
    EXPECT_EQ(ops[3].state.textColor, RGB(0, 0, 0));
    EXPECT_TRUE(ops[3].state.font.IsDefault());
    // The pen the window had is back.
    EXPECT_EQ(f.host.Window().State().pen, CPen{});
    EXPECT_EQ(f.doc.GetStructure().GetPoints(), (std::vector<CPoint>{{100, 300}, {200, 300}}));
}

// A click runs no structure pass: no message for the odd point, no joint, no repaint.
TEST(DefinitionClicks, NeverRunTheStructurePass) {
    DefinitionFixture f;
    f.Click(100, 300);
    EXPECT_TRUE(f.messages.Messages().empty());
    EXPECT_TRUE(f.host.Invalidations().empty());
    EXPECT_FALSE(f.doc.Flags().m_bPointsComplete);
    EXPECT_TRUE(f.doc.GetStructure().GetJoints().empty());
    EXPECT_TRUE(f.doc.Flags().m_bJointsPending);
}

TEST(DefinitionClicks, LockedInputTakesNoPoint) {
    DefinitionFixture f;
    f.doc.SetGeometryLock("set");
    f.Click(100, 300);
    EXPECT_TRUE(f.doc.GetStructure().GetPoints().empty());
    EXPECT_TRUE(f.host.Window().Ops().empty());
}

TEST(DefinitionStructurePass, ZeroOrOddPointsGiveTheMessageAndChangeNothing) {
    for (const std::vector<CPoint>& points :
         {std::vector<CPoint>{}, std::vector<CPoint>{{100, 300}, {200, 300}, {200, 200}}}) {
        DefinitionFixture f;
        f.Clicks(points);
        f.view.OnPointsDone();
        EXPECT_EQ(f.messages.Messages(), (std::vector<std::string>{kPointsMessage}));
        EXPECT_FALSE(f.doc.Flags().m_bPointsComplete);
        EXPECT_TRUE(f.doc.Flags().m_bJointsPending);
        EXPECT_TRUE(f.doc.GetStructure().GetJoints().empty());
    }
}

// Two clicks join when they differ by at most 10 pixels in x and in y.
TEST(DefinitionStructurePass, MergesClicksWithinTenPixels) {
    struct Case {
        const char* name;
        CPoint second;
        std::size_t joints;
    };
    const Case cases[] = {
        {"same point", {200, 300}, 3},     {"10 right, 10 down", {210, 310}, 3},
        {"10 left, 10 up", {190, 290}, 3}, {"11 right", {211, 300}, 4},
        {"11 down", {200, 311}, 4},        {"10 right, 11 up", {210, 289}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DefinitionFixture f;
        f.Clicks({{100, 300}, {200, 300}, c.second, {200, 200}});
        f.view.OnPointsDone();
        EXPECT_EQ(f.doc.GetStructure().GetJoints().size(), c.joints);
        if (c.joints == 3) {
            EXPECT_EQ(f.doc.GetStructure().GetPoints()[2], (CPoint{200, 300}));
        }
    }
}

// P, Q, Q2, R with Q2 within 10 pixels of Q: joints at P, Q and R, and after verification
// beam 1 from P to Q and beam 2 from Q to R.
TEST(DefinitionStructurePass, PQQ2RMakesThreeJointsAndTwoBeams) {
    DefinitionFixture f;
    const CPoint p{100, 400}, q{300, 400}, q2{306, 393}, r{300, 200};
    f.Clicks({p, q, q2, r});
    f.view.OnPointsDone();
    const auto& joints = f.doc.GetStructure().GetJoints();
    ASSERT_EQ(joints.size(), 3u);
    EXPECT_EQ(joints[0].GetPos(), p);
    EXPECT_EQ(joints[1].GetPos(), q);
    EXPECT_EQ(joints[2].GetPos(), r);
    EXPECT_EQ(joints[1].GetJoint(), 2);
    EXPECT_TRUE(f.doc.Flags().m_bPointsComplete);
    EXPECT_FALSE(f.doc.Flags().m_bJointsPending);
    EXPECT_TRUE(f.messages.Messages().empty());
    // Circles on the three joints, drawn on the window with its own defaults.
    const auto circles = f.host.Window().OpsOfKind(DrawKind::Ellipse);
    ASSERT_EQ(circles.size(), 4u + 3u); // four click marks, then the joints
    EXPECT_EQ(circles[4]->points, (std::vector<CPoint>{{95, 395}, {105, 405}}));
    EXPECT_EQ(circles[5]->points, (std::vector<CPoint>{{295, 395}, {305, 405}}));
    EXPECT_EQ(circles[6]->points, (std::vector<CPoint>{{295, 195}, {305, 205}}));
    EXPECT_EQ(circles[6]->state.pen, (CPen{PS_SOLID, 3, RGB(255, 0, 0)}));
    const DrawOp* count = f.host.Window().FindText("Number Of Joints = 3");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->points[0], (CPoint{635, 45}));
    EXPECT_EQ(count->state.textAlign, TA_LEFT | TA_TOP);

    f.VerifyAndRepaint();
    const auto& beams = f.doc.GetStructure().GetBeams();
    ASSERT_EQ(beams.size(), 2u);
    EXPECT_EQ(beams[0].GetEnd1(), p);
    EXPECT_EQ(beams[0].GetEnd2(), q);
    // Beam 2 was clicked upward; the pass puts the column's upper end first.
    EXPECT_EQ(beams[1].GetEnd1(), r);
    EXPECT_EQ(beams[1].GetEnd2(), q);
    EXPECT_EQ(beams[0].GetLength(), 20);
    EXPECT_EQ(beams[1].GetLength(), 20);
    EXPECT_TRUE(f.doc.Flags().m_bGeometryLocked);
    EXPECT_FALSE(f.view.m_bCreateBeams);
}

// Joints are built once: points clicked later join the list and are merged, but get no joint.
TEST(DefinitionStructurePass, BuildsTheJointsOnce) {
    DefinitionFixture f;
    f.Clicks({{100, 300}, {200, 300}});
    f.view.OnPointsDone();
    f.Clicks({{205, 295}, {200, 200}});
    f.view.OnPointsDone();
    EXPECT_EQ(f.doc.GetStructure().GetJoints().size(), 2u);
    EXPECT_EQ(f.doc.GetStructure().GetPoints()[2], (CPoint{200, 300}));
    EXPECT_TRUE(f.host.Window().FindText("Number Of Joints = 2") != nullptr);
}

// A joint moved by up to 10 pixels in the joint grid takes its points along when the beams are
// made; one moved further leaves them where they were clicked.
TEST(DefinitionStructurePass, PointsFollowJointsMovedByTenPixels) {
    DefinitionFixture f;
    f.Clicks({{100, 300}, {200, 300}, {200, 300}, {200, 200}});
    f.view.OnPointsDone();
    auto& joints = EditStructure(f.doc).GetJoints();
    joints[1].SetPos(210, 290);
    joints[2].SetPos(200, 189);
    f.VerifyAndRepaint();
    const auto& beams = f.doc.GetStructure().GetBeams();
    ASSERT_EQ(beams.size(), 2u);
    EXPECT_EQ(beams[0].GetEnd2(), (CPoint{210, 290}));
    EXPECT_EQ(beams[1].GetEnd2(), (CPoint{210, 290}));
    EXPECT_EQ(beams[1].GetEnd1(), (CPoint{200, 200}));
}

// The beams are made once: later repaints draw them again but add none.
TEST(DefinitionStructurePass, CreatesTheBeamsOnce) {
    DefinitionFixture f;
    f.Clicks({{100, 300}, {200, 300}, {200, 300}, {200, 200}});
    f.view.OnPointsDone();
    f.VerifyAndRepaint();
    const CRecordingDC again = f.Repaint();
    EXPECT_EQ(f.doc.GetStructure().GetBeams().size(), 2u);
    EXPECT_NE(again.FindText("Beam 2 is 10.000 metres"), nullptr);
    EXPECT_EQ(again.FindText("Beam 3 is 10.000 metres"), nullptr);
}

// Every repaint runs the pass: the first one after start-up reports the missing points, and a
// loaded problem comes back with its beams ordered and its input locked.
TEST(DefinitionStructurePass, RunsOnEveryRepaint) {
    DefinitionFixture f;
    f.Repaint();
    EXPECT_EQ(f.messages.Messages(), (std::vector<std::string>{kPointsMessage}));

    DefinitionFixture loaded;
    auto& s = EditStructure(loaded.doc);
    s.GetPoints() = {{300, 100}, {100, 100}};
    s.GetBeams().emplace_back(1, CPoint{300, 100}, CPoint{100, 100});
    s.GetBeams()[0].ComputeLength();
    s.GetBeams()[0].SetEnd1Cond("F");
    bool pending = true;
    s.BuildJoints(pending);
    EditFlags(loaded.doc).m_bJointsPending = pending;
    EditFlags(loaded.doc).m_bPointsComplete = true;
    EditFlags(loaded.doc).m_bJointsVerified = true;
    loaded.Repaint();
    EXPECT_TRUE(loaded.messages.Messages().empty());
    EXPECT_EQ(s.GetBeams()[0].GetEnd1(), (CPoint{100, 100}));
    EXPECT_EQ(s.GetBeams()[0].GetEnd2Cond(), "F");
    EXPECT_TRUE(loaded.doc.Flags().m_bGeometryLocked);
}

// Points read from a file may lie anywhere a file allows. Beams are made only when they make a
// problem that a file may hold again; otherwise the user is told once and the joints wait to
// be verified again.
TEST(DefinitionStructurePass, MakesNoBeamsAFileCouldNotHold) {
    struct Case {
        const char* name;
        std::vector<CPoint> points;
        const char* message; // empty when the beams are made
    };
    std::vector<CPoint> farApart;
    for (int k = 0; k < 301; ++k) {
        farApart.insert(farApart.end(), {{0, 100 * k}, {10000, 100 * k}});
    }
    const std::vector<CPoint> longest(farApart.begin(), farApart.begin() + 2);
    const Case cases[] = {
        {"one beam of 1000 m", longest, ""},
        {"one beam of 1000.1 m",
         {{0, 0}, {10001, 0}},
         "These points cannot make a frame: beam 1 would be 1000.1 m long, and a beam may be at "
         "most 1000 m long."},
        {"301 beams of 1000 m", farApart,
         "These points cannot make a frame: its beams measure 301000 m in all, more than the "
         "300 km of beams a problem may hold."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DefinitionFixture f;
        EditStructure(f.doc).GetPoints() = c.points;
        EditFlags(f.doc).m_bJointsPending = true;
        f.VerifyAndRepaint();
        f.Repaint();
        const bool made = std::string(c.message).empty();
        EXPECT_EQ(f.doc.GetStructure().GetBeams().size(), made ? c.points.size() / 2 : 0u);
        EXPECT_EQ(f.doc.Flags().m_bJointsVerified, made);
        EXPECT_EQ(f.doc.Flags().m_bGeometryLocked, made);
        EXPECT_EQ(f.messages.Messages(),
                  made ? std::vector<std::string>{} : std::vector<std::string>{c.message});
    }
}

} // namespace

namespace {

// trabex-solve orders beam ends exactly when and as the view's repaint does.
TEST(DefinitionStructurePass, OrdersBeamEndsAsTheCommandLineSolverDoes) {
    struct Case {
        const char* name;
        bool verified;
        bool oddPoints;
    };
    for (const Case& c : {Case{"verified", true, false}, Case{"not verified", false, false},
                          Case{"odd number of points", true, true}}) {
        SCOPED_TRACE(c.name);
        DefinitionFixture shown;
        auto& s = EditStructure(shown.doc);
        s.GetPoints() = {{300, 100}, {100, 100}, {100, 300}, {100, 100}};
        if (c.oddPoints) {
            s.GetPoints().push_back({500, 500});
        }
        s.GetBeams().emplace_back(1, CPoint{300, 100}, CPoint{100, 100});
        s.GetBeams().emplace_back(2, CPoint{100, 300}, CPoint{100, 100});
        for (CBeam& beam : s.GetBeams()) {
            beam.ComputeLength();
            beam.SetEnd1Cond("F");
        }
        EditFlags(shown.doc).m_bJointsVerified = c.verified;
        CTrabexDoc solved = shown.doc;

        shown.Repaint();
        OrderBeamEnds(solved);
        for (std::size_t i = 0; i < 2; ++i) {
            const CBeam& a = s.GetBeams()[i];
            const CBeam& b = solved.GetStructure().GetBeams()[i];
            EXPECT_EQ(a.GetEnd1(), b.GetEnd1());
            EXPECT_EQ(a.GetEnd1Cond(), b.GetEnd1Cond());
            EXPECT_EQ(a.GetEnd1() == (CPoint{100, 100}), c.verified && !c.oddPoints);
        }
    }
}

} // namespace
