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

// What holds a joint, by its support letter: nothing ("N", a normal joint), a pin ("P"), or a
// fixing (any other letter, as the analysis reads it).
enum class Support { Normal, Pinned, Fixed };
inline Support SupportOf(const std::string& letter) {
    return IsNormal(letter) ? Support::Normal : IsPinned(letter) ? Support::Pinned : Support::Fixed;
}
// The letter the problem file, the messages and --json give it.
inline char SupportLetter(Support support) {
    return support == Support::Normal ? 'N' : support == Support::Pinned ? 'P' : 'F';
}
