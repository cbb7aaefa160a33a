// Numbers to and from text. Shown numbers and typed numbers use one regional decimal separator
// for the whole program; files always use a point. Nothing here depends on the C locale.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

char decimalSeparator();
void setDecimalSeparator(char separator);

// printf-style formatting of one value, with a point as the decimal separator.
std::string formatWithPoint(const char* format, double value);
std::string formatWithPoint(const char* format, unsigned value);
std::string formatWithPoint(const char* format, int value);

// The same, with the regional decimal separator in place of the point.
std::string formatRegional(const char* format, double value);

struct ConversionError : std::runtime_error {
  explicit ConversionError(const std::string& text);
};

// Optional blanks, then an optional sign and decimal digits within the signed 32-bit range, or a
// hexadecimal number of at most 32 bits after "$", "x", "X", "0x" or "0X". Throws otherwise.
int textToInt(const std::string& text);

// Blanks around the number, an optional sign, digits with at most one regional decimal separator,
// an optional exponent. Throws on anything else, on empty text, and out of range.
long double textToFloat(const std::string& text);

// Cuts control characters and blanks from both ends.
std::string trim(const std::string& text);
// The same cut as a view into text, which copies nothing.
std::string_view trimView(std::string_view text);

}  // namespace platform
