/*
 * Builds the text and numbers that results show: fixed-point text from AppendFixed, scientific
 * text for huge magnitudes and the shortest exact text, each with minus zero dropped.
 */
#include "NumberFormat.h"

#include "model/Round.h"
#include "platform/Format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace {

// The one "minus zero" rule: a fixed text with no digit but zeros stands for zero.
bool ShowsAsZero(std::string_view fixed) {
    // "-0.000" gives true and "-0.001" gives false.
    return fixed.find_first_not_of("-0.") == std::string_view::npos;
}

bool Huge(double value) {
    return std::fabs(value) >= kFixedLimit;
}

void AppendScientific(std::string& text, double value, int decimals) {
    std::array<char, 64> buffer;
    const auto [end, ec] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                      std::chars_format::scientific, std::clamp(decimals, 0, 40));
    if (ec == std::errc()) {
        text.append(buffer.data(), end);
    }
}

} // namespace

void AppendFixedText(std::string& text, double value, int decimals) {
    if (!std::isfinite(value)) {
        return;
    }
    if (Huge(value)) {
        AppendScientific(text, value, decimals);
        return;
    }
    const std::size_t start = text.size();
    AppendFixed(text, value, decimals);
    // -0.0004 at three decimals comes out as "-0.000" and loses its sign here.
    if (text[start] == '-' && ShowsAsZero(std::string_view(text).substr(start))) {
        text.erase(start, 1);
    }
}

std::string FixedText(double value, int decimals) {
    std::string text;
    AppendFixedText(text, value, decimals);
    return text;
}

double FieldValue(double value, int decimals) {
    if (!std::isfinite(value) || Huge(value)) {
        return value;
    }
    // Round gives -0.0 for -0.0004 at three decimals, since it puts the sign back on a zero
    // magnitude; returning 0.0 avoids that.
    return ShowsAsZero(FormatFixed(value, decimals)) ? 0.0 : Round(value, decimals);
}

double ExactValue(double value) {
    return value == 0 ? 0.0 : value;
}

std::string ExactText(double value) {
    return std::isfinite(value) ? FormatShortest(ExactValue(value)) : std::string();
}
