/*
 * Stands in for the application frame in UI tests without opening any windows. Each call either
 * records its arguments in a public field or returns a value that the test placed there
 * beforehand: the open and save prompts return m_openAnswer and m_saveAnswer, and the command
 * calls only count. The fake owns one recording view host per view, kept in a map, and HostOf
 * hands that host back to the test. Tests set the answers before acting and read the fields and
 * counters afterwards.
 */
#pragma once

#include "app/FrameHost.h"
#include "platform/View.h"
#include "testsupport/RecordingViewHost.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A frame without windows: every view gets a recording host; dialogs answer what the test set.
class CFakeFrameHost : public CFrameHost {
public:
    CViewHost* CreateViewWindow(CView& view) override {
        // operator[] inserts an empty slot for a new view. Creating the same view a second time
        // replaces its host and destroys the earlier one.
        auto& host = m_viewHosts[&view];
        host = std::make_unique<CRecordingViewHost>();
        return host.get();
    }
    void ShowViewWindow(CView& view, bool bShow) override { m_shown[&view] = bShow; }
    void RecalcLayout() override {}
    void SetWindowTitle(const std::string& title) override { m_title = title; }
    // A bar that was never shown or hidden counts as visible, so only ShowBar(id, false) hides it.
    bool IsBarVisible(unsigned nBarID) const override {
        auto it = m_bars.find(nBarID);
        return it == m_bars.end() || it->second;
    }
    void ShowBar(unsigned nBarID, bool bShow) override { m_bars[nBarID] = bShow; }
    std::optional<std::string> PromptOpenFileName() override { return m_openAnswer; }
    // Keeps the suggested name so a test can check what the caller proposed.
    std::optional<std::string> PromptSaveFileName(const std::string& suggested) override {
        m_suggested = suggested;
        return m_saveAnswer;
    }
    void ShowAbout() override { ++m_nAbout; }
    void ShowResultTables() override { ++m_nResultTables; }
    void ShowReport() override { ++m_nReport; }
    void PrintSetup() override { ++m_nPrintSetup; }
    // Records which view was printed to which path and always reports success.
    bool PrintViewDirect(CView& view, const std::string& pdfPath) override {
        m_printed.emplace_back(&view, pdfPath);
        return true;
    }
    void Exit() override { ++m_nExit; }
    void StoreRecentFiles(const std::vector<std::string>& paths) override { m_stored = paths; }
    std::vector<std::string> ManualFiles() const override { return m_manualFiles; }

    // at() throws std::out_of_range for a view that never went through CreateViewWindow.
    CRecordingViewHost& HostOf(CView& view) { return *m_viewHosts.at(&view); }
    // Unlike bars, a view never passed to ShowViewWindow counts as hidden.
    bool IsShown(CView& view) const {
        auto it = m_shown.find(&view);
        return it != m_shown.end() && it->second;
    }

    std::map<CView*, std::unique_ptr<CRecordingViewHost>> m_viewHosts;
    std::map<CView*, bool> m_shown;
    std::map<unsigned, bool> m_bars;
    std::string m_title;
    std::optional<std::string> m_openAnswer;
    std::optional<std::string> m_saveAnswer;
    std::string m_suggested;
    int m_nAbout = 0;
    int m_nResultTables = 0;
    int m_nReport = 0;
    int m_nPrintSetup = 0;
    int m_nExit = 0;
    std::vector<std::pair<CView*, std::string>> m_printed;
    std::vector<std::string> m_stored;
    // Starts with one entry; a test can replace it before the code reads it.
    std::vector<std::string> m_manualFiles{"manual.txt"};
};
