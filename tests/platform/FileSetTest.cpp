#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/FileSet.h"
#include "tests/support/Fakes.h"

namespace {

using Names = std::vector<std::string>;

// Three targets a, b and c, of which a and b have old versions, and their new versions beside
// them; the set is replaced in that order.
class FileSetTest : public ::testing::Test {
 protected:
  FileSetTest() {
    dir.write("a", "old a");
    dir.write("b", "old b");
    for (const char* name : {"a", "b", "c"}) dir.write(std::string(name) + ".new", "new");
  }
  std::vector<platform::FileReplacement> set() const {
    return {{dir.file("a.new"), dir.file("a")},
            {dir.file("b.new"), dir.file("b")},
            {dir.file("c.new"), dir.file("c")}};
  }
  Names contents() const {
    Names names;
    for (const auto& item : std::filesystem::directory_iterator(dir.path()))
      names.push_back(
          item.path().filename().string() +
          (item.is_regular_file() ? "=" + dir.read(item.path().filename().string()) : "/"));
    std::sort(names.begin(), names.end());
    return names;
  }

  testing_support::TempDir dir;
};

TEST_F(FileSetTest, ReplacesTheWholeSetAndLeavesNothingBeside) {
  dir.write("c.previous", "left by a replacement that was killed");
  std::string error;
  ASSERT_TRUE(platform::replaceFileSet(set(), &error));
  EXPECT_EQ(contents(), (Names{"a=new", "b=new", "c=new"}));
}

TEST_F(FileSetTest, ATargetThatIsNoFileStopsTheSetBeforeAnyIsReplaced) {
  std::filesystem::create_directory(dir.file("c"));
  std::string error;
  EXPECT_FALSE(platform::replaceFileSet(set(), &error));
  EXPECT_EQ(error, dir.file("c") + ": is in the way, not a regular file");
  EXPECT_EQ(contents(), (Names{"a=old a", "b=old b", "c/"}));
}

// A move that fails once the check has passed: a full disk, an I/O error.
TEST_F(FileSetTest, AMoveThatStillFailsGivesTheOldVersionsBack) {
  const std::string ioError = std::make_error_code(std::errc::io_error).message();
  for (const char* failing : {"a", "b", "c"}) {
    SCOPED_TRACE(failing);
    const std::string failingTarget = dir.file(failing);
    auto move = [&](const std::string& from, const std::string& to) {
      if (to == failingTarget) return std::make_error_code(std::errc::io_error);
      std::error_code code;
      std::filesystem::rename(from, to, code);
      return code;
    };
    std::string error;
    EXPECT_FALSE(platform::replaceFileSet(set(), &error, move));
    EXPECT_EQ(error, failingTarget + ": cannot be replaced (" + ioError + ")");
    // c had no old version: it is not left behind either.
    EXPECT_EQ(contents(), (Names{"a=old a", "b=old b"}));
    for (const char* name : {"a", "b", "c"}) dir.write(std::string(name) + ".new", "new");
  }
}

}  // namespace
