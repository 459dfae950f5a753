/*
 * Checks how a joint takes its support letter from the end conditions of the beams that end
 * exactly on its point, and how its support is reset. Each case builds numbered beams, lets
 * DeriveSupport read them in order and compares the stored letter. A later touching beam overrides
 * an earlier one. Within one beam whose two ends both touch, N wins over P and P wins over F.
 * Lower-case letters are stored upper case, and a text that is not one known letter leaves the
 * type as it was.
 */
#include "model/Joint.h"
#include "model/Beam.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Two end points and the condition text for each end, given as typed so that invalid or lower-case
// conditions reach the joint unchanged.
struct BeamEnds {
    CPoint end1, end2;
    std::string cond1, cond2;
};

// Builds the beams in the order given, so that "last touching beam" in the cases means last in
// this list.
std::vector<CBeam> Beams(const std::vector<BeamEnds>& ends) {
    std::vector<CBeam> beams;
    for (const BeamEnds& e : ends) {
        // Numbers the beams 1, 2, 3 in list order.
        CBeam beam(static_cast<int>(beams.size()) + 1, e.end1, e.end2);
        beam.SetEnd1Cond(e.cond1);
        beam.SetEnd2Cond(e.cond2);
        beams.push_back(beam);
    }
    return beams;
}

TEST(JointSupport, LastTouchingBeamDecidesWithinABeamNBeatsPBeatsF) {
    // j is the joint under test; a, b and c lie one hundred units away from it along the axes, so
    // only an end placed at j touches.
    const CPoint j{100, 100};
    const CPoint a{0, 100};
    const CPoint b{200, 100};
    const CPoint c{100, 0};
    struct Case {
        const char* name;
        std::vector<BeamEnds> beams;
        std::string before, after;
    };
    const std::vector<Case> cases = {
        {"later beam's normal end wins over earlier fixed end",
         {{a, j, "N", "F"}, {j, b, "N", "N"}},
         "",
         "N"},
        {"lower-case fixed end of the later beam, stored upper case",
         {{a, j, "N", "F"}, {j, b, "f", "N"}},
         "",
         "F"},
        {"earlier beam decides when the later one does not touch",
         {{a, j, "N", "p"}, {b, c, "F", "F"}},
         "N",
         "P"},
        {"end 2 counts as well", {{a, j, "F", "P"}}, "N", "P"},
        {"three beams, the last touching one is pinned",
         {{j, a, "F", "N"}, {b, j, "N", "F"}, {c, j, "N", "P"}},
         "N",
         "P"},
        {"one beam with both ends here: P beats F", {{j, j, "F", "P"}}, "N", "P"},
        {"one beam with both ends here: P beats F either way", {{j, j, "P", "F"}}, "N", "P"},
        {"one beam with both ends here: N beats F", {{j, j, "n", "F"}}, "F", "N"},
        {"one beam with both ends here: N beats P", {{j, j, "P", "N"}}, "P", "N"},
        {"untouched joint keeps its type", {{a, c, "F", "F"}}, "P", "P"},
        {"one pixel off does not touch", {{a, {101, 100}, "F", "F"}}, "N", "N"},
        {"unknown letter keeps the type", {{a, j, "F", "X"}}, "P", "P"},
        {"two letters are no condition", {{a, j, "F", "FF"}}, "N", "N"},
        {"no beams", {}, "P", "P"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Each case starts from a fresh joint number 1 at j with the case's starting type, so no
        // case sees another's result.
        CJoint joint(1, j, k.before);
        joint.DeriveSupport(Beams(k.beams));
        EXPECT_EQ(joint.GetSupport(), k.after);
    }
}

// A reset gives "N" whatever the type was before, while a default-constructed joint holds an empty
// support.
TEST(JointSupport, ResetMakesTheJointNormal) {
    CJoint joint(2, {5, 5}, "F");
    joint.ResetSupport();
    EXPECT_EQ(joint.GetSupport(), "N");
    EXPECT_EQ(CJoint().GetSupport(), "");
}

} // namespace
