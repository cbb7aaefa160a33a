// What the data preparation's tests share: their fixture tables and the names of the files a
// conversion writes for a language.
#pragma once

#include <string>

#include "tests/support/LexiconFixture.h"

namespace install_testing {

inline std::string fixture(const std::string& name) {
  return std::string(TESSAVON_SOURCE_DIR) + "/tests/installForm/fixtures/" + name;
}

inline std::string lexiconName(int language) {
  return "celex" + testing_support::languageTag(language) + ".txt";
}

}  // namespace install_testing
