// The parameter file: 42 lines of keyed blocks. The reader ignores lines and keywords and takes
// the values by their position among the white-space separated fields, so a file reads the same
// however its fields are spread over lines.
#include <charconv>
#include <cmath>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "parameters/Parameters.h"
#include "platform/MessageBox.h"
#include "platform/NumberFormat.h"
#include "platform/ShownFileName.h"
#include "platform/TextFile.h"

namespace {

const char* const kExtension = ".pmf";

struct NamedCode {
  const char* name;
  int code;
};

const NamedCode kLanguageNames[] = {
    {"Dutch", Dutch}, {"English", English}, {"French", French}, {"German", German}};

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

class FieldReader {
 public:
  explicit FieldReader(const std::string& bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
      while (i < bytes.size() && isFieldSeparator(bytes[i])) ++i;
      std::size_t start = i;
      while (i < bytes.size() && !isFieldSeparator(bytes[i])) ++i;
      if (i > start) fields_.push_back(bytes.substr(start, i - start));
    }
  }

  // Empty once the file has ended early; every later read fails too.
  std::optional<std::string> next() {
    if (position_ >= fields_.size()) return std::nullopt;
    return fields_[position_++];
  }

 private:
  std::vector<std::string> fields_;
  std::size_t position_ = 0;
};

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

  std::ofstream file;
  if (platform::isFaithfulPath(name))
    file.open(name + kExtension, std::ios::binary | std::ios::trunc);
  if (!file.is_open()) {
    platform::showMessage("Error on opening " + platform::shownFileName(name));
    return false;
  }
  file << out.str();
  file.close();
  return !file.fail();
}

bool Parameters::readFile(const std::string& name) {
  std::string bytes;
  if (!platform::readFileBytes(name + kExtension, bytes)) {
    platform::showMessage("Error on opening " + platform::shownFileName(name));
    return false;
  }

  FieldReader reader(bytes);
  Parameters read = *this;
  if (!readRecord(reader, read)) return false;
  *this = read;
  return true;
}
