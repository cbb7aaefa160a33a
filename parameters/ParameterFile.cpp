// The parameter file: 42 lines of keyed blocks. The reader ignores lines and keywords and takes
// the values by their position among the white-space separated fields, so a file reads the same
// however its fields are spread over lines. It reads no further than the last field it needs,
// and takes a file in UTF-8 as such.
#include <charconv>
#include <cmath>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/DataFiles.h"
#include "parameters/Parameters.h"
#include "platform/FileWriter.h"
#include "platform/MessageBox.h"
#include "platform/NumberFormat.h"
#include "platform/ShownFileName.h"
#include "platform/TextEncoding.h"
#include "platform/TextFile.h"

namespace {

const char* const kExtension = ".pmf";

struct NamedCode {
  const char* name;
  int code;
};

const NamedCode kLanguageNames[] = {{dataFiles::languageName(Dutch), Dutch},
                                    {dataFiles::languageName(English), English},
                                    {dataFiles::languageName(French), French},
                                    {dataFiles::languageName(German), German}};

const NamedCode kTaskNames[] = {{"NW_Checking", NW_Checking},
                                {"NW_Generation", NW_Generation},
                                {"W_Checking", W_Checking},
                                {"W_Generation", W_Generation},
                                {"W_Generation_List", W_Generation_List},
                                {"NW_Generation_List", NW_Generation_List}};

// The characters that separate fields, as the reader sees them.
bool isFieldSeparator(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool holdsFieldSeparator(const std::string& text) {
  for (char c : text)
    if (isFieldSeparator(c)) return true;
  return false;
}

const char* nameOf(const NamedCode* table, std::size_t count, int code) {
  for (std::size_t i = 0; i < count; ++i)
    if (table[i].code == code) return table[i].name;
  return nullptr;
}

// ---- Writing ----

void writeBoolLine(std::ostream& out, bool value) {
  out << "   " << (value ? "true" : "false") << '\n';
}

std::string floatField(float value) {
  return platform::formatWithPoint("%g", static_cast<double>(value));
}

// An empty text is stored as the record's mark for "no text", so that the field is not lost.
std::string textField(const std::string& text) {
  return text.empty() ? "*" : text;
}

// ---- Reading ----

// The longest field the file holds: a name, a keyword or a text.
constexpr std::size_t kMaxFieldLength = 255;

// Takes the fields from the file one at a time, so that nothing beyond the last field the record
// needs is read, whatever the file's size. It keeps the fields it gave (a few kilobytes at most) to
// tell the file's encoding once the record is read.
class FieldReader {
 public:
  explicit FieldReader(std::streambuf& in) : in_(in) {}

  // Empty once the file has ended early or a field is longer than any the file holds; every
  // later read fails too.
  std::optional<std::string> next() {
    if (failed_) return std::nullopt;
    const int end = std::char_traits<char>::eof();
    int c = in_.sgetc();
    while (c != end && isFieldSeparator(static_cast<char>(c))) c = in_.snextc();
    std::string field;
    while (c != end && !isFieldSeparator(static_cast<char>(c))) {
      if (field.size() == kMaxFieldLength) break;
      field += static_cast<char>(c);
      c = in_.snextc();
    }
    if (field.empty() || (c != end && !isFieldSeparator(static_cast<char>(c)))) {
      failed_ = true;
      return std::nullopt;
    }
    encoding_.feed(field);
    fields_.push_back(field);
    return field;
  }

  // True when the fields read, taken together, are UTF-8 with multi-byte sequences.
  bool readUtf8() const { return encoding_.isUtf8(); }
  const std::vector<std::string>& fields() const { return fields_; }

 private:
  std::streambuf& in_;
  bool failed_ = false;
  platform::Utf8Detector encoding_;
  std::vector<std::string> fields_;
};

// A file in UTF-8: its texts in the program's ISO 8859-1, and false when any field read holds a
// character ISO 8859-1 has no place for.
bool convertFromUtf8(const FieldReader& reader, Parameters& record) {
  std::string converted;
  std::string unencodable;
  for (const std::string& field : reader.fields())
    if (!platform::utf8ToLatin1(field, converted, unencodable)) return false;
  for (std::string* text : {&record.wildcard, &record.forbiddenLetters}) {
    if (!platform::utf8ToLatin1(*text, converted, unencodable)) return false;
    *text = converted;
  }
  return true;
}

std::optional<std::string> readStringToken(FieldReader& reader) {
  return reader.next();
}

// Only the exact field "true" is true; any other field is false.
std::optional<bool> readBoolToken(FieldReader& reader) {
  std::optional<std::string> field = reader.next();
  if (!field) return std::nullopt;
  return *field == "true";
}

// Decimal digits with an optional plus sign, within 32 bits. A minus sign is refused: the
// members are unsigned, and a wrapped negative number would be a huge bound.
std::optional<std::uint32_t> readUnsignedField(FieldReader& reader) {
  std::optional<std::string> field = reader.next();
  if (!field) return std::nullopt;
  const char* begin = field->data();
  const char* end = begin + field->size();
  if (begin != end && *begin == '+') ++begin;
  if (begin == end || *begin < '0' || *begin > '9') return std::nullopt;
  std::uint32_t value = 0;
  auto result = std::from_chars(begin, end, value);
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

// Fixed or exponent notation with a point, whatever the regional separator.
std::optional<float> readFloatField(FieldReader& reader) {
  std::optional<std::string> field = reader.next();
  if (!field) return std::nullopt;
  const char* begin = field->data();
  const char* end = begin + field->size();
  const bool plusSign = begin != end && *begin == '+';
  if (plusSign) ++begin;
  if (begin == end || (plusSign && *begin == '-')) return std::nullopt;
  float value = 0;
  auto result = std::from_chars(begin, end, value, std::chars_format::general);
  if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

template <std::size_t N>
void matchName(const NamedCode (&table)[N], const std::string& name, int& member) {
  for (const NamedCode& entry : table)
    if (name == entry.name) {
      member = entry.code;
      return;
    }
}

// Fills the record in the order of the file; false as soon as a field is missing or unusable.
bool readRecord(FieldReader& in, Parameters& record) {
  std::optional<std::string> text;
  // The header, the language keyword and the name.
  if (!in.next() || !in.next() || !(text = readStringToken(in))) return false;
  matchName(kLanguageNames, *text, record.language);
  if (!in.next() || !(text = readStringToken(in))) return false;
  matchName(kTaskNames, *text, record.task);
  record.itemToCheck = "test";

  auto keyword = [&in] { return in.next().has_value(); };
  auto flag = [&in](bool& member) {
    std::optional<bool> value = readBoolToken(in);
    if (value) member = *value;
    return value.has_value();
  };
  auto number = [&in](std::uint32_t& member) {
    std::optional<std::uint32_t> value = readUnsignedField(in);
    if (value) member = *value;
    return value.has_value();
  };
  auto real = [&in](float& member) {
    std::optional<float> value = readFloatField(in);
    if (value) member = *value;
    return value.has_value();
  };
  auto string = [&in](std::string& member) {
    std::optional<std::string> value = readStringToken(in);
    if (value) member = *value;
    return value.has_value();
  };

  if (!keyword() || !number(record.numberOfLetters)) return false;
  if (record.numberOfLetters < Parameters::kMinLetters ||
      record.numberOfLetters > Parameters::kMaxLetters)
    return false;
  return keyword() && flag(record.neighbourConstraintOn) && number(record.minNeighbours) &&
         number(record.maxNeighbours) &&  //
         keyword() && flag(record.frequencyConstraintOn) && real(record.minLogFrequency) &&
         real(record.maxLogFrequency) &&  //
         keyword() && flag(record.bigramConstraintOn) && number(record.minBigramFrequency) &&
         number(record.maxBigramFrequency) &&  //
         keyword() && flag(record.legalBigramConstraintOn) &&
         number(record.minLegalBigramFrequency) &&  //
         keyword() && flag(record.positionalConstraintOn) &&
         number(record.minPositionalBigramFrequency) &&                                      //
         keyword() && flag(record.wildcardOn) && string(record.wildcard) &&                  //
         keyword() && flag(record.forbiddenLettersOn) && string(record.forbiddenLetters) &&  //
         keyword() && flag(record.heuristicOn);
}

}  // namespace

bool Parameters::writeFile(const std::string& name) const {
  // The reader splits at white space, so such a text would shift every later value.
  if (holdsFieldSeparator(wildcard) || holdsFieldSeparator(forbiddenLetters)) return false;
  const char* languageName = nameOf(kLanguageNames, std::size(kLanguageNames), language);
  const char* taskName = nameOf(kTaskNames, std::size(kTaskNames), task);
  if (languageName == nullptr || taskName == nullptr) return false;

  std::ostringstream out;
  out << "#tessavon_1.0_parameter_file\n\n";
  out << "#language\n   " << languageName << "\n\n";
  out << "#task\n   " << taskName << "\n\n";
  out << "#number_of_letters\n   " << numberOfLetters << "\n\n";
  out << "#number_of_neigbors_constraint\n";
  writeBoolLine(out, neighbourConstraintOn);
  out << "   " << minNeighbours << ' ' << maxNeighbours << "\n\n";
  out << "#celex_frequency_constraint_(log/million)\n";
  writeBoolLine(out, frequencyConstraintOn);
  out << "   " << floatField(minLogFrequency) << ' ' << floatField(maxLogFrequency) << "\n\n";
  out << "#bigram_frequency_constraint\n";
  writeBoolLine(out, bigramConstraintOn);
  out << "   " << minBigramFrequency << ' ' << maxBigramFrequency << "\n\n";
  out << "#legal_bigram_frequency_constraint\n";
  writeBoolLine(out, legalBigramConstraintOn);
  out << "   " << minLegalBigramFrequency << "\n\n";
  out << "#positional_bigram_frequency_constraint\n";
  writeBoolLine(out, positionalConstraintOn);
  out << "   " << minPositionalBigramFrequency << "\n\n";
  out << "#use_wild_card\n";
  writeBoolLine(out, wildcardOn);
  out << "   " << textField(wildcard) << "\n\n";
  out << "#forbidden_letter_list\n";
  writeBoolLine(out, forbiddenLettersOn);
  out << "   " << textField(forbiddenLetters) << "\n\n";
  out << "#use_heuristic\n";
  writeBoolLine(out, heuristicOn);
  out << '\n';

  // Written beside the old file and put in its place only when complete, so that a failed save
  // never leaves a cut file where a good one stood.
  switch (platform::replaceFile(name + kExtension, out.str())) {
    case platform::Replacement::done:
      return true;
    case platform::Replacement::notCreated:
      platform::showMessage("Error on opening " + platform::shownFileName(name));
      return false;
    case platform::Replacement::notWritten:
      return false;
  }
  return false;
}

bool Parameters::readFile(const std::string& name) {
  std::ifstream file;
  if (!platform::openForReading(file, name + kExtension)) {
    platform::showMessage("Error on opening " + platform::shownFileName(name));
    return false;
  }

  FieldReader reader(*file.rdbuf());
  Parameters read = *this;
  if (!readRecord(reader, read)) return false;
  if (reader.readUtf8() && !convertFromUtf8(reader, read)) return false;
  *this = read;
  return true;
}
