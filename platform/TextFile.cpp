#include "platform/TextFile.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>

#include "platform/TextEncoding.h"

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

PathKind pathKind(const std::string& path, std::error_code* error) {
  std::error_code code;
  const std::filesystem::file_status status = std::filesystem::status(path, code);
  if (error != nullptr) *error = code;
  if (status.type() == std::filesystem::file_type::not_found) return PathKind::none;
  if (code) return PathKind::unknown;
  return std::filesystem::is_regular_file(status) ? PathKind::regularFile : PathKind::other;
}

bool openForReading(std::ifstream& in, const std::string& path) {
  if (in.is_open()) in.close();
  if (!isFaithfulPath(path) || pathKind(path) != PathKind::regularFile) return false;
  in.open(path, std::ios::binary);
  return in.is_open();
}

bool readFileBytes(const std::string& path, std::string& bytes) {
  bytes.clear();
  std::ifstream in;
  if (!openForReading(in, path)) return false;
  return readStreamBytes(in, bytes);
}

bool readStreamBytes(std::istream& in, std::string& bytes) {
  bytes.clear();
  try {
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } catch (const std::bad_alloc&) {
    // Told as a file that cannot be read, a lack of memory would send the person looking for a
    // fault in a file that has none.
    throw;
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

bool isUtf8File(const std::string& path) {
  std::ifstream in;
  if (!openForReading(in, path)) return false;
  Utf8Detector detector;
  std::string block(1 << 16, '\0');
  while (in) {
    in.read(&block[0], static_cast<std::streamsize>(block.size()));
    const std::streamsize got = in.gcount();
    if (got <= 0) break;
    detector.feed(std::string_view(block.data(), static_cast<size_t>(got)));
  }
  return !in.bad() && detector.isUtf8();
}

bool TextLineReader::open(const std::string& path) {
  return openForReading(in_, path);
}

bool TextLineReader::next(std::string& line) {
  line.clear();
  if (!in_.is_open()) return false;
  std::streambuf* buffer = in_.rdbuf();
  for (;;) {
    const int c = buffer->sbumpc();
    if (c == std::char_traits<char>::eof()) break;
    if (c == '\n') return true;
    if (c == '\r') {
      if (buffer->sgetc() == '\n') buffer->sbumpc();
      return true;
    }
    line += static_cast<char>(c);
  }
  // The end of the file: a last line without a line end still counts.
  return !line.empty();
}

bool loadTextLines(const std::string& path, std::vector<std::string>& lines) {
  lines.clear();
  std::string text;
  if (!readFileBytes(path, text)) return false;
  lines = splitLines(text);
  return true;
}

}  // namespace platform
