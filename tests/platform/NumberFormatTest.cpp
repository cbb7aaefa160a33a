/*
 * Runs tables of texts through the number conversions, expecting either a value or a
 * ConversionError, then checks formatting and trimming. The decimal separator is a setting shared
 * by the regional conversion and formatting functions, so tests change it through a guard that
 * puts the point back.
 */
#include "platform/NumberFormat.h"

#include <gtest/gtest.h>

namespace {

struct SeparatorGuard {
  explicit SeparatorGuard(char c) { platform::setDecimalSeparator(c); }
  // Goes back to the point, not to the separator set before, so an inner guard would undo an outer
  // one.
  ~SeparatorGuard() { platform::setDecimalSeparator('.'); }
};

TEST(NumberFormatTest, IntegerConversion) {
  struct Case {
    const char* text;
    bool ok;
    // Hexadecimal covers the full 32 bits, so $FFFFFFFF wraps to -1, while decimal 2147483648 is
    // out of range. Leading blanks pass, trailing ones do not.
    int value;
  } cases[] = {
      {"0", true, 0},          {"42", true, 42},
      {"+7", true, 7},         {"-2147483648", true, -2147483647 - 1},
      {"2147483647", true, 2147483647},
      {"2147483648", false, 0}, {"-2147483649", false, 0},
      {"  12", true, 12},      {"12 ", false, 0},
      {"", false, 0},          {"-", false, 0},
      {"1.5", false, 0},       {"$1F", true, 31},
      {"x10", true, 16},       {"X10", true, 16},
      {"0x10", true, 16},      {"0XfF", true, 255},
      {"$FFFFFFFF", true, -1}, {"$100000000", false, 0},
      {"$", false, 0},         {"0x", false, 0},
      {"-$10", false, 0},      {"12a", false, 0},
  };
  for (const Case& c : cases) {
    if (c.ok) {
      EXPECT_EQ(platform::textToInt(c.text), c.value) << c.text;
    } else {
      EXPECT_THROW(platform::textToInt(c.text), platform::ConversionError) << c.text;
    }
  }
}

TEST(NumberFormatTest, FloatConversionFollowsTheRegionalSeparator) {
  struct Case {
    char separator;
    const char* text;
    bool ok;
    double value;
  } cases[] = {
      {'.', "1.5", true, 1.5},    {'.', " -2.25 ", true, -2.25}, {'.', "3", true, 3},
      {'.', "1e3", true, 1000},   {'.', "1.5E-2", true, 0.015},  {'.', ".5", true, 0.5},
      {'.', "", false, 0},        {'.', ".", false, 0},          {'.', "1.2.3", false, 0},
      {'.', "1,5", false, 0},     {'.', "1e", false, 0},         {'.', "abc", false, 0},
      {',', "1,5", true, 1.5},    {',', "1.5", false, 0},        {'.', "1e99999", false, 0},
  };
  for (const Case& c : cases) {
    SeparatorGuard guard(c.separator);
    if (c.ok) {
      // EXPECT_DOUBLE_EQ allows a few units in the last place, so 0.015 need not match bit for
      // bit.
      EXPECT_DOUBLE_EQ(static_cast<double>(platform::textToFloat(c.text)), c.value) << c.text;
    } else {
      EXPECT_THROW(platform::textToFloat(c.text), platform::ConversionError) << c.text;
    }
  }
}

TEST(NumberFormatTest, FormattingUsesPointOrRegionalSeparator) {
  EXPECT_EQ(platform::formatWithPoint("%-9.4f", 2.3456), "2.3456   ");
  EXPECT_EQ(platform::formatWithPoint("%-5u", 123u), "123  ");
  SeparatorGuard guard(',');
  // The comma replaces the point without changing the width: five characters and three blanks fill
  // the eight asked for.
  EXPECT_EQ(platform::formatRegional("%-8.3f", 1.5), "1,500   ");
  EXPECT_EQ(platform::formatWithPoint("%.1f", 1.5), "1.5");
}

TEST(NumberFormatTest, TrimCutsBlanksAndControlCharacters) {
  EXPECT_EQ(platform::trim("  a b\t\r\n"), "a b");
  EXPECT_EQ(platform::trim(""), "");
  EXPECT_EQ(platform::trim(" \t "), "");
}

}  // namespace
