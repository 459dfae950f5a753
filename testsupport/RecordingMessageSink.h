#pragma once

#include "platform/MessageSink.h"

#include <string>
#include <vector>

// Keeps every message in order, so a test can compare the texts exactly.
class CRecordingMessageSink : public CMessageSink {
public:
    void Show(const std::string& text) override { m_messages.push_back(text); }
    const std::vector<std::string>& Messages() const { return m_messages; }
    void Clear() { m_messages.clear(); }

private:
    std::vector<std::string> m_messages;
};
