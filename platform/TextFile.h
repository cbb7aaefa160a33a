// Loading a text file as lines, the way the program's readers see text: a line ends at LF,
// CRLF or a lone CR, and a last line without an end still counts.
#pragma once

#include <string>
#include <vector>

namespace platform {

// False when the file cannot be read (see readFileBytes); lines is then left empty.
bool loadTextLines(const std::string& path, std::vector<std::string>& lines);

// True when the file system sees the path exactly as written: it holds no NUL byte, at which the
// system would end the name and open another file than the one named.
bool isFaithfulPath(const std::string& path);

// Reads a whole file as bytes. False, with bytes empty, when the path is not faithful, names no
// regular file (a folder, a device, a pipe that could block) or cannot be read.
bool readFileBytes(const std::string& path, std::string& bytes);

// Splits text already in memory by the same rule.
std::vector<std::string> splitLines(const std::string& text);

}  // namespace platform
