/*
 * Reads a lexical table whole into memory, stores it as lower-case spellings with log frequencies,
 * writes that as a lexicon and counts letter pairs from the lexicon read back. LineCursor parses
 * both the input lines and the lexicon lines; the parsed entries lie in parallel vectors that
 * share one index. The order of the steps matters: language and input size must be set before the
 * lines are read, the log frequencies need the full table, and the pair counts need a written
 * lexicon. Output goes to ".partial" names first, and the final names are replaced together at the
 * end. The progress callbacks may run the caller's event loop in mid-conversion, so a busy flag
 * turns away a second run.
 */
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
#include "platform/Characters.h"
#include "platform/FileSet.h"
#include "platform/FileWriter.h"
#include "platform/NumberFormat.h"
#include "platform/TextFile.h"

namespace {

const char* const kCountingText = "counting bigrams...                             ";

// Keeps the slash, so that a file name can be appended directly: "data/x" gives "data/". A path
// without a slash gives an empty string, and the names built from it are then relative to the
// current folder.
std::string folderOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A data file is first written under this name beside its final one.
std::string partialName(const std::string& path) {
  return path + ".partial";
}

// Removes a working file, or a link in its place; a folder of that name is left alone.
void removeWorkingFile(const std::string& path) {
  std::error_code ignored;
  // symlink_status looks at the link itself, where status would report on its target; a link to a
  // folder or to nothing is thus still seen as a link and removed. A missing file matches neither
  // test, so nothing happens.
  const auto status = std::filesystem::symlink_status(path, ignored);
  if (std::filesystem::is_regular_file(status) || std::filesystem::is_symlink(status))
    std::filesystem::remove(path, ignored);
}

// A stale file of the same name (left by a conversion that was killed, say) is removed first, so
// that a link there is replaced, not followed. A pipe or a device of that name is refused: it would
// block the conversion for good or swallow the file.
bool writeWholeFile(const std::string& path, const std::string& bytes, std::string* error) {
  if (!platform::isFaithfulPath(path)) {
    *error = path + ": not a usable file name";
    return false;
  }
  removeWorkingFile(path);
  std::ofstream out;
  if (platform::openForWriting(out, path)) {
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing before the test matters: buffered bytes may reach the disk only now, so an error
    // such as a full disk would otherwise go unnoticed and a cut-off file would count as written.
    out.close();
    if (!out.fail()) return true;
  }
  *error = path + ": cannot be written";
  return false;
}

using platform::lowerLatin;

// Reads the numbers of a line the way the table formats define them: a number may follow white
// space, and every other character must stand exactly where the format puts it.
class LineCursor {
 public:
  // Holds a reference to the line, not a copy, so the string must outlive the cursor and stay
  // unchanged while it is in use.
  explicit LineCursor(const std::string& line) : line_(line) {}

  bool atEnd() const { return pos_ >= line_.size(); }
  // Has no bounds check of its own; callers test atEnd() first.
  char peek() const { return line_[pos_]; }
  void skip() { ++pos_; }

  void skipWhiteSpace() {
    while (!atEnd() && isWhiteSpace(peek())) ++pos_;
  }

  // Takes the character only when it matches; on a mismatch or at the line end the position stays
  // where it was.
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
      // Stops accumulating once the value has reached 10^12, so that a long run of digits cannot
      // overflow; the result has at most 13 digits. The remaining digits are still consumed, so
      // the cursor ends up behind the whole number either way.
      if (result < 1000000000000LL) result = result * 10 + (peek() - '0');
      ++pos_;
    }
    if (pos_ == start) return false;
    if (value != nullptr) *value = negative ? -result : result;
    return true;
  }

  // Scans the extent of the number by hand, then lets from_chars convert exactly that stretch.
  // Digits may stand on either side of the point, so "5.", ".5" and "5" all pass, but a lone "."
  // or sign does not. Only "." counts as the decimal sign, whatever the locale.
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
    // from_chars accepts a leading minus but not a plus, so the plus is stepped over here.
    if (*first == '+') ++first;
    float parsed = 0;
    auto result = std::from_chars(first, line_.data() + pos_, parsed);
    // A value outside the range of float fails through result.ec, and a conversion that stops
    // short of the scanned end is refused too, so no partly read number gets through.
    if (result.ec != std::errc() || result.ptr != line_.data() + pos_ || !std::isfinite(parsed))
      return false;
    if (value != nullptr) *value = parsed;
    return true;
  }

  // The characters up to the next separator, which is taken but not returned.
  bool readUntil(char separator, std::string& field) {
    // Without a separator ahead the call fails and leaves both the position and the field
    // untouched; readFrenchLine relies on this to take column 9 with readRest when it is the last
    // one. Two separators in a row give an empty field, which is a success.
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
  // An index into fields, counted from 0, while the file's own numbering starts at 3 here: index 5
  // is field 8. It must point at an 'f', because readCelexLine passes on the value of float fields
  // only.
  int frequencyField;
  int alternativeFrequencyField;  // English: used when the file has the alternative size
};

// Dutch "iiff", for example, covers fields 3 to 6 with the frequency at index 2, which is field 5.
// The default case serves German; French never gets here, since its lines go to readFrenchLine.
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

// Holds the busy flag for the length of a scope, so that every return, early failures included,
// clears it. It sets the flag without testing it: callers must check first, since an inner guard
// would clear the flag while the outer run is still going. A copy would do the same when
// destroyed, hence no copying.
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

// Inside the parentheses the name means the parameter, which hides the member it initializes.
PrepareCelex::PrepareCelex(ProgressSeam progress) : progress(std::move(progress)) {}

bool PrepareCelex::convertLexicon(const std::string& inputPath, const std::string& lexiconPath,
                                  int language, std::string* error) {
  std::string reason;
  // The inner steps write through their error pointer without a null test, so they get a local
  // string here; the caller's own pointer is optional and is written only on failure.
  const bool converted = convert(inputPath, lexiconPath, language, &reason);
  if (!converted && error != nullptr) *error = reason;
  return converted;
}

bool PrepareCelex::convert(const std::string& inputPath, const std::string& lexiconPath,
                           int language, std::string* error) {
  // Must come before anything is changed: a call made from a progress callback would otherwise
  // clear the tables the running conversion is still working on.
  if (busy) return fail(error, "a conversion is already running");
  BusyGuard guard(busy);

  this->language = language;
  clearTables();
  resetProgress();
  if (!dataFiles::isLanguage(language))
    return fail(error, "language " + std::to_string(language) +
                           " is none of 1 Dutch, 2 English, 3 French and 4 German");

  inputFileName = inputPath;
  const dataFiles::LanguageFiles& names = dataFiles::filesOf(language);
  const std::string folder = folderOf(lexiconPath);
  // Working files left by a conversion that was killed go first, whatever becomes of this one.
  for (const std::string& target : {lexiconPath, folder + names.bigrams, folder + names.positional})
    removeWorkingFile(partialName(target));

  std::string text;
  if (!platform::readFileBytes(inputPath, text))
    return fail(error, inputPath + ": cannot be read (missing, not a regular file or unreadable)");
  // Set before the lines are parsed, because readCelexLine compares it with the alternative
  // English size to choose the frequency field.
  inputSize = static_cast<long long>(text.size());
  if (!readTable(text, error)) return false;
  entryCount = lineCount;
  if (!computeLogFrequencies(error)) return false;

  lexiconFileName = lexiconPath;
  bigramFileName = folder + names.bigrams;
  positionalFileName = folder + names.positional;

  const std::string lexiconPartial = partialName(lexiconFileName);
  const std::string bigramPartial = partialName(bigramFileName);
  const std::string positionalPartial = partialName(positionalFileName);
  auto giveUp = [&] {
    removeWorkingFile(lexiconPartial);
    removeWorkingFile(bigramPartial);
    removeWorkingFile(positionalPartial);
    return false;
  };

  // The bigrams are counted from the partial lexicon, so up to this point no final file has been
  // touched, and a failure in either step needs only the three working files removed.
  if (!writeLexicon(lexiconPartial, error)) return giveUp();
  if (!countBigramsOf(lexiconPartial, bigramPartial, positionalPartial, error)) return giveUp();
  return platform::replaceFileSet({{positionalPartial, positionalFileName},
                                   {bigramPartial, bigramFileName},
                                   {lexiconPartial, lexiconFileName}},
                                  error);
}

bool PrepareCelex::countBigrams(std::string* error) {
  std::string reason;
  // The lambda gathers every way to fail into one result, so that the optional error pointer is
  // tested in a single place. Its guard lives inside it and has released the busy flag by the time
  // that test runs.
  const bool counted = [&] {
    if (busy) return fail(&reason, "a conversion is already running");
    if (lexiconFileName.empty()) return fail(&reason, "no conversion has written a lexicon yet");
    BusyGuard guard(busy);
    const std::string bigramPartial = partialName(bigramFileName);
    const std::string positionalPartial = partialName(positionalFileName);
    if (!countBigramsOf(lexiconFileName, bigramPartial, positionalPartial, &reason)) {
      removeWorkingFile(bigramPartial);
      removeWorkingFile(positionalPartial);
      return false;
    }
    return platform::replaceFileSet(
        {{positionalPartial, positionalFileName}, {bigramPartial, bigramFileName}}, &reason);
  }();
  if (!counted && error != nullptr) *error = reason;
  return counted;
}

bool PrepareCelex::fail(std::string* error, const std::string& reason) {
  *error = reason;
  return false;
}

bool PrepareCelex::failAtLine(std::string* error, int entry, const std::string& problem) const {
  // The French table's first line is its header.
  const int lineNumber = entry + (language == French ? 2 : 1);
  *error = inputFileName + ", line " + std::to_string(lineNumber) + ": " + problem;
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

bool PrepareCelex::readTable(const std::string& text, std::string* error) {
  const std::vector<std::string> lines = platform::splitLines(text);
  // The length check covers all lines, the header too, before any is parsed, so its line number is
  // simply the index plus one.
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].size() > static_cast<size_t>(kMaxLineLength))
      return fail(error, inputFileName + ", line " + std::to_string(i + 1) +
                             ": a line of more than " + std::to_string(kMaxLineLength) +
                             " characters");

  // The French table opens with a header line; a French file without one is no table.
  const size_t firstEntry = language == French ? 1 : 0;
  // Also protects the subtraction below: with no lines at all and a header expected, the unsigned
  // difference would wrap to a huge number.
  if (lines.size() < firstEntry)
    return fail(error, inputFileName + ": an empty file, where the table opens with a header line");
  if (lines.size() - firstEntry > static_cast<size_t>(kMaxEntries))
    return fail(error, inputFileName + ": more than " + std::to_string(kMaxEntries) + " entries");
  lineCount = static_cast<int>(lines.size() - firstEntry);

  // All four vectors get their full size here, since the line readers and storeSpelling write by
  // index and never append.
  spellings.assign(lineCount, std::string());
  spellingLengths.assign(lineCount, 0);
  frequencies.assign(lineCount, 0.0f);
  logFrequencies.assign(lineCount, 0.0f);
  for (int i = 0; i < lineCount; ++i) {
    const std::string& line = lines[firstEntry + i];
    if (line.empty()) return failAtLine(error, i, "an empty line");
    std::string problem;
    const bool read =
        language == French ? readFrenchLine(line, i, &problem) : readCelexLine(line, i, &problem);
    if (!read) return failAtLine(error, i, problem);
  }
  return true;
}

// Field 1 (an integer), the spelling, then the language's numeric fields, each after a backslash.
bool PrepareCelex::readCelexLine(const std::string& line, int entry, std::string* problem) {
  LineCursor cursor(line);
  if (!cursor.readInteger()) return fail(problem, "field 1 is not an integer");
  if (!cursor.expect('\\')) return fail(problem, "no backslash after field 1");
  std::string spelling;
  if (!cursor.readUntil('\\', spelling))
    return fail(problem, "no backslash after the spelling (field 2)");
  if (!storeSpelling(spelling, entry, problem)) return false;

  const CelexLayout layout = celexLayout(language);
  // English has two candidates: index 5 (field 8) normally and index 6 (field 9) for a file of the
  // alternative size. The other languages ignore the size.
  const int wanted = (language == English && inputSize == kEnglishAlternativeFileSize)
                         ? layout.alternativeFrequencyField
                         : layout.frequencyField;
  int lastField = 2;
  for (int field = 0; layout.fields[field] != '\0'; ++field) {
    const int number = field + 3;
    // The first numeric field has no backslash to expect, as readUntil already took the one after
    // the spelling.
    if (field > 0 && !cursor.expect('\\'))
      return fail(problem, "no backslash before field " + std::to_string(number));
    float value = 0;
    const bool integer = layout.fields[field] == 'i';
    if (!(integer ? cursor.readInteger() : cursor.readFloat(&value)))
      return fail(problem, "field " + std::to_string(number) + " is not " +
                               (integer ? "an integer" : "a number"));
    if (field == wanted) {
      if (value < 0)
        return fail(problem, "a negative frequency in field " + std::to_string(number));
      frequencies[entry] = value;
    }
    lastField = number;
  }

  // The line endings differ. Dutch numeric fields end at field 6, and one character of any kind
  // may follow the next backslash as field 7. German lines must close with a backslash after field
  // 12. English lines end with the last number. In each case trailing white space is allowed.
  if (language == Dutch) {
    // A last field of one character, or the line end right after the backslash.
    if (!cursor.expect('\\'))
      return fail(problem, "no backslash after field " + std::to_string(lastField));
    if (!cursor.atEnd()) cursor.skip();
    ++lastField;
  } else if (language == German) {
    if (!cursor.expect('\\'))
      return fail(problem, "no backslash after field " + std::to_string(lastField));
  }
  if (!cursor.onlyWhiteSpaceLeft())
    return fail(problem, "more than white space after field " + std::to_string(lastField));
  return true;
}

// Column 1 the spelling, column 8 the frequency, column 9 not empty; the rest is not read.
bool PrepareCelex::readFrenchLine(const std::string& line, int entry, std::string* problem) {
  LineCursor cursor(line);
  std::string column;
  if (!cursor.readUntil('\t', column)) return fail(problem, "no tab after column 1");
  if (!storeSpelling(column, entry, problem)) return false;
  for (int skipped = 2; skipped <= 7; ++skipped)
    if (!cursor.readUntil('\t', column))
      return fail(problem, "no tab after column " + std::to_string(skipped));

  std::string frequencyColumn;
  if (!cursor.readUntil('\t', frequencyColumn)) return fail(problem, "no tab after column 8");
  LineCursor frequencyCursor(frequencyColumn);
  float frequency = 0;
  if (!frequencyCursor.readFloat(&frequency) || !frequencyCursor.onlyWhiteSpaceLeft())
    return fail(problem, "column 8 is not a number");
  if (frequency < 0) return fail(problem, "a negative frequency in column 8");

  std::string category;
  // Column 9 may be the last one, with no tab behind it; then the rest of the line is taken.
  if (!cursor.readUntil('\t', category)) category = cursor.readRest();
  if (LineCursor(category).onlyWhiteSpaceLeft()) return fail(problem, "column 9 is empty");

  frequencies[entry] = frequency;
  // This log counts only for a spelling that occurs once; computeLogFrequencies replaces it for
  // homographs. Up to 1 the result is 0, which avoids negative logs and log10(0): 0.5 gives 0, 100
  // gives 2.
  logFrequencies[entry] =
      frequency > 1 ? static_cast<float>(std::log10(static_cast<double>(frequency))) : 0.0f;
  return true;
}

// Spellings are stored in lower case (A to Z only), with "_" for a blank, so that every entry
// stays one word on its lexicon line; a spelling the engine could not read back is refused.
bool PrepareCelex::storeSpelling(const std::string& field, int entry, std::string* problem) {
  // Works on the stored entry in place, so a refused spelling stays in the table; that does no
  // harm, as the refusal ends the conversion. "Een huis" becomes "een_huis" with length 8, counted
  // in bytes.
  std::string& spelling = spellings[entry];
  spelling = field;
  for (char& c : spelling) c = c == ' ' ? '_' : lowerLatin(c);
  *problem = dataFiles::spellingProblem(spelling);
  if (!problem->empty()) return false;
  spellingLengths[entry] = static_cast<int>(spelling.size());
  return true;
}

// Homographs are found by spelling over the whole table. Their summed frequency adds the
// whole-number part of each frequency; a French spelling that occurs once keeps the log of its
// own frequency instead (0 up to 1 per million).
bool PrepareCelex::computeLogFrequencies(std::string* error) {
  // Sorts indexes instead of the entries, so that the tables keep their input order for the
  // lexicon. The sort is stable: homographs stay in input order, and an error names the first of
  // them at which the sum goes too far.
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
      // As a float, INT_MAX rounds up to 2147483648, so a frequency of exactly that value passes
      // here and is caught by the check of the sum below. Written with a negation, the test would
      // refuse a NaN as well.
      if (!(frequency <= static_cast<float>(INT_MAX)))
        return failAtLine(error, order[end],
                          "a frequency beyond " + std::to_string(INT_MAX) + " per million");
      // Each frequency loses its fraction before it is added: homographs with 3.7 and 2.9 sum to
      // 5, not 6, and both get log10(5), about 0.6990.
      frequencySum += static_cast<long long>(frequency);
      if (frequencySum > INT_MAX)
        return failAtLine(error, order[end],
                          "the summed frequency of the spelling and its homographs goes beyond " +
                              std::to_string(INT_MAX) + " per million");
      groupOf[order[end]] = static_cast<int>(groupLog.size());
      ++end;
    }
    // A single French spelling of 2.5 keeps log10(2.5), about 0.3979, where the cut to whole
    // numbers would give log10(2), about 0.3010.
    if (language == French && end - start == 1)
      groupLog.push_back(logFrequencies[order[start]]);
    else
      groupLog.push_back(frequencySum != 0
                             ? static_cast<float>(std::log10(static_cast<double>(frequencySum)))
                             : 0.0f);
    start = end;
  }

  // At least 1, as a table of fewer than 100 entries would otherwise divide by zero below. With
  // 1000 entries the bar steps at every tenth; with 250 the interval is 2 and makes 125 steps, of
  // which progressStep shows 100; with 50 the bar ends at 50.
  const int interval = std::max(1, entryCount / 100);
  for (int i = 0; i < entryCount; ++i) {
    if (i % interval == 0) progressStep();
    logFrequencies[i] = groupLog[groupOf[i]];
  }
  return true;
}

// A spelling "huis" with frequency 100 becomes the length 4, a backslash, "huis", a tab and
// "2.0000". The number needs a decimal point: with a comma, countBigramsOf would read only the 2
// and refuse the line for what follows.
bool PrepareCelex::writeLexicon(const std::string& path, std::string* error) const {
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
  return writeWholeFile(path, text, error);
}

// Reads the lexicon back and counts each spelling's bigrams once per run of equal spellings:
// every pair of two letters of the alphabet, and the first and the last pair of the spelling.
bool PrepareCelex::countBigramsOf(const std::string& lexiconSource, const std::string& bigramTarget,
                                  const std::string& positionalTarget, std::string* error) {
  resetProgress();
  setTaskText(kCountingText);

  std::string text;
  if (!platform::readFileBytes(lexiconSource, text))
    return fail(error, lexiconSource + ": cannot be read back");
  const std::vector<std::string> lines = platform::splitLines(text);
  if (lines.size() > static_cast<size_t>(kMaxEntries))
    return fail(error, lexiconSource + ": more than " + std::to_string(kMaxEntries) + " entries");

  const std::string alphabet = dataFiles::alphabetOf(language);
  const size_t size = alphabet.size();
  // Maps a byte to its place in the alphabet, or -1 for a byte outside it. The casts to unsigned
  // char are needed because a plain char may be signed, and an accented letter would then give a
  // negative index.
  int letterIndex[256];
  std::fill(std::begin(letterIndex), std::end(letterIndex), -1);
  for (size_t i = 0; i < size; ++i) letterIndex[static_cast<unsigned char>(alphabet[i])] = int(i);

  BigramCounts counts;
  counts.total.assign(size * size, 0);
  counts.first.assign(size * size, 0);
  counts.last.assign(size * size, 0);
  // The names are laid out in the same order as the counters: pair (a, b) stands at a * size + b.
  // With an alphabet of 30 letters, letters 2 and 1 meet at index 61.
  for (size_t a = 0; a < size; ++a)
    for (size_t b = 0; b < size; ++b) counts.names.push_back({alphabet[a], alphabet[b]});

  const int count = static_cast<int>(lines.size());
  const int interval = std::max(1, count / 100);
  std::string previous;
  for (int i = 0; i < count; ++i) {
    LineCursor cursor(lines[i]);
    long long length = 0;
    bool readable = cursor.readInteger(&length) && cursor.expect('\\');
    std::string spelling;
    if (readable) {
      spelling = cursor.readWord();
      readable = !spelling.empty() && cursor.readFloat() && cursor.onlyWhiteSpaceLeft();
    }
    if (!readable)
      return fail(error, lexiconSource + ", line " + std::to_string(i + 1) +
                             ": not a length, a backslash, a spelling, a tab and a log frequency");

    if (i % interval == 0) progressStep();

    // The length field rules, but never beyond the spelling actually read.
    const size_t used = static_cast<size_t>(std::clamp<long long>(length, 0, spelling.size()));
    if (dataFiles::isReadLowered(spelling))
      for (size_t p = 0; p < used; ++p) spelling[p] = lowerLatin(spelling[p]);

    // Only neighbouring lines are compared, so a spelling that returns after a different one is
    // counted again. The first line always counts, since previous starts empty and an empty
    // spelling has been refused above.
    if (length >= 2 && spelling != previous) {
      for (size_t p = 0; p + 1 < used; ++p) {
        int first = letterIndex[static_cast<unsigned char>(spelling[p])];
        int second = letterIndex[static_cast<unsigned char>(spelling[p + 1])];
        // A pair with a byte outside the alphabet is dropped whole. If it stood at the start or
        // the end, the word adds nothing to that count; the next pair does not take its place.
        if (first < 0 || second < 0) continue;
        size_t bigram = static_cast<size_t>(first) * size + static_cast<size_t>(second);
        ++counts.total[bigram];
        if (p == 0) ++counts.first[bigram];
        // In "huis" the pairs start at 0, 1 and 2, and 2 + 2 equals the length, so "is" is the
        // last. In a word of two letters the one pair counts as both first and last.
        if (p + 2 == used) ++counts.last[bigram];
      }
    }
    previous = spelling;
  }
  return writeBigramFiles(counts, bigramTarget, positionalTarget, error);
}

bool PrepareCelex::writeBigramFiles(const BigramCounts& counts, const std::string& bigramTarget,
                                    const std::string& positionalTarget, std::string* error) const {
  std::string bigramText;
  std::string positionalText;
  // Every pair of the alphabet gets a line in both files, also with a count of 0, so the number
  // and order of lines depend on the language alone.
  for (size_t i = 0; i < counts.names.size(); ++i) {
    bigramText += counts.names[i] + '\t' + std::to_string(counts.total[i]) + '\n';
    positionalText += counts.names[i] + '\t' + std::to_string(counts.first[i]) + '\t' +
                      std::to_string(counts.last[i]) + '\n';
  }
  return writeWholeFile(bigramTarget, bigramText, error) &&
         writeWholeFile(positionalTarget, positionalText, error);
}

void PrepareCelex::resetProgress() {
  progressPosition = 0;
  if (progress.resetBar) progress.resetBar();
}

// The cap holds back only the bar; the events are let through on every call, so the window keeps
// responding after position 100.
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
