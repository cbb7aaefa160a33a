// Converts any bytes as one of the four input tables (the first byte picks the language).
#include "fuzz/FuzzSupport.h"
#include "installForm/PrepareCelex.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  if (size == 0) return 0;
  int language = 1 + data[0] % 4;
  std::string input = fuzzing::writeScratchFile("table.cd", fuzzing::asText(data + 1, size - 1));
  PrepareCelex converter;
  converter.convertLexicon(input, fuzzing::scratchFolder() + "celexOUT.txt", language);
  return 0;
}
