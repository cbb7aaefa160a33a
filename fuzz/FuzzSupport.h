// What every fuzz target shares: one scratch folder per process, message boxes that answer
// themselves, and a way to put the fuzzer's bytes into a file there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/MessageBox.h"

namespace fuzzing {

inline const std::string& scratchFolder() {
  static const std::string folder = [] {
    std::string pattern = "/tmp/tessavon-fuzz-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    platform::setMessageHandler([](const std::string&) {});
    return pattern + "/";
  }();
  return folder;
}

inline std::string writeScratchFile(const std::string& name, const std::string& bytes) {
  std::string path = scratchFolder() + name;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path;
}

inline std::string asText(const std::uint8_t* data, size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace fuzzing
