/*
 * Feeds small tables to the converter in a temporary folder and compares the lexicon, bigram and
 * positional files it writes, character by character. Helpers build valid lines around a spelling
 * and a frequency; convertText saves them as input.txt and converts that, and the fixture's
 * readers fetch the results by language. Refusals are judged by their exact reason and by what the
 * folder holds afterwards, since a failed conversion may neither leave working files nor touch
 * earlier results. ProgressLog takes the place of the caller's bar and label, and its callbacks
 * also give a test a way into a running conversion.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/DataFiles.h"
#include "engine/LexicalCodes.h"
#include "installForm/PrepareCelex.h"
#include "platform/TextFile.h"
#include "tests/installForm/InstallFixtures.h"
#include "tests/support/Fakes.h"

using testing_support::readFileBytes;
using testing_support::TempDir;

namespace {

using install_testing::fixture;
using install_testing::lexiconName;

// The frequency is text, so a test can pass forms that a number could not carry, such as "2." or a
// run of blanks before the digit.
struct Entry {
  std::string spelling;
  std::string frequency;
};

// One English lemma line with the given frequency in field 8 and field 9 set to alternative.
std::string englishLine(const Entry& entry, const std::string& alternative = "0.0") {
  // Twelve fields with eleven backslashes between them and none after the last. Apart from the
  // spelling, the frequency and the alternative, the line takes 25 bytes with its line end, a
  // figure the tests on file size and line length build on.
  return "1\\" + entry.spelling + "\\0\\0\\0\\0.0\\0\\" + entry.frequency + "\\" + alternative +
         "\\0\\0\\0.0\n";
}

// Field 9 stays at 0.0 throughout, so a converter that read it in place of field 8 would give
// 0.0000 for every entry.
std::string englishTable(const std::vector<Entry>& entries) {
  std::string text;
  for (const Entry& entry : entries) text += englishLine(entry);
  return text;
}

const char* const kFrenchHeader =
    "ortho\tphon\tlemme\tcgram\tgenre\tnombre\tfreqlemlivres\tfreqlivres\tcgramortho\n";

// Of the nine columns, the spelling is the first, the frequency the eighth and the last must not
// be empty. Without entries the result is the header alone, which is a valid empty table.
std::string frenchTable(const std::vector<Entry>& entries) {
  std::string text = kFrenchHeader;
  for (const Entry& entry : entries)
    text += entry.spelling + "\t\t\tNOM\t\t\t\t" + entry.frequency + "\tNOM\n";
  return text;
}

std::string joinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// What the converter did to its caller's progress bar and label.
struct ProgressLog {
  std::vector<int> stepsPerPhase;  // one element per reset of the bar
  int position = 0;
  int highest = 0;
  int events = 0;
  std::vector<std::string> texts;

  // The callbacks hold a pointer to this log, so it must stay in place and outlive the converter
  // that is given the seam.
  ProgressSeam seam() {
    ProgressSeam seam;
    seam.resetBar = [this] {
      // Only the position goes back to zero; highest keeps the furthest point reached in any
      // phase.
      position = 0;
      stepsPerPhase.push_back(0);
    };
    seam.stepBar = [this] {
      ++position;
      highest = std::max(highest, position);
      // A step made before the first reset belongs to no phase, but it still moves the position.
      if (!stepsPerPhase.empty()) ++stepsPerPhase.back();
    };
    seam.setTaskText = [this](const std::string& text) { texts.push_back(text); };
    seam.processPendingEvents = [this] { ++events; };
    return seam;
  }
};

class PrepareCelexTest : public ::testing::Test {
 protected:
  // Names only the lexicon as the target; the converter puts the bigram and positional files in
  // the same folder.
  bool convertFile(const std::string& input, int language) {
    return converter.convertLexicon(input, dir.file(lexiconName(language)), language);
  }
  bool convertText(const std::string& bytes, int language) {
    dir.write("input.txt", bytes);
    return convertFile(dir.file("input.txt"), language);
  }
  std::string lexicon(int language) const { return dir.read(lexiconName(language)); }
  std::string bigramFile(int language) const {
    return dir.read(dataFiles::filesOf(language).bigrams);
  }
  std::string positionalFile(int language) const {
    return dir.read(dataFiles::filesOf(language).positional);
  }
  std::vector<std::string> bigramLines(int language) const {
    return platform::splitLines(bigramFile(language));
  }
  std::vector<std::string> positionalLines(int language) const {
    return platform::splitLines(positionalFile(language));
  }
  // The bigram's line of the bigram file and of the positional file, joined: "an\t2|an\t0\t0".
  std::string counts(int language, const std::string& bigram) const {
    // The tab is part of the comparison, so the bigram must fill the whole first column. If the
    // bigram is in neither file the result is empty, and if it is missing from one, that half is
    // absent, so the comparison fails either way.
    std::string found;
    for (const std::string& line : bigramLines(language))
      if (line.compare(0, bigram.size() + 1, bigram + "\t") == 0) found = line;
    for (const std::string& line : positionalLines(language))
      if (line.compare(0, bigram.size() + 1, bigram + "\t") == 0) found += "|" + line;
    return found;
  }
  // The rest of the line from the tab on is compared, so "\t10" is not mistaken for a zero count.
  // Each line must hold a tab, or substr throws.
  std::vector<std::string> nonZeroBigrams(int language) const {
    std::vector<std::string> lines;
    for (const std::string& line : bigramLines(language))
      if (line.substr(line.find('\t')) != "\t0") lines.push_back(line);
    return lines;
  }
  std::vector<std::string> folderContents() const {
    std::vector<std::string> names;
    for (const auto& item : std::filesystem::directory_iterator(dir.path()))
      names.push_back(item.path().filename().string());
    // A directory iterator promises no order, and the expected lists are alphabetical.
    std::sort(names.begin(), names.end());
    return names;
  }

  TempDir dir;
  // One converter serves all the cases of a test in turn, so entries or counts left over from one
  // table would show up in the results of the next.
  PrepareCelex converter;
};

// ---- The three CELEX files and the French table ----

struct FixtureCase {
  int language;
  const char* file;
  std::vector<std::string> lexiconLines;
};

TEST_F(PrepareCelexTest, ConvertsEachLanguagesTable) {
  // A lexicon line is the spelling's length, a backslash, the spelling, a tab and the base-10
  // logarithm of the frequency to four decimals: 1.0792 stands for 12 and 0.6990 for 5. Some
  // literals are split after a hex escape because a following a or b would be read as another hex
  // digit.
  const std::vector<FixtureCase> cases = {
      {English,
       "EFL.CD",
       {"1\\a\t1.0792", "7\\abandon\t0.6990", "7\\abandon\t0.6990", "6\\banana\t0.0000",
        "10\\bath_chair\t0.0000", "3\\zoo\t2.0000"}},
      {Dutch,
       "DFL.CD",
       {"3\\aap\t1.3979", "9\\aardappel\t0.4771", "6\\banaan\t0.0000", "7\\de_jure\t0.0000",
        "3\\zee\t1.0792"}},
      {German,
       "GFL.CD",
       {"5\\abend\t2.0792", "4\\bank\t1.7160", "4\\bank\t1.7160", "2\\\xD6l\t0.8451",
        "8\\zu_hause\t0.3010"}},
      {French,
       "lexique-small.tsv",
       {"4\\abb\xE9\t0.1761", "3\\bas\t0.3010", "3\\bas\t0.3010",
        "2\\\xE7"
        "a\t0.0000",
        "14\\pomme_de_terre\t1.0792", "3\\\xE9t\xE9\t2.3979",
        "5\\z\xE8"
        "bre\t0.0000"}},
  };
  for (const FixtureCase& c : cases) {
    SCOPED_TRACE(c.file);
    ASSERT_TRUE(convertFile(fixture(c.file), c.language));
    EXPECT_EQ(lexicon(c.language), joinLines(c.lexiconLines));
    // One line for each ordered pair of letters, whether it occurs or not: 39 times 39 for French
    // with its accented letters, 26 times 26 for the others.
    const size_t bigrams = c.language == French ? 1521 : 676;
    EXPECT_EQ(bigramLines(c.language).size(), bigrams);
    EXPECT_EQ(positionalLines(c.language).size(), bigrams);
  }
}

TEST_F(PrepareCelexTest, ReadsCrlfLineEndsAsLf) {
  for (int language : {Dutch, English, German, French}) {
    SCOPED_TRACE(language);
    const char* file = language == Dutch     ? "DFL.CD"
                       : language == English ? "EFL.CD"
                       : language == German  ? "GFL.CD"
                                             : "lexique-small.tsv";
    ASSERT_TRUE(convertFile(fixture(file), language));
    // Kept as a copy, because the second conversion writes to the same file.
    const std::string lf = lexicon(language);
    std::string crlf;
    for (char c : readFileBytes(fixture(file)))
      crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    ASSERT_TRUE(convertText(crlf, language));
    EXPECT_EQ(lexicon(language), lf);
  }
}

// The frequency field of an English file depends on its exact size in bytes.
std::string englishFileOfSize(long long size) {
  const std::string head = englishLine({"banana", "3.0"}, "40.0");
  // Long filler lines (blanks before a number) keep the number of entries small.
  const std::string filler = englishLine({"zzz", std::string(1400, ' ') + "0"});
  // The first line takes up what whole fillers cannot. A filler has 1432 bytes and the head 38, so
  // the padding is at most 1431 and the first line at most 1468 characters before its line end,
  // within the 1499 the converter accepts.
  long long room = size - static_cast<long long>(head.size());
  long long fillers = room / static_cast<long long>(filler.size());
  long long padding = room - fillers * static_cast<long long>(filler.size());
  std::string text =
      std::string(static_cast<size_t>(padding), ' ') + head;  // blanks before field 1
  for (long long i = 0; i < fillers; ++i) text += filler;
  return text;
}

TEST_F(PrepareCelexTest, EnglishTakesFieldNineOnlyAtTheExactFileSize) {
  // The entry has 3.0 in field 8 and 40.0 in field 9. The logarithm of 3 is 0.4771 and that of 40
  // is 1.6021, so the first line of the lexicon shows which field was read; a single byte more or
  // less goes back to field 8.
  const struct {
    long long size;
    const char* firstLine;
  } cases[] = {
      {PrepareCelex::kEnglishAlternativeFileSize - 1, "6\\banana\t0.4771"},
      {PrepareCelex::kEnglishAlternativeFileSize, "6\\banana\t1.6021"},
      {PrepareCelex::kEnglishAlternativeFileSize + 1, "6\\banana\t0.4771"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    const std::string text = englishFileOfSize(c.size);
    // If the builder missed the size, the cases would say nothing about the boundary.
    ASSERT_EQ(static_cast<long long>(text.size()), c.size);
    ASSERT_TRUE(convertText(text, English));
    const std::string out = lexicon(English);
    EXPECT_EQ(out.substr(0, out.find('\n')), c.firstLine);
  }
}

// ---- Frequencies and homographs ----

struct FrequencyCase {
  const char* name;
  int language;
  std::vector<Entry> entries;
  std::vector<std::string> lexiconLines;
};

TEST_F(PrepareCelexTest, SumsTheWholeNumberPartsOfHomographs) {
  // Homographs share one sum wherever they stand in the table, and each fraction is dropped before
  // adding: 2.5 and 3.7 give 2 + 3 = 5, hence 0.6990, not the logarithm of 6.2. A sum of 0 or 1
  // gives 0.0000. A single French entry keeps its fraction, so 1.5 gives 0.1761, while two of 1.5
  // give 1 + 1 = 2 and 0.3010. "Bank" is lowered and meets "bank", but an accented capital is left
  // alone and keeps its own sum.
  const std::vector<FrequencyCase> cases = {
      {"below one", English, {{"ab", "0.6"}}, {"2\\ab\t0.0000"}},
      {"two below one",
       English,
       {{"ab", "0.6"}, {"ab", "0.6"}},
       {"2\\ab\t0.0000", "2\\ab\t0.0000"}},
      {"exactly one", English, {{"ab", "1"}}, {"2\\ab\t0.0000"}},
      {"2.5 and 3.7", English, {{"ab", "2.5"}, {"ab", "3.7"}}, {"2\\ab\t0.6990", "2\\ab\t0.6990"}},
      {"no entry of a",
       English,
       {{"bank", "2.5"}, {"bank", "3.7"}},
       {"4\\bank\t0.6990", "4\\bank\t0.6990"}},
      {"out of order",
       English,
       {{"bank", "2.5"}, {"apple", "10"}, {"bank", "3.7"}},
       {"4\\bank\t0.6990", "5\\apple\t1.0000", "4\\bank\t0.6990"}},
      {"capitals meet",
       German,
       {{"Bank", "2.5"}, {"bank", "3.7"}},
       {"4\\bank\t0.6990", "4\\bank\t0.6990"}},
      {"first character no letter",
       English,
       {{"'em", "20"}, {"ab", "1"}, {"'em", "30"}},
       {"3\\'em\t1.6990", "2\\ab\t0.0000", "3\\'em\t1.6990"}},
      {"accented capital kept",
       German,
       {{"\xC4rger", "10"}, {"\xE4rger", "10"}},
       {"5\\\xC4rger\t1.0000", "5\\\xE4rger\t1.0000"}},
      {"French single 1.5", French, {{"ab", "1.5"}}, {"2\\ab\t0.1761"}},
      {"French single 1.0", French, {{"ab", "1.0"}}, {"2\\ab\t0.0000"}},
      {"French pair of 1.5",
       French,
       {{"ab", "1.5"}, {"ab", "1.5"}},
       {"2\\ab\t0.3010", "2\\ab\t0.3010"}},
      {"French pair of 0.5",
       French,
       {{"ab", "0.5"}, {"ab", "0.5"}},
       {"2\\ab\t0.0000", "2\\ab\t0.0000"}},
      {"French apart",
       French,
       {{"bas", "1.5"}, {"cas", "2"}, {"bas", "1.5"}},
       {"3\\bas\t0.3010", "3\\cas\t0.3010", "3\\bas\t0.3010"}},
  };
  for (const FrequencyCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.language == French) {
      ASSERT_TRUE(convertText(frenchTable(c.entries), French));
    } else if (c.language == English) {
      ASSERT_TRUE(convertText(englishTable(c.entries), English));
    } else {
      // German has the frequency in field 5 and closes its twelve fields with a backslash. This
      // branch takes whatever is neither French nor English, so a Dutch case would need one of its
      // own.
      std::string text;
      for (const Entry& e : c.entries)
        text += "1\\" + e.spelling + "\\0\\0\\" + e.frequency + "\\0.0\\0\\0\\0.0\\0\\0\\0.0\\\n";
      ASSERT_TRUE(convertText(text, German));
    }
    EXPECT_EQ(lexicon(c.language), joinLines(c.lexiconLines));
  }
}

TEST_F(PrepareCelexTest, ConvertsASpellingOfFortyNineCharactersWhole) {
  // The longest spelling accepted; the refusal test covers 50. The length in front of the
  // backslash then has two digits as well.
  const std::string longest(49, 'q');
  ASSERT_TRUE(convertText(englishTable({{longest, "5"}}), English));
  EXPECT_EQ(lexicon(English), "49\\" + longest + "\t0.6990\n");
}

// ---- Bigram counts ----

struct BigramCase {
  const char* name;
  int language;
  std::vector<std::string> spellings;
  std::vector<std::string> expected;  // counts() of the bigrams that matter
  size_t nonZeroBigrams;
};

TEST_F(PrepareCelexTest, CountsBigramsByHand) {
  // After the bar come the counts at the start and at the end of a spelling. In "banana", ba
  // occurs once and opens it, an occurs twice inside, and na occurs twice, once at the end.
  // Neighbouring homographs count once, but with "cherry" between them both count. A character
  // outside the language's letters breaks the chain: "a bc" yields bc but no ab, and in English
  // the af of "caf\xE9" does not count as final.
  const std::vector<BigramCase> cases = {
      {"banana", English, {"banana"}, {"ba\t1|ba\t1\t0", "an\t2|an\t0\t0", "na\t2|na\t0\t1"}, 3},
      {"adjacent homographs once", English, {"banana", "banana"}, {"an\t2|an\t0\t0"}, 3},
      {"apart twice",
       English,
       {"banana", "cherry", "banana"},
       {"an\t4|an\t0\t0", "ba\t2|ba\t2\t0"},
       8},
      {"one letter", English, {"a"}, {}, 0},
      {"blank kept out", English, {"a bc"}, {"bc\t1|bc\t0\t1", "ab\t0|ab\t0\t0"}, 1},
      {"hyphen and apostrophe", English, {"o'k-ay"}, {"ay\t1|ay\t0\t1"}, 1},
      {"accents in English", English, {"caf\xE9"}, {"ca\t1|ca\t1\t0", "af\t1|af\t0\t0"}, 2},
      {"accents in French",
       French,
       {"\xE9t\xE9"},
       {"\xE9t\t1|\xE9t\t1\t0", "t\xE9\t1|t\xE9\t0\t1"},
       2},
      {"French last letter", French, {"\xF9\xF9"}, {"\xF9\xF9\t1|\xF9\xF9\t1\t1"}, 1},
  };
  for (const BigramCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Entry> entries;
    for (const std::string& s : c.spellings) entries.push_back({s, "1"});
    ASSERT_TRUE(convertText(c.language == French ? frenchTable(entries) : englishTable(entries),
                            c.language));
    for (const std::string& line : c.expected)
      EXPECT_EQ(counts(c.language, line.substr(0, line.find('\t'))), line);
    // The expected lines name just a few bigrams; the total catches any that should not have been
    // counted. For "banana" and "cherry" together it is 3 + 5 = 8.
    EXPECT_EQ(nonZeroBigrams(c.language).size(), c.nonZeroBigrams);
  }
}

TEST_F(PrepareCelexTest, BigramFilesRunInBigramNumberOrder) {
  ASSERT_TRUE(convertText(frenchTable({}), French));
  const std::vector<std::string> french = bigramLines(French);
  // Must stop the test on a wrong size, since the fixed indexes below would otherwise read past
  // the end.
  ASSERT_EQ(french.size(), 1521u);
  // The number of a bigram is the first letter's place times the alphabet's size plus the
  // second's, counted from 0. In French ba is 1 * 39 + 0 = 39 and the last is 38 * 39 + 38 = 1520;
  // in Dutch bb is 1 * 26 + 1 = 27. The accented letters follow z.
  EXPECT_EQ(french[0], "aa\t0");
  EXPECT_EQ(french[25], "az\t0");
  EXPECT_EQ(french[26], "a\xFC\t0");
  EXPECT_EQ(french[38], "a\xF9\t0");
  EXPECT_EQ(french[39], "ba\t0");
  EXPECT_EQ(french[1520], "\xF9\xF9\t0");
  EXPECT_EQ(positionalLines(French)[1520], "\xF9\xF9\t0\t0");

  ASSERT_TRUE(convertText("", Dutch));
  const std::vector<std::string> dutch = bigramLines(Dutch);
  ASSERT_EQ(dutch.size(), 676u);
  EXPECT_EQ(dutch[27], "bb\t0");
  EXPECT_EQ(dutch[675], "zz\t0");
}

// ---- Empty tables ----

TEST_F(PrepareCelexTest, AnEmptyTableGivesEmptyLexiconAndZeroCounts) {
  // An empty table is a file of no bytes for the three CELEX languages, but for French it needs
  // its header line; without one it is refused, as a case further down shows.
  const struct {
    int language;
    std::string text;
    size_t bigrams;
  } cases[] = {
      {English, "", 676}, {Dutch, "", 676}, {German, "", 676}, {French, kFrenchHeader, 1521}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    ProgressLog log;
    PrepareCelex observed(log.seam());
    dir.write("input.txt", c.text);
    ASSERT_TRUE(observed.convertLexicon(dir.file("input.txt"), dir.file(lexiconName(c.language)),
                                        c.language));
    EXPECT_EQ(lexicon(c.language), "");
    EXPECT_EQ(nonZeroBigrams(c.language).size(), 0u);
    EXPECT_EQ(bigramLines(c.language).size(), c.bigrams);
    EXPECT_EQ(positionalLines(c.language)[0], "aa\t0\t0");
    // With no entries the bar must never step, neither while reading nor while counting.
    EXPECT_EQ(log.highest, 0);
  }
}

// ---- Refused input ----

struct RefusalCase {
  const char* name;
  int language;
  std::string text;
  // The default lets the test of accepted input use the same struct without giving a reason.
  const char* reason = "";  // the converter's reason for refusing it
};

std::string repeated(const std::string& line, int times) {
  std::string text;
  // The capacity case asks for 250001 lines of 34 bytes, about 8.5 million, so the room is taken
  // once.
  text.reserve(line.size() * static_cast<size_t>(times));
  for (int i = 0; i < times; ++i) text += line;
  return text;
}

TEST_F(PrepareCelexTest, RefusesInputItCannotReadFaithfully) {
  // 34 bytes with its line end, so "line of 1500" puts 1500 - 34 + 1 = 1467 blanks before the 33
  // visible characters.
  const std::string good = englishLine({"abc", "2.0"});
  const std::string frenchRow = "abc\t\t\tNOM\t\t\t\t2.0\tNOM\n";
  const std::vector<RefusalCase> cases = {
      {"field missing", English, "1\\abc\\0\\0\\0\\0.0\\0\\2.0\\0.0\\0\\0\n",
       ", line 1: no backslash before field 12"},
      {"field too many", English, "1\\abc\\0\\0\\0\\0.0\\0\\2.0\\0.0\\0\\0\\0.0\\0\n",
       ", line 1: more than white space after field 12"},
      {"letters in a number", English, "1\\abc\\0\\x\\0\\0.0\\0\\2.0\\0.0\\0\\0\\0.0\n",
       ", line 1: field 4 is not an integer"},
      {"field 1 not a number", English, "a\\abc\\0\\0\\0\\0.0\\0\\2.0\\0.0\\0\\0\\0.0\n",
       ", line 1: field 1 is not an integer"},
      {"spelling never ends", English, "1\\abc\n",
       ", line 1: no backslash after the spelling (field 2)"},
      {"empty spelling", English, englishLine({"", "2.0"}), ", line 1: an empty spelling"},
      {"spelling of 50", English, englishLine({std::string(50, 'q'), "2.0"}),
       ", line 1: a spelling of more than 49 characters"},
      {"negative frequency", English, englishLine({"abc", "-2.0"}),
       ", line 1: a negative frequency in field 8"},
      {"frequency beyond the sum", English, englishLine({"abc", "3e9"}),
       ", line 1: a frequency beyond 2147483647 per million"},
      {"frequency beyond any integer", English, englishLine({"abc", "2.6e35"}),
       ", line 1: a frequency beyond 2147483647 per million"},
      {"French frequency beyond any integer", French, frenchTable({{"abc", "2.6e35"}}),
       ", line 2: a frequency beyond 2147483647 per million"},
      {"blank line inside", English, good + "\n" + good, ", line 2: an empty line"},
      {"blank line at the end", English, good + "\n", ", line 2: an empty line"},
      {"line of 1500", English, std::string(1500 - good.size() + 1, ' ') + good,
       ", line 1: a line of more than 1499 characters"},
      {"beyond capacity", English, repeated(good, PrepareCelex::kMaxEntries + 1),
       ": more than 250000 entries"},
      {"Dutch last field of two", Dutch, "1\\aap\\1\\0\\2.0\\0.3\\YY\n",
       ", line 1: more than white space after field 7"},
      {"Dutch no last backslash", Dutch, "1\\aap\\1\\0\\2.0\\0.3\n",
       ", line 1: no backslash after field 6"},
      {"Dutch an English line", Dutch, good, ", line 1: more than white space after field 7"},
      {"German no last backslash", German, "1\\Bank\\1\\0\\2.0\\0.3\\0\\0\\0.0\\0\\0\\0.0\n",
       ", line 1: no backslash after field 12"},
      {"German after last backslash", German, "1\\Bank\\1\\0\\2.0\\0.3\\0\\0\\0.0\\0\\0\\0.0\\x\n",
       ", line 1: more than white space after field 12"},
      {"French no header", French, "", ": an empty file, where the table opens with a header line"},
      {"French column 9 empty", French, kFrenchHeader + std::string("abc\t\t\tNOM\t\t\t\t2.0\t\n"),
       ", line 2: column 9 is empty"},
      {"French column 9 missing", French, kFrenchHeader + std::string("abc\t\t\tNOM\t\t\t\t2.0\n"),
       ", line 2: no tab after column 8"},
      {"French column 8 no number", French,
       kFrenchHeader + std::string("abc\t\t\tNOM\t\t\t\tx\tNOM\n"),
       ", line 2: column 8 is not a number"},
      {"French column 8 empty", French, kFrenchHeader + std::string("abc\t\t\tNOM\t\t\t\t\tNOM\n"),
       ", line 2: column 8 is not a number"},
      {"French spelling of 50", French, frenchTable({{std::string(50, 'q'), "2.0"}}),
       ", line 2: a spelling of more than 49 characters"},
      {"French header of 1500", French, std::string(1500, 'h') + "\n" + frenchRow,
       ", line 1: a line of more than 1499 characters"},
      {"spelling with a tab", Dutch, "1\\aap\t\\10\\0\\25.3\\1.42\\\n",
       ", line 1: a spelling that holds a tab"},
      {"French spelling with a form feed", French, frenchTable({{"aap\f", "2.0"}}),
       ", line 2: a spelling that holds a form feed"},
      {"summed frequency beyond", English, englishTable({{"abc", "2e9"}, {"abc", "2e9"}}),
       ", line 2: the summed frequency of the spelling and its homographs goes beyond "
       "2147483647 per million"},
      {"language 0", 0, good, "language 0 is none of 1 Dutch, 2 English, 3 French and 4 German"},
      {"language 5", 5, good, "language 5 is none of 1 Dutch, 2 English, 3 French and 4 German"},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    dir.write("input.txt", c.text);
    std::string error;
    EXPECT_FALSE(converter.convertLexicon(dir.file("input.txt"), dir.file("celexENG.txt"),
                                          c.language, &error));
    // A reason that opens with ", line" or ":" follows the input's path.
    const std::string reason = c.reason;
    EXPECT_EQ(error,
              reason[0] == ',' || reason[0] == ':' ? dir.file("input.txt") + reason : reason);
    // Neither a result nor a working file may remain. The folder is shared by all cases, so a
    // leftover from one would also fail those after it.
    EXPECT_EQ(folderContents(), std::vector<std::string>{"input.txt"});
  }
}

TEST_F(PrepareCelexTest, AcceptsInputAtTheLimits) {
  const std::string good = englishLine({"abc", "2.0"});
  // The near side of the limits refused above: 1499 characters in a line and exactly 250000
  // entries pass. Numbers may follow blanks or a tab and may lack digits on one side of the point,
  // as "2." and ".5" do, and the last line may lack its line end.
  const std::vector<RefusalCase> cases = {
      {"line of 1499", English, std::string(1499 - (good.size() - 1), ' ') + good},
      {"numbers after blanks", English, "1\\abc\\ 0\\\t0\\0\\ 0.0\\0\\ 2.\\.5\\0\\0\\0.0  \n"},
      {"no line end at the end", English, good.substr(0, good.size() - 1)},
      {"Dutch last field a blank", Dutch, "1\\aap\\1\\0\\2.0\\0.3\\ \n"},
      {"German blanks after the end", German,
       "1\\Bank\\1\\0\\2.0\\0.3\\0\\0\\0.0\\0\\0\\0.0\\  \n"},
      {"French more columns", French,
       kFrenchHeader + std::string("abc\t\t\tNOM\t\t\t\t2.0\tNOM x\tmore\n")},
      {"at capacity", English, repeated(good, PrepareCelex::kMaxEntries)},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(convertText(c.text, c.language));
  }
}

TEST_F(PrepareCelexTest, MissingInputOrFolderFailsWithoutWritingAnything) {
  EXPECT_FALSE(converter.convertLexicon(dir.file("nothing.CD"), dir.file("celexENG.txt"), English));
  // Here the input is good and the target folder is missing. The check below also shows that the
  // converter does not create it.
  EXPECT_FALSE(converter.convertLexicon(fixture("EFL.CD"), dir.file("none/celexENG.txt"), English));
  EXPECT_TRUE(folderContents().empty());
}

TEST_F(PrepareCelexTest, AFailedConversionLeavesTheEarlierFilesUntouched) {
  ASSERT_TRUE(convertFile(fixture("EFL.CD"), English));
  const std::string lexiconBefore = lexicon(English);
  const std::string bigramsBefore = bigramFile(English);
  const std::string positionalBefore = positionalFile(English);

  // The first line is valid, so the failure comes after the reading has begun. The second attempt
  // fails earlier, for lack of an input.
  EXPECT_FALSE(convertText(englishTable({{"abc", "1"}}) + "broken\n", English));
  EXPECT_FALSE(convertFile(dir.file("missing.CD"), English));

  EXPECT_EQ(lexicon(English), lexiconBefore);
  EXPECT_EQ(bigramFile(English), bigramsBefore);
  EXPECT_EQ(positionalFile(English), positionalBefore);
  EXPECT_EQ(folderContents(),
            (std::vector<std::string>{"bigrENG.txt", "biposENG.txt", "celexENG.txt", "input.txt"}));
}

// The three files of a language are replaced together or not at all.
TEST_F(PrepareCelexTest, AFolderInTheWayOfOneFileReplacesNone) {
  ASSERT_TRUE(convertFile(fixture("lexique-small.tsv"), French));
  const std::string bigramsBefore = bigramFile(French);
  const std::string positionalBefore = positionalFile(French);
  std::filesystem::remove(dir.file("celexFRE.txt"));
  // A file cannot be renamed onto a folder, so this name cannot be replaced while the other two
  // could. The converter must find that out before it replaces the first of them.
  std::filesystem::create_directory(dir.file("celexFRE.txt"));

  std::string error;
  // A table with other bigrams than the fixture, so a replaced count file would differ from the
  // one kept above.
  dir.write("input.txt", frenchTable({{"zoo", "3"}}));
  EXPECT_FALSE(
      converter.convertLexicon(dir.file("input.txt"), dir.file("celexFRE.txt"), French, &error));
  EXPECT_EQ(error, dir.file("celexFRE.txt") + ": is in the way, not a regular file");
  EXPECT_EQ(bigramFile(French), bigramsBefore);
  EXPECT_EQ(positionalFile(French), positionalBefore);
  // The "celexFRE.txt" in this list is the folder; no working file is left beside it.
  EXPECT_EQ(folderContents(),
            (std::vector<std::string>{"bigrFRE.txt", "biposFRE.txt", "celexFRE.txt", "input.txt"}));
}

TEST_F(PrepareCelexTest, WorkingFilesLeftByAKilledConversionGo) {
  const std::vector<std::string> stale = {"celexENG.txt.partial", "bigrENG.txt.partial",
                                          "biposENG.txt.partial"};
  auto leaveStaleFiles = [&] {
    // Clears what an earlier round left, because a symbolic link cannot be made under a name that
    // exists. On the first call there is nothing to remove, which is no error.
    for (const std::string& name : stale) std::filesystem::remove(dir.file(name));
    dir.write("celexENG.txt.partial", "12\\half a lexi");
    dir.write("outside.txt", "not the converter's");
    // A link under a working name leads to a file that is not the converter's. Opening the name
    // for writing would follow the link and overwrite that file, so the link itself has to be
    // removed first; the last check of the test reads the file to prove it was left alone.
    std::filesystem::create_symlink(dir.file("outside.txt"), dir.file("bigrENG.txt.partial"));
    dir.write("biposENG.txt.partial", "");
  };

  leaveStaleFiles();
  // Even a refused input must clear the stale working files, although it writes none of its own.
  dir.write("input.txt", "broken\n");
  EXPECT_FALSE(convertFile(dir.file("input.txt"), English));
  EXPECT_EQ(folderContents(), (std::vector<std::string>{"input.txt", "outside.txt"}));

  leaveStaleFiles();
  ASSERT_TRUE(convertFile(fixture("EFL.CD"), English));
  EXPECT_EQ(folderContents(),
            (std::vector<std::string>{"bigrENG.txt", "biposENG.txt", "celexENG.txt", "input.txt",
                                      "outside.txt"}));
  EXPECT_EQ(dir.read("outside.txt"), "not the converter's");
}

// A pipe under a working file's name would block the conversion for good.
TEST_F(PrepareCelexTest, AWorkingNameThatIsNoFileFailsTheConversion) {
  ASSERT_TRUE(convertFile(fixture("EFL.CD"), English));
  const std::string bigramsBefore = bigramFile(English);
  ASSERT_EQ(mkfifo(dir.file("bigrENG.txt.partial").c_str(), 0600), 0);
  std::string error;
  dir.write("input.txt", englishTable({{"abc", "1"}}));
  EXPECT_FALSE(
      converter.convertLexicon(dir.file("input.txt"), dir.file("celexENG.txt"), English, &error));
  EXPECT_EQ(error, dir.file("bigrENG.txt.partial") + ": cannot be written");
  EXPECT_EQ(bigramFile(English), bigramsBefore);
  // The pipe is reported and left in place, unlike the stale files and the link of the test above,
  // which are removed.
  EXPECT_TRUE(std::filesystem::is_fifo(dir.file("bigrENG.txt.partial")));
}

TEST_F(PrepareCelexTest, TwoRunsGiveIdenticalBytes) {
  for (int language : {English, French}) {
    SCOPED_TRACE(language);
    const std::string input = fixture(language == English ? "EFL.CD" : "lexique-small.tsv");
    ASSERT_TRUE(convertFile(input, language));
    const std::string first = lexicon(language) + bigramFile(language) + positionalFile(language);
    ASSERT_TRUE(convertFile(input, language));
    EXPECT_EQ(lexicon(language) + bigramFile(language) + positionalFile(language), first);
    // Counts again from the entries the converter kept from its last conversion and rewrites the
    // count files. Counts that were not zeroed first would come out doubled and differ from the
    // first run.
    ASSERT_TRUE(converter.countBigrams());
    EXPECT_EQ(lexicon(language) + bigramFile(language) + positionalFile(language), first);
  }
}

TEST_F(PrepareCelexTest, TheDataFilesGoBesideTheLexiconWhateverItsName) {
  // The lexicon's path decides the folder, and the language decides the names of the other two
  // files.
  ASSERT_TRUE(converter.convertLexicon(fixture("DFL.CD"), dir.file("dutch.lex"), Dutch));
  EXPECT_EQ(folderContents(),
            (std::vector<std::string>{"bigrDUT.txt", "biposDUT.txt", "dutch.lex"}));
}

// ---- Progress ----

TEST_F(PrepareCelexTest, StepsTheBarOncePerHundredthAndNeverPastTheEnd) {
  // One step for each entry up to 100, then 100 however many there are. At 199 entries a step per
  // entry would overrun the bar's end, which is why the sizes around the multiples of a hundred
  // are tried.
  const struct {
    int entries;
    int stepsPerPhase;
  } cases[] = {{0, 0}, {1, 1}, {50, 50}, {99, 99}, {100, 100}, {199, 100}, {250, 100}, {1000, 100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entries);
    ProgressLog log;
    PrepareCelex observed(log.seam());
    dir.write("input.txt", repeated(englishLine({"ab", "1"}), c.entries));
    ASSERT_TRUE(observed.convertLexicon(dir.file("input.txt"), dir.file("celexENG.txt"), English));
    // The bar is reset twice, once for reading the table and once for counting bigrams, and both
    // phases make the same number of steps.
    EXPECT_EQ(log.stepsPerPhase, (std::vector<int>{c.stepsPerPhase, c.stepsPerPhase}));
    EXPECT_LE(log.highest, 100);
    EXPECT_EQ(log.texts,
              std::vector<std::string>{"counting bigrams...                             "});
    // The text is padded with blanks to 48 characters.
    EXPECT_EQ(log.texts[0].size(), 48u);
    // At least one round of pending events for each step of both phases and one more: 201 for 250
    // entries.
    EXPECT_GE(log.events, 1 + 2 * c.stepsPerPhase);
  }
}

TEST_F(PrepareCelexTest, AConversionStartedWhileOneRunsIsRefused) {
  ProgressLog log;
  std::vector<bool> nestedResults;
  // The callback needs the converter, but the converter takes the seam when it is built, so the
  // pointer is filled in afterwards, before the conversion that calls it.
  PrepareCelex* self = nullptr;
  ProgressSeam seam = log.seam();
  seam.processPendingEvents = [&] {
    // Tries once, at the first chance the running conversion gives. Both ways in are refused, a
    // new conversion and a recount, while the outer conversion still has to succeed.
    if (nestedResults.empty()) {
      nestedResults.push_back(
          self->convertLexicon(fixture("DFL.CD"), dir.file("celexDUT.txt"), Dutch));
      nestedResults.push_back(self->countBigrams());
    }
  };
  PrepareCelex observed(seam);
  self = &observed;
  ASSERT_TRUE(observed.convertLexicon(fixture("EFL.CD"), dir.file("celexENG.txt"), English));
  EXPECT_EQ(nestedResults, (std::vector<bool>{false, false}));
  EXPECT_FALSE(dir.exists("celexDUT.txt"));
}

TEST_F(PrepareCelexTest, CountingBeforeAnyConversionFails) {
  // Counting works on the entries of the last conversion, and the fixture gives each test a fresh
  // converter that has none.
  EXPECT_FALSE(converter.countBigrams());
}

}  // namespace
