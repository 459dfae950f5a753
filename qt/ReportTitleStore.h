#pragma once

#include "report/ReportTitle.h"

#include <optional>
#include <string>

// The title blocks of calculation reports, remembered per problem file in the program's settings
// (never in the file), so that the Report... dialog and `trabex --report` head a problem's report
// alike. A problem is known by its file's absolute path; the settings store must have the
// program's names (CStartup::SetApplicationIdentity) before either is used.
class CReportTitleStore {
public:
    static std::optional<CReportTitle> Load(const std::string& problemPath);
    static void Save(const std::string& problemPath, const CReportTitle& title);
    // The title block a report of the problem starts from: the remembered one, else a blank
    // one dated today (ISO 8601).
    static CReportTitle Starting(const std::string& problemPath);
};
