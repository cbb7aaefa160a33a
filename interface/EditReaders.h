// Reading the numbers typed into the window's edit boxes. A reader trims the box's text, writes
// the trimmed text back, converts it and checks it against one bound; a checker checks a value
// already held against a second bound. Every failure shows one message, then selects the whole
// text of the box and gives it the focus, and returns false.
#pragma once

#include <cstdint>
#include <string>

class QLineEdit;

// How a value is compared with its bound; any other code makes no check.
enum class ComparisonMode : std::int8_t {
  none = 0,
  lessThan = 1,
  higherThan = 2,
  lessOrEqual = 3,
  higherOrEqual = 4,
};

// The float, int and long readers store the value as soon as it converts, before the check; the
// unsigned reader only once the check has passed. Integer comparisons are signed 32-bit ones, for
// the unsigned functions too.
bool readFloatEdit(float* target, QLineEdit* edit, ComparisonMode mode, float bound,
                   std::string name);
bool readIntEdit(std::int32_t* target, QLineEdit* edit, ComparisonMode mode, std::int32_t bound,
                 std::string name);
bool readLongEdit(std::int32_t* target, QLineEdit* edit, ComparisonMode mode, std::int32_t bound,
                  std::string name);
bool readUnsignedEdit(std::uint32_t* target, QLineEdit* edit, ComparisonMode mode,
                      std::int32_t bound, std::string name);

// The checkers never read or change the box's text.
bool checkFloatEdit(float* target, QLineEdit* edit, ComparisonMode mode, float bound,
                    std::string name);
bool checkIntEdit(std::int32_t* target, QLineEdit* edit, ComparisonMode mode, std::int32_t bound,
                  std::string name);
bool checkUnsignedEdit(std::uint32_t* target, QLineEdit* edit, ComparisonMode mode,
                       std::int32_t bound, std::string name);

// A float bound as the messages write it: rounded to 8 significant digits, fixed-point with 5
// decimals and the regional separator ("5.00000", "-9999.90040"); beyond 8 digits before the
// separator, scientific notation.
std::string floatBoundText(float bound);
