// The summated type bigram range the window proposes for a language and a number of letters.
// Short items and long items have their own rows; the proposal is a pair of plain decimal texts,
// ready to be written into the two bigram edits.
#pragma once

#include <optional>
#include <string>

struct BigramBoundsProposal {
  std::string minimum;
  std::string maximum;
};

// Any number of letters is accepted: 1 to 8 have their own rows, every other number (0 or
// less, 9 or more) shares the last. A language code outside 1 to 4 has no proposal.
std::optional<BigramBoundsProposal> defaultBigramBounds(int language, int letters);
