// Text files may come in UTF-8 as well as in the program's ISO 8859-1. A text that is valid UTF-8
// and holds at least one multi-byte sequence is taken as UTF-8; any other text is ISO 8859-1 as it
// stands, so files written in ISO 8859-1 read exactly as they always did.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Follows the bytes of a text piece by piece (a file read in blocks, a line at a time) and tells
// whether all of it, taken together, is UTF-8 in the sense above.
class Utf8Detector {
 public:
  void feed(std::string_view bytes);
  // False also when the text ended inside a multi-byte sequence.
  bool isUtf8() const { return valid_ && multiByte_ && pending_ == 0; }

 private:
  bool valid_ = true;
  bool multiByte_ = false;
  int pending_ = 0;          // continuation bytes still due
  std::uint32_t lower_ = 0;  // the smallest value the sequence may encode (no overlong forms)
  std::uint32_t value_ = 0;
};

bool isUtf8Text(const std::string& bytes);

// The code point of the UTF-8 sequence at bytes[at], with at moved past it; false, at unchanged,
// for a sequence that is not well-formed (a stray continuation byte, a cut sequence, an overlong
// form, a surrogate or a code point beyond U+10FFFF).
bool nextCodePoint(std::string_view bytes, std::size_t& at, std::uint32_t& code);

// The length of the UTF-8 byte order mark that text starts with, as some editors write it: 3, or
// 0 when it has none. The mark holds no text.
std::size_t byteOrderMarkLength(std::string_view text);

// Converts UTF-8 to ISO 8859-1. False when a character has no place in ISO 8859-1 or the text is
// no valid UTF-8; unencodable then holds the first such character as "U+20AC", or a description
// of the bad byte. A byte order mark at the start is dropped.
bool utf8ToLatin1(const std::string& utf8, std::string& latin1, std::string& unencodable);

}  // namespace platform
