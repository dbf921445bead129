#pragma once
// The ASCII rules markup and its labels follow, for bytes and for UTF-16
// alike: HTML's white space, case folding of A-Z only (never a locale's),
// comparisons that ignore it, hexadecimal digits.
#include <string_view>

namespace html::ascii {

template <class C>
constexpr bool IsSpace(C c) {
    return c == C(' ') || c == C('\t') || c == C('\n') || c == C('\f') || c == C('\r');
}

template <class C>
constexpr C Lower(C c) {
    return c >= C('A') && c <= C('Z') ? static_cast<C>(c + 32) : c;
}

template <class C>
constexpr int HexValue(C c) {
    if (c >= C('0') && c <= C('9')) return static_cast<int>(c - C('0'));
    if (c >= C('a') && c <= C('f')) return static_cast<int>(c - C('a') + 10);
    if (c >= C('A') && c <= C('F')) return static_cast<int>(c - C('A') + 10);
    return -1;
}

// `prefix` in lower case.
template <class C>
constexpr bool StartsWithIgnoringCase(std::basic_string_view<C> s,
                                      std::basic_string_view<C> prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (Lower(s[i]) != prefix[i]) return false;
    return true;
}
constexpr bool StartsWithIgnoringCase(std::string_view s, std::string_view prefix) {
    return StartsWithIgnoringCase<char>(s, prefix);
}
constexpr bool StartsWithIgnoringCase(std::u16string_view s, std::u16string_view prefix) {
    return StartsWithIgnoringCase<char16_t>(s, prefix);
}

// `lower` in lower case.
template <class C>
constexpr bool EqualsIgnoringCase(std::basic_string_view<C> s, std::basic_string_view<C> lower) {
    return s.size() == lower.size() && StartsWithIgnoringCase(s, lower);
}
constexpr bool EqualsIgnoringCase(std::string_view s, std::string_view lower) {
    return EqualsIgnoringCase<char>(s, lower);
}
constexpr bool EqualsIgnoringCase(std::u16string_view s, std::u16string_view lower) {
    return EqualsIgnoringCase<char16_t>(s, lower);
}

template <class C>
constexpr std::basic_string_view<C> Trim(std::basic_string_view<C> s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}
constexpr std::string_view Trim(std::string_view s) {
    return Trim<char>(s);
}
constexpr std::u16string_view Trim(std::u16string_view s) {
    return Trim<char16_t>(s);
}

}  // namespace html::ascii
