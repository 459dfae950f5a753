/*
 * Keeps at most m_nSize non-empty paths, newest first and without duplicates; Add moves a path to
 * the front and trims the tail.
 */
#include "RecentFileList.h"

#include <algorithm>

void CRecentFileList::Add(const std::string& path) {
    if (path.empty()) {
        return;
    }
    std::erase(m_entries, path);
    m_entries.insert(m_entries.begin(), path);
    if (m_entries.size() > m_nSize) {
        m_entries.resize(m_nSize);
    }
}

void CRecentFileList::Remove(std::size_t nIndex) {
    if (nIndex < m_entries.size()) {
        m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(nIndex));
    }
}

void CRecentFileList::Assign(const std::vector<std::string>& paths) {
    m_entries.clear();
    // Added oldest first, so paths[0] ends up at the front.
    for (auto it = paths.rbegin(); it != paths.rend(); ++it) {
        Add(*it);
    }
}
