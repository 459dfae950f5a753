#pragma once

#include <string>

// End conditions and support types are one letter, "F", "P" or "N", in either case.
inline bool IsCondition(const std::string& text, char upper) {
    return text.size() == 1 && (text[0] == upper || text[0] == upper - 'A' + 'a');
}
inline bool IsFixed(const std::string& text) {
    return IsCondition(text, 'F');
}
inline bool IsPinned(const std::string& text) {
    return IsCondition(text, 'P');
}
inline bool IsNormal(const std::string& text) {
    return IsCondition(text, 'N');
}
