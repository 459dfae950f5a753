#include "CsvResult.h"

#include "output/CsvTable.h"
#include "output/ResultTables.h"

#include <filesystem>
#include <fstream>
#include <system_error>

bool WriteCsvResult(const std::string& dir, const ResultRecords& records, std::string& error) {
    std::error_code code;
    std::filesystem::create_directories(dir, code);
    if (code) {
        error = "cannot make the folder " + dir + ": " + code.message();
        return false;
    }
    for (const ResultTable& table : ResultTables(records)) {
        const std::filesystem::path path = std::filesystem::path(dir) / (table.name + ".csv");
        std::ofstream out(path, std::ios::binary);
        WriteCsv(out, table);
        out.close();
        if (!out) {
            error = "cannot write " + path.string();
            return false;
        }
    }
    return true;
}
