// The batch command language: one line of blank-separated commands changes the record command
// by command. A command changes the record only after all of its own checks have passed, and
// the line stops at the first failing command, so what failed leaves nothing behind.
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/DataFiles.h"
#include "engine/NumberText.h"
#include "parameters/Parameters.h"
#include "platform/NumberFormat.h"
#include "platform/ShownFileName.h"

std::string Parameters::nextToken(std::string& remaining) {
  if (remaining.empty()) return std::string();
  std::string token;
  std::size_t blank = remaining.find(' ');
  if (blank == std::string::npos) {
    token = remaining;
    remaining.clear();
  } else {
    token = remaining.substr(0, blank);
    remaining.erase(0, blank + 1);
  }
  remaining = platform::trim(remaining);
  return platform::trim(token);
}

bool Parameters::parseUnsigned(const std::string& text, int& value) {
  try {
    value = platform::textToInt(text);
    return true;
  } catch (const platform::ConversionError&) {
    return false;
  }
}

bool Parameters::parseFloat(const std::string& text, float& value) {
  long double number = 0;
  try {
    number = platform::textToFloat(text);
  } catch (const platform::ConversionError&) {
    return false;
  }
  // A number beyond single precision has no float to stand for it.
  if (std::fabs(number) > FLT_MAX) return false;
  value = static_cast<float>(number);
  return true;
}

bool Parameters::isTrue(const std::string& text) {
  return text == "true";
}

void Parameters::showActiveParameters() {
  writeLine("     -active parameters:");
  if (dataFiles::isLanguage(language))
    writeLine(std::string("          +language ") + dataFiles::languageName(language));
  writeLine(words ? "          +w words" : "          +w non-words");
  writeLine(generate ? "          +t generation" : "          +t checking");
  writeLine("          +n " + unsignedToText3(numberOfLetters));
  writeLine(bigramConstraintOn ? "          +bigramF " + unsignedToText7(minBigramFrequency) +
                                     unsignedToText7(maxBigramFrequency)
                               : "          +bigramF *");
  writeLine(frequencyConstraintOn ? "          +celexF " + floatToText5(minLogFrequency) +
                                        floatToText5(maxLogFrequency)
                                  : "          +celexF *");
  writeLine(neighbourConstraintOn ? "          +neighbor " + unsignedToText3(minNeighbours) +
                                        unsignedToText3(maxNeighbours)
                                  : "          +neighbor *");
  writeLine(legalBigramConstraintOn ? "          +legal " + unsignedToText7(minLegalBigramFrequency)
                                    : "          +legal *");
  // The positional constraint, when off, has no line of its own.
  if (positionalConstraintOn)
    writeLine("          +posBigramF " + unsignedToText7(minPositionalBigramFrequency));
  writeLine(wildcardOn ? "          +wildcard " + wildcard : "          +wildcard *");
  writeLine(forbiddenLettersOn ? "          +forbidden " + forbiddenLetters
                               : "          +forbidden *");
  writeLine("          +heuristic " + boolToText(heuristicOn));
  writeLine("");
}

bool Parameters::executeCommandLine(std::string line) {
  // Only a blank separates; a line that begins with a blank has an empty first token.
  std::vector<std::string> tokens;
  std::string token = nextToken(line);
  while (!line.empty()) {
    tokens.push_back(token);
    token = nextToken(line);
  }
  tokens.push_back(token);

  auto fail = [this](const std::string& message) {
    writeLine(message);
    return false;
  };

  std::size_t index = 0;
  while (index < tokens.size()) {
    const std::string& command = tokens[index];
    const std::size_t following = tokens.size() - index - 1;
    auto argument = [&](std::size_t n) -> const std::string& { return tokens[index + n]; };

    if (command == "-f" && following >= 1) {
      if (!readFile(argument(1)))
        return fail("BATCH ERROR (parameter file): could not open " +
                    platform::shownFileName(argument(1)) + " for parameter input");
      index += 2;
    } else if (command == "-language" && following >= 1) {
      int code = 0;
      if (!parseUnsigned(argument(1), code))
        return fail("BATCH ERROR (language): " + argument(1) + " is not a valid language option");
      if (code < Dutch || code > German)
        return fail("BATCH ERROR (language): language parameter should ne within 1-4");
      language = code;
      index += 2;
    } else if (command == "-n" && following >= 1) {
      int count = 0;
      if (!parseUnsigned(argument(1), count))
        return fail("BATCH ERROR (number of letters): " + argument(1) +
                    " is not a positive integer value");
      if (count < static_cast<int>(kMinLetters) || count > static_cast<int>(kMaxLetters))
        return fail(
            "BATCH ERROR (number of letters): number of letters should be within 1-41 range");
      numberOfLetters = static_cast<std::uint32_t>(count);
      index += 2;
    } else if (command == "-w" && following >= 1) {
      int value = 0;
      if (!parseUnsigned(argument(1), value))
        return fail("BATCH ERROR (words / non-words): " + argument(1) + " is not a valid option");
      words = value == 1;
      index += 2;
    } else if (command == "-t" && following >= 1) {
      int value = 0;
      if (!parseUnsigned(argument(1), value))
        return fail("BATCH ERROR (task): " + argument(1) + " is not a valid option");
      generate = value == 1;
      index += 2;
    } else if (command == "-neighbor" && following >= 2) {
      int minimum = 0;
      int maximum = 0;
      if (!parseUnsigned(argument(1), minimum))
        return fail("BATCH ERROR (neighbor): " + argument(1) + " is not a valid option");
      if (minimum < 0)
        return fail("BATCH ERROR (neighbor): minimum number of neighbors should be positive");
      if (!parseUnsigned(argument(2), maximum))
        return fail("BATCH ERROR (neighbor): " + argument(2) + " is not a valid option");
      if (maximum < minimum)
        return fail(
            "BATCH ERROR (neighbor): maximum number of neighbors should higher then or equal to "
            "minimum number of neighbors");
      minNeighbours = static_cast<std::uint32_t>(minimum);
      maxNeighbours = static_cast<std::uint32_t>(maximum);
      neighbourConstraintOn = true;
      index += 3;
    } else if (command == "-celexF" && following >= 2) {
      float minimum = 0;
      float maximum = 0;
      if (!parseFloat(argument(1), minimum))
        return fail("BATCH ERROR (celexF): " + argument(1) + " is not a valid option");
      if (minimum < 0.0f)
        return fail(
            "BATCH ERROR (celexF): minimum celex /lexique frequency should be higher then 0.0");
      if (!parseFloat(argument(2), maximum))
        return fail("BATCH ERROR (celexF): " + argument(2) + " is not a valid option");
      if (maximum < minimum)
        return fail(
            "BATCH ERROR (celexF): maximum celex /lexique frequency should be higher then or equal "
            "to celex /lexique frequency");
      minLogFrequency = minimum;
      maxLogFrequency = maximum;
      frequencyConstraintOn = true;
      index += 3;
    } else if (command == "-bigramF" && following >= 2) {
      int minimum = 0;
      int maximum = 0;
      if (!parseUnsigned(argument(1), minimum))
        return fail("BATCH ERROR (bigramF): " + argument(1) + " is not a valid option");
      if (minimum < 0)
        return fail("BATCH ERROR (bigramF): minimum bigram frequency should be positive");
      if (!parseUnsigned(argument(2), maximum))
        return fail("BATCH ERROR (bigramF): " + argument(2) + " is not a valid option");
      if (maximum < minimum)
        return fail(
            "BATCH ERROR (bigramF): maximum bigram frequency should higher then or equal to "
            "minimum bigram frequency");
      minBigramFrequency = static_cast<std::uint32_t>(minimum);
      maxBigramFrequency = static_cast<std::uint32_t>(maximum);
      bigramConstraintOn = true;
      index += 3;
    } else if (command == "-legal" && following >= 1) {
      int minimum = 0;
      if (!parseUnsigned(argument(1), minimum))
        return fail("BATCH ERROR (legal): " + argument(1) + " is not a valid option");
      if (minimum < 0)
        return fail("BATCH ERROR (legal): minimum legal bigram frequency should be positive");
      minLegalBigramFrequency = static_cast<std::uint32_t>(minimum);
      legalBigramConstraintOn = true;
      index += 2;
    } else if (command == "-posbigramF" && following >= 1) {
      int minimum = 0;
      if (!parseUnsigned(argument(1), minimum))
        return fail("BATCH ERROR (posBigramF): " + argument(1) + " is not a valid option");
      if (minimum < 0)
        return fail(
            "BATCH ERROR (posBigramF): minimum positional bigram frequency should be positive");
      minPositionalBigramFrequency = static_cast<std::uint32_t>(minimum);
      positionalConstraintOn = true;
      index += 2;
    } else if (command == "-wildcard" && following >= 1) {
      wildcard = argument(1);
      wildcardOn = true;
      index += 2;
    } else if (command == "-heuristic") {
      heuristicOn = true;
      index += 1;
    } else if (command == "-forbidden" && following >= 1) {
      forbiddenLetters = argument(1);
      forbiddenLettersOn = true;
      index += 2;
    } else if (command == "-l" && following >= 3) {
      int length = 0;
      if (!parseUnsigned(argument(1), length))
        return fail("BATCH ERROR (list): " + argument(1) + " is not a valid length");
      if (length <= 0) return fail("BATCH ERROR (list): list length should be positive");
      listLength = static_cast<std::uint32_t>(length);
      listFileName = argument(2);
      listDetails = isTrue(argument(3));
      listOn = true;
      index += 4;
    } else if (command == "-reset") {
      reset();
      index += 1;
    } else if (command == "-lx") {
      listOn = false;
      index += 1;
    } else if (command == "-bigramFx") {
      bigramConstraintOn = false;
      index += 1;
    } else if (command == "-celexFx") {
      frequencyConstraintOn = false;
      index += 1;
    } else if (command == "-neighborx") {
      neighbourConstraintOn = false;
      index += 1;
    } else if (command == "-wildcardx") {
      wildcardOn = false;
      index += 1;
    } else if (command == "-heuristicx") {
      heuristicOn = false;
      index += 1;
    } else if (command == "-forbiddenx") {
      forbiddenLettersOn = false;
      index += 1;
    } else if (command == "-legalx") {
      legalBigramConstraintOn = false;
      index += 1;
    } else if (command == "-posbigramFx") {
      positionalConstraintOn = false;
      index += 1;
    } else if (command == "go!") {
      // What follows on the line is neither interpreted nor checked.
      goRequested = true;
      return true;
    } else if (command == "-show") {
      showActiveParameters();
      index += 1;
    } else {
      return fail("BATCH ERROR: unrecognised command or to few arguments: " + command);
    }
  }
  return true;
}
