#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <ios>
#include <istream>
#include <new>
#include <streambuf>
#include <string>
#include <utility>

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

// The same cases, read from a file one line at a time.
TEST(TextFileTest, LineReaderSplitsLikeTheWholeText) {
  testing_support::TempDir dir;
  for (const char* text :
       {"", "a", "a\n", "a\nb", "a\r\nb\r\n", "a\rb\r", "a\n\nb\n", "\r\n\r\n", "a\r", "\r\r\n"}) {
    dir.write("batch.mfi", text);
    platform::TextLineReader reader;
    ASSERT_TRUE(reader.open(dir.file("batch.mfi")));
    Lines lines;
    std::string line;
    while (reader.next(line)) lines.push_back(line);
    EXPECT_EQ(lines, platform::splitLines(text)) << text;
  }
  platform::TextLineReader reader;
  EXPECT_FALSE(reader.open(dir.path()));
  std::string line = "stale";
  EXPECT_FALSE(reader.next(line));
  EXPECT_EQ(line, "");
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

// A stream that hands out its bytes and then fails the way a read of a file does, by throwing
// from underflow: the stream library passes that straight through istreambuf_iterator.
class FailingBuffer : public std::streambuf {
 public:
  FailingBuffer(std::string bytes, std::function<void()> fail)
      : bytes_(std::move(bytes)), fail_(std::move(fail)) {
    setg(&bytes_[0], &bytes_[0], &bytes_[0] + bytes_.size());
  }

 protected:
  int_type underflow() override {
    fail_();
    return traits_type::eof();
  }

 private:
  std::string bytes_;
  std::function<void()> fail_;
};

// A read error is a file that cannot be read; a lack of memory met while reading is not, and
// leaves as itself, so the window says memory ran out rather than "Error on opening" the file.
TEST(TextFileTest, ReadErrorIsFalseButLackOfMemoryLeaves) {
  {
    FailingBuffer buffer("read so far", [] { throw std::ios_base::failure("read error"); });
    std::istream in(&buffer);
    std::string bytes = "stale";
    EXPECT_FALSE(platform::readStreamBytes(in, bytes));
    EXPECT_EQ(bytes, "");
  }
  {
    FailingBuffer buffer("read so far", [] { throw std::bad_alloc(); });
    std::istream in(&buffer);
    std::string bytes;
    EXPECT_THROW(platform::readStreamBytes(in, bytes), std::bad_alloc);
  }
  {
    FailingBuffer buffer("whole", [] {});
    std::istream in(&buffer);
    std::string bytes;
    EXPECT_TRUE(platform::readStreamBytes(in, bytes));
    EXPECT_EQ(bytes, "whole");
  }
}

}  // namespace
