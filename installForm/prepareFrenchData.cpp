// The build step that makes the program's French data: converts a French Lexique table into
// celexFRE.txt, bigrFRE.txt and biposFRE.txt in the given folder.
//   tessavon_prepare_french <French table> <output folder>
#include <cstdio>
#include <string>

#include "engine/DataFiles.h"
#include "installForm/PrepareCelex.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <French table> <output folder>\n", argv[0]);
    return 2;
  }
  const std::string table = argv[1];
  std::string folder = argv[2];
  if (!folder.empty() && folder.back() != '/') folder += '/';

  PrepareCelex converter;
  std::string error;
  if (!converter.convertLexicon(table, folder + dataFiles::filesOf(French).lexicon, French,
                                &error)) {
    std::fprintf(stderr, "%s: cannot build the French data files in %s: %s\n", argv[0],
                 folder.c_str(), error.c_str());
    return 1;
  }
  return 0;
}
