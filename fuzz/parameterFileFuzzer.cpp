// Reads any bytes as a parameter file; the reader must refuse or accept, never misbehave.
#include "fuzz/FuzzSupport.h"
#include "parameters/Parameters.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  fuzzing::writeScratchFile("fuzzed.pmf", fuzzing::asText(data, size));
  Parameters record;
  record.readFile(fuzzing::scratchFolder() + "fuzzed");
  return 0;
}
