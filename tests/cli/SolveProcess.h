#pragma once

// trabex-solve run as a process, for the tests that check it as a program.

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

struct SolveOutcome {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs the command (each argument quoted) with its output in files named after tag in the
// folder work, and collects its exit status and output.
inline SolveOutcome RunProgram(const std::vector<std::string>& command, const std::string& work,
                               const std::string& tag) {
    const std::string out = work + "/" + tag + ".out";
    const std::string err = work + "/" + tag + ".err";
    std::string line;
    for (const std::string& arg : command) {
        line += " '" + arg + "'";
    }
    line += " >'" + out + "' 2>'" + err + "'";
    const int raw = std::system(line.c_str());
    SolveOutcome outcome;
    outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    outcome.out = ReadAll(out);
    outcome.err = ReadAll(err);
    return outcome;
}
