/*
 * Converts numbers to and from text with std::to_chars and std::from_chars, which ignore the
 * locale. Parsing trims blanks, drops a leading plus sign and then needs the whole remaining text
 * to be consumed. Formatting writes into a fixed stack buffer and gives empty text when the
 * conversion fails.
 */
#include "Format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Only space, tab, carriage return and newline count as blanks, so "\v5" keeps its vertical tab
// and fails to parse.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// from_chars takes a minus sign but no plus sign; a plus sign is dropped here, a second sign
// after it is left for from_chars to refuse.
std::string_view WithoutPlus(std::string_view text) {
    // "+5" becomes "5". "+-5" and "++5" keep their plus sign, which from_chars then refuses. A
    // lone "+" is kept as well and fails too.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') {
        text.remove_prefix(1);
    }
    return text;
}

// Out-of-range text such as "99999999999" for int sets result_out_of_range and gives nothing.
// Trailing text such as "12x" stops short of the end and gives nothing too.
template <class T> std::optional<T> ParseWhole(std::string_view text) {
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::string FormatFixed(double value, int decimals) {
    std::string text;
    AppendFixed(text, value, decimals);
    return text;
}

void AppendFixed(std::string& text, double value, int decimals) {
    // 309 digits before the point for the largest double, the sign, the point and the decimals.
    std::array<char, 400> buffer;
    // Negative decimals print as 0 and more than 40 print as 40. With 40 decimals the buffer of
    // 400 still holds the widest double.
    const int places = std::clamp(decimals, 0, 40);
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                         std::chars_format::fixed, places);
    // A failed conversion appends nothing, so FormatFixed then returns empty text.
    if (ec == std::errc()) {
        text.append(buffer.data(), end);
    }
}

std::string FormatNumber(double value) {
    std::array<char, 64> buffer{};
    // Precision 15 in the general format drops trailing zeros, so 0.1 gives "0.1" and 1e20 gives
    // "1e+20".
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                         std::chars_format::general, 15);
    if (ec != std::errc()) {
        return {};
    }
    return std::string(buffer.data(), end);
}

std::string FormatInteger(long long value) {
    std::array<char, 32> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (ec != std::errc()) {
        return {};
    }
    return std::string(buffer.data(), end);
}

std::string FormatShortest(double value) {
    std::array<char, 32> buffer{};
    // Without a precision argument, to_chars gives the shortest text that round-trips.
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (ec != std::errc()) {
        return {};
    }
    return std::string(buffer.data(), end);
}

std::optional<double> ParseNumber(std::string_view text) {
    const std::string_view number = WithoutPlus(Trimmed(text));
    if (number.empty()) {
        return std::nullopt;
    }
    double value = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value,
                                           std::chars_format::general);
    // The general format accepts "inf" and "nan", so isfinite is the check that refuses them.
    // "1e999" already fails with result_out_of_range.
    if (ec != std::errc() || end != number.data() + number.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> ParseInteger(std::string_view text) {
    return ParseWhole<int>(WithoutPlus(Trimmed(text)));
}

std::optional<unsigned> ParseUnsigned(std::string_view text) {
    const std::string_view number = WithoutPlus(Trimmed(text));
    // The minus sign is refused here whatever follows it, so "-0" also gives nothing.
    if (!number.empty() && number.front() == '-') {
        return std::nullopt;
    }
    return ParseWhole<unsigned>(number);
}
