#include "platform/TextFile.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace platform {

std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string current;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(current);
      current.clear();
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      current += c;
    }
  }
  if (!current.empty()) lines.push_back(current);
  return lines;
}

bool loadTextLines(const std::string& path, std::vector<std::string>& lines) {
  lines.clear();
  // A folder opens as a stream here but holds no text.
  std::error_code ignored;
  if (std::filesystem::is_directory(path, ignored)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    lines.clear();
    return false;
  }
  lines = splitLines(text);
  return true;
}

}  // namespace platform
