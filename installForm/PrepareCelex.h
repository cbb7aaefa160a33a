// The data preparation: turns one lexical table (a CELEX lemma frequency file or the French
// Lexique table) into a language's lexicon, bigram and positional bigram files, in the formats
// the engine loads. A conversion either writes all three files or leaves the old ones untouched.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/DataFiles.h"
#include "platform/FileSet.h"

// What the converter needs of its caller's window: a progress bar with the range 0 to 100, a
// task label and the event loop. The first-use window fills the members with its own widgets;
// a member left empty does nothing, so tests and the command-line tool may leave any of them out.
// The converter sets the bar to 0 at the start of each phase, steps it by one at each hundredth
// of the work (never past 100), and lets the window's waiting events run at each step and once
// after it changes the label. Those events may run any of the window's handlers; a second
// conversion started from one of them is refused (it returns false) while the first runs.
struct ProgressSeam {
  std::function<void()> resetBar;                       // position 0
  std::function<void()> stepBar;                        // position + 1, repainted at once
  std::function<void(const std::string&)> setTaskText;  // ISO 8859-1 text, repainted at once
  std::function<void()> processPendingEvents;
};

class PrepareCelex {
 public:
  // The capacities the engine shares: a table beyond them is refused, never cut short.
  static constexpr int kMaxEntries = dataFiles::kMaxEntries;
  static constexpr int kMaxSpellingLength = dataFiles::kMaxSpellingLength;
  static constexpr int kMaxLineLength = 1499;
  // An English table of exactly this size in bytes has its frequency read from field 9 in place
  // of field 8; the converter picks the field, the engine only ever sees the lexicon it writes.
  static constexpr long long kEnglishAlternativeFileSize = 2144278;

  explicit PrepareCelex(ProgressSeam progress = {});

  // Converts the table at inputPath (language: 1 Dutch "DFL.CD", 2 English "EFL.CD", 3 French
  // Lexique table, 4 German "GFL.CD") into the lexicon file at lexiconPath, then counts its
  // bigrams into the language's bigram and positional bigram files in the lexicon's folder.
  // False when the input cannot be opened, is beyond the capacities, holds a line that does not
  // follow its format, or a file cannot be written; the three files are then as they were, and
  // *error (when given) says why, naming the file and, for a line, its number.
  bool convertLexicon(const std::string& inputPath, const std::string& lexiconPath, int language,
                      std::string* error = nullptr);

  // Counts the bigrams of the lexicon file the last conversion wrote and writes the bigram and
  // positional bigram files beside it (both or neither). convertLexicon runs it itself; calling
  // it again on the same lexicon writes the same bytes.
  bool countBigrams(std::string* error = nullptr);

 private:
  struct BigramCounts {
    std::vector<std::string> names;
    std::vector<long> total, first, last;
  };

  bool convert(const std::string& inputPath, const std::string& lexiconPath, int language,
               std::string* error);
  static bool fail(std::string* error, const std::string& reason);
  // Fails with the reason for the input line of the given entry.
  bool failAtLine(std::string* error, int entry, const std::string& problem) const;
  void clearTables();
  bool readTable(const std::string& text, std::string* error);
  bool readCelexLine(const std::string& line, int entry, std::string* problem);
  bool readFrenchLine(const std::string& line, int entry, std::string* problem);
  bool storeSpelling(const std::string& field, int entry, std::string* problem);
  bool computeLogFrequencies(std::string* error);
  bool writeLexicon(const std::string& path, std::string* error) const;
  bool countBigramsOf(const std::string& lexiconSource, const std::string& bigramTarget,
                      const std::string& positionalTarget, std::string* error);
  bool writeBigramFiles(const BigramCounts& counts, const std::string& bigramTarget,
                        const std::string& positionalTarget, std::string* error) const;
  void resetProgress();
  void progressStep();
  void setTaskText(const std::string& text);

  ProgressSeam progress;
  int progressPosition = 0;
  bool busy = false;

  int language = 0;
  int lineCount = 0;
  int entryCount = 0;
  long long inputSize = 0;
  std::string inputFileName;
  std::string lexiconFileName;
  std::string bigramFileName;
  std::string positionalFileName;

  // Entry i of the input at index i, in input order, homographs included.
  std::vector<std::string> spellings;
  std::vector<int> spellingLengths;
  std::vector<float> frequencies;
  std::vector<float> logFrequencies;
};
