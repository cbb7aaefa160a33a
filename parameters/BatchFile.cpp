#include "parameters/BatchFile.h"

#include "parameters/Parameters.h"
#include "platform/FileWriter.h"
#include "platform/NumberFormat.h"
#include "platform/ShownFileName.h"
#include "platform/TextEncoding.h"
#include "platform/TextFile.h"

bool runBatchFile(Parameters& record, const std::string& path,
                  const std::function<void()>& runRequested) {
  platform::TextLineReader reader;
  if (!reader.open(path)) return false;
  // Decided on the whole file before its first line runs, as a line alone could mislead.
  const bool utf8 = platform::isUtf8File(path);
  record.reset();
  std::string line;
  std::string converted;
  std::string unencodable;
  while (reader.next(line)) {
    if (utf8) {
      if (!platform::utf8ToLatin1(line, converted, unencodable)) {
        record.writeLine("BATCH ERROR: the character " + unencodable +
                         " is not in ISO 8859-1; the line was not run");
        record.writeLine("");
        continue;
      }
      line.swap(converted);
    }
    if (platform::trim(line).empty()) continue;
    if (!record.executeCommandLine(line)) {
      record.writeLine("");
    } else if (record.goRequested) {
      // The list would empty the file under the reader: the lines after this one would never run.
      if (record.generate && record.listOn && platform::isSameFile(record.listFileName, path)) {
        record.writeLine("BATCH ERROR (list): " + platform::shownFileName(record.listFileName) +
                         " is the batch file being run");
        record.writeLine("");
      } else {
        runRequested();
      }
      record.goRequested = false;
    }
  }
  return true;
}
