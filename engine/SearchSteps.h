// The steps that the word and non-word searches are made of, over the engine's members: the
// random draws, the tests an entry or a candidate must pass, and the building of a non-word
// candidate. The searches of WordSearch.cpp and NonWordSearch.cpp run them in order; a faster
// search can reuse them and stay the same draw for draw and result for result.
#pragma once

#include <string>
#include <vector>

#include "engine/wordData.h"

class Tessavon;

namespace search {

// A lexicon position from the uniform generator: the integer part of u * entryCount, computed in
// double. 0 for an empty lexicon (the draw is still made).
int drawLexiconPosition(int entryCount);

// Fills a list record from the counts of the item just accepted: every one of its neighbours
// (beyond the stored slots too, so that a list line always names as many as it counts), its
// bigrams with their frequencies, its log frequency and its summated bigram frequency.
void fillListItem(const Tessavon& engine, const std::string& spelling, wordData& item);

// Every distinct neighbour of an item of the given length, in lexicon order: the spellings the
// neighbour count finds, without the limit of its stored slots.
std::vector<std::string> allNeighbours(const Tessavon& engine, int length, const std::string& item);

// ---- Search times ----

// The millisecond clock in seconds, as a float. A search's start and every later reading are taken
// this way, in the same precision, so that an elapsed time is never below zero.
float secondsSinceStart();
// The seconds since searchStartTime.
float secondsElapsed(const Tessavon& engine);

// ---- Words ----

// Tests 2 to 5 of an entry: length, frequency, pattern, forbidden letters. Cheap, no counting.
bool passesWordFilters(const Tessavon& engine, int index);
// The whole examination of one entry: wordBuffer, the filters, both counts and their ranges.
// Sets wordFound when the entry is accepted.
bool examineEntry(Tessavon& engine, int index);
// Random draws or the linear pass with its wrap; the single search also marks its progress.
bool runWordSearch(Tessavon& engine, bool singleSearch);

// ---- Non-words ----

// Where a heuristic candidate's base word starts: three library draws, or one uniform draw for a
// list item made under both the wildcard and the heuristic.
enum class BaseDraw { LibraryDraws, UniformRandom };
BaseDraw baseDrawFor(const Tessavon& engine, bool listItem);

// A random letter of the engine's alphabet (French: 39 letters), one library draw.
char drawLetter(int language);
// The heuristic's replacement letter: a to z in every language, one library draw.
char drawReplacementLetter();

bool isForbiddenLetter(const Tessavon& engine, char letter);
// True when no letter of the alphabet is left to draw.
bool everyLetterForbidden(const Tessavon& engine);

// Each builder writes the candidate into nonWordBuffer and returns false when the candidate is
// rejected while it is built (no base word, a forbidden letter that cannot be avoided...).
bool buildHeuristicCandidate(Tessavon& engine, BaseDraw draw);
bool buildPatternCandidate(Tessavon& engine, bool noLetterLeft);
bool buildFreeCandidate(Tessavon& engine, bool noLetterLeft);
// Chooses the way by the wildcard and heuristic switches.
bool buildCandidate(Tessavon& engine, BaseDraw draw, bool noLetterLeft);

// The candidate's bigrams into candidateBigrams, as the bigram tests read them.
void writeCandidateBigrams(Tessavon& engine);
bool passesLegalBigramTest(Tessavon& engine);
bool passesPositionalBigramTest(Tessavon& engine);
// Both counts, then the neighbour range, the lexicon entry and the bigram sum range.
bool passesCountTests(Tessavon& engine);
// The tests in their order, each only when switched on (the counts always).
bool passesNonWordTests(Tessavon& engine);

enum class SearchEnd { Found, TimeLimit, CandidateLimit };
// The whole search loop with both stop rules; the single search writes its opening line and
// marks its progress.
SearchEnd runNonWordSearch(Tessavon& engine, bool singleSearch);

// ---- Shared by the searches and the counts ----

// A character of a text, or '\0' at and beyond its end, where a spelling ends: an entry and an
// item of different lengths differ there, and a bigram that runs past the end holds it.
inline char charAt(const std::string& text, int position) {
  return position >= 0 && position < static_cast<int>(text.size())
             ? text[static_cast<size_t>(position)]
             : '\0';
}

// The bigram that starts at a position: two characters, either of them '\0' past the end.
inline std::string bigramAt(const std::string& text, int position) {
  return {charAt(text, position), charAt(text, position + 1)};
}

// The ranges of the counts just made (candidateNeighbours, candidateBigramSum), each passed when
// its constraint is off. A word and a non-word are held to them alike.
bool neighboursInRange(const Tessavon& engine);
bool bigramSumInRange(const Tessavon& engine);

}  // namespace search
