#include "interface/EditReaders.h"

#include <QLineEdit>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/MessageBox.h"
#include "platform/NumberFormat.h"
#include "platform/qt/Latin1.h"

namespace {

template <typename T>
bool passes(T value, ComparisonMode mode, T bound) {
  switch (mode) {
    case ComparisonMode::lessThan:
      return value < bound;
    case ComparisonMode::higherThan:
      return value > bound;
    case ComparisonMode::lessOrEqual:
      return value <= bound;
    case ComparisonMode::higherOrEqual:
      return value >= bound;
    default:
      return true;
  }
}

const char* phrase(ComparisonMode mode) {
  switch (mode) {
    case ComparisonMode::lessThan:
      return " should be less than ";
    case ComparisonMode::higherThan:
      return " should be higher than ";
    case ComparisonMode::lessOrEqual:
      return " should be less than or equal to ";
    case ComparisonMode::higherOrEqual:
      return " should be higher than or equal to ";
    default:
      return "";
  }
}

// The message first; only once the user has closed it is the box marked and focused.
bool refuse(QLineEdit* edit, const std::string& message) {
  platform::showMessage(message);
  if (edit != nullptr) {
    edit->selectAll();
    edit->setFocus();
  }
  return false;
}

std::string intText(std::int32_t value) {
  return platform::formatWithPoint("%i", value);
}

// Where every reader starts: the box's text without the control characters and blanks at its
// ends, written back into the box. False (after the message) when nothing is left.
// The trimming works on the box's own text, so that a character beyond ISO 8859-1 stays in the
// box as typed (the text is then no number and is refused as such).
bool takeTrimmedText(QLineEdit* edit, const std::string& name, std::string& text) {
  const QString shown = edit->text();
  qsizetype begin = 0;
  qsizetype end = shown.size();
  while (begin < end && shown[begin].unicode() <= ' ') ++begin;
  while (end > begin && shown[end - 1].unicode() <= ' ') --end;
  if (begin == end) return refuse(edit, "please enter a value for " + name);
  const QString trimmed = shown.mid(begin, end - begin);
  edit->setText(trimmed);
  text = platform::qt::toLatin1(trimmed);
  return true;
}

bool convertInt(QLineEdit* edit, const std::string& text, std::int32_t& value) {
  try {
    value = platform::textToInt(text);
    return true;
  } catch (const platform::ConversionError&) {
    return refuse(edit, text + " is not an integer value!");
  }
}

template <typename T>
bool checkValue(T value, QLineEdit* edit, ComparisonMode mode, T bound, const std::string& name,
                const std::string& boundText) {
  if (passes(value, mode, bound)) return true;
  return refuse(edit, name + phrase(mode) + boundText);
}

// Rounds the decimal digits of a number (first digit at 10^exponent) to `kept` digits, half away
// from zero, as the run-time's float-to-text conversion does.
void roundDigits(std::string& digits, int& exponent, int kept) {
  if (kept < 0) {
    digits.clear();
    return;
  }
  const bool up = kept < static_cast<int>(digits.size()) && digits[kept] >= '5';
  digits.resize(std::min<size_t>(kept, digits.size()));
  if (up) {
    int i = static_cast<int>(digits.size()) - 1;
    while (i >= 0 && digits[i] == '9') digits[i--] = '0';
    if (i >= 0) {
      ++digits[i];
    } else {
      digits.insert(digits.begin(), '1');
      ++exponent;
      if (!digits.empty() && static_cast<int>(digits.size()) > std::max(kept, 1)) digits.pop_back();
    }
  }
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
}

}  // namespace

std::string floatBoundText(float bound) {
  constexpr int kPrecision = 8;
  constexpr int kDecimals = 5;
  const double value = bound;
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";

  // Exact decimal digits of the single-precision value.
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "%.60e", std::fabs(value));
  std::string digits;
  const char* p = buffer;
  for (; *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') digits += *p;
  int exponent = std::atoi(p + 1);
  if (value == 0) digits.clear();
  while (!digits.empty() && digits.back() == '0') digits.pop_back();

  if (!digits.empty())
    roundDigits(digits, exponent, std::min(kPrecision, exponent + 1 + kDecimals));
  const char separator = platform::decimalSeparator();
  if (digits.empty()) return std::string("0") + separator + std::string(kDecimals, '0');
  const std::string sign = value < 0 ? "-" : "";

  if (exponent + 1 > kPrecision) {
    // Too many digits before the separator for fixed point: d.dddddddE+dddd.
    digits.resize(kPrecision, '0');
    char power[16];
    std::snprintf(power, sizeof power, "E%c%04d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return sign + digits[0] + separator + digits.substr(1) + power;
  }

  std::string whole;
  std::string fraction;
  for (int position = std::max(exponent, 0); position >= -kDecimals; --position) {
    const int index = exponent - position;
    const char digit =
        (index >= 0 && index < static_cast<int>(digits.size())) ? digits[index] : '0';
    (position >= 0 ? whole : fraction) += digit;
  }
  return sign + whole + separator + fraction;
}

bool readFloatEdit(float* target, QLineEdit* edit, ComparisonMode mode, float bound,
                   std::string name) {
  std::string text;
  if (!takeTrimmedText(edit, name, text)) return false;
  float value = 0;
  try {
    const long double converted = platform::textToFloat(text);
    // A number beyond single precision is no floating point value the program can hold.
    if (std::fabs(converted) > std::numeric_limits<float>::max())
      throw platform::ConversionError(text);
    value = static_cast<float>(converted);
  } catch (const platform::ConversionError&) {
    return refuse(edit, text + " is not a floating point value!");
  }
  *target = value;
  return checkValue(value, edit, mode, bound, name, floatBoundText(bound));
}

bool readIntEdit(std::int32_t* target, QLineEdit* edit, ComparisonMode mode, std::int32_t bound,
                 std::string name) {
  std::string text;
  std::int32_t value = 0;
  if (!takeTrimmedText(edit, name, text) || !convertInt(edit, text, value)) return false;
  *target = value;
  return checkValue(value, edit, mode, bound, name, intText(bound));
}

bool readLongEdit(std::int32_t* target, QLineEdit* edit, ComparisonMode mode, std::int32_t bound,
                  std::string name) {
  return readIntEdit(target, edit, mode, bound, std::move(name));
}

bool readUnsignedEdit(std::uint32_t* target, QLineEdit* edit, ComparisonMode mode,
                      std::int32_t bound, std::string name) {
  std::string text;
  std::int32_t value = 0;
  if (!takeTrimmedText(edit, name, text) || !convertInt(edit, text, value)) return false;
  if (!checkValue(value, edit, mode, bound, name, intText(bound))) return false;
  *target = static_cast<std::uint32_t>(value);
  return true;
}

bool checkFloatEdit(float* target, QLineEdit* edit, ComparisonMode mode, float bound,
                    std::string name) {
  return checkValue(*target, edit, mode, bound, name, floatBoundText(bound));
}

bool checkIntEdit(std::int32_t* target, QLineEdit* edit, ComparisonMode mode, std::int32_t bound,
                  std::string name) {
  return checkValue(*target, edit, mode, bound, name, intText(bound));
}

bool checkUnsignedEdit(std::uint32_t* target, QLineEdit* edit, ComparisonMode mode,
                       std::int32_t bound, std::string name) {
  // Held values of 2^31 and more count as negative, as in every integer comparison here.
  return checkValue(static_cast<std::int32_t>(*target), edit, mode, bound, name, intText(bound));
}
