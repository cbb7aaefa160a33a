#include <gtest/gtest.h>

#include <QString>
#include <string>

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

}  // namespace
