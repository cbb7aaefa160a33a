// The lexical engine: one object holds one language's lexicon and bigram tables, the settings
// of the task to run and the results of the last check or search. The window and the parameter
// set write the settings members directly; run() carries out the task they describe.
#pragma once

#include <array>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/DataFiles.h"
#include "engine/LexicalCodes.h"
#include "engine/wordData.h"
#include "platform/OutputPane.h"

class Parameters;
struct CountingAlgorithms;
class LexiconIndexes;

class Tessavon {
 public:
  // Capacities. A load refuses data beyond them with a message; nothing is overrun.
  static constexpr int kMaxEntries = dataFiles::kMaxEntries;
  static constexpr int kMaxSpellingLength = dataFiles::kMaxSpellingLength;
  static constexpr int kNeighbourSlots = 40;
  static constexpr int kMaxCheckedItemLength = 40;
  static constexpr int kLatinLetters = dataFiles::kLatinLetters;
  static constexpr int kFrenchLetters = dataFiles::kFrenchLetters;
  static constexpr int kLatinBigrams = dataFiles::kLatinBigrams;
  static constexpr int kFrenchBigrams = dataFiles::kFrenchBigrams;

  explicit Tessavon(platform::OutputPane* outputMemo);
  Tessavon(const Tessavon& other);
  Tessavon& operator=(const Tessavon&) = delete;
  ~Tessavon();

  void copySettings(const Tessavon& other);
  bool isLexiconLoaded() const { return lexiconLoaded; }

  // Output lines and the log file.
  void writeLine(const std::string& line);
  void reportError(const std::string& message);
  bool openLogFile(const std::string& name);
  // True when a log file is open and path names that same file, however it is written.
  bool isOpenLogFile(const std::string& path) const;

  // Language data.
  bool openLexicon();

  // Tasks.
  bool run();
  // Takes the task of a parameter record. Defined with the parameters library
  // (parameters/ApplyParameters.cpp), which links the engine; the engine never includes it.
  bool applyParameters(const Parameters& parameters);

  // Counting and checking.
  // The counts and the searches' table tests go through the installed algorithms: the fast set
  // unless a test puts another in its place (the set must outlive the engine's use of it).
  void useAlgorithms(const CountingAlgorithms& algorithms) { algorithms_ = &algorithms; }
  const CountingAlgorithms& algorithms() const { return *algorithms_; }
  // The indexes of the last completed load, which the fast algorithms read.
  const LexiconIndexes& lexiconIndexes() const { return *indexes_; }
  int countNeighbours(int length, const std::string& item);
  int sumBigramFrequencies(int bigramCount, const std::string& item);
  void checkItem(const std::string& item);
  void printDetails();
  std::string& convertFrenchInput(std::string& item);

  // Searches.
  void findWord();
  bool findWordForList(wordData& item);
  void generateNonWord();
  bool generateNonWordForList(wordData& item);
  bool isUsableAsBase(const std::string& entry) const;

  // ---- Task and settings ----
  int task = 0;
  int inLexicon = 0;
  std::string lexiconPath;
  int language = 0;
  bool detailedOutput = false;
  bool timeLimitOn = false;
  bool heuristicOn = false;
  bool linearSearch = false;
  bool timedOut = false;
  bool breakOnFailure = true;
  bool positionalConstraintOn = false;
  int neighbourConstraintOn = 0;
  int bigramConstraintOn = 0;
  int wildcardOn = 0;
  int forbiddenLettersOn = 0;
  int frequencyConstraintOn = 0;
  int legalBigramConstraintOn = 0;
  int minLegalBigramFrequency = 0;
  int minPositionalBigramFrequency = 0;
  std::string itemToCheck;
  std::string wildcard;
  std::string forbiddenLetters;
  float minLogFrequency = 0;
  float maxLogFrequency = 0;
  int minBigramFrequency = 0;
  int maxBigramFrequency = 0;
  int minNeighbours = 0;
  int maxNeighbours = 0;
  int nonWordLength = 0;
  int wordLength = 0;
  std::uint32_t timeLimitSeconds = 30;
  int maxCandidates = 1000000;
  std::uint32_t listLength = 0;
  std::string listFileName;
  bool loggingOn = false;
  std::string dataDirectory;
  bool listDetails = false;
  std::unique_ptr<std::ofstream> logStream;
  bool lexiconLoaded = false;
  platform::OutputPane* outputMemo = nullptr;

  // ---- Working buffers and results of the last operation ----
  std::string wordBuffer;
  std::string nonWordBuffer;
  std::string wildcardBuffer;
  float searchStartTime = 0;
  float searchTime = 0;
  float itemLogFrequency = 0;

  // ---- Language data ----
  std::vector<float> logFrequencies;
  std::array<std::array<int, kLatinLetters>, kLatinLetters> bigramTable{};
  std::array<std::array<int, kFrenchLetters>, kFrenchLetters> firstBigramTable{};
  std::array<std::array<int, kFrenchLetters>, kFrenchLetters> lastBigramTable{};
  std::vector<std::string> bigramNames;  // kLatinBigrams, in bigram-file order
  std::array<std::array<int, kFrenchLetters>, kFrenchLetters> frenchBigramTable{};
  std::vector<std::string> frenchBigramNames;  // kFrenchBigrams, in bigram-file order

  // ---- Results of the last check or search ----
  int nonWordFound = 0;
  int wordFound = 0;
  int candidateNeighbours = 0;
  // The first kNeighbourSlots distinct neighbours in lexicon order; neighbourCount counts them all.
  std::vector<std::string> neighbours;
  int candidateBigramSum = 0;
  int candidateCount = 0;
  int forbiddenLetterCount = 0;
  std::string forbiddenLetterBuffer;
  std::string previousEntry;

  // ---- The lexicon ----
  std::vector<std::string> spellings;
  int entryCount = 0;
  std::vector<int> spellingLengths;

  // ---- Working positions of the scans ----
  int entryIndex = 0;
  int bigramCount = 0;
  int itemLength = 0;
  int matchingLetters = 0;
  int neighbourCount = 0;
  int bigramSum = 0;
  std::vector<std::string> candidateBigrams;
  std::vector<std::uint32_t> candidateBigramFrequencies;
  std::string bigramPath;

 private:
  void performTask();
  int countLexiconLines();
  bool readLexicon();
  int readPositionalBigrams(const std::string& fileName, unsigned alphabetSize);

  void sizeTables();
  void copyTaskSettings(const Tessavon& other);
  bool readBigramFile(unsigned alphabetSize, std::vector<std::string>& names,
                      std::vector<int>& counts);
  void reportBadLine(const std::string& path, int lineNumber, const std::string& problem);
  // The current item's bigrams as the report lines show them, separated by one blank.
  std::string joinedBigrams() const;

  std::string logFileName;
  // The open log file's absolute name, which still finds it after the current folder changed.
  std::string logFilePath;
  // Lines of the lexicon file between counting and reading; emptied by the load.
  std::vector<std::string> lexiconLines;
  const CountingAlgorithms* algorithms_;
  std::unique_ptr<LexiconIndexes> indexes_;
};
