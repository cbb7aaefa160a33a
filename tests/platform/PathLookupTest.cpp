#include <gtest/gtest.h>

#include <filesystem>

#include "platform/PathLookup.h"
#include "tests/support/Fakes.h"

using platform::findPathIgnoringCase;
using testing_support::TempDir;

TEST(PathLookupTest, FindsEachPartWithoutRegardToCase) {
  TempDir dir;
  std::filesystem::create_directories(dir.file("ENGLISH/Efl"));
  dir.write("ENGLISH/Efl/efl.cd", "x");
  std::filesystem::create_directories(dir.file("dutch/dfl"));
  dir.write("dutch/dfl/DFL.CD", "x");
  dir.write("dutch/dfl/dfl.cd", "y");

  EXPECT_EQ(findPathIgnoringCase(dir.path(), "english/efl/EFL.CD"), dir.file("ENGLISH/Efl/efl.cd"));
  // An exact match comes first; a folder without its trailing separator works the same.
  std::string folder = dir.path();
  folder.pop_back();
  EXPECT_EQ(findPathIgnoringCase(folder, "dutch/dfl/DFL.CD"), dir.file("dutch/dfl/DFL.CD"));
  // Not there: the path as written, which then fails to open.
  EXPECT_EQ(findPathIgnoringCase(dir.path(), "german/gfl/GFL.CD"), dir.file("german/gfl/GFL.CD"));
  EXPECT_EQ(findPathIgnoringCase(dir.path() + "nothing", "english/efl/EFL.CD"),
            dir.path() + "nothing/english/efl/EFL.CD");
}
