/*
 * Builds, in one pass over the joint list, a table from each pixel position to its first and last
 * list position, which both look-ups then read.
 */
#include "JointIndex.h"

CJointIndex::CJointIndex(const std::vector<CJoint>& joints) {
    m_at.reserve(joints.size());
    for (std::size_t i = 0; i < joints.size(); ++i) {
        // try_emplace keeps the first index; a repeated position only moves last.
        const auto [it, added] = m_at.try_emplace(PositionKey(joints[i].GetPos()), Range{i, i});
        if (!added) {
            it->second.last = i;
        }
    }
}

std::size_t CJointIndex::First(CPoint p) const {
    const auto found = m_at.find(PositionKey(p));
    return found != m_at.end() ? found->second.first : npos;
}

std::size_t CJointIndex::Last(CPoint p) const {
    const auto found = m_at.find(PositionKey(p));
    return found != m_at.end() ? found->second.last : npos;
}
