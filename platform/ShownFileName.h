// File names between the program's ISO 8859-1 text and the file system's bytes. The desktop
// spells names in UTF-8: a name typed as text is encoded so, as the window's boxes encode theirs,
// and the bytes of a name are decoded so for messages and output lines. The bytes used to open a
// file are never changed on the way back.
#pragma once

#include <string>

namespace platform {

// Valid UTF-8 is decoded, and a character beyond ISO 8859-1 becomes "?". Bytes that are not
// valid UTF-8 come from a name written in a single-byte encoding and are kept as they are.
std::string shownFileName(const std::string& bytes);

// The bytes that name the file a text names, typed in a command line or read from a batch file:
// every character in UTF-8. shownFileName gives the text back.
std::string fileNameBytes(const std::string& text);

}  // namespace platform
