#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <string>

#include "platform/NumberFormat.h"
#include "platform/qt/Desktop.h"
#include "tests/support/QtApp.h"

using namespace platform::qt;

namespace {

class DesktopTest : public ::testing::Test {
 protected:
  void SetUp() override { testing_support::qtApplication(); }
};

TEST_F(DesktopTest, ProgramFolderEndsWithASeparatorAndNumbersKeepAPoint) {
  const std::string folder = programFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '/');
  EXPECT_TRUE(std::filesystem::is_directory(folder));

  adoptRegionalSettings();
  EXPECT_STREQ(std::localeconv()->decimal_point, ".");
  platform::setDecimalSeparator('.');
  EXPECT_EQ(fileAddress("/tmp/a b.html"), "file:///tmp/a%20b.html");
  // The bytes of a name in ISO 8859-1 are encoded as they are, not as a replaced character.
  EXPECT_EQ(fileAddress("/tmp/Donn\xe9"
                        "es/m.html"),
            "file:///tmp/Donn%E9es/m.html");
}

}  // namespace
