/*
 * Checks the minimum and maximum bigram counts proposed for a language and a number of letters.
 * Each Case holds one call and its expected texts; the parameterised test runs them all, and
 * nameOf supplies both the test name and the text printed on failure. A separate test covers
 * languages without a proposal.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/LexicalCodes.h"
#include "interface/DefaultBigramBounds.h"

namespace {

struct Case {
  int language;
  int letters;
  const char* minimum;
  const char* maximum;
};

class DefaultBigramBoundsTest : public ::testing::TestWithParam<Case> {};

// "Dutch5", "DutchMinus3": the language and the number of letters.
std::string nameOf(const Case& c) {
  // A code that is none of the first three is named German, so the table must hold known languages
  // only.
  const char* language = c.language == Dutch     ? "Dutch"
                         : c.language == English ? "English"
                         : c.language == French  ? "French"
                                                 : "German";
  // GoogleTest does not take a minus sign in a test name, so -3 becomes "Minus3". Names must also
  // be unique, so no language and length may appear twice.
  return language +
         (c.letters < 0 ? "Minus" + std::to_string(-c.letters) : std::to_string(c.letters));
}
void PrintTo(const Case& c, std::ostream* out) {
  *out << nameOf(c);
}

TEST_P(DefaultBigramBoundsTest, ProposesTheRowOfTheLanguageAndLength) {
  const Case& c = GetParam();
  auto proposal = defaultBigramBounds(c.language, c.letters);
  // Stops here when there is no proposal, because the lines below dereference it.
  ASSERT_TRUE(proposal.has_value());
  EXPECT_EQ(proposal->minimum, c.minimum);
  EXPECT_EQ(proposal->maximum, c.maximum);
}

// A length of 0 or -3 gets the same Dutch row as 9, not an empty result.
INSTANTIATE_TEST_SUITE_P(
    Table, DefaultBigramBoundsTest,
    ::testing::Values(Case{Dutch, 1, "1000", "30000"}, Case{Dutch, 3, "1000", "30000"},
                      Case{Dutch, 4, "2000", "60000"}, Case{Dutch, 5, "10000", "80000"},
                      Case{Dutch, 6, "10000", "100000"}, Case{Dutch, 8, "10000", "130000"},
                      Case{Dutch, 9, "10000", "500000"}, Case{Dutch, 0, "10000", "500000"},
                      Case{Dutch, -3, "10000", "500000"}, Case{English, 2, "500", "10000"},
                      Case{English, 5, "1000", "18000"}, Case{English, 7, "2000", "28000"},
                      Case{English, 12, "2000", "500000"}, Case{French, 3, "0", "10000"},
                      Case{French, 4, "0", "20000"}, Case{French, 6, "2000", "30000"},
                      Case{French, 8, "5000", "40000"}, Case{French, 40, "5000", "500000"},
                      Case{German, 1, "500", "10000"}, Case{German, 4, "500", "25000"},
                      Case{German, 5, "1000", "35000"}, Case{German, 7, "2000", "55000"},
                      Case{German, 8, "5000", "60000"}, Case{German, 9, "5000", "500000"}),
    [](const ::testing::TestParamInfo<Case>& info) { return nameOf(info.param); });

TEST(DefaultBigramBounds, UnknownLanguageHasNoProposal) {
  EXPECT_FALSE(defaultBigramBounds(0, 5).has_value());
  EXPECT_FALSE(defaultBigramBounds(5, 5).has_value());
}

}  // namespace
