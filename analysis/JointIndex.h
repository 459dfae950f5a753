#pragma once

#include "model/Joint.h"
#include "platform/Types.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

// One number per pixel position, for hashing positions.
inline std::uint64_t PositionKey(CPoint p) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(p.x)) << 32) |
           static_cast<std::uint32_t>(p.y);
}

// The hash for tables keyed by PositionKey. The standard hash of an integer is the integer
// itself, and a table's bucket is that number modulo the bucket count, so joints whose x differ
// by a multiple of the bucket count all fell into one bucket and every look-up read them all.
// The splitmix64 finaliser spreads every bit of the key over the whole hash.
struct PositionKeyHash {
    std::size_t operator()(std::uint64_t key) const noexcept {
        key ^= key >> 30;
        key *= 0xbf58476d1ce4e5b9ULL;
        key ^= key >> 27;
        key *= 0x94d049bb133111ebULL;
        key ^= key >> 31;
        return static_cast<std::size_t>(key);
    }
};

// Finds the joints of a list that lie at a point without reading the whole list: built once,
// so that looking up every beam end costs time in proportion to the number of beams.
class CJointIndex {
public:
    explicit CJointIndex(const std::vector<CJoint>& joints);

    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    // The list position of the first or the last joint at p, or npos.
    std::size_t First(CPoint p) const;
    std::size_t Last(CPoint p) const;

private:
    struct Range {
        std::size_t first;
        std::size_t last;
    };
    std::unordered_map<std::uint64_t, Range, PositionKeyHash> m_at;
};
