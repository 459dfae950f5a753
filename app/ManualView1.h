#pragma once

#include "platform/ScrollView.h"

#include <string>
#include <vector>

// The instruction manual: the text file manual.txt from the current directory, one line every
// 20 pixels, read afresh on every repaint.
class CManualView1 : public CScrollView {
public:
    void OnInitialUpdate() override;
    void OnDraw(CDC& dc) override;

    // The lines a repaint shows; false when the file cannot be opened.
    static bool ReadManual(const std::string& fileName, std::vector<std::string>& lines);

    static constexpr int kLineBuffer = 200; // characters, the terminating zero included
};
