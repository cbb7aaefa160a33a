// Interprets any bytes as one typed command line, line ends and all.
#include "fuzz/FuzzSupport.h"
#include "parameters/Parameters.h"
#include "platform/OutputPane.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  fuzzing::scratchFolder();
  platform::OutputPane pane;
  Parameters record(&pane);
  record.executeCommandLine(fuzzing::asText(data, size));
  return 0;
}
