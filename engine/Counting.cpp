// The two lexical statistics of an item (its orthographic neighbours and its summated type
// bigram frequency) and the check report built on them. The counts themselves are those of the
// installed algorithms (CountingAlgorithms.h), which leave their side results in the members.
#include <cmath>

#include "engine/CountingAlgorithms.h"
#include "engine/NumberText.h"
#include "engine/Tessavon.h"

namespace {

const std::string kListIndent = "                  - ";

}  // namespace

// In the fast set the result also stands in neighbourCount. It is -1 when a non-word generation
// task finds the item itself in the lexicon, and maxNeighbours + 1 when a word generation task
// with the neighbour constraint passes its maximum: a maximum of 3 gives 4.
int Tessavon::countNeighbours(int length, const std::string& item) {
  return algorithms_->countNeighbours(*this, length, item);
}

int Tessavon::sumBigramFrequencies(int bigramCount, const std::string& item) {
  return algorithms_->sumBigramFrequencies(*this, bigramCount, item);
}

// The item passed in only appears in the report; the counts read nonWordBuffer or wordBuffer with
// the matching length, so both must be set before the call. Under any other task nothing is
// counted, and the report shows what the members already held.
void Tessavon::checkItem(const std::string& item) {
  inLexicon = 0;
  if (task == NW_Checking) {
    itemLength = nonWordLength;
    // A length of 0 gives -1 here, which the fast sum treats as no bigrams.
    bigramCount = nonWordLength - 1;
    countNeighbours(itemLength, nonWordBuffer);
    sumBigramFrequencies(bigramCount, nonWordBuffer);
  } else if (task == W_Checking) {
    itemLength = wordLength;
    bigramCount = wordLength - 1;
    countNeighbours(itemLength, wordBuffer);
    sumBigramFrequencies(bigramCount, wordBuffer);
  }

  writeLine("     -Checking word/non-word...");
  // inLexicon is a side result of countNeighbours, so these warnings have to follow the counts.
  if (task == NW_Checking && inLexicon == 1)
    writeLine("          +Warning: " + item +
              " is not a valid nonword because it is present in CELEX!");
  if (task == W_Checking && inLexicon == 0)
    writeLine("          +Warning: " + item +
              " is not a valid word because it is not present in CELEX!");
  const std::string neighbourLine = "          +Number of neighbors in the CELEX: " +
                                    unsignedToText5(static_cast<std::uint32_t>(neighbourCount));
  if (inLexicon == 1) {
    writeLine("          +Results for the word '" + item + "'");
    writeLine("          +Log Frequency Per Million: " + floatToText4(itemLogFrequency));
    // The stored value is a base-10 logarithm: 2.0 prints as 100 per million, and 0 as 1.
    const float frequency =
        static_cast<float>(std::pow(10.0, static_cast<double>(itemLogFrequency)));
    writeLine("          +Frequency Per Million: " + floatToText4(frequency));
    writeLine(neighbourLine);
  } else {
    writeLine("          +Results for the nonword " + item + ":");
    writeLine(neighbourLine);
  }
  writeLine("          +Summated type bigram frequency <" + joinedBigrams() +
            "> in the CELEX: " + std::to_string(bigramSum));
  writeLine("");
}

// For "maison" with a bigramCount of 5 this gives "ma ai is so on"; a count of zero or less gives
// an empty text.
std::string Tessavon::joinedBigrams() const {
  std::string bigrams;
  for (int k = 0; k < bigramCount && k < static_cast<int>(candidateBigrams.size()); ++k) {
    if (k > 0) bigrams += ' ';
    bigrams += candidateBigrams[static_cast<size_t>(k)];
  }
  return bigrams;
}

// Uses the side results of the last count, so it must run before another item is counted. The list
// tasks get only the closing blank line.
void Tessavon::printDetails() {
  const bool found = task == NW_Checking || task == W_Checking ||
                     (task == W_Generation && wordFound == 1) ||
                     (task == NW_Generation && nonWordFound == 1);
  if (found) {
    writeLine("          +Found Neighbors:");
    // Only the stored spellings can be shown; the count may go beyond them.
    for (int k = 0; k < neighbourCount && k < static_cast<int>(neighbours.size()); ++k)
      writeLine(kListIndent + neighbours[static_cast<size_t>(k)]);
    // In the fast set each figure is the count of the last name bearing the pair, while bigramSum
    // adds up all such names, so the figures need not add up to the sum.
    writeLine("          +Separate type bigram frequencies:");
    // The bound checks candidateBigrams alone; candidateBigramFrequencies must be as long, as the
    // fast sum makes it.
    for (int k = 0; k < bigramCount && k < static_cast<int>(candidateBigrams.size()); ++k)
      writeLine(kListIndent + candidateBigrams[static_cast<size_t>(k)] + "     " +
                unsignedToText7(candidateBigramFrequencies[static_cast<size_t>(k)]));
  }
  writeLine("");
}

// A typed French item may hold its 13 accented letters as their codes in the DOS code pages 437
// and 850 (0x82 for e acute, say); each becomes the ISO 8859-1 code the French lexicon uses.
std::string& Tessavon::convertFrenchInput(std::string& item) {
  // The two arrays pair up by index, so an entry added to one needs its partner in the other: 0x82
  // becomes 0xE9. No stored code is also a typed one, so converting a text twice changes nothing
  // more.
  static constexpr unsigned char kTyped[] = {0x81, 0x82, 0x83, 0x85, 0x87, 0x88, 0x89,
                                             0x8A, 0x8B, 0x8C, 0x93, 0x96, 0x97};
  static constexpr unsigned char kStored[] = {0xFC, 0xE9, 0xE2, 0xE0, 0xE7, 0xEA, 0xEB,
                                              0xE8, 0xEF, 0xEE, 0xF4, 0xFB, 0xF9};
  for (char& c : item) {
    // Where char is signed, these codes would be negative and match nothing in the table.
    const unsigned char code = static_cast<unsigned char>(c);
    for (size_t k = 0; k < sizeof kTyped; ++k)
      if (code == kTyped[k]) {
        c = static_cast<char>(kStored[k]);
        break;
      }
  }
  return item;
}
