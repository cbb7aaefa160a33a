#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/ProgramFiles.h"
#include "tests/support/Fakes.h"

namespace {

namespace fs = std::filesystem;
using testing_support::CurrentFolder;
using testing_support::TempDir;

const char* const kOwnNames[] = {
    "celexDUT.txt", "bigrDUT.txt",  "biposDUT.txt", "celexENG.txt", "bigrENG.txt",
    "biposENG.txt", "celexFRE.txt", "bigrFRE.txt",  "biposFRE.txt", "celexGER.txt",
    "bigrGER.txt",  "biposGER.txt", "tessavon.ini", "manual.html",
};

// A program folder as it is before the first use: the French data and the manual are there, the
// other languages' data and the settings file are made later.
class ProgramFilesTest : public ::testing::Test {
 protected:
  ProgramFilesTest() {
    for (const char* name : {"celexFRE.txt", "bigrFRE.txt", "biposFRE.txt", "manual.html"})
      program.write(name, "kept");
    program.write("list.prn", "");
    fs::create_directory(program.file("sub"));
    fs::create_symlink(program.file("celexFRE.txt"), elsewhere.file("lexicon-link"));
    fs::create_symlink(program.file("celexDUT.txt"), elsewhere.file("dangling-link"));
    fs::create_symlink(program.path(), elsewhere.file("program-folder"));
    fs::create_hard_link(program.file("bigrFRE.txt"), elsewhere.file("hard-link"));
  }
  bool own(const std::string& path) const { return isProgramFile(program.path(), path); }

  TempDir program;
  TempDir elsewhere;
};

TEST_F(ProgramFilesTest, EachOwnFileWhetherMadeYetOrNot) {
  for (const char* name : kOwnNames) {
    EXPECT_TRUE(own(program.file(name))) << name;
    EXPECT_TRUE(own(program.file("sub/../") + name)) << name;
    EXPECT_TRUE(own(elsewhere.file("program-folder/") + name)) << name;
    EXPECT_FALSE(own(elsewhere.file(name))) << name;
    EXPECT_FALSE(own(program.file("sub/") + name)) << name;
  }
}

TEST_F(ProgramFilesTest, ToldByTheFileANameReaches) {
  struct Case {
    std::string path;
    bool own;
  } cases[] = {
      {elsewhere.file("lexicon-link"), true},
      {elsewhere.file("dangling-link"), true},  // a write there would make the Dutch lexicon
      {elsewhere.file("hard-link"), true},
      {program.file("list.prn"), false},
      {program.file("new.prn"), false},
      {program.file("celexfre.txt"), false},  // another name to the file system
      {program.file("celexFRE.txt.prn"), false},
      {program.file("sub"), false},
  };
  for (const Case& c : cases) EXPECT_EQ(own(c.path), c.own) << c.path;
}

TEST_F(ProgramFilesTest, ARelativeNameIsTakenFromTheCurrentFolder) {
  {
    CurrentFolder here(program.path());
    EXPECT_TRUE(own("celexFRE.txt"));
    EXPECT_TRUE(own("celexDUT.txt"));
    EXPECT_TRUE(own("./tessavon.ini"));
    EXPECT_FALSE(own("list.prn"));
    // Without a folder of its own the engine reads its data from the current folder.
    EXPECT_TRUE(isProgramFile("", "celexGER.txt"));
  }
  CurrentFolder there(elsewhere.path());
  EXPECT_FALSE(own("celexDUT.txt"));
  EXPECT_TRUE(own("lexicon-link"));
}

// This test program stands for the program, which is never in a test's program folder.
TEST_F(ProgramFilesTest, TheProgramItself) {
  const std::string self = fs::canonical("/proc/self/exe").string();
  fs::create_symlink(self, elsewhere.file("program-link"));
  EXPECT_TRUE(own(self));
  EXPECT_TRUE(own(elsewhere.file("program-link")));
}

}  // namespace
