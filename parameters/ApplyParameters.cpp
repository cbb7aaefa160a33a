// Copies a task description into the engine before a run from a command line or a batch file.
// The engine's task comes from the record's word, generation and list switches; the item to
// check, detailed output, the search type, Break / Continue and the log stay as the window set
// them. The member is declared on Tessavon but built here, so that the engine needs nothing of
// the parameters library.
#include <climits>
#include <cstdint>

#include "engine/Tessavon.h"
#include "parameters/Parameters.h"

namespace {

// The engine keeps its bounds as int; a larger bound means "no bound" all the same.
int asEngineBound(std::uint32_t value) {
  return value > static_cast<std::uint32_t>(INT_MAX) ? INT_MAX : static_cast<int>(value);
}

}  // namespace

bool Tessavon::applyParameters(const Parameters& parameters) {
  if (parameters.language != language) {
    language = parameters.language;
    // A failed load reports itself; the run that follows is then refused.
    openLexicon();
  }

  const int letters = asEngineBound(parameters.numberOfLetters);
  if (parameters.words) {
    if (!parameters.generate) {
      task = W_Checking;
    } else {
      task = parameters.listOn ? W_Generation_List : W_Generation;
      wordLength = letters;
    }
  } else {
    if (!parameters.generate) {
      task = NW_Checking;
    } else {
      task = parameters.listOn ? NW_Generation_List : NW_Generation;
      nonWordLength = letters;
    }
  }

  wildcardOn = parameters.wildcardOn ? 1 : 0;
  wildcard = parameters.wildcard;
  forbiddenLettersOn = parameters.forbiddenLettersOn ? 1 : 0;
  forbiddenLetters = parameters.forbiddenLetters;
  heuristicOn = parameters.heuristicOn;
  positionalConstraintOn = parameters.positionalConstraintOn;
  minPositionalBigramFrequency = asEngineBound(parameters.minPositionalBigramFrequency);
  neighbourConstraintOn = parameters.neighbourConstraintOn ? 1 : 0;
  minNeighbours = asEngineBound(parameters.minNeighbours);
  maxNeighbours = asEngineBound(parameters.maxNeighbours);
  bigramConstraintOn = parameters.bigramConstraintOn ? 1 : 0;
  minBigramFrequency = asEngineBound(parameters.minBigramFrequency);
  maxBigramFrequency = asEngineBound(parameters.maxBigramFrequency);
  frequencyConstraintOn = parameters.frequencyConstraintOn ? 1 : 0;
  minLogFrequency = parameters.minLogFrequency;
  maxLogFrequency = parameters.maxLogFrequency;
  legalBigramConstraintOn = parameters.legalBigramConstraintOn ? 1 : 0;
  minLegalBigramFrequency = asEngineBound(parameters.minLegalBigramFrequency);
  listFileName = parameters.listFileName;
  listDetails = parameters.listDetails;
  listLength = parameters.listLength;
  timeLimitOn = parameters.timeLimitOn;
  timeLimitSeconds = parameters.timeLimitSeconds;
  return true;
}
