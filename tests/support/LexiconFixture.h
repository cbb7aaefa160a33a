// A language's three data files (lexicon, bigram type frequencies, positional bigram counts)
// made from a handful of entries, for any test that needs a loaded engine. The bigram files are
// computed from the entries the way the data preparation counts them, unless a test gives its
// own counts; the lexicon can also come from a fixture file of the repository.
//
//   LexiconFixture english(2);                  // 2 English, 3 French, 1 Dutch, 4 German
//   english.add("house", 2.5).add("House", 1.0).add("mouse", 0.3);
//   english.setBigramFrequency("ho", 700);      // overrides the computed count
//   english.writeTo(dir);                       // dir/celexENG.txt, bigrENG.txt, biposENG.txt
//   engine.dataDirectory = dir.path();
//
//   auto french = LexiconFixture::fromLexiconFile(3, fixturePath("celexFRE.txt"));
//
// Computed counts follow the preparation's rule: spellings are lowered when they begin with a
// capital A to Z, a spelling equal to the one on the line before is counted once, spellings of
// fewer than two letters add nothing, and only pairs of two letters of the language's alphabet
// count (French: a to z, then ü é â à ç ê ë è ï î ô û ù in Latin-1). Lines end with LF.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/DataFiles.h"

namespace testing_support {

class TempDir;

// A file of tests/engine/fixtures/ in the source tree.
std::string engineFixturePath(const std::string& name);

class LexiconFixture {
 public:
  explicit LexiconFixture(int language);

  // Takes every line of a lexicon file in the engine's format as an entry line.
  static LexiconFixture fromLexiconFile(int language, const std::string& path);

  // One entry, written "length\spelling<tab>log frequency" with four decimals.
  LexiconFixture& add(const std::string& spelling, double logFrequency = 0.0);
  // A lexicon line exactly as given (for broken files); counted when it reads as an entry.
  LexiconFixture& addLine(const std::string& line);

  LexiconFixture& setBigramFrequency(const std::string& bigram, int frequency);
  LexiconFixture& setPositionalCounts(const std::string& bigram, int asFirst, int asLast);

  int language() const { return language_; }
  const std::vector<std::string>& lexiconLines() const { return lines_; }

  // The counts the files give for a bigram of the alphabet.
  int bigramFrequency(const std::string& bigram) const;
  int firstCount(const std::string& bigram) const;
  int lastCount(const std::string& bigram) const;

  std::string lexiconFileName() const { return dataFiles::filesOf(language_).lexicon; }
  std::string bigramFileName() const { return dataFiles::filesOf(language_).bigrams; }
  std::string positionalFileName() const { return dataFiles::filesOf(language_).positional; }

  std::string lexiconText() const;
  std::string bigramText() const;
  std::string positionalText() const;

  // Writes the three files into a folder whose path ends in a separator.
  void writeTo(const std::string& folder) const;
  void writeTo(const TempDir& dir) const;

 private:
  struct Counts {
    std::vector<int> total, first, last;
  };
  Counts computeCounts() const;
  int numberOf(const std::string& bigram) const;  // -1 outside the alphabet

  int language_;
  std::string alphabet_;
  std::vector<std::string> lines_;
  std::map<int, int> bigramOverrides_;
  std::map<int, std::pair<int, int>> positionalOverrides_;
};

}  // namespace testing_support
