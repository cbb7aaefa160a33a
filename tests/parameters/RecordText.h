// Every member of a parameter record as one line each, so that two records compare as texts
// and a test failure shows just the members that differ.
#pragma once

#include <sstream>
#include <string>

#include "parameters/Parameters.h"

inline std::string recordText(const Parameters& p) {
  std::ostringstream out;
  out << "language " << p.language << "\ntask " << p.task << "\ngenerate " << p.generate
      << "\nwords " << p.words << "\nitemToCheck [" << p.itemToCheck << "]\nnumberOfLetters "
      << p.numberOfLetters << "\nneighbour " << p.neighbourConstraintOn << ' ' << p.minNeighbours
      << ' ' << p.maxNeighbours << "\nfrequency " << p.frequencyConstraintOn << ' '
      << p.minLogFrequency << ' ' << p.maxLogFrequency << "\nbigram " << p.bigramConstraintOn << ' '
      << p.minBigramFrequency << ' ' << p.maxBigramFrequency << "\nlegal "
      << p.legalBigramConstraintOn << ' ' << p.minLegalBigramFrequency << "\npositional "
      << p.positionalConstraintOn << ' ' << p.minPositionalBigramFrequency << "\nwildcard "
      << p.wildcardOn << " [" << p.wildcard << "]\nforbidden " << p.forbiddenLettersOn << " ["
      << p.forbiddenLetters << "]\nheuristic " << p.heuristicOn << "\nlist " << p.listOn << ' '
      << p.listLength << " [" << p.listFileName << "] " << p.listDetails << "\ngoRequested "
      << p.goRequested << "\ntimeLimit " << p.timeLimitOn << ' ' << p.timeLimitSeconds
      << "\noutputMemo " << p.outputMemo << '\n';
  return out.str();
}
