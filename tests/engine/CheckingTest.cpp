/*
 * These tests compare, line by line, the report that checkItem prints for an item and the details
 * that printDetails adds. The check helper puts the item in the engine's buffer, runs the check
 * and returns the lines printed since its mark. Expected bigram sums come from the loaded lexicon
 * fixture, while neighbour counts and frequencies are written out as literals. The details tests
 * rely on results that an earlier check or count left in the engine, so the order of calls within
 * them matters.
 */
#include <gtest/gtest.h>

#include "engine/Tessavon.h"
#include "tests/support/EngineHarness.h"

namespace {

using testing_support::engineFixturePath;
using testing_support::EngineHarness;
using testing_support::LexiconFixture;
using testing_support::Lines;

const std::string kBigramLine = "          +Summated type bigram frequency <";
const std::string kNeighbourLine = "          +Number of neighbors in the CELEX: ";

// GoogleTest builds a new fixture object for each test, so engine state does not pass from one
// test to the next. A failed load in SetUp is fatal and keeps the test body from running.
class CheckingTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(h.load(english)); }

  // Checks an item the way the dispatcher hands it over: in the task's buffer, with its
  // length, capped at 40.
  Lines check(int task, const std::string& item, bool details = false) {
    Tessavon& e = *h.engine;
    e.task = task;
    const int length = std::min(static_cast<int>(item.size()), Tessavon::kMaxCheckedItemLength);
    // The task decides which buffer and length are filled: NW_Checking takes the non-word pair,
    // and other tasks the word pair.
    std::string& buffer = task == NW_Checking ? e.nonWordBuffer : e.wordBuffer;
    buffer = item;
    (task == NW_Checking ? e.nonWordLength : e.wordLength) = length;
    // The mark is set just before the check, so the lines of an earlier check in the same test are
    // not returned again.
    h.mark();
    e.checkItem(buffer);
    if (details) e.printDetails();
    return h.newLines();
  }
  // Adds the fixture's own counts, so the expected totals follow the lexicon file. A bigram listed
  // twice is added twice.
  std::string sum(std::initializer_list<const char*> bigrams) const {
    int total = 0;
    for (const char* b : bigrams) total += english.bigramFrequency(b);
    return std::to_string(total);
  }

  LexiconFixture english =
      LexiconFixture::fromLexiconFile(English, engineFixturePath("celexENG.txt"));
  EngineHarness h;
};

// The full word form has seven lines, the last one empty. Frequencies are padded on the right to
// nine columns and the neighbour count to five, so the trailing spaces in these literals matter.
TEST_F(CheckingTest, WordThatIsAnEntry) {
  EXPECT_EQ(
      check(W_Checking, "house"),
      (Lines{"     -Checking word/non-word...", "          +Results for the word 'house'",
             "          +Log Frequency Per Million: 1.0000   ",
             "          +Frequency Per Million: 10.0000  ", kNeighbourLine + "2    ",
             kBigramLine + "ho ou us se> in the CELEX: " + sum({"ho", "ou", "us", "se"}), ""}));
}

// 10 to the power 1.7 is 50.1187. The count of 45 is the full number of neighbours, although only
// 40 of them are stored.
TEST_F(CheckingTest, WordFrequencyIsTenToTheLogFrequency) {
  Lines lines = check(W_Checking, "cat");
  EXPECT_EQ(lines[2], "          +Log Frequency Per Million: 1.7000   ");
  EXPECT_EQ(lines[3], "          +Frequency Per Million: 50.1187  ");
  EXPECT_EQ(lines[4], kNeighbourLine + "45   ");
}

// The warning comes before the results, which take the nonword form: with no entry there are no
// frequency lines, and the report has six lines.
TEST_F(CheckingTest, WordThatIsNoEntry) {
  EXPECT_EQ(
      check(W_Checking, "cbt"),
      (Lines{"     -Checking word/non-word...",
             "          +Warning: cbt is not a valid word because it is not present in CELEX!",
             "          +Results for the nonword cbt:", kNeighbourLine + "5    ",
             kBigramLine + "cb bt> in the CELEX: " + sum({"cb", "bt"}), ""}));
}

// The form of the results follows the lexicon and not the task. A non-word check that meets an
// entry prints its warning and then the word form with both frequencies.
TEST_F(CheckingTest, NonWordThatIsAnEntry) {
  EXPECT_EQ(
      check(NW_Checking, "house"),
      (Lines{"     -Checking word/non-word...",
             "          +Warning: house is not a valid nonword because it is present in CELEX!",
             "          +Results for the word 'house'",
             "          +Log Frequency Per Million: 1.0000   ",
             "          +Frequency Per Million: 10.0000  ", kNeighbourLine + "2    ",
             kBigramLine + "ho ou us se> in the CELEX: " + sum({"ho", "ou", "us", "se"}), ""}));
}

// A missing entry is what a non-word check hopes for, so there is no warning and the neighbour
// line moves up to index 2.
TEST_F(CheckingTest, NonWordThatIsNoEntry) {
  EXPECT_EQ(check(NW_Checking, "cbt"),
            (Lines{"     -Checking word/non-word...",
                   "          +Results for the nonword cbt:", kNeighbourLine + "5    ",
                   kBigramLine + "cb bt> in the CELEX: " + sum({"cb", "bt"}), ""}));
}

// One letter makes 1 - 1 = 0 bigrams, which leaves the angle brackets empty and the sum at 0.
// Neighbours are still counted.
TEST_F(CheckingTest, OneLetterItemHasNoBigrams) {
  Lines lines = check(NW_Checking, "e");
  EXPECT_EQ(lines[2], kNeighbourLine + "3    ");
  EXPECT_EQ(lines[3], kBigramLine + "> in the CELEX: 0");
}

TEST_F(CheckingTest, ItemLongerThanFortyIsCountedOnItsFirstForty) {
  const std::string item(45, 'a');
  Lines lines = check(W_Checking, item);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[1], "          +Warning: " + item +
                          " is not a valid word because it is not present in CELEX!");
  EXPECT_EQ(lines[2], "          +Results for the nonword " + item + ":");
  // Forty letters make 39 bigrams: one "aa" to start with and 38 more from the loop. The item's
  // name, by contrast, is printed with all 45 letters.
  std::string bigrams = "aa";
  for (int i = 1; i < 39; ++i) bigrams += " aa";
  EXPECT_EQ(lines[4], kBigramLine + bigrams +
                          "> in the CELEX: " + std::to_string(39 * english.bigramFrequency("aa")));
}

// The first check leaves the 45 neighbours of "cat" in the engine. Under W_Generation checkItem
// still prints a report for "zzz" but makes no new count, so the old number appears, and there is
// no warning line.
TEST_F(CheckingTest, OtherTasksCountNothing) {
  h.engine->task = W_Checking;
  h.engine->wordBuffer = "cat";
  h.engine->wordLength = 3;
  h.engine->checkItem("cat");
  h.engine->task = W_Generation;
  h.mark();
  h.engine->checkItem("zzz");
  Lines lines = h.newLines();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[1], "          +Results for the nonword zzz:");
  EXPECT_EQ(lines[2], kNeighbourLine + "45   ");  // the last count stands
}

TEST_F(CheckingTest, DetailsListTheStoredNeighboursAndEachBigram) {
  Lines lines = check(W_Checking, "cat", true);
  // The report on an entry takes seven lines, so the details start at index 7. They hold a
  // heading, the 40 stored neighbours, a second heading, two bigrams and an empty line, 45 lines
  // in all.
  const auto details = Lines(lines.begin() + 7, lines.end());
  ASSERT_EQ(details.size(), 1u + 40u + 1u + 2u + 1u);
  EXPECT_EQ(details[0], "          +Found Neighbors:");
  EXPECT_EQ(details[1], "                  - bat");
  EXPECT_EQ(details[40], "                  - qat");
  EXPECT_EQ(details[41], "          +Separate type bigram frequencies:");
  char ca[32], at[32];
  // The report pads each frequency on the right to seven columns, and the expected text must do
  // the same.
  std::snprintf(ca, sizeof ca, "%-7d", english.bigramFrequency("ca"));
  std::snprintf(at, sizeof at, "%-7d", english.bigramFrequency("at"));
  EXPECT_EQ(details[42], std::string("                  - ca     ") + ca);
  EXPECT_EQ(details[43], std::string("                  - at     ") + at);
  EXPECT_EQ(details[44], "");
}

// Both headings are printed even when no neighbour was found. The bigram "qq" is listed once for
// each place it occurs in "qqq", without merging. The report on a missing non-word takes five
// lines, hence the offset of 5.
TEST_F(CheckingTest, DetailsOfAnItemWithoutNeighbours) {
  Lines lines = check(NW_Checking, "qqq", true);
  EXPECT_EQ(
      Lines(lines.begin() + 5, lines.end()),
      (Lines{"          +Found Neighbors:", "          +Separate type bigram frequencies:",
             "                  - qq     0      ", "                  - qq     0      ", ""}));
}

// The check of "cat" supplies the stored results for all the cases; only the task and the two
// found flags change. Each single search looks at its own flag, and the list search prints no
// details even with both flags set. Details that are held back leave one empty line in place of
// 45.
TEST_F(CheckingTest, DetailsAfterASearchDependOnWhetherItFound) {
  check(W_Checking, "cat");
  struct Case {
    int task;
    int wordFound;
    int nonWordFound;
    bool listed;
  };
  for (const Case& c : {Case{W_Generation, 1, 0, true}, Case{W_Generation, 0, 1, false},
                        Case{NW_Generation, 1, 0, false}, Case{NW_Generation, 0, 1, true},
                        Case{W_Generation_List, 1, 1, false}}) {
    h.engine->task = c.task;
    h.engine->wordFound = c.wordFound;
    h.engine->nonWordFound = c.nonWordFound;
    h.mark();
    h.engine->printDetails();
    Lines lines = h.newLines();
    EXPECT_EQ(lines.size(), c.listed ? 45u : 1u) << c.task;
    EXPECT_EQ(lines.back(), "") << c.task;
  }
}

// A non-word search that meets its candidate in the lexicon stops with some neighbours already
// stored. The details must leave those out, which gives 1 + 0 + 1 + 2 + 1 = 5 lines.
TEST_F(CheckingTest, DetailsAfterANonWordMetInTheLexiconListNoNeighbours) {
  h.engine->task = NW_Generation;
  h.engine->countNeighbours(3, "cat");
  h.engine->sumBigramFrequencies(2, "cat");
  h.engine->bigramCount = 2;
  h.engine->nonWordFound = 1;
  h.mark();
  h.engine->printDetails();
  Lines lines = h.newLines();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[1], "          +Separate type bigram frequencies:");
}

TEST(FrenchInput, DosCodesBecomeLatinOne) {
  EngineHarness h;
  // The two strings pair up by position: 0x81 becomes 0xFC and, at the end, 0x97 becomes 0xF9. The
  // case that feeds stored back in shows that text already converted does not change.
  const std::string typed = "\x81\x82\x83\x85\x87\x88\x89\x8A\x8B\x8C\x93\x96\x97";
  const std::string stored = "\xFC\xE9\xE2\xE0\xE7\xEA\xEB\xE8\xEF\xEE\xF4\xFB\xF9";
  struct Case {
    std::string in;
    std::string out;
  };
  for (const Case& c : {Case{typed, stored}, Case{stored, stored}, Case{"caf\x82", "caf\xE9"},
                        Case{"\x80\x84\x86\x8D\x94\x98", "\x80\x84\x86\x8D\x94\x98"}, Case{"", ""},
                        Case{"Abc", "Abc"}}) {
    std::string item = c.in;
    std::string& result = h.engine->convertFrenchInput(item);
    // The conversion works in place and returns a reference to the same string, so callers may use
    // either one.
    EXPECT_EQ(&result, &item);
    EXPECT_EQ(item, c.out);
  }
}

TEST(FrenchChecking, AccentedItemIsFoundAndShownConverted) {
  EngineHarness h;
  LexiconFixture french =
      LexiconFixture::fromLexiconFile(French, engineFixturePath("celexFRE.txt"));
  ASSERT_TRUE(h.load(french));
  Tessavon& e = *h.engine;
  e.task = W_Checking;
  e.wordBuffer = "t\x88te";
  // Conversion must come before the check, because the lexicon holds Latin-1 text. It swaps one
  // byte for one byte, so the length stays 4.
  e.convertFrenchInput(e.wordBuffer);
  e.wordLength = 4;
  h.mark();
  e.checkItem(e.wordBuffer);
  Lines lines = h.newLines();
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[1], "          +Results for the word 't\xeate'");
  EXPECT_EQ(lines[2], "          +Log Frequency Per Million: 2.3000   ");
  EXPECT_EQ(lines[4], kNeighbourLine + "1    ");  // fête
  EXPECT_EQ(lines[5],
            kBigramLine + "t\xea \xeat te> in the CELEX: " +
                std::to_string(french.bigramFrequency("t\xea") + french.bigramFrequency("\xeat") +
                               french.bigramFrequency("te")));
}

}  // namespace
