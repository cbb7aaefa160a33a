// Runs any bytes as a batch file of command lines against one record, through the reader a batch
// run uses, so that one line's effect on the record meets the next line's commands and the
// file's encoding is decided as for a real file.
#include "fuzz/FuzzSupport.h"
#include "parameters/BatchFile.h"
#include "parameters/Parameters.h"
#include "platform/OutputPane.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string path = fuzzing::writeScratchFile("fuzzed.mfi", fuzzing::asText(data, size));
  platform::OutputPane pane;
  Parameters record(&pane);
  runBatchFile(record, path, [] {});
  return 0;
}
