// Runs any bytes as a batch file of command lines against one record, line by line as a batch file
// is run, so that one line's effect on the record meets the next line's commands.
#include "fuzz/FuzzSupport.h"
#include "parameters/Parameters.h"
#include "platform/OutputPane.h"
#include "platform/TextFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  fuzzing::scratchFolder();
  platform::OutputPane pane;
  Parameters record(&pane);
  for (const std::string& line : platform::splitLines(fuzzing::asText(data, size))) {
    if (!record.executeCommandLine(line)) record.writeLine("");
    record.goRequested = false;
  }
  return 0;
}
