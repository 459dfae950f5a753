#include "ManualView1.h"

#include "platform/DC.h"
#include "platform/MessageSink.h"

#include <algorithm>
#include <fstream>

void CManualView1::OnInitialUpdate() {
    SetScrollSizes(MM_TEXT, CSize{2450, 2450});
    CScrollView::OnInitialUpdate();
}

// A line longer than the buffer ends the manual there. A carriage return left by another
// system's line ends belongs to the line end, not to the text.
bool CManualView1::ReadManual(const std::string& fileName, std::vector<std::string>& lines) {
    std::ifstream file(fileName, std::ios::binary);
    if (!file) {
        return false;
    }
    std::string line;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.size() >= static_cast<std::size_t>(kLineBuffer)) {
            break;
        }
        lines.push_back(line);
    }
    return true;
}

void CManualView1::OnDraw(CDC& dc) {
    std::vector<std::string> lines;
    const bool bFound = std::ranges::any_of(
        m_manualFiles, [&lines](const std::string& path) { return ReadManual(path, lines); });
    if (!bFound) {
        Messages().Show("Please Ensure that manual is in same directory as program!");
        return;
    }
    int y = 0;
    for (const std::string& line : lines) {
        dc.TextOut(10, y + 10, line);
        y += 20;
    }
}
