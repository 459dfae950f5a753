#include "ProblemFixtures.h"
#include "document/ProblemFile.h"
#include "testsupport/EditStructure.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using Bytes = std::vector<unsigned char>;

const std::string kPrefix = "Cannot open problem file \"damaged\": ";

// Loads damaged bytes over an open problem. Either the whole file is taken, and then it stores
// and loads again to the same bytes, or it is refused with one message and the open problem is
// exactly as it was. Returns whether the bytes were taken.
bool LoadOverOpenProblem(const Bytes& bytes) {
    CTrabexDoc doc = fixtures::MakeThreeLoadsProblem();
    EditStructure(doc).GetDofJoints() = EditStructure(doc).GetJoints();
    doc.SetGeometryLock("set");
    const Bytes before = StoreProblemBytes(doc);

    std::string error;
    if (LoadProblemBytes(doc, bytes, "damaged", error)) {
        EXPECT_TRUE(doc.GetStructure().GetDofJoints().empty());
        EXPECT_FALSE(doc.Flags().m_bGeometryLocked);
        const Bytes stored = StoreProblemBytes(doc);
        CTrabexDoc again;
        EXPECT_TRUE(LoadProblemBytes(again, stored, "again", error)) << error;
        EXPECT_EQ(StoreProblemBytes(again), stored);
        return true;
    }
    EXPECT_EQ(error.rfind(kPrefix, 0), 0u) << error;
    EXPECT_GT(error.size(), kPrefix.size());
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    EXPECT_EQ(StoreProblemBytes(doc), before);
    EXPECT_EQ(doc.GetStructure().GetDofJoints().size(), 2u);
    EXPECT_TRUE(doc.Flags().m_bGeometryLocked);
    return false;
}

struct FixtureCounts {
    const char* file;
    std::vector<std::size_t> countOffsets; // worked out from the record sizes
};

// Beam counts at 0; a beam's load-set count 72 bytes into its record; then the joint, group and
// point counts, each after the records before it.
const FixtureCounts kFixtures[] = {
    {"empty.bin", {0, 4, 8, 12}},
    {"one_beam.bin", {0, 76, 80, 164, 212}},
    {"three_loads.bin", {0, 76, 320, 404, 452}},
};

TEST(ProblemRobustness, EveryTruncationIsRefused) {
    for (const FixtureCounts& f : kFixtures) {
        const Bytes whole = fixtures::ReadFixture(f.file);
        for (std::size_t size = 0; size < whole.size(); ++size) {
            SCOPED_TRACE(std::string(f.file) + " cut to " + std::to_string(size) + " bytes");
            EXPECT_FALSE(LoadOverOpenProblem(Bytes(whole.begin(), whole.begin() + size)));
        }
    }
}

TEST(ProblemRobustness, EveryFlippedBitLoadsWhollyOrNotAtAll) {
    for (const FixtureCounts& f : kFixtures) {
        const Bytes whole = fixtures::ReadFixture(f.file);
        for (std::size_t byte = 0; byte < whole.size(); ++byte) {
            for (int bit = 0; bit < 8; ++bit) {
                SCOPED_TRACE(std::string(f.file) + " byte " + std::to_string(byte) + " bit " +
                             std::to_string(bit));
                Bytes flipped = whole;
                flipped[byte] = static_cast<unsigned char>(flipped[byte] ^ (1U << bit));
                LoadOverOpenProblem(flipped);
            }
        }
    }
}

TEST(ProblemRobustness, BadCountsLoadWhollyOrNotAtAll) {
    for (const FixtureCounts& f : kFixtures) {
        const Bytes whole = fixtures::ReadFixture(f.file);
        for (std::size_t offset : f.countOffsets) {
            const int count = fixtures::IntAt(whole, offset);
            ASSERT_GE(count, 0) << f.file << " has no count at " << offset;
            for (int value : {-1, 0x7fffffff, count + 1}) {
                SCOPED_TRACE(std::string(f.file) + " count at " + std::to_string(offset) +
                             " set to " + std::to_string(value));
                Bytes bytes = whole;
                fixtures::SetIntAt(bytes, offset, value);
                const bool taken = LoadOverOpenProblem(bytes);
                if (value < 0 || value == 0x7fffffff) {
                    EXPECT_FALSE(taken);
                }
            }
        }
    }
}

} // namespace
