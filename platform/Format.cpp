#include "Format.h"

#include <algorithm>
#include <array>
#include <charconv>

std::string FormatFixed(double value, int decimals) {
    // 309 digits before the point for the largest double, the sign, the point and the decimals.
    std::array<char, 400> buffer{};
    const int places = std::clamp(decimals, 0, 40);
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                         std::chars_format::fixed, places);
    if (ec != std::errc()) {
        return {};
    }
    return std::string(buffer.data(), end);
}
