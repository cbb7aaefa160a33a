/*
 * Keeps a lexicon as plain text lines and derives the bigram files from them on demand. Each count
 * query or bigram text walks the lines afresh through computeCounts, so entries and overrides may
 * still be added after reading a count. The cell number from numberOf ties everything together: it
 * indexes the count vectors, keys the overrides and sets the row order of both bigram files.
 */
#include "tests/support/LexiconFixture.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "platform/Characters.h"
#include "platform/TextFile.h"
#include "tests/support/Fakes.h"

namespace testing_support {

std::string engineFixturePath(const std::string& name) {
  // TESSAVON_SOURCE_DIR must be defined by the build as a string without a trailing separator.
  return std::string(TESSAVON_SOURCE_DIR) + "/tests/engine/fixtures/" + name;
}

LexiconFixture::LexiconFixture(int language) : language_(language) {
  // Checked before the alphabet is looked up, so an unknown language throws here and no fixture
  // exists without a valid one.
  if (!dataFiles::isLanguage(language))
    throw std::invalid_argument("no language " + std::to_string(language));
  alphabet_ = dataFiles::alphabetOf(language);
}

LexiconFixture LexiconFixture::fromLexiconFile(int language, const std::string& path) {
  LexiconFixture fixture(language);
  if (!platform::loadTextLines(path, fixture.lines_))
    throw std::runtime_error("cannot read the fixture " + path);
  return fixture;
}

LexiconFixture& LexiconFixture::add(const std::string& spelling, double logFrequency) {
  char frequency[64];
  std::snprintf(frequency, sizeof frequency, "%.4f", logFrequency);
  // For example, house with 2.5 becomes 5\house, a tab and 2.5000. The length counts bytes, which
  // equals letters in Latin-1.
  lines_.push_back(std::to_string(spelling.size()) + "\\" + spelling + "\t" + frequency);
  return *this;
}

LexiconFixture& LexiconFixture::addLine(const std::string& line) {
  lines_.push_back(line);
  return *this;
}

LexiconFixture& LexiconFixture::setBigramFrequency(const std::string& bigram, int frequency) {
  int number = numberOf(bigram);
  if (number < 0) throw std::invalid_argument("not a bigram of the alphabet: " + bigram);
  // Stored apart from the lines, so it holds whatever entries are added later; a second call for
  // the same bigram replaces the first.
  bigramOverrides_[number] = frequency;
  return *this;
}

LexiconFixture& LexiconFixture::setPositionalCounts(const std::string& bigram, int asFirst,
                                                    int asLast) {
  int number = numberOf(bigram);
  if (number < 0) throw std::invalid_argument("not a bigram of the alphabet: " + bigram);
  positionalOverrides_[number] = {asFirst, asLast};
  return *this;
}

int LexiconFixture::numberOf(const std::string& bigram) const {
  if (bigram.size() != 2) return -1;
  size_t a = alphabet_.find(bigram[0]);
  size_t b = alphabet_.find(bigram[1]);
  if (a == std::string::npos || b == std::string::npos) return -1;
  // The first letter picks the row and the second the column. With the 26 letters a to z, ho is 7
  // * 26 + 14 = 196.
  return static_cast<int>(a * alphabet_.size() + b);
}

LexiconFixture::Counts LexiconFixture::computeCounts() const {
  const size_t cells = alphabet_.size() * alphabet_.size();
  Counts counts{std::vector<int>(cells), std::vector<int>(cells), std::vector<int>(cells)};
  std::string previous;
  for (const std::string& line : lines_) {
    size_t slash = line.find('\\');
    // A line without a backslash is no entry. It also leaves previous alone, so equal spellings on
    // either side of it still count once.
    if (slash == std::string::npos) continue;
    size_t end = line.find_first_of(" \t", slash + 1);
    // In 5\house the backslash is at 1 and the tab after the word at 7, giving 7 - 1 - 1 = 5
    // letters. With no blank or tab the spelling runs to the end of the line.
    std::string spelling = line.substr(slash + 1, end == std::string::npos ? end : end - slash - 1);
    if (dataFiles::isReadLowered(spelling))
      for (char& c : spelling) c = platform::lowerLatin(c);
    // previous holds the lowered form, so House straight after house adds nothing. Only neighbours
    // are compared: house, mouse, house counts house twice.
    if (spelling.size() >= 2 && spelling != previous) {
      for (size_t p = 0; p + 1 < spelling.size(); ++p) {
        int number = numberOf(spelling.substr(p, 2));
        // Skips just this pair; the others in the spelling still count. If the opening pair is
        // skipped, the next one does not become the first.
        if (number < 0) continue;
        ++counts.total[static_cast<size_t>(number)];
        if (p == 0) ++counts.first[static_cast<size_t>(number)];
        // house gives ho, ou, us and se, with ho as first and se as last. A two-letter spelling
        // has one pair, which counts as both.
        if (p + 2 == spelling.size()) ++counts.last[static_cast<size_t>(number)];
      }
    }
    // Set for spellings too short to count as well, so a one-letter entry between two equal ones
    // makes both count.
    previous = spelling;
  }
  // Overrides come last and replace the computed numbers instead of adding to them. Positional
  // ones leave the total untouched, so the files may disagree if a test wants that.
  for (const auto& [number, frequency] : bigramOverrides_)
    counts.total[static_cast<size_t>(number)] = frequency;
  for (const auto& [number, positional] : positionalOverrides_) {
    counts.first[static_cast<size_t>(number)] = positional.first;
    counts.last[static_cast<size_t>(number)] = positional.second;
  }
  return counts;
}

int LexiconFixture::bigramFrequency(const std::string& bigram) const {
  int number = numberOf(bigram);
  // Anything that is not a pair of alphabet letters reads as 0 here, whereas the setters throw for
  // it.
  return number < 0 ? 0 : computeCounts().total[static_cast<size_t>(number)];
}

int LexiconFixture::firstCount(const std::string& bigram) const {
  int number = numberOf(bigram);
  return number < 0 ? 0 : computeCounts().first[static_cast<size_t>(number)];
}

int LexiconFixture::lastCount(const std::string& bigram) const {
  int number = numberOf(bigram);
  return number < 0 ? 0 : computeCounts().last[static_cast<size_t>(number)];
}

std::string LexiconFixture::lexiconText() const {
  std::string text;
  for (const std::string& line : lines_) text += line + "\n";
  return text;
}

std::string LexiconFixture::bigramText() const {
  Counts counts = computeCounts();
  std::string text;
  // Turns the cell number back into its letters: with 26 letters, 196 / 26 = 7 is h and 196 % 26 =
  // 14 is o. Pairs with a count of zero get a row too.
  for (size_t i = 0; i < counts.total.size(); ++i)
    text += std::string{alphabet_[i / alphabet_.size()], alphabet_[i % alphabet_.size()]} + "\t" +
            std::to_string(counts.total[i]) + "\n";
  return text;
}

std::string LexiconFixture::positionalText() const {
  Counts counts = computeCounts();
  std::string text;
  // Same row order as bigramText; first and last have equal length, so one index serves both
  // columns.
  for (size_t i = 0; i < counts.first.size(); ++i)
    text += std::string{alphabet_[i / alphabet_.size()], alphabet_[i % alphabet_.size()]} + "\t" +
            std::to_string(counts.first[i]) + "\t" + std::to_string(counts.last[i]) + "\n";
  return text;
}

void LexiconFixture::writeTo(const std::string& folder) const {
  auto write = [&](const std::string& name, const std::string& bytes) {
    // Binary mode keeps the LF line ends and Latin-1 bytes as they are; an existing file of that
    // name is replaced.
    std::ofstream out(folder + name, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) throw std::runtime_error("cannot write " + folder + name);
  };
  write(lexiconFileName(), lexiconText());
  write(bigramFileName(), bigramText());
  write(positionalFileName(), positionalText());
}

void LexiconFixture::writeTo(const TempDir& dir) const {
  writeTo(dir.path());
}

}  // namespace testing_support
