// What the data preparation's tests share: their fixture tables and the names of the files a
// conversion writes for a language.
#pragma once

#include <string>

#include "engine/DataFiles.h"
#include "tests/support/LexiconFixture.h"

namespace install_testing {

inline std::string fixture(const std::string& name) {
  return std::string(TESSAVON_SOURCE_DIR) + "/tests/installForm/fixtures/" + name;
}

inline std::string lexiconName(int language) {
  return dataFiles::filesOf(language).lexicon;
}

}  // namespace install_testing
