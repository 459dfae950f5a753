/*
 * Checks the byte layout CArchive writes and reads: ints as four little-endian two's-complement
 * bytes, doubles as eight IEEE bytes, flags as four-byte 0 or 1, and points as x then y. Reads
 * that run past the end, and counts that cannot fit the remaining bytes, throw CArchiveException
 * with a fixed message. Each table-driven test first writes a value into an empty archive and
 * compares GetStored with the expected bytes. It then reads the same bytes back through an archive
 * built on them.
 */
#include "model/Archive.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// One value and the exact four bytes it must store as; the same bytes must also read back to the
// value.
struct IntCase {
    int value;
    Bytes bytes;
};

// Little-endian two's complement: lowest byte first, the sign in the top bit of the last byte.
const IntCase kIntCases[] = {
    {0, {0x00, 0x00, 0x00, 0x00}},       {1, {0x01, 0x00, 0x00, 0x00}},
    {420, {0xa4, 0x01, 0x00, 0x00}},     {-1, {0xff, 0xff, 0xff, 0xff}},
    {-2, {0xfe, 0xff, 0xff, 0xff}},      {0x12345678, {0x78, 0x56, 0x34, 0x12}},
    {INT_MAX, {0xff, 0xff, 0xff, 0x7f}}, {INT_MIN, {0x00, 0x00, 0x00, 0x80}},
};

TEST(Archive, IntegersAreFourBytesLowestFirst) {
    for (const IntCase& c : kIntCases) {
        CArchive out;
        out << c.value;
        EXPECT_EQ(out.GetStored(), c.bytes) << c.value;
        CArchive in(c.bytes);
        // Starts at 7, which no case holds, so a read that leaves the variable untouched cannot
        // pass.
        int read = 7;
        in >> read;
        EXPECT_EQ(read, c.value);
        // The read must take exactly the four bytes given, leaving none behind.
        EXPECT_EQ(in.GetRemaining(), 0u);
    }
}

struct DoubleCase {
    double value;
    Bytes bytes;
};

// IEEE 754 binary64: sign, 11-bit exponent biased by 1023, 52-bit fraction.
const DoubleCase kDoubleCases[] = {
    {1.0, {0, 0, 0, 0, 0, 0, 0xf0, 0x3f}},                   // 0x3FF0000000000000
    {-2.5, {0, 0, 0, 0, 0, 0, 0x04, 0xc0}},                  // 0xC004000000000000
    {10.0, {0, 0, 0, 0, 0, 0, 0x24, 0x40}},                  // 0x4024000000000000
    {0.1, {0x9a, 0x99, 0x99, 0x99, 0x99, 0x99, 0xb9, 0x3f}}, // 0x3FB999999999999A
    {-0.0, {0, 0, 0, 0, 0, 0, 0, 0x80}},                     // sign bit only
};

TEST(Archive, DoublesAreEightBytesLowestFirst) {
    for (const DoubleCase& c : kDoubleCases) {
        CArchive out;
        out << c.value;
        EXPECT_EQ(out.GetStored(), c.bytes) << c.value;
        CArchive in(c.bytes);
        // Seeded with 7, a value no case holds, for the same reason as in the integer test.
        double read = 7;
        in >> read;
        EXPECT_EQ(read, c.value);
        // EXPECT_EQ finds -0.0 equal to 0.0, so only this line catches a lost sign bit.
        EXPECT_EQ(std::signbit(read), std::signbit(c.value));
    }
}

TEST(Archive, FlagsAreWrittenAsZeroOrOneAndAnyNonZeroReadsTrue) {
    CArchive out;
    out << true << false;
    // Each bool takes four bytes, so two flags store as eight: 1 and then 0.
    EXPECT_EQ(out.GetStored(), (Bytes{1, 0, 0, 0, 0, 0, 0, 0}));

    // Three four-byte flags: 5, 0, and one with only the top bit set (INT_MIN). The first and last
    // must both read true, since any non-zero value counts as true.
    const Bytes stored = {5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80};
    CArchive in(stored);
    bool five = false;
    bool zero = true;
    bool negative = false;
    in >> five >> zero >> negative;
    EXPECT_TRUE(five);
    EXPECT_FALSE(zero);
    EXPECT_TRUE(negative);
}

TEST(Archive, ReadingPastTheEndThrowsAndSaysWhere) {
    const Bytes three = {1, 2, 3};
    CArchive in(three);
    int value = 0;
    try {
        in >> value;
        FAIL() << "no exception";
    } catch (const CArchiveException& e) {
        // Only 3 of the 4 bytes an int needs are present, and the message gives how many bytes the
        // archive held.
        EXPECT_STREQ(e.what(), "the file ends early, after 3 bytes.");
    }
    const Bytes seven = {1, 2, 3, 4, 5, 6, 7};
    CArchive in2(seven);
    double d = 0;
    // Seven bytes are one short of a double, so this read must throw as well.
    EXPECT_THROW(in2 >> d, CArchiveException);
}

// The count is accepted only if count times recordBytes fits in the bytes after it.
struct CountCase {
    Bytes bytes; // the count, then what follows it
    std::size_t recordBytes;
    int expected;        // when the count is accepted
    const char* message; // when it is refused
};

// Worked numbers: 2 records of 8 bytes need 16 and 16 remain, so 2 is accepted. 3 records need 24,
// so at most 16 / 8 = 2 fit. A single remaining byte fits 0, and the message then says "byte" in
// the singular. A zero count is accepted with nothing after it. Both -1 and INT_MAX are refused,
// each with its own message.
const CountCase kCountCases[] = {
    {{0, 0, 0, 0}, 40, 0, nullptr},
    {{2, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, 8, 2, nullptr},
    {{3, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
     8,
     0,
     "the file gives the number of points as 3, but the remaining 16 bytes can hold at most 2."},
    {{1, 0, 0, 0, 9},
     8,
     0,
     "the file gives the number of points as 1, but the remaining 1 byte can hold at most 0."},
    {{0xff, 0xff, 0xff, 0xff}, 8, 0, "the number of points is -1; a count cannot be negative."},
    {{0xff, 0xff, 0xff, 0x7f},
     8,
     0,
     "the file gives the number of points as 2147483647, but the remaining 0 bytes can hold at "
     "most 0."},
};

TEST(Archive, CountsMustFitTheRemainingBytes) {
    for (const CountCase& c : kCountCases) {
        CArchive in(c.bytes);
        if (c.message == nullptr) {
            EXPECT_EQ(in.ReadCount(c.recordBytes, "points"), c.expected);
            continue;
        }
        try {
            in.ReadCount(c.recordBytes, "points");
            // ADD_FAILURE, not FAIL, so the loop still goes on to the remaining cases.
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const CArchiveException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(Archive, PointsAreXThenY) {
    CArchive out;
    out << CPoint{40, -420};
    // -420 is 0xFFFFFE5C in two's complement, so y stores as 5c fe ff ff after x's four bytes.
    EXPECT_EQ(out.GetStored(), (Bytes{40, 0, 0, 0, 0x5c, 0xfe, 0xff, 0xff}));
    const Bytes stored = out.GetStored();
    CArchive in(stored);
    CPoint read;
    in >> read;
    EXPECT_EQ(read, (CPoint{40, -420}));
}

} // namespace
