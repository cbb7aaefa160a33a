/*
 * Checks how Parameters stores itself in a .pmf file and reads it back: the exact bytes written,
 * the layouts and encodings accepted, and the refusals. Inputs are mostly variants of one golden
 * file, made with replaced() and stored through the fixture's temporary folder. Refusal tests
 * start from unusualRecord(), which is far from the defaults, so that a partial read or a silent
 * reset becomes visible through recordText. They also tell two kinds of failure apart: a file that
 * cannot be opened raises a message box, while bad contents or texts that cannot be stored just
 * return false.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "parameters/Parameters.h"
#include "tests/parameters/RecordText.h"
#include "tests/support/Fakes.h"

namespace {

using testing_support::readFileBytes;
using testing_support::RecordingMessageBox;
using testing_support::TempDir;

// Serves both as the expected output of a default record and as the base text for altered files.
// It is loaded before the tests run, from a path that depends on the build defining
// TESSAVON_SOURCE_DIR.
const std::string kDefaultFile =
    readFileBytes(std::string(TESSAVON_SOURCE_DIR) + "/tests/parameters/fixtures/default.pmf");

// Replaces the first occurrence of a text; the case fails if it is not there.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  // EXPECT_NE does not stop the function, and replace at npos would throw, so the text is returned
  // unchanged after the failure is recorded.
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

class ParameterFile : public ::testing::Test {
 protected:
  // Gives the path without the extension, as writeFile and readFile expect it; writePmf adds
  // ".pmf" because it writes the bytes directly.
  std::string name(const std::string& base = "task") const { return dir.file(base); }
  void writePmf(const std::string& base, const std::string& bytes) const {
    dir.write(base + ".pmf", bytes);
  }

  // A record far from the defaults, in every member that a file does not store too.
  static Parameters unusualRecord() {
    Parameters p;
    p.language = German;
    p.task = NW_Generation_List;
    p.generate = false;
    p.words = true;
    p.itemToCheck = "haus";
    p.numberOfLetters = 41;
    p.neighbourConstraintOn = true;
    p.minNeighbours = 0;
    // The largest unsigned 32-bit value, which must survive the trip through text.
    p.maxNeighbours = 4294967295u;
    p.frequencyConstraintOn = true;
    // A negative value and a very small one need a sign and an exponent in the file; both fit in
    // six significant digits, so they come back equal.
    p.minLogFrequency = -9999.9f;
    p.maxLogFrequency = 2.5e-7f;
    p.bigramConstraintOn = true;
    p.minBigramFrequency = 1;
    p.maxBigramFrequency = 123456789;
    p.legalBigramConstraintOn = true;
    p.minLegalBigramFrequency = 7;
    p.positionalConstraintOn = true;
    p.minPositionalBigramFrequency = 0;
    p.wildcardOn = true;
    p.wildcard = "h**s";
    p.forbiddenLettersOn = true;
    p.forbiddenLetters = "\xE9\xFCq";
    p.heuristicOn = true;
    p.listOn = true;
    p.listLength = 3;
    p.listFileName = "words.prn";
    p.listDetails = true;
    p.timeLimitOn = false;
    p.timeLimitSeconds = 9;
    return p;
  }

  TempDir dir;
  RecordingMessageBox messages;
};

TEST_F(ParameterFile, DefaultRecordGivesTheGoldenFile) {
  // An empty golden text would make the comparison and the altered copies in later tests
  // meaningless.
  ASSERT_FALSE(kDefaultFile.empty());
  EXPECT_TRUE(Parameters().writeFile(name()));
  EXPECT_EQ(dir.read("task.pmf"), kDefaultFile);
  EXPECT_TRUE(messages.messages().empty());
}

TEST_F(ParameterFile, RoundTripRestoresTheStoredMembersAndResetsTheItem) {
  const Parameters written = unusualRecord();
  ASSERT_TRUE(written.writeFile(name()));

  Parameters read;  // defaults in everything the file does not store
  // These three values differ from the defaults to show what reading does to members that are not
  // stored: the item goes back to "test", while the list length and the time limit keep 77 and 5.
  read.itemToCheck = "something else";
  read.listLength = 77;
  read.timeLimitSeconds = 5;
  ASSERT_TRUE(read.readFile(name()));

  // Starts from the written record and then overrides what the file does not carry, so the members
  // left alone here are the ones that must round-trip.
  Parameters expected = written;
  expected.itemToCheck = "test";
  expected.generate = true;
  expected.words = false;
  expected.listOn = false;
  expected.listLength = 77;
  expected.listFileName = "untitled.prn";
  expected.listDetails = false;
  expected.timeLimitOn = true;
  expected.timeLimitSeconds = 5;
  EXPECT_EQ(recordText(read), recordText(expected));
}

TEST_F(ParameterFile, FloatsAreWrittenInShortestFormWithAPoint) {
  struct Case {
    float value;
    const char* text;
    float readBack;
  };
  // Values keep six significant digits: 2.718281 is written as 2.71828, and 1234567 as
  // 1.23457e+06, which reads back as 1234570. Below 0.0001 the exponent form takes over.
  const Case cases[] = {
      {0.0f, "0", 0.0f},
      {1.0f, "1", 1.0f},
      {1.30103f, "1.30103", 1.30103f},
      {-9999.9f, "-9999.9", -9999.9f},
      {2.718281f, "2.71828", 2.71828f},
      {0.5f, "0.5", 0.5f},
      {0.0001f, "0.0001", 0.0001f},
      {0.00001f, "1e-05", 0.00001f},
      {123456.0f, "123456", 123456.0f},
      {1234567.0f, "1.23457e+06", 1234570.0f},
  };
  testing_support::RegionalSeparator comma(',');  // files keep their point whatever the region
  for (const Case& c : cases) {
    Parameters p;
    p.minLogFrequency = c.value;
    ASSERT_TRUE(p.writeFile(name()));
    // The minimum stands on an indented line in front of the maximum, which is 1 in a default
    // record. Searching for the whole line keeps a short text such as "0" from matching elsewhere.
    EXPECT_NE(dir.read("task.pmf").find(std::string("\n   ") + c.text + " 1\n"), std::string::npos)
        << c.text;
    Parameters back;
    ASSERT_TRUE(back.readFile(name())) << c.text;
    EXPECT_EQ(back.minLogFrequency, c.readBack) << c.text;
  }
}

TEST_F(ParameterFile, ReaderTakesFieldsWhateverTheLayout) {
  // Fields joined onto fewer lines, split over more, keywords misspelt and CRLF line ends.
  writePmf("odd",
           "#header #lang French\r\n#tsk W_Generation #letters 7 #neigh true 3\r\n4\r\n"
           "#celex false -1.5e0 2 #bigram true 5 6 #legal false 8\n#pos true\n9 #wild true a**\n"
           "#forb false xyz #heur true");
  Parameters p;
  ASSERT_TRUE(p.readFile(name("odd")));
  // Values are found by their position, not by keyword, so "#tsk" does as well as the proper word.
  // Bounds are taken over even when their switch is false, as with the -1.5 and 2 of the frequency
  // constraint.
  Parameters expected;
  expected.language = French;
  expected.task = W_Generation;
  expected.numberOfLetters = 7;
  expected.neighbourConstraintOn = true;
  expected.minNeighbours = 3;
  expected.maxNeighbours = 4;
  expected.minLogFrequency = -1.5f;
  expected.maxLogFrequency = 2.0f;
  expected.bigramConstraintOn = true;
  expected.minBigramFrequency = 5;
  expected.maxBigramFrequency = 6;
  expected.minLegalBigramFrequency = 8;
  expected.positionalConstraintOn = true;
  expected.minPositionalBigramFrequency = 9;
  expected.wildcardOn = true;
  expected.wildcard = "a**";
  expected.forbiddenLetters = "xyz";
  expected.heuristicOn = true;
  EXPECT_EQ(recordText(p), recordText(expected));
}

TEST_F(ParameterFile, UnknownNamesAndFlagsKeepOrClearAsStored) {
  // An unknown language or task name leaves the record's own value, whereas a flag that is not
  // exactly "true" counts as false.
  std::string text = replaced(kDefaultFile, "   English", "   english");
  text = replaced(text, "   W_Checking", "   w_checking");
  text = replaced(text, "   false\n   2 10", "   TRUE\n   2 10");
  writePmf("case", text);
  Parameters p;
  // Each preset differs from the result a wrong reading would give. The neighbour switch starts as
  // true, so false at the end proves that "TRUE" cleared it.
  p.language = Dutch;
  p.task = NW_Checking;
  p.neighbourConstraintOn = true;
  ASSERT_TRUE(p.readFile(name("case")));
  EXPECT_EQ(p.language, Dutch);
  EXPECT_EQ(p.task, NW_Checking);
  EXPECT_FALSE(p.neighbourConstraintOn);
}

TEST_F(ParameterFile, MalformedFileIsRefusedAndLeavesTheRecordAlone) {
  // All fields but the last one are intact here, so a reader that assigned them as it went would
  // have changed nearly the whole record before noticing the end.
  const std::string early = kDefaultFile.substr(0, kDefaultFile.find("#use_heuristic"));
  // Number fields must be used up completely, so "5x" and "5.0" are refused as counts. The limits
  // are tried just outside: 0 and 42 letters for a range of 1 to 41, and 4294967296, one more than
  // 32 bits hold. "+-1" guards against dropping a plus sign and then accepting the rest as -1.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"empty", ""},
      {"ends before the heuristic flag", early + "#use_heuristic\n"},
      {"ends before the wildcard text", kDefaultFile.substr(0, kDefaultFile.find("   *"))},
      {"letters not a number", replaced(kDefaultFile, "   5\n", "   five\n")},
      {"letters with a tail", replaced(kDefaultFile, "   5\n", "   5x\n")},
      {"letters as a float", replaced(kDefaultFile, "   5\n", "   5.0\n")},
      {"no letters", replaced(kDefaultFile, "   5\n", "   0\n")},
      {"too many letters", replaced(kDefaultFile, "   5\n", "   42\n")},
      {"negative neighbours", replaced(kDefaultFile, "   2 10", "   -2 10")},
      {"bigram bound beyond 32 bits", replaced(kDefaultFile, "80000", "4294967296")},
      {"frequency not a number", replaced(kDefaultFile, "   0 1", "   0 high")},
      {"frequency with a comma", replaced(kDefaultFile, "   0 1", "   0,5 1")},
      {"frequency out of range", replaced(kDefaultFile, "   0 1", "   0 1e999")},
      {"frequency with two signs", replaced(kDefaultFile, "   0 1", "   +-1 1")},
      {"frequency without digits", replaced(kDefaultFile, "   0 1", "   0 +")},
  };
  for (const auto& [label, bytes] : cases) {
    writePmf("bad", bytes);
    Parameters p = unusualRecord();
    EXPECT_FALSE(p.readFile(name("bad"))) << label;
    EXPECT_EQ(recordText(p), recordText(unusualRecord())) << label;
  }
  EXPECT_TRUE(messages.messages().empty());
}

TEST_F(ParameterFile, MissingFileIsReportedByName) {
  Parameters p = unusualRecord();
  EXPECT_FALSE(p.readFile(name("absent")));
  EXPECT_EQ(recordText(p), recordText(unusualRecord()));
  // The message gives the name as passed in, without the extension.
  EXPECT_EQ(messages.messages(), std::vector<std::string>{"Error on opening " + name("absent")});
}

TEST_F(ParameterFile, UnwritableFileIsReportedByName) {
  // Writing does not create the missing folder.
  const std::string target = dir.file("no-such-folder/task");
  EXPECT_FALSE(Parameters().writeFile(target));
  EXPECT_EQ(messages.messages(), std::vector<std::string>{"Error on opening " + target});
}

TEST_F(ParameterFile, NamesThatWouldOpenAnotherFileAreRefused) {
  // A NUL byte would end the name early: "task\0x" would read or write the file "task".
  const std::string nul(1, '\0');
  ASSERT_TRUE(Parameters().writeFile(name("task")));
  // A name cut at the NUL byte loses its extension as well, so "task" itself must exist with
  // readable contents; otherwise the read would fail for the wrong reason.
  dir.write("task", dir.read("task.pmf"));
  std::filesystem::create_directory(dir.file("folder.pmf"));
  for (const std::string& bad : {name("task") + nul + "x", name("folder")}) {
    messages.clear();
    Parameters p = unusualRecord();
    EXPECT_FALSE(p.readFile(bad));
    EXPECT_EQ(recordText(p), recordText(unusualRecord()));
    EXPECT_EQ(messages.messages(), std::vector<std::string>{"Error on opening " + bad});
  }
  // The same cut while writing would create a file called "other", which must not appear.
  EXPECT_FALSE(Parameters().writeFile(name("other") + nul + "x"));
  EXPECT_FALSE(dir.exists("other"));
}

TEST_F(ParameterFile, ExtensionIsAlwaysAppended) {
  // An extension already in the name is not recognised, and reading appends a second one in the
  // same way, so the pair still matches.
  ASSERT_TRUE(Parameters().writeFile(name("task.pmf")));
  EXPECT_TRUE(dir.exists("task.pmf.pmf"));
  EXPECT_FALSE(dir.exists("task.pmf"));
  Parameters p;
  EXPECT_TRUE(p.readFile(name("task.pmf")));
}

TEST_F(ParameterFile, WritingReplacesTheWholeFile) {
  // The old file is 5000 bytes longer than the new one, so writing over it without shortening it
  // would leave a tail.
  writePmf("task", kDefaultFile + std::string(5000, 'x'));
  ASSERT_TRUE(Parameters().writeFile(name()));
  EXPECT_EQ(dir.read("task.pmf"), kDefaultFile);
}

TEST_F(ParameterFile, AFailedWriteLeavesTheOldFile) {
  writePmf("task", kDefaultFile);
  Parameters p = unusualRecord();
  {
    // The file needs more than 100 bytes, so the write fails part way. The block confines the
    // limit to this one call.
    testing_support::FileSizeLimit fullDisk(100);
    EXPECT_FALSE(p.writeFile(name()));
  }
  EXPECT_EQ(dir.read("task.pmf"), kDefaultFile);
  // One directory entry means that the failed write left no partial file beside the old one.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
  EXPECT_TRUE(messages.messages().empty());  // the window reports a failed write itself
}

// A pipe would block the program for good, a device swallow the file.
TEST_F(ParameterFile, TargetThatIsNoFileIsRefused) {
  ASSERT_EQ(mkfifo(dir.file("pipe.pmf").c_str(), 0600), 0);
  std::filesystem::create_directory(dir.file("folder.pmf"));
  for (const std::string& target : {name("pipe"), name("folder")}) {
    messages.clear();
    EXPECT_FALSE(Parameters().writeFile(target));
    EXPECT_EQ(messages.messages(), std::vector<std::string>{"Error on opening " + target});
  }
  // The pipe must still be a pipe: replacing it with an ordinary file would also be wrong.
  EXPECT_TRUE(std::filesystem::is_fifo(dir.file("pipe.pmf")));
}

// UTF-8 texts come back in ISO 8859-1; a character beyond it makes the file unreadable.
TEST_F(ParameterFile, Utf8FileIsReadAsUtf8) {
  // The keyword is part of each search text because the wildcard and the forbidden letters share
  // the same default lines, and replaced() changes the first match. The lone byte \xE9 before "**"
  // is not valid UTF-8, so this version has to be read as ISO 8859-1.
  const std::string latin1 = replaced(replaced(kDefaultFile, "#use_wild_card\n   false\n   *",
                                               "#use_wild_card\n   true\n   \xE9**"),
                                      "#forbidden_letter_list\n   false\n   *",
                                      "#forbidden_letter_list\n   true\n   \xFCq");
  const std::string utf8 = replaced(replaced(latin1, "\xE9**", "\xC3\xA9**"), "\xFCq", "\xC3\xBCq");
  // The variant with a leading byte order mark must read like the one without. The euro sign is
  // refused even inside a keyword, although the reader does not care how keywords are spelt.
  struct Case {
    const char* name;
    std::string bytes;
    bool reads;
  } cases[] = {
      {"latin1", latin1, true},
      {"utf8", utf8, true},
      {"utf8WithMark", "\xEF\xBB\xBF" + utf8, true},
      {"euro", replaced(utf8, "\xC3\xBCq", "\xE2\x82\xACq"), false},
      {"euroInAKeyword", replaced(utf8, "#use_heuristic", "#use_\xE2\x82\xAC"), false},
  };
  for (const Case& c : cases) {
    writePmf("task", c.bytes);
    Parameters p = unusualRecord();
    EXPECT_EQ(p.readFile(name()), c.reads) << c.name;
    if (c.reads) {
      EXPECT_EQ(p.wildcard, "\xE9**") << c.name;
      EXPECT_EQ(p.forbiddenLetters, "\xFCq") << c.name;
    } else {
      EXPECT_EQ(recordText(p), recordText(unusualRecord())) << c.name;
    }
  }
  EXPECT_TRUE(messages.messages().empty());
}

// The reader stops at the last field it needs: what follows, however large, is never read.
TEST_F(ParameterFile, ReadsNoFurtherThanItsFields) {
  writePmf("plain", kDefaultFile);
  // What the fields should give is found by reading the same text without the tail into an equal
  // record.
  Parameters expected = unusualRecord();
  ASSERT_TRUE(expected.readFile(name("plain")));
  writePmf("task", kDefaultFile);
  testing_support::writeRepeated(dir.file("task.pmf"), "x ", 16u << 20);
  // Measured after the 16 MiB tail is written, so that writing it does not count. Reading the
  // whole tail into memory would exceed the 8 MiB allowed below.
  const std::uint64_t before = testing_support::peakMemoryKilobytes();
  Parameters p = unusualRecord();
  EXPECT_TRUE(p.readFile(name()));
  EXPECT_LT(testing_support::peakMemoryKilobytes() - before, 8u * 1024);
  EXPECT_EQ(recordText(p), recordText(expected));
}

TEST_F(ParameterFile, FieldsBeyondTheLongestAFileHoldsAreRefused) {
  // 255 characters is the longest field accepted and 256 is the first refused; the last length
  // stands for a field far beyond the limit.
  for (std::size_t length : {255u, 256u, 100000u}) {
    writePmf("task", replaced(kDefaultFile, "#use_wild_card\n   false\n   *",
                              "#use_wild_card\n   true\n   " + std::string(length, '*')));
    Parameters p;
    EXPECT_EQ(p.readFile(name()), length <= 255) << length;
  }
}

TEST_F(ParameterFile, EmptyTextsAreStoredAsTheNoTextMark) {
  Parameters p;
  p.wildcardOn = true;
  // An empty field would vanish between the white space, and the reader would take the next
  // keyword as the text. The writer therefore stores "*", which is also what comes back.
  p.wildcard = "";
  p.forbiddenLetters = "";
  ASSERT_TRUE(p.writeFile(name()));
  std::string expected =
      replaced(kDefaultFile, "#use_wild_card\n   false", "#use_wild_card\n   true");
  EXPECT_EQ(dir.read("task.pmf"), expected);

  Parameters back;
  ASSERT_TRUE(back.readFile(name()));
  EXPECT_TRUE(back.wildcardOn);
  EXPECT_EQ(back.wildcard, "*");
  EXPECT_EQ(back.forbiddenLetters, "*");
  // The heuristic flag is the last field, so a wrong value here would show that the fields before
  // it had shifted.
  EXPECT_FALSE(back.heuristicOn);
}

TEST_F(ParameterFile, TextsWithWhiteSpaceAreRefusedAndNothingIsWritten) {
  // White space separates fields in the file, so "a b" would be read back as two of them and
  // displace the rest. Blank, tab, line feed and carriage return are tried at the start, middle or
  // end of a text.
  for (const char* text : {"a b", "ab\t", "\na", "x\r"}) {
    writePmf("task", "kept");
    // Each text goes into its own otherwise default record, so a refusal can be traced to that one
    // member.
    Parameters wildcard;
    wildcard.wildcard = text;
    EXPECT_FALSE(wildcard.writeFile(name()));
    Parameters forbidden;
    forbidden.forbiddenLetters = text;
    EXPECT_FALSE(forbidden.writeFile(name()));
    EXPECT_EQ(dir.read("task.pmf"), "kept");
  }
  EXPECT_TRUE(messages.messages().empty());
}

}  // namespace
