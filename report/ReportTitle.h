#pragma once

#include <string>

// The title block of a calculation report as the engineer types it. It belongs to the report,
// not to the problem: the program remembers it in its own settings, never in the problem file.
struct CReportTitle {
    std::string project;
    std::string job;
    std::string engineer;
    std::string date;

    friend bool operator==(const CReportTitle&, const CReportTitle&) = default;
};
