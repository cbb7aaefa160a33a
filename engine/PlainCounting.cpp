/*
 * Linear scans over the engine's lexicon and bigram names count neighbours, sum bigram
 * frequencies, test a candidate's bigrams and find a base entry. The functions reach callers only
 * through the CountingAlgorithms table built at the end. Apart from the listing of all neighbours,
 * which leaves the engine as it is, they write their working state into its members, so each call
 * overwrites what the one before left there.
 */
#include "engine/PlainCounting.h"

#include <cstdint>
#include <string>
#include <vector>

#include "engine/DataFiles.h"
#include "engine/SearchSteps.h"
#include "engine/Tessavon.h"

namespace {

using search::bigramAt;
using search::charAt;

// Only the first two characters are compared, so a longer name still matches; a text shorter than
// two characters matches nothing.
bool nameBears(const std::string& name, const std::string& bigram) {
  return name.size() >= 2 && bigram.size() >= 2 && name[0] == bigram[0] && name[1] == bigram[1];
}

// The bigram name table of the engine's language and the type frequency at a name's position.
struct BigramNames {
  // A reference into the engine, so a BigramNames must not outlive the engine it came from.
  const std::vector<std::string>& names;
  int alphabetSize;
};

BigramNames namesOf(const Tessavon& engine) {
  if (engine.language == French) return {engine.frenchBigramNames, Tessavon::kFrenchLetters};
  return {engine.bigramNames, Tessavon::kLatinLetters};
}

// A name's position in the list encodes its table cell, row times alphabet size plus column: with
// 39 letters, number 80 is row 2, column 2. Reordering the names would therefore attach wrong
// frequencies.
int typeFrequencyAt(const Tessavon& engine, int number) {
  if (engine.language == French)
    return engine
        .frenchBigramTable[number / Tessavon::kFrenchLetters][number % Tessavon::kFrenchLetters];
  return engine.bigramTable[number / Tessavon::kLatinLetters][number % Tessavon::kLatinLetters];
}

// A neighbour has the item's length and differs from it in exactly one position. Returns the
// number of distinct neighbours, or -1 when a non-word search meets its candidate in the lexicon.
int plainCountNeighbours(Tessavon& engine, int length, const std::string& item) {
  engine.itemLogFrequency = 0.0f;
  engine.neighbourCount = 0;
  engine.neighbours.clear();
  // Entry index of every distinct neighbour of this count, beyond the stored slots too.
  std::vector<int> neighbourEntries;
  engine.previousEntry.clear();
  engine.inLexicon = 0;
  const int task = engine.task;
  const bool nonWordGeneration = task == NW_Generation || task == NW_Generation_List;
  // Stopping early leaves a count of maxNeighbours + 1 and the rest of the lexicon unread, so
  // inLexicon and itemLogFrequency may not be final then.
  const bool mayStopEarly = task == W_Generation && engine.neighbourConstraintOn == 1;

  for (int i = 0; i < engine.entryCount; ++i) {
    const std::string& entry = engine.spellings[static_cast<size_t>(i)];
    engine.matchingLetters = 0;
    if (engine.spellingLengths[static_cast<size_t>(i)] == length) {
      if (item == entry) {
        engine.inLexicon = 1;
        if (nonWordGeneration) {
          engine.neighbourCount = -1;
          return -1;
        }
        // If the spelling occurs on several lines, the last one's frequency stays.
        engine.itemLogFrequency = engine.logFrequencies[static_cast<size_t>(i)];
      }
      // A spelling repeated on consecutive lines counts once.
      if (entry != engine.previousEntry) {
        bool givenUp = false;
        for (int p = 0; p < length; ++p) {
          if (charAt(entry, p) == charAt(item, p)) ++engine.matchingLetters;
          // Two mismatches already rule a neighbour out: "bank" against "tusk" ends here after b/t
          // and a/u. One-letter items never get this far, and any other single letter is their
          // neighbour.
          if (p == 1 && engine.matchingLetters == 0) {
            givenUp = true;
            break;
          }
        }
        // For "bank", "band" matches 3 of 4 letters and counts; the item itself matches all 4 and
        // does not.
        if (!givenUp && engine.matchingLetters == length - 1) {
          bool known = false;
          // Catches repeats that are not consecutive. The search runs over entry indexes because
          // engine.neighbours stops growing at kNeighbourSlots and would miss later ones.
          for (int seen : neighbourEntries)
            if (engine.spellings[static_cast<size_t>(seen)] == entry) {
              known = true;
              break;
            }
          if (!known) {
            neighbourEntries.push_back(i);
            if (static_cast<int>(engine.neighbours.size()) < Tessavon::kNeighbourSlots)
              engine.neighbours.push_back(entry);
            ++engine.neighbourCount;
          }
        }
        // A single word search rejects the candidate anyway once the count passes the maximum.
        if (mayStopEarly && engine.neighbourCount > engine.maxNeighbours)
          return engine.neighbourCount;
      }
    }
    // Set for entries of other lengths too, so it is always the line directly before.
    engine.previousEntry = entry;
  }
  return engine.neighbourCount;
}

// Each position adds its own frequency, so a bigram occurring twice in the item counts twice. A
// negative count is treated as zero.
int plainSumBigramFrequencies(Tessavon& engine, int bigramCount, const std::string& item) {
  engine.bigramSum = 0;
  const size_t count = bigramCount > 0 ? static_cast<size_t>(bigramCount) : 0;
  engine.candidateBigrams.assign(count, std::string());
  engine.candidateBigramFrequencies.assign(count, 0);
  for (size_t r = 0; r < count; ++r) {
    engine.candidateBigrams[r] = bigramAt(item, static_cast<int>(r));
  }

  // With an unknown language the bigrams are still written, with zero frequencies and a zero sum.
  if (!dataFiles::isLanguage(engine.language)) return engine.bigramSum;
  const BigramNames table = namesOf(engine);
  for (size_t r = 0; r < count; ++r) {
    for (size_t n = 0; n < table.names.size(); ++n) {
      if (!nameBears(table.names[n], engine.candidateBigrams[r])) continue;
      const int frequency = typeFrequencyAt(engine, static_cast<int>(n));
      engine.candidateBigramFrequencies[r] = static_cast<std::uint32_t>(frequency);
      engine.bigramSum += frequency;
    }
  }
  return engine.bigramSum;
}

// The number of the first name bearing the bigram, or -1.
int firstNameNumber(const BigramNames& table, const std::string& bigram) {
  for (size_t n = 0; n < table.names.size(); ++n)
    if (nameBears(table.names[n], bigram)) return static_cast<int>(n);
  return -1;
}

// One bigram below the minimum fails the candidate; without any bigrams it passes.
bool plainPassesLegalBigramTest(Tessavon& engine) {
  search::writeCandidateBigrams(engine);
  const BigramNames table = namesOf(engine);
  for (const std::string& bigram : engine.candidateBigrams) {
    // A bigram the table does not hold passes; a frequency equal to the minimum passes.
    for (size_t n = 0; n < table.names.size(); ++n)
      if (nameBears(table.names[n], bigram) &&
          typeFrequencyAt(engine, static_cast<int>(n)) < engine.minLegalBigramFrequency)
        return false;
  }
  return true;
}

bool plainPassesPositionalBigramTest(Tessavon& engine) {
  search::writeCandidateBigrams(engine);
  // front() and back() below need at least one bigram. With exactly one, it must pass both the
  // first and the last table.
  if (engine.candidateBigrams.empty()) return true;
  const BigramNames table = namesOf(engine);
  const int a = table.alphabetSize;
  // The count must exceed the minimum; a bigram missing from the table passes.
  const int first = firstNameNumber(table, engine.candidateBigrams.front());
  if (first >= 0 &&
      engine.firstBigramTable[first / a][first % a] <= engine.minPositionalBigramFrequency)
    return false;
  const int last = firstNameNumber(table, engine.candidateBigrams.back());
  if (last >= 0 &&
      engine.lastBigramTable[last / a][last % a] <= engine.minPositionalBigramFrequency)
    return false;
  return true;
}

// Scans forward, wrapping once, to the first entry whose text has the wanted length; false when
// no entry has it. entryIndex holds the scan position.
bool plainFindBaseEntry(Tessavon& engine, int start) {
  const size_t wanted = static_cast<size_t>(engine.nonWordLength);
  // The start must be a valid index into a non-empty lexicon, since the entry is read before any
  // bound is checked.
  engine.entryIndex = start;
  bool wrapped = false;
  for (;;) {
    if (engine.spellings[static_cast<size_t>(engine.entryIndex)].size() == wanted) return true;
    if (engine.entryIndex == engine.entryCount - 1) {
      // Reaching the last entry a second time ends the scan. With 5 entries and start 3 it reads
      // 3, 4, 0, 1, 2, 3, 4 and then fails.
      if (wrapped) return false;
      wrapped = true;
      engine.entryIndex = 0;
    } else {
      ++engine.entryIndex;
    }
  }
}

// Uses the same one-letter rule as the count but without slot limit or early stop; a repeated
// spelling keeps its first place in lexicon order.
std::vector<std::string> plainAllNeighbours(const Tessavon& engine, int length,
                                            const std::string& item) {
  std::vector<std::string> found;
  for (int i = 0; i < engine.entryCount; ++i) {
    if (engine.spellingLengths[static_cast<size_t>(i)] != length) continue;
    const std::string& entry = engine.spellings[static_cast<size_t>(i)];
    int matching = 0;
    for (int p = 0; p < length; ++p)
      if (charAt(entry, p) == charAt(item, p)) ++matching;
    if (matching != length - 1) continue;
    bool known = false;
    for (const std::string& seen : found)
      if (seen == entry) {
        known = true;
        break;
      }
    if (!known) found.push_back(entry);
  }
  return found;
}

}  // namespace

const CountingAlgorithms& plainCountingAlgorithms() {
  // The initialisers are matched by position, so their order must follow the members of
  // CountingAlgorithms. Being static, the table stays valid for engines that keep a pointer to it.
  static const CountingAlgorithms algorithms = {
      plainCountNeighbours,       plainSumBigramFrequencies,
      plainPassesLegalBigramTest, plainPassesPositionalBigramTest,
      plainFindBaseEntry,         plainAllNeighbours,
  };
  return algorithms;
}
