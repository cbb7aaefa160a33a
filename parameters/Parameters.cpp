/*
 * Resets by assigning a fresh record built around the current pane.
 */
#include "parameters/Parameters.h"

void Parameters::reset() {
  *this = Parameters(outputMemo);
}

void Parameters::writeLine(const std::string& line) {
  platform::appendTrimmedLine(outputMemo, line);
}
