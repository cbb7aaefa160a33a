// Running a batch file: each of its lines, in order, interpreted against one record. The file is
// read one line at a time, so that a file of any size runs in little memory. A file in UTF-8 is
// taken as such and its lines converted to the program's ISO 8859-1; a line holding a character
// that ISO 8859-1 has no place for is refused with a BATCH ERROR line that names it.
#pragma once

#include <functional>
#include <string>

class Parameters;

// False, with the record unchanged, when the file cannot be read: missing, a folder, a pipe or a
// device. Otherwise the record is reset; every line that is not blank is handed to
// executeCommandLine, runRequested is called after each line that asks for a run (the request is
// cleared after it), and a failed line is followed by an empty line. A run whose list file is the
// batch file itself is refused with a BATCH ERROR line, as a failed line is.
bool runBatchFile(Parameters& record, const std::string& path,
                  const std::function<void()>& runRequested);
