#include <gtest/gtest.h>

#include <string>

#include "platform/Characters.h"

namespace {

using platform::endsWithIgnoringCase;
using platform::isCSpace;
using platform::lowerLatin;
using platform::sameIgnoringCase;
using platform::trimmed;

bool isBlankOrTab(char c) {
  return c == ' ' || c == '\t';
}

TEST(CharactersTest, WhiteSpaceIsTheCLocalesSixWhateverTheByte) {
  for (char c : std::string(" \t\n\v\f\r")) EXPECT_TRUE(isCSpace(c)) << int(c);
  // Neither the other control characters nor ISO 8859-1's no-break space count.
  for (char c : std::string("\x01\x1F"
                            "a\xA0\x85",
                            5))
    EXPECT_FALSE(isCSpace(c)) << int(c);
  EXPECT_FALSE(isCSpace('\0'));
}

TEST(CharactersTest, OnlyAToZChangeCase) {
  EXPECT_EQ(lowerLatin('A'), 'a');
  EXPECT_EQ(lowerLatin('Z'), 'z');
  // The neighbours of the range and the accented capitals stay as they are.
  for (char c : std::string("@[az1\xC0\xC9\xDE"))
    EXPECT_EQ(lowerLatin(c), c) << int(static_cast<unsigned char>(c));

  EXPECT_TRUE(sameIgnoringCase("English/EFL.cd", "english/efl.CD"));
  EXPECT_TRUE(sameIgnoringCase("", ""));
  EXPECT_FALSE(sameIgnoringCase("efl", "efl "));
  EXPECT_FALSE(sameIgnoringCase("\xC9t\xE9", "\xE9t\xE9"));
  EXPECT_FALSE(sameIgnoringCase("[", "{"));

  EXPECT_TRUE(endsWithIgnoringCase("run.PMF", ".pmf"));
  EXPECT_TRUE(endsWithIgnoringCase(".pmf", ".pmf"));
  EXPECT_FALSE(endsWithIgnoringCase("pmf", ".pmf"));
  EXPECT_FALSE(endsWithIgnoringCase("run.pmf.txt", ".pmf"));
}

TEST(CharactersTest, TrimmingCutsOnlyTheEnds) {
  EXPECT_EQ(trimmed(" \t a b\t ", isBlankOrTab), "a b");
  EXPECT_EQ(trimmed("\r a \r", isBlankOrTab), "\r a \r");
  EXPECT_EQ(trimmed(" \t ", isBlankOrTab), "");
  EXPECT_EQ(trimmed("", isBlankOrTab), "");
}

}  // namespace
