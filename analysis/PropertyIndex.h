#pragma once

#include "model/BeamProperties.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

// Finds a beam's property group by its number without reading the whole list: built once per
// pass over the beams, so that the pass costs time in proportion to beams plus groups (times a
// logarithm) rather than their product. As in the list, when several groups carry one number
// the last of them is the beam's group.
class CPropertyIndex {
public:
    explicit CPropertyIndex(const std::vector<CBeamProperties>& groups) : m_groups(groups) {
        m_byNumber.reserve(groups.size());
        for (std::size_t i = 0; i < groups.size(); ++i) {
            m_byNumber.emplace_back(groups[i].m_nProperty, i);
        }
        // Sorted by number, then by list position, so the last entry of a number is its group.
        std::sort(m_byNumber.begin(), m_byNumber.end());
    }

    // The last group numbered `number`, or none.
    const CBeamProperties* Find(int number) const {
        const auto after = std::upper_bound(
            m_byNumber.begin(), m_byNumber.end(), number,
            [](int n, const std::pair<int, std::size_t>& entry) { return n < entry.first; });
        if (after == m_byNumber.begin() || std::prev(after)->first != number) {
            return nullptr;
        }
        return &m_groups[std::prev(after)->second];
    }

private:
    const std::vector<CBeamProperties>& m_groups;
    std::vector<std::pair<int, std::size_t>> m_byNumber;
};
