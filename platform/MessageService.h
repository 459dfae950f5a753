#pragma once

#include "MessageSink.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

// The program's message boxes. Outside a repaint a message is presented at once. During a
// repaint it waits until the repaint is over, and a message that repaints already brought up
// stays away until the user acts again (a click, a key, a command): so a repaint caused by
// closing a box can never bring the same box back, over and over.
class CMessageService : public CMessageSink {
public:
    using Presenter = std::function<void(const std::string&)>;

    explicit CMessageService(Presenter presenter) : m_presenter(std::move(presenter)) {}

    void Show(const std::string& text) override;

    void BeginRender() { ++m_nRendering; }
    void EndRender();
    bool IsRendering() const { return m_nRendering > 0; }
    // Presents what the repaints left waiting; the desktop calls it once the repaint has ended.
    void Flush();
    bool HasPending() const { return !m_pending.empty(); }
    // The user clicked, typed or chose a command: repaints may speak again.
    void UserActed() { m_shownByRendering.clear(); }

private:
    Presenter m_presenter;
    int m_nRendering = 0;
    bool m_bFlushing = false;
    std::vector<std::string> m_pending;
    std::set<std::string> m_shownByRendering;
};
