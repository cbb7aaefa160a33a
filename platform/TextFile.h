// Loading a text file as lines, the way the program's readers see text: a line ends at LF,
// CRLF or a lone CR, and a last line without an end still counts.
#pragma once

#include <fstream>
#include <istream>
#include <string>
#include <system_error>
#include <vector>

namespace platform {

// False when the file cannot be read (see readFileBytes); lines is then left empty.
bool loadTextLines(const std::string& path, std::vector<std::string>& lines);

// True when the file system sees the path exactly as written: it holds no NUL byte, at which the
// system would end the name and open another file than the one named.
bool isFaithfulPath(const std::string& path);

// What a path names, through symbolic links: nothing, a regular file, something else (a folder,
// a device, a pipe), or what cannot be told (a folder on the way that may not be searched, say;
// *error then says why). Only a regular file is ever read, written or replaced.
enum class PathKind { none, regularFile, other, unknown };
PathKind pathKind(const std::string& path, std::error_code* error = nullptr);

// Reads a whole file as bytes. False, with bytes empty, when the path is not faithful, names no
// regular file (a folder, a device, a pipe that could block) or cannot be read. A lack of memory
// is no fault of the file: std::bad_alloc leaves it, for the caller to report as what it is.
bool readFileBytes(const std::string& path, std::string& bytes);

// The reading half of readFileBytes, on a stream already open: what is left of it as bytes, false
// with bytes empty when the reading fails, std::bad_alloc when memory runs out.
bool readStreamBytes(std::istream& in, std::string& bytes);

// Splits text already in memory by the same rule.
std::vector<std::string> splitLines(const std::string& text);

// Opens a file for reading in binary mode under the rule of readFileBytes: false, with the stream
// closed, for a path that is not faithful or names no regular file.
bool openForReading(std::ifstream& in, const std::string& path);

// True when the whole file is UTF-8 that holds multi-byte sequences (see TextEncoding.h); read
// in blocks, so a file of any size is looked at in little memory. False too when it cannot be read.
bool isUtf8File(const std::string& path);

// A text file read one line at a time by the rule of splitLines, so that only the current line
// is held in memory, however large the file.
class TextLineReader {
 public:
  // False when the file cannot be read (see readFileBytes).
  bool open(const std::string& path);
  // The next line; false at the end of the file.
  bool next(std::string& line);

 private:
  std::ifstream in_;
};

}  // namespace platform
