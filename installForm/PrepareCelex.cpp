#include "installForm/PrepareCelex.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>

#include "engine/DataFiles.h"
#include "engine/LexicalCodes.h"
#include "platform/NumberFormat.h"
#include "platform/TextFile.h"

namespace {

const char* const kCountingText = "counting bigrams...                             ";

std::string folderOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A data file is first written under this name beside its final one.
std::string partialName(const std::string& path) {
  return path + ".partial";
}

void removeQuietly(const std::string& path) {
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
}

bool writeWholeFile(const std::string& path, const std::string& bytes) {
  if (!platform::isFaithfulPath(path)) return false;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  return !out.fail();
}

char lowerLatin(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Reads the numbers of a line the way the table formats define them: a number may follow white
// space, and every other character must stand exactly where the format puts it.
class LineCursor {
 public:
  explicit LineCursor(const std::string& line) : line_(line) {}

  bool atEnd() const { return pos_ >= line_.size(); }
  char peek() const { return line_[pos_]; }
  void skip() { ++pos_; }

  void skipWhiteSpace() {
    while (!atEnd() && isWhiteSpace(peek())) ++pos_;
  }

  bool expect(char c) {
    if (atEnd() || peek() != c) return false;
    ++pos_;
    return true;
  }

  bool readInteger(long long* value = nullptr) {
    skipWhiteSpace();
    bool negative = false;
    if (!atEnd() && (peek() == '+' || peek() == '-')) negative = line_[pos_++] == '-';
    size_t start = pos_;
    long long result = 0;
    while (!atEnd() && isDigit(peek())) {
      if (result < 1000000000000LL) result = result * 10 + (peek() - '0');
      ++pos_;
    }
    if (pos_ == start) return false;
    if (value != nullptr) *value = negative ? -result : result;
    return true;
  }

  bool readFloat(float* value = nullptr) {
    skipWhiteSpace();
    size_t start = pos_;
    if (!atEnd() && (peek() == '+' || peek() == '-')) ++pos_;
    size_t digits = 0;
    while (!atEnd() && isDigit(peek())) ++pos_, ++digits;
    if (!atEnd() && peek() == '.') {
      ++pos_;
      while (!atEnd() && isDigit(peek())) ++pos_, ++digits;
    }
    if (digits == 0) return false;
    if (!atEnd() && (peek() == 'e' || peek() == 'E')) {
      size_t mark = pos_++;
      if (!atEnd() && (peek() == '+' || peek() == '-')) ++pos_;
      size_t exponentStart = pos_;
      while (!atEnd() && isDigit(peek())) ++pos_;
      if (pos_ == exponentStart) pos_ = mark;  // "1e" is the number 1 followed by an e
    }
    const char* first = line_.data() + start;
    if (*first == '+') ++first;
    float parsed = 0;
    auto result = std::from_chars(first, line_.data() + pos_, parsed);
    if (result.ec != std::errc() || result.ptr != line_.data() + pos_ || !std::isfinite(parsed))
      return false;
    if (value != nullptr) *value = parsed;
    return true;
  }

  // The characters up to the next separator, which is taken but not returned.
  bool readUntil(char separator, std::string& field) {
    size_t end = line_.find(separator, pos_);
    if (end == std::string::npos) return false;
    field.assign(line_, pos_, end - pos_);
    pos_ = end + 1;
    return true;
  }

  std::string readRest() {
    std::string rest = line_.substr(pos_);
    pos_ = line_.size();
    return rest;
  }

  // The characters up to the next white space.
  std::string readWord() {
    size_t start = pos_;
    while (!atEnd() && !isWhiteSpace(peek())) ++pos_;
    return line_.substr(start, pos_ - start);
  }

  bool onlyWhiteSpaceLeft() {
    skipWhiteSpace();
    return atEnd();
  }

 private:
  static bool isWhiteSpace(char c) { return dataFiles::isFieldSpace(c); }
  static bool isDigit(char c) { return c >= '0' && c <= '9'; }

  const std::string& line_;
  size_t pos_ = 0;
};

// The numeric fields after the spelling, in order; the frequency is the float at frequencyField.
struct CelexLayout {
  const char* fields;  // 'i' integer, 'f' float
  int frequencyField;
  int alternativeFrequencyField;  // English: used when the file has the alternative size
};

CelexLayout celexLayout(int language) {
  switch (language) {
    case English:
      return {"iiififfiif", 5, 6};
    case Dutch:
      return {"iiff", 2, 2};
    default:
      return {"iiffiifiif", 2, 2};
  }
}

class BusyGuard {
 public:
  explicit BusyGuard(bool& busy) : busy_(busy) { busy_ = true; }
  ~BusyGuard() { busy_ = false; }
  BusyGuard(const BusyGuard&) = delete;
  BusyGuard& operator=(const BusyGuard&) = delete;

 private:
  bool& busy_;
};

}  // namespace

PrepareCelex::PrepareCelex(ProgressSeam progress) : progress(std::move(progress)) {}

bool PrepareCelex::convertLexicon(const std::string& inputPath, const std::string& lexiconPath,
                                  int language) {
  if (busy) return false;
  BusyGuard guard(busy);

  this->language = language;
  clearTables();
  resetProgress();
  if (!dataFiles::isLanguage(language)) return false;

  std::string text;
  if (!platform::readFileBytes(inputPath, text)) return false;
  inputSize = static_cast<long long>(text.size());
  if (!readTable(text)) return false;
  entryCount = lineCount;
  if (!computeLogFrequencies()) return false;

  const dataFiles::LanguageFiles& names = dataFiles::filesOf(language);
  const std::string folder = folderOf(lexiconPath);
  lexiconFileName = lexiconPath;
  bigramFileName = folder + names.bigrams;
  positionalFileName = folder + names.positional;

  const std::string lexiconPartial = partialName(lexiconFileName);
  const std::string bigramPartial = partialName(bigramFileName);
  const std::string positionalPartial = partialName(positionalFileName);
  auto giveUp = [&] {
    removeQuietly(lexiconPartial);
    removeQuietly(bigramPartial);
    removeQuietly(positionalPartial);
    return false;
  };

  if (!writeLexicon(lexiconPartial)) return giveUp();
  if (!countBigramsOf(lexiconPartial, bigramPartial, positionalPartial)) return giveUp();

  std::error_code error;
  std::filesystem::rename(positionalPartial, positionalFileName, error);
  if (!error) std::filesystem::rename(bigramPartial, bigramFileName, error);
  if (!error) std::filesystem::rename(lexiconPartial, lexiconFileName, error);
  if (error) return giveUp();
  return true;
}

bool PrepareCelex::countBigrams() {
  if (busy || lexiconFileName.empty()) return false;
  BusyGuard guard(busy);

  const std::string bigramPartial = partialName(bigramFileName);
  const std::string positionalPartial = partialName(positionalFileName);
  std::error_code error;
  if (countBigramsOf(lexiconFileName, bigramPartial, positionalPartial)) {
    std::filesystem::rename(positionalPartial, positionalFileName, error);
    if (!error) std::filesystem::rename(bigramPartial, bigramFileName, error);
    if (!error) return true;
  }
  removeQuietly(bigramPartial);
  removeQuietly(positionalPartial);
  return false;
}

void PrepareCelex::clearTables() {
  lineCount = 0;
  entryCount = 0;
  inputSize = 0;
  spellings.clear();
  spellingLengths.clear();
  frequencies.clear();
  logFrequencies.clear();
}

bool PrepareCelex::readTable(const std::string& text) {
  const std::vector<std::string> lines = platform::splitLines(text);
  for (const std::string& line : lines)
    if (line.size() > static_cast<size_t>(kMaxLineLength)) return false;

  // The French table opens with a header line; a French file without one is no table.
  const size_t firstEntry = language == French ? 1 : 0;
  if (lines.size() < firstEntry) return false;
  if (lines.size() - firstEntry > static_cast<size_t>(kMaxEntries)) return false;
  lineCount = static_cast<int>(lines.size() - firstEntry);

  spellings.assign(lineCount, std::string());
  spellingLengths.assign(lineCount, 0);
  frequencies.assign(lineCount, 0.0f);
  logFrequencies.assign(lineCount, 0.0f);
  for (int i = 0; i < lineCount; ++i) {
    const std::string& line = lines[firstEntry + i];
    if (!(language == French ? readFrenchLine(line, i) : readCelexLine(line, i))) return false;
  }
  return true;
}

// Field 1 (an integer), the spelling, then the language's numeric fields, each after a backslash.
bool PrepareCelex::readCelexLine(const std::string& line, int entry) {
  LineCursor cursor(line);
  if (!cursor.readInteger() || !cursor.expect('\\')) return false;
  std::string spelling;
  if (!cursor.readUntil('\\', spelling) || !storeSpelling(spelling, entry)) return false;

  const CelexLayout layout = celexLayout(language);
  const int wanted = (language == English && inputSize == kEnglishAlternativeFileSize)
                         ? layout.alternativeFrequencyField
                         : layout.frequencyField;
  for (int field = 0; layout.fields[field] != '\0'; ++field) {
    if (field > 0 && !cursor.expect('\\')) return false;
    float value = 0;
    bool read = layout.fields[field] == 'i' ? cursor.readInteger() : cursor.readFloat(&value);
    if (!read) return false;
    if (field == wanted) frequencies[entry] = value;
  }

  if (language == Dutch) {
    // A last field of one character, or the line end right after the backslash.
    if (!cursor.expect('\\')) return false;
    if (!cursor.atEnd()) cursor.skip();
  } else if (language == German) {
    if (!cursor.expect('\\')) return false;
  }
  if (!cursor.onlyWhiteSpaceLeft()) return false;
  return frequencies[entry] >= 0;
}

// Column 1 the spelling, column 8 the frequency, column 9 not empty; the rest is not read.
bool PrepareCelex::readFrenchLine(const std::string& line, int entry) {
  LineCursor cursor(line);
  std::string column;
  if (!cursor.readUntil('\t', column) || !storeSpelling(column, entry)) return false;
  for (int skipped = 2; skipped <= 7; ++skipped)
    if (!cursor.readUntil('\t', column)) return false;

  std::string frequencyColumn;
  if (!cursor.readUntil('\t', frequencyColumn)) return false;
  LineCursor frequencyCursor(frequencyColumn);
  float frequency = 0;
  if (!frequencyCursor.readFloat(&frequency) || !frequencyCursor.onlyWhiteSpaceLeft()) return false;
  if (frequency < 0) return false;

  std::string category;
  if (!cursor.readUntil('\t', category)) category = cursor.readRest();
  if (LineCursor(category).onlyWhiteSpaceLeft()) return false;

  frequencies[entry] = frequency;
  logFrequencies[entry] =
      frequency > 1 ? static_cast<float>(std::log10(static_cast<double>(frequency))) : 0.0f;
  return true;
}

// Spellings are stored in lower case (A to Z only), with "_" for a blank, so that every entry
// stays one word on its lexicon line; a spelling the engine could not read back is refused.
bool PrepareCelex::storeSpelling(const std::string& field, int entry) {
  std::string& spelling = spellings[entry];
  spelling = field;
  for (char& c : spelling) c = c == ' ' ? '_' : lowerLatin(c);
  if (!dataFiles::spellingProblem(spelling).empty()) return false;
  spellingLengths[entry] = static_cast<int>(spelling.size());
  return true;
}

// Homographs are found by spelling over the whole table. Their summed frequency adds the
// whole-number part of each frequency; a French spelling that occurs once keeps the log of its
// own frequency instead (0 up to 1 per million).
bool PrepareCelex::computeLogFrequencies() {
  std::vector<int> order(entryCount);
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [this](int a, int b) { return spellings[a] < spellings[b]; });

  std::vector<int> groupOf(entryCount);
  std::vector<float> groupLog;
  for (size_t start = 0; start < order.size();) {
    size_t end = start;
    long long frequencySum = 0;
    while (end < order.size() && spellings[order[end]] == spellings[order[start]]) {
      // Checked before the cast, which is undefined for a value no integer can hold.
      const float frequency = frequencies[order[end]];
      if (!(frequency <= static_cast<float>(INT_MAX))) return false;
      frequencySum += static_cast<long long>(frequency);
      if (frequencySum > INT_MAX) return false;
      groupOf[order[end]] = static_cast<int>(groupLog.size());
      ++end;
    }
    if (language == French && end - start == 1)
      groupLog.push_back(logFrequencies[order[start]]);
    else
      groupLog.push_back(frequencySum != 0
                             ? static_cast<float>(std::log10(static_cast<double>(frequencySum)))
                             : 0.0f);
    start = end;
  }

  const int interval = std::max(1, entryCount / 100);
  for (int i = 0; i < entryCount; ++i) {
    if (i % interval == 0) progressStep();
    logFrequencies[i] = groupLog[groupOf[i]];
  }
  return true;
}

bool PrepareCelex::writeLexicon(const std::string& path) const {
  std::string text;
  text.reserve(static_cast<size_t>(entryCount) * 24);
  for (int i = 0; i < entryCount; ++i) {
    text += std::to_string(spellingLengths[i]);
    text += '\\';
    text += spellings[i];
    text += '\t';
    text += platform::formatWithPoint("%1.4f", static_cast<double>(logFrequencies[i]));
    text += '\n';
  }
  return writeWholeFile(path, text);
}

// Reads the lexicon back and counts each spelling's bigrams once per run of equal spellings:
// every pair of two letters of the alphabet, and the first and the last pair of the spelling.
bool PrepareCelex::countBigramsOf(const std::string& lexiconSource, const std::string& bigramTarget,
                                  const std::string& positionalTarget) {
  resetProgress();
  setTaskText(kCountingText);

  std::string text;
  if (!platform::readFileBytes(lexiconSource, text)) return false;
  const std::vector<std::string> lines = platform::splitLines(text);
  if (lines.size() > static_cast<size_t>(kMaxEntries)) return false;

  const std::string alphabet = dataFiles::alphabetOf(language);
  const size_t size = alphabet.size();
  int letterIndex[256];
  std::fill(std::begin(letterIndex), std::end(letterIndex), -1);
  for (size_t i = 0; i < size; ++i) letterIndex[static_cast<unsigned char>(alphabet[i])] = int(i);

  BigramCounts counts;
  counts.total.assign(size * size, 0);
  counts.first.assign(size * size, 0);
  counts.last.assign(size * size, 0);
  for (size_t a = 0; a < size; ++a)
    for (size_t b = 0; b < size; ++b) counts.names.push_back({alphabet[a], alphabet[b]});

  const int count = static_cast<int>(lines.size());
  const int interval = std::max(1, count / 100);
  std::string previous;
  for (int i = 0; i < count; ++i) {
    LineCursor cursor(lines[i]);
    long long length = 0;
    if (!cursor.readInteger(&length) || !cursor.expect('\\')) return false;
    std::string spelling = cursor.readWord();
    if (spelling.empty() || !cursor.readFloat() || !cursor.onlyWhiteSpaceLeft()) return false;

    if (i % interval == 0) progressStep();

    // The length field rules, but never beyond the spelling actually read.
    const size_t used = static_cast<size_t>(std::clamp<long long>(length, 0, spelling.size()));
    if (spelling[0] >= 'A' && spelling[0] <= 'Z')
      for (size_t p = 0; p < used; ++p) spelling[p] = lowerLatin(spelling[p]);

    if (length >= 2 && spelling != previous) {
      for (size_t p = 0; p + 1 < used; ++p) {
        int first = letterIndex[static_cast<unsigned char>(spelling[p])];
        int second = letterIndex[static_cast<unsigned char>(spelling[p + 1])];
        if (first < 0 || second < 0) continue;
        size_t bigram = static_cast<size_t>(first) * size + static_cast<size_t>(second);
        ++counts.total[bigram];
        if (p == 0) ++counts.first[bigram];
        if (p + 2 == used) ++counts.last[bigram];
      }
    }
    previous = spelling;
  }
  return writeBigramFiles(counts, bigramTarget, positionalTarget);
}

bool PrepareCelex::writeBigramFiles(const BigramCounts& counts, const std::string& bigramTarget,
                                    const std::string& positionalTarget) const {
  std::string bigramText;
  std::string positionalText;
  for (size_t i = 0; i < counts.names.size(); ++i) {
    bigramText += counts.names[i] + '\t' + std::to_string(counts.total[i]) + '\n';
    positionalText += counts.names[i] + '\t' + std::to_string(counts.first[i]) + '\t' +
                      std::to_string(counts.last[i]) + '\n';
  }
  return writeWholeFile(bigramTarget, bigramText) &&
         writeWholeFile(positionalTarget, positionalText);
}

void PrepareCelex::resetProgress() {
  progressPosition = 0;
  if (progress.resetBar) progress.resetBar();
}

void PrepareCelex::progressStep() {
  if (progressPosition < 100) {
    ++progressPosition;
    if (progress.stepBar) progress.stepBar();
  }
  if (progress.processPendingEvents) progress.processPendingEvents();
}

void PrepareCelex::setTaskText(const std::string& text) {
  if (progress.setTaskText) progress.setTaskText(text);
  if (progress.processPendingEvents) progress.processPendingEvents();
}
