/*
 * Checks how text is cut into lines and how files are read, working on real files in a temporary
 * folder that each test makes for itself. The output arguments start with stale content before
 * reads that must fail, so a reader that returns false without emptying them is caught.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/TextFile.h"
#include "tests/support/Fakes.h"

namespace {

using Lines = std::vector<std::string>;

// A line end closes a line and does not open another: "a\n" gives one line, and "\r\n\r\n" gives
// two empty ones because CR LF counts as a single end.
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
  // Filled again because the failed load just before has emptied it.
  lines = {"stale"};
  EXPECT_FALSE(platform::loadTextLines(dir.path(), lines));
  EXPECT_TRUE(lines.empty());
}

TEST(TextFileTest, ReadsOnlyRegularFilesNamedExactly) {
  testing_support::TempDir dir;
  dir.write("file", "bytes");
  ASSERT_EQ(mkfifo(dir.file("pipe").c_str(), 0600), 0);
  std::string bytes;
  EXPECT_TRUE(platform::readFileBytes(dir.file("file"), bytes));
  EXPECT_EQ(bytes, "bytes");
  // A NUL would end the name at "file"; a folder or a pipe (which would block) holds no text.
  for (const std::string& path :
       {dir.file("file") + std::string(1, '\0') + "x", dir.path(), dir.file("pipe")}) {
    bytes = "stale";
    EXPECT_FALSE(platform::readFileBytes(path, bytes)) << path;
    EXPECT_EQ(bytes, "");
  }
}

}  // namespace
