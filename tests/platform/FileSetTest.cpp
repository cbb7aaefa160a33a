#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/FileSet.h"
#include "tests/support/Fakes.h"
#include "tests/support/Unprivileged.h"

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

// Root may write any file, so the protection is tried as the ordinary user it protects.
TEST_F(FileSetTest, AFileTheUserMayNotWriteStopsTheSetBeforeAnyIsReplaced) {
  namespace fs = std::filesystem;
  const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  struct Case {
    const char* protectedTarget;  // the one the user made read-only, if any
    bool replaced;
    Names contents;
  } cases[] = {
      // a comes before b in the set and is writable: it keeps its old version too.
      {"b", false, {"a=old a", "b=old b"}},
      {"", true, {"a=new", "b=new", "c=new"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("read-only: ") + c.protectedTarget);
    fs::remove(dir.file("c"));
    dir.write("a", "old a");
    dir.write("b", "old b");
    for (const char* name : {"a", "b", "c"}) dir.write(std::string(name) + ".new", "new");
    for (const char* name : {"a", "b"})
      fs::permissions(dir.file(name), std::string(name) == c.protectedTarget
                                          ? readOnly
                                          : readOnly | fs::perms::owner_write);
    std::string error;
    ASSERT_TRUE(testing_support::giveToUnprivilegedUser(dir.path(), &error)) << error;
    const std::string expectedError =
        c.replaced ? "" : dir.file(c.protectedTarget) + ": is write-protected";

    const testing_support::UnprivilegedRun run =
        testing_support::runAsUnprivilegedUser([&](std::string& report) {
          std::string reason;
          const bool replaced = platform::replaceFileSet(set(), &reason);
          report = (replaced ? "replaced" : "refused") + std::string(": ") + reason;
          return replaced == c.replaced && reason == expectedError;
        });
    if (!run.ran) GTEST_SKIP() << run.report;
    EXPECT_TRUE(run.result) << run.report;
    EXPECT_EQ(contents(), c.contents);
  }
}

}  // namespace
