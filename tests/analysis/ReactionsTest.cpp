#include "analysis/Reactions.h"
#include "analysis/Structure.h"
#include "document/AnalyseProblem.h"
#include "document/TrabexDoc.h"
#include "platform/MessageSink.h"
#include "testsupport/EditStructure.h"
#include "testsupport/FrameBuilder.h"
#include "testsupport/RecordingMessageSink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using B = CFrameBuilder;

// Reactions come from end forces that are exact to the round-off of the solution.
constexpr double kSolved = 1e-9;

struct Expected {
    int joint;
    double x;
    double y;
    double moment;
};

struct Case {
    const char* name;
    CFrameBuilder frame;
    std::vector<Expected> reactions;
};

CFrameBuilder Section() {
    CFrameBuilder frame;
    frame.Group(1, 200, 10, 1000);
    return frame;
}

// Worked by statics: x to the right, y upward, moments anticlockwise.
std::vector<Case> Cases() {
    std::vector<Case> cases;
    {
        // 5 m cantilever, 20 kN right and 10 kN down at the tip: the wall pushes back and
        // holds the clockwise 10 kN x 5 m.
        CFrameBuilder f = Section();
        f.Beam({100, 300}, {150, 300}, "F", "N");
        f.JointLoad({150, 300}, 20, 10, 0);
        cases.push_back({"cantilever", f, {{1, -20, 10, 50}}});
    }
    {
        // 4 m column fixed at its foot, 5 kN to the right at its top: 5 kN x 4 m.
        CFrameBuilder f = Section();
        f.Beam({100, 300}, {100, 340}, "N", "F");
        f.JointLoad({100, 300}, 5, 0, 0);
        cases.push_back({"column", f, {{2, -5, 0, 20}}});
    }
    {
        // Inclined cantilever, 3 m across and 4 m up, 10 kN down at its upper tip.
        CFrameBuilder f = Section();
        f.Beam({100, 300}, {130, 260}, "F", "N");
        f.JointLoad({130, 260}, 0, 10, 0);
        cases.push_back({"inclined", f, {{1, 0, 10, 30}}});
    }
    {
        // Propped cantilever, 10 kN/m over 4 m: 5wL/8 and wL²/8 at the wall, 3wL/8 at the prop.
        CFrameBuilder f = Section();
        f.Load(f.Beam({100, 300}, {140, 300}, "F", "P"), B::UniformLoad(10, 0, 4));
        cases.push_back({"propped", f, {{1, 0, 25, 20}, {2, 0, 15, 0}}});
    }
    {
        // Two 4 m spans on pins, 10 kN/m on the first: -wL²/16 over the middle support gives
        // 17.5, 25 and -2.5 kN.
        CFrameBuilder f = Section();
        f.Load(f.Beam({100, 300}, {140, 300}, "P", "P"), B::UniformLoad(10, 0, 4));
        f.Beam({140, 300}, {180, 300}, "P", "P");
        cases.push_back({"two spans", f, {{1, 0, 17.5, 0}, {2, 0, 25, 0}, {3, 0, -2.5, 0}}});
    }
    // A load on a support goes straight into it, so its reaction carries it as well.
    {
        // The 5 m cantilever with 10 kN down at the tip, and 5 kN to the right and a 3 kNm
        // couple on the wall joint itself.
        CFrameBuilder f = Section();
        f.Beam({100, 300}, {150, 300}, "F", "N");
        f.JointLoad({150, 300}, 0, 10, 0);
        f.JointLoad({100, 300}, 5, 0, 3);
        cases.push_back({"cantilever, loads on the wall", f, {{1, -5, 10, 47}}});
    }
    {
        // A 12 m by 5 m portal loaded at its fixed feet only: the frame carries nothing and
        // each foot takes its own load.
        CFrameBuilder f = Section();
        f.Beam({100, 420}, {100, 370}, "F", "N");
        f.Beam({100, 370}, {220, 370}, "N", "N");
        f.Beam({220, 370}, {220, 420}, "N", "F");
        f.JointLoad({100, 420}, 5, 0, 0);
        f.JointLoad({220, 420}, 0, 8, 2);
        cases.push_back({"portal, loads on the feet", f, {{1, -5, 0, 0}, {4, 0, 8, -2}}});
    }
    {
        // Propped cantilever with 6 kN down and 2 kN to the right on the pinned prop: both go
        // into the prop, and the fixed end gets nothing.
        CFrameBuilder f = Section();
        f.Beam({100, 300}, {140, 300}, "F", "P");
        f.JointLoad({140, 300}, 2, 6, 0);
        cases.push_back({"pinned prop with a joint load", f, {{1, 0, 0, 0}, {2, -2, 6, 0}}});
    }
    {
        // The 3-4-5 inclined cantilever with 2 kN/m across its 5 m (10 kN pressing down the
        // lower side, (8, -6) at its middle), 10 kN straight down at its tip and 4 kN to the
        // right on its fixed foot.
        CFrameBuilder f = Section();
        const int beam = f.Beam({100, 300}, {130, 260}, "F", "N");
        f.Load(beam, B::UniformLoad(2, 0, 5)).Load(beam, B::GlobalPointLoad(10, 5));
        f.JointLoad({100, 300}, 4, 0, 0);
        cases.push_back({"inclined, loaded along and at its foot", f, {{1, -12, 16, 55}}});
    }
    return cases;
}

TEST(Reactions, BalanceTheLoadsAsStaticsSays) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        CTrabexDoc doc;
        c.frame.BuildInto(doc);
        CRecordingMessageSink messages;
        ASSERT_TRUE(AnalyseProblem(doc, messages));
        const std::vector<SupportReaction> reactions = SupportReactions(doc.GetStructure());
        ASSERT_EQ(reactions.size(), c.reactions.size());
        for (std::size_t i = 0; i < reactions.size(); ++i) {
            EXPECT_EQ(reactions[i].joint, c.reactions[i].joint);
            EXPECT_NEAR(reactions[i].x, c.reactions[i].x, kSolved);
            EXPECT_NEAR(reactions[i].y, c.reactions[i].y, kSolved);
            EXPECT_NEAR(reactions[i].moment, c.reactions[i].moment, kSolved);
        }
        // Lengths here are exact, so the residual is round-off.
        EXPECT_LT(EquilibriumResidual(doc.GetStructure(), reactions), kSolved);
    }
}

// The residual is a real check: a column whose moments have the wrong sign no longer
// balances the frame.
TEST(Reactions, ResidualShowsEndForcesThatDoNotBalance) {
    CFrameBuilder f = Section();
    f.Beam({100, 380}, {100, 340}, "F", "N");
    f.Load(f.Beam({100, 340}, {160, 340}, "N", "N"), B::UniformLoad(10, 0, 6));
    f.Beam({160, 340}, {160, 380}, "N", "F");
    f.JointLoad({100, 340}, 10, 0, 0);
    CTrabexDoc doc;
    f.BuildInto(doc);
    CRecordingMessageSink messages;
    ASSERT_TRUE(AnalyseProblem(doc, messages));
    CStructure& structure = EditStructure(doc);
    EXPECT_LT(EquilibriumResidual(structure, SupportReactions(structure)), kSolved);

    math::matrix& column = structure.GetBeams()[2].GetEndForces();
    column(2, 0) = -column(2, 0);
    column(5, 0) = -column(5, 0);
    EXPECT_GT(EquilibriumResidual(structure, SupportReactions(structure)), 1.0);
}

} // namespace
