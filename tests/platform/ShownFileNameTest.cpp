#include <gtest/gtest.h>

#include <string>

#include "platform/ShownFileName.h"

namespace {

TEST(ShownFileName, DecodesUtf8AndKeepsOtherBytes) {
  struct Case {
    const char* bytes;
    const char* shown;
  };
  for (const Case& c : {
           Case{"/tmp/list.prn", "/tmp/list.prn"},
           Case{"/tmp/caf\xC3\xA9.mfi", "/tmp/caf\xE9.mfi"},
           Case{"/home/ren\xC3\xA9/\xC3\xBF", "/home/ren\xE9/\xFF"},
           // Beyond ISO 8859-1: a Cyrillic name and a character beyond the basic plane.
           Case{"\xD0\xB4\xD0\xBE\xD0\xBC.pmf", "???.pmf"},
           Case{"x\xF0\x9F\x98\x80", "x?"},
           // Not UTF-8: a name in ISO 8859-1, a cut sequence, an overlong "/", a surrogate.
           Case{"caf\xE9.mfi", "caf\xE9.mfi"},
           Case{"caf\xC3", "caf\xC3"},
           Case{"\xC0\xAF", "\xC0\xAF"},
           Case{"\xED\xA0\x80", "\xED\xA0\x80"},
       })
    EXPECT_EQ(platform::shownFileName(c.bytes), c.shown) << c.bytes;
}

TEST(ShownFileName, TypedNamesAreSpelledInUtf8AndShownAsTyped) {
  struct Case {
    const char* text;
    const char* bytes;
  };
  for (const Case& c : {
           Case{"/tmp/list.prn", "/tmp/list.prn"},
           Case{"caf\xE9.prn", "caf\xC3\xA9.prn"},
           Case{"/home/d\xE9j\xE0/l.prn", "/home/d\xC3\xA9j\xC3\xA0/l.prn"},
           Case{"\x80\xBF\xC0\xFF", "\xC2\x80\xC2\xBF\xC3\x80\xC3\xBF"},
           // Text that happens to look like UTF-8 is text all the same.
           Case{"\xC3\xA9", "\xC3\x83\xC2\xA9"},
       })
    EXPECT_EQ(platform::fileNameBytes(c.text), c.bytes) << c.text;

  std::string every;
  for (int code = 1; code <= 0xFF; ++code) every += static_cast<char>(code);
  EXPECT_EQ(platform::shownFileName(platform::fileNameBytes(every)), every);
}

}  // namespace
