/*
 * Feeds command lines to Parameters::executeCommandLine and compares the return value, the lines
 * written to the output pane and the text of the record afterwards. Most tests are tables of Case
 * rows that go through BatchCommands::check, which builds new records per row, so that no row
 * depends on the one before it. Commands in a line run from left to right: the first failure ends
 * the line, go! ends it with success, and changes made before that point stay. BatchParameterFile
 * adds a temporary folder for the -f command and also compares the message boxes. Expected output
 * is matched exactly, with its padding and spelling.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "parameters/Parameters.h"
#include "platform/NumberFormat.h"
#include "tests/parameters/RecordText.h"
#include "tests/support/Fakes.h"

namespace {

using namespace std::string_literals;
using Lines = std::vector<std::string>;
using Change = std::function<void(Parameters&)>;

// The command word is appended to this text. A known command with too few arguments gives the same
// message as an unknown one, so "-n" alone ends in "-n". If the first token is empty, nothing
// follows the final blank.
const std::string kUnrecognised = "BATCH ERROR: unrecognised command or to few arguments: ";

// One command line with its expected outcome. The change is applied to a second reset record, so a
// row names just the members that differ, and any other member the line alters shows up as a
// mismatch.
struct Case {
  std::string line;
  bool result;
  Lines lines;         // what the line writes to the pane
  Change change = {};  // what it changes in a reset record; nothing when empty
};

class BatchCommands : public ::testing::Test {
 protected:
  // Runs a line on a reset record bound to a fresh pane and checks all three outcomes.
  void check(const Case& c) {
    platform::OutputPane pane;
    Parameters record(&pane);
    // Both records are bound to the same pane, so the binding itself cannot make them differ. The
    // expected one is changed by plain assignment and runs no command, which leaves the pane to
    // the output of the tested line.
    Parameters expected(&pane);
    // Calling an empty std::function throws, so rows without a change must skip the call.
    if (c.change) c.change(expected);
    // EXPECT rather than ASSERT lets one row report all three outcomes. The brackets in the
    // message make blanks at either end of the line visible.
    EXPECT_EQ(record.executeCommandLine(c.line), c.result) << "[" << c.line << "]";
    EXPECT_EQ(pane.lines(), c.lines) << "[" << c.line << "]";
    EXPECT_EQ(recordText(record), recordText(expected)) << "[" << c.line << "]";
  }

  // The table tests leave this unread; the -f tests of the derived fixture compare what it
  // recorded.
  testing_support::RecordingMessageBox messages;
};

TEST_F(BatchCommands, Tokenising) {
  // Blanks separate tokens, while a tab inside a token stays part of it: "-n\t6" is one unknown
  // word. A leading blank makes an empty first token, which is refused, yet "\t-n 6" works because
  // the tab is trimmed off "-n". In "\t -n 6" the first token is the tab alone, which trims to
  // nothing. The s suffix on the -heuristic row keeps the NUL byte in the string; without it the
  // text would end there and the row would test a trailing blank. Command words are
  // case-sensitive, as "-N" shows.
  const Case cases[] = {
      {"", false, {kUnrecognised}},
      {"     ", false, {kUnrecognised}},
      {" -n 6", false, {kUnrecognised}},
      {"-n   6", true, {}, [](Parameters& p) { p.numberOfLetters = 6; }},
      {"-n 6 \t \r\n", true, {}, [](Parameters& p) { p.numberOfLetters = 6; }},
      {"\t-n 6", true, {}, [](Parameters& p) { p.numberOfLetters = 6; }},
      {"\t -n 6", false, {kUnrecognised}},
      {"\t\r\n", false, {kUnrecognised}},
      // A token is trimmed of the control characters next to its blanks.
      {"-n\t \x01 6\x7F",
       false,
       {"BATCH ERROR (number of letters): 6\x7F is not a positive integer value"}},
      {"-n\x1F \t6", true, {}, [](Parameters& p) { p.numberOfLetters = 6; }},
      {"-heuristic \0\x01"s, true, {}, [](Parameters& p) { p.heuristicOn = true; }},
      {"-n\t6", false, {kUnrecognised + "-n\t6"}},
      {"-n 6\t7", false, {"BATCH ERROR (number of letters): 6\t7 is not a positive integer value"}},
      {"-N 6", false, {kUnrecognised + "-N"}},
      {"nonsense", false, {kUnrecognised + "nonsense"}},
  };
  for (const Case& c : cases) check(c);
}

TEST_F(BatchCommands, LanguageLettersWordsAndTask) {
  // Refused both for 0 and 5, next to the limits, and for a negative number; a word instead of a
  // number gets a different message.
  const std::string range = "BATCH ERROR (language): language parameter should ne within 1-4";
  const std::string letters =
      "BATCH ERROR (number of letters): number of letters should be within 1-41 range";
  // Numbers may carry a plus sign or a hexadecimal prefix of $, 0x or X: "0x1A" is 26 and "X1f" is
  // 31. "$FFFFFFFF" parses and fails at the range check, while 2147483648, one past the largest
  // signed 32-bit value, already fails as a number. For -w and -t the value 1 selects words and
  // generation; the other numbers tried here (2 and -1, 0 and $2) select the opposite instead of
  // being refused. Rows such as "-w 1 -w 2" have no change because the second command returns the
  // setting to its reset value.
  const Case cases[] = {
      {"-language 1", true, {}, [](Parameters& p) { p.language = Dutch; }},
      {"-language 4", true, {}, [](Parameters& p) { p.language = German; }},
      {"-language 0", false, {range}},
      {"-language 5", false, {range}},
      {"-language -3", false, {range}},
      {"-language English",
       false,
       {"BATCH ERROR (language): English is not a valid language option"}},
      {"-language", false, {kUnrecognised + "-language"}},
      {"-n 1", true, {}, [](Parameters& p) { p.numberOfLetters = 1; }},
      {"-n 41", true, {}, [](Parameters& p) { p.numberOfLetters = 41; }},
      {"-n 0", false, {letters}},
      {"-n 42", false, {letters}},
      {"-n -6", false, {letters}},
      {"-n $FFFFFFFF", false, {letters}},
      {"-n +6", true, {}, [](Parameters& p) { p.numberOfLetters = 6; }},
      {"-n $6", true, {}, [](Parameters& p) { p.numberOfLetters = 6; }},
      {"-n 0x1A", true, {}, [](Parameters& p) { p.numberOfLetters = 26; }},
      {"-n X1f", true, {}, [](Parameters& p) { p.numberOfLetters = 31; }},
      {"-n 5.0", false, {"BATCH ERROR (number of letters): 5.0 is not a positive integer value"}},
      {"-n 2147483648",
       false,
       {"BATCH ERROR (number of letters): 2147483648 is not a positive integer value"}},
      {"-n", false, {kUnrecognised + "-n"}},
      {"-w 1", true, {}, [](Parameters& p) { p.words = true; }},
      {"-w 1 -w 2", true, {}},
      {"-w 1 -w -1", true, {}},
      {"-w yes", false, {"BATCH ERROR (words / non-words): yes is not a valid option"}},
      {"-t 0", true, {}, [](Parameters& p) { p.generate = false; }},
      {"-t 0 -t 1", true, {}},
      {"-t $2", true, {}, [](Parameters& p) { p.generate = false; }},
      {"-t no", false, {"BATCH ERROR (task): no is not a valid option"}},
      {"-language 3 -w 1 -t 0 -n 12",
       true,
       {},
       [](Parameters& p) {
         p.language = French;
         p.words = true;
         p.generate = false;
         p.numberOfLetters = 12;
       }},
  };
  for (const Case& c : cases) check(c);
}

TEST_F(BatchCommands, RangeConstraints) {
  const std::string neighbourMax =
      "BATCH ERROR (neighbor): maximum number of neighbors should higher then or equal to "
      "minimum number of neighbors";
  const std::string celexMin =
      "BATCH ERROR (celexF): minimum celex /lexique frequency should be higher then 0.0";
  const std::string celexMax =
      "BATCH ERROR (celexF): maximum celex /lexique frequency should be higher then or equal to "
      "celex /lexique frequency";
  const std::string bigramMax =
      "BATCH ERROR (bigramF): maximum bigram frequency should higher then or equal to minimum "
      "bigram frequency";
  // Builds the expected change for a successful pair: the switch goes on and both bounds are set.
  // The inner lambda captures by value because it runs later, inside check, when the parameters of
  // this call are gone.
  auto neighbours = [](std::uint32_t min, std::uint32_t max) {
    return [=](Parameters& p) {
      p.neighbourConstraintOn = true;
      p.minNeighbours = min;
      p.maxNeighbours = max;
    };
  };
  // The bounds used in the rows, such as 0.5, 1.25 and 25, are exact in binary, so the parsed
  // values can be compared without a tolerance.
  auto frequency = [](float min, float max) {
    return [=](Parameters& p) {
      p.frequencyConstraintOn = true;
      p.minLogFrequency = min;
      p.maxLogFrequency = max;
    };
  };
  auto bigrams = [](std::uint32_t min, std::uint32_t max) {
    return [=](Parameters& p) {
      p.bigramConstraintOn = true;
      p.minBigramFrequency = min;
      p.maxBigramFrequency = max;
    };
  };
  // Equal bounds are accepted and 0 is a valid minimum. "-neighbor 2 -1" must be refused for its
  // order: stored unsigned, -1 would become 4294967295 and pass as a huge maximum. An argument is
  // taken as it comes, so in "-neighbor 3 go!" the word go! is a bad maximum and not a command.
  // For -celexF, 1e39 is refused because it exceeds the largest float, about 3.4e38, and "0,5"
  // because the decimal separator in force is a point.
  const Case cases[] = {
      {"-neighbor 3 7", true, {}, neighbours(3, 7)},
      {"-neighbor 5 5", true, {}, neighbours(5, 5)},
      {"-neighbor 0 $10", true, {}, neighbours(0, 16)},
      // A failed maximum leaves the old minimum: the command changes nothing.
      {"-neighbor 5 4", false, {neighbourMax}},
      {"-neighbor 2 -1", false, {neighbourMax}},
      {"-neighbor -1 5",
       false,
       {"BATCH ERROR (neighbor): minimum number of neighbors should be positive"}},
      {"-neighbor x 5", false, {"BATCH ERROR (neighbor): x is not a valid option"}},
      {"-neighbor 4 y", false, {"BATCH ERROR (neighbor): y is not a valid option"}},
      {"-neighbor 3 go!", false, {"BATCH ERROR (neighbor): go! is not a valid option"}},
      {"-neighbor 3", false, {kUnrecognised + "-neighbor"}},
      {"-celexF 0 0", true, {}, frequency(0.0f, 0.0f)},
      {"-celexF 0.5 1.25", true, {}, frequency(0.5f, 1.25f)},
      {"-celexF +1e0 2.5E+1", true, {}, frequency(1.0f, 25.0f)},
      {"-celexF -0.5 1", false, {celexMin}},
      {"-celexF 1 0.5", false, {celexMax}},
      {"-celexF a 1", false, {"BATCH ERROR (celexF): a is not a valid option"}},
      {"-celexF 1 b", false, {"BATCH ERROR (celexF): b is not a valid option"}},
      {"-celexF 0 1e39", false, {"BATCH ERROR (celexF): 1e39 is not a valid option"}},
      {"-celexF 0,5 1", false, {"BATCH ERROR (celexF): 0,5 is not a valid option"}},
      {"-celexF 1", false, {kUnrecognised + "-celexF"}},
      {"-bigramF 0 0", true, {}, bigrams(0, 0)},
      {"-bigramF 100 0x100", true, {}, bigrams(100, 256)},
      {"-bigramF 10 5", false, {bigramMax}},
      {"-bigramF -5 10",
       false,
       {"BATCH ERROR (bigramF): minimum bigram frequency should be positive"}},
      {"-bigramF z 10", false, {"BATCH ERROR (bigramF): z is not a valid option"}},
      {"-bigramF 10 z", false, {"BATCH ERROR (bigramF): z is not a valid option"}},
      {"-bigramF 10", false, {kUnrecognised + "-bigramF"}},
  };
  for (const Case& c : cases) check(c);
}

TEST_F(BatchCommands, BoundsTextsAndLists) {
  // Unlike the frequency bounds, where 0 is accepted, a list length of 0 is refused along with
  // negative ones.
  const std::string listLength = "BATCH ERROR (list): list length should be positive";
  // The -legal and -posbigramF commands take one bound and switch their constraint on with it.
  // "-wildcard *" changes just the switch, since "*" is already the text of a reset record. Blanks
  // after "-wildcard" do not count as an argument. The -l command needs all three arguments, and
  // its last one asks for details when it is exactly "true": "TRUE" is no error but leaves the
  // details off.
  const Case cases[] = {
      {"-legal 0",
       true,
       {},
       [](Parameters& p) {
         p.legalBigramConstraintOn = true;
         p.minLegalBigramFrequency = 0;
       }},
      {"-legal -1",
       false,
       {"BATCH ERROR (legal): minimum legal bigram frequency should be positive"}},
      {"-legal q", false, {"BATCH ERROR (legal): q is not a valid option"}},
      {"-legal", false, {kUnrecognised + "-legal"}},
      {"-posbigramF 0",
       true,
       {},
       [](Parameters& p) {
         p.positionalConstraintOn = true;
         p.minPositionalBigramFrequency = 0;
       }},
      {"-posbigramF -3",
       false,
       {"BATCH ERROR (posBigramF): minimum positional bigram frequency should be positive"}},
      {"-posbigramF p", false, {"BATCH ERROR (posBigramF): p is not a valid option"}},
      {"-wildcard a**",
       true,
       {},
       [](Parameters& p) {
         p.wildcardOn = true;
         p.wildcard = "a**";
       }},
      {"-wildcard *", true, {}, [](Parameters& p) { p.wildcardOn = true; }},
      {"-wildcard    ", false, {kUnrecognised + "-wildcard"}},
      {"-forbidden xyz",
       true,
       {},
       [](Parameters& p) {
         p.forbiddenLettersOn = true;
         p.forbiddenLetters = "xyz";
       }},
      {"-forbidden", false, {kUnrecognised + "-forbidden"}},
      {"-heuristic", true, {}, [](Parameters& p) { p.heuristicOn = true; }},
      {"-l 20 out.prn true",
       true,
       {},
       [](Parameters& p) {
         p.listOn = p.listDetails = true;
         p.listLength = 20;
         p.listFileName = "out.prn";
       }},
      {"-l 5 f.prn TRUE",
       true,
       {},
       [](Parameters& p) {
         p.listOn = true;
         p.listLength = 5;
         p.listFileName = "f.prn";
       }},
      // The file system spells the name in UTF-8, as the window's list-file box does.
      {"-l 5 d\xE9j\xE0/caf\xE9.prn false",
       true,
       {},
       [](Parameters& p) {
         p.listOn = true;
         p.listLength = 5;
         p.listFileName = "d\xC3\xA9j\xC3\xA0/caf\xC3\xA9.prn";
       }},
      {"-l 0 f.prn true", false, {listLength}},
      {"-l -2 f.prn true", false, {listLength}},
      {"-l many f.prn true", false, {"BATCH ERROR (list): many is not a valid length"}},
      {"-l 5 f.prn", false, {kUnrecognised + "-l"}},
  };
  for (const Case& c : cases) check(c);
}

TEST_F(BatchCommands, SwitchingOffKeepsTheSettings) {
  // Each command ending in x clears its switch and leaves the values in place. The reset record
  // has these switches off, so the changes name the kept values and no switch. After "-l 3 a.prn
  // true -lx", for example, the length, the file name and the details flag remain while listOn is
  // false. The last row shows that switching off what is already off succeeds silently.
  const Case cases[] = {
      {"-l 3 a.prn true -lx",
       true,
       {},
       [](Parameters& p) {
         p.listLength = 3;
         p.listFileName = "a.prn";
         p.listDetails = true;
       }},
      {"-bigramF 1 2 -bigramFx",
       true,
       {},
       [](Parameters& p) {
         p.minBigramFrequency = 1;
         p.maxBigramFrequency = 2;
       }},
      {"-celexF 1 2 -celexFx",
       true,
       {},
       [](Parameters& p) {
         p.minLogFrequency = 1;
         p.maxLogFrequency = 2;
       }},
      {"-neighbor 1 2 -neighborx",
       true,
       {},
       [](Parameters& p) {
         p.minNeighbours = 1;
         p.maxNeighbours = 2;
       }},
      {"-wildcard b* -wildcardx", true, {}, [](Parameters& p) { p.wildcard = "b*"; }},
      {"-heuristic -heuristicx", true, {}},
      {"-forbidden q -forbiddenx", true, {}, [](Parameters& p) { p.forbiddenLetters = "q"; }},
      {"-legal 4 -legalx", true, {}, [](Parameters& p) { p.minLegalBigramFrequency = 4; }},
      {"-posbigramF 9 -posbigramFx",
       true,
       {},
       [](Parameters& p) { p.minPositionalBigramFrequency = 9; }},
      {"-lx -bigramFx -celexFx -neighborx -wildcardx -heuristicx -forbiddenx -legalx "
       "-posbigramFx",
       true,
       {}},
  };
  for (const Case& c : cases) check(c);
}

TEST_F(BatchCommands, ResetAndGo) {
  // Whatever follows go! is not looked at, so "go! nonsense -n 0" succeeds without a message and
  // "go! -reset" keeps the request. A failing command stops the line before a later go!, so no run
  // is requested, but what earlier commands set is not undone: "-n 6 -n 0 go!" leaves 6. A -reset
  // in mid-line discards the settings before it, and "-n 8" then applies to the reset record.
  const Case cases[] = {
      {"-n 7 -heuristic -reset -n 8", true, {}, [](Parameters& p) { p.numberOfLetters = 8; }},
      {"go!", true, {}, [](Parameters& p) { p.goRequested = true; }},
      {"-n 6 go! -n 7",
       true,
       {},
       [](Parameters& p) {
         p.numberOfLetters = 6;
         p.goRequested = true;
       }},
      {"go! nonsense -n 0", true, {}, [](Parameters& p) { p.goRequested = true; }},
      {"-n 6 nonsense go!",
       false,
       {kUnrecognised + "nonsense"},
       [](Parameters& p) { p.numberOfLetters = 6; }},
      {"-n 6 -n 0 go!",
       false,
       {"BATCH ERROR (number of letters): number of letters should be within 1-41 range"},
       [](Parameters& p) { p.numberOfLetters = 6; }},
      {"go! -reset", true, {}, [](Parameters& p) { p.goRequested = true; }},
  };
  for (const Case& c : cases) check(c);

  // The table cannot show that -reset clears a pending request, because its rows start from a
  // reset record and go! ends the line. The flag is therefore set by hand first.
  Parameters record;
  record.goRequested = true;
  EXPECT_TRUE(record.executeCommandLine("-reset"));
  EXPECT_FALSE(record.goRequested);
}

TEST_F(BatchCommands, ShowOnAResetRecord) {
  // Constraints that are off are listed with a "*", except the positional bound, which has no line
  // at all. The output closes with an empty line.
  check({"-show",
         true,
         {"     -active parameters:", "          +language English", "          +w non-words",
          "          +t generation", "          +n 5  ", "          +bigramF *",
          "          +celexF *", "          +neighbor *", "          +legal *",
          "          +wildcard *", "          +forbidden *", "          +heuristic  false", ""}});
}

TEST_F(BatchCommands, ShowListsEveryActiveSetting) {
  // The -show output reflects the record at that point of the line: it prints 12 letters, while
  // the "-n 9" after it still takes effect and leaves 9. Numbers are padded on the right, so "100"
  // and "2000" each fill seven places, and frequencies have five decimals. The list settings given
  // with -l do not appear in the output. No positional bound is set in the change, so the row
  // counts on a reset record already holding 15.
  check(
      {"-language 3 -w 1 -t 0 -n 12 -bigramF 100 2000 -celexF 0.5 2 -neighbor 2 10 -legal 40 "
       "-posbigramF 15 -wildcard a*** -forbidden xq -heuristic -l 4 l.prn true -show -n 9",
       true,
       {"     -active parameters:", "          +language French", "          +w words",
        "          +t checking", "          +n 12 ", "          +bigramF 100    2000   ",
        "          +celexF 0.50000   2.00000   ", "          +neighbor 2  10 ",
        "          +legal 40     ", "          +posBigramF 15     ", "          +wildcard a***",
        "          +forbidden xq", "          +heuristic   true", ""},
       [](Parameters& p) {
         p.language = French;
         p.words = true;
         p.generate = false;
         // The value after -show, not the 12 that was printed.
         p.numberOfLetters = 9;
         p.bigramConstraintOn = p.frequencyConstraintOn = p.neighbourConstraintOn = true;
         p.legalBigramConstraintOn = p.positionalConstraintOn = true;
         p.wildcardOn = p.forbiddenLettersOn = p.heuristicOn = true;
         p.minBigramFrequency = 100;
         p.maxBigramFrequency = 2000;
         p.minLogFrequency = 0.5f;
         p.maxLogFrequency = 2.0f;
         p.minLegalBigramFrequency = 40;
         p.wildcard = "a***";
         p.forbiddenLetters = "xq";
         p.listOn = p.listDetails = true;
         p.listLength = 4;
         p.listFileName = "l.prn";
       }});
}

TEST_F(BatchCommands, ShowLeavesOutASwitchedOffPositionalBound) {
  platform::OutputPane pane;
  Parameters record(&pane);
  // The line must succeed first, or the checks on the listing below would have nothing meaningful
  // to look at.
  ASSERT_TRUE(record.executeCommandLine("-posbigramF 15 -posbigramFx -show"));
  // The heading, eleven settings and the closing empty line. A positional line would make it
  // fourteen.
  EXPECT_EQ(pane.lineCount(), 13);
  for (const std::string& line : pane.lines())
    EXPECT_EQ(line.find("posBigramF"), std::string::npos);
  EXPECT_EQ(record.minPositionalBigramFrequency, 15u);
}

TEST_F(BatchCommands, FloatsFollowTheRegionalSeparator) {
  // With a comma in force the two spellings swap roles: "0.5" is refused and "0,5" is read as 0.5.
  testing_support::RegionalSeparator comma(',');
  check({"-celexF 0.5 1", false, {"BATCH ERROR (celexF): 0.5 is not a valid option"}});
  // The maximum of 1 is missing from the change because a reset record already has it.
  check({"-celexF 0,5 1", true, {}, [](Parameters& p) {
           p.frequencyConstraintOn = true;
           p.minLogFrequency = 0.5f;
         }});
}

// Inherits check and the message recorder. A file name goes into the command line unquoted, so the
// path of the temporary folder must not contain a blank, which would split it into two arguments.
class BatchParameterFile : public BatchCommands {
 protected:
  testing_support::TempDir dir;
};

TEST_F(BatchParameterFile, ReadsTheNamedFileWithItsExtension) {
  Parameters stored;
  stored.language = Dutch;
  stored.task = W_Generation;
  stored.numberOfLetters = 8;
  stored.heuristicOn = true;
  // writeFile appends the extension itself, so the name is given without it here and in the
  // command.
  ASSERT_TRUE(stored.writeFile(dir.file("set")));

  const std::string name = dir.file("set");
  // The position of -f matters: the 8 letters from the file replace the 3 set before it, while "-w
  // 1" comes later and is applied on top of what was read.
  check({"-n 3 -f " + name + " -w 1", true, {}, [](Parameters& p) {
           p.language = Dutch;
           p.task = W_Generation;
           p.numberOfLetters = 8;
           p.heuristicOn = true;
           p.words = true;
         }});
  EXPECT_TRUE(messages.messages().empty());
}

TEST_F(BatchParameterFile, MissingFileIsReportedTwice) {
  const std::string name = dir.file("absent");
  // The failure goes to the pane from the command and to a message box from the file reading. It
  // also ends the line, so go! is not reached and the record stays as it was.
  check({"-f " + name + " go!",
         false,
         {"BATCH ERROR (parameter file): could not open " + name + " for parameter input"}});
  EXPECT_EQ(messages.messages(), Lines{"Error on opening " + name});
}

// The name in the line is text; the file system spells the folder and the file in UTF-8, and the
// messages show the name as it was typed.
TEST_F(BatchParameterFile, AccentedNamesAreFoundAsTheFileSystemSpellsThem) {
  // Folder and file are created under UTF-8 names, where \xC3\xA9 is the same letter as the single
  // byte \xE9 in the command line. The command has to convert the name to find them.
  std::filesystem::create_directory(dir.file("d\xC3\xA9j\xC3\xA0"));
  Parameters stored;
  stored.numberOfLetters = 8;
  ASSERT_TRUE(stored.writeFile(dir.file("d\xC3\xA9j\xC3\xA0/caf\xC3\xA9")));
  check({"-f " + dir.file("d\xE9j\xE0/caf\xE9"), true, {}, [](Parameters& p) {
           p.numberOfLetters = 8;
         }});

  // This file does not exist, so the messages can be compared; both must show the single-byte name
  // and not the converted one.
  const std::string typed = dir.file("d\xE9j\xE0/th\xE9");
  check({"-f " + typed,
         false,
         {"BATCH ERROR (parameter file): could not open " + typed + " for parameter input"}});
  EXPECT_EQ(messages.messages(), Lines{"Error on opening " + typed});
}

TEST_F(BatchParameterFile, NameWithTheExtensionGetsASecondOne) {
  ASSERT_TRUE(Parameters().writeFile(dir.file("set")));
  // The file "set.pmf" exists, but the command looks for "set.pmf.pmf" and fails. The messages
  // show the name without the appended extension.
  const std::string name = dir.file("set.pmf");
  check({"-f " + name,
         false,
         {"BATCH ERROR (parameter file): could not open " + name + " for parameter input"}});
  EXPECT_EQ(messages.messages(), Lines{"Error on opening " + name});
}

TEST_F(BatchParameterFile, MalformedFileChangesNothing) {
  // Language and task are readable and the fault comes third, at the number of letters. The record
  // must not pick up the two good fields.
  dir.write("bad.pmf",
            "#tessavon_1.0_parameter_file #language French #task W_Generation "
            "#number_of_letters seven");
  const std::string name = dir.file("bad");
  check({"-f " + name,
         false,
         {"BATCH ERROR (parameter file): could not open " + name + " for parameter input"}});
  // The file could be opened, so no message box appears, although the pane shows the same text as
  // for a missing file.
  EXPECT_TRUE(messages.messages().empty());
}

}  // namespace
