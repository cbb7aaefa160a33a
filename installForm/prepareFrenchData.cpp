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
  if (!converter.convertLexicon(table, folder + dataFiles::filesOf(French).lexicon, French)) {
    std::fprintf(stderr,
                 "%s: cannot convert %s into the French data files in %s (the table cannot be "
                 "read, is beyond the converter's capacity or holds a line out of its format, or "
                 "a file cannot be written)\n",
                 argv[0], table.c_str(), folder.c_str());
    return 1;
  }
  return 0;
}
