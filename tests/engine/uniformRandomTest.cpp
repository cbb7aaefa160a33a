/*
 * Checks the random sequence itself: which seeds restart it, which continue it, and the range of
 * its results. Most tests use their own generator objects; the last one goes through the
 * program-wide generator and must see the same numbers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/uniformRandom.h"

namespace {

std::vector<float> draws(UniformRandomGenerator& generator, int count) {
  std::vector<float> out;
  for (int i = 0; i < count; ++i) out.push_back(generator.next());
  return out;
}

const std::vector<float> kFromMinusOne = {0.41599935f, 0.09196489f, 0.75641048f};

TEST(UniformRandom, SeedsThatRestartFromOne) {
  struct Case {
    const char* name;
    int seed;
  };
  // All four seeds must act like a start from one. The lowest int is the edge case, since its
  // negation does not fit in an int.
  for (const Case& c : {Case{"minus one", -1}, Case{"zero", 0}, Case{"positive before first", 77},
                        Case{"lowest int", INT32_MIN}}) {
    UniformRandomGenerator generator;
    generator.seed(c.seed);
    std::vector<float> got = draws(generator, 3);
    for (size_t i = 0; i < kFromMinusOne.size(); ++i)
      EXPECT_NEAR(got[i], kFromMinusOne[i], 1e-8) << c.name << " draw " << i;
  }
}

TEST(UniformRandom, ReseedingWithZeroOrBelowRepeatsTheSequence) {
  UniformRandomGenerator generator;
  for (int seed : {-1, -12345, 0}) {
    generator.seed(seed);
    std::vector<float> first = draws(generator, 50);
    generator.seed(seed);
    EXPECT_EQ(draws(generator, 50), first) << seed;
  }
}

TEST(UniformRandom, PositiveSeedLaterContinuesWithTheTable) {
  UniformRandomGenerator a, b;
  a.seed(-5);
  b.seed(-5);
  draws(a, 10);
  draws(b, 10);
  a.seed(424242);
  b.seed(424242);
  EXPECT_EQ(draws(a, 5), draws(b, 5));
  UniformRandomGenerator fresh;
  fresh.seed(-424242);
  // A positive seed keeps the table built earlier, so a differs from a generator freshly started
  // with the same magnitude.
  a.seed(424242);
  EXPECT_NE(draws(a, 5), draws(fresh, 5));
}

TEST(UniformRandom, ResultsStayInsideTheOpenInterval) {
  UniformRandomGenerator generator;
  generator.seed(-987654);
  for (int i = 0; i < 200000; ++i) {
    float u = generator.next();
    ASSERT_GT(u, 0.0f);
    // The bound is 1 - 2^-23. Times 250000 that is about 249999.97, so the position stays at most
    // 249999.
    ASSERT_LE(u, 0.99999988079071044921875f);
    ASSERT_LT(static_cast<int>(static_cast<double>(u) * 250000), 250000);
  }
}

TEST(UniformRandom, ProgramGeneratorFollowsTheSameSequence) {
  seedUniformRandom(-1);
  for (float expected : kFromMinusOne) EXPECT_NEAR(uniformRandom(), expected, 1e-8);
}

}  // namespace
