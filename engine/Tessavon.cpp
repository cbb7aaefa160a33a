// Construction, copying and the output line sink of the engine. Every line the engine reports
// goes through writeLine: to the output pane, trimmed to its line budget, and to the log file
// while logging is on.
#include "engine/Tessavon.h"

#include <cstdint>

#include "engine/CountingAlgorithms.h"
#include "engine/LexiconIndexes.h"
#include "engine/ProgramFiles.h"
#include "engine/uniformRandom.h"
#include "platform/Clock.h"
#include "platform/FileWriter.h"
#include "platform/LibraryRandom.h"
#include "platform/MessageBox.h"
#include "platform/ShownFileName.h"

Tessavon::Tessavon(platform::OutputPane* outputMemo)
    : outputMemo(outputMemo),
      algorithms_(&fastCountingAlgorithms()),
      indexes_(std::make_unique<LexiconIndexes>()) {
  sizeTables();
  writeLine("Welcome to Tessavon 1.0!");
  writeLine("");
  writeLine("     -Random number generator initiated...");
  writeLine("");
  platform::seedLibraryRandom(static_cast<unsigned>(platform::calendarTime()));
  // Zero or below: the generator rebuilds its shuffle table at the next draw. The seed comes from
  // the calendar in milliseconds, so that each start draws its own word lists: the time since
  // the program started is nearly the same at every start. It is reduced to the generator's range.
  const std::int64_t range = 2147483647;
  const std::int64_t milliseconds = (platform::calendarMilliseconds() % range + range) % range;
  seedUniformRandom(static_cast<int>(-milliseconds));
}

// The second engine of a cross-language check: the settings of the first, none of its data and
// never its log. It writes nothing and leaves the uniform generator alone. It counts the way
// the first does.
Tessavon::Tessavon(const Tessavon& other)
    : linearSearch(other.linearSearch),
      breakOnFailure(other.breakOnFailure),
      timeLimitSeconds(other.timeLimitSeconds),
      maxCandidates(other.maxCandidates),
      outputMemo(other.outputMemo),
      algorithms_(other.algorithms_),
      indexes_(std::make_unique<LexiconIndexes>()) {
  timeLimitOn = other.timeLimitOn;
  heuristicOn = other.heuristicOn;
  sizeTables();
  platform::seedLibraryRandom(static_cast<unsigned>(platform::calendarTime()));
  copyTaskSettings(other);
  dataDirectory = other.dataDirectory;
}

Tessavon::~Tessavon() {
  logStream.reset();
}

void Tessavon::copySettings(const Tessavon& other) {
  linearSearch = other.linearSearch;
  maxCandidates = other.maxCandidates;
  timeLimitSeconds = other.timeLimitSeconds;
  timeLimitOn = other.timeLimitOn;
  breakOnFailure = other.breakOnFailure;
  heuristicOn = other.heuristicOn;
  outputMemo = other.outputMemo;
  copyTaskSettings(other);
}

void Tessavon::copyTaskSettings(const Tessavon& other) {
  task = other.task;
  inLexicon = other.inLexicon;
  language = other.language;
  detailedOutput = other.detailedOutput;
  positionalConstraintOn = other.positionalConstraintOn;
  neighbourConstraintOn = other.neighbourConstraintOn;
  bigramConstraintOn = other.bigramConstraintOn;
  wildcardOn = other.wildcardOn;
  forbiddenLettersOn = other.forbiddenLettersOn;
  frequencyConstraintOn = other.frequencyConstraintOn;
  legalBigramConstraintOn = other.legalBigramConstraintOn;
  minLegalBigramFrequency = other.minLegalBigramFrequency;
  minPositionalBigramFrequency = other.minPositionalBigramFrequency;
  itemToCheck = other.itemToCheck;
  wildcard = other.wildcard;
  forbiddenLetters = other.forbiddenLetters;
  minLogFrequency = other.minLogFrequency;
  maxLogFrequency = other.maxLogFrequency;
  minBigramFrequency = other.minBigramFrequency;
  maxBigramFrequency = other.maxBigramFrequency;
  minNeighbours = other.minNeighbours;
  maxNeighbours = other.maxNeighbours;
  nonWordLength = other.nonWordLength;
  wordLength = other.wordLength;
  timeLimitSeconds = other.timeLimitSeconds;
  maxCandidates = other.maxCandidates;
  listLength = other.listLength;
  listFileName = other.listFileName;
}

void Tessavon::sizeTables() {
  bigramNames.assign(kLatinBigrams, std::string());
  frenchBigramNames.assign(kFrenchBigrams, std::string());
}

void Tessavon::writeLine(const std::string& line) {
  platform::appendTrimmedLine(outputMemo, line);
  if (!logStream || !loggingOn) return;
  *logStream << line << '\n';
  logStream->flush();
  if (!*logStream) {
    // Report once and stop, rather than dropping every later line without a word.
    loggingOn = false;
    logStream.reset();
    reportError("error on writing logfile " + platform::shownFileName(logFileName));
  }
}

void Tessavon::reportError(const std::string& message) {
  writeLine(message);
  platform::showMessage(message);
}

bool Tessavon::openLogFile(const std::string& name) {
  if (name.empty()) {
    // The open log, if any, stays open and takes this message as its last line.
    reportError("no log file name selected!");
    loggingOn = false;
    return false;
  }
  // Refused as the empty name is: the open log, if any, stays open and takes the message.
  if (isProgramFile(dataDirectory, name)) {
    reportError("log file is one of the program's own files: " + platform::shownFileName(name));
    loggingOn = false;
    return false;
  }
  logStream.reset();
  auto stream = std::make_unique<std::ofstream>();
  // A pipe or a device named as the log would block the program for good.
  if (!platform::openForWriting(*stream, name, std::ios::out)) {
    reportError("error on creating logfile " + platform::shownFileName(name));
    loggingOn = false;
    return false;
  }
  logStream = std::move(stream);
  logFileName = name;
  logFilePath = platform::absolutePath(name);
  loggingOn = true;
  return true;
}

bool Tessavon::isOpenLogFile(const std::string& path) const {
  return logStream != nullptr && platform::isSameFile(path, logFilePath);
}
