/*
 * Checks how numbers and truth values become text padded for columns. Floats get a fixed number of
 * decimals, integers are padded on the right to a minimum width, and booleans are padded on the
 * left to six characters.
 */
#include <gtest/gtest.h>

#include "engine/NumberText.h"
#include "platform/NumberFormat.h"

namespace {

class NumberTextTest : public ::testing::Test {
 protected:
  // The separator outlives a test, so the point is put back for whichever test runs next.
  ~NumberTextTest() override { platform::setDecimalSeparator('.'); }
};

TEST_F(NumberTextTest, FloatsAreFixedPointLeftAligned) {
  struct Case {
    std::string (*format)(float);
    float value;
    const char* expected;
  };
  // With four decimals the minimum width is 9: 2.3456 gets three spaces and -1.5000 two, while
  // 12345.6777 runs to 10 uncut. The float nearest to 12345.678 is about 12345.67773, hence the
  // last digit.
  for (const Case& c :
       {Case{floatToText3, 1.5f, "1.500   "}, Case{floatToText4, 2.3456f, "2.3456   "},
        Case{floatToText5, 0.3f, "0.30000   "}, Case{floatToText4, -1.5f, "-1.5000  "},
        Case{floatToText4, 12345.678f, "12345.6777"}, Case{floatToText3, 0.0f, "0.000   "}})
    EXPECT_EQ(c.format(c.value), c.expected) << c.value;
}

TEST_F(NumberTextTest, FloatsUseTheRegionalSeparator) {
  platform::setDecimalSeparator(',');
  EXPECT_EQ(floatToText4(2.3456f), "2,3456   ");
  EXPECT_EQ(floatToText5(0.3f), "0,30000   ");
  EXPECT_EQ(unsignedToText5(123), "123  ");
}

TEST_F(NumberTextTest, UnsignedAreLeftAlignedAndNeverCut) {
  struct Case {
    std::string (*format)(std::uint32_t);
    std::uint32_t value;
    const char* expected;
  };
  for (const Case& c :
       {Case{unsignedToText3, 5, "5  "}, Case{unsignedToText5, 123, "123  "},
        Case{unsignedToText7, 42, "42     "}, Case{unsignedToText5, 123456, "123456"},
        Case{unsignedToText5, 4294967295u, "4294967295"}, Case{unsignedToText3, 0, "0  "}})
    EXPECT_EQ(c.format(c.value), c.expected) << c.value;
}

TEST_F(NumberTextTest, BooleansAreSixCharacters) {
  EXPECT_EQ(boolToText(true), "  true");
  EXPECT_EQ(boolToText(false), " false");
}

}  // namespace
