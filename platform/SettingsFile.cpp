#include "platform/SettingsFile.h"

#include <filesystem>
#include <iterator>
#include <vector>

#include "platform/Characters.h"
#include "platform/FileWriter.h"
#include "platform/NumberFormat.h"
#include "platform/TextEncoding.h"
#include "platform/TextFile.h"

namespace platform {
namespace {

// Only spaces and tabs count here; line ends are already gone after splitLines.
bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string stripBlanks(const std::string& text) {
  return std::string(trimmed(text, isBlank));
}

// A section line "[name]": true with its name.
bool sectionName(const std::string& line, std::string& name) {
  const std::string stripped = stripBlanks(line);
  if (stripped.empty() || stripped[0] != '[') return false;
  // Text after the bracket is ignored, so "[Sound] x" names Sound. Without a closing bracket the
  // rest of the line is the name.
  const size_t close = stripped.find(']');
  name =
      stripBlanks(stripped.substr(1, close == std::string::npos ? std::string::npos : close - 1));
  return true;
}

// An entry line "key=value": true with both, blanks around them removed.
bool entry(const std::string& line, std::string& key, std::string& value) {
  const std::string stripped = stripBlanks(line);
  // A semicolon marks a comment only as the first character after blanks; later in the line it
  // belongs to the key or value.
  if (stripped.empty() || stripped[0] == ';') return false;
  // The first equals sign divides the line, so "a=b=c" has the key "a" and the value "b=c".
  const size_t equals = stripped.find('=');
  if (equals == std::string::npos) return false;
  key = stripBlanks(stripped.substr(0, equals));
  // Blanks are stripped before the quotes are removed, so blanks inside quotes survive. One quote
  // mark alone is kept as the value.
  value = stripBlanks(stripped.substr(equals + 1));
  // A value in matching quotes stands for what is between them.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  return true;
}

// Editors that write UTF-8 may open the file with a byte order mark, which holds no text.
std::string withoutMark(const std::string& contents) {
  return contents.substr(byteOrderMarkLength(contents));
}

}  // namespace

bool findIniValue(const std::string& contents, const std::string& section, const std::string& key,
                  std::string& value) {
  bool inSection = false;
  for (const std::string& line : splitLines(withoutMark(contents))) {
    std::string name;
    if (sectionName(line, name)) {
      inSection = sameIgnoringCase(name, section);
      continue;
    }
    std::string lineKey;
    std::string lineValue;
    if (inSection && entry(line, lineKey, lineValue) && sameIgnoringCase(lineKey, key)) {
      value = lineValue;
      return true;
    }
  }
  return false;
}

std::string setIniValue(const std::string& contents, const std::string& section,
                        const std::string& key, const std::string& value) {
  std::vector<std::string> lines = splitLines(withoutMark(contents));
  const std::string newLine = key + "=" + value;
  bool inSection = false;
  bool sectionFound = false;
  size_t insertAt = lines.size();
  bool done = false;
  for (size_t i = 0; i < lines.size() && !done; ++i) {
    std::string name;
    if (sectionName(lines[i], name)) {
      if (inSection) break;  // the end of our section: the key is new
      inSection = sameIgnoringCase(name, section);
      if (inSection && !sectionFound) {
        sectionFound = true;
        insertAt = i + 1;
      } else {
        inSection = false;
      }
      continue;
    }
    if (!inSection) continue;
    std::string lineKey;
    std::string lineValue;
    if (entry(lines[i], lineKey, lineValue)) {
      if (sameIgnoringCase(lineKey, key)) {
        lines[i] = newLine;
        done = true;
      } else {
        insertAt = i + 1;
      }
    }
  }
  if (!done) {
    if (sectionFound) {
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt), newLine);
    } else {
      if (!lines.empty() && !stripBlanks(lines.back()).empty()) lines.push_back("");
      lines.push_back("[" + section + "]");
      lines.push_back(newLine);
    }
  }
  // The mark is kept, so that the file stays as the person's editor wrote it.
  std::string text = contents.substr(0, byteOrderMarkLength(contents));
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

bool SettingsFile::readBool(const std::string& section, const std::string& key,
                            bool byDefault) const {
  std::string text = readString(section, key, "");
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
    text = "$" + text.substr(2);
  try {
    // Text that textToInt refuses, such as "yes" or a number out of range, ends in the catch and
    // gives the default.
    return textToInt(text) != 0;
  } catch (const ConversionError&) {
    return byDefault;
  }
}

std::string SettingsFile::readString(const std::string& section, const std::string& key,
                                     const std::string& byDefault) const {
  std::string contents;
  std::string value;
  // An unreadable file and a missing entry are treated alike here.
  if (!readFileBytes(path_, contents) || !findIniValue(contents, section, key, value))
    value = byDefault;
  // The cut applies to the default as well as to a stored value.
  if (value.size() > kMaxStringLength) value.resize(kMaxStringLength);
  return value;
}

bool SettingsFile::writeBool(const std::string& section, const std::string& key, bool value) {
  // Stored as digits because readBool parses an integer; a word such as "true" would read back as
  // the default.
  return writeString(section, key, value ? "1" : "0");
}

bool SettingsFile::writeString(const std::string& section, const std::string& key,
                               const std::string& value) {
  std::string contents;
  // A missing file starts empty; one that is there but cannot be read is not overwritten, so that
  // its other entries are never lost.
  std::error_code error;
  if (!readFileBytes(path_, contents) && std::filesystem::exists(path_, error)) return false;
  // Written beside the old file and put in its place only when complete, so that a full disk
  // never leaves the file cut.
  return replaceFile(path_, setIniValue(contents, section, key, value)) == Replacement::done;
}

std::string SettingsFile::writeError() const {
  return "Unable to write to " + path_;
}

}  // namespace platform
