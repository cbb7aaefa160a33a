// One item of a word or non-word list, carried from the search that finds it to the list file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct wordData {
  std::string spelling;
  std::vector<std::string> neighbours;
  std::vector<std::string> bigrams;
  std::vector<std::uint32_t> bigramFrequencies;
  float logFrequency = 0;
  std::uint32_t bigramSum = 0;
};
