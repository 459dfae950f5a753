#pragma once

#include <string>
#include <vector>

// The most recently opened or saved problem files, newest first.
class CRecentFileList {
public:
    // The File menu has this many entries for recent files.
    static constexpr std::size_t kMaxFiles = 4;

    explicit CRecentFileList(std::size_t nSize = kMaxFiles) : m_nSize(nSize) {}

    void Add(const std::string& path);
    void Remove(std::size_t nIndex);
    void Assign(const std::vector<std::string>& paths);
    const std::vector<std::string>& Entries() const { return m_entries; }
    std::size_t GetSize() const { return m_nSize; }

private:
    std::size_t m_nSize;
    std::vector<std::string> m_entries;
};
