#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The title block of a calculation report as the engineer types it. It belongs to the report,
// not to the problem: the program remembers it in its own settings, never in the problem file.
struct CReportTitle {
    std::string project;
    std::string job;
    std::string engineer;
    std::string date;

    friend bool operator==(const CReportTitle&, const CReportTitle&) = default;
};

// The longest field of a title block, in characters: a line of the report's head, never a page
// of text. The dialog takes no more and the settings keep no more.
inline constexpr std::size_t kMaxTitleField = 200;

// The title block from the four texts the settings keep (project, job, engineer, date); nothing
// when there are not four, or when one is longer than kMaxTitleField characters of UTF-8, which
// the program never writes: such a block is not its own.
std::optional<CReportTitle> TitleFromFields(const std::vector<std::string>& fields);
