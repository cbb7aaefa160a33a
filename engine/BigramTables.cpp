#include "engine/BigramTables.h"

#include <algorithm>

void BigramTables::clear() {
  present_.assign(65536, false);
  for (std::vector<int>* table : {&sum_, &last_, &smallest_, &asFirst_, &asLast_})
    table->assign(65536, 0);
}

void BigramTables::build(const std::vector<std::string>& names, const std::vector<int>& counts,
                         const std::vector<int>& firstCounts, const std::vector<int>& lastCounts) {
  clear();
  for (size_t i = 0; i < names.size() && i < counts.size(); ++i) {
    // A name shorter than two characters bears no pair; any two bytes, even a zero byte, are
    // compared as they stand, as the pass over the names compares them.
    if (names[i].size() < 2) continue;
    size_t s = slot(names[i][0], names[i][1]);
    // Sums wrap as unsigned, so that no table, however odd, is undefined behaviour.
    sum_[s] = static_cast<int>(static_cast<unsigned>(sum_[s]) + static_cast<unsigned>(counts[i]));
    last_[s] = counts[i];
    if (!present_[s]) {
      present_[s] = true;
      smallest_[s] = counts[i];
      asFirst_[s] = i < firstCounts.size() ? firstCounts[i] : 0;
      asLast_[s] = i < lastCounts.size() ? lastCounts[i] : 0;
    } else {
      smallest_[s] = std::min(smallest_[s], counts[i]);
    }
  }
}

size_t BigramTables::memoryBytes() const {
  return present_.capacity() / 8 + (sum_.capacity() + last_.capacity() + smallest_.capacity() +
                                    asFirst_.capacity() + asLast_.capacity()) *
                                       sizeof(int);
}
