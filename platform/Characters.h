// The character rules that every reader of the program's texts shares. White space is what the C
// library's readers skip in the "C" locale, whatever locale the program runs in; case is that of
// the letters A to Z alone, so the accented letters of ISO 8859-1 keep theirs.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// ' ', '\t', '\n', '\v', '\f' and '\r'.
constexpr bool isCSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// A to Z lowered; every other character as it is.
constexpr char lowerLatin(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Equal texts once A to Z are lowered in both.
bool sameIgnoringCase(const std::string& a, const std::string& b);
// Whether text ends with ending, A to Z lowered in both.
bool endsWithIgnoringCase(const std::string& text, const std::string& ending);

// The text without the characters that isBlank accepts at either end, as a view into text.
std::string_view trimmed(std::string_view text, bool (*isBlank)(char));

}  // namespace platform
