/*
 * Rounds a double by letting std::to_chars write it in fixed point, then rebuilding the number
 * from the integer and fraction digits of that text, so the result follows the digits the text
 * shows.
 */
#include "Round.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace {

std::int64_t ReadInteger(std::string_view digits) {
    std::int64_t v = 0;
    // An empty text, as for zero decimals, leaves v at 0, so the fraction comes out 0.
    std::from_chars(digits.data(), digits.data() + digits.size(), v);
    return v;
}

} // namespace

double Round(double value, int decimals) {
    // Below 1e15 the integer part has at most 15 digits, so it fits the int64 read and comes back
    // exact as a double.
    if (!std::isfinite(value) || std::fabs(value) >= 1e15) {
        return value;
    }
    if (decimals < 0) {
        decimals = 0;
    }
    if (decimals > 17) {
        decimals = 17;
    }
    // The longest text is a sign, 15 digits, a point and 17 decimals: 34 characters.
    std::array<char, 64> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                         std::chars_format::fixed, decimals);
    if (ec != std::errc()) {
        return value;
    }
    std::string_view text(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    if (!text.empty() && text.front() == '-') {
        text.remove_prefix(1);
    }
    const std::size_t point = text.find('.');
    const std::string_view integerText = text.substr(0, point);
    const std::string_view fractionText =
        point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);

    // For example, 2.675 at two decimals is held just below 2.675, so the text reads "2.67" and
    // the result is 2 + 67/100.
    const double integerPart = static_cast<double>(ReadInteger(integerText));
    const double fraction = static_cast<double>(ReadInteger(fractionText)) /
                            std::pow(10.0, static_cast<double>(fractionText.size()));
    // Rebuilt from the magnitude so that -0.5 stays -0.5 although its integer part is 0.
    return value < 0 ? -(integerPart + fraction) : integerPart + fraction;
}
