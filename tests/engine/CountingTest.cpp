/*
 * These tests call countNeighbours and sumBigramFrequencies directly and then read the results
 * both methods leave in the engine's members. The task is set before each neighbour count, because
 * it decides whether the count runs to the end of the lexicon and what it returns. Expected bigram
 * values come from the fixture, except where a test writes its own table. The French test builds
 * its own harness, since the shared fixture loads English.
 */
#include <gtest/gtest.h>

#include "engine/Tessavon.h"
#include "tests/support/EngineHarness.h"

namespace {

using testing_support::engineFixturePath;
using testing_support::EngineHarness;
using testing_support::LexiconFixture;
using testing_support::Lines;

// The distinct neighbours of "cat" in the English fixture, in lexicon order.
const Lines kCatNeighbours = {"bat", "caa", "cab", "cad", "cae", "caf", "cag", "cah", "cai",
                              "caj", "cak", "cal", "cam", "can", "cao", "cap", "caq", "car",
                              "cas", "cau", "cav", "caw", "cax", "cay", "caz", "cit", "cot",
                              "cut", "cwt", "eat", "fat", "gat", "hat", "kat", "lat", "mat",
                              "nat", "oat", "pat", "qat", "rat", "sat", "tat", "vat", "wat"};

// The count must not exceed the number of lines, because the iterator is moved without a check.
Lines firstOf(const Lines& lines, size_t count) {
  return Lines(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(count));
}

class CountingTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(h.load(english)); }

  // A negative length stands for the whole item. A test passes a length of its own to count on
  // fewer letters than the item has.
  int count(int task, const std::string& item, int length = -1) {
    h.engine->task = task;
    return h.engine->countNeighbours(length < 0 ? static_cast<int>(item.size()) : length, item);
  }

  LexiconFixture english =
      LexiconFixture::fromLexiconFile(English, engineFixturePath("celexENG.txt"));
  EngineHarness h;
};

TEST_F(CountingTest, NeighboursOfChecksAndSearches) {
  struct Case {
    int task;
    std::string item;
    int result;
    int inLexicon;
    float logFrequency;
    Lines stored;
  };
  // For the candidate "cat", a non-word search returns -1 as soon as it reaches that entry. The 19
  // neighbours from "bat" to "cas" stand before it in the lexicon and stay stored, while the log
  // frequency remains 0. A check of the same item runs on to all 45.
  for (const Case& c : {
           // One letter: every other one-letter entry, the item itself never.
           Case{W_Checking, "a", 2, 1, 4.3f, {"i", "o"}},
           Case{W_Checking, "e", 3, 0, 0.0f, {"a", "i", "o"}},
           // Two letters: one equal letter makes a neighbour, none does not.
           Case{W_Checking, "ax", 2, 0, 0.0f, {"an", "at"}},
           Case{NW_Checking, "ox", 1, 0, 0.0f, {"on"}},
           // More than 40 distinct neighbours: all counted, the first 40 kept; bat stands on two
           // consecutive lines, can on two distant ones, and each counts once.
           Case{W_Checking, "cat", 45, 1, 1.7f, firstOf(kCatNeighbours, 40)},
           Case{NW_Checking, "cat", 45, 1, 1.7f, firstOf(kCatNeighbours, 40)},
           Case{W_Generation_List, "cat", 45, 1, 1.7f, firstOf(kCatNeighbours, 40)},
           // Several matching lines: the frequency of the last one.
           Case{W_Checking,
                "bat",
                17,
                1,
                0.9f,
                {"cat", "eat", "fat", "gat", "hat", "kat", "lat", "mat", "nat", "oat", "pat", "qat",
                 "rat", "sat", "tat", "vat", "wat"}},
           Case{W_Checking, "house", 2, 1, 1.0f, {"horse", "mouse"}},
           // A non-word search meets its candidate in the lexicon.
           Case{NW_Generation, "cat", -1, 1, 0.0f, firstOf(kCatNeighbours, 19)},
           Case{NW_Generation_List, "cat", -1, 1, 0.0f, firstOf(kCatNeighbours, 19)},
           Case{NW_Generation, "cbt", 5, 0, 0.0f, {"cat", "cit", "cot", "cut", "cwt"}},
           Case{NW_Generation, "zzzzz", 0, 0, 0.0f, {}},
       }) {
    const std::string label = std::to_string(c.task) + " " + c.item;
    // The count has to run first, since the expectations below read the members it leaves behind.
    EXPECT_EQ(count(c.task, c.item), c.result) << label;
    EXPECT_EQ(h.engine->neighbourCount, c.result) << label;
    EXPECT_EQ(h.engine->inLexicon, c.inLexicon) << label;
    EXPECT_FLOAT_EQ(h.engine->itemLogFrequency, c.logFrequency) << label;
    EXPECT_EQ(h.engine->neighbours, c.stored) << label;
  }
}

// With a maximum of 10 the single search stops at the eleventh neighbour, which is enough to know
// that the limit is broken. The list search counts all 45 despite the limit, and so does the
// single search once the constraint is off.
TEST_F(CountingTest, SingleWordSearchStopsOncePastTheMaximum) {
  h.engine->neighbourConstraintOn = 1;
  h.engine->maxNeighbours = 10;
  EXPECT_EQ(count(W_Generation, "cat"), 11);
  EXPECT_EQ(h.engine->neighbours, firstOf(kCatNeighbours, 11));
  EXPECT_EQ(count(W_Generation_List, "cat"), 45);
  h.engine->neighbourConstraintOn = 0;
  EXPECT_EQ(count(W_Generation, "cat"), 45);
}

// On three letters "cats" agrees fully with the entry "cat", which is therefore no neighbour, and
// the result stays at 45.
TEST_F(CountingTest, LetterComparisonTakesTheFirstLengthCharacters) {
  // The exact match compares whole texts, so "cats" counted on three letters is no entry.
  EXPECT_EQ(count(W_Checking, "cats", 3), 45);
  EXPECT_EQ(h.engine->inLexicon, 0);
  EXPECT_EQ(h.engine->itemLogFrequency, 0.0f);
}

// The first count leaves 45 neighbours, a lexicon hit and a log frequency of 1.7. The second finds
// nothing and must clear all of these, or results would leak from one item into the next.
TEST_F(CountingTest, ResultsOfTheLastCountOnly) {
  count(W_Checking, "cat");
  count(W_Checking, "zzzzz");
  EXPECT_EQ(h.engine->neighbourCount, 0);
  EXPECT_TRUE(h.engine->neighbours.empty());
  EXPECT_EQ(h.engine->inLexicon, 0);
  EXPECT_EQ(h.engine->itemLogFrequency, 0.0f);
}

TEST_F(CountingTest, EmptyLexicon) {
  // This load replaces the lexicon from SetUp, so the zeros below come from a list without
  // entries.
  ASSERT_TRUE(h.load(LexiconFixture(English)));
  EXPECT_EQ(count(W_Checking, "cat"), 0);
  EXPECT_EQ(h.engine->inLexicon, 0);
  EXPECT_EQ(h.engine->itemLogFrequency, 0.0f);
}

TEST_F(CountingTest, BigramSumsAndSideResults) {
  // The cast gives the fixture's counts the unsigned type of the engine's stored frequencies, so
  // that the vectors can be compared directly.
  auto f = [&](const char* bigram) {
    return static_cast<std::uint32_t>(english.bigramFrequency(bigram));
  };
  struct Case {
    std::string item;
    Lines bigrams;
    std::vector<std::uint32_t> frequencies;
  };
  for (const Case& c : {
           Case{"cat", {"ca", "at"}, {f("ca"), f("at")}},
           Case{"house", {"ho", "ou", "us", "se"}, {f("ho"), f("ou"), f("us"), f("se")}},
           // Pairs outside the alphabet count 0 and are still listed.
           Case{"ice_cream",
                {"ic", "ce", "e_", "_c", "cr", "re", "ea", "am"},
                {f("ic"), f("ce"), 0, 0, f("cr"), f("re"), f("ea"), f("am")}},
           Case{"x-ray", {"x-", "-r", "ra", "ay"}, {0, 0, f("ra"), f("ay")}},
           Case{"\xe9t\xe9", {"\xe9t", "t\xe9"}, {0, 0}},
           Case{"Cat", {"Ca", "at"}, {0, f("at")}},
           Case{"a", {}, {}},
       }) {
    std::uint32_t expected = 0;
    for (std::uint32_t v : c.frequencies) expected += v;
    // An item has one bigram fewer than it has characters: "house" gives 4, and "a" gives 0, with
    // empty lists and a sum of 0.
    const int bigrams = static_cast<int>(c.item.size()) - 1;
    EXPECT_EQ(h.engine->sumBigramFrequencies(bigrams, c.item), static_cast<int>(expected))
        << c.item;
    EXPECT_EQ(h.engine->bigramSum, static_cast<int>(expected)) << c.item;
    EXPECT_EQ(h.engine->candidateBigrams, c.bigrams) << c.item;
    EXPECT_EQ(h.engine->candidateBigramFrequencies, c.frequencies) << c.item;
  }
  // Without this check, a fixture whose counts were all 0 would let the sums above agree while
  // proving little.
  EXPECT_GT(f("ca"), 0u);
}

// Without a known language there is no table to read, yet the pairs are still cut from the item
// and listed, each with a frequency of 0.
TEST_F(CountingTest, BigramSumOfAnUnknownLanguageIsZero) {
  h.engine->language = 0;
  EXPECT_EQ(h.engine->sumBigramFrequencies(2, "cat"), 0);
  EXPECT_EQ(h.engine->candidateBigrams, (Lines{"ca", "at"}));
  EXPECT_EQ(h.engine->candidateBigramFrequencies, (std::vector<std::uint32_t>{0, 0}));
}

TEST_F(CountingTest, EveryNameThatMatchesAddsItsCount) {
  std::string bigrams = "ab\t5\nab\t7\n";
  // The loop starts at 2 because two lines are already written, which brings the table to
  // kLatinBigrams lines.
  for (int i = 2; i < Tessavon::kLatinBigrams; ++i) bigrams += "zz\t0\n";
  h.dir.write("bigrENG.txt", bigrams);
  // The lexicon is opened again so that the engine reads the table just written.
  ASSERT_TRUE(h.engine->openLexicon());
  // Both lines for "ab" go into the sum, 5 + 7 = 12, while the frequency listed for the pair is
  // that of the last line, 7.
  EXPECT_EQ(h.engine->sumBigramFrequencies(1, "ab"), 12);
  EXPECT_EQ(h.engine->candidateBigramFrequencies, std::vector<std::uint32_t>{7});
}

TEST(FrenchCounting, AccentedLettersAreLettersOfTheAlphabet) {
  EngineHarness h;
  LexiconFixture french =
      LexiconFixture::fromLexiconFile(French, engineFixturePath("celexFRE.txt"));
  ASSERT_TRUE(h.load(french));
  h.engine->task = W_Checking;
  // "mer" has 42 distinct neighbours, accented ones among them.
  EXPECT_EQ(h.engine->countNeighbours(3, "mer"), 42);
  // The count goes on to 42, but the stored list stops at 40.
  EXPECT_EQ(h.engine->neighbours.size(), 40u);
  // The literal is split because "e" is a hexadecimal digit and would otherwise be read as part of
  // the escape.
  EXPECT_EQ(h.engine->neighbours[12],
            "\xe9"
            "er");
  // été stands on two distant lines: the later frequency, and counted once.
  EXPECT_EQ(h.engine->countNeighbours(3, "\xe9t\xe9"), 0);
  EXPECT_FLOAT_EQ(h.engine->itemLogFrequency, 1.4f);
  EXPECT_EQ(h.engine->countNeighbours(3, "est"), 0);
  EXPECT_FLOAT_EQ(h.engine->itemLogFrequency, 2.0f);
  EXPECT_EQ(h.engine->countNeighbours(1, "a"), 2);  // à and y
  EXPECT_EQ(h.engine->neighbours, (Lines{"\xe0", "y"}));

  const int sum = h.engine->sumBigramFrequencies(2, "\xe9t\xe9");
  EXPECT_EQ(
      h.engine->candidateBigramFrequencies,
      (std::vector<std::uint32_t>{static_cast<std::uint32_t>(french.bigramFrequency("\xe9t")),
                                  static_cast<std::uint32_t>(french.bigramFrequency("t\xe9"))}));
  EXPECT_EQ(sum, french.bigramFrequency("\xe9t") + french.bigramFrequency("t\xe9"));
  // A fixed nonzero value shows that the comparisons above do not merely match zero with zero.
  EXPECT_EQ(french.bigramFrequency("\xe9t"), 2);
  // Eight characters make seven pairs. The two with an underscore, "a_" and "_p", add 0, and "ri"
  // occurs twice and is added twice.
  EXPECT_EQ(h.engine->sumBigramFrequencies(7, "a_priori"),
            french.bigramFrequency("pr") + french.bigramFrequency("ri") +
                french.bigramFrequency("io") + french.bigramFrequency("or") +
                french.bigramFrequency("ri"));
}

}  // namespace
