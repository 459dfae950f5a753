#pragma once

#include "platform/ScrollView.h"

#include <string>
#include <utility>
#include <vector>

// The instruction manual: the text file manual.txt, one line every 20 pixels, read afresh on
// every repaint. Without other places it is read from the current directory.
class CManualView1 : public CScrollView {
public:
    void OnInitialUpdate() override;
    void OnDraw(CDC& dc) override;

    // The places the manual may be, most wanted first: a repaint shows the first that opens.
    void SetManualFiles(std::vector<std::string> paths) { m_manualFiles = std::move(paths); }

    // The lines a repaint shows; false when the file cannot be opened.
    static bool ReadManual(const std::string& fileName, std::vector<std::string>& lines);

    static constexpr int kLineBuffer = 200; // characters, the terminating zero included

private:
    std::vector<std::string> m_manualFiles{"manual.txt"};
};
