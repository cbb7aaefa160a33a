#include "platform/TextFile.h"

#include <gtest/gtest.h>

#include "tests/support/Fakes.h"

namespace {

using Lines = std::vector<std::string>;

TEST(TextFileTest, SplitsOnEveryLineEnd) {
  struct Case {
    std::string text;
    Lines lines;
  } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\n", {"a"}},
      {"a\nb", {"a", "b"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\n\nb\n", {"a", "", "b"}},
      {"\r\n\r\n", {"", ""}},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::splitLines(c.text), c.lines);
}

TEST(TextFileTest, LoadsAFileOrReportsItMissing) {
  testing_support::TempDir dir;
  dir.write("batch.mfi", "-n 5\r\ngo!\r\n");
  Lines lines{"stale"};
  ASSERT_TRUE(platform::loadTextLines(dir.file("batch.mfi"), lines));
  EXPECT_EQ(lines, (Lines{"-n 5", "go!"}));
  EXPECT_FALSE(platform::loadTextLines(dir.file("missing.mfi"), lines));
  EXPECT_TRUE(lines.empty());
  lines = {"stale"};
  EXPECT_FALSE(platform::loadTextLines(dir.path(), lines));
  EXPECT_TRUE(lines.empty());
}

}  // namespace
