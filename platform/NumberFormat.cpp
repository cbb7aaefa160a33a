#include "platform/NumberFormat.h"

#include <cctype>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/Characters.h"

namespace platform {
namespace {

char regionalSeparator = '.';

// snprintf follows LC_NUMERIC, which a GUI toolkit may have set to the user's locale.
std::string normalisePoint(std::string text) {
  const char* point = std::localeconv()->decimal_point;
  // Only a one-byte decimal character is replaced; a longer one is left as snprintf wrote it.
  if (point != nullptr && point[0] != '\0' && point[0] != '.' && point[1] == '\0') {
    for (char& c : text)
      if (c == point[0]) c = '.';
  }
  return text;
}

template <typename T>
std::string formatValue(const char* format, T value) {
  char small[64];
  // snprintf returns the full length without the closing NUL, even when the text did not fit. A
  // result of 63 still fits in small; 64 needs the second pass with a buffer of 65. A negative
  // result means the format failed and gives empty text.
  int needed = std::snprintf(small, sizeof small, format, value);
  if (needed < 0) return std::string();
  if (static_cast<size_t>(needed) < sizeof small) return normalisePoint(std::string(small, needed));
  std::vector<char> big(static_cast<size_t>(needed) + 1);
  std::snprintf(big.data(), big.size(), format, value);
  return normalisePoint(std::string(big.data(), needed));
}

bool isBlank(char c) {
  return static_cast<unsigned char>(c) <= ' ';
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

char decimalSeparator() {
  return regionalSeparator;
}
void setDecimalSeparator(char separator) {
  regionalSeparator = separator;
}

std::string formatWithPoint(const char* format, double value) {
  return formatValue(format, value);
}
std::string formatWithPoint(const char* format, unsigned value) {
  return formatValue(format, value);
}
std::string formatWithPoint(const char* format, int value) {
  return formatValue(format, value);
}

std::string formatRegional(const char* format, double value) {
  std::string text = formatWithPoint(format, value);
  // Every point in the result is swapped, including one that stands as plain text in the format.
  if (regionalSeparator != '.')
    for (char& c : text)
      if (c == '.') c = regionalSeparator;
  return text;
}

ConversionError::ConversionError(const std::string& text)
    : std::runtime_error("'" + text + "' is not a valid number") {}

int textToInt(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  if (i == text.size()) throw ConversionError(text);

  size_t hexStart = std::string::npos;
  if (text[i] == '$' || text[i] == 'x' || text[i] == 'X') {
    hexStart = i + 1;
  } else if (text[i] == '0' && i + 1 < text.size() && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    hexStart = i + 2;
  }
  if (hexStart != std::string::npos) {
    if (hexStart >= text.size()) throw ConversionError(text);
    std::uint64_t value = 0;
    for (size_t j = hexStart; j < text.size(); ++j) {
      if (!std::isxdigit(static_cast<unsigned char>(text[j]))) throw ConversionError(text);
      int digit = std::isdigit(static_cast<unsigned char>(text[j]))
                      ? text[j] - '0'
                      : lowerLatin(text[j]) - 'a' + 10;
      value = value * 16 + static_cast<unsigned>(digit);
      if (value > 0xFFFFFFFFull) throw ConversionError(text);
    }
    return static_cast<int>(static_cast<std::uint32_t>(value));
  }

  bool negative = false;
  if (text[i] == '+' || text[i] == '-') {
    negative = text[i] == '-';
    ++i;
  }
  if (i >= text.size()) throw ConversionError(text);
  std::int64_t value = 0;
  for (size_t j = i; j < text.size(); ++j) {
    if (!isDigit(text[j])) throw ConversionError(text);
    value = value * 10 + (text[j] - '0');
    if (value > 2147483648ll) throw ConversionError(text);
  }
  if (negative) value = -value;
  if (value > 2147483647ll) throw ConversionError(text);
  return static_cast<int>(value);
}

long double textToFloat(const std::string& text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && isBlank(text[begin])) ++begin;
  while (end > begin && isBlank(text[end - 1])) --end;

  // Rebuild the number with a point so that from_chars, which knows no locale, can read it.
  std::string plain;
  size_t i = begin;
  if (i < end && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') plain += '-';
    ++i;
  }
  int digits = 0;
  bool separatorSeen = false;
  for (; i < end; ++i) {
    if (isDigit(text[i])) {
      plain += text[i];
      ++digits;
    } else if (text[i] == regionalSeparator && !separatorSeen) {
      plain += '.';
      separatorSeen = true;
    } else {
      break;
    }
  }
  if (digits == 0) throw ConversionError(text);
  if (i < end && (text[i] == 'e' || text[i] == 'E')) {
    plain += 'e';
    ++i;
    if (i < end && (text[i] == '+' || text[i] == '-')) plain += text[i++];
    int exponentDigits = 0;
    for (; i < end && isDigit(text[i]); ++i, ++exponentDigits) plain += text[i];
    if (exponentDigits == 0) throw ConversionError(text);
  }
  if (i != end) throw ConversionError(text);

  long double value = 0;
  auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  if (result.ec != std::errc() || result.ptr != plain.data() + plain.size() ||
      !std::isfinite(value))
    throw ConversionError(text);
  return value;
}

std::string trim(const std::string& text) {
  return std::string(trimmed(text, isBlank));
}

std::string_view trimView(std::string_view text) {
  return trimmed(text, isBlank);
}

}  // namespace platform
