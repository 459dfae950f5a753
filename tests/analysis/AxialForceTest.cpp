#include "analysis/AxialForce.h"
#include "analysis/Structure.h"
#include "document/AnalyseProblem.h"
#include "document/TrabexDoc.h"
#include "testsupport/FrameBuilder.h"
#include "testsupport/RecordingMessageSink.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using B = CFrameBuilder;
constexpr double kSolved = 1e-9;

struct Case {
    const char* name;
    CFrameBuilder frame;
    std::size_t beam;
    std::vector<CAxialForce::Vertex> vertices;
};

CFrameBuilder Section() {
    CFrameBuilder frame;
    frame.Group(1, 200, 10, 1000);
    return frame;
}

// Worked by statics, tension positive.
std::vector<Case> Cases() {
    std::vector<Case> cases;
    {
        // A column carrying 10 kN down from its top: compression all along.
        CFrameBuilder f = Section();
        f.Beam({100, 300}, {100, 340}, "N", "F");
        f.JointLoad({100, 300}, 0, 10, 0);
        cases.push_back({"column in compression", f, 0, {{0, -10}, {4, -10}}});
    }
    {
        // A column hanging from its fixed top with 10 kN down at its foot: tension.
        CFrameBuilder f = Section();
        f.Beam({100, 300}, {100, 340}, "F", "N");
        f.JointLoad({100, 340}, 0, 10, 0);
        cases.push_back({"hanging column", f, 0, {{0, 10}, {4, 10}}});
    }
    {
        // A horizontal tie pulled 7 kN to the right at its free end.
        CFrameBuilder f = Section();
        f.Beam({100, 300}, {150, 300}, "F", "N");
        f.JointLoad({150, 300}, 7, 0, 0);
        cases.push_back({"tie", f, 0, {{0, 7}, {5, 7}}});
    }
    {
        // The 3-4-5 cantilever rising from its fixed foot, 10 kN straight down at its middle:
        // 8 kN of it pushes down the slope into the part below the load.
        CFrameBuilder f = Section();
        f.Load(f.Beam({100, 300}, {130, 260}, "F", "N"), B::GlobalPointLoad(10, 2.5));
        cases.push_back({"inclined, point load", f, 0, {{0, -8}, {2.5, -8}, {2.5, 0}, {5, 0}}});
    }
    {
        // The same falling from its free upper end to its fixed foot: the part below the load
        // is now the one beyond it.
        CFrameBuilder f = Section();
        f.Load(f.Beam({100, 260}, {130, 300}, "N", "F"), B::GlobalPointLoad(10, 2.5));
        cases.push_back({"falling, point load", f, 0, {{0, 0}, {2.5, 0}, {2.5, -8}, {5, -8}}});
    }
    {
        // 2 kN/m per metre across on the rising 3-4-5 cantilever: 1.2 kN per metre of member,
        // 0.96 of it down the slope over 5 m.
        CFrameBuilder f = Section();
        f.Load(f.Beam({100, 300}, {130, 260}, "F", "N"), B::GlobalUniformLoad(2, 0, 5));
        cases.push_back({"inclined, uniform load", f, 0, {{0, -4.8}, {5, 0}}});
    }
    return cases;
}

TEST(AxialForce, FollowsStatics) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        CTrabexDoc doc;
        c.frame.BuildInto(doc);
        CRecordingMessageSink messages;
        ASSERT_TRUE(AnalyseProblem(doc, messages));
        const CAxialForce n = CAxialForce::Of(doc.GetStructure().GetBeams().at(c.beam));
        ASSERT_EQ(n.Vertices().size(), c.vertices.size());
        double least = c.vertices.front().n;
        double greatest = least;
        for (std::size_t i = 0; i < c.vertices.size(); ++i) {
            EXPECT_NEAR(n.Vertices()[i].s, c.vertices[i].s, kSolved);
            EXPECT_NEAR(n.Vertices()[i].n, c.vertices[i].n, kSolved);
            least = std::min(least, c.vertices[i].n);
            greatest = std::max(greatest, c.vertices[i].n);
        }
        EXPECT_NEAR(n.End1(), c.vertices.front().n, kSolved);
        EXPECT_NEAR(n.End2(), c.vertices.back().n, kSolved);
        EXPECT_NEAR(n.Least(), least, kSolved);
        EXPECT_NEAR(n.Greatest(), greatest, kSolved);
    }
}

} // namespace
