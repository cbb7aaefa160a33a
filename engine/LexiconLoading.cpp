// Loading a language's three data files: the lexicon, the bigram type frequencies and the
// positional bigram counts. A lexicon or bigram file that does not read as its format says, or
// that goes beyond the engine's capacities, is refused with the file and the line, and the
// engine is then not loaded; the tables of the last completed load are kept until one completes.
#include <charconv>
#include <cmath>
#include <locale>
#include <sstream>
#include <string_view>

#include "engine/DataFiles.h"
#include "engine/LexiconIndexes.h"
#include "engine/NumberText.h"
#include "engine/Tessavon.h"
#include "platform/Characters.h"
#include "platform/ShownFileName.h"
#include "platform/TextFile.h"

namespace {

using dataFiles::isFieldSpace;

void skipSpace(std::string_view text, size_t& at) {
  while (at < text.size() && isFieldSpace(text[at])) ++at;
}

std::string_view takeWord(std::string_view text, size_t& at) {
  size_t begin = at;
  while (at < text.size() && !isFieldSpace(text[at])) ++at;
  return text.substr(begin, at - begin);
}

// An optional sign and decimal digits within 32 bits.
bool readInt(std::string_view text, size_t& at, int& value) {
  size_t from = at;
  if (from + 1 < text.size() && text[from] == '+' && text[from + 1] != '-') ++from;
  auto result = std::from_chars(text.data() + from, text.data() + text.size(), value);
  if (result.ec != std::errc()) return false;
  at = static_cast<size_t>(result.ptr - text.data());
  return true;
}

// A decimal fraction with a point, whatever the locale; only finite values.
bool readFloat(std::string_view text, size_t& at, float& value) {
  size_t from = at;
  if (from + 1 < text.size() && text[from] == '+' && text[from + 1] != '-') ++from;
  auto result = std::from_chars(text.data() + from, text.data() + text.size(), value);
  if (result.ec != std::errc() || !std::isfinite(value)) return false;
  at = static_cast<size_t>(result.ptr - text.data());
  return true;
}

bool onlySpaceLeft(std::string_view text, size_t at) {
  skipSpace(text, at);
  return at == text.size();
}

}  // namespace

bool Tessavon::openLexicon() {
  lexiconLoaded = false;
  if (!dataFiles::isLanguage(language)) {
    reportError("illegal language choice");
    return false;
  }
  const dataFiles::LanguageFiles& files = dataFiles::filesOf(language);
  const bool french = language == French;
  writeLine("     -Opening dictionary...");

  lexiconPath.clear();
  bigramPath.clear();
  lexiconPath = dataDirectory + files.lexicon;
  if (!platform::loadTextLines(lexiconPath, lexiconLines)) {
    reportError("Error on opening " + platform::shownFileName(lexiconPath));
    return false;
  }
  bigramPath = dataDirectory + files.bigrams;
  const unsigned alphabetSize = static_cast<unsigned>(dataFiles::alphabetSize(language));
  std::vector<std::string> names;
  std::vector<int> counts;
  const bool loaded = readBigramFile(alphabetSize, names, counts) && [&] {
    entryCount = countLexiconLines();
    if (entryCount > kMaxEntries) {
      reportBadLine(lexiconPath, kMaxEntries + 1,
                    "the lexicon holds more than " + std::to_string(kMaxEntries) + " entries");
      return false;
    }
    writeLine(std::string("     -Reading ") + files.source + " info...");
    return readLexicon();
  }();
  lexiconLines.clear();
  lexiconLines.shrink_to_fit();
  if (!loaded) {
    entryCount = static_cast<int>(spellings.size());
    return false;
  }

  (french ? frenchBigramNames : bigramNames) = std::move(names);
  for (size_t i = 0; i < counts.size(); ++i) {
    if (french)
      frenchBigramTable[i / kFrenchLetters][i % kFrenchLetters] = counts[i];
    else
      bigramTable[i / kLatinLetters][i % kLatinLetters] = counts[i];
  }

  writeLine("     -Retrieving positional bigram frequency data...");
  readPositionalBigrams(files.positional, alphabetSize);
  // The data change only here, when a load completes; a load that stops early leaves the data
  // and so their indexes as they were.
  indexes_->build(*this);
  lexiconLoaded = true;
  return true;
}

void Tessavon::reportBadLine(const std::string& path, int lineNumber, const std::string& problem) {
  reportError("Error on reading " + platform::shownFileName(path) + ", line " +
              std::to_string(lineNumber) + ": " + problem);
}

// Reads the bigram names and counts of one alphabet, in file order: the line's position, not
// its text, decides the cell. The caller puts them into the tables once the whole load has read.
bool Tessavon::readBigramFile(unsigned alphabetSize, std::vector<std::string>& names,
                              std::vector<int>& counts) {
  std::vector<std::string> lines;
  if (!platform::loadTextLines(bigramPath, lines)) {
    reportError("Error on opening " + platform::shownFileName(bigramPath));
    return false;
  }
  const size_t expected = static_cast<size_t>(alphabetSize) * alphabetSize;
  names.assign(expected, std::string());
  counts.assign(expected, 0);
  for (size_t i = 0; i < lines.size() && i < expected; ++i) {
    std::string_view line = lines[i];
    size_t at = 0;
    skipSpace(line, at);
    std::string_view name = takeWord(line, at);
    skipSpace(line, at);
    if (name.size() != 2 || !readInt(line, at, counts[i]) || !onlySpaceLeft(line, at)) {
      reportBadLine(bigramPath, static_cast<int>(i + 1),
                    "not a bigram of two letters, a tab and its frequency");
      return false;
    }
    names[i] = std::string(name);
  }
  if (lines.size() != expected) {
    reportError("Error on reading " + platform::shownFileName(bigramPath) + ": " +
                std::to_string(lines.size()) + " lines where a bigram file holds " +
                std::to_string(expected));
    return false;
  }
  return true;
}

int Tessavon::countLexiconLines() {
  return static_cast<int>(lexiconLines.size());
}

// Reads entryCount entries of the form length, a backslash, the spelling, white space and the
// log frequency. A spelling that begins with a capital has its capitals A to Z lowered.
bool Tessavon::readLexicon() {
  std::vector<std::string> newSpellings(static_cast<size_t>(entryCount));
  std::vector<int> newLengths(static_cast<size_t>(entryCount));
  std::vector<float> newFrequencies(static_cast<size_t>(entryCount));
  for (int i = 0; i < entryCount; ++i) {
    std::string_view line = lexiconLines[static_cast<size_t>(i)];
    size_t at = 0;
    skipSpace(line, at);
    int length = 0;
    bool readable = readInt(line, at, length) && at < line.size() && line[at] == '\\';
    std::string_view spelling;
    if (readable) {
      ++at;
      spelling = takeWord(line, at);
      skipSpace(line, at);
      readable =
          !spelling.empty() && readFloat(line, at, newFrequencies[i]) && onlySpaceLeft(line, at);
    }
    if (!readable) {
      reportBadLine(lexiconPath, i + 1,
                    "not a length, a backslash, a spelling, a tab and a log frequency");
      return false;
    }
    if (const std::string problem = dataFiles::spellingProblem(spelling); !problem.empty()) {
      reportBadLine(lexiconPath, i + 1, problem);
      return false;
    }
    if (length != static_cast<int>(spelling.size())) {
      reportBadLine(lexiconPath, i + 1, "the length field differs from the length of the spelling");
      return false;
    }
    std::string& stored = newSpellings[i];
    stored = std::string(spelling);
    if (dataFiles::isReadLowered(stored))
      for (char& c : stored) c = platform::lowerLatin(c);
    newLengths[i] = length;
  }
  spellings = std::move(newSpellings);
  spellingLengths = std::move(newLengths);
  logFrequencies = std::move(newFrequencies);

  const dataFiles::LanguageFiles& files = dataFiles::filesOf(language);
  writeLine(std::string("          +Language selected: ") + files.name);
  writeLine(std::string("          +Number of ") + files.source +
            " lines read: " + unsignedToText5(static_cast<std::uint32_t>(entryCount)));
  return true;
}

// A positional file that is missing or cannot be read to its end is reported, and the counts not
// read stay 0; the load completes all the same.
int Tessavon::readPositionalBigrams(const std::string& fileName, unsigned alphabetSize) {
  for (auto& row : firstBigramTable) row.fill(0);
  for (auto& row : lastBigramTable) row.fill(0);
  // The same reader as the other data files, which refuses a folder, a device or a pipe that
  // would block the load.
  std::string bytes;
  bool complete = platform::readFileBytes(dataDirectory + fileName, bytes);
  std::istringstream in(bytes);
  in.imbue(std::locale::classic());
  for (unsigned i = 0; complete && i < alphabetSize * alphabetSize; ++i) {
    std::string text;
    int count = 0;
    complete = static_cast<bool>(in >> text >> count);
    if (!complete) break;
    firstBigramTable[i / alphabetSize][i % alphabetSize] = count;
    complete = static_cast<bool>(in >> count);
    if (complete) lastBigramTable[i / alphabetSize][i % alphabetSize] = count;
  }
  if (!complete) reportError("error on reading " + platform::shownFileName(fileName));
  writeLine("");
  return 1;
}
