#pragma once

#include <string>

// Where the program's modal messages go: a message box with an OK button on the desktop,
// a list of texts in tests, standard error on the command line.
class CMessageSink {
public:
    virtual ~CMessageSink() = default;
    virtual void Show(const std::string& text) = 0;
};
