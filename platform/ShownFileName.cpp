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

}  // namespace platform
