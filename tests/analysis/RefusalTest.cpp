#include "analysis/Reactions.h"
#include "analysis/Structure.h"
#include "document/AnalyseProblem.h"
#include "document/TrabexDoc.h"
#include "testsupport/FrameBuilder.h"
#include "testsupport/RecordingMessageSink.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using B = CFrameBuilder;

const std::string kIllegal =
    "(1). STRUCTURE DEFINED ILLEGALLY\n,GO TO PROBLEM SPECIFICATION \n,THEN RE-START AFRESH!!";
const std::string kMechanism = "matrixT::operator!: Inversion of a singular matrix"
                               "(2). STRUCTURE DEFINED ILLEGALLY!! \n,GO TO PROBLEM "
                               "SPECIFICATION \n THEN RE-START AFRESH!!";

struct Outcome {
    bool solved = false;
    std::vector<std::string> messages;
    CTrabexDoc doc;
};

Outcome Analyse(const CFrameBuilder& frame) {
    Outcome outcome;
    frame.BuildInto(outcome.doc);
    CRecordingMessageSink messages;
    outcome.solved = AnalyseProblem(outcome.doc, messages);
    outcome.messages = messages.Messages();
    return outcome;
}

CFrameBuilder Section() {
    CFrameBuilder frame;
    frame.Group(1, 200, 10, 1000);
    return frame;
}

// A portal of 4 m columns and a 6 m beam whose feet have the given conditions.
CFrameBuilder Portal(const std::string& leftFoot, const std::string& rightFoot) {
    CFrameBuilder frame = Section();
    frame.Beam({100, 380}, {100, 340}, leftFoot, "N");
    frame.Beam({100, 340}, {160, 340}, "N", "N");
    frame.Beam({160, 340}, {160, 380}, "N", rightFoot);
    frame.JointLoad({100, 340}, 10, 5, 0);
    return frame;
}

struct RefusalCase {
    const char* name;
    CFrameBuilder frame;
    std::string message;
};

std::vector<RefusalCase> RefusalCases() {
    std::vector<RefusalCase> cases;
    cases.push_back({"free portal", Portal("N", "N"),
                     kMechanism + "\nJoints 1, 2, 3 and 4 have no support at all."});
    cases.push_back({"portal on one pin", Portal("P", "N"),
                     kMechanism + "\nJoints 1, 2, 3 and 4 are held only by the pinned support "
                                  "at joint 1: they can turn about it."});
    {
        // A held cantilever and, beside it, a beam that floats: only the second moves.
        CFrameBuilder f = Section();
        f.Beam({100, 300}, {150, 300}, "F", "N");
        f.Beam({200, 300}, {250, 300}, "P", "N");
        cases.push_back({"held and loose parts", f,
                         kMechanism + "\nJoints 3 and 4 are held only by the pinned support at "
                                      "joint 3: they can turn about it."});
    }
    {
        // Twelve joints in a row without support: the list names the first nine.
        CFrameBuilder f = Section();
        for (int i = 0; i < 11; ++i) {
            f.Beam({100 + 20 * i, 300}, {120 + 20 * i, 300}, "N", "N");
        }
        cases.push_back({"long free chain", f,
                         kMechanism + "\nJoints 1, 2, 3, 4, 5, 6, 7, 8, 9 and 3 more have no "
                                      "support at all."});
    }
    {
        // Five loose beams beside a held one: three are told, the other two counted.
        CFrameBuilder f = Section();
        f.Beam({100, 100}, {150, 100}, "F", "N");
        for (int i = 1; i <= 5; ++i) {
            f.Beam({100, 100 + 20 * i}, {150, 100 + 20 * i}, "N", "N");
        }
        cases.push_back({"many loose parts", f,
                         kMechanism + "\nJoints 3 and 4 have no support at all.\nJoints 5 and 6 "
                                      "have no support at all.\nJoints 7 and 8 have no support "
                                      "at all.\nAnd 2 more parts of the frame can move in the "
                                      "same way."});
    }
    {
        // The second beam makes the shared joint normal; the first beam's F end there would
        // clamp that beam alone to the ground.
        CFrameBuilder f = Section();
        f.Beam({100, 300}, {140, 300}, "F", "F");
        f.Beam({140, 300}, {180, 300}, "N", "F");
        cases.push_back({"F end at a normal joint", f,
                         "Beam 1, end 2: end condition F does not match the support N of its "
                         "joint. " +
                             kIllegal});
    }
    {
        CFrameBuilder f = Section();
        f.Load(f.Beam({100, 300}, {180, 300}, "F", "F"), B::PointLoad(10, 9));
        f.Beam({180, 300}, {220, 300}, "F", "N");
        cases.push_back(
            {"point load past the end", f,
             "Beam 1, load set 1: the point load lies at 9 m, off the beam's 8 m. " + kIllegal});
    }
    {
        CFrameBuilder f = Section();
        f.Load(f.Beam({100, 300}, {180, 300}, "F", "N"), B::PointLoad(10, 4))
            .Load(0, B::UniformLoad(5, 6, 2));
        cases.push_back({"uniform load backwards", f,
                         "Beam 1, load set 2: the uniform load runs from 6 m to 2 m; it must not "
                         "start after its end. " +
                             kIllegal});
    }
    {
        CFrameBuilder f = Section();
        f.Load(f.Beam({100, 300}, {180, 300}, "F", "N"), B::UniformLoad(5, 0, 1e6));
        cases.push_back({"uniform load far out", f,
                         "Beam 1, load set 1: the uniform load runs from 0 m to 1000000 m, off "
                         "the beam's 8 m. " +
                             kIllegal});
    }
    {
        // A vertical load on an inclined beam is applied, so its position is checked too.
        CFrameBuilder f = Section();
        f.Load(f.Beam({100, 340}, {130, 300}, "F", "N"), B::GlobalPointLoad(10, -1));
        cases.push_back({"vertical load before the start", f,
                         "Beam 1, load set 1: the vertical point load lies at -1 m, off the "
                         "beam's 5 m. " +
                             kIllegal});
    }
    {
        // 5 kN/m at 1e307 kN: every end force is finite, but the moment at midspan is not.
        CFrameBuilder f = Section();
        f.Load(f.Beam({100, 300}, {150, 300}, "F", "F"), B::UniformLoad(5e307, 0, 5));
        f.Beam({150, 300}, {200, 300}, "F", "N");
        cases.push_back({"samples too large", f, kResultsNotFinite});
    }
    {
        CFrameBuilder f = Section();
        f.Beam({100, 300}, {150, 300}, "F", "N");
        f.JointLoad({150, 300}, 0, 1e308, 0);
        cases.push_back({"end forces too large", f, kResultsNotFinite});
    }
    {
        // Each end force is a number, but the reactions sum past the largest one in the
        // equilibrium check.
        CFrameBuilder f = Section();
        f.Beam({100, 300}, {150, 300}, "F", "N");
        f.Beam({100, 400}, {150, 400}, "F", "N");
        f.JointLoad({150, 300}, 1e308, 0, 0);
        f.JointLoad({150, 400}, 1e308, 0, 0);
        cases.push_back({"equilibrium check too large", f, kResultsNotFinite});
    }
    {
        // The fixed-end forces of 1e308 kN at midspan overflow before anything is solved.
        CFrameBuilder f = Section();
        f.Load(f.Beam({100, 300}, {180, 300}, "F", "N"), B::PointLoad(1e308, 4));
        f.Beam({180, 300}, {220, 300}, "N", "F");
        cases.push_back({"load vector too large", f, kResultsNotFinite});
    }
    return cases;
}

TEST(Refusal, EachImpossibleProblemIsRefusedWithItsMessage) {
    for (const RefusalCase& c : RefusalCases()) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = Analyse(c.frame);
        EXPECT_FALSE(outcome.solved);
        EXPECT_FALSE(outcome.doc.Flags().m_bLoadsComplete);
        EXPECT_EQ(outcome.messages, std::vector<std::string>{c.message});
    }
}

// What is barely possible is solved: two pins hold a portal; a load at the very end of its
// beam, or a millimetre beyond it, is on the beam; a vertical load off a beam that is not
// inclined is never applied, nor is a load of zero wherever it stands.
TEST(Refusal, WhatIsPossibleIsSolved) {
    std::vector<std::pair<const char*, CFrameBuilder>> cases;
    cases.emplace_back("portal on two pins", Portal("P", "P"));
    cases.emplace_back("portal on a pin and a clamp", Portal("P", "F"));
    {
        CFrameBuilder f = Section();
        f.Load(f.Beam({100, 300}, {180, 300}, "F", "N"), B::PointLoad(10, 8.001))
            .Load(0, B::UniformLoad(5, -0.001, 8))
            .Load(0, B::GlobalPointLoad(10, 40))
            .Load(0, B::PointLoad(0, 99));
        cases.emplace_back("loads at the ends", f);
    }
    for (const auto& [name, frame] : cases) {
        SCOPED_TRACE(name);
        const Outcome outcome = Analyse(frame);
        EXPECT_TRUE(outcome.solved);
        EXPECT_TRUE(outcome.messages.empty()) << outcome.messages.front();
    }
}

TEST(Refusal, AProblemWithoutBeamsSaysSo) {
    CTrabexDoc doc;
    CFrameBuilder().BuildInto(doc);
    CRecordingMessageSink messages;
    EXPECT_FALSE(AnalyseProblem(doc, messages));
    EXPECT_EQ(messages.Messages(),
              std::vector<std::string>{"This problem has no beams, so there is nothing to solve: "
                                       "draw the frame and define it before solving it."});
    EXPECT_FALSE(doc.Flags().m_bLoadsComplete);
}

// Random rigid frames on random supports at their feet. Every joint between beams is rigid, so
// the frame moves exactly when no foot is held or only one foot is, by a pin.
TEST(Refusal, RandomFramesAreSolvedOrRefusedAsTheirSupportsSay) {
    std::mt19937 random(20261216);
    const char* const kConditions[] = {"N", "P", "F"};
    for (int trial = 0; trial < 120; ++trial) {
        const int storeys = 1 + static_cast<int>(random() % 3);
        const int bays = 1 + static_cast<int>(random() % 3);
        CFrameBuilder frame = Section();
        int pins = 0;
        int clamps = 0;
        // Mostly one or no support, where round-off could hide the mechanism.
        const int supported = static_cast<int>(random() % 3);
        for (int level = 1; level <= storeys; ++level) {
            const int y = 420 - 40 * level;
            for (int column = 0; column <= bays; ++column) {
                const int x = 40 + 60 * column;
                std::string foot = "N";
                if (level == 1 && (supported == 2 || column == 0) && supported > 0) {
                    foot = kConditions[1 + random() % 2];
                    (foot == "P" ? pins : clamps) += 1;
                }
                frame.Beam({x, y + 40}, {x, y}, foot, "N");
            }
            for (int span = 0; span < bays; ++span) {
                const int x = 40 + 60 * span;
                frame.Load(frame.Beam({x, y}, {x + 60, y}, "N", "N"), B::UniformLoad(10, 0, 6));
            }
            frame.JointLoad({40, y}, 5, 0, 0);
        }
        const bool moves = clamps == 0 && pins <= 1;
        SCOPED_TRACE("trial " + std::to_string(trial) + ": " + std::to_string(pins) + " pins, " +
                     std::to_string(clamps) + " clamps");
        const Outcome outcome = Analyse(frame);
        EXPECT_EQ(outcome.solved, !moves);
        if (moves) {
            ASSERT_EQ(outcome.messages.size(), 1u);
            EXPECT_EQ(outcome.messages[0].rfind(kMechanism + "\nJoints 1, 2, ", 0), 0u);
        } else {
            EXPECT_TRUE(outcome.messages.empty());
            const CStructure& s = outcome.doc.GetStructure();
            EXPECT_LT(EquilibriumResidual(s, SupportReactions(s)), 1e-6);
        }
    }
}

} // namespace
