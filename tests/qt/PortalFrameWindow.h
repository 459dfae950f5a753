#pragma once

#include "app/TrabexApp.h"
#include "qt/QtMainFrame.h"

#include <QApplication>
#include <QSettings>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The desktop program's main window, shown with the example portal frame open and fresh
// settings; the messages it would show are kept instead.
class PortalFrameWindow : public testing::Test {
protected:
    void SetUp() override {
        QSettings().clear();
        frame.resize(1200, 800);
        frame.show();
        ASSERT_TRUE(frame.App().OpenDocumentFile(TRABEX_SOURCE_DIR "/examples/portal-frame"));
    }

    static void Settle() {
        for (int i = 0; i < 5; ++i) {
            QApplication::processEvents();
        }
    }

    std::vector<std::string> messages;
    CQtMainFrame frame{[this](const std::string& text) { messages.push_back(text); }};
};
