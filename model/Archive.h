#pragma once

#include "platform/Types.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

// Raised when the bytes being read cannot be what the reader expects: the data ends early, or a
// count promises more records than the remaining bytes can hold. The text says what is wrong.
class CArchiveException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "1 byte", "2 bytes".
std::string ByteCount(std::size_t count);

// A little-endian reader or writer of 32-bit two's-complement integers and IEEE doubles,
// packed without padding. Every value is taken apart and put together byte by byte, so the
// layout never depends on the machine or the compiler. A loading archive reads from bytes it
// does not own; they must outlive it.
class CArchive {
public:
    // A storing archive that collects the bytes written to it.
    CArchive() = default;
    // A loading archive over the given bytes.
    explicit CArchive(std::span<const unsigned char> bytes);

    bool IsStoring() const { return m_bStoring; }
    bool IsLoading() const { return !m_bStoring; }

    CArchive& operator<<(int value);
    CArchive& operator<<(double value);
    // Flags go out as the integers 0 and 1.
    CArchive& operator<<(bool value);
    // x, then y.
    CArchive& operator<<(CPoint point);
    // Anything else would silently pick a conversion: a size_t, a float or a pointer.
    template <class T> CArchive& operator<<(T) = delete;

    CArchive& operator>>(int& value);
    CArchive& operator>>(double& value);
    // Any non-zero integer reads as true.
    CArchive& operator>>(bool& value);
    CArchive& operator>>(CPoint& point);

    // Writes a list's length, which must fit a 32-bit integer.
    void WriteCount(std::size_t count, const char* what);
    // Reads a count of records of at least recordBytes each and makes sure they can fit in
    // the bytes that remain; `what` names the records in the message ("beams").
    int ReadCount(std::size_t recordBytes, const char* what);

    std::size_t GetPosition() const { return m_position; }
    std::size_t GetRemaining() const;
    // The bytes written so far (storing) or read from (loading).
    const std::vector<unsigned char>& GetStored() const { return m_stored; }
    std::vector<unsigned char> TakeStored() { return std::move(m_stored); }

private:
    void Put(std::uint64_t bits, int byteCount);
    std::uint64_t Take(int byteCount);
    void RequireStoring() const;
    void RequireLoading() const;

    bool m_bStoring = true;
    std::vector<unsigned char> m_stored;
    std::span<const unsigned char> m_source;
    std::size_t m_position = 0;
};
