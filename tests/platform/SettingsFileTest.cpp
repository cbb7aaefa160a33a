#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "platform/SettingsFile.h"
#include "tests/support/Fakes.h"

using platform::SettingsFile;
using testing_support::TempDir;

namespace {

class SettingsFileTest : public ::testing::Test {
 protected:
  // Builds a new object on each call, so a value held by an earlier one cannot hide what is on
  // disk.
  SettingsFile settings() const { return SettingsFile(dir.file("tessavon.ini")); }
  bool firstUse(const std::string& contents) const {
    dir.write("tessavon.ini", contents);
    // With true as the default, false can come from nothing but a stored zero.
    return settings().readBool("StartUp", "FirstUse", true);
  }

  TempDir dir;
};

TEST_F(SettingsFileTest, MissingFileReadsAsDefaults) {
  EXPECT_TRUE(settings().readBool("StartUp", "FirstUse", true));
  EXPECT_EQ(settings().readString("Help", "HelpURL", "file:///manual.html"), "file:///manual.html");
}

TEST_F(SettingsFileTest, BooleanIsReadAsAnInteger) {
  struct Case {
    const char* contents;
    bool expected;
  };
  // A true result has two sources here: a nonzero number such as 2 or -1, or the default when the
  // text is no integer, as with 0x without digits.
  const std::vector<Case> cases = {
      {"[StartUp]\nFirstUse=0\n", false},
      {"[StartUp]\nFirstUse=1\n", true},
      {"[StartUp]\nFirstUse=2\n", true},
      {"[StartUp]\nFirstUse=-1\n", true},
      {"[StartUp]\nFirstUse=false\n", true},  // not an integer: the default
      {"[StartUp]\nFirstUse=\n", true},
      {"[StartUp]\nFirstUse=0x0\n", false},  // hexadecimal after 0x
      {"[StartUp]\nFirstUse=0X10\n", true},
      {"[StartUp]\nFirstUse=0x\n", true},
      {"[StartUp]\nFirstUse=0xg\n", true},
      {"[StartUp]\nFirstUse=$0\n", false},
      {"[StartUp]\nFirstUse=00\n", false},
      {"[StartUp]\nFirstUse=99999999999\n", true},  // beyond 32 bits: not an integer
      {"[StartUp]\nFirstUse = 0 \n", false},        // blanks around key and value
      {"[startup]\nfirstuse=0\n", false},           // names without regard to case
      {"[StartUp]\r\nFirstUse=0\r\n", false},
      {"[Help]\nFirstUse=0\n", true},  // another section
      {"[StartUp]\nOther=0\n", true},
      {"[StartUp]\nFirstUse=0\n[StartUp]\nFirstUse=1\n", false},  // the first entry counts
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.contents);
    EXPECT_EQ(firstUse(test.contents), test.expected);
  }
  // With a false default, what cannot be read is false.
  dir.write("tessavon.ini", "[StartUp]\nFirstUse=false\n");
  EXPECT_FALSE(settings().readBool("StartUp", "FirstUse", false));
}

TEST_F(SettingsFileTest, StringIsReadUpToItsLimit) {
  const std::string longAddress = "http://" + std::string(3000, 'a');
  dir.write("tessavon.ini", "[Help]\nHelpURL=" + longAddress + "\n");
  const std::string read = settings().readString("Help", "HelpURL", "");
  // The address has 7 + 3000 = 3007 characters, and the read cuts it to 2047 without failing.
  EXPECT_EQ(read.size(), SettingsFile::kMaxStringLength);
  EXPECT_EQ(read, longAddress.substr(0, 2047));

  dir.write("tessavon.ini", "[Help]\nHelpURL=\"http://x/a b\"\n");
  EXPECT_EQ(settings().readString("Help", "HelpURL", ""), "http://x/a b");
}

TEST_F(SettingsFileTest, WritingCreatesFileAndSectionAndKeepsOtherEntries) {
  SettingsFile file = settings();
  ASSERT_TRUE(file.writeBool("StartUp", "FirstUse", false));
  EXPECT_EQ(dir.read("tessavon.ini"), "[StartUp]\nFirstUse=0\n");
  EXPECT_FALSE(file.readBool("StartUp", "FirstUse", true));

  ASSERT_TRUE(file.writeBool("StartUp", "FirstUse", true));
  EXPECT_EQ(dir.read("tessavon.ini"), "[StartUp]\nFirstUse=1\n");

  dir.write("tessavon.ini", "[Help]\r\nHelpURL=http://x\r\n\r\n[StartUp]\r\nOther=3\r\n");
  ASSERT_TRUE(file.writeBool("StartUp", "FirstUse", false));
  // The rewrite turns CRLF into LF throughout, and a missing key goes to the end of its section.
  EXPECT_EQ(dir.read("tessavon.ini"),
            "[Help]\nHelpURL=http://x\n\n[StartUp]\nOther=3\nFirstUse=0\n");
  EXPECT_EQ(file.readString("Help", "HelpURL", ""), "http://x");

  dir.write("tessavon.ini", "[Help]\nHelpURL=http://x\n");
  ASSERT_TRUE(file.writeBool("StartUp", "FirstUse", true));
  // A section added behind others is set off by a blank line, which one that starts the file does
  // not get.
  EXPECT_EQ(dir.read("tessavon.ini"), "[Help]\nHelpURL=http://x\n\n[StartUp]\nFirstUse=1\n");
}

// Some editors open a UTF-8 file with a byte order mark; the first section is read past it, and a
// write changes the entry there (not a second section at the end) and keeps the mark.
TEST_F(SettingsFileTest, ByteOrderMarkIsNoPartOfTheFirstSection) {
  const std::string mark = "\xEF\xBB\xBF";
  EXPECT_FALSE(firstUse(mark + "[StartUp]\nFirstUse=0\n"));
  EXPECT_FALSE(firstUse(mark + "[StartUp]\r\nFirstUse=0\r\n"));
  EXPECT_TRUE(firstUse(mark + "[Help]\nFirstUse=0\n"));

  dir.write("tessavon.ini", mark + "[Help]\r\nHelpURL=http://x\r\n[StartUp]\r\nFirstUse=1\r\n");
  SettingsFile file = settings();
  EXPECT_EQ(file.readString("Help", "HelpURL", ""), "http://x");
  ASSERT_TRUE(file.writeString("Help", "HelpURL", "http://y"));
  EXPECT_EQ(dir.read("tessavon.ini"), mark + "[Help]\nHelpURL=http://y\n[StartUp]\nFirstUse=1\n");
  EXPECT_EQ(file.readString("Help", "HelpURL", ""), "http://y");

  dir.write("tessavon.ini", mark);
  ASSERT_TRUE(file.writeBool("StartUp", "FirstUse", false));
  EXPECT_EQ(dir.read("tessavon.ini"), mark + "[StartUp]\nFirstUse=0\n");
  EXPECT_FALSE(file.readBool("StartUp", "FirstUse", true));
}

TEST_F(SettingsFileTest, FileThatCannotBeWrittenIsReported) {
  SettingsFile file(dir.file("missing-folder/tessavon.ini"));
  EXPECT_FALSE(file.writeBool("StartUp", "FirstUse", false));
  EXPECT_EQ(file.writeError(), "Unable to write to " + dir.file("missing-folder/tessavon.ini"));
  EXPECT_TRUE(file.readBool("StartUp", "FirstUse", true));

  std::filesystem::create_directories(dir.file("folder.ini"));  // no file can be written there
  EXPECT_FALSE(SettingsFile(dir.file("folder.ini")).writeBool("StartUp", "FirstUse", true));
  EXPECT_TRUE(std::filesystem::is_directory(dir.file("folder.ini")));
  EXPECT_TRUE(SettingsFile(dir.file("folder.ini")).readBool("StartUp", "FirstUse", true));
}

TEST_F(SettingsFileTest, AFullDiskLeavesTheOldFileWhole) {
  const std::string old =
      "[Help]\nHelpURL=http://example.org/a/long/address\n[StartUp]\nFirstUse=1\n";
  dir.write("tessavon.ini", old);
  {
    testing_support::FileSizeLimit fullDisk(20);
    EXPECT_FALSE(settings().writeBool("StartUp", "FirstUse", false));
  }
  EXPECT_EQ(dir.read("tessavon.ini"), old);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
  // A pipe in its place is neither read nor written: either would block.
  std::filesystem::remove(dir.file("tessavon.ini"));
  ASSERT_EQ(mkfifo(dir.file("tessavon.ini").c_str(), 0600), 0);
  EXPECT_FALSE(settings().writeBool("StartUp", "FirstUse", false));
  EXPECT_TRUE(std::filesystem::is_fifo(dir.file("tessavon.ini")));
}

TEST(IniTextTest, SetValueReplacesTheKeyWhereItIs) {
  // Names match without regard to case, and the replaced line takes the caller's spelling, so k=3
  // becomes K=4 under the unchanged header [B].
  EXPECT_EQ(platform::setIniValue("[A]\nk=1\nj=2\n[B]\nk=3\n", "b", "K", "4"),
            "[A]\nk=1\nj=2\n[B]\nK=4\n");
  // The new key goes before the blank line that separates the sections, not after it.
  EXPECT_EQ(platform::setIniValue("[A]\nk=1\n\n[B]\n", "A", "n", "2"), "[A]\nk=1\nn=2\n\n[B]\n");
  std::string value;
  EXPECT_FALSE(platform::findIniValue("k=1\n[A]\n", "A", "k", value));  // before any section
  EXPECT_TRUE(platform::findIniValue("[A]\n; note\nk=a=b\n", "A", "k", value));
  // The first equals sign ends the key; later ones belong to the value.
  EXPECT_EQ(value, "a=b");
}

// Whatever the file holds, a value written can be read back, and reading never fails on it.
TEST(IniTextTest, WrittenValueReadsBackFromAnyContents) {
  // Rich in characters that have a meaning in the format, with letters that can form the very
  // names looked up.
  const std::string alphabet = "[]=; \t\r\nabAB\"'";
  unsigned state = 12345;
  auto next = [&] {
    // A fixed seed and unsigned wraparound give the same inputs on each run, so a failing round
    // can be repeated. The result skips the low 16 bits, which repeat quickly in a generator of
    // this kind.
    state = state * 1103515245u + 12345u;
    return (state >> 16) & 0x7FFF;
  };
  for (int round = 0; round < 2000; ++round) {
    std::string contents;
    const unsigned length = next() % 60;
    for (unsigned i = 0; i < length; ++i) contents += alphabet[next() % alphabet.size()];
    const std::string written = platform::setIniValue(contents, "a", "b", "value");
    std::string value;
    ASSERT_TRUE(platform::findIniValue(written, "A", "B", value)) << contents;
    EXPECT_EQ(value, "value") << contents;
  }
}

}  // namespace
