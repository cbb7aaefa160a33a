// A file name as the person sees it, in the program's ISO 8859-1 text, for messages and output
// lines. The file system's bytes are decoded as the desktop decodes them (UTF-8); the bytes used
// to open the file are never changed.
#pragma once

#include <string>

namespace platform {

// Valid UTF-8 is decoded, and a character beyond ISO 8859-1 becomes "?". Bytes that are not
// valid UTF-8 come from a name written in a single-byte encoding and are kept as they are.
std::string shownFileName(const std::string& bytes);

}  // namespace platform
