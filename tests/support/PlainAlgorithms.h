// The reference counts: each passes over the whole lexicon or the whole bigram name list, entry
// by entry and name by name, the way the counts are defined. The differential test and the
// benchmarks install them on an engine in place of the fast set and compare.
//
//   engine.useAlgorithms(testing_support::plainCountingAlgorithms());
#pragma once

#include "engine/CountingAlgorithms.h"

namespace testing_support {

const CountingAlgorithms& plainCountingAlgorithms();

}  // namespace testing_support
