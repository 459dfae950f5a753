#pragma once

#include <string>
#include <vector>

// Where the program's modal messages go: a message box with an OK button on the desktop,
// a list of texts in tests, standard error on the command line.
class CMessageSink {
public:
    virtual ~CMessageSink() = default;
    virtual void Show(const std::string& text) = 0;
};

class CRecordingMessageSink : public CMessageSink {
public:
    void Show(const std::string& text) override { m_messages.push_back(text); }
    const std::vector<std::string>& Messages() const { return m_messages; }
    void Clear() { m_messages.clear(); }

private:
    std::vector<std::string> m_messages;
};
