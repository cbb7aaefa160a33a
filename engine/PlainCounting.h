// The plain counts, which define what every count of the engine is: each passes over the whole
// lexicon or the whole bigram name list, entry by entry and name by name, and leaves the side
// results (slots, inLexicon, itemLogFrequency, the candidate's bigrams...) that pass leaves. The
// fast set (fastCountingAlgorithms) must give exactly the same; the differential test and the
// benchmark install this set on an engine in its place and compare.
//
//   engine.useAlgorithms(plainCountingAlgorithms());
#pragma once

#include "engine/CountingAlgorithms.h"

const CountingAlgorithms& plainCountingAlgorithms();
