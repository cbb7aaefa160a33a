#include <gtest/gtest.h>

#include "engine/BigramTables.h"

namespace {

TEST(BigramTablesTest, AnswersAsAPassOverTheNamesWould) {
  // Names out of order, one name twice, one malformed: the tables follow the file, not the
  // alphabet.
  BigramTables tables;
  // A zero byte is compared like any other, as the pass over the names compares it.
  tables.build({"ba", "ab", "ba", "c", "zz", std::string("q\0", 2)}, {7, 3, 2, 9, 0, 6},
               {1, 2, 3, 4, 5, 6}, {10, 20, 30, 40, 50, 60});
  struct Case {
    const char* pair;
    bool named;
    int sum, last, smallest, first, lastAsLast;
  } cases[] = {
      {"ba", true, 9, 2, 2, 1, 10}, {"ab", true, 3, 3, 3, 2, 20}, {"zz", true, 0, 0, 0, 5, 50},
      {"aa", false, 0, 0, 0, 0, 0}, {"c_", false, 0, 0, 0, 0, 0}, {"q", true, 6, 6, 6, 6, 60},
  };
  for (const Case& c : cases) {
    char a = c.pair[0], b = c.pair[1];
    EXPECT_EQ(tables.named(a, b), c.named) << c.pair;
    EXPECT_EQ(tables.sum(a, b), c.sum) << c.pair;
    EXPECT_EQ(tables.lastNamed(a, b), c.last) << c.pair;
    if (c.named) {
      EXPECT_EQ(tables.smallest(a, b), c.smallest) << c.pair;
      EXPECT_EQ(tables.asFirst(a, b), c.first) << c.pair;
      EXPECT_EQ(tables.asLast(a, b), c.lastAsLast) << c.pair;
    }
  }
}

}  // namespace
