#include "engine/uniformRandom.h"

namespace {

constexpr std::int32_t kMultiplier = 16807;
constexpr std::int32_t kModulus = 2147483647;
constexpr std::int32_t kQuotient = 127773;
constexpr std::int32_t kRemainder = 2836;
constexpr std::int32_t kDivisor = 67108864;  // maps a value to one of the 32 table entries
constexpr double kScale = 1.0 / kModulus;
constexpr double kCap = 1.0 - 1.2e-7;

UniformRandomGenerator programGenerator;

}  // namespace

// Schrage's decomposition keeps every product within 32 bits.
void UniformRandomGenerator::step() {
  std::int32_t k = value_ / kQuotient;
  value_ = kMultiplier * (value_ - k * kQuotient) - kRemainder * k;
  if (value_ < 0) value_ += kModulus;
}

float UniformRandomGenerator::next() {
  if (value_ <= 0 || last_ == 0) {
    // A positive or zero value restarts from 1; so does the lowest int, whose negation wraps
    // to itself and stays below 1.
    if (value_ >= 0 || value_ == INT32_MIN)
      value_ = 1;
    else
      value_ = -value_;
    // The first eight steps only warm the sequence up.
    for (int j = kTableSize + 7; j >= 0; --j) {
      step();
      if (j < kTableSize) table_[j] = value_;
    }
    last_ = table_[0];
  }
  step();
  int j = last_ / kDivisor;
  last_ = table_[j];
  table_[j] = value_;
  double t = kScale * last_;
  if (t > kCap) return static_cast<float>(kCap);
  return static_cast<float>(t);
}

void seedUniformRandom(int seed) {
  programGenerator.seed(seed);
}

float uniformRandom() {
  return programGenerator.next();
}
