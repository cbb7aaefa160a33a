// Direct tables over pairs of bytes, built from a language's bigram names and counts in file
// order. Each answers in one probe what a pass over the name list gives for a pair: the sum of
// the counts of every name bearing it, the count of the last such name, the smallest such count,
// and the positional counts of the first such name.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class BigramTables {
 public:
  BigramTables() { clear(); }

  // names[i] goes with counts[i], firstCounts[i] and lastCounts[i].
  void build(const std::vector<std::string>& names, const std::vector<int>& counts,
             const std::vector<int>& firstCounts, const std::vector<int>& lastCounts);
  void clear();

  bool named(char a, char b) const { return present_[slot(a, b)]; }
  // Counts of all names bearing the pair, added up (0 for none).
  int sum(char a, char b) const { return sum_[slot(a, b)]; }
  // The count of the last name bearing the pair (0 for none).
  int lastNamed(char a, char b) const { return last_[slot(a, b)]; }
  // The smallest count among the names bearing the pair; only meaningful when named.
  int smallest(char a, char b) const { return smallest_[slot(a, b)]; }
  // Counts as first and as last bigram of the first name bearing the pair; only when named.
  int asFirst(char a, char b) const { return asFirst_[slot(a, b)]; }
  int asLast(char a, char b) const { return asLast_[slot(a, b)]; }

  size_t memoryBytes() const;

 private:
  static size_t slot(char a, char b) {
    return static_cast<unsigned char>(a) * 256u + static_cast<unsigned char>(b);
  }

  std::vector<bool> present_;
  std::vector<int> sum_, last_, smallest_, asFirst_, asLast_;
};
