#pragma once

#include <ostream>
#include <string>

// Where the program's modal messages go: a message box with an OK button on the desktop,
// a list of texts in tests, standard error on the command line.
class CMessageSink {
public:
    virtual ~CMessageSink() = default;
    virtual void Show(const std::string& text) = 0;
};

// Each message as one line on a stream, as it comes: standard error of the programs that run
// without a window.
class CStreamMessageSink : public CMessageSink {
public:
    explicit CStreamMessageSink(std::ostream& stream) : m_stream(stream) {}
    void Show(const std::string& text) override { m_stream << text << '\n'; }

private:
    std::ostream& m_stream;
};
