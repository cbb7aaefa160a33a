/*
 * Tests the search for a word in the lexicon below the level of run(): findWord, findWordForList
 * and the examination of one entry are called directly. A test loads a lexicon, calls prepare(),
 * sets its constraints and reads the result from the engine's fields, the list record or the pane.
 * Entry lengths and a fixed seed determine which entries are looked at and which of them can be
 * accepted. Since prepare() restarts the random sequence and sets the word length, anything that
 * depends on either has to come after it.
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

// After seedUniformRandom(-1) the draws are 0.41599935, 0.09196489, 0.75641048, 0.52970022,
// 0.93043649...: over ten entries the positions 4, 0, 7, 5, 9.
class WordSearchTest : public ::testing::Test {
 protected:
  // Entries of three letters where accept holds, of four letters elsewhere.
  void loadTen(const std::function<bool(int)>& accept) {
    LexiconFixture fixture(English);
    // The last letter gives away the entry number, so entry 7 is "cah" if accepted. With a wanted
    // length of 3 the length test alone turns the others down.
    for (int i = 0; i < 10; ++i)
      fixture.add(std::string(accept(i) ? "ca" : "cab") + static_cast<char>('a' + i), 1.0);
    ASSERT_TRUE(h.load(fixture));
  }
  void loadAnimals() {
    LexiconFixture fixture(English);
    fixture.add("bat", 0.5).add("cat", 1.7).add("hat", 0.9).add("cut", 0.4).add("house", 2.5);
    ASSERT_TRUE(h.load(fixture));
  }
  void loadOfLength(int entries, int letters) {
    LexiconFixture fixture(English);
    // All entries are spelled alike. Asked for another length, the search must go through all its
    // tries without a find.
    for (int i = 0; i < entries; ++i) fixture.add(std::string(static_cast<size_t>(letters), 'a'));
    ASSERT_TRUE(h.load(fixture));
  }
  void prepare(int letters, bool linear, int task = W_Generation) {
    engine().task = task;
    engine().wordLength = letters;
    engine().itemLength = letters;
    // A word of n letters has n - 1 pairs of neighbouring letters, such as ca and at in cat.
    engine().bigramCount = letters - 1;
    engine().linearSearch = linear;
    seedUniformRandom(-1);
  }
  Tessavon& engine() { return *h.engine; }

  EngineHarness h;
};

TEST_F(WordSearchTest, RandomOrderTakesTheFirstAcceptableDraw) {
  // The draws 4 and 0 are rejected and 7 is taken. Entry 9 would fit too but is drawn only later.
  loadTen([](int i) { return i == 7 || i == 9; });
  prepare(3, false);
  engine().findWord();
  EXPECT_EQ(engine().wordFound, 1);
  EXPECT_EQ(engine().entryIndex, 7);
  EXPECT_EQ(engine().wordBuffer, "cah");
}

TEST_F(WordSearchTest, RandomListItemDrawsAsManyTimesAsThereAreEntries) {
  // Draws over three entries: 1, 0, 2, 1, 2, 1, 1, 0, 2...; only entry 2 is acceptable.
  LexiconFixture fixture(English);
  fixture.add("bats").add("cats").add("hat");
  ASSERT_TRUE(h.load(fixture));
  prepare(3, false, W_Generation_List);
  std::vector<bool> found;
  // The draws run on from item to item. The third item uses up 1, 1, 0 without meeting entry 2 and
  // fails; the fourth finds it at once.
  for (int k = 0; k < 4; ++k) {
    wordData item;
    found.push_back(engine().findWordForList(item));
  }
  EXPECT_EQ(found, (std::vector<bool>{true, true, false, true}));
}

struct LinearCase {
  const char* name;
  std::vector<int> acceptable;
  int expected;  // -1: nothing found
};
void PrintTo(const LinearCase& c, std::ostream* os) {
  *os << c.name;
}

class LinearOrder : public WordSearchTest, public ::testing::WithParamInterface<LinearCase> {};

// The pass starts at entry 4.
TEST_P(LinearOrder, TakesTheFirstAcceptableEntryFromTheStart) {
  // The first draw times ten entries is 4.16, hence entry 4. From there 2, 6, 8 gives 6, because 2
  // lies behind the start, and 1, 3 gives 1 after the wrap.
  const LinearCase& c = GetParam();
  loadTen([&](int i) {
    for (int a : c.acceptable)
      if (a == i) return true;
    return false;
  });
  prepare(3, true);
  wordData item;
  const bool found = engine().findWordForList(item);
  EXPECT_EQ(found, c.expected >= 0);
  if (found) {
    EXPECT_EQ(engine().entryIndex, c.expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    WrapsOnce, LinearOrder,
    ::testing::Values(LinearCase{"AfterTheStart", {2, 6, 8}, 6}, LinearCase{"AtTheStart", {4}, 4},
                      LinearCase{"OnlyBeforeTheStart", {1, 3}, 1}, LinearCase{"None", {}, -1}),
    [](const ::testing::TestParamInfo<LinearCase>& info) { return info.param.name; });

TEST_F(WordSearchTest, LinearPassFromTheLastEntryWrapsToTheFirst) {
  // Entry 9 is examined and rejected before the wrap, so a pass that stopped at the end of the
  // lexicon would find nothing.
  loadTen([](int i) { return i == 0; });
  prepare(3, true);
  for (int k = 0; k < 4; ++k) uniformRandom();  // the fifth draw, 0.93043649, starts at entry 9
  engine().findWord();
  EXPECT_EQ(engine().wordFound, 1);
  EXPECT_EQ(engine().entryIndex, 0);
}

// ---- The tests of one entry, on "cat" (3 neighbours: bat, hat, cut; ca 1 + at 3 = 4) ----

struct EntryCase {
  const char* name;
  // Runs after prepare(), so a case can override what was set there, as the one with another word
  // length does.
  std::function<void(Tessavon&)> configure;
  bool accepted;
};
void PrintTo(const EntryCase& c, std::ostream* os) {
  *os << c.name;
}

class EntryTests : public WordSearchTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(EntryTests, AcceptOrReject) {
  loadAnimals();
  prepare(3, false);
  GetParam().configure(engine());
  EXPECT_EQ(search::examineEntry(engine(), 1), GetParam().accepted);
  // The spelling is in the buffer for a rejected entry too; wordFound, not the buffer, tells
  // whether the entry was accepted.
  EXPECT_EQ(engine().wordBuffer, "cat");
  EXPECT_EQ(engine().wordFound, GetParam().accepted ? 1 : 0);
}

// Fills the buffer the search reads directly, where a whole task starts from the wildcard field.
// The functions below likewise set a switch together with its values.
void pattern(Tessavon& e, const char* text) {
  e.wildcardOn = 1;
  e.wildcardBuffer = text;
}
void forbid(Tessavon& e, const std::string& letters) {
  e.forbiddenLettersOn = 1;
  e.forbiddenLetterBuffer = letters;
  // The count is stored apart from the letters and has to be kept in step with them.
  e.forbiddenLetterCount = static_cast<int>(letters.size());
}
void frequency(Tessavon& e, float low, float high) {
  e.frequencyConstraintOn = 1;
  e.minLogFrequency = low;
  e.maxLogFrequency = high;
}
void neighbours(Tessavon& e, int low, int high) {
  e.neighbourConstraintOn = 1;
  e.minNeighbours = low;
  e.maxNeighbours = high;
}
void bigramSum(Tessavon& e, int low, int high) {
  e.bigramConstraintOn = 1;
  e.minBigramFrequency = low;
  e.maxBigramFrequency = high;
}

// The bounds belong to the range: 1.7 to 1.7, 3 to 3 and 4 to 4 all accept cat. "Below" and
// "Above" tell where cat lies, so its 3 neighbours are below a range of 4 to 9.
INSTANTIATE_TEST_SUITE_P(
    InOrder, EntryTests,
    ::testing::Values(
        EntryCase{"NothingOn", [](Tessavon&) {}, true},
        EntryCase{"OtherLength", [](Tessavon& e) { e.wordLength = 4; }, false},
        EntryCase{"FrequencyOnBounds", [](Tessavon& e) { frequency(e, 1.7f, 1.7f); }, true},
        EntryCase{"FrequencyBelow", [](Tessavon& e) { frequency(e, 1.71f, 3.0f); }, false},
        EntryCase{"FrequencyAbove", [](Tessavon& e) { frequency(e, 0.0f, 1.69f); }, false},
        EntryCase{"PatternMatches", [](Tessavon& e) { pattern(e, "c*t"); }, true},
        EntryCase{"PatternDiffers", [](Tessavon& e) { pattern(e, "b*t"); }, false},
        EntryCase{"PatternTooShort", [](Tessavon& e) { pattern(e, "c*"); }, false},
        EntryCase{"PatternLongerIgnoresTheRest", [](Tessavon& e) { pattern(e, "c*tx"); }, true},
        EntryCase{"ForbiddenAbsent", [](Tessavon& e) { forbid(e, "xq"); }, true},
        EntryCase{"ForbiddenPresent", [](Tessavon& e) { forbid(e, "xt"); }, false},
        EntryCase{"NeighboursOnBounds", [](Tessavon& e) { neighbours(e, 3, 3); }, true},
        EntryCase{"NeighboursBelow", [](Tessavon& e) { neighbours(e, 4, 9); }, false},
        EntryCase{"NeighboursAbove", [](Tessavon& e) { neighbours(e, 0, 2); }, false},
        EntryCase{"BigramSumOnBounds", [](Tessavon& e) { bigramSum(e, 4, 4); }, true},
        EntryCase{"BigramSumBelow", [](Tessavon& e) { bigramSum(e, 5, 9); }, false},
        EntryCase{"BigramSumAbove", [](Tessavon& e) { bigramSum(e, 0, 3); }, false}),
    [](const ::testing::TestParamInfo<EntryCase>& info) { return info.param.name; });

TEST_F(WordSearchTest, CountsRunForEveryEntryThatPassesTheFilters) {
  loadAnimals();
  prepare(3, false);
  search::examineEntry(engine(), 1);
  // Neither the neighbour nor the bigram constraint is on here, yet both counts are filled in.
  EXPECT_EQ(engine().candidateNeighbours, 3);
  EXPECT_EQ(engine().candidateBigramSum, 4);
}

// ---- Reports ----

TEST_F(WordSearchTest, FoundWordReport) {
  loadAnimals();
  prepare(3, true);  // starts at entry 2 of 5, "hat"
  // From hat the pass rejects 0.9, then cut with 0.4, then house for its length, wraps to bat with
  // 0.5 and ends at cat with 1.7.
  frequency(engine(), 1.0f, 2.0f);
  h.mark();
  engine().findWord();
  // The clock stands still, so the time is zero. The plain frequency is ten to the power of the
  // logarithmic one: 10^1.7 = 50.1187. The spaces after the numbers are part of the expected text.
  EXPECT_EQ(h.newLines(),
            (Lines{"     -Searching ...", "", "          +Total search time: 0.0000    seconds",
                   "          +Found word which meets specified criteria: cat",
                   "          +Log Frequency Per Million: 1.70000   ",
                   "          +Frequency Per Million: 50.1187  ",
                   "          +Number of neighbors in the CELEX: 3",
                   "          +Summated type bigram frequency (ca at) in the CELEX: 4", ""}));
}

TEST_F(WordSearchTest, NothingFoundReport) {
  loadAnimals();
  // No entry has seven letters, so the search fails whatever is drawn.
  prepare(7, false);
  h.clock.setMilliseconds(2000);
  // The clock moves on by 1.25 seconds with each reading, so the reported 1.2500 means that the
  // start and the end of the search are two successive readings.
  h.clock.setStepPerReading(1250);
  h.mark();
  engine().findWord();
  EXPECT_EQ(engine().wordFound, 0);
  EXPECT_EQ(h.newLines(),
            (Lines{"     -Searching ...", "", "          +Total search time: 1.2500    seconds",
                   "          +None of the words in the CELEX databse matches your request.",
                   "          +Try broadening your criteria...", ""}));
}

// A clock standing where its reading in seconds rounds up as a float: the time taken is zero,
// never below it.
TEST_F(WordSearchTest, TimeIsNeverNegative) {
  // At about 16777 seconds neighbouring float values lie 1/512 second apart, wider than a
  // millisecond, so the loop soon meets a time that rounds up.
  std::uint32_t ms = 16777000;
  while (static_cast<double>(static_cast<float>(ms * 0.001)) <= ms * 0.001) ++ms;
  loadAnimals();
  prepare(3, true);
  h.clock.setMilliseconds(ms);
  h.mark();
  engine().findWord();
  ASSERT_GE(h.newLines().size(), 3u);
  // The text also rules out a negative zero, which would print with a minus sign and still pass
  // the comparison below.
  EXPECT_EQ(h.newLines()[2], "          +Total search time: 0.0000    seconds");
  EXPECT_GE(engine().searchTime, 0.0f);
}

struct MarkCase {
  const char* name;
  int entries;
  bool linear;
  const char* searchLine;
};
void PrintTo(const MarkCase& c, std::ostream* os) {
  *os << c.name;
}

class ProgressMarks : public WordSearchTest, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(ProgressMarks, OneForEveryTenThousandEntriesExamined) {
  // Words of 2 letters where 3 are wanted: nothing is accepted, so the number of entries examined
  // depends only on the lexicon's size and the search order.
  loadOfLength(GetParam().entries, 2);
  prepare(3, GetParam().linear);
  ASSERT_TRUE(engine().openLogFile(h.dir.file("log.prn")));
  h.mark();
  engine().findWord();
  ASSERT_FALSE(h.newLines().empty());
  EXPECT_EQ(h.newLines().front(), GetParam().searchLine);
  // Closes the log before it is read back. Its first line must end right after the dots, without
  // the marks the pane shows.
  engine().logStream.reset();
  EXPECT_EQ(h.dir.read("log.prn").substr(0, 20), "     -Searching ...\n");
}

// Marks count full ten thousands: 2000 entries at ten draws each are 20000 tries and two marks,
// and 31681 entries give three, the remaining 1681 adding none.
INSTANTIATE_TEST_SUITE_P(FindWord, ProgressMarks,
                         ::testing::Values(
                             // Ten draws per entry.
                             MarkCase{"Random", 2000, false, "     -Searching ...++"},
                             // From entry 8319 to the end, then all 20000 again: 31681 entries.
                             MarkCase{"Linear", 20000, true, "     -Searching ...+++"}),
                         [](const ::testing::TestParamInfo<MarkCase>& info) {
                           return info.param.name;
                         });

TEST_F(WordSearchTest, ListItemIsFilledAndWritesNothing) {
  loadAnimals();
  prepare(3, true, W_Generation_List);
  // Of the five entries only cat begins with ca, so the starting point of the pass does not
  // matter.
  pattern(engine(), "ca*");
  h.mark();
  wordData item;
  ASSERT_TRUE(engine().findWordForList(item));
  EXPECT_EQ(item.spelling, "cat");
  // Neighbours come in lexicon order. House is no neighbour because its length differs.
  EXPECT_EQ(item.neighbours, (Lines{"bat", "hat", "cut"}));
  EXPECT_EQ(item.bigrams, (Lines{"ca", "at"}));
  EXPECT_EQ(item.bigramFrequencies, (std::vector<std::uint32_t>{1, 3}));
  EXPECT_EQ(item.logFrequency, 1.7f);
  EXPECT_EQ(item.bigramSum, 4u);
  EXPECT_TRUE(h.newLines().empty());
}

TEST_F(WordSearchTest, FailedListItemLeavesTheRecordUntouched) {
  loadAnimals();
  prepare(3, true, W_Generation_List);
  // Fits no entry, so the item fails after a full pass and nothing may have been stored in the
  // record on the way.
  pattern(engine(), "zzz");
  wordData item;
  EXPECT_FALSE(engine().findWordForList(item));
  EXPECT_TRUE(item.spelling.empty());
  EXPECT_TRUE(item.neighbours.empty());
  EXPECT_TRUE(item.bigrams.empty());
}

TEST_F(WordSearchTest, EmptyLexiconFindsNothing) {
  ASSERT_TRUE(h.load(LexiconFixture(English)));
  // With no entries there is no valid position to draw or to start from, so both orders must end
  // without reading an entry.
  for (bool linear : {false, true}) {
    prepare(3, linear);
    wordData item;
    EXPECT_FALSE(engine().findWordForList(item));
    engine().findWord();
    EXPECT_EQ(engine().wordFound, 0);
  }
}

// The position is the integer part of u * entryCount taken in double; in single precision the
// product rounds up past the integer for about one draw in a hundred.
TEST(LexiconPositionTest, ProductIsTakenInDouble) {
  struct Case {
    int drawsBefore;
    int entryCount;
    // The same draw is used for the first two counts. Its product with 125000 lies between 67162.5
    // and 67163, and with 250000 between 134325 and 134326, so rounding up would give the next
    // position.
    int position;
  } cases[] = {{65, 125000, 67162}, {65, 250000, 134325}, {82, 142694, 120153}};
  for (const Case& c : cases) {
    // Restarts the sequence for each case, so the position comes from draw number drawsBefore + 1,
    // whatever the case before it used up.
    seedUniformRandom(-1);
    for (int i = 0; i < c.drawsBefore; ++i) uniformRandom();
    EXPECT_EQ(search::drawLexiconPosition(c.entryCount), c.position) << c.entryCount;
  }
}

}  // namespace
