/*
 * Turns a loaded lexicon into the look-up structures that the fast counts probe: a neighbour index
 * over the spellings, a pair table for each alphabet, and the line numbers grouped by spelling
 * length. A build empties everything and refills it from the engine's vectors. The groups hold
 * line numbers, not text, so they are right only until the spellings change, and a new build must
 * follow.
 */
#include "engine/LexiconIndexes.h"

#include "engine/Tessavon.h"

namespace {

// The name list of one alphabet with its counts in name order: name n goes with the cell
// [n / a][n mod a] of each table.
template <typename Table, typename Positional>
void buildTables(BigramTables& tables, const std::vector<std::string>& names, const Table& counts,
                 const Positional& first, const Positional& last, size_t a) {
  std::vector<int> typeCounts(names.size()), firstCounts(names.size()), lastCounts(names.size());
  // Stops after a * a names, the cells of one table; later names keep zero counts. With a = 26,
  // name 30 reads cell [1][4].
  for (size_t n = 0; n < names.size() && n / a < a; ++n) {
    typeCounts[n] = counts[n / a][n % a];
    firstCounts[n] = first[n / a][n % a];
    lastCounts[n] = last[n / a][n % a];
  }
  tables.build(names, typeCounts, firstCounts, lastCounts);
}

}  // namespace

void LexiconIndexes::clear() {
  neighbours_.clear();
  latin_.clear();
  french_.clear();
  byLength_.clear();
  lengthStarts_.clear();
  scratch_.clear();
}

void LexiconIndexes::build(const Tessavon& engine) {
  clear();
  neighbours_.build(engine.spellings);
  buildTables(latin_, engine.bigramNames, engine.bigramTable, engine.firstBigramTable,
              engine.lastBigramTable, Tessavon::kLatinLetters);
  buildTables(french_, engine.frenchBigramNames, engine.frenchBigramTable, engine.firstBigramTable,
              engine.lastBigramTable, Tessavon::kFrenchLetters);

  const size_t lengths = Tessavon::kMaxSpellingLength + 1;
  // One extra place lets length l end where l + 1 starts.
  lengthStarts_.assign(lengths + 1, 0);
  // Counted one place up, so that the running sum below yields starts: spellings of lengths 2, 3
  // and 2 give starts 0, 2 and 3 for lengths 2, 3 and 4.
  for (const std::string& spelling : engine.spellings)
    if (spelling.size() < lengths) ++lengthStarts_[spelling.size() + 1];
  for (size_t l = 0; l < lengths; ++l) lengthStarts_[l + 1] += lengthStarts_[l];
  byLength_.resize(lengthStarts_[lengths]);
  // Moving write positions, kept apart so that lengthStarts_ stays intact.
  std::vector<size_t> next(lengthStarts_.begin(), lengthStarts_.end() - 1);
  // Going through the lines in order leaves each group ascending, which the binary search in
  // fastFindBaseEntry needs.
  for (size_t line = 0; line < engine.spellings.size(); ++line) {
    const size_t l = engine.spellings[line].size();
    if (l < lengths) byLength_[next[l]++] = static_cast<int>(line);
  }
  scratch_.reserve(256);
}

// Before a build, or for a length out of range, both ends are null, which callers see as an empty
// range.
const int* LexiconIndexes::linesOfLengthBegin(int length) const {
  if (length < 0 || static_cast<size_t>(length) + 1 >= lengthStarts_.size()) return nullptr;
  return byLength_.data() + lengthStarts_[static_cast<size_t>(length)];
}

const int* LexiconIndexes::linesOfLengthEnd(int length) const {
  if (length < 0 || static_cast<size_t>(length) + 1 >= lengthStarts_.size()) return nullptr;
  return byLength_.data() + lengthStarts_[static_cast<size_t>(length) + 1];
}

size_t LexiconIndexes::memoryBytes() const {
  return neighbours_.memoryBytes() + latin_.memoryBytes() + french_.memoryBytes() +
         byLength_.capacity() * sizeof(int) + lengthStarts_.capacity() * sizeof(size_t) +
         scratch_.capacity() * sizeof(int);
}
