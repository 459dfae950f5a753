/*
 * Builds by hand the problems that the fixture files hold, compares whole problems field by field,
 * and reads and writes little-endian ints inside fixture bytes. The make functions set each value
 * through the records' setters and EditStructure or EditFlags, and the file tests require their
 * stored bytes to equal the fixtures exactly. MakeThreeLoadsProblem starts from MakeOneBeamProblem
 * and adds three load sets. ExpectSameProblem compares the beams one by one, then the joints,
 * groups, points, origin and each flag.
 */
#include "ProblemFixtures.h"
#include "testsupport/EditStructure.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>

namespace fixtures {

// Reads the file under TRABEX_TEST_DATA_DIR as raw bytes. If it cannot be opened, the test is
// marked failed but an empty vector is still returned and the caller goes on.
std::vector<unsigned char> ReadFixture(const std::string& name) {
    std::ifstream in(std::string(TRABEX_TEST_DATA_DIR) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in.good()) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

CTrabexDoc MakeOneBeamProblem() {
    CTrabexDoc doc;
    CStructure& s = EditStructure(doc);
    s.GetPoints() = {{100, 300}, {160, 220}};

    // The beam's ends are the two points above, and its property 7 matches the group's m_nProperty
    // below.
    CBeam beam(1, {100, 300}, {160, 220});
    beam.SetLength(10.0);
    beam.SetProperty(7);
    beam.SetEnd1Cond("F");
    beam.SetEnd2Cond("P");
    s.GetBeams().push_back(beam);

    // Joints read from a file have no support type yet.
    CJoint joint1(1, {100, 300}, "");
    joint1.SetHorizLoad(5.5);
    joint1.SetVertLoad(-2.25);
    joint1.SetCouple(1.5);
    CJoint joint2(2, {160, 220}, "");
    joint2.SetVertLoad(12.0);
    joint2.SetCouple(-0.75);
    joint2.SetDofOrdinal(3);
    s.GetJoints() = {joint1, joint2};

    CBeamProperties group;
    group.m_nProperty = 7;
    group.SetArea(53.8);
    group.SetPlasticModulus(566.0);
    group.SetYieldStress(0.275);
    group.SetSecondMoment(5790.0);
    group.SetYoungsModulus(205.0);
    s.GetProperties().push_back(group);

    // Each stage flag is set explicitly, so the problem does not rest on the defaults a new
    // document has.
    doc.SetDrawingOrigin({40, 420});
    EditFlags(doc).m_bSupportsNotDrawn = false;
    EditFlags(doc).m_bSameMaterial = true;
    EditFlags(doc).m_bShowJointLabels = false;
    EditFlags(doc).m_bJointsPending = false;
    EditFlags(doc).m_bLoadsDefined = true;
    EditFlags(doc).m_bLoadsComplete = true;
    EditFlags(doc).m_bPointsComplete = true;
    EditFlags(doc).m_bPropertiesDefined = true;
    EditFlags(doc).m_bSFDShown = false;
    EditFlags(doc).m_bBMDShown = true;
    EditFlags(doc).m_bJointsVerified = true;
    EditFlags(doc).m_bSolved = false;
    EditFlags(doc).m_bSupportsDefined = true;
    return doc;
}

CTrabexDoc MakeThreeLoadsProblem() {
    CTrabexDoc doc = MakeOneBeamProblem();
    // Each set's ten values are distinct and differ from every other set's, so swapping any two
    // slots or sets shows in the comparison. For example, set 1 slot 0 is 100.25 and set 3 slot 9
    // is 309.25.
    for (int s = 1; s <= 3; ++s) {
        // Values by file slot: the global point load (slot 5) before the global uniform
        // load (slot 7).
        const double base = 100.0 * s + 0.25;
        CPureLoads set;
        set.m_dPointLoad = base + 0;
        set.m_dPointPos = base + 1;
        set.m_dUniformLoad = base + 2;
        set.m_dUniformFrom = base + 3;
        set.m_dUniformTo = base + 4;
        set.m_dGlobalPointLoad = base + 5;
        set.m_dGlobalPointPos = base + 6;
        set.m_dGlobalUniformLoad = base + 7;
        set.m_dGlobalUniformFrom = base + 8;
        set.m_dGlobalUniformTo = base + 9;
        EditStructure(doc).GetBeams()[0].GetLoads().push_back(set);
    }
    return doc;
}

namespace {

// Compares each beam getter on its own so a failure names the field, and the trace gives the list
// position.
void ExpectSameBeam(CBeam& e, CBeam& a, std::size_t index) {
    SCOPED_TRACE("beam at list position " + std::to_string(index));
    EXPECT_EQ(e.GetBeam(), a.GetBeam());
    EXPECT_EQ(e.GetDx(), a.GetDx());
    EXPECT_EQ(e.GetDy(), a.GetDy());
    EXPECT_EQ(e.GetLength(), a.GetLength());
    EXPECT_EQ(e.GetProperty(), a.GetProperty());
    EXPECT_EQ(e.GetEnd1(), a.GetEnd1());
    EXPECT_EQ(e.GetEnd2(), a.GetEnd2());
    EXPECT_EQ(e.GetDraw1(), a.GetDraw1());
    EXPECT_EQ(e.GetDraw2(), a.GetDraw2());
    EXPECT_EQ(e.GetEnd1Cond(), a.GetEnd1Cond());
    EXPECT_EQ(e.GetEnd2Cond(), a.GetEnd2Cond());
    EXPECT_EQ(e.GetLoads(), a.GetLoads());
}

} // namespace

void ExpectSameProblem(CTrabexDoc& expected, CTrabexDoc& actual) {
    CStructure& e = EditStructure(expected);
    CStructure& a = EditStructure(actual);
    // ASSERT returns from this function on a count mismatch, before the loop could index past the
    // shorter list.
    ASSERT_EQ(e.GetBeams().size(), a.GetBeams().size());
    for (std::size_t i = 0; i < e.GetBeams().size(); ++i) {
        ExpectSameBeam(e.GetBeams()[i], a.GetBeams()[i], i);
    }
    EXPECT_EQ(e.GetJoints(), a.GetJoints());
    EXPECT_EQ(e.GetProperties(), a.GetProperties());
    EXPECT_EQ(e.GetPoints(), a.GetPoints());
    EXPECT_EQ(expected.DrawingOrigin(), actual.DrawingOrigin());
    // The flags are compared one at a time, the geometry lock among them, so a failure names the
    // flag.
    EXPECT_EQ(expected.Flags().m_bGeometryLocked, actual.Flags().m_bGeometryLocked);
    EXPECT_EQ(expected.Flags().m_bSupportsNotDrawn, actual.Flags().m_bSupportsNotDrawn);
    EXPECT_EQ(expected.Flags().m_bSameMaterial, actual.Flags().m_bSameMaterial);
    EXPECT_EQ(expected.Flags().m_bShowJointLabels, actual.Flags().m_bShowJointLabels);
    EXPECT_EQ(expected.Flags().m_bJointsPending, actual.Flags().m_bJointsPending);
    EXPECT_EQ(expected.Flags().m_bLoadsDefined, actual.Flags().m_bLoadsDefined);
    EXPECT_EQ(expected.Flags().m_bLoadsComplete, actual.Flags().m_bLoadsComplete);
    EXPECT_EQ(expected.Flags().m_bPointsComplete, actual.Flags().m_bPointsComplete);
    EXPECT_EQ(expected.Flags().m_bPropertiesDefined, actual.Flags().m_bPropertiesDefined);
    EXPECT_EQ(expected.Flags().m_bSFDShown, actual.Flags().m_bSFDShown);
    EXPECT_EQ(expected.Flags().m_bBMDShown, actual.Flags().m_bBMDShown);
    EXPECT_EQ(expected.Flags().m_bJointsVerified, actual.Flags().m_bJointsVerified);
    EXPECT_EQ(expected.Flags().m_bSolved, actual.Flags().m_bSolved);
    EXPECT_EQ(expected.Flags().m_bSupportsDefined, actual.Flags().m_bSupportsDefined);
}

// Joins four bytes lowest first into an unsigned 32-bit value, then casts to int32 so a set top
// bit gives a negative value; for example, ff ff ff ff reads as -1. bytes.at throws if fewer than
// four bytes follow the offset.
int IntAt(const std::vector<unsigned char>& bytes, std::size_t offset) {
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        bits |= static_cast<std::uint32_t>(bytes.at(offset + i)) << (8 * i);
    }
    return static_cast<std::int32_t>(bits);
}

void SetIntAt(std::vector<unsigned char>& bytes, std::size_t offset, int value) {
    // The cast to uint32 keeps the two's complement bits, so the right shifts are defined for
    // negative values too; INT_MIN writes 00 00 00 80.
    const auto bits = static_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < 4; ++i) {
        bytes.at(offset + i) = static_cast<unsigned char>(bits >> (8 * i));
    }
}

} // namespace fixtures
