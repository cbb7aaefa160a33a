// The batch command language: one line of blank-separated commands changes the record command
// by command. A command changes the record only after all of its own checks have passed, and
// the line stops at the first failing command, so what failed leaves nothing behind.
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/DataFiles.h"
#include "engine/NumberText.h"
#include "parameters/Parameters.h"
#include "platform/NumberFormat.h"
#include "platform/ShownFileName.h"

std::string Parameters::nextToken(std::string_view& remaining) {
  if (remaining.empty()) return std::string();
  std::string_view token = remaining;
  const std::size_t blank = remaining.find(' ');
  if (blank == std::string_view::npos) {
    remaining = std::string_view();
  } else {
    token = remaining.substr(0, blank);
    remaining.remove_prefix(blank + 1);
  }
  remaining = platform::trimView(remaining);
  return std::string(platform::trimView(token));
}

// Tells only whether the text converts to an int. Negative numbers pass, so callers test the range
// themselves before casting to an unsigned member. On failure value keeps what it held.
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

// An exact, case-sensitive match: "True" and "1" count as false and raise no error.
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

namespace {

// Writes a command's one error line; the command then ends the line with false.
bool refuse(Parameters& record, const std::string& message) {
  record.writeLine(message);
  return false;
}

// The texts of a bound command: the prefix of every line it writes, and the lines for a bound
// below 0 and for a maximum below the minimum.
struct BoundTexts {
  const char* prefix;
  const char* negative;
  const char* unordered;
};

// Reads a lower bound, which must not be below 0; false after its error line.
template <typename Number>
bool readMinimum(Parameters& record, const std::string& text, const BoundTexts& texts,
                 bool (*parse)(const std::string&, Number&), Number& low) {
  if (!parse(text, low)) return refuse(record, texts.prefix + text + " is not a valid option");
  if (low < 0) return refuse(record, texts.negative);
  return true;
}

// A lower bound, with its constraint switched on.
template <typename Number, typename Stored>
bool setMinimum(Parameters& record, const std::string* argument, const BoundTexts& texts,
                bool (*parse)(const std::string&, Number&), Stored Parameters::*minimum,
                bool Parameters::*on) {
  Number low = 0;
  if (!readMinimum(record, argument[1], texts, parse, low)) return false;
  record.*minimum = static_cast<Stored>(low);
  record.*on = true;
  return true;
}

// A range: the maximum must not be below the minimum (equal bounds pass). Both are stored, and
// the constraint switched on, only once both have passed.
template <typename Number, typename Stored>
bool setRange(Parameters& record, const std::string* argument, const BoundTexts& texts,
              bool (*parse)(const std::string&, Number&), Stored Parameters::*minimum,
              Stored Parameters::*maximum, bool Parameters::*on) {
  Number low = 0;
  Number high = 0;
  if (!readMinimum(record, argument[1], texts, parse, low)) return false;
  if (!parse(argument[2], high))
    return refuse(record, texts.prefix + argument[2] + " is not a valid option");
  if (high < low) return refuse(record, texts.unordered);
  record.*minimum = static_cast<Stored>(low);
  record.*maximum = static_cast<Stored>(high);
  record.*on = true;
  return true;
}

// One command: its name, how many tokens it takes as arguments (argument[1] is the first), and
// what it does with them. A name is a command only when that many tokens follow it; its handler
// returns false after writing its one error line. A command that ends the line ("go!") leaves
// what follows uninterpreted and unchecked.
struct Command {
  const char* name;
  std::size_t arguments;
  bool (*run)(Parameters& record, const std::string* argument);
  bool endsLine = false;
};

// The commands that only switch a constraint or setting on or off.
template <bool Parameters::*flag, bool value>
bool setFlag(Parameters& record, const std::string*) {
  record.*flag = value;
  return true;
}

// The commands that store their one argument as it stands, untested, and switch it on.
template <std::string Parameters::*text, bool Parameters::*on>
bool setText(Parameters& record, const std::string* argument) {
  record.*text = argument[1];
  record.*on = true;
  return true;
}

}  // namespace

bool Parameters::executeCommandLine(std::string line) {
  // Only a blank separates; a line that begins with a blank has an empty first token.
  std::vector<std::string> tokens;
  std::string_view remaining = line;
  std::string token = nextToken(remaining);
  while (!remaining.empty()) {
    tokens.push_back(std::move(token));
    token = nextToken(remaining);
  }
  tokens.push_back(std::move(token));

  // The commands, in the order in which a token is compared with them. The handlers are written
  // here, where the record's own parsers are at hand.
  static const Command kCommands[] = {
      // A file name in a line ("-f", "-l") is text: the file system knows the file by the bytes
      // that the window's boxes give the same text. Messages show the name as typed.
      {"-f", 1,
       [](Parameters& r, const std::string* a) {
         if (r.readFile(platform::fileNameBytes(a[1]))) return true;
         return refuse(
             r, "BATCH ERROR (parameter file): could not open " + a[1] + " for parameter input");
       }},
      {"-language", 1,
       [](Parameters& r, const std::string* a) {
         int code = 0;
         if (!parseUnsigned(a[1], code))
           return refuse(r, "BATCH ERROR (language): " + a[1] + " is not a valid language option");
         if (!dataFiles::isLanguage(code))
           return refuse(r, "BATCH ERROR (language): language parameter should ne within 1-4");
         r.language = code;
         return true;
       }},
      {"-n", 1,
       [](Parameters& r, const std::string* a) {
         int count = 0;
         if (!parseUnsigned(a[1], count))
           return refuse(
               r, "BATCH ERROR (number of letters): " + a[1] + " is not a positive integer value");
         if (count < static_cast<int>(kMinLetters) || count > static_cast<int>(kMaxLetters))
           return refuse(
               r, "BATCH ERROR (number of letters): number of letters should be within 1-41 range");
         r.numberOfLetters = static_cast<std::uint32_t>(count);
         return true;
       }},
      {"-w", 1,
       [](Parameters& r, const std::string* a) {
         int value = 0;
         if (!parseUnsigned(a[1], value))
           return refuse(r, "BATCH ERROR (words / non-words): " + a[1] + " is not a valid option");
         r.words = value == 1;
         return true;
       }},
      {"-t", 1,
       [](Parameters& r, const std::string* a) {
         int value = 0;
         if (!parseUnsigned(a[1], value))
           return refuse(r, "BATCH ERROR (task): " + a[1] + " is not a valid option");
         r.generate = value == 1;
         return true;
       }},
      {"-neighbor", 2,
       [](Parameters& r, const std::string* a) {
         static const BoundTexts texts = {
             "BATCH ERROR (neighbor): ",
             "BATCH ERROR (neighbor): minimum number of neighbors should be positive",
             "BATCH ERROR (neighbor): maximum number of neighbors should higher then or equal to "
             "minimum number of neighbors"};
         return setRange(r, a, texts, parseUnsigned, &Parameters::minNeighbours,
                         &Parameters::maxNeighbours, &Parameters::neighbourConstraintOn);
       }},
      {"-celexF", 2,
       [](Parameters& r, const std::string* a) {
         static const BoundTexts texts = {
             "BATCH ERROR (celexF): ",
             "BATCH ERROR (celexF): minimum celex /lexique frequency should be higher then 0.0",
             "BATCH ERROR (celexF): maximum celex /lexique frequency should be higher then or "
             "equal to celex /lexique frequency"};
         return setRange(r, a, texts, parseFloat, &Parameters::minLogFrequency,
                         &Parameters::maxLogFrequency, &Parameters::frequencyConstraintOn);
       }},
      {"-bigramF", 2,
       [](Parameters& r, const std::string* a) {
         static const BoundTexts texts = {
             "BATCH ERROR (bigramF): ",
             "BATCH ERROR (bigramF): minimum bigram frequency should be positive",
             "BATCH ERROR (bigramF): maximum bigram frequency should higher then or equal to "
             "minimum bigram frequency"};
         return setRange(r, a, texts, parseUnsigned, &Parameters::minBigramFrequency,
                         &Parameters::maxBigramFrequency, &Parameters::bigramConstraintOn);
       }},
      {"-legal", 1,
       [](Parameters& r, const std::string* a) {
         static const BoundTexts texts = {
             "BATCH ERROR (legal): ",
             "BATCH ERROR (legal): minimum legal bigram frequency should be positive", ""};
         return setMinimum(r, a, texts, parseUnsigned, &Parameters::minLegalBigramFrequency,
                           &Parameters::legalBigramConstraintOn);
       }},
      {"-posbigramF", 1,
       [](Parameters& r, const std::string* a) {
         static const BoundTexts texts = {
             "BATCH ERROR (posBigramF): ",
             "BATCH ERROR (posBigramF): minimum positional bigram frequency should be positive",
             ""};
         return setMinimum(r, a, texts, parseUnsigned, &Parameters::minPositionalBigramFrequency,
                           &Parameters::positionalConstraintOn);
       }},
      {"-wildcard", 1, setText<&Parameters::wildcard, &Parameters::wildcardOn>},
      {"-heuristic", 0, setFlag<&Parameters::heuristicOn, true>},
      {"-forbidden", 1, setText<&Parameters::forbiddenLetters, &Parameters::forbiddenLettersOn>},
      {"-l", 3,
       [](Parameters& r, const std::string* a) {
         int length = 0;
         if (!parseUnsigned(a[1], length))
           return refuse(r, "BATCH ERROR (list): " + a[1] + " is not a valid length");
         if (length <= 0) return refuse(r, "BATCH ERROR (list): list length should be positive");
         r.listLength = static_cast<std::uint32_t>(length);
         r.listFileName = platform::fileNameBytes(a[2]);
         r.listDetails = isTrue(a[3]);
         r.listOn = true;
         return true;
       }},
      {"-reset", 0,
       [](Parameters& r, const std::string*) {
         r.reset();
         return true;
       }},
      // The switch-off commands keep the bounds and texts; only the constraint goes off.
      {"-lx", 0, setFlag<&Parameters::listOn, false>},
      {"-bigramFx", 0, setFlag<&Parameters::bigramConstraintOn, false>},
      {"-celexFx", 0, setFlag<&Parameters::frequencyConstraintOn, false>},
      {"-neighborx", 0, setFlag<&Parameters::neighbourConstraintOn, false>},
      {"-wildcardx", 0, setFlag<&Parameters::wildcardOn, false>},
      {"-heuristicx", 0, setFlag<&Parameters::heuristicOn, false>},
      {"-forbiddenx", 0, setFlag<&Parameters::forbiddenLettersOn, false>},
      {"-legalx", 0, setFlag<&Parameters::legalBigramConstraintOn, false>},
      {"-posbigramFx", 0, setFlag<&Parameters::positionalConstraintOn, false>},
      {"go!", 0, setFlag<&Parameters::goRequested, true>, true},
      {"-show", 0,
       [](Parameters& r, const std::string*) {
         r.showActiveParameters();
         return true;
       }},
  };

  std::size_t index = 0;
  while (index < tokens.size()) {
    const std::string& name = tokens[index];
    const std::size_t following = tokens.size() - index - 1;
    const Command* command = nullptr;
    for (const Command& c : kCommands)
      if (name == c.name && following >= c.arguments) {
        command = &c;
        break;
      }
    if (command == nullptr)
      return refuse(*this, "BATCH ERROR: unrecognised command or to few arguments: " + name);
    if (!command->run(*this, &tokens[index])) return false;
    if (command->endsLine) return true;
    index += 1 + command->arguments;
  }
  return true;
}
