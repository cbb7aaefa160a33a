#include "platform/ShownFileName.h"

#include <cstdint>

#include "platform/TextEncoding.h"

namespace platform {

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

std::string fileNameBytes(const std::string& text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (const char c : text) {
    const auto code = static_cast<unsigned char>(c);
    if (code < 0x80) {
      bytes += c;
    } else {
      bytes += static_cast<char>(0xC0 | (code >> 6));
      bytes += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return bytes;
}

}  // namespace platform
