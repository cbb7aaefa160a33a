// One complete task description: language, task, item, number of letters, the five constraints,
// wildcard, forbidden letters, heuristic, list settings and time limit. It travels between the
// window, parameter files, batch command lines and the engine; its own lines go to the pane only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/LexicalCodes.h"
#include "platform/OutputPane.h"

class Parameters {
 public:
  // The number of letters a task may ask for.
  static constexpr std::uint32_t kMinLetters = 1;
  static constexpr std::uint32_t kMaxLetters = 41;

  Parameters() = default;
  explicit Parameters(platform::OutputPane* outputMemo) : outputMemo(outputMemo) {}

  // Every member back to its default; the output pane stays.
  void reset();

  // Appends one line to the output pane (never to a log file); nothing without a pane.
  void writeLine(const std::string& line);

  // Parameter files: the name is given in the file system's bytes, without its extension; ".pmf"
  // is appended.
  // writeFile refuses a wildcard or forbidden-letter text that holds white space, and replaces an
  // existing file only once the new one is complete. readFile leaves the record untouched unless
  // the file reads as a valid record: fields of at most 255 characters and, in a UTF-8 file,
  // only characters that ISO 8859-1 holds.
  bool writeFile(const std::string& name) const;
  bool readFile(const std::string& name);

  // Interprets one batch command line; false after a failed command, which has written one
  // error line and changed nothing of the record. "go!" sets goRequested and ends the line.
  bool executeCommandLine(std::string line);

  int language = English;
  int task = W_Checking;
  bool generate = true;
  bool words = false;
  std::string itemToCheck = "test";
  std::uint32_t numberOfLetters = 5;
  bool neighbourConstraintOn = false;
  std::uint32_t minNeighbours = 2;
  std::uint32_t maxNeighbours = 10;
  bool frequencyConstraintOn = false;
  float minLogFrequency = 0.0f;
  float maxLogFrequency = 1.0f;
  bool bigramConstraintOn = false;
  std::uint32_t minBigramFrequency = 10000;
  std::uint32_t maxBigramFrequency = 80000;
  bool legalBigramConstraintOn = false;
  std::uint32_t minLegalBigramFrequency = 30;
  bool positionalConstraintOn = false;
  std::uint32_t minPositionalBigramFrequency = 15;
  bool wildcardOn = false;
  std::string wildcard = "*";
  bool forbiddenLettersOn = false;
  std::string forbiddenLetters = "*";
  bool heuristicOn = false;
  bool listOn = false;
  std::uint32_t listLength = 10;
  std::string listFileName = "untitled.prn";  // the file system's bytes (platform/ShownFileName.h)
  bool listDetails = false;
  bool goRequested = false;
  bool timeLimitOn = true;
  std::uint32_t timeLimitSeconds = 30;
  platform::OutputPane* outputMemo = nullptr;  // not owned

 private:
  // Batch command language. nextToken splits the first token off the rest of the line, a view
  // into the line, so that splitting a whole line takes time in proportion to its length.
  static std::string nextToken(std::string_view& remaining);
  static bool parseUnsigned(const std::string& text, int& value);
  static bool parseFloat(const std::string& text, float& value);
  static bool isTrue(const std::string& text);
  void showActiveParameters();
};
