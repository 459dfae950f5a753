#pragma once

#include "RecordingDC.h"
#include "ScriptedDialogRunner.h"
#include "platform/ViewHost.h"

#include <string>
#include <vector>

// A view host for tests: a fixed client rectangle; it counts invalidations (and whether they
// erase), records straight-to-window drawing in its own context, keeps the overlay, records the
// status-bar notes and the print requests, and runs the view's dialogs on the scripts a test gives
// (Dialogs().Expect).
class CRecordingViewHost : public CViewHost {
public:
    explicit CRecordingViewHost(CRect client = CRect{0, 0, 1000, 700}) : m_client(client) {}

    CRect GetClientRect() const override { return m_client; }
    void Invalidate(bool bErase) override { m_invalidations.push_back(bErase); }
    void DrawOnWindow(const std::function<void(CDC&)>& draw) override { draw(m_window); }
    void SetOverlay(std::function<void(CDC&)> draw) override { m_overlay = std::move(draw); }
    void ShowStatusText(const std::string& text) override { m_statusTexts.push_back(text); }
    void PrintView(CView& /*view*/, bool bPreview) override { m_printRequests.push_back(bPreview); }
    int RunModalDialog(CDialog& dialog) override { return m_dialogs.RunModalDialog(dialog); }

    void SetClientRect(CRect client) { m_client = client; }
    const std::vector<bool>& Invalidations() const { return m_invalidations; }
    const std::vector<bool>& PrintRequests() const { return m_printRequests; }
    bool HasOverlay() const { return static_cast<bool>(m_overlay); }
    // What the overlay draws now, on a fresh context; nothing when there is none.
    CRecordingDC DrawOverlay() const {
        CRecordingDC dc;
        if (m_overlay) {
            m_overlay(dc);
        }
        return dc;
    }
    const std::vector<std::string>& StatusTexts() const { return m_statusTexts; }
    CRecordingDC& Window() { return m_window; }
    CScriptedDialogRunner& Dialogs() { return m_dialogs; }
    void Clear() {
        m_invalidations.clear();
        m_printRequests.clear();
        m_statusTexts.clear();
        m_window.Clear();
    }

private:
    CRect m_client;
    std::vector<bool> m_invalidations;
    std::vector<bool> m_printRequests;
    std::vector<std::string> m_statusTexts;
    std::function<void(CDC&)> m_overlay;
    CRecordingDC m_window;
    CScriptedDialogRunner m_dialogs;
};
