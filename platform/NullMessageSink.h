#pragma once

#include "MessageSink.h"

#include <string>

// Drops every message: what a view shows while it has no window to show it over.
class CNullMessageSink : public CMessageSink {
public:
    void Show(const std::string& /*text*/) override {}
};
