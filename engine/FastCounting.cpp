// The fast counts: each answers from the indexes of the last load what a pass over the lexicon or
// the bigram names would leave, side results included. The neighbour count finds the distinct
// neighbours with one probe per letter and then settles, from the lines on which they and the
// item stand, where the pass would have stopped and what it would have seen up to there.
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "engine/CountingAlgorithms.h"
#include "engine/DataFiles.h"
#include "engine/LexiconIndexes.h"
#include "engine/SearchSteps.h"
#include "engine/Tessavon.h"

namespace {

using search::bigramAt;
using search::charAt;

// The letters of an entry that equal the item's at the same place, as the pass counts them: it
// gives up after the second letter when the first two both differ.
int matchingLettersOf(const std::string& entry, const std::string& item, int length) {
  int matching = 0;
  for (int p = 0; p < length; ++p) {
    if (charAt(entry, p) == charAt(item, p)) ++matching;
    if (p == 1 && matching == 0) break;
  }
  return matching;
}

// The item as the letter comparison reads it: its first length characters, with end marks where
// it is shorter. Only lengths that some entry has are asked for.
std::string_view comparedKey(const std::string& item, int length, char (&room)[64]) {
  const size_t wanted = static_cast<size_t>(length);
  if (item.size() >= wanted) return std::string_view(item.data(), wanted);
  std::fill(room, room + sizeof room, '\0');
  std::copy(item.begin(), item.end(), room);
  return std::string_view(room, wanted);
}

// Every entry of a completed load has a text of exactly its length field (the load refuses any
// other line), so the entries the pass compares are those whose text has the item's length.
void findNeighbourIds(const LexiconIndexes& indexes, int length, const std::string& item,
                      std::vector<int>& ids) {
  ids.clear();
  if (!indexes.hasLength(length)) return;
  char room[64];
  indexes.neighbours().findNeighbours(comparedKey(item, length, room), ids);
}

void storeNeighbours(Tessavon& engine, const NeighbourIndex& index, const std::vector<int>& ids,
                     int counted) {
  const int stored = std::min(counted, Tessavon::kNeighbourSlots);
  for (int k = 0; k < stored; ++k)
    engine.neighbours.emplace_back(index.spelling(ids[static_cast<size_t>(k)]));
}

int fastCountNeighbours(Tessavon& engine, int length, const std::string& item) {
  engine.itemLogFrequency = 0.0f;
  engine.neighbourCount = 0;
  engine.neighbours.clear();
  engine.previousEntry.clear();
  engine.inLexicon = 0;
  const int lines = engine.entryCount;
  // No line examined: even the working letter count keeps its value.
  if (lines <= 0) return 0;

  const LexiconIndexes& indexes = engine.lexiconIndexes();
  const NeighbourIndex& index = indexes.neighbours();
  const bool nonWordGeneration = engine.task == NW_Generation || engine.task == NW_Generation_List;
  const bool mayStopEarly = engine.task == W_Generation && engine.neighbourConstraintOn == 1;

  std::vector<int>& ids = indexes.scratch();
  findNeighbourIds(indexes, length, item, ids);
  const int* exactBegin = nullptr;
  const int* exactEnd = nullptr;
  if (indexes.hasLength(length) && item.size() == static_cast<size_t>(length)) {
    const int id = index.idOf(item);
    if (id >= 0) {
      exactBegin = index.linesBegin(id);
      exactEnd = index.linesEnd(id);
    }
  }

  // A non-word search ends at the first line of the item, having met only the neighbours whose
  // first line comes before it.
  if (nonWordGeneration && exactBegin != exactEnd) {
    const int first = *exactBegin;
    int met = 0;
    while (met < static_cast<int>(ids.size()) &&
           index.firstLine(ids[static_cast<size_t>(met)]) < first)
      ++met;
    storeNeighbours(engine, index, ids, met);
    engine.inLexicon = 1;
    engine.neighbourCount = -1;
    engine.matchingLetters = 0;
    if (first > 0) engine.previousEntry = engine.spellings[static_cast<size_t>(first) - 1];
    return -1;
  }

  // The last line the pass examines, and the neighbours it has counted by then.
  int stop = lines - 1;
  bool stoppedEarly = false;
  int counted = static_cast<int>(ids.size());
  if (mayStopEarly) {
    if (engine.maxNeighbours < 0) {
      // Any count passes the maximum: the pass stops at the first line of the item's length.
      if (indexes.hasLength(length)) {
        stop = *indexes.linesOfLengthBegin(length);
        stoppedEarly = true;
        counted = !ids.empty() && index.firstLine(ids.front()) == stop ? 1 : 0;
      }
    } else if (counted > engine.maxNeighbours) {
      // Right after the first line of the neighbour that passes the maximum.
      counted = engine.maxNeighbours + 1;
      stop = index.firstLine(ids[static_cast<size_t>(counted) - 1]);
      stoppedEarly = true;
    }
  }

  const int* lastExact = nullptr;
  for (const int* line = exactBegin; line != exactEnd && *line <= stop; ++line) lastExact = line;
  if (lastExact != nullptr) {
    engine.inLexicon = 1;
    engine.itemLogFrequency = engine.logFrequencies[static_cast<size_t>(*lastExact)];
  }
  storeNeighbours(engine, index, ids, counted);
  engine.neighbourCount = counted;

  const std::string& stopEntry = engine.spellings[static_cast<size_t>(stop)];
  const std::string none;
  const std::string& before = stop > 0 ? engine.spellings[static_cast<size_t>(stop) - 1] : none;
  int matching = 0;
  if (engine.spellingLengths[static_cast<size_t>(stop)] == length && stopEntry != before)
    matching = matchingLettersOf(stopEntry, item, length);
  engine.matchingLetters = matching;
  engine.previousEntry = stoppedEarly ? before : stopEntry;
  return engine.neighbourCount;
}

const BigramTables& tablesOf(const Tessavon& engine) {
  const LexiconIndexes& indexes = engine.lexiconIndexes();
  return engine.language == French ? indexes.frenchBigrams() : indexes.latinBigrams();
}

int fastSumBigramFrequencies(Tessavon& engine, int bigramCount, const std::string& item) {
  engine.bigramSum = 0;
  const size_t count = bigramCount > 0 ? static_cast<size_t>(bigramCount) : 0;
  engine.candidateBigrams.assign(count, std::string());
  engine.candidateBigramFrequencies.assign(count, 0);
  for (size_t r = 0; r < count; ++r)
    engine.candidateBigrams[r] = bigramAt(item, static_cast<int>(r));

  const int language = engine.language;
  if (!dataFiles::isLanguage(language)) return engine.bigramSum;
  const BigramTables& tables = tablesOf(engine);
  std::uint32_t sum = 0;
  for (size_t r = 0; r < count; ++r) {
    const char a = engine.candidateBigrams[r][0];
    const char b = engine.candidateBigrams[r][1];
    if (!tables.named(a, b)) continue;
    engine.candidateBigramFrequencies[r] = static_cast<std::uint32_t>(tables.lastNamed(a, b));
    sum += static_cast<std::uint32_t>(tables.sum(a, b));
  }
  engine.bigramSum = static_cast<int>(sum);
  return engine.bigramSum;
}

bool fastPassesLegalBigramTest(Tessavon& engine) {
  search::writeCandidateBigrams(engine);
  const BigramTables& tables = tablesOf(engine);
  for (const std::string& bigram : engine.candidateBigrams) {
    if (bigram.size() < 2 || !tables.named(bigram[0], bigram[1])) continue;
    if (tables.smallest(bigram[0], bigram[1]) < engine.minLegalBigramFrequency) return false;
  }
  return true;
}

bool fastPassesPositionalBigramTest(Tessavon& engine) {
  search::writeCandidateBigrams(engine);
  if (engine.candidateBigrams.empty()) return true;
  const BigramTables& tables = tablesOf(engine);
  const std::string& first = engine.candidateBigrams.front();
  if (first.size() >= 2 && tables.named(first[0], first[1]) &&
      tables.asFirst(first[0], first[1]) <= engine.minPositionalBigramFrequency)
    return false;
  const std::string& last = engine.candidateBigrams.back();
  if (last.size() >= 2 && tables.named(last[0], last[1]) &&
      tables.asLast(last[0], last[1]) <= engine.minPositionalBigramFrequency)
    return false;
  return true;
}

bool fastFindBaseEntry(Tessavon& engine, int start) {
  const LexiconIndexes& indexes = engine.lexiconIndexes();
  const int* begin = indexes.linesOfLengthBegin(engine.nonWordLength);
  const int* end = indexes.linesOfLengthEnd(engine.nonWordLength);
  if (begin == end) {
    // The scan gives up on the last entry, the second time it reaches it.
    engine.entryIndex = engine.entryCount - 1;
    return false;
  }
  const int* found = std::lower_bound(begin, end, start);
  engine.entryIndex = found != end ? *found : *begin;
  return true;
}

std::vector<std::string> fastAllNeighbours(const Tessavon& engine, int length,
                                           const std::string& item) {
  const LexiconIndexes& indexes = engine.lexiconIndexes();
  std::vector<int> ids;
  findNeighbourIds(indexes, length, item, ids);
  std::vector<std::string> found;
  found.reserve(ids.size());
  for (int id : ids) found.emplace_back(indexes.neighbours().spelling(id));
  return found;
}

}  // namespace

const CountingAlgorithms& fastCountingAlgorithms() {
  static const CountingAlgorithms algorithms = {
      fastCountNeighbours,       fastSumBigramFrequencies,
      fastPassesLegalBigramTest, fastPassesPositionalBigramTest,
      fastFindBaseEntry,         fastAllNeighbours,
  };
  return algorithms;
}
