// The settings file: an INI file of [Section] lines and key=value lines, read and written one
// value at a time, straight from and to the file (nothing is held open or cached). Sections and
// keys match without regard to case; blanks around keys and values do not count.
#pragma once

#include <string>
#include <utility>

namespace platform {

class SettingsFile {
 public:
  // The longest text readString returns; a longer value is cut to it.
  static constexpr size_t kMaxStringLength = 2047;

  explicit SettingsFile(std::string path) : path_(std::move(path)) {}

  const std::string& path() const { return path_; }

  // A boolean is stored as an integer: 0 is false, every other integer true. "0x" followed by
  // hexadecimal digits is read as hexadecimal; a missing entry or one that is not an integer
  // gives the default.
  bool readBool(const std::string& section, const std::string& key, bool byDefault) const;
  // At most kMaxStringLength characters of the value; the default when the entry is missing.
  std::string readString(const std::string& section, const std::string& key,
                         const std::string& byDefault) const;

  // Writes "1" or "0", creating the file, the section and the key as needed. False when the file
  // cannot be written; writeError() then says so.
  bool writeBool(const std::string& section, const std::string& key, bool value);
  bool writeString(const std::string& section, const std::string& key, const std::string& value);
  // "Unable to write to " and the path.
  std::string writeError() const;

 private:
  std::string path_;
};

// The two halves on text in memory, for the file functions above and for tests. A UTF-8 byte
// order mark at the start, as some editors write, is no part of the first line.
// Finds the value of key in section; false when there is none.
bool findIniValue(const std::string& contents, const std::string& section, const std::string& key,
                  std::string& value);
// The contents with key in section set to value: the key's line is replaced where it is, a new key
// goes after the last entry of its section, a new section at the end. Lines end with LF; a byte
// order mark stays where it was.
std::string setIniValue(const std::string& contents, const std::string& section,
                        const std::string& key, const std::string& value);

}  // namespace platform
