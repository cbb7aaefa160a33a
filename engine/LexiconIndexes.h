// What the fast counts look up instead of passing over the loaded data: the neighbour index of
// the spellings, direct bigram tables for both alphabets, and the entries grouped by the length
// of their text. Built once at the end of every completed load, from the engine's own members,
// so that every answer is the one a pass over those members would give.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/BigramTables.h"
#include "engine/NeighbourIndex.h"

class Tessavon;

class LexiconIndexes {
 public:
  void build(const Tessavon& engine);
  void clear();

  const NeighbourIndex& neighbours() const { return neighbours_; }
  // The tables of the 26-letter languages and of French, as the name lists stand.
  const BigramTables& latinBigrams() const { return latin_; }
  const BigramTables& frenchBigrams() const { return french_; }

  // The lines whose text has exactly length characters, in file order.
  const int* linesOfLengthBegin(int length) const;
  const int* linesOfLengthEnd(int length) const;
  bool hasLength(int length) const {
    return linesOfLengthBegin(length) != linesOfLengthEnd(length);
  }

  // Working room for one count, so that counting allocates nothing once it has grown.
  std::vector<int>& scratch() const { return scratch_; }

  size_t memoryBytes() const;

 private:
  NeighbourIndex neighbours_;
  BigramTables latin_;
  BigramTables french_;
  std::vector<int> byLength_;              // line numbers grouped by text length
  std::vector<std::size_t> lengthStarts_;  // length -> first element in byLength_, one extra
  mutable std::vector<int> scratch_;
};
