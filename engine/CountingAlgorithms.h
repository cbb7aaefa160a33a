// The seam between the engine and the ways it counts: every operation that would otherwise pass
// over the whole lexicon or over the bigram name tables goes through one of these pointers. The
// engine runs the fast set, built on the indexes of its last load. The plain set
// (engine/PlainCounting.h) is the definition of the counts; the differential test and the
// benchmark put it in the fast set's place and compare the two result for result.
#pragma once

#include <string>
#include <vector>

class Tessavon;

struct CountingAlgorithms {
  // The neighbour count with all its side results (slots, inLexicon, itemLogFrequency...).
  int (*countNeighbours)(Tessavon& engine, int length, const std::string& item);
  // The summated type bigram frequency, with the item's bigrams and their frequencies.
  int (*sumBigramFrequencies)(Tessavon& engine, int bigramCount, const std::string& item);
  // The legal and positional bigram tests of a non-word candidate (nonWordBuffer); each writes
  // the candidate's bigrams first.
  bool (*passesLegalBigramTest)(Tessavon& engine);
  bool (*passesPositionalBigramTest)(Tessavon& engine);
  // The heuristic's scan from start, wrapping once, to the first entry whose text has
  // nonWordLength characters; entryIndex holds the scan position, false when none has it.
  bool (*findBaseEntry)(Tessavon& engine, int start);
  // Every distinct neighbour of an item, in lexicon order, without the limit of the slots.
  std::vector<std::string> (*allNeighbours)(const Tessavon& engine, int length,
                                            const std::string& item);
};

// The engine's default: table look-ups and index probes.
const CountingAlgorithms& fastCountingAlgorithms();
