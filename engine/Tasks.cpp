// The engine's one entry point for work: run() refuses without loaded data, with texts the task
// cannot take or with the open log file or one of the program's own files as its list, copies the
// item, the wildcard and the forbidden letters into the work buffers and dispatches on the task
// code. The two list tasks are carried out here: one search per item and one line per item in the
// list file.
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>

#include "engine/ProgramFiles.h"
#include "engine/Tessavon.h"
#include "platform/Characters.h"
#include "platform/FileWriter.h"
#include "platform/NumberFormat.h"
#include "platform/ShownFileName.h"

namespace {

constexpr size_t kMaxItemCharacters = Tessavon::kMaxSpellingLength;
constexpr size_t kMaxForbiddenLetters = 38;

bool isWordTask(int task) {
  return task == W_Generation || task == W_Generation_List;
}
bool isGenerationTask(int task) {
  return task == NW_Generation || task == W_Generation || task == W_Generation_List ||
         task == NW_Generation_List;
}
bool isCheckingTask(int task) {
  return task == NW_Checking || task == W_Checking;
}

// The texts that the task reads must fit what a search can take; refused with a message
// otherwise. Texts the task does not read are not looked at.
bool acceptsTexts(Tessavon& engine) {
  if (isCheckingTask(engine.task) && engine.itemToCheck.size() > kMaxItemCharacters) {
    engine.reportError("item to check is longer than 49 characters!");
    return false;
  }
  if (!isGenerationTask(engine.task)) return true;
  if (engine.wildcardOn != 0) {
    // A word search reads the pattern up to the word's length: a longer pattern's end is
    // ignored and a shorter one matches no entry. A non-word is built from it letter by letter
    // and needs it whole.
    if (isWordTask(engine.task)) {
      if (engine.wildcard.size() > kMaxItemCharacters) {
        engine.reportError("wildcard is longer than 49 characters!");
        return false;
      }
    } else if (static_cast<long long>(engine.wildcard.size()) != engine.nonWordLength) {
      engine.reportError("wildcard does not match required number of letters!");
      return false;
    }
  }
  if (engine.forbiddenLettersOn != 0 && engine.forbiddenLetters.size() > kMaxForbiddenLetters) {
    engine.reportError("more than 38 forbidden letters!");
    return false;
  }
  if (engine.task != W_Generation_List && engine.task != NW_Generation_List) return true;
  // Emptying the list file would cut the log under its open stream.
  if (engine.isOpenLogFile(engine.listFileName)) {
    engine.reportError("list file is the open log file: " +
                       platform::shownFileName(engine.listFileName));
    return false;
  }
  if (isProgramFile(engine.dataDirectory, engine.listFileName)) {
    engine.reportError("list file is one of the program's own files: " +
                       platform::shownFileName(engine.listFileName));
    return false;
  }
  return true;
}

// A checked item: French input converted, its length capped at 40, A to Z lowered within it.
void prepareCheckedItem(Tessavon& engine, std::string& buffer, int& length) {
  if (engine.language == French) buffer = engine.convertFrenchInput(buffer);
  const size_t capped =
      std::min(buffer.size(), static_cast<size_t>(Tessavon::kMaxCheckedItemLength));
  length = static_cast<int>(capped);
  for (size_t p = 0; p < capped; ++p) buffer[p] = platform::lowerLatin(buffer[p]);
}

// One list line: the spelling, and with details the log frequency in the stream's general form,
// the neighbours with their count, the bigram sum, and the bigrams with their count and
// frequencies.
std::string listLine(const wordData& item, bool details) {
  std::string line = item.spelling;
  if (!details) return line;
  line += ' ' + platform::formatWithPoint("%g", static_cast<double>(item.logFrequency));
  line += ' ' + std::to_string(item.neighbours.size());
  for (const std::string& neighbour : item.neighbours) line += ' ' + neighbour;
  line += ' ' + std::to_string(item.bigramSum);
  line += ' ' + std::to_string(item.bigrams.size());
  for (const std::string& bigram : item.bigrams) line += ' ' + bigram;
  for (std::uint32_t frequency : item.bigramFrequencies) line += ' ' + std::to_string(frequency);
  return line;
}

struct ListTexts {
  const char* firstLine;
  const char* notFoundLine;
  const char* lastLine;
};

const ListTexts kWordList = {"     -Searching words...", "     -Could not find any matching words!",
                             "     -Searching words finished!"};
const ListTexts kNonWordList = {"     -Producing non-words...", "     -Non-word generation failed!",
                                "     -Searching non-words finished!"};

using ItemSearch = bool (Tessavon::*)(wordData&);

void runList(Tessavon& engine, const ListTexts& texts, ItemSearch searchForItem) {
  engine.writeLine(texts.firstLine);
  // Binary, so that every line ends with LF on every platform.
  std::ofstream file;
  // A pipe or a device named as the list would block the program or swallow the list.
  if (!platform::openForWriting(file, engine.listFileName)) {
    // Running on without a file would report the list as done while nothing was kept.
    engine.reportError("Error on opening " + platform::shownFileName(engine.listFileName));
    return;
  }
  for (std::uint32_t k = 0; k < engine.listLength; ++k) {
    wordData item;
    const bool found = (engine.*searchForItem)(item);
    bool stop = false;
    if (found) {
      file << listLine(item, engine.listDetails) << '\n';
    } else {
      file << "word generation timed out!";
      engine.writeLine(texts.notFoundLine);
      // With "Break" these words end the file, without a line end.
      if (engine.breakOnFailure)
        stop = true;
      else
        file << '\n';
    }
    file.flush();
    if (!file) {
      engine.reportError("Error on writing " + platform::shownFileName(engine.listFileName));
      return;
    }
    if (stop) break;
  }
  file.close();
  if (!file) {
    engine.reportError("Error on writing " + platform::shownFileName(engine.listFileName));
    return;
  }
  engine.writeLine(texts.lastLine);
  engine.writeLine("");
}

}  // namespace

bool Tessavon::run() {
  if (!lexiconLoaded) {
    reportError("no celex dictionary open!");
    return false;
  }
  if (!acceptsTexts(*this)) return false;
  // Copied whether or not the wildcard or the forbidden letters are on.
  wildcardBuffer = wildcard;
  nonWordBuffer = itemToCheck;
  wordBuffer = itemToCheck;
  forbiddenLetterBuffer = forbiddenLetters;
  forbiddenLetterCount = static_cast<int>(forbiddenLetterBuffer.size());
  performTask();
  return true;
}

void Tessavon::performTask() {
  candidateCount = 0;
  switch (task) {
    case NW_Checking:
      prepareCheckedItem(*this, nonWordBuffer, nonWordLength);
      checkItem(nonWordBuffer);
      break;
    case NW_Generation:
      generateNonWord();
      break;
    case W_Checking:
      prepareCheckedItem(*this, wordBuffer, wordLength);
      checkItem(wordBuffer);
      break;
    case W_Generation:
      findWord();
      break;
    case W_Generation_List:
      runList(*this, kWordList, &Tessavon::findWordForList);
      break;
    case NW_Generation_List:
      runList(*this, kNonWordList, &Tessavon::generateNonWordForList);
      break;
    default:
      break;
  }
  if (detailedOutput && task != W_Generation_List && task != NW_Generation_List) printDetails();
}
