#pragma once

// How the fuzz target reads its input: the bytes of a problem file, then, after a line that
// says so, the values the program reads back from its settings store for that file, one a line:
// the zoom, the four fields of the report's title block and the recent files. An input without
// that line is a problem file alone, with no settings kept for it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view kSettingsLine = "\n#trabex-settings\n";

struct FuzzSettings {
    std::string zoom;
    std::vector<std::string> title; // project, job, engineer, date
    std::vector<std::string> recent;
};

struct FuzzInput {
    std::vector<unsigned char> problem;
    FuzzSettings settings;
};

inline FuzzInput SplitFuzzInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view all(reinterpret_cast<const char*>(data), size);
    const std::size_t mark = all.find(kSettingsLine);
    FuzzInput input;
    input.problem.assign(data, data + (mark == std::string_view::npos ? size : mark));
    if (mark == std::string_view::npos) {
        return input;
    }
    std::vector<std::string> lines;
    std::string_view rest = all.substr(mark + kSettingsLine.size());
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        lines.emplace_back(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i == 0) {
            input.settings.zoom = lines[i];
        } else if (i <= 4) {
            input.settings.title.push_back(lines[i]);
        } else {
            input.settings.recent.push_back(lines[i]);
        }
    }
    return input;
}

// The same form, written: a problem file's bytes and the settings for it.
inline std::string JoinFuzzInput(const std::string& problem, const FuzzSettings& settings) {
    std::string text = problem + std::string(kSettingsLine) + settings.zoom;
    for (const auto* list : {&settings.title, &settings.recent}) {
        for (const std::string& line : *list) {
            text += "\n" + line;
        }
    }
    return text;
}
