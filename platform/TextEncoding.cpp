#include "platform/TextEncoding.h"

#include <cstdio>

namespace platform {
namespace {

// The lead byte of a sequence: how many continuation bytes follow and the smallest value the
// sequence may encode; false for a byte that cannot begin one.
bool leadByte(unsigned char byte, int& continuations, std::uint32_t& lower, std::uint32_t& value) {
  if (byte >= 0xC2 && byte <= 0xDF) {
    continuations = 1;
    lower = 0x80;
    value = byte & 0x1Fu;
  } else if (byte >= 0xE0 && byte <= 0xEF) {
    continuations = 2;
    lower = 0x800;
    value = byte & 0x0Fu;
  } else if (byte >= 0xF0 && byte <= 0xF4) {
    continuations = 3;
    lower = 0x10000;
    value = byte & 0x07u;
  } else {
    return false;
  }
  return true;
}

bool isContinuation(unsigned char byte) {
  return (byte & 0xC0u) == 0x80u;
}

bool acceptable(std::uint32_t value, std::uint32_t lower) {
  return value >= lower && value <= 0x10FFFF && !(value >= 0xD800 && value <= 0xDFFF);
}

std::string codePointName(std::uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(value));
  return text;
}

std::string byteName(unsigned char byte) {
  char text[32];
  std::snprintf(text, sizeof text, "the byte 0x%02X", static_cast<unsigned>(byte));
  return text;
}

}  // namespace

void Utf8Detector::feed(std::string_view bytes) {
  for (char c : bytes) {
    if (!valid_) return;
    const unsigned char byte = static_cast<unsigned char>(c);
    if (pending_ > 0) {
      if (!isContinuation(byte)) {
        valid_ = false;
        return;
      }
      value_ = (value_ << 6) | (byte & 0x3Fu);
      if (--pending_ == 0 && !acceptable(value_, lower_)) valid_ = false;
    } else if (byte >= 0x80) {
      if (!leadByte(byte, pending_, lower_, value_)) {
        valid_ = false;
        return;
      }
      multiByte_ = true;
    }
  }
}

bool isUtf8Text(const std::string& bytes) {
  Utf8Detector detector;
  detector.feed(bytes);
  return detector.isUtf8();
}

bool nextCodePoint(std::string_view bytes, std::size_t& at, std::uint32_t& code) {
  const unsigned char byte = static_cast<unsigned char>(bytes[at]);
  if (byte < 0x80) {
    code = byte;
    ++at;
    return true;
  }
  int continuations = 0;
  std::uint32_t lower = 0;
  std::uint32_t value = 0;
  if (!leadByte(byte, continuations, lower, value) ||
      at + static_cast<std::size_t>(continuations) >= bytes.size())
    return false;
  for (int k = 1; k <= continuations; ++k) {
    const unsigned char next = static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(k)]);
    if (!isContinuation(next)) return false;
    value = (value << 6) | (next & 0x3Fu);
  }
  if (!acceptable(value, lower)) return false;
  code = value;
  at += 1 + static_cast<std::size_t>(continuations);
  return true;
}

std::size_t byteOrderMarkLength(std::string_view text) {
  return text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
}

bool utf8ToLatin1(const std::string& utf8, std::string& latin1, std::string& unencodable) {
  latin1.clear();
  unencodable.clear();
  latin1.reserve(utf8.size());
  std::size_t at = byteOrderMarkLength(utf8);
  while (at < utf8.size()) {
    std::uint32_t value = 0;
    if (!nextCodePoint(utf8, at, value)) {
      unencodable = byteName(static_cast<unsigned char>(utf8[at]));
      return false;
    }
    if (value > 0xFF) {
      unencodable = codePointName(value);
      return false;
    }
    latin1 += static_cast<char>(value);
  }
  return true;
}

}  // namespace platform
