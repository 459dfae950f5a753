#pragma once

#include <optional>

// "--help" and "--version": answered on standard output before any window, or even a display,
// is needed. Every other switch is left to CCommandLineInfo, which reads them as it always has.
class CHelpAndVersion {
public:
    // The exit code when the command line asks for the help or the version; nothing otherwise.
    static std::optional<int> Answer(int& argc, char** argv);
};
