#include <gtest/gtest.h>

#include <string>

#include "platform/TextEncoding.h"

namespace {

TEST(TextEncodingTest, TextIsUtf8OnlyWhenValidWithAMultiByteSequence) {
  struct Case {
    const char* name;
    std::string bytes;
    bool utf8;
  } cases[] = {
      {"ascii", "-n 5 go!", false},
      {"empty", "", false},
      {"eAcute", "-forbidden \xC3\xA9", true},
      {"euro", "\xE2\x82\xAC", true},
      {"latin1EAcute", "-forbidden \xE9", false},
      {"latin1Pair", "\xE9t\xE9", false},
      {"cutSequence", "caf\xC3", false},
      {"overlong", "\xC0\xAF", false},
      {"surrogate", "\xED\xA0\x80", false},
      {"beyondUnicode", "\xF4\x90\x80\x80", false},
      {"mixed", "\xC3\xA9 and \xE9", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::isUtf8Text(c.bytes), c.utf8) << c.name;
    // Fed in pieces, cut inside a sequence, the answer is the same.
    platform::Utf8Detector pieces;
    for (char byte : c.bytes) pieces.feed(std::string(1, byte));
    EXPECT_EQ(pieces.isUtf8(), c.utf8) << c.name;
  }
}

TEST(TextEncodingTest, ConvertsToLatin1OrNamesTheCharacterThatHasNoPlace) {
  struct Case {
    const char* name;
    std::string utf8;
    bool converts;
    std::string result;  // the text, or the character named
  } cases[] = {
      {"accents", "\xC3\xA9\xC3\xA8\xC3\xBF a", true, "\xE9\xE8\xFF a"},
      {"byteOrderMark", "\xEF\xBB\xBF-n 5", true, "-n 5"},
      {"euro", "a\xE2\x82\xAC", false, "U+20AC"},
      {"emoji", "\xF0\x9F\x98\x80", false, "U+1F600"},
      {"cutSequence", "a\xC3", false, "the byte 0xC3"},
      {"strayContinuation", "a\xA9", false, "the byte 0xA9"},
  };
  for (const Case& c : cases) {
    std::string latin1 = "stale";
    std::string unencodable = "stale";
    EXPECT_EQ(platform::utf8ToLatin1(c.utf8, latin1, unencodable), c.converts) << c.name;
    EXPECT_EQ(c.converts ? latin1 : unencodable, c.result) << c.name;
  }
}

}  // namespace
