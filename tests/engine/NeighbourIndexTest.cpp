/*
 * Compares the neighbour index with a direct scan of the lexicon, which serves as the reference.
 * Both return distinct spellings in the order in which they first occur, so the lists are compared
 * as they are, without sorting. The index works with ids of distinct spellings, and one id can
 * lead to several lexicon lines.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/NeighbourIndex.h"

namespace {

// The plain definition: distinct spellings of the key's length that differ from it in exactly
// one position, in the order of their first line.
std::vector<std::string> plainNeighbours(const std::vector<std::string>& lexicon,
                                         const std::string& key) {
  std::vector<std::string> found;
  for (const std::string& entry : lexicon) {
    if (entry.size() != key.size()) continue;
    size_t differences = 0;
    // A comparison adds 0 or 1, so this counts the positions that differ.
    for (size_t p = 0; p < key.size(); ++p) differences += entry[p] != key[p];
    if (differences == 1 && std::find(found.begin(), found.end(), entry) == found.end())
      found.push_back(entry);
  }
  return found;
}

std::vector<std::string> indexedNeighbours(const NeighbourIndex& index, const std::string& key) {
  std::vector<int> ids;
  index.findNeighbours(key, ids);
  std::vector<std::string> found;
  for (int id : ids) found.emplace_back(index.spelling(id));
  return found;
}

TEST(NeighbourIndexTest, FindsDistinctNeighboursInFirstLineOrder) {
  // Thirteen lines with cat and bat repeated give eleven ids. They are numbered by first
  // occurrence: cat 0, bat 1, cot 2, dog 3.
  std::vector<std::string> lexicon{"cat", "bat", "cat", "cot", "dog", "bat", "ca",
                                   "cut", "c_t", "at",  "a",   "b",   "cats"};
  NeighbourIndex index;
  index.build(lexicon);
  struct Case {
    std::string key;
    std::vector<std::string> neighbours;
  } cases[] = {
      {"cat", {"bat", "cot", "cut", "c_t"}},
      {"cit", {"cat", "cot", "cut", "c_t"}},
      {"a", {"b"}},
      {"z", {"a", "b"}},
      {"ct", {"ca", "at"}},
      {"xyz", {}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(indexedNeighbours(index, c.key), c.neighbours) << c.key;
  EXPECT_EQ(index.distinctCount(), 11);
  EXPECT_EQ(index.idOf("cat"), 0);
  EXPECT_EQ(index.idOf("dog"), 3);
  EXPECT_EQ(index.idOf("dig"), -1);
  EXPECT_EQ(std::vector<int>(index.linesBegin(1), index.linesEnd(1)), (std::vector<int>{1, 5}));
}

TEST(NeighbourIndexTest, AgreesWithThePlainScanOnRandomLexicons) {
  // A fixed seed repeats the same lexicons in every run.
  std::mt19937 random(7);
  for (int round = 0; round < 20; ++round) {
    std::vector<std::string> lexicon;
    auto randomText = [&](int length) {
      std::string text;
      // Four letters and at most five positions make repeated spellings and neighbours frequent
      // among 300 entries.
      for (int i = 0; i < length; ++i) text += static_cast<char>('a' + random() % 4);
      return text;
    };
    for (int i = 0; i < 300; ++i) lexicon.push_back(randomText(1 + random() % 5));
    NeighbourIndex index;
    index.build(lexicon);
    for (int q = 0; q < 200; ++q) {
      std::string key = randomText(1 + random() % 5);
      ASSERT_EQ(indexedNeighbours(index, key), plainNeighbours(lexicon, key)) << key;
    }
  }
}

TEST(NeighbourIndexTest, EmptyLexiconHasNoNeighbours) {
  std::vector<std::string> lexicon;
  NeighbourIndex index;
  index.build(lexicon);
  EXPECT_TRUE(indexedNeighbours(index, "abc").empty());
  EXPECT_EQ(index.idOf("abc"), -1);
}

}  // namespace
