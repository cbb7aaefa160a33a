// Finding real words: lexicon entries drawn at random positions, or one linear pass from a
// random start that wraps once to the top. The first entry that passes every test is taken.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/CountingAlgorithms.h"
#include "engine/NumberText.h"
#include "engine/SearchSteps.h"
#include "engine/Tessavon.h"
#include "engine/uniformRandom.h"

namespace search {
namespace {

constexpr int kEntriesPerMark = 10000;

}  // namespace

int drawLexiconPosition(int entryCount) {
  const float u = uniformRandom();
  if (entryCount <= 0) return 0;
  // In double, so that the product is exact and stays below entryCount for every u below 1.
  const int position = static_cast<int>(static_cast<double>(u) * entryCount);
  return position < entryCount ? position : entryCount - 1;
}

std::vector<std::string> allNeighbours(const Tessavon& engine, int length,
                                       const std::string& item) {
  return engine.algorithms().allNeighbours(engine, length, item);
}

bool neighboursInRange(const Tessavon& engine) {
  return engine.neighbourConstraintOn == 0 || (engine.candidateNeighbours >= engine.minNeighbours &&
                                               engine.candidateNeighbours <= engine.maxNeighbours);
}

bool bigramSumInRange(const Tessavon& engine) {
  return engine.bigramConstraintOn == 0 ||
         (engine.candidateBigramSum >= engine.minBigramFrequency &&
          engine.candidateBigramSum <= engine.maxBigramFrequency);
}

void fillListItem(const Tessavon& engine, const std::string& spelling, wordData& item) {
  item.spelling = spelling;
  if (engine.neighbourCount > static_cast<int>(engine.neighbours.size())) {
    // The count went on beyond the stored slots; the line must name every neighbour it counts.
    item.neighbours = allNeighbours(engine, engine.itemLength, spelling);
  } else {
    for (int k = 0; k < engine.neighbourCount; ++k)
      item.neighbours.push_back(engine.neighbours[static_cast<size_t>(k)]);
  }
  for (int k = 0; k < engine.bigramCount && k < static_cast<int>(engine.candidateBigrams.size()) &&
                  k < static_cast<int>(engine.candidateBigramFrequencies.size());
       ++k) {
    item.bigrams.push_back(engine.candidateBigrams[static_cast<size_t>(k)]);
    item.bigramFrequencies.push_back(engine.candidateBigramFrequencies[static_cast<size_t>(k)]);
  }
  item.logFrequency = engine.itemLogFrequency;
  item.bigramSum = static_cast<std::uint32_t>(engine.bigramSum);
}

bool passesWordFilters(const Tessavon& engine, int index) {
  const size_t i = static_cast<size_t>(index);
  const std::string& entry = engine.spellings[i];
  if (engine.spellingLengths[i] != engine.wordLength) return false;
  if (engine.frequencyConstraintOn != 0) {
    const float frequency = engine.logFrequencies[i];
    if (frequency < engine.minLogFrequency || frequency > engine.maxLogFrequency) return false;
  }
  if (engine.wildcardOn == 1) {
    // A pattern shorter than the word ends where a letter is wanted, and so matches nothing.
    for (int p = 0; p < engine.wordLength; ++p) {
      const char pattern = charAt(engine.wildcardBuffer, p);
      if (pattern != '*' && pattern != charAt(entry, p)) return false;
    }
  }
  if (engine.forbiddenLettersOn == 1) {
    for (int p = 0; p < engine.wordLength; ++p)
      if (isForbiddenLetter(engine, charAt(entry, p))) return false;
  }
  return true;
}

bool examineEntry(Tessavon& engine, int index) {
  engine.wordBuffer = engine.spellings[static_cast<size_t>(index)];
  if (!passesWordFilters(engine, index)) return false;
  // Both counts run for every entry that reaches them, whichever constraints are on: the report
  // and the list line show them.
  engine.candidateNeighbours = engine.countNeighbours(engine.itemLength, engine.wordBuffer);
  engine.candidateBigramSum = engine.sumBigramFrequencies(engine.bigramCount, engine.wordBuffer);
  if (!neighboursInRange(engine) || !bigramSumInRange(engine)) return false;
  engine.wordFound = 1;
  return true;
}

bool runWordSearch(Tessavon& engine, bool singleSearch) {
  long long examined = 0;
  // An entry of another length fails on its length alone, and its spelling need be copied into
  // wordBuffer only when it is the last entry the search examines.
  int lastSkipped = -1;
  auto examine = [&](int index) {
    if (engine.spellingLengths[static_cast<size_t>(index)] != engine.wordLength) {
      lastSkipped = index;
      return false;
    }
    lastSkipped = -1;
    return examineEntry(engine, index);
  };
  auto giveUp = [&] {
    if (lastSkipped >= 0) engine.wordBuffer = engine.spellings[static_cast<size_t>(lastSkipped)];
    return false;
  };
  auto countAndMark = [&] {
    ++examined;
    // The mark goes straight onto the pane's last line, so the log never sees it.
    if (examined % kEntriesPerMark == 0 && engine.outputMemo != nullptr)
      engine.outputMemo->appendToLastLine("+");
  };

  if (!engine.linearSearch) {
    // Independent draws: nothing remembers the entries already rejected.
    const long long drawLimit = (singleSearch ? 10LL : 1LL) * engine.entryCount;
    while (examined < drawLimit) {
      engine.entryIndex = drawLexiconPosition(engine.entryCount);
      if (singleSearch)
        countAndMark();
      else
        ++examined;
      if (examine(engine.entryIndex)) return true;
    }
    return giveUp();
  }

  // From the start to the end, then once more from the top to the end: the entries from the
  // start onward are seen twice before the search gives up.
  engine.entryIndex = drawLexiconPosition(engine.entryCount);
  bool wrapped = false;
  while (engine.entryIndex < engine.entryCount) {
    if (singleSearch) countAndMark();
    if (examine(engine.entryIndex)) return true;
    if (engine.entryIndex == engine.entryCount - 1 && !wrapped) {
      wrapped = true;
      engine.entryIndex = 0;
    } else {
      ++engine.entryIndex;
    }
  }
  return giveUp();
}

}  // namespace search

namespace {

void startWordSearch(Tessavon& engine) {
  engine.timedOut = false;
  engine.wordFound = 0;
  engine.itemLength = engine.wordLength;
  engine.bigramCount = engine.wordLength - 1;
  engine.inLexicon = 1;
}

}  // namespace

void Tessavon::findWord() {
  startWordSearch(*this);
  searchStartTime = search::secondsSinceStart();
  writeLine("     -Searching ...");
  const bool found = search::runWordSearch(*this, true);

  writeLine("");
  searchTime = search::secondsElapsed(*this);
  writeLine("          +Total search time: " + floatToText4(searchTime) + " seconds");
  if (found) {
    writeLine("          +Found word which meets specified criteria: " + wordBuffer);
    writeLine("          +Log Frequency Per Million: " + floatToText5(itemLogFrequency));
    const float frequency =
        static_cast<float>(std::pow(10.0, static_cast<double>(itemLogFrequency)));
    writeLine("          +Frequency Per Million: " + floatToText4(frequency));
    writeLine("          +Number of neighbors in the CELEX: " + std::to_string(neighbourCount));
    writeLine("          +Summated type bigram frequency (" + joinedBigrams() +
              ") in the CELEX: " + std::to_string(bigramSum));
  } else {
    writeLine("          +None of the words in the CELEX databse matches your request.");
    writeLine("          +Try broadening your criteria...");
  }
  writeLine("");
}

bool Tessavon::findWordForList(wordData& item) {
  startWordSearch(*this);
  if (!search::runWordSearch(*this, false)) return false;
  search::fillListItem(*this, wordBuffer, item);
  return true;
}
