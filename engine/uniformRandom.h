// The engine's own uniform random generator: a multiplicative congruential sequence with a
// shuffle table. The free functions share one state for the whole program; the same seed always
// gives the same sequence.
#pragma once

#include <cstdint>

class UniformRandomGenerator {
 public:
  // Sets the sequence's value. Zero or below makes the next draw rebuild the shuffle table from
  // its absolute value (0 counting as 1); a positive seed before the first draw counts as 1.
  void seed(int seed) { value_ = seed; }

  // A float greater than 0 and at most 0.99999988, so always below 1.
  float next();

 private:
  static constexpr int kTableSize = 32;

  void step();

  std::int32_t value_ = 0;
  std::int32_t last_ = 0;
  std::int32_t table_[kTableSize] = {};
};

// The program-wide generator.
void seedUniformRandom(int seed);
float uniformRandom();
