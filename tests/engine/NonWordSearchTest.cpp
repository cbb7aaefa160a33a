/*
 * Drives the engine's non-word search with scripted random draws and a stepped clock, then checks
 * the candidate built, the draws used, the verdict and the report lines. A test starts from a
 * fresh harness holding a small English lexicon, which some tests replace. The usual order is
 * prepare, then wildcard, forbidden letters or constraints, then the script or clock, and last the
 * search, because prepare sets the limits and task that a test may override. List items go through
 * generateNonWordForList, which returns its verdict, while the single search goes through
 * generateNonWord and is judged by engine state and output.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "engine/SearchSteps.h"
#include "engine/Tessavon.h"
#include "engine/uniformRandom.h"
#include "tests/support/EngineHarness.h"

namespace {

using testing_support::EngineHarness;
using testing_support::LexiconFixture;
using testing_support::Lines;

// Index:               0        1      2      3      4      5      6        7
const char* kEnglish[] = {"house", "cat", "bat", "hat", "cut", "a_b", "horse", "mouse"};

// Entries go in by array order, and the heuristic cases rely on that order when they turn draws
// into a start index. Inserting or moving a word changes which base word those cases reach.
LexiconFixture englishLexicon() {
  LexiconFixture fixture(English);
  for (const char* spelling : kEnglish) fixture.add(spelling, 1.0);
  // "hot" is the usual candidate: ho 2 (house, horse), ot made 5; first ho 2, last ot 1.
  fixture.setBigramFrequency("ot", 5).setPositionalCounts("ot", 0, 1);
  return fixture;
}

// Two entries, so a heuristic start index is taken modulo 2. Accented letters are single bytes,
// which makes "\xE9t\xE9" three letters long, the same length as "lit".
LexiconFixture frenchLexicon() {
  LexiconFixture fixture(French);
  fixture.add("\xE9t\xE9", 1.0).add("lit", 1.0);
  return fixture;
}

// GoogleTest builds a new fixture object for each test, so engine settings and table edits made in
// one test do not reach the next.
class NonWordSearchTest : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so no test searches an engine whose
  // lexicon failed to load.
  void SetUp() override { ASSERT_TRUE(h.load(englishLexicon())); }

  Tessavon& engine() { return *h.engine; }

  // One candidate per search: the candidate limit of 0 ends the search after the first.
  void prepare(int letters) {
    // The default is a list item. Tests that call generateNonWord set the task to NW_Generation
    // afterwards, so that task and entry point agree.
    engine().task = NW_Generation_List;
    engine().nonWordLength = letters;
    // The time limit must be off for the candidate limit to count; with it on, maxCandidates is
    // not looked at.
    engine().timeLimitOn = false;
    engine().maxCandidates = 0;
  }
  void setWildcard(const std::string& pattern) {
    engine().wildcardOn = 1;
    engine().wildcardBuffer = pattern;
  }
  void setForbidden(const std::string& letters) {
    engine().forbiddenLettersOn = 1;
    engine().forbiddenLetterBuffer = letters;
    // The engine keeps the number of forbidden letters apart from the buffer, so both are set
    // together here.
    engine().forbiddenLetterCount = static_cast<int>(letters.size());
  }
  // The draws the search took, from the given script.
  int drawsFor(const std::vector<int>& script, const std::function<void()>& search) {
    h.random.script(script);
    // Read after the script is set, so the difference covers the draws of this search alone,
    // whatever the counter stood at before.
    const int before = h.random.drawsTaken();
    search();
    return h.random.drawsTaken() - before;
  }
  bool listItem(wordData& item) { return engine().generateNonWordForList(item); }
  // For tests that need only the verdict; the filled record is dropped.
  bool listItem() {
    wordData item;
    return listItem(item);
  }

  EngineHarness h;
};

// ---- How a candidate is built, and in which order the draws are taken ----

struct Construction {
  // Also serves as the test's name suffix, so it must be unique and made only of letters, digits
  // or underscores.
  const char* name;
  int language;
  // Length of the non-word. Under the heuristic it also selects the base word: entries of another
  // length are passed over.
  int letters;
  // A star marks a free position and other characters are fixed. "c*t" with draw 14 gives "cot"
  // after one draw, and "zzz" needs none. With the heuristic the pattern does not steer the letter
  // change: "cat" becomes "czt", which is then rejected against "b*t".
  const char* wildcard;   // nullptr: off
  // A forbidden letter that was drawn is drawn again: with "o" forbidden, 3 gives d, 14 and 40
  // both give o and are dropped, 20 gives u and 6 gives g, so "dug" costs five draws. A forbidden
  // letter fixed by the pattern or inherited from the base word cannot be redrawn and rejects the
  // candidate.
  const char* forbidden;  // nullptr: off
  // Builds the candidate by changing one letter of a lexicon entry instead of drawing every
  // letter.
  bool heuristic;
  // Matters for the draws when wildcard and heuristic are both on: the list item then picks its
  // base word with the uniform generator and takes only two scripted draws, while the single
  // search takes five.
  bool list;  // a list item, else the single search
  // In heuristic mode three draws choose the start entry, the fourth the new letter and the fifth
  // its position. {1000, 2001, 7, 25, 4} starts at entry 7, "mouse", wraps past "house" to "cat",
  // then puts z at position 4 % 3 = 1, giving "czt".
  std::vector<int> draws;
  // A null pointer marks rows rejected before a whole word was built. French literals are split
  // after an escape such as \xF9 when a hex digit like "e" follows, since the compiler would
  // otherwise read it as part of the escape.
  const char* candidate;  // nullptr: not looked at
  // Fewer draws than usual show where the search gave up. An unusable base such as "a_b" costs the
  // three index draws and no letter or position draw.
  int drawsTaken;
  bool accepted;
};
// GoogleTest finds this overload by argument type and prints the row's name in messages instead of
// its raw bytes.
void PrintTo(const Construction& c, std::ostream* os) {
  *os << c.name;
}

class CandidateConstruction : public NonWordSearchTest,
                              public ::testing::WithParamInterface<Construction> {};

TEST_P(CandidateConstruction, DrawsInOrderAndBuildsTheCandidate) {
  const Construction& c = GetParam();
  if (c.language == French) {
    // Replaces the lexicon loaded by SetUp; the language comes with it and widens the alphabet for
    // free letters.
    ASSERT_TRUE(h.load(frenchLexicon()));
  }
  prepare(c.letters);
  if (c.wildcard != nullptr) setWildcard(c.wildcard);
  if (c.forbidden != nullptr) setForbidden(c.forbidden);
  engine().heuristicOn = c.heuristic;
  // Overrides the list task set by prepare, so this has to stay after that call.
  engine().task = c.list ? NW_Generation_List : NW_Generation;
  // The uniform generator only serves the base word of a list item under wildcard and heuristic.
  seedUniformRandom(-1);

  int taken = drawsFor(c.draws, [&] {
    if (c.list)
      listItem();
    else
      engine().generateNonWord();
  });

  EXPECT_EQ(taken, c.drawsTaken);
  if (c.candidate != nullptr) {
    EXPECT_EQ(engine().nonWordBuffer, c.candidate);
  }
  // The time limit is off here, yet timedOut is still set on rejection: it marks a search that
  // ended without a result, including one stopped by the candidate limit.
  EXPECT_EQ(engine().timedOut, !c.accepted);
  // The single attempt is counted even when it is rejected without any draw, as with the whole
  // alphabet forbidden.
  EXPECT_EQ(engine().candidateCount, 1);
}

// Heuristic start index: (r1 % 1000 * 1000000 + r2 % 1000 * 1000 + r3 % 1000) % 8 entries.
const std::vector<int> kFromEntry7 = {1000, 2001, 7};  // 1007 % 8 = 7, wraps on to "cat"
// Letter draws count from a = 0 and are reduced modulo the alphabet size: 29 % 26 = 3 is d. Free
// French letters use 39 values, with the accents from 26 to 38, so 26 is \xFC, 38 is \xF9 and 43 %
// 39 = 4 is e. The heuristic replacement stays within the 26 plain letters even in French: 27 % 26
// = 1 is b, which turns "lit" into "lib". Drawing the letter already in place gives back "cat",
// which is rejected as a lexicon entry.
INSTANTIATE_TEST_SUITE_P(
    AllModes, CandidateConstruction,
    ::testing::Values(
        Construction{
            "FreeLetters", English, 3, nullptr, nullptr, false, true, {3, 14, 6}, "dog", 3, true},
        Construction{"FreeLettersModulo26",
                     English,
                     3,
                     nullptr,
                     nullptr,
                     false,
                     true,
                     {29, 66, 6},
                     "dog",
                     3,
                     true},
        Construction{"FreeFrenchAlphabet",
                     French,
                     3,
                     nullptr,
                     nullptr,
                     false,
                     true,
                     {26, 38, 43},
                     "\xFC\xF9"
                     "e",
                     3,
                     true},
        Construction{"FreeForbiddenRedrawn",
                     English,
                     3,
                     nullptr,
                     "o",
                     false,
                     true,
                     {3, 14, 40, 20, 6},
                     "dug",
                     5,
                     true},
        Construction{"FreeEveryLetterForbidden",
                     English,
                     3,
                     nullptr,
                     "abcdefghijklmnopqrstuvwxyz",
                     false,
                     true,
                     {},
                     nullptr,
                     0,
                     false},
        Construction{"FrenchHasAccentsLeftToDraw",
                     French,
                     1,
                     nullptr,
                     "abcdefghijklmnopqrstuvwxyz",
                     false,
                     true,
                     {0, 26},
                     "\xFC",
                     2,
                     true},
        Construction{"PatternFreePositionDrawn",
                     English,
                     3,
                     "c*t",
                     nullptr,
                     false,
                     true,
                     {14},
                     "cot",
                     1,
                     true},
        Construction{"PatternWithoutFreePosition",
                     English,
                     3,
                     "zzz",
                     nullptr,
                     false,
                     true,
                     {},
                     "zzz",
                     0,
                     true},
        Construction{"PatternForbiddenFixedLetterRejectsAtOnce",
                     English,
                     3,
                     "x*z",
                     "x",
                     false,
                     true,
                     {5},
                     nullptr,
                     0,
                     false},
        Construction{"PatternForbiddenFreeLetterRedrawn",
                     English,
                     3,
                     "c*t",
                     "o",
                     false,
                     true,
                     {14, 8},
                     "cit",
                     2,
                     true},
        Construction{"HeuristicSingleWrapsToBase",
                     English,
                     3,
                     nullptr,
                     nullptr,
                     true,
                     false,
                     {1000, 2001, 7, 25, 4},
                     "czt",
                     5,
                     true},
        Construction{"HeuristicAloneListUsesLibraryDraws",
                     English,
                     3,
                     nullptr,
                     nullptr,
                     true,
                     true,
                     {1000, 2001, 7, 25, 4},
                     "czt",
                     5,
                     true},
        Construction{"HeuristicWildcardSingleUsesLibraryDraws",
                     English,
                     3,
                     "c*t",
                     nullptr,
                     true,
                     false,
                     {1000, 2001, 7, 25, 4},
                     "czt",
                     5,
                     true},
        Construction{"HeuristicWildcardMismatch",
                     English,
                     3,
                     "b*t",
                     nullptr,
                     true,
                     false,
                     {1000, 2001, 7, 25, 4},
                     "czt",
                     5,
                     false},
        // u = 0.41599935 * 8 entries: base 3, "hat"; then the letter and its position.
        Construction{"HeuristicWildcardListUsesUniform",
                     English,
                     3,
                     "h*t",
                     nullptr,
                     true,
                     true,
                     {14, 1},
                     "hot",
                     2,
                     true},
        Construction{"HeuristicUnusableBase",
                     English,
                     3,
                     nullptr,
                     nullptr,
                     true,
                     true,
                     {0, 0, 5},
                     nullptr,
                     3,
                     false},
        Construction{"HeuristicNoEntryOfTheLength",
                     English,
                     4,
                     nullptr,
                     nullptr,
                     true,
                     true,
                     {0, 0, 0},
                     nullptr,
                     3,
                     false},
        Construction{"HeuristicForbiddenBaseLetter",
                     English,
                     3,
                     nullptr,
                     "c",
                     true,
                     true,
                     {0, 0, 1, 25, 1},
                     "czt",
                     5,
                     false},
        Construction{"HeuristicSameLetterGivesTheWord",
                     English,
                     3,
                     nullptr,
                     nullptr,
                     true,
                     true,
                     {0, 0, 1, 0, 1},
                     "cat",
                     5,
                     false},
        Construction{"HeuristicFrenchReplacementIsLatin",
                     French,
                     3,
                     nullptr,
                     nullptr,
                     true,
                     true,
                     {0, 0, 1, 27, 2},
                     "lib",
                     5,
                     true}),
    [](const ::testing::TestParamInfo<Construction>& info) { return info.param.name; });

TEST_F(NonWordSearchTest, HeuristicOnAnEmptyLexiconRejectsEveryCandidate) {
  // Loading an empty lexicon must succeed; the search has to cope with having no base word.
  ASSERT_TRUE(h.load(LexiconFixture(English)));
  prepare(3);
  engine().heuristicOn = true;
  engine().maxCandidates = 3;
  // With no entries there is nothing to reduce a start index by, so the candidate is rejected
  // before a draw is taken.
  EXPECT_EQ(drawsFor({}, [&] { EXPECT_FALSE(listItem()); }), 0);
  // The search ends once the count exceeds the limit, so a limit of 3 gives four attempts.
  EXPECT_EQ(engine().candidateCount, 4);
}

TEST_F(NonWordSearchTest, EveryLetterForbiddenEndsAtTheTimeLimit) {
  prepare(2);
  // The alphabet is given backwards, so detecting that no letter is left must not depend on the
  // order of the buffer. Redrawing until an allowed letter turned up would never end here.
  setForbidden("zyxwvutsrqponmlkjihgfedcba");
  engine().timeLimitOn = true;
  engine().timeLimitSeconds = 2;
  // The start takes the first reading and the passes read 1, 2 and 3 s after it. Only 3 exceeds
  // the limit of 2, so two candidates are counted.
  h.clock.setStepPerReading(1000);
  EXPECT_FALSE(listItem());
  EXPECT_TRUE(engine().timedOut);
  EXPECT_EQ(engine().candidateCount, 2);
}

// ---- The tests a candidate must pass, on the candidate "hot" ----

struct CandidateTest {
  const char* name;
  // Runs after prepare and before the search, and may change engine tables as well as settings.
  std::function<void(Tessavon&)> configure;
  bool accepted;
};
void PrintTo(const CandidateTest& c, std::ostream* os) {
  *os << c.name;
}

class CandidateTests : public NonWordSearchTest,
                       public ::testing::WithParamInterface<CandidateTest> {};

TEST_P(CandidateTests, AcceptOrReject) {
  prepare(3);
  GetParam().configure(engine());
  // With a limit of one candidate these three draws are the whole search, so a rejection cannot be
  // hidden by a later candidate that passes.
  h.random.script({7, 14, 19});  // "hot"
  EXPECT_EQ(listItem(), GetParam().accepted);
  // The buffer keeps a rejected candidate too, which shows that the verdict was about "hot" and
  // not some other word.
  EXPECT_EQ(engine().nonWordBuffer, "hot");
}

INSTANTIATE_TEST_SUITE_P(
    InOrder, CandidateTests,
    ::testing::Values(CandidateTest{"NothingOn", [](Tessavon&) {}, true},
                      // ho 2, ot 5: a frequency equal to the minimum passes.
                      CandidateTest{"LegalEqualPasses",
                                    [](Tessavon& e) {
                                      e.legalBigramConstraintOn = 1;
                                      e.minLegalBigramFrequency = 2;
                                    },
                                    true},
                      CandidateTest{"LegalBelowRejects",
                                    [](Tessavon& e) {
                                      e.legalBigramConstraintOn = 1;
                                      // "ho" with 2 falls below 3 while "ot" with 5 does not; one
                                      // bigram under the minimum is enough to reject.
                                      e.minLegalBigramFrequency = 3;
                                    },
                                    false},
                      // First ho 2, last ot 1: the count must exceed the minimum.
                      CandidateTest{"PositionalAbove",
                                    [](Tessavon& e) {
                                      e.positionalConstraintOn = true;
                                      // Both counts, 2 for the first bigram and 1 for the last,
                                      // are greater than 0.
                                      e.minPositionalBigramFrequency = 0;
                                    },
                                    true},
                      CandidateTest{"PositionalLastEqualRejects",
                                    [](Tessavon& e) {
                                      e.positionalConstraintOn = true;
                                      // The first bigram passes with 2 > 1, so the rejection comes
                                      // from the last one, where 1 is not greater than 1.
                                      e.minPositionalBigramFrequency = 1;
                                    },
                                    false},
                      CandidateTest{"PositionalFirstEqualRejects",
                                    [](Tessavon& e) {
                                      e.positionalConstraintOn = true;
                                      e.minPositionalBigramFrequency = 2;
                                      // The indices are the letters o = 14 and t = 19. With 3 > 2
                                      // the last bigram passes, leaving the first, at 2, as the
                                      // only reason to reject.
                                      e.lastBigramTable[14][19] = 3;  // ot as last bigram: passes
                                    },
                                    false},
                      // One neighbour (hat).
                      CandidateTest{"NeighboursOnBounds",
                                    [](Tessavon& e) {
                                      e.neighbourConstraintOn = 1;
                                      // Minimum and maximum both equal the actual count, so the
                                      // range must include its two ends.
                                      e.minNeighbours = 1;
                                      e.maxNeighbours = 1;
                                    },
                                    true},
                      CandidateTest{"NeighboursBelow",
                                    [](Tessavon& e) {
                                      e.neighbourConstraintOn = 1;
                                      e.minNeighbours = 2;
                                      // The maximum is wide enough that only the minimum can
                                      // reject here.
                                      e.maxNeighbours = 5;
                                    },
                                    false},
                      CandidateTest{"NeighboursAbove",
                                    [](Tessavon& e) {
                                      e.neighbourConstraintOn = 1;
                                      e.minNeighbours = 0;
                                      // The upper bound is 0 and the one neighbour exceeds it; a
                                      // maximum of 0 is a real bound, not a way to switch the
                                      // check off.
                                      e.maxNeighbours = 0;
                                    },
                                    false},
                      // Sum 7.
                      CandidateTest{"BigramSumOnBounds",
                                    [](Tessavon& e) {
                                      e.bigramConstraintOn = 1;
                                      // The sum is 2 + 5 = 7 and sits on both ends of the range,
                                      // which are included.
                                      e.minBigramFrequency = 7;
                                      e.maxBigramFrequency = 7;
                                    },
                                    true},
                      CandidateTest{"BigramSumBelow",
                                    [](Tessavon& e) {
                                      e.bigramConstraintOn = 1;
                                      e.minBigramFrequency = 8;
                                      e.maxBigramFrequency = 100;
                                    },
                                    false},
                      CandidateTest{"BigramSumAbove",
                                    [](Tessavon& e) {
                                      e.bigramConstraintOn = 1;
                                      e.minBigramFrequency = 0;
                                      // Here 7 exceeds 6 while the minimum of 0 cannot reject, so
                                      // the upper bound alone decides.
                                      e.maxBigramFrequency = 6;
                                    },
                                    false}),
    [](const ::testing::TestParamInfo<CandidateTest>& info) { return info.param.name; });

TEST_F(NonWordSearchTest, ALexiconEntryIsRejected) {
  prepare(3);
  h.random.script({2, 0, 19});  // "cat"
  EXPECT_FALSE(listItem());
  // The value -1 means no neighbour count was made: the word is turned down as a lexicon entry
  // before its neighbours are counted.
  EXPECT_EQ(engine().candidateNeighbours, -1);
}

TEST_F(NonWordSearchTest, OneLetterNonWordHasNoBigrams) {
  prepare(1);
  engine().legalBigramConstraintOn = 1;
  // Any real bigram of the test lexicon would fail a minimum of 1000, so acceptance proves that a
  // one-letter word skips both bigram checks.
  engine().minLegalBigramFrequency = 1000;
  engine().positionalConstraintOn = true;
  engine().minPositionalBigramFrequency = 1000;
  h.random.script({16});
  wordData item;
  ASSERT_TRUE(listItem(item));
  EXPECT_EQ(item.spelling, "q");
  EXPECT_TRUE(item.bigrams.empty());
  EXPECT_EQ(item.bigramSum, 0u);
}

TEST_F(NonWordSearchTest, ListItemIsFilledFromTheCounts) {
  prepare(3);
  h.random.script({7, 14, 19});
  h.mark();
  wordData item;
  ASSERT_TRUE(listItem(item));
  EXPECT_EQ(item.spelling, "hot");
  EXPECT_EQ(item.neighbours, Lines{"hat"});
  EXPECT_EQ(item.bigrams, (Lines{"ho", "ot"}));
  // Same order as the bigrams above: 2 for "ho", 5 for "ot". The sum of 7 checked below is their
  // total.
  EXPECT_EQ(item.bigramFrequencies, (std::vector<std::uint32_t>{2, 5}));
  EXPECT_EQ(item.logFrequency, 0.0f);
  EXPECT_EQ(item.bigramSum, 7u);
  // Unlike the single search, a successful list item leaves nonWordFound alone and prints nothing;
  // the caller learns the result from the return value and the record.
  EXPECT_EQ(engine().nonWordFound, 0);
  EXPECT_FALSE(engine().timedOut);
  EXPECT_TRUE(h.newLines().empty());
}

TEST_F(NonWordSearchTest, FailedListItemReportsAndLeavesTheRecord) {
  prepare(3);
  h.random.script({2, 0, 19});
  h.mark();
  wordData item;
  EXPECT_FALSE(listItem(item));
  EXPECT_EQ(h.newLines(), Lines{"     -Operation timed out!"});
  // The record is filled only after a candidate is accepted, so a caller's item stays as it was
  // when the search fails.
  EXPECT_TRUE(item.spelling.empty());
  EXPECT_TRUE(item.neighbours.empty());
  EXPECT_TRUE(engine().timedOut);
}

// ---- The single search's report ----

TEST_F(NonWordSearchTest, SingleSearchReportsTheNonWord) {
  prepare(3);
  engine().task = NW_Generation;
  h.random.script({7, 14, 19});
  h.mark();
  engine().generateNonWord();
  // The clock stands still unless a test steps it, so the time is exactly zero. The bigrams are
  // listed in word order and 7 is their sum, 2 + 5. The closing empty string is the blank line
  // that ends the report.
  EXPECT_EQ(h.newLines(),
            (Lines{"     -Searching ... ", "          +Total search time: 0.0000    seconds",
                   "          +Found nonword which meets specified criteria: hot",
                   "          +Number of neighbors in the CELEX 1",
                   "          +Summated type bigram frequency (ho ot) in the CELEX: 7", ""}));
  EXPECT_EQ(engine().nonWordFound, 1);
  EXPECT_FALSE(engine().timedOut);
}

// A clock standing where its reading in seconds rounds up as a float: the time taken is zero,
// never below it.
TEST_F(NonWordSearchTest, TimeIsNeverNegative) {
  // Floats near 16777 are 1/512 apart, coarser than a millisecond, so the loop soon finds a
  // reading that rounds up. 16777.000 is exact and passes on; 16777.001 rounds to about
  // 16777.00195 and stops it. A start time kept as a float and taken from the exact reading would
  // then come out just below zero.
  std::uint32_t ms = 16777000;
  while (static_cast<double>(static_cast<float>(ms * 0.001)) <= ms * 0.001) ++ms;
  prepare(3);
  engine().task = NW_Generation;
  h.clock.setMilliseconds(ms);
  h.random.script({7, 14, 19});
  h.mark();
  engine().generateNonWord();
  // Stops the test before the index below could run past the end of a shorter report.
  ASSERT_GE(h.newLines().size(), 2u);
  EXPECT_EQ(h.newLines()[1], "          +Total search time: 0.0000    seconds");
}

TEST_F(NonWordSearchTest, CandidateLimitBuildsOneMoreThanTheLimit) {
  prepare(3);
  engine().task = NW_Generation;
  engine().maxCandidates = 5;
  engine().neighbourConstraintOn = 1;
  // Eight entries can never yield 100 neighbours, so every candidate fails whatever letters are
  // drawn, and no script is needed.
  engine().minNeighbours = 100;
  engine().maxNeighbours = 100;
  h.mark();
  engine().generateNonWord();
  // The limit is checked as "more than", so the sixth candidate is the one that ends the search.
  // The report quotes the limit of 5 and not this count.
  EXPECT_EQ(engine().candidateCount, 6);
  EXPECT_EQ(h.newLines(),
            (Lines{"     -Searching ... ", "          +The program has now generated 5 non-words.",
                   "          +None of them meets the specified criteria. Try narrowing your "
                   "search.",
                   ""}));
  EXPECT_EQ(engine().nonWordFound, 0);
  EXPECT_TRUE(engine().timedOut);
}

// Half a second per clock reading: the first reading starts the search, each pass reads once.
TEST_F(NonWordSearchTest, TimeLimitMarksEachSecondAndReportsTheCandidates) {
  prepare(3);
  engine().task = NW_Generation;
  engine().timeLimitOn = true;
  engine().timeLimitSeconds = 3;
  engine().neighbourConstraintOn = 1;
  engine().minNeighbours = 100;
  engine().maxNeighbours = 100;
  // Opened before the mark, so nothing printed while opening it can appear among the lines
  // compared below.
  ASSERT_TRUE(engine().openLogFile(h.dir.file("log.prn")));
  h.clock.setStepPerReading(500);
  h.mark();
  engine().generateNonWord();
  // Passes at 0.5 ... 3.0 s build six; a mark once more than a second has passed (1.5, 3.0).
  EXPECT_EQ(engine().candidateCount, 6);
  // At 1.0 s exactly one second has passed, which is not enough for a mark; 1.5 s gives the first.
  // The next interval starts there, so 2.5 s is again exactly one second and the second mark comes
  // at 3.0 s.
  EXPECT_EQ(
      h.newLines(),
      (Lines{"     -Searching ... ++", "          +Non-word generation has timed out",
             "          +The program has generated 6 non-words",
             "          +None of the generated non-words meets the specified criteria!", ""}));
  EXPECT_TRUE(engine().timedOut);
  // Released before the file is read back, since an open stream may still hold text in its buffer.
  engine().logStream.reset();
  // The log receives the same lines as the screen except for the progress marks, so the first line
  // ends right after the dots.
  EXPECT_EQ(h.dir.read("log.prn"),
            "     -Searching ... \n          +Non-word generation has timed out\n"
            "          +The program has generated 6 non-words\n"
            "          +None of the generated non-words meets the specified criteria!\n\n");
}

// Pairs a limit with a clock step to test the boundary: a reading equal to the limit still builds
// a candidate, a later one does not.
struct TimeLimitCase {
  std::uint32_t limitSeconds;
  std::uint32_t millisecondsPerReading;
  // Counts the passes whose reading is not above the limit. With 30 s and 10 s steps, 10, 20 and
  // 30 give 3; with 29 s only 10 and 20 do.
  int candidates;
};
void PrintTo(const TimeLimitCase& c, std::ostream* os) {
  *os << c.limitSeconds << " s limit, " << c.millisecondsPerReading << " ms per reading";
}

class TimeLimit : public NonWordSearchTest, public ::testing::WithParamInterface<TimeLimitCase> {};

TEST_P(TimeLimit, StopsOnlyOnceTheLimitIsPassed) {
  prepare(3);
  engine().timeLimitOn = true;
  engine().timeLimitSeconds = GetParam().limitSeconds;
  engine().maxCandidates = 0;  // not used while the time limit is on
  // An unreachable neighbour range keeps any candidate from being accepted, so only the clock can
  // end the search.
  engine().neighbourConstraintOn = 1;
  engine().minNeighbours = 100;
  engine().maxNeighbours = 100;
  h.clock.setStepPerReading(GetParam().millisecondsPerReading);
  h.mark();
  EXPECT_FALSE(listItem());
  EXPECT_EQ(engine().candidateCount, GetParam().candidates);
  EXPECT_EQ(h.newLines(), Lines{"     -Operation timed out!"});  // a list item marks nothing
}

// Passes read 10, 20, 30, 40 s: exactly 30 goes on.
INSTANTIATE_TEST_SUITE_P(ExactlyEqualContinues, TimeLimit,
                         ::testing::Values(TimeLimitCase{30, 10000, 3}, TimeLimitCase{29, 10000, 2},
                                           TimeLimitCase{3, 500, 6}),
                         [](const ::testing::TestParamInfo<TimeLimitCase>& info) {
                           // Built from both numbers to stay unique, for example
                           // "Limit30sReading10000ms". GoogleTest does not allow spaces or
                           // punctuation here, so the text from PrintTo could not be used.
                           return "Limit" + std::to_string(info.param.limitSeconds) + "sReading" +
                                  std::to_string(info.param.millisecondsPerReading) + "ms";
                         });

// ---- Base words ----

TEST_F(NonWordSearchTest, UsableBaseWords) {
  struct Case {
    const char* entry;
    bool usable;
  };
  // A hyphen, dot or underscore makes an entry unusable as a base, while accented letters are
  // accepted even with the English lexicon loaded. The empty string counts as usable because it
  // holds no character that would rule it out.
  for (const Case& c : {Case{"house", true}, Case{"ice-cream", false}, Case{"st.", false},
                        Case{"a_priori", false}, Case{"\xE9t\xE9", true}, Case{"", true}})
    EXPECT_EQ(engine().isUsableAsBase(c.entry), c.usable) << c.entry;
}

}  // namespace
