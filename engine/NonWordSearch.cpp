// Generating non-words: candidates of the wanted length are built one at a time (random letters,
// a pattern with free positions, or a real word with one letter replaced) and tested until one
// passes or the search reaches its time or candidate limit. The order of the random draws is
// part of the result: a given seed always gives the same non-word.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/CountingAlgorithms.h"
#include "engine/DataFiles.h"
#include "engine/NumberText.h"
#include "engine/SearchSteps.h"
#include "engine/Tessavon.h"
#include "platform/Clock.h"
#include "platform/LibraryRandom.h"

namespace search {

// French draws its random letters from its whole alphabet, in bigram order.
using dataFiles::kFrenchAlphabet;

namespace {

// Positions beyond the end of the pattern are free.
char patternAt(const Tessavon& engine, int position) {
  return position < static_cast<int>(engine.wildcardBuffer.size())
             ? engine.wildcardBuffer[static_cast<size_t>(position)]
             : '*';
}

// Scans forward, wrapping once, to the first entry whose text has the wanted length; false when
// no entry has it. entryIndex holds the scan position.
bool findBaseEntry(Tessavon& engine, int start) {
  return engine.algorithms().findBaseEntry(engine, start);
}

// Fills every position in order: a fixed pattern letter is taken, a free one drawn anew while it
// is forbidden. A forbidden fixed letter, or a free position with no letter left to draw, rejects
// the candidate at once.
bool fillPositions(Tessavon& engine, bool usePattern, bool noLetterLeft) {
  const bool forbidding = engine.forbiddenLettersOn != 0;
  engine.nonWordBuffer.clear();
  for (int p = 0; p < engine.nonWordLength; ++p) {
    const char pattern = usePattern ? patternAt(engine, p) : '*';
    if (pattern != '*') {
      engine.nonWordBuffer.push_back(pattern);
      if (forbidding && isForbiddenLetter(engine, pattern)) return false;
      continue;
    }
    if (forbidding && noLetterLeft) return false;
    char letter = drawLetter(engine.language);
    while (forbidding && isForbiddenLetter(engine, letter)) letter = drawLetter(engine.language);
    engine.nonWordBuffer.push_back(letter);
  }
  return true;
}

}  // namespace

float secondsSinceStart() {
  return static_cast<float>(platform::millisecondsSinceStart() * 0.001);
}

float secondsElapsed(const Tessavon& engine) {
  // A double reading less the float start could fall below zero where the start rounded up.
  return secondsSinceStart() - engine.searchStartTime;
}

BaseDraw baseDrawFor(const Tessavon& engine, bool listItem) {
  return listItem && engine.wildcardOn != 0 ? BaseDraw::UniformRandom : BaseDraw::LibraryDraws;
}

char drawLetter(int language) {
  const int draw = platform::libraryRandom();
  if (language == French) return kFrenchAlphabet[draw % Tessavon::kFrenchLetters];
  return static_cast<char>('a' + draw % Tessavon::kLatinLetters);
}

char drawReplacementLetter() {
  return static_cast<char>('a' + platform::libraryRandom() % Tessavon::kLatinLetters);
}

bool isForbiddenLetter(const Tessavon& engine, char letter) {
  const int count = engine.forbiddenLetterCount;
  for (int k = 0; k < count && k < static_cast<int>(engine.forbiddenLetterBuffer.size()); ++k)
    if (engine.forbiddenLetterBuffer[static_cast<size_t>(k)] == letter) return true;
  return false;
}

bool everyLetterForbidden(const Tessavon& engine) {
  const int letters =
      engine.language == French ? Tessavon::kFrenchLetters : Tessavon::kLatinLetters;
  for (int k = 0; k < letters; ++k)
    if (!isForbiddenLetter(engine, kFrenchAlphabet[k])) return false;
  return true;
}

bool buildHeuristicCandidate(Tessavon& engine, BaseDraw draw) {
  // An empty lexicon has no base word; a length of 0 letters has no letter to replace.
  if (engine.entryCount <= 0 || engine.nonWordLength <= 0) return false;
  int start = 0;
  if (draw == BaseDraw::LibraryDraws) {
    const int r1 = platform::libraryRandom() % 1000;
    const int r2 = platform::libraryRandom() % 1000;
    const int r3 = platform::libraryRandom() % 1000;
    start = (r1 * 1000000 + r2 * 1000 + r3) % engine.entryCount;
  } else {
    start = drawLexiconPosition(engine.entryCount);
  }
  if (!findBaseEntry(engine, start)) return false;
  const std::string& base = engine.spellings[static_cast<size_t>(engine.entryIndex)];
  // An unusable base costs the pass; the next pass draws anew.
  if (!engine.isUsableAsBase(base)) return false;
  engine.nonWordBuffer = base;

  // The letter before the position; the letter may equal the one it replaces.
  const char letter = drawReplacementLetter();
  const int position = platform::libraryRandom() % engine.nonWordLength;
  engine.nonWordBuffer[static_cast<size_t>(position)] = letter;

  if (engine.wildcardOn != 0) {
    for (int p = 0; p < engine.nonWordLength; ++p) {
      const char pattern = patternAt(engine, p);
      if (pattern != '*' && pattern != engine.nonWordBuffer[static_cast<size_t>(p)]) return false;
    }
  }
  if (engine.forbiddenLettersOn != 0) {
    for (char c : engine.nonWordBuffer)
      if (isForbiddenLetter(engine, c)) return false;
  }
  return true;
}

bool buildPatternCandidate(Tessavon& engine, bool noLetterLeft) {
  return fillPositions(engine, true, noLetterLeft);
}

bool buildFreeCandidate(Tessavon& engine, bool noLetterLeft) {
  return fillPositions(engine, false, noLetterLeft);
}

bool buildCandidate(Tessavon& engine, BaseDraw draw, bool noLetterLeft) {
  if (engine.heuristicOn) return buildHeuristicCandidate(engine, draw);
  if (engine.wildcardOn != 0) return buildPatternCandidate(engine, noLetterLeft);
  return buildFreeCandidate(engine, noLetterLeft);
}

void writeCandidateBigrams(Tessavon& engine) {
  const int count = engine.bigramCount > 0 ? engine.bigramCount : 0;
  engine.candidateBigrams.assign(static_cast<size_t>(count), std::string());
  const std::string& candidate = engine.nonWordBuffer;
  for (int k = 0; k < count; ++k)
    engine.candidateBigrams[static_cast<size_t>(k)] = bigramAt(candidate, k);
}

// Both tests look the candidate's bigrams up in the language's name table; a bigram the table
// does not hold passes.
bool passesLegalBigramTest(Tessavon& engine) {
  return engine.algorithms().passesLegalBigramTest(engine);
}

bool passesPositionalBigramTest(Tessavon& engine) {
  return engine.algorithms().passesPositionalBigramTest(engine);
}

bool passesCountTests(Tessavon& engine) {
  engine.candidateNeighbours = engine.countNeighbours(engine.itemLength, engine.nonWordBuffer);
  engine.candidateBigramSum = engine.sumBigramFrequencies(engine.bigramCount, engine.nonWordBuffer);
  // Below 0: the candidate is a lexicon entry.
  return neighboursInRange(engine) && engine.candidateNeighbours >= 0 && bigramSumInRange(engine);
}

bool passesNonWordTests(Tessavon& engine) {
  // The cheap table tests first; the counts pass over the whole lexicon.
  if (engine.legalBigramConstraintOn != 0 && !passesLegalBigramTest(engine)) return false;
  if (engine.positionalConstraintOn && !passesPositionalBigramTest(engine)) return false;
  return passesCountTests(engine);
}

SearchEnd runNonWordSearch(Tessavon& engine, bool singleSearch) {
  engine.timedOut = false;
  engine.inLexicon = 0;
  engine.nonWordFound = 0;
  engine.nonWordBuffer.clear();
  if (singleSearch) engine.writeLine("     -Searching ... ");
  engine.itemLength = engine.nonWordLength;
  engine.bigramCount = engine.nonWordLength - 1;
  engine.searchStartTime = secondsSinceStart();
  engine.candidateCount = 0;

  const BaseDraw draw = baseDrawFor(engine, !singleSearch);
  const bool noLetterLeft = engine.forbiddenLettersOn != 0 && everyLetterForbidden(engine);
  float lastMark = 0.0f;
  for (;;) {
    engine.searchTime = secondsElapsed(engine);
    // An elapsed time exactly equal to the limit goes on.
    if (engine.timeLimitOn && engine.searchTime > static_cast<float>(engine.timeLimitSeconds))
      return SearchEnd::TimeLimit;
    if (singleSearch && engine.searchTime - lastMark > 1.0f) {
      // Straight onto the pane's last line: the log never sees the marks.
      if (engine.outputMemo != nullptr) engine.outputMemo->appendToLastLine("+");
      lastMark = engine.searchTime;
    }
    // Tested before the count is raised: one candidate more than the limit is built.
    if (!engine.timeLimitOn && engine.candidateCount > engine.maxCandidates)
      return SearchEnd::CandidateLimit;
    ++engine.candidateCount;
    if (buildCandidate(engine, draw, noLetterLeft) && passesNonWordTests(engine))
      return SearchEnd::Found;
  }
}

}  // namespace search

void Tessavon::generateNonWord() {
  switch (search::runNonWordSearch(*this, true)) {
    case search::SearchEnd::Found: {
      searchTime = search::secondsElapsed(*this);
      writeLine("          +Total search time: " + floatToText4(searchTime) + " seconds");
      nonWordFound = 1;
      writeLine("          +Found nonword which meets specified criteria: " + nonWordBuffer);
      writeLine("          +Number of neighbors in the CELEX " + std::to_string(neighbourCount));
      writeLine("          +Summated type bigram frequency (" + joinedBigrams() +
                ") in the CELEX: " + std::to_string(bigramSum));
      writeLine("");
      return;
    }
    case search::SearchEnd::TimeLimit:
      writeLine("          +Non-word generation has timed out");
      writeLine("          +The program has generated " + std::to_string(candidateCount) +
                " non-words");
      writeLine("          +None of the generated non-words meets the specified criteria!");
      writeLine("");
      break;
    case search::SearchEnd::CandidateLimit:
      writeLine("          +The program has now generated " + std::to_string(maxCandidates) +
                " non-words.");
      writeLine("          +None of them meets the specified criteria. Try narrowing your search.");
      writeLine("");
      break;
  }
  nonWordFound = 0;
  timedOut = true;
}

bool Tessavon::generateNonWordForList(wordData& item) {
  if (search::runNonWordSearch(*this, false) == search::SearchEnd::Found) {
    search::fillListItem(*this, nonWordBuffer, item);
    return true;
  }
  nonWordFound = 0;
  writeLine("     -Operation timed out!");
  timedOut = true;
  return false;
}

bool Tessavon::isUsableAsBase(const std::string& entry) const {
  return entry.find_first_of("-._") == std::string::npos;
}
