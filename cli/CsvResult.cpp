/*
 * Writes every table to its own CReplacingFile in the folder, then hands the whole set to
 * ReplaceTogether; the first failure stops the run and becomes the message in error.
 */
#include "CsvResult.h"

#include "output/CsvTable.h"
#include "output/ResultTables.h"
#include "platform/ReplacingFile.h"

#include <filesystem>
#include <system_error>

namespace {

// bReplaced says whether the old tables were already replaced when the fault came; only when not
// does the message add that they are unchanged.
std::string CannotWrite(const std::string& dir, const std::string& fault, bool bReplaced) {
    return "cannot write the tables into " + dir + ": " + fault +
           (bReplaced ? "." : "; the tables there are unchanged.");
}

} // namespace

bool WriteCsvResult(const std::string& dir, const std::vector<CRecordTable>& tables,
                    std::string& error) {
    std::error_code code;
    std::filesystem::create_directories(dir, code);
    if (code) {
        error = "cannot make the folder " + dir + ": " + code.message();
        return false;
    }
    std::vector<CReplacingFile> files;
    // Reserving keeps emplace_back from reallocating, so no file already made is moved.
    files.reserve(tables.size());
    for (const CRecordTable& table : tables) {
        const std::string name = table.Name() + ".csv";
        CReplacingFile& file =
            files.emplace_back(std::filesystem::path(dir) / name, OutputName::InFolder);
        // A failed write returns before ReplaceTogether, so no table takes its name.
        if (!WriteThrough(file, [&table](std::ostream& out) { WriteCsv(out, table); })) {
            error = CannotWrite(dir, name + ": " + file.Fault(), false);
            return false;
        }
    }
    const ReplaceOutcome outcome = ReplaceTogether(files);
    if (!outcome.fault.empty()) {
        error = CannotWrite(dir, outcome.fault, outcome.bReplaced);
        return false;
    }
    return true;
}
