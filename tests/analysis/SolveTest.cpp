#include "analysis/Structure.h"
#include "document/AnalyseProblem.h"
#include "document/TrabexDoc.h"
#include "platform/MessageSink.h"
#include "testsupport/EditStructure.h"
#include "testsupport/FrameBuilder.h"
#include "testsupport/RecordingDC.h"
#include "testsupport/RecordingMessageSink.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

// E = 200 kN/mm², A = 10 cm², I = 1000 cm⁴: EI = 2000 kNm², EA = 200 000 kN.
constexpr double kEI = 2000;
// The solution is exact up to the round-off of a well-conditioned factorisation.
constexpr double kSolved = 1e-9;

const std::string kIllegal =
    "(1). STRUCTURE DEFINED ILLEGALLY\n,GO TO PROBLEM SPECIFICATION \n,THEN RE-START AFRESH!!";
const std::string kSingular = "matrixT::operator!: Inversion of a singular matrix"
                              "(2). STRUCTURE DEFINED ILLEGALLY!! \n,GO TO PROBLEM SPECIFICATION "
                              "\n THEN RE-START AFRESH!!";

using B = CFrameBuilder;

struct Solved {
    CTrabexDoc doc;
    CRecordingMessageSink messages;
    bool ok = false;

    explicit Solved(const CFrameBuilder& frame) {
        frame.BuildInto(doc);
        ok = AnalyseProblem(doc, messages);
    }
    const CBeam& Beam(std::size_t i) const { return doc.GetStructure().GetBeams().at(i); }
    double D(unsigned i) const { return doc.GetStructure().GetDisplacements()(i, 0); }
    double Force(std::size_t beam, unsigned row) const { return Beam(beam).GetEndForces()(row, 0); }
};

CFrameBuilder Section() {
    CFrameBuilder frame;
    frame.Group(1, 200, 10, 1000);
    return frame;
}

// A 5 m cantilever fixed at the left, 10 kN downward at its tip: PL³/3EI and PL²/2EI.
TEST(Solve, CantileverGivesTextbookTipDisplacementAndEndForces) {
    CFrameBuilder frame = Section();
    frame.Beam({100, 300}, {150, 300}, "F", "N");
    frame.JointLoad({150, 300}, 0, 10, 0);
    const Solved s(frame);
    ASSERT_TRUE(s.ok) << s.messages.Messages().front();
    ASSERT_EQ(s.doc.GetStructure().GetDofCount(), 3);
    EXPECT_NEAR(s.D(0), 0, kSolved);
    EXPECT_NEAR(s.D(1), -10 * 125 / (3 * kEI), kSolved);
    EXPECT_NEAR(s.D(2), -10 * 25 / (2 * kEI), kSolved);
    const double forces[6] = {0, 10, -50, 0, -10, 0};
    for (unsigned r = 0; r < 6; ++r) {
        EXPECT_NEAR(s.Force(0, r), forces[r], kSolved) << "row " << r;
    }
    // K is the end-2 corner of the element matrix: p, q, -r, s.
    const math::matrix k = s.doc.GetStructure().GetStiffness();
    EXPECT_DOUBLE_EQ(k(0, 0), 40000);
    EXPECT_DOUBLE_EQ(k(1, 1), 192);
    EXPECT_DOUBLE_EQ(k(1, 2), -480);
    EXPECT_DOUBLE_EQ(k(2, 2), 1600);
    EXPECT_EQ(s.Beam(0).GetBM().size(), 502u);
    EXPECT_EQ(s.Beam(0).GetSF().size(), 501u);
}

// A moved structure keeps its numbering, displacements and every beam's results.
TEST(Solve, AMovedStructureKeepsItsSolution) {
    CFrameBuilder frame = Section();
    frame.Beam({100, 300}, {150, 300}, "F", "N");
    frame.JointLoad({150, 300}, 0, 10, 0);
    Solved s(frame);
    ASSERT_TRUE(s.ok);
    const CStructure moved = std::move(EditStructure(s.doc));
    EXPECT_EQ(moved.GetDofCount(), 3);
    EXPECT_NEAR(moved.GetDisplacements()(1, 0), -10 * 125 / (3 * kEI), kSolved);
    EXPECT_NEAR(moved.GetBeams().at(0).GetEndForces()(2, 0), -50, kSolved);
    EXPECT_EQ(moved.GetBeams().at(0).GetBM().size(), 502u);
}

// 10 kN/m over a fixed-fixed 4 m span, made of two 2 m beams meeting at a free joint:
// -wL²/12 at the ends, +wL²/24 at midspan, wL⁴/384EI deflection, ±wL/2 shear.
TEST(Solve, FixedFixedUdlGivesTextbookMoments) {
    CFrameBuilder frame = Section();
    const int left = frame.Beam({100, 300}, {120, 300}, "F", "N");
    const int right = frame.Beam({120, 300}, {140, 300}, "N", "F");
    frame.Load(left, B::UniformLoad(10, 0, 2)).Load(right, B::UniformLoad(10, 0, 2));
    const Solved s(frame);
    ASSERT_TRUE(s.ok);
    EXPECT_NEAR(s.D(1), -10 * 256 / (384 * kEI), kSolved);
    EXPECT_NEAR(s.D(2), 0, kSolved);
    EXPECT_NEAR(s.Force(0, 2), -160.0 / 12, kSolved);
    EXPECT_NEAR(s.Force(0, 5), 160.0 / 24, kSolved);
    EXPECT_NEAR(s.Force(1, 2), 160.0 / 24, kSolved);
    EXPECT_NEAR(s.Force(1, 5), -160.0 / 12, kSolved);
    EXPECT_NEAR(s.Force(0, 1), 20, kSolved);
    EXPECT_NEAR(s.Beam(0).GetSF().front(), -20, kSolved);
    EXPECT_NEAR(s.Beam(0).GetBM().back(), 160.0 / 24, kSolved);
}

// Fixed at the left, pinned at the right, 10 kN/m over 4 m: -wL²/8 at the fixed end,
// reactions 5wL/8 and 3wL/8, rotation wL³/48EI at the pin, 9wL²/128 at 5L/8 from the fixed end.
TEST(Solve, ProppedCantileverGivesTextbookMoments) {
    CFrameBuilder frame = Section();
    frame.Load(frame.Beam({100, 300}, {140, 300}, "F", "P"), B::UniformLoad(10, 0, 4));
    const Solved s(frame);
    ASSERT_TRUE(s.ok);
    ASSERT_EQ(s.doc.GetStructure().GetDofCount(), 1);
    EXPECT_NEAR(s.D(0), 10 * 64 / (48 * kEI), kSolved);
    const double forces[6] = {0, 25, -20, 0, 15, 0};
    for (unsigned r = 0; r < 6; ++r) {
        EXPECT_NEAR(s.Force(0, r), forces[r], kSolved) << "row " << r;
    }
    EXPECT_NEAR(s.Beam(0).GetBM()[250], 11.25, kSolved);
    EXPECT_NEAR(s.Beam(0).GetBMSorted().back(), 11.25, kSolved);
}

// Two 4 m spans on three pinned supports, 10 kN/m on the first: the moment over the middle
// support is -wL²/16 = -10 kNm on both sides; the outer pinned ends carry none.
TEST(Solve, ContinuousBeamKeepsTheMomentOverTheInteriorSupport) {
    CFrameBuilder frame = Section();
    frame.Load(frame.Beam({100, 300}, {140, 300}, "P", "P"), B::UniformLoad(10, 0, 4));
    frame.Beam({140, 300}, {180, 300}, "P", "P");
    const Solved s(frame);
    ASSERT_TRUE(s.ok);
    EXPECT_NEAR(s.Force(0, 5), -10, kSolved);
    EXPECT_NEAR(s.Force(1, 2), -10, kSolved);
    EXPECT_EQ(s.Force(0, 2), 0);
    EXPECT_EQ(s.Force(1, 5), 0);
    // Reactions by statics from that moment: 17.5 kN up at the left, 2.5 kN down at the right.
    EXPECT_NEAR(s.Force(0, 1), 17.5, kSolved);
    EXPECT_NEAR(s.Force(1, 4), -2.5, kSolved);
}

// A simple beam with a 12 kNm anticlockwise couple on its right pin: the moment runs from 0
// to 12, the rotations are -CL/6EI and CL/3EI, and the couple keeps its end moment.
TEST(Solve, CoupleOnAPinnedJointEntersItsRotationRow) {
    CFrameBuilder frame = Section();
    frame.Beam({100, 300}, {140, 300}, "P", "P");
    frame.JointLoad({140, 300}, 5, 0, 12);
    const Solved s(frame);
    ASSERT_TRUE(s.ok);
    ASSERT_EQ(s.doc.GetStructure().GetDofCount(), 2);
    EXPECT_EQ(s.doc.GetStructure().GetJointLoads()(0, 0), 0);
    EXPECT_EQ(s.doc.GetStructure().GetJointLoads()(1, 0), 12); // the horizontal load is not there
    EXPECT_NEAR(s.D(0), -12 * 4 / (6 * kEI), kSolved);
    EXPECT_NEAR(s.D(1), 12 * 4 / (3 * kEI), kSolved);
    EXPECT_EQ(s.Force(0, 2), 0);
    EXPECT_NEAR(s.Force(0, 5), 12, kSolved);
    EXPECT_NEAR(s.Beam(0).GetSF()[100], -3, kSolved);
}

// Portal, 6 m beam on 4 m columns with fixed feet, 10 kN to the right at a knee. Members
// made axially stiff so that the inextensible slope-deflection result applies (to ~1e-7):
// with k = (I/L)/(I/h) = 2/3, base moments Hh/2·(1+3k)/(1+6k) = 12, knee moments
// Hh/2·3k/(1+6k) = 8, sway H·h³(2+3k)/(12EI(1+6k)) = 0.0213333 m, knee rotations -0.004.
TEST(Solve, PortalFrameUnderSwayLoadMatchesSlopeDeflection) {
    CFrameBuilder frame;
    frame.Group(1, 200, 1e6, 1000);
    frame.Beam({100, 380}, {100, 340}, "F", "N");
    frame.Beam({100, 340}, {160, 340}, "N", "N");
    frame.Beam({160, 340}, {160, 380}, "N", "F");
    frame.JointLoad({100, 340}, 10, 0, 0);
    const Solved s(frame);
    ASSERT_TRUE(s.ok);
    constexpr double kHand = 1e-5; // relative: axial shortening is neglected by hand
    for (unsigned joint = 0; joint < 2; ++joint) {
        EXPECT_NEAR(s.D(3 * joint), 0.0213333333, 0.0213333333 * kHand);
        EXPECT_NEAR(s.D(3 * joint + 2), -0.004, 0.004 * kHand);
    }
    // Both columns bend in double curvature: near the foot they curve toward the sway, so the
    // left (-v) face is in tension (sagging for a column); near the knee the right face is.
    for (std::size_t column : {0u, 2u}) {
        EXPECT_NEAR(s.Force(column, 2), -8, 8 * kHand); // knee (end 1 on top)
        EXPECT_NEAR(s.Force(column, 5), 12, 12 * kHand);
        EXPECT_NEAR(s.Force(column, 4), -5, 5 * kHand); // each foot takes half of H
    }
    // The beam turns clockwise at both knees: tension below at the left end, above at the right.
    EXPECT_NEAR(s.Force(1, 2), 8, 8 * kHand);
    EXPECT_NEAR(s.Force(1, 5), -8, 8 * kHand);
}

// Symmetric pitched portal, 10 kN per metre of plan on both rafters (each 3 m plan, 4 m
// rise): the feet carry the 60 kN between them equally, no net horizontal force, and the
// ridge neither sways nor rotates.
TEST(Solve, PitchedPortalUnderVerticalRafterLoadIsInEquilibrium) {
    CFrameBuilder frame = Section();
    frame.Beam({100, 400}, {100, 360}, "F", "N");
    const int left = frame.Beam({100, 360}, {130, 320}, "N", "N");
    const int right = frame.Beam({130, 320}, {160, 360}, "N", "N");
    frame.Beam({160, 360}, {160, 400}, "N", "F");
    frame.Load(left, B::GlobalUniformLoad(10, 0, 5)).Load(right, B::GlobalUniformLoad(10, 0, 5));
    const Solved s(frame);
    ASSERT_TRUE(s.ok);
    // Columns: end 2 is the foot; rows 3 and 4 are the foot's vertical and horizontal forces.
    EXPECT_NEAR(s.Force(0, 3) + s.Force(3, 3), 60, kSolved);
    EXPECT_NEAR(s.Force(0, 3), 30, kSolved);
    EXPECT_NEAR(s.Force(0, 4) + s.Force(3, 4), 0, kSolved);
    // Mirror images: the outer face of the left column is its -v face, of the right one its +v.
    EXPECT_NEAR(s.Force(0, 5), -s.Force(3, 5), kSolved);
    // Joints by first appearance: foot, knee, ridge, knee, foot; the ridge is the second
    // normal joint.
    EXPECT_NEAR(s.D(3), 0, kSolved);
    EXPECT_NEAR(s.D(5), 0, kSolved);
    EXPECT_LT(s.D(4), 0);
}

// A cantilever loaded only by a tip couple has zero shear everywhere; sampling and scaling
// must still finish.
TEST(Solve, CoupleOnlyCantileverSamplesAndScales) {
    CFrameBuilder frame = Section();
    frame.Beam({100, 300}, {150, 300}, "F", "N");
    frame.JointLoad({150, 300}, 0, 0, 5);
    const Solved s(frame);
    ASSERT_TRUE(s.ok);
    for (const double v : s.Beam(0).GetSF()) {
        EXPECT_NEAR(v, 0, kSolved);
    }
    EXPECT_EQ(s.doc.GetStructure().ShearForceScale(), 1);
    EXPECT_NEAR(s.Beam(0).GetBM()[250], 5, kSolved);
}

// The factorisation is reused between repaints: a changed load or a different frame in the
// same document must give the fresh answer, not the old one.
TEST(Solve, RepaintsFollowChangesOfLoadsAndFrame) {
    CTrabexDoc doc;
    CRecordingMessageSink messages;
    CFrameBuilder cantilever = Section();
    cantilever.Beam({100, 300}, {150, 300}, "F", "N");
    cantilever.JointLoad({150, 300}, 0, 10, 0);
    cantilever.BuildInto(doc);
    ASSERT_TRUE(AnalyseProblem(doc, messages));
    EditStructure(doc).GetDofJoints().front().SetVertLoad(20); // the copies carry the loads
    ASSERT_TRUE(AnalyseProblem(doc, messages));
    EXPECT_NEAR(doc.GetStructure().GetDisplacements()(1, 0), -20 * 125 / (3 * kEI), kSolved);

    CFrameBuilder propped = Section();
    propped.Load(propped.Beam({100, 300}, {140, 300}, "F", "P"), B::UniformLoad(10, 0, 4));
    propped.BuildInto(doc);
    ASSERT_TRUE(AnalyseProblem(doc, messages));
    ASSERT_EQ(doc.GetStructure().GetDofCount(), 1);
    EXPECT_NEAR(doc.GetStructure().GetDisplacements()(0, 0), 10 * 64 / (48 * kEI), kSolved);
    EXPECT_TRUE(messages.Messages().empty());
}

struct FailureCase {
    std::string name;
    CFrameBuilder frame;
    std::string message;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class ImpossibleFrame : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ImpossibleFrame, IsReportedAndStopsTheAnalysis) {
    const Solved s(GetParam().frame);
    EXPECT_FALSE(s.ok);
    EXPECT_FALSE(s.doc.Flags().m_bLoadsComplete);
    ASSERT_EQ(s.messages.Messages().size(), 1u);
    EXPECT_EQ(s.messages.Messages().front(), GetParam().message);
}

CFrameBuilder WithBeam(CPoint a, CPoint b, const std::string& c1, const std::string& c2) {
    CFrameBuilder frame = Section();
    frame.Beam(a, b, c1, c2);
    return frame;
}

CFrameBuilder FreeBeam() {
    return WithBeam({100, 300}, {150, 300}, "N", "N");
}

// Rigid knees, one foot pinned and the other free: the frame swings about the pin.
CFrameBuilder PortalOnOnePin() {
    CFrameBuilder frame = Section();
    frame.Beam({100, 380}, {100, 340}, "P", "N");
    frame.Beam({100, 340}, {160, 340}, "N", "N");
    frame.Beam({160, 340}, {160, 380}, "N", "N");
    frame.JointLoad({100, 340}, 10, 0, 0);
    return frame;
}

// The second beam's end makes the shared joint normal (or fixed); the first beam's end there
// claims otherwise.
CFrameBuilder Disagreeing(const std::string& endOfFirst, const std::string& endOfSecond) {
    CFrameBuilder frame = Section();
    frame.Beam({100, 300}, {140, 300}, "F", endOfFirst);
    frame.Beam({140, 300}, {180, 300}, endOfSecond, "N");
    return frame;
}

CFrameBuilder WithGroup(double e, double a, double i) {
    CFrameBuilder frame;
    frame.Group(1, e, a, i);
    frame.Beam({100, 300}, {150, 300}, "F", "N");
    return frame;
}

CFrameBuilder WithUndefinedGroup() {
    CFrameBuilder frame = Section();
    frame.Beam({100, 300}, {150, 300}, "F", "N");
    frame.Beam({150, 300}, {200, 300}, "N", "F", 7);
    return frame;
}

INSTANTIATE_TEST_SUITE_P(
    Messages, ImpossibleFrame,
    ::testing::Values(
        FailureCase{"AllEndsFixed", WithBeam({100, 300}, {140, 300}, "F", "F"),
                    "The ends of all beams can not be fixed! Redefine problem!"},
        FailureCase{"FreeBeam", FreeBeam(), kSingular + "\nJoints 1 and 2 have no support at all."},
        FailureCase{"Mechanism", PortalOnOnePin(),
                    kSingular + "\nJoints 1, 2, 3 and 4 are held only by the pinned support at "
                                "joint 1: they can turn about it."},
        FailureCase{"PinnedEndAtNormalJoint", Disagreeing("P", "N"),
                    "Beam 1, end 2: end condition P does not match the support N of its "
                    "joint. " +
                        kIllegal},
        FailureCase{"NormalEndAtFixedJoint", Disagreeing("N", "F"),
                    "Beam 1, end 2: end condition N does not match the support F of its "
                    "joint. " +
                        kIllegal},
        FailureCase{"UndefinedGroup", WithUndefinedGroup(),
                    "Beam 2: its property group 7 is not defined. " + kIllegal},
        FailureCase{"EndsAtOnePoint", WithBeam({100, 300}, {100, 300}, "F", "N"),
                    "Beam 1: both its ends lie at the same point. " + kIllegal},
        FailureCase{"NoYoungsModulus", WithGroup(0, 10, 1000),
                    "Beam 1: its Young's modulus, area and second moment of area must all be "
                    "above 0. " +
                        kIllegal},
        FailureCase{"NoArea", WithGroup(200, 0, 1000),
                    "Beam 1: its Young's modulus, area and second moment of area must all be "
                    "above 0. " +
                        kIllegal},
        FailureCase{"NegativeSecondMoment", WithGroup(200, 10, -1),
                    "Beam 1: its Young's modulus, area and second moment of area must all be "
                    "above 0. " +
                        kIllegal}),
    [](const auto& caseInfo) { return caseInfo.param.name; });

// A length typed in the loads dialog can be anything; the analysis refuses what is not a
// length.
TEST(ImpossibleLength, IsReported) {
    for (const double length : {0.0, -2.0, std::numeric_limits<double>::quiet_NaN(),
                                std::numeric_limits<double>::infinity()}) {
        CTrabexDoc doc;
        WithBeam({100, 300}, {150, 300}, "F", "N").BuildInto(doc);
        EditStructure(doc).GetBeams().front().SetLength(length);
        CRecordingMessageSink messages;
        EXPECT_FALSE(AnalyseProblem(doc, messages));
        ASSERT_EQ(messages.Messages().size(), 1u);
        EXPECT_EQ(messages.Messages().front(),
                  "Beam 1: its length is not a number above 0. " + kIllegal);
    }
}

// Numbering: normal joints first (x, y, rotation each), then one rotation per pinned joint.
TEST(NumberDofs, NormalJointsFirstThenPinnedRotations) {
    CTrabexDoc doc;
    CFrameBuilder frame = Section();
    frame.Beam({100, 300}, {140, 300}, "P", "N");
    frame.Beam({140, 300}, {180, 300}, "N", "P");
    frame.BuildInto(doc);
    CRecordingMessageSink messages;
    EditStructure(doc).AssignProperties();
    EditStructure(doc).NumberDofs(EditFlags(doc).m_bLoadsComplete, messages);
    ASSERT_TRUE(messages.Messages().empty());
    const CStructure& s = doc.GetStructure();
    EXPECT_EQ(s.GetNormalJointCount(), 1);
    EXPECT_EQ(s.GetDofCount(), 5);
    ASSERT_EQ(s.GetDofJoints().size(), 3u);
    EXPECT_EQ(s.GetDofJoints()[0].GetPos(), (CPoint{140, 300}));
    EXPECT_EQ(s.GetDofJoints()[1].GetDofOrdinal(), 2);
    // Beam 1: pinned end 1 -> rotation row 2·1 + 2 - 1 = 3; normal end 2 -> rows 0, 1, 2.
    const math::matrix a = s.GetBeams()[0].GetTransform(5);
    EXPECT_EQ(a(2, 3), 1);
    EXPECT_EQ(a(3, 0), 1);
    EXPECT_EQ(a(4, 1), 1);
    EXPECT_EQ(a(5, 2), 1);
    EXPECT_EQ(a(0, 0), 0);
}

struct TransformCase {
    std::string name;
    CPoint end1;
    CPoint end2;
    double entries[2][2]; // rows 0, 1 against the x and y columns of end 1
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const TransformCase& c, std::ostream* os) {
    *os << c.name;
}

class Transform : public ::testing::TestWithParam<TransformCase> {};

// Inclined beams project by cos α and sin α (y upward), columns swap x and y, others take
// the global axes.
TEST_P(Transform, FollowsTheBeamClass) {
    CTrabexDoc doc;
    WithBeam(GetParam().end1, GetParam().end2, "N", "N").BuildInto(doc);
    CRecordingMessageSink messages;
    EditStructure(doc).AssignProperties();
    EditStructure(doc).NumberDofs(EditFlags(doc).m_bLoadsComplete, messages);
    ASSERT_TRUE(messages.Messages().empty());
    const math::matrix a = doc.GetStructure().GetBeams()[0].GetTransform(6);
    for (unsigned r = 0; r < 2; ++r) {
        for (unsigned c = 0; c < 2; ++c) {
            EXPECT_NEAR(a(r, c), GetParam().entries[r][c], 1e-15) << r << "," << c;
            EXPECT_NEAR(a(r + 3, c + 3), GetParam().entries[r][c], 1e-15) << r << "," << c;
        }
    }
    EXPECT_EQ(a(2, 2), 1);
    EXPECT_EQ(a(5, 5), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Classes, Transform,
    ::testing::Values(
        TransformCase{"InclinedUp", {100, 340}, {130, 300}, {{0.6, 0.8}, {-0.8, 0.6}}},
        TransformCase{"InclinedDown", {100, 300}, {130, 340}, {{0.6, -0.8}, {0.8, 0.6}}},
        TransformCase{"Vertical", {100, 300}, {100, 340}, {{0, 1}, {1, 0}}},
        TransformCase{"SteepButVertical", {100, 300}, {105, 340}, {{0, 1}, {1, 0}}},
        TransformCase{"NearlyFlat", {100, 300}, {140, 303}, {{1, 0}, {0, 1}}}),
    [](const auto& caseInfo) { return caseInfo.param.name; });

} // namespace
