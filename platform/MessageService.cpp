#include "MessageService.h"

#include <utility>

void CMessageService::Show(const std::string& text) {
    if (m_nRendering > 0) {
        m_pending.push_back(text);
        return;
    }
    m_presenter(text);
}

void CMessageService::EndRender() {
    if (m_nRendering > 0) {
        --m_nRendering;
    }
}

void CMessageService::Flush() {
    // A box is modal: while it is up, further repaints may end and ask to flush; the loop below
    // picks up what they leave.
    if (m_bFlushing || m_nRendering > 0) {
        return;
    }
    m_bFlushing = true;
    while (!m_pending.empty()) {
        std::string text = std::move(m_pending.front());
        m_pending.erase(m_pending.begin());
        if (m_shownByRendering.insert(text).second) {
            m_presenter(text);
        }
    }
    m_bFlushing = false;
}
