// Loading a text file as lines, the way the program's readers see text: a line ends at LF,
// CRLF or a lone CR, and a last line without an end still counts.
#pragma once

#include <string>
#include <vector>

namespace platform {

// False when the file cannot be opened or read, or is a folder; lines is then left empty.
bool loadTextLines(const std::string& path, std::vector<std::string>& lines);

// Splits text already in memory by the same rule.
std::vector<std::string> splitLines(const std::string& text);

}  // namespace platform
