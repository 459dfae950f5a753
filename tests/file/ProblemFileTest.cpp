/*
 * Tests the problem file stored by StoreProblemBytes and read by LoadProblemBytes. The stored
 * bytes must match the fixture files exactly, and every value and flag must round-trip. End
 * conditions must map to codes, and a load must replace the open problem and clear its numbering
 * and geometry lock. Damaged files, edited at known byte offsets, must be refused with a single
 * message that names the file, while the open document stays byte for byte as it was. Bounds on
 * lengths, pixel coordinates, section values, load sets and total beam length are checked at and
 * just past each limit, for both SampleUse modes.
 */
#include "document/ProblemFile.h"
#include "ProblemFixtures.h"
#include "testsupport/EditStructure.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cstdint>
#include <iterator>
#include <limits>

namespace {

using fixtures::IntAt;
using fixtures::SetIntAt;
using Bytes = std::vector<unsigned char>;

// Writes the bits of value lowest byte first, as CArchive stores doubles; bytes.at throws if the
// eight bytes run past the end.
void SetDoubleAt(Bytes& bytes, std::size_t offset, double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (std::size_t i = 0; i < 8; ++i) {
        bytes.at(offset + i) = static_cast<unsigned char>(bits >> (8 * i));
    }
}

// A new document with only the origin set stores four zero counts, then the origin, then the flag
// slots.
TEST(ProblemFile, AProblemSavedAtStartUpIsFourCountsTheOriginAndTheFlags) {
    CTrabexDoc doc;
    doc.SetDrawingOrigin({40, 420});
    EXPECT_EQ(StoreProblemBytes(doc), fixtures::ReadFixture("empty.bin"));
}

// Pairs a fixture file with the function that builds the same problem by hand.
struct FixtureCase {
    const char* file;
    CTrabexDoc (*make)();
};

const FixtureCase kFixtures[] = {
    {"one_beam.bin", fixtures::MakeOneBeamProblem},
    {"three_loads.bin", fixtures::MakeThreeLoadsProblem},
};

// Any change in the order or width of a stored field makes this comparison fail.
TEST(ProblemFile, StoresExactlyTheFixtureBytes) {
    for (const FixtureCase& c : kFixtures) {
        CTrabexDoc doc = c.make();
        EXPECT_EQ(StoreProblemBytes(doc), fixtures::ReadFixture(c.file)) << c.file;
    }
}

TEST(ProblemFile, LoadingGivesBackEveryValue) {
    for (const FixtureCase& c : kFixtures) {
        SCOPED_TRACE(c.file);
        CTrabexDoc expected = c.make();
        CTrabexDoc doc;
        std::string error;
        // ASSERT stops this case at once and prints the loader's message if the fixture is
        // refused.
        ASSERT_TRUE(LoadProblemBytes(doc, fixtures::ReadFixture(c.file), c.file, error)) << error;
        fixtures::ExpectSameProblem(expected, doc);
        for (const CJoint& joint : doc.GetStructure().GetJoints()) {
            EXPECT_EQ(joint.GetSupport(), "");
        }
    }
}

TEST(ProblemFile, GlobalPointLoadComesBeforeGlobalUniformLoad) {
    CTrabexDoc doc;
    std::string error;
    ASSERT_TRUE(LoadProblemBytes(doc, fixtures::ReadFixture("three_loads.bin"), "f", error));
    // Set s has base 100 * s + 0.25, and each slot adds its number to that base. Set 2 (index 1)
    // thus has base 200.25, which catches a reader that swaps the two global loads.
    const CPureLoads& second = doc.GetStructure().GetBeams()[0].GetLoads()[1];
    // Set 2: slot 5 holds 205.25, slot 7 holds 207.25.
    EXPECT_EQ(second.m_dGlobalPointLoad, 205.25);
    EXPECT_EQ(second.m_dGlobalUniformLoad, 207.25);
}

// Clears every flag listed in kStageFlags through its member pointer, so that a caller can set
// exactly one.
CTrabexDoc AllFlagsClear() {
    CTrabexDoc doc;
    for (bool StageFlags::*flag : kStageFlags) {
        EditFlags(doc).*flag = false;
    }
    return doc;
}

TEST(ProblemFile, EachFlagHasItsOwnSlotAndAnyNonZeroValueReadsTrue) {
    constexpr std::size_t kFirstFlag = 24; // four counts and the origin
    // For each flag in turn: set only that flag, store, and check that only its slot holds 1. Then
    // write 5 into the slot and check that it alone reads true.
    for (std::size_t k = 0; k < kStageFlags.size(); ++k) {
        SCOPED_TRACE("flag slot " + std::to_string(k));
        CTrabexDoc doc = AllFlagsClear();
        EditFlags(doc).*kStageFlags[k] = true;
        Bytes bytes = StoreProblemBytes(doc);
        // The 24 bytes of counts and origin, plus one four-byte slot per flag: an empty problem
        // stores nothing else.
        ASSERT_EQ(bytes.size(), 76u);
        for (std::size_t slot = 0; slot < kStageFlags.size(); ++slot) {
            EXPECT_EQ(IntAt(bytes, kFirstFlag + 4 * slot), slot == k ? 1 : 0);
        }

        // Writing 5 instead of 1 shows that any non-zero value reads true, not only 1.
        SetIntAt(bytes, kFirstFlag + 4 * k, 5);
        CTrabexDoc read;
        std::string error;
        ASSERT_TRUE(LoadProblemBytes(read, bytes, "flags", error)) << error;
        for (std::size_t slot = 0; slot < kStageFlags.size(); ++slot) {
            EXPECT_EQ(read.Flags().*kStageFlags[slot], slot == k);
        }
    }
}

// A condition string set on both ends of the beam, the code it must store as, and the string it
// reads back as.
struct ConditionCase {
    const char* written;
    int code;
    const char* read;
};

// Case does not matter: F stores as 1 and P as 2. N, any other letter, an empty string and a
// two-letter string all store as 0 and read back as "N".
const ConditionCase kConditions[] = {
    {"F", 1, "F"}, {"f", 1, "F"}, {"P", 2, "P"}, {"p", 2, "P"},  {"N", 0, "N"},
    {"n", 0, "N"}, {"X", 0, "N"}, {"", 0, "N"},  {"FF", 0, "N"},
};

constexpr std::size_t kEnd1Code = 68; // the beam record starts at byte 4
constexpr std::size_t kEnd2Code = 72;

TEST(ProblemFile, EndConditionsAreStoredAsCodes) {
    for (const ConditionCase& c : kConditions) {
        SCOPED_TRACE(std::string("condition \"") + c.written + "\"");
        CTrabexDoc doc = fixtures::MakeOneBeamProblem();
        EditStructure(doc).GetBeams()[0].SetEnd1Cond(c.written);
        EditStructure(doc).GetBeams()[0].SetEnd2Cond(c.written);
        const Bytes bytes = StoreProblemBytes(doc);
        EXPECT_EQ(IntAt(bytes, kEnd1Code), c.code);
        EXPECT_EQ(IntAt(bytes, kEnd2Code), c.code);

        CTrabexDoc read;
        std::string error;
        ASSERT_TRUE(LoadProblemBytes(read, bytes, "codes", error)) << error;
        EXPECT_EQ(read.GetStructure().GetBeams()[0].GetEnd1Cond(), c.read);
        EXPECT_EQ(read.GetStructure().GetBeams()[0].GetEnd2Cond(), c.read);
    }
}

TEST(ProblemFile, UnknownConditionCodesReadAsNormal) {
    // Every code other than 1 and 2 reads back as "N", negative codes included.
    for (int code : {0, 3, 5, -1, INT_MIN}) {
        Bytes bytes = fixtures::ReadFixture("one_beam.bin");
        SetIntAt(bytes, kEnd1Code, code);
        SetIntAt(bytes, kEnd2Code, code);
        CTrabexDoc read;
        std::string error;
        ASSERT_TRUE(LoadProblemBytes(read, bytes, "codes", error)) << error;
        EXPECT_EQ(read.GetStructure().GetBeams()[0].GetEnd1Cond(), "N") << code;
        EXPECT_EQ(read.GetStructure().GetBeams()[0].GetEnd2Cond(), "N") << code;
    }
}

// Loads one_beam.bin twice over a three-load problem that also has an extra point, DOF joints and
// the geometry lock. The result must equal the hand-built one-beam problem, so nothing of the old
// problem survives either load.
TEST(ProblemFile, LoadingReplacesTheProblemAndForgetsTheNumbering) {
    CTrabexDoc doc = fixtures::MakeThreeLoadsProblem();
    EditStructure(doc).GetPoints().push_back({5, 5});
    // Fills the DOF joint list so the test can see the load empty it.
    EditStructure(doc).GetDofJoints() = EditStructure(doc).GetJoints();
    doc.SetGeometryLock("set");
    std::string error;
    ASSERT_TRUE(LoadProblemBytes(doc, fixtures::ReadFixture("one_beam.bin"), "b", error));
    ASSERT_TRUE(LoadProblemBytes(doc, fixtures::ReadFixture("one_beam.bin"), "b", error));

    CTrabexDoc expected = fixtures::MakeOneBeamProblem();
    fixtures::ExpectSameProblem(expected, doc);
    // DOF joints, DOF count, normal joint count and geometry lock all come back reset after a
    // load.
    EXPECT_TRUE(doc.GetStructure().GetDofJoints().empty());
    EXPECT_EQ(doc.GetStructure().GetDofCount(), 0);
    EXPECT_EQ(doc.GetStructure().GetNormalJointCount(), 0);
    EXPECT_FALSE(doc.Flags().m_bGeometryLocked);
}

// One way to damage a fixture: what it does, which file it starts from, an edit at a known byte
// offset, and the exact text that must follow the prefix.
struct DamageCase {
    const char* what;
    const char* fixture;
    void (*damage)(Bytes&);
    const char* message; // after "Cannot open problem file \"damaged\": "
};

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Byte offsets in one_beam.bin: beam record 4..80 (length at 24, end 2 at 44, drawing point
// 1 at 52, load-set count at 76), joints 84..164 (joint 2 at 124), group 168..212, points
// 216..232, origin 232, flags 240..292.
const DamageCase kDamage[] = {
    {"enormous length", "one_beam.bin", [](Bytes& b) { SetDoubleAt(b, 24, 1e300); },
     "beam 1 has a length of 1e+300 m; lengths must lie between 0 and 1000 m."},
    {"negative length", "one_beam.bin", [](Bytes& b) { SetDoubleAt(b, 24, -0.5); },
     "beam 1 has a length of -0.5 m; lengths must lie between 0 and 1000 m."},
    {"length just over", "one_beam.bin", [](Bytes& b) { SetDoubleAt(b, 24, 1000.5); },
     "beam 1 has a length of 1000.5 m; lengths must lie between 0 and 1000 m."},
    {"length not a number", "one_beam.bin", [](Bytes& b) { SetDoubleAt(b, 24, kNaN); },
     "beam 1 has a length of nan m; lengths must lie between 0 and 1000 m."},
    {"infinite projection", "one_beam.bin", [](Bytes& b) { SetDoubleAt(b, 8, kInf); },
     "the horizontal projection of beam 1 is not a finite number."},
    {"end far away", "one_beam.bin", [](Bytes& b) { SetIntAt(b, 44, 1000001); },
     "end 2 of beam 1 lies at (1000001, 220); pixel coordinates must lie between -1000000 and "
     "1000000."},
    {"drawing point far away", "one_beam.bin", [](Bytes& b) { SetIntAt(b, 56, -1000001); },
     "the drawing point of end 1 of beam 1 lies at (100, -1000001); pixel coordinates must lie "
     "between -1000000 and 1000000."},
    {"couple not a number", "one_beam.bin", [](Bytes& b) { SetDoubleAt(b, 156, kNaN); },
     "the couple of joint 2 is not a finite number."},
    {"joint far away", "one_beam.bin", [](Bytes& b) { SetIntAt(b, 104, 2000000); },
     "joint 1 lies at (2000000, 300); pixel coordinates must lie between -1000000 and 1000000."},
    {"infinite area", "one_beam.bin", [](Bytes& b) { SetDoubleAt(b, 168, -kInf); },
     "the area of property group record 1 is not a finite number."},
    // Section values no steel section has: area 168, plastic modulus 176, yield stress 184,
    // second moment 192, Young's modulus 200, the group's number (7) 208.
    {"enormous area", "one_beam.bin", [](Bytes& b) { SetDoubleAt(b, 168, 1e12); },
     "the area of property group 7 (property group record 1) is 1e+12 cm²; no steel section "
     "has one outside 0 to 10000 cm²."},
    {"area just over", "one_beam.bin", [](Bytes& b) { SetDoubleAt(b, 168, 10000.5); },
     "the area of property group 7 (property group record 1) is 10000.5 cm²; no steel section "
     "has one outside 0 to 10000 cm²."},
    {"tiny negative modulus", "one_beam.bin", [](Bytes& b) { SetDoubleAt(b, 176, -1e-300); },
     "the plastic modulus of property group 7 (property group record 1) is -1e-300 cm³; no "
     "steel section has one outside 0 to 1000000 cm³."},
    {"yield stress zero", "one_beam.bin", [](Bytes& b) { SetDoubleAt(b, 184, 0); },
     "the yield stress of property group 7 (property group record 1) is 0 kN/mm²; no steel "
     "section has one outside 0 to 2.5 kN/mm²."},
    {"second moment in mm⁴", "one_beam.bin", [](Bytes& b) { SetDoubleAt(b, 192, 1.414e8); },
     "the second moment of area of property group 7 (property group record 1) is 141400000 "
     "cm⁴; no steel section has one outside 0 to 1000000 cm⁴."},
    {"Young's modulus in N/mm²", "one_beam.bin", [](Bytes& b) { SetDoubleAt(b, 200, 205000); },
     "the Young's modulus of property group 7 (property group record 1) is 205000 kN/mm²; no "
     "steel section has one outside 0 to 400 kN/mm²."},
    {"point far away", "one_beam.bin", [](Bytes& b) { SetIntAt(b, 228, INT_MIN); },
     "point 2 lies at (160, -2147483648); pixel coordinates must lie between -1000000 and "
     "1000000."},
    {"origin far away", "one_beam.bin", [](Bytes& b) { SetIntAt(b, 232, 1000001); },
     "the drawing origin lies at (1000001, 420); pixel coordinates must lie between -1000000 and "
     "1000000."},
    {"load value not finite", "three_loads.bin",
     [](Bytes& b) { SetDoubleAt(b, 80 + 80 + 16, kInf); },
     "the uniform load of load set 2 of beam 1 is not a finite number."},
    {"negative beam count", "one_beam.bin", [](Bytes& b) { SetIntAt(b, 0, -1); },
     "the number of beams is -1; a count cannot be negative."},
    {"huge joint count", "one_beam.bin", [](Bytes& b) { SetIntAt(b, 80, 0x7fffffff); },
     "the file gives the number of joints as 2147483647, but the remaining 208 bytes can hold "
     "at most 5."},
    // With one load set the joint records are taken as loads, and the joint count then comes
    // from the upper half of joint 2's couple, -0.75 = 0xBFE8000000000000.
    {"one load set too many", "one_beam.bin", [](Bytes& b) { SetIntAt(b, 76, 1); },
     "the number of joints is -1075314688; a count cannot be negative."},
    {"load sets cut short", "three_loads.bin", [](Bytes& b) { b.resize(200); },
     "in the record of beam 1, the file gives the number of load sets as 3, but the remaining 120 "
     "bytes can hold at most 1."},
    {"last byte missing", "one_beam.bin", [](Bytes& b) { b.pop_back(); },
     "the file ends early, after 291 bytes."},
    {"nothing at all", "one_beam.bin", [](Bytes& b) { b.clear(); },
     "the file ends early, after 0 bytes."},
    {"byte after the end", "one_beam.bin", [](Bytes& b) { b.push_back(0); },
     "the file goes on for 1 byte after the end of the problem."},
};

TEST(ProblemFile, DamagedFilesAreRefusedWithOneMessageAndTheDocumentUntouched) {
    for (const DamageCase& c : kDamage) {
        SCOPED_TRACE(c.what);
        CTrabexDoc doc = fixtures::MakeThreeLoadsProblem();
        EditStructure(doc).GetDofJoints() = EditStructure(doc).GetJoints();
        doc.SetGeometryLock("set");
        const Bytes before = StoreProblemBytes(doc);

        Bytes bytes = fixtures::ReadFixture(c.fixture);
        c.damage(bytes);
        std::string error;
        EXPECT_FALSE(LoadProblemBytes(doc, bytes, "damaged", error));
        EXPECT_EQ(error, std::string("Cannot open problem file \"damaged\": ") + c.message);
        EXPECT_EQ(StoreProblemBytes(doc), before);
        EXPECT_EQ(doc.GetStructure().GetDofJoints().size(), 2u);
        EXPECT_TRUE(doc.Flags().m_bGeometryLocked);
    }
}

// Each limit itself is accepted: a length of exactly 1000 and exactly 0, and end 2 at (1000000,
// -1000000).
TEST(ProblemFile, LimitsThemselvesAreAccepted) {
    Bytes bytes = fixtures::ReadFixture("one_beam.bin");
    SetDoubleAt(bytes, 24, 1000.0);
    SetIntAt(bytes, 44, 1000000);
    SetIntAt(bytes, 48, -1000000);
    CTrabexDoc doc;
    std::string error;
    ASSERT_TRUE(LoadProblemBytes(doc, bytes, "limits", error)) << error;
    EXPECT_EQ(doc.GetStructure().GetBeams()[0].GetLength(), 1000.0);
    EXPECT_EQ(doc.GetStructure().GetBeams()[0].GetEnd2(), (CPoint{1000000, -1000000}));

    SetDoubleAt(bytes, 24, 0.0);
    ASSERT_TRUE(LoadProblemBytes(doc, bytes, "limits", error)) << error;
    EXPECT_EQ(doc.GetStructure().GetBeams()[0].GetLength(), 0.0);

    // The largest section values, and the least above 0.
    for (const double scale : {1.0, 1e-300}) {
        // Upper bounds in file order: area, plastic modulus, yield stress, second moment and
        // Young's modulus, at 168 to 200. Scaling them by 1e-300 gives tiny positive values, which
        // pass, although a yield stress of 0 is refused.
        const double values[] = {10000, 1000000, 2.5, 1000000, 400};
        for (std::size_t i = 0; i < std::size(values); ++i) {
            SetDoubleAt(bytes, 168 + 8 * i, values[i] * scale);
        }
        ASSERT_TRUE(LoadProblemBytes(doc, bytes, "limits", error)) << error;
        // Only the area is read back; the other values pass as long as the load succeeds.
        EXPECT_EQ(doc.GetStructure().GetProperties()[0].GetArea(), 10000 * scale);
    }
}

// A user adds one load set per confirmed loads dialog: a thousand on one beam is the most a
// file may hold, and the loads of all beams together must be sampled in seconds.
TEST(ProblemFile, LoadSetsAndBeamLengthsAreBoundedPerBeamAndInAll) {
    // Gives the one beam a length and that many empty load sets, copies it up to the requested
    // number of beams, and returns the stored bytes.
    const auto withSets = [](std::size_t beams, std::size_t sets, double length) {
        CTrabexDoc doc = fixtures::MakeOneBeamProblem();
        std::vector<CBeam>& list = EditStructure(doc).GetBeams();
        list.front().SetLength(length);
        list.front().GetLoads().assign(sets, CPureLoads{});
        list.resize(beams, list.front());
        return StoreProblemBytes(doc);
    };
    CTrabexDoc doc;
    std::string error;
    // 1000 sets on one beam is the most a beam may hold, and 1001 is refused with the count named.
    EXPECT_TRUE(LoadProblemBytes(doc, withSets(1, 1000, 6), "most", error)) << error;
    EXPECT_FALSE(LoadProblemBytes(doc, withSets(1, 1001, 6), "many", error));
    EXPECT_EQ(error, "Cannot open problem file \"many\": beam 1 has 1001 load sets; a beam may "
                     "hold 1000 at most.");
    // 1000 sets over 100 002 stations of a 1000 m beam is 1e8 evaluations; four such beams
    // would take every repaint minutes.
    EXPECT_TRUE(LoadProblemBytes(doc, withSets(2, 1000, 1000), "two", error)) << error;
    // Four such beams take 4000 × 100002 = 400008000 evaluations, over the 300 million bound,
    // while two take half that and pass.
    EXPECT_FALSE(LoadProblemBytes(doc, withSets(4, 1000, 1000), "four", error));
    EXPECT_EQ(error, "Cannot open problem file \"four\": its beams carry too many load sets for "
                     "their length: 4000 load sets on 4000 m of beams, which would take every "
                     "repaint about 400008000 load evaluations, more than the 300 million a "
                     "problem may take.");
    // The refused file leaves the two beams from the previous load in place.
    EXPECT_EQ(doc.GetStructure().GetBeams().size(), 2u);
    // Beams without loads are sampled too, and their lists are kept: 300 km of beams in all.
    EXPECT_TRUE(LoadProblemBytes(doc, withSets(299, 0, 1000), "longest", error)) << error;
    // 299 beams of 1000 m are 299 km and pass. 301 beams exceed the 300 km bound even with no
    // loads.
    EXPECT_FALSE(LoadProblemBytes(doc, withSets(301, 0, 1000), "longer", error));
    EXPECT_EQ(error, "Cannot open problem file \"longer\": its beams measure 301000 m in all, "
                     "more than the 300 km of beams a problem may hold.");
    // The beams from the 299-beam load are still there after the refusal.
    EXPECT_EQ(doc.GetStructure().GetBeams().size(), 299u);
}

// The command-line solver keeps only the samples it prints, so the length of the beams costs
// it no memory: it reads what the desktop program refuses for its diagrams' lists, but not
// more load evaluations than the desktop program would take.
TEST(ProblemFile, AProgramThatKeepsOnlyPrintedSamplesTakesLongerBeams) {
    // Like withSets above, but every beam is 1000 m long.
    const auto withBeams = [](std::size_t beams, std::size_t sets) {
        CTrabexDoc doc = fixtures::MakeOneBeamProblem();
        std::vector<CBeam>& list = EditStructure(doc).GetBeams();
        list.front().SetLength(1000);
        list.front().GetLoads().assign(sets, CPureLoads{});
        list.resize(beams, list.front());
        return StoreProblemBytes(doc);
    };
    const Bytes longer = withBeams(1000, 0);
    CTrabexDoc doc;
    std::string error;
    // 1000 beams of 1000 m make 1000 km: refused for Diagrams by the 300 km bound, but taken when
    // samples are only printed.
    EXPECT_FALSE(LoadProblemBytes(doc, longer, "diagrams", error, SampleUse::Diagrams));
    EXPECT_EQ(error, "Cannot open problem file \"diagrams\": its beams measure 1000000 m in all, "
                     "more than the 300 km of beams a problem may hold.");
    EXPECT_TRUE(LoadProblemBytes(doc, longer, "printed", error, SampleUse::Printed)) << error;
    EXPECT_EQ(doc.GetStructure().GetBeams().size(), 1000u);
    // The evaluation bound still holds under Printed: four beams of 1000 sets give the same
    // 400008000 as before.
    EXPECT_FALSE(LoadProblemBytes(doc, withBeams(4, 1000), "four", error, SampleUse::Printed));
    EXPECT_EQ(error, "Cannot open problem file \"four\": its beams carry too many load sets for "
                     "their length: 4000 load sets on 4000 m of beams, which would take every "
                     "repaint about 400008000 load evaluations, more than the 300 million a "
                     "problem may take.");
    // The refused load keeps the 1000 beams from the earlier Printed load.
    EXPECT_EQ(doc.GetStructure().GetBeams().size(), 1000u);
}

} // namespace
