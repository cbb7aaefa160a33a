/*
 * Reads a whole file into memory as bytes and cuts it into lines. loadTextLines joins the two
 * steps, and both loaders clear their output first, so a failure leaves no old contents behind.
 */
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
      // Skipping the LF makes CRLF one line end; otherwise each would add an empty line.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      current += c;
    }
  }
  // Text that ends with a line end gets no extra empty line: "a\n" gives one line, "a\n\n" gives
  // two.
  if (!current.empty()) lines.push_back(current);
  return lines;
}

bool isFaithfulPath(const std::string& path) {
  return path.find('\0') == std::string::npos;
}

bool readFileBytes(const std::string& path, std::string& bytes) {
  bytes.clear();
  std::error_code error;
  // The type is checked before opening, because opening a pipe could block.
  if (!isFaithfulPath(path) || !std::filesystem::is_regular_file(path, error)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  try {
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } catch (const std::exception&) {
    // The stream library reports some read errors by throwing.
    bytes.clear();
    return false;
  }
  if (in.bad()) {
    bytes.clear();
    return false;
  }
  return true;
}

bool loadTextLines(const std::string& path, std::vector<std::string>& lines) {
  lines.clear();
  std::string text;
  if (!readFileBytes(path, text)) return false;
  lines = splitLines(text);
  return true;
}

}  // namespace platform
