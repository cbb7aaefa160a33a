#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <iterator>
#include <string>

#include "platform/FileWriter.h"
#include "tests/support/Fakes.h"
#include "tests/support/Unprivileged.h"

namespace {

namespace fs = std::filesystem;
using platform::Replacement;
using testing_support::FileSizeLimit;
using testing_support::TempDir;

constexpr fs::perms kReadOnly =
    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
constexpr fs::perms kWritable = kReadOnly | fs::perms::owner_write;

class FileWriterTest : public ::testing::Test {
 protected:
  FileWriterTest() {
    dir.write("file", "old");
    fs::create_directory(dir.file("folder"));
    mkfifo(dir.file("pipe").c_str(), 0600);
    fs::create_symlink(dir.file("file"), dir.file("link"));
    fs::create_symlink(dir.file("pipe"), dir.file("pipelink"));
  }
  // Every name in the folder, to see that nothing was left beside the target.
  int entries() const {
    return static_cast<int>(std::distance(fs::directory_iterator(dir.path()), {}));
  }

  TempDir dir;
};

TEST_F(FileWriterTest, OnlyMissingNamesAndRegularFilesAreWritableTargets) {
  struct Case {
    const char* name;
    bool writable;
  } cases[] = {{"missing", true}, {"file", true},      {"link", true},     {"folder", false},
               {"pipe", false},   {"pipelink", false}, {"folder/x", true}, {"missing/x", true}};
  for (const Case& c : cases) {
    EXPECT_EQ(platform::isWritableTarget(dir.file(c.name)), c.writable) << c.name;
    std::ofstream out;
    // A pipe would block the open until a reader came.
    EXPECT_EQ(platform::openForWriting(out, dir.file(c.name)),
              c.writable && std::string(c.name) != "missing/x")
        << c.name;
  }
  EXPECT_FALSE(platform::isWritableTarget(dir.file("file") + std::string(1, '\0') + "x"));
  EXPECT_FALSE(platform::isWritableTarget(""));
}

TEST_F(FileWriterTest, SameFileHoweverNamed) {
  fs::create_hard_link(dir.file("file"), dir.file("hard"));
  EXPECT_TRUE(platform::isSameFile(dir.file("file"), dir.file("link")));
  EXPECT_TRUE(platform::isSameFile(dir.file("file"), dir.file("hard")));
  EXPECT_TRUE(platform::isSameFile(dir.file("file"), dir.file("folder/../file")));
  EXPECT_FALSE(platform::isSameFile(dir.file("file"), dir.file("pipe")));
  EXPECT_FALSE(platform::isSameFile(dir.file("file"), dir.file("missing")));
  EXPECT_FALSE(platform::isSameFile(dir.file("missing"), dir.file("missing")));
}

// A write lands on the file a name reaches or, where it reaches none yet, creates the name its
// links end at: a file not made yet is told by its name and folder.
TEST_F(FileWriterTest, WouldWriteTellsWhereAWriteLands) {
  fs::create_hard_link(dir.file("file"), dir.file("hard"));
  fs::create_directory(dir.file("other"));
  fs::create_symlink(dir.file("folder"), dir.file("folderlink"));
  fs::create_symlink(dir.file("new"), dir.file("dangling"));
  fs::create_symlink("dangling", dir.file("folder/chain"));  // relative, to a missing name there
  fs::create_symlink("../dangling", dir.file("folder/up"));
  fs::create_symlink(dir.file("loop"), dir.file("loop"));
  struct Case {
    const char* path;
    const char* target;
    bool writes;
  } cases[] = {
      {"file", "file", true},
      {"link", "file", true},
      {"hard", "file", true},
      {"folder/../file", "file", true},
      {"file", "link", true},
      {"other/file", "file", false},
      {"new", "new", true},
      {"folder/../new", "new", true},
      {"folderlink/new", "folder/new", true},
      {"dangling", "new", true},
      {"new", "dangling", true},
      {"folder/up", "new", true},
      {"folder/chain", "folder/dangling", true},
      {"folder/chain", "new", false},
      {"other/new", "new", false},
      {"newer", "new", false},
      {"missing/new", "new", false},
      {"new", "file", false},
      {"file", "new", false},
      {"loop", "loop", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::wouldWrite(dir.file(c.path), dir.file(c.target)), c.writes)
        << c.path << " over " << c.target;
  EXPECT_FALSE(platform::wouldWrite("", dir.file("new")));
  EXPECT_FALSE(platform::wouldWrite(dir.file("new") + std::string(1, '\0'), dir.file("new")));
}

TEST_F(FileWriterTest, ReplacesTheWholeFileAndKeepsItsLinkAndMode) {
  const int before = entries();
  fs::permissions(dir.file("file"), fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_EQ(platform::replaceFile(dir.file("link"), "new"), Replacement::done);
  EXPECT_EQ(dir.read("file"), "new");
  EXPECT_TRUE(fs::is_symlink(dir.file("link")));
  EXPECT_EQ(fs::status(dir.file("file")).permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_EQ(platform::replaceFile(dir.file("new"), "created"), Replacement::done);
  EXPECT_EQ(dir.read("new"), "created");
  EXPECT_EQ(entries(), before + 1);
}

TEST_F(FileWriterTest, AFailedWriteLeavesTheOldFileAndNoFragment) {
  const int before = entries();
  for (std::size_t room : {0, 2}) {
    FileSizeLimit fullDisk(room);
    EXPECT_EQ(platform::replaceFile(dir.file("file"), "a longer text"), Replacement::notWritten)
        << room;
    EXPECT_EQ(platform::replaceFile(dir.file("other"), "a longer text"), Replacement::notWritten)
        << room;
  }
  EXPECT_EQ(dir.read("file"), "old");
  EXPECT_EQ(entries(), before);
  // An existing name that is no regular file is refused, not replaced.
  for (const char* name : {"folder", "pipe", "pipelink", "missing/x"})
    EXPECT_EQ(platform::replaceFile(dir.file(name), "x"), Replacement::notCreated) << name;
  EXPECT_TRUE(fs::is_directory(dir.file("folder")));
  EXPECT_TRUE(fs::is_fifo(dir.file("pipe")));
  EXPECT_EQ(entries(), before);
}

// Root may write any file, so the protection is tried as the ordinary user it protects.
TEST_F(FileWriterTest, AFileTheUserMayNotWriteIsNotReplaced) {
  struct Case {
    const char* target;
    fs::perms mode;  // of "file"
    Replacement expected;
    const char* holder;  // the file that then holds the bytes
    const char* bytes;
  } cases[] = {
      {"file", kReadOnly, Replacement::notCreated, "file", "old"},
      {"link", kReadOnly, Replacement::notCreated, "file", "old"},
      {"file", kWritable, Replacement::done, "file", "new"},
      {"missing", kReadOnly, Replacement::done, "missing", "new"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.target) +
                 (c.mode == kReadOnly ? ", file read-only" : ", file writable"));
    fs::remove(dir.file("missing"));
    dir.write("file", "old");
    fs::permissions(dir.file("file"), c.mode);
    std::string error;
    ASSERT_TRUE(testing_support::giveToUnprivilegedUser(dir.path(), &error)) << error;
    const int before = entries();

    const testing_support::UnprivilegedRun run =
        testing_support::runAsUnprivilegedUser([&](std::string& report) {
          const Replacement result = platform::replaceFile(dir.file(c.target), "new");
          report = "replaceFile gave " + std::to_string(static_cast<int>(result));
          return result == c.expected;
        });
    if (!run.ran) GTEST_SKIP() << run.report;
    EXPECT_TRUE(run.result) << run.report;
    EXPECT_EQ(dir.read(c.holder), c.bytes);
    EXPECT_EQ(fs::status(dir.file("file")).permissions(), c.mode);
    // Nothing left beside the target: no ".saving" file.
    EXPECT_EQ(entries(), before + (std::string(c.target) == "missing" ? 1 : 0));
  }
}

}  // namespace
