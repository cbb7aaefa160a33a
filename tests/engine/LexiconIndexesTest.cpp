/*
 * Checks that the lookup structures an engine keeps beside its lexicon agree with the loaded lines
 * and bigram tables, and that they answer with empty results before a load.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/LexiconIndexes.h"
#include "engine/Tessavon.h"
#include "tests/support/EngineHarness.h"

namespace {

using testing_support::EngineHarness;
using testing_support::LexiconFixture;

std::vector<int> linesOfLength(const LexiconIndexes& indexes, int length) {
  return std::vector<int>(indexes.linesOfLengthBegin(length), indexes.linesOfLengthEnd(length));
}

TEST(LexiconIndexesTest, FollowTheLoadedMembers) {
  EngineHarness h;
  LexiconFixture english(English);
  english.add("cat").add("a").add("dog").add("cat").add("mouse").add("ox");
  english.setBigramFrequency("ca", 70).setPositionalCounts("ca", 3, 4);
  ASSERT_TRUE(h.load(english));
  const LexiconIndexes& indexes = h.engine->lexiconIndexes();

  // Lengths that no entry has, including 0, -1 and 60, must give an empty range rather than an
  // access outside the index.
  struct Case {
    int length;
    std::vector<int> lines;
  } cases[] = {{3, {0, 2, 3}}, {1, {1}}, {5, {4}}, {2, {5}}, {4, {}}, {0, {}}, {-1, {}}, {60, {}}};
  for (const Case& c : cases) EXPECT_EQ(linesOfLength(indexes, c.length), c.lines) << c.length;
  EXPECT_FALSE(indexes.hasLength(4));
  EXPECT_EQ(indexes.neighbours().distinctCount(), 5);

  const BigramTables& latin = indexes.latinBigrams();
  EXPECT_TRUE(latin.named('c', 'a'));
  EXPECT_EQ(latin.sum('c', 'a'), 70);
  EXPECT_EQ(latin.asFirst('c', 'a'), 3);
  EXPECT_EQ(latin.asLast('c', 'a'), 4);
  // The other alphabet's names are still empty: no pair is named there.
  EXPECT_FALSE(indexes.frenchBigrams().named('c', 'a'));
  EXPECT_GT(indexes.memoryBytes(), 0u);
}

TEST(LexiconIndexesTest, AnEngineThatNeverLoadedHasEmptyIndexes) {
  EngineHarness h;
  const LexiconIndexes& indexes = h.engine->lexiconIndexes();
  EXPECT_FALSE(indexes.hasLength(3));
  EXPECT_FALSE(indexes.latinBigrams().named('a', 'b'));
  // The counting calls are made with a language chosen but no lexicon loaded, and must answer 0.
  h.engine->language = English;
  EXPECT_EQ(h.engine->countNeighbours(3, "cat"), 0);
  EXPECT_EQ(h.engine->sumBigramFrequencies(2, "cat"), 0);
}

}  // namespace
