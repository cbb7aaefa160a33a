#include <gtest/gtest.h>

#include <QString>
#include <string>

#include "platform/ShownFileName.h"
#include "platform/qt/Latin1.h"

using namespace platform::qt;

namespace {

TEST(Latin1Test, Latin1TextCrossesBothWaysAndOtherTextIsToldApart) {
  const std::string text = "\xE9t\xE9 \xD6l";
  EXPECT_EQ(toLatin1(fromLatin1(text)), text);
  EXPECT_TRUE(fitsLatin1(fromLatin1(text)));
  EXPECT_FALSE(fitsLatin1(QString::fromUtf8("\xE2\x82\xAC")));  // the euro sign
  EXPECT_EQ(toLatin1(QString::fromUtf8("\xE2\x82\xAC")), "?");
}

// A name typed in a command line reaches the file system as the same name typed into a box.
TEST(Latin1Test, TextNamesTheFileABoxWithTheSameTextNames) {
  for (int code = 1; code <= 0xFF; ++code) {
    const std::string text = "/tmp/a" + std::string(1, static_cast<char>(code)) + ".prn";
    EXPECT_EQ(platform::fileNameBytes(text), fileNameToBytes(fromLatin1(text))) << code;
  }
}

}  // namespace
