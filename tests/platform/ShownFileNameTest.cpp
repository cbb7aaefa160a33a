#include <gtest/gtest.h>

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

}  // namespace
