#include "platform/ShownFileName.h"

#include <cstdint>

namespace platform {
namespace {

// The code point of the sequence at bytes[at], advancing at past it; false for a sequence that
// is not well-formed UTF-8 (a stray continuation byte, a cut sequence, an overlong form, a
// surrogate or a code point beyond U+10FFFF).
bool nextCodePoint(const std::string& bytes, std::size_t& at, std::uint32_t& code) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char lead = byte(at);
  int length = 0;
  std::uint32_t minimum = 0;
  if (lead < 0x80) {
    code = lead;
    ++at;
    return true;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, code = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, code = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, code = lead & 0x07, minimum = 0x10000;
  } else {
    return false;
  }
  if (at + length > bytes.size()) return false;
  for (int i = 1; i < length; ++i) {
    const unsigned char next = byte(at + i);
    if ((next & 0xC0) != 0x80) return false;
    code = code << 6 | (next & 0x3F);
  }
  if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
  at += length;
  return true;
}

}  // namespace

std::string shownFileName(const std::string& bytes) {
  std::string shown;
  shown.reserve(bytes.size());
  std::size_t at = 0;
  while (at < bytes.size()) {
    std::uint32_t code = 0;
    if (!nextCodePoint(bytes, at, code)) return bytes;
    shown += code <= 0xFF ? static_cast<char>(code) : '?';
  }
  return shown;
}

}  // namespace platform
