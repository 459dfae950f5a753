#include "ReportTitle.h"

#include <algorithm>

namespace {

// Characters, not bytes: every byte but the continuation bytes of UTF-8 starts one.
std::size_t Characters(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

} // namespace

std::optional<CReportTitle> TitleFromFields(const std::vector<std::string>& fields) {
    const bool bTooLong = std::any_of(fields.begin(), fields.end(), [](const std::string& field) {
        return Characters(field) > kMaxTitleField;
    });
    if (fields.size() != 4 || bTooLong) {
        return std::nullopt;
    }
    return CReportTitle{fields[0], fields[1], fields[2], fields[3]};
}
