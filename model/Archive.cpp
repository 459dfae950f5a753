/*
 * Encodes and decodes ints, doubles, flags and points as fixed-width little-endian byte groups.
 * The typed operators reduce each value to bits and hand them to Put or Take, which move them one
 * byte at a time. A storing archive appends to its own buffer, and a loading one walks a borrowed
 * span and refuses to read past its end. Each Put or Take checks the direction first, so a read on
 * a storing archive or a write on a loading one throws a logic error. ReadCount rejects a list
 * length that is negative or that the remaining bytes could not hold.
 */
#include "Archive.h"

#include <bit>
#include <limits>

std::string ByteCount(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " byte" : " bytes");
}

CArchive::CArchive(std::span<const unsigned char> bytes) : m_bStoring(false), m_source(bytes) {}

std::size_t CArchive::GetRemaining() const {
    // While loading, Take checks before it advances, so m_position never passes the source size
    // and this subtraction cannot wrap.
    return m_bStoring ? 0 : m_source.size() - m_position;
}

void CArchive::RequireStoring() const {
    if (!m_bStoring) {
        throw std::logic_error("CArchive: writing to an archive that is loading");
    }
}

void CArchive::RequireLoading() const {
    if (m_bStoring) {
        throw std::logic_error("CArchive: reading from an archive that is storing");
    }
}

void CArchive::Put(std::uint64_t bits, int byteCount) {
    RequireStoring();
    for (int i = 0; i < byteCount; ++i) {
        // Lowest byte first: 0x01020304 with a byteCount of 4 appends 04 03 02 01.
        m_stored.push_back(static_cast<unsigned char>((bits >> (8 * i)) & 0xffU));
    }
    m_position += static_cast<std::size_t>(byteCount);
}

std::uint64_t CArchive::Take(int byteCount) {
    RequireLoading();
    if (GetRemaining() < static_cast<std::size_t>(byteCount)) {
        // The message gives the size of the whole source, not the position where reading stopped.
        throw CArchiveException("the file ends early, after " + ByteCount(m_source.size()) + ".");
    }
    std::uint64_t bits = 0;
    for (int i = 0; i < byteCount; ++i) {
        bits |= static_cast<std::uint64_t>(m_source[m_position + static_cast<std::size_t>(i)])
                << (8 * i);
    }
    m_position += static_cast<std::size_t>(byteCount);
    return bits;
}

CArchive& CArchive::operator<<(int value) {
    // The cast to unsigned keeps the two's-complement bit pattern.
    Put(static_cast<std::uint32_t>(static_cast<std::int32_t>(value)), 4);
    return *this;
}

CArchive& CArchive::operator<<(double value) {
    static_assert(std::numeric_limits<double>::is_iec559, "doubles must be IEEE 754");
    Put(std::bit_cast<std::uint64_t>(value), 8);
    return *this;
}

CArchive& CArchive::operator<<(bool value) {
    return *this << (value ? 1 : 0);
}

CArchive& CArchive::operator<<(CPoint point) {
    return *this << point.x << point.y;
}

CArchive& CArchive::operator>>(int& value) {
    // Take(4) fills only the low 32 bits; narrowing through uint32 to int32 restores the sign, so
    // bytes FF FF FF FF read back as -1.
    value = static_cast<std::int32_t>(static_cast<std::uint32_t>(Take(4)));
    return *this;
}

CArchive& CArchive::operator>>(double& value) {
    value = std::bit_cast<double>(Take(8));
    return *this;
}

CArchive& CArchive::operator>>(bool& value) {
    int stored = 0;
    *this >> stored;
    value = stored != 0;
    return *this;
}

CArchive& CArchive::operator>>(CPoint& point) {
    return *this >> point.x >> point.y;
}

void CArchive::WriteCount(std::size_t count, const char* what) {
    // The count goes out through operator<<(int), so a larger size would not fit the stored 32-bit
    // integer.
    if (count > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        throw CArchiveException(std::string("there are too many ") + what +
                                " to store in a problem file");
    }
    *this << static_cast<int>(count);
}

int CArchive::ReadCount(std::size_t recordBytes, const char* what) {
    int count = 0;
    *this >> count;
    if (count < 0) {
        throw CArchiveException("the number of " + std::string(what) + " is " +
                                std::to_string(count) + "; a count cannot be negative.");
    }
    // With 10 bytes left and 8-byte records, fit is 1, so a count of 2 throws; a recordBytes of 0
    // bounds the count by the remaining bytes themselves.
    const std::size_t fit = recordBytes == 0 ? GetRemaining() : GetRemaining() / recordBytes;
    if (static_cast<std::size_t>(count) > fit) {
        throw CArchiveException("the file gives the number of " + std::string(what) + " as " +
                                std::to_string(count) + ", but the remaining " +
                                ByteCount(GetRemaining()) + " can hold at most " +
                                std::to_string(fit) + ".");
    }
    return count;
}
