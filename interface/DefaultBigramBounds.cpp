/*
 * Looks up the proposed bigram range in a constant table: the number of letters picks the row, the
 * language code picks the pair inside it, and both texts are copied into the returned proposal.
 */
#include "interface/DefaultBigramBounds.h"

#include <array>

#include "engine/LexicalCodes.h"

namespace {

// In each pair the minimum comes first, the order in which the proposal is filled at the end.
struct Row {
  const char* dutch[2];
  const char* english[2];
  const char* french[2];
  const char* german[2];
};

// Rows for 1 to 8 letters, then the row for every other length.
constexpr std::array<Row, 9> kRows{{
    {{"1000", "30000"}, {"500", "10000"}, {"0", "10000"}, {"500", "10000"}},
    {{"1000", "30000"}, {"500", "10000"}, {"0", "10000"}, {"500", "10000"}},
    {{"1000", "30000"}, {"500", "10000"}, {"0", "10000"}, {"500", "10000"}},
    {{"2000", "60000"}, {"1000", "14000"}, {"0", "20000"}, {"500", "25000"}},
    {{"10000", "80000"}, {"1000", "18000"}, {"1000", "25000"}, {"1000", "35000"}},
    {{"10000", "100000"}, {"2000", "22000"}, {"2000", "30000"}, {"2000", "45000"}},
    {{"10000", "120000"}, {"2000", "28000"}, {"5000", "35000"}, {"2000", "55000"}},
    {{"10000", "130000"}, {"2000", "30000"}, {"5000", "40000"}, {"5000", "60000"}},
    {{"10000", "500000"}, {"2000", "500000"}, {"5000", "500000"}, {"5000", "500000"}},
}};

}  // namespace

std::optional<BigramBoundsProposal> defaultBigramBounds(int language, int letters) {
  // The range is tested before the index is formed: 5 letters read kRows[4], "10000" and "80000"
  // for Dutch, while 0 or 12 letters take the last row.
  const Row& row = (letters >= 1 && letters <= 8) ? kRows[letters - 1] : kRows.back();
  const char* const* pair = nullptr;
  switch (language) {
    case Dutch:
      pair = row.dutch;
      break;
    case English:
      pair = row.english;
      break;
    case French:
      pair = row.french;
      break;
    case German:
      pair = row.german;
      break;
    default:
      return std::nullopt;
  }
  return BigramBoundsProposal{pair[0], pair[1]};
}
