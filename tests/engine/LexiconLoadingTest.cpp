/*
 * Drives openLexicon over data files that are well formed, missing, damaged or too long, and
 * checks the tables, progress lines and messages. A LexiconFixture supplies a lexicon, a bigram
 * file and a positional file; tests then replace or remove one of them and call openLexicon
 * directly. Faults in the lexicon or bigram file refuse the load, whereas an unreadable positional
 * file is reported and the load completes. h.mark() has to come before the call under test, as
 * newLines() covers what is written after it.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "engine/Tessavon.h"
#include "platform/NumberFormat.h"
#include "tests/support/EngineHarness.h"

namespace {

using testing_support::engineFixturePath;
using testing_support::EngineHarness;
using testing_support::LexiconFixture;
using testing_support::Lines;

class LexiconLoadingTest : public ::testing::Test {
 protected:
  static LexiconFixture english() {
    return LexiconFixture::fromLexiconFile(English, engineFixturePath("celexENG.txt"));
  }
  static LexiconFixture french() {
    return LexiconFixture::fromLexiconFile(French, engineFixturePath("celexFRE.txt"));
  }
  // Marks the pane and clears the messages first, so that later checks see this load alone. Tests
  // that call openLexicon themselves must see to the same before expectRefused, which compares the
  // whole message list.
  bool load(const LexiconFixture& fixture) {
    h.mark();
    h.messages.clear();
    return h.load(fixture);
  }
  // A load that is refused with one message, which is also the last line written.
  void expectRefused(const std::string& message) {
    EXPECT_FALSE(h.engine->isLexiconLoaded());
    EXPECT_EQ(h.messages.messages(), Lines{message});
    ASSERT_FALSE(h.newLines().empty());
    EXPECT_EQ(h.newLines().back(), message);
  }
  std::string path(const std::string& name) const { return h.dir.file(name); }

  EngineHarness h;
};

TEST_F(LexiconLoadingTest, SuccessfulLoadWritesItsProgress) {
  LexiconFixture dutch(Dutch);
  dutch.add("huis", 2.0).add("muis", 1.0).add("kat", 1.5);
  ASSERT_TRUE(load(dutch));
  EXPECT_TRUE(h.engine->isLexiconLoaded());
  // The blanks after the count are part of the line. The empty last line belongs to a completed
  // load; a refused one ends with its message.
  EXPECT_EQ(h.newLines(), (Lines{"     -Opening dictionary...", "     -Reading Celex info...",
                                 "          +Language selected: Dutch",
                                 "          +Number of Celex lines read: 3    ",
                                 "     -Retrieving positional bigram frequency data...", ""}));
  EXPECT_TRUE(h.messages.messages().empty());
  EXPECT_EQ(h.engine->lexiconPath, path("celexDUT.txt"));
  EXPECT_EQ(h.engine->bigramPath, path("bigrDUT.txt"));
}

TEST_F(LexiconLoadingTest, EachLanguageNamesItselfAndItsSource) {
  struct Case {
    int language;
    const char* name;
    const char* source;
  };
  for (const Case& c : {Case{Dutch, "Dutch", "Celex"}, Case{English, "English", "Celex"},
                        Case{French, "French", "Lexique"}, Case{German, "German", "Celex"}}) {
    LexiconFixture fixture(c.language);
    fixture.add("ab", 1.0);
    ASSERT_TRUE(load(fixture)) << c.name;
    Lines lines = h.newLines();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[1], std::string("     -Reading ") + c.source + " info...");
    EXPECT_EQ(lines[2], std::string("          +Language selected: ") + c.name);
    EXPECT_EQ(lines[3], std::string("          +Number of ") + c.source + " lines read: 1    ");
  }
}

TEST_F(LexiconLoadingTest, EntriesAreStoredAsTheFileGivesThem) {
  LexiconFixture fixture(English);
  // The first letter decides: House and ICE_CREAM are expected in lower case throughout, while aBC
  // starts small and is kept as written. The length field counts the underscore too, so ICE_CREAM
  // has 9.
  fixture.addLine("5\\House\t1.2000").addLine("3\\aBC\t0.5000").addLine("9\\ICE_CREAM\t-0.25");
  // Blanks around a line, blanks in place of the tab, a plus sign and an exponent are accepted;
  // +1e1 reads as 10.0.
  fixture.addLine("  4\\test   3.5  ").addLine("2\\an\t+1e1");
  ASSERT_TRUE(load(fixture));
  const Tessavon& e = *h.engine;
  EXPECT_EQ(e.entryCount, 5);
  EXPECT_EQ(e.spellings, (Lines{"house", "aBC", "ice_cream", "test", "an"}));
  EXPECT_EQ(e.spellingLengths, (std::vector<int>{5, 3, 9, 4, 2}));
  EXPECT_EQ(e.logFrequencies, (std::vector<float>{1.2f, 0.5f, -0.25f, 3.5f, 10.0f}));
}

TEST_F(LexiconLoadingTest, FrenchKeepsAccentedCapitalsAndLowersOnlyAToZ) {
  ASSERT_TRUE(load(french()));
  const Lines& s = h.engine->spellings;
  EXPECT_NE(std::find(s.begin(), s.end(), "paris"), s.end());
  EXPECT_NE(std::find(s.begin(), s.end(), "no\xebl"), s.end());
  // Written in two pieces because a hex escape takes in every hex digit that follows, and the C of
  // COLE is one. The accented first capital lies outside A to Z, so the word keeps its capitals.
  EXPECT_NE(std::find(s.begin(), s.end(),
                      "\xc9"
                      "COLE"),
            s.end());
}

TEST_F(LexiconLoadingTest, LastLineWithoutLineEndAndCrlfLines) {
  LexiconFixture fixture(English);
  fixture.writeTo(h.dir);
  h.dir.write("celexENG.txt", "3\\cat\t1.0000\r\n3\\dog\t0.5000\r\n3\\cow\t0.2500");
  h.engine->language = English;
  h.mark();
  ASSERT_TRUE(h.engine->openLexicon());
  EXPECT_EQ(h.engine->entryCount, 3);
  EXPECT_EQ(h.newLines()[3], "          +Number of Celex lines read: 3    ");
  EXPECT_EQ(h.engine->spellings.back(), "cow");
}

TEST_F(LexiconLoadingTest, DataFilesReadWithAPointWhateverTheRegionalSeparator) {
  platform::setDecimalSeparator(',');
  LexiconFixture fixture(English);
  fixture.add("cat", 1.25);
  // The result is kept and the separator put back before the ASSERT, because a failing ASSERT
  // leaves the test at once and the comma would carry over to later tests.
  const bool loaded = load(fixture);
  platform::setDecimalSeparator('.');
  ASSERT_TRUE(loaded);
  EXPECT_EQ(h.engine->logFrequencies, std::vector<float>{1.25f});
}

TEST_F(LexiconLoadingTest, BigramAndPositionalTablesFollowFilePositions) {
  LexiconFixture fixture = english();
  fixture.setBigramFrequency("zy", 77).setPositionalCounts("zy", 5, 6);
  ASSERT_TRUE(load(fixture));
  // A file position is row * 26 + column, with the row for the first letter: bb is (1, 1) at
  // position 27, ca is (2, 0) at 52, and zy is (25, 24) at 674.
  const Tessavon& e = *h.engine;
  EXPECT_EQ(e.bigramNames.front(), "aa");
  EXPECT_EQ(e.bigramNames[27], "bb");
  EXPECT_EQ(e.bigramNames.back(), "zz");
  EXPECT_EQ(e.bigramTable[2][0], fixture.bigramFrequency("ca"));
  EXPECT_EQ(e.bigramTable[25][24], 77);
  EXPECT_EQ(e.firstBigramTable[2][0], fixture.firstCount("ca"));
  EXPECT_EQ(e.lastBigramTable[0][19], fixture.lastCount("at"));
  EXPECT_EQ(e.firstBigramTable[25][24], 5);
  EXPECT_EQ(e.lastBigramTable[25][24], 6);
  // A 26-letter language fills only the top-left corner of the 39-column tables.
  for (int r = 0; r < Tessavon::kFrenchLetters; ++r)
    for (int c = 0; c < Tessavon::kFrenchLetters; ++c)
      if (r >= 26 || c >= 26) {
        ASSERT_EQ(e.firstBigramTable[r][c], 0);
        ASSERT_EQ(e.lastBigramTable[r][c], 0);
      }
}

TEST_F(LexiconLoadingTest, FrenchFillsTheWholeThirtyNineLetterTables) {
  LexiconFixture fixture = french();
  fixture.setBigramFrequency("\xf9\xf9", 9).setPositionalCounts("\xf9\xf9", 3, 4);
  ASSERT_TRUE(load(fixture));
  const Tessavon& e = *h.engine;
  // 39 letters give 39 * 39 = 1521 bigrams. The letters after z start at 26, so name 26 is still
  // in the row of a and pairs it with byte fc; byte f9 is the last letter, 38.
  EXPECT_EQ(e.frenchBigramNames.size(), 1521u);
  EXPECT_EQ(e.frenchBigramNames[26], "a\xfc");
  EXPECT_EQ(e.frenchBigramTable[38][38], 9);
  EXPECT_EQ(e.firstBigramTable[38][38], 3);
  EXPECT_EQ(e.lastBigramTable[38][38], 4);
  // é is letter 27, t letter 19: "ét" opens été twice, on distant lines.
  EXPECT_EQ(e.firstBigramTable[27][19], 2);
  EXPECT_EQ(e.frenchBigramTable[27][19], fixture.bigramFrequency("\xe9t"));
}

TEST_F(LexiconLoadingTest, SecondLoadGivesTheSameTables) {
  ASSERT_TRUE(load(english()));
  // Copies, not references, because the second load refills the engine's own tables. Counts added
  // to those of the first load instead of starting from zero would show up as a difference.
  auto spellings = h.engine->spellings;
  auto table = h.engine->bigramTable;
  auto firstTable = h.engine->firstBigramTable;
  ASSERT_TRUE(load(english()));
  EXPECT_EQ(h.engine->spellings, spellings);
  EXPECT_EQ(h.engine->bigramTable, table);
  EXPECT_EQ(h.engine->firstBigramTable, firstTable);
}

TEST_F(LexiconLoadingTest, IllegalLanguage) {
  for (int language : {0, 5, -1}) {
    h.engine->language = language;
    h.mark();
    h.messages.clear();
    EXPECT_FALSE(h.engine->openLexicon());
    EXPECT_EQ(h.newLines(), Lines{"illegal language choice"});
    expectRefused("illegal language choice");
  }
}

TEST_F(LexiconLoadingTest, MissingLexiconUnloadsAnEngineLoadedBefore) {
  ASSERT_TRUE(load(english()));
  // Only the language changes on an engine loaded with English. The failed load must leave it
  // unloaded, which expectRefused checks, rather than usable with the tables of the other
  // language.
  h.engine->language = German;
  h.mark();
  h.messages.clear();
  EXPECT_FALSE(h.engine->openLexicon());
  EXPECT_EQ(h.newLines(),
            (Lines{"     -Opening dictionary...", "Error on opening " + path("celexGER.txt")}));
  expectRefused("Error on opening " + path("celexGER.txt"));
}

TEST_F(LexiconLoadingTest, MissingBigramFile) {
  LexiconFixture fixture(English);
  fixture.add("cat", 1.0).writeTo(h.dir);
  std::remove(path("bigrENG.txt").c_str());
  h.engine->language = English;
  h.mark();
  EXPECT_FALSE(h.engine->openLexicon());
  expectRefused("Error on opening " + path("bigrENG.txt"));
}

// Opens the other end of a pipe unless told within two seconds that no one waits on it: a read
// that blocks on the pipe then ends, and the test fails instead of hanging.
class PipeWatch {
 public:
  // Starts the thread at once, so the object must exist before the read it watches. Opening a pipe
  // for reading blocks until a writer opens it; the thread's open supplies that writer, and its
  // close then gives the reader an end of file.
  explicit PipeWatch(std::string pipe)
      : pipe_(std::move(pipe)), thread_([this] {
          std::unique_lock<std::mutex> lock(mutex_);
          // The predicate covers a finish() that came before the wait began, and wake-ups without
          // a notice. A true result means finish() was called in time and nothing has to be freed.
          if (done_.wait_for(lock, std::chrono::seconds(2), [this] { return finished_; })) return;
          freed_ = true;
          const int end = open(pipe_.c_str(), O_WRONLY);
          if (end >= 0) close(end);
        }) {}
  // True when a reader had to be freed.
  bool finish() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      finished_ = true;
    }
    done_.notify_one();
    // finish() must run before the object is destroyed, since destroying a std::thread that is
    // still joinable ends the program. After the join the thread no longer writes freed_, so it is
    // read without the lock.
    thread_.join();
    return freed_;
  }

 private:
  std::string pipe_;
  std::mutex mutex_;
  std::condition_variable done_;
  bool finished_ = false;
  bool freed_ = false;
  // Declared last so that it is constructed last: the thread uses the mutex, the condition
  // variable and the flags as soon as it starts.
  std::thread thread_;
};

// A positional file that is missing or no regular file is reported and the load completes with
// zero counts; a pipe is not waited on.
TEST_F(LexiconLoadingTest, PositionalFileThatCannotBeReadStillLoadsWithZeroCounts) {
  const struct {
    const char* name;
    std::function<void(const std::string&)> replace;
  } cases[] = {
      {"missing", [](const std::string&) {}},
      {"a folder", [](const std::string& p) { std::filesystem::create_directory(p); }},
      {"a pipe", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(load(english()));  // leaves counts from a full file
    LexiconFixture fixture(Dutch);
    fixture.add("kat", 1.0).writeTo(h.dir);
    std::filesystem::remove(path("biposDUT.txt"));
    c.replace(path("biposDUT.txt"));
    h.engine->language = Dutch;
    h.mark();
    h.messages.clear();
    PipeWatch watch(path("biposDUT.txt"));
    EXPECT_TRUE(h.engine->openLexicon());
    EXPECT_FALSE(watch.finish()) << "the load waited on the pipe";
    EXPECT_TRUE(h.engine->isLexiconLoaded());
    Lines lines = h.newLines();
    // A completed load ends with an empty line even after this error, so the last three lines are
    // the step, its error and that empty line. The message gives the bare file name, not the path
    // as the lexicon and bigram errors do.
    EXPECT_EQ(Lines(lines.end() - 3, lines.end()),
              (Lines{"     -Retrieving positional bigram frequency data...",
                     "error on reading biposDUT.txt", ""}));
    EXPECT_EQ(h.messages.messages(), Lines{"error on reading biposDUT.txt"});
    for (const auto& row : h.engine->firstBigramTable)
      for (int count : row) ASSERT_EQ(count, 0);
    for (const auto& row : h.engine->lastBigramTable)
      for (int count : row) ASSERT_EQ(count, 0);
    // Clears away the folder or pipe so that the next round can write its files in the usual way.
    std::filesystem::remove(path("biposDUT.txt"));
  }
}

TEST_F(LexiconLoadingTest, ShortPositionalFileKeepsWhatWasRead) {
  ASSERT_TRUE(load(english()));  // leaves counts from a full file
  LexiconFixture fixture = english();
  fixture.setPositionalCounts("aa", 11, 12);
  fixture.writeTo(h.dir);
  // The second line fails halfway: 13 is read and stored as the first count, x is no number, so
  // the last count stays 0. Entries after it are 0 as well, not the counts of the earlier load.
  h.dir.write("biposENG.txt", "aa\t11\t12\nab\t13\tx\n");
  h.mark();
  h.messages.clear();
  EXPECT_TRUE(h.engine->openLexicon());
  EXPECT_EQ(h.messages.messages(), Lines{"error on reading biposENG.txt"});
  const Tessavon& e = *h.engine;
  EXPECT_EQ(e.firstBigramTable[0][0], 11);
  EXPECT_EQ(e.lastBigramTable[0][0], 12);
  EXPECT_EQ(e.firstBigramTable[0][1], 13);
  EXPECT_EQ(e.lastBigramTable[0][1], 0);
  EXPECT_EQ(e.firstBigramTable[2][0], 0);  // not read this time
}

TEST_F(LexiconLoadingTest, PositionalCountsGoByPositionWhateverTheirText) {
  LexiconFixture fixture(English);
  fixture.add("ab", 1.0).writeTo(h.dir);
  std::string text;
  // The text is zz on each line, yet entry i lands at row i / 26, column i % 26: 28 goes to (1,
  // 2), and 675 to (25, 25), where the last count is 1350.
  for (int i = 0; i < Tessavon::kLatinBigrams; ++i)
    text += "zz " + std::to_string(i) + "\t" + std::to_string(2 * i) + "\r\n";
  h.dir.write("biposENG.txt", text);
  h.engine->language = English;
  h.messages.clear();
  ASSERT_TRUE(h.engine->openLexicon());
  EXPECT_TRUE(h.messages.messages().empty());
  EXPECT_EQ(h.engine->firstBigramTable[1][2], 28);
  EXPECT_EQ(h.engine->lastBigramTable[25][25], 2 * 675);
}

std::string lines(int count, const std::string& line) {
  std::string text;
  for (int i = 0; i < count; ++i) text += line;
  return text;
}

TEST_F(LexiconLoadingTest, LexiconLinesThatDoNotReadAsTheFormatSays) {
  const std::string notALine = "not a length, a backslash, a spelling, a tab and a log frequency";
  struct Case {
    std::string line;
    std::string problem;
  };
  // A frequency takes a point and not a comma, nothing but blanks may follow it, and nan is
  // refused. The last three cases have the right form but break a rule on length: 4 and 6 against
  // the five letters of house, and 50 letters against a limit of 49.
  for (const Case& c : {
           Case{"5house\t1.0", notALine},
           Case{"5\\house", notALine},
           Case{"5\\house\t", notALine},
           Case{"x\\house\t1.0", notALine},
           Case{"5\\ house\t1.0", notALine},
           Case{"5\\house\t1,5", notALine},
           Case{"5\\house\t1.0 extra", notALine},
           Case{"5\\house\tnan", notALine},
           Case{"", notALine},
           Case{"4\\house\t1.0", "the length field differs from the length of the spelling"},
           Case{"6\\house\t1.0", "the length field differs from the length of the spelling"},
           Case{"50\\" + std::string(50, 'q') + "\t1.0", "a spelling of more than 49 characters"},
       }) {
    ASSERT_TRUE(load(english()));
    const auto bigrams = h.engine->bigramTable;
    LexiconFixture broken(English);
    broken.add("cat", 1.0).addLine(c.line).add("dog", 1.0);
    EXPECT_FALSE(load(broken)) << c.line;
    expectRefused("Error on reading " + path("celexENG.txt") + ", line 2: " + c.problem);
    EXPECT_EQ(h.newLines()[1], "     -Reading Celex info...");
    // The tables of the last completed load stay whole.
    EXPECT_EQ(h.engine->entryCount, english().lexiconLines().size());
    // The good line cat came before the fault, yet the first spelling is still the one from the
    // earlier load: entries of a refused file must not reach the tables, although the engine now
    // counts as unloaded.
    EXPECT_EQ(h.engine->spellings.front(), "a");
    EXPECT_EQ(h.engine->bigramTable, bigrams);
  }
}

TEST_F(LexiconLoadingTest, SpellingOfFortyNineCharactersIsKept) {
  const std::string longest(49, 'q');
  LexiconFixture fixture(English);
  fixture.add(longest, 0.0);
  ASSERT_TRUE(load(fixture));
  EXPECT_EQ(h.engine->spellings.front(), longest);
}

TEST_F(LexiconLoadingTest, LexiconBeyondCapacity) {
  LexiconFixture fixture(English);
  fixture.writeTo(h.dir);
  h.dir.write("celexENG.txt", lines(Tessavon::kMaxEntries + 1, "3\\cat\t1.0000\n"));
  h.engine->language = English;
  h.mark();
  EXPECT_FALSE(h.engine->openLexicon());
  expectRefused("Error on reading " + path("celexENG.txt") +
                ", line 250001: the lexicon holds more than 250000 entries");

  h.dir.write("celexENG.txt", lines(Tessavon::kMaxEntries, "3\\cat\t1.0000\n"));
  h.mark();
  EXPECT_TRUE(h.engine->openLexicon());
  EXPECT_EQ(h.engine->entryCount, Tessavon::kMaxEntries);
}

TEST_F(LexiconLoadingTest, BigramFilesThatDoNotReadAsTheFormatSays) {
  const std::string notALine = "not a bigram of two letters, a tab and its frequency";
  struct Case {
    int language;
    std::string text;
    std::string message;
  };
  const std::string english = path("bigrENG.txt");
  const std::string french = path("bigrFRE.txt");
  for (const Case& c : {
           Case{English, lines(675, "aa\t1\n"),
                "Error on reading " + english + ": 675 lines where a bigram file holds 676"},
           Case{English, lines(677, "aa\t1\n"),
                "Error on reading " + english + ": 677 lines where a bigram file holds 676"},
           Case{French, lines(676, "aa\t1\n"),
                "Error on reading " + french + ": 676 lines where a bigram file holds 1521"},
           Case{English, "aa\t1\nab\tx\n" + lines(674, "aa\t1\n"),
                "Error on reading " + english + ", line 2: " + notALine},
           Case{English, "aa\t1\na\t5\n" + lines(674, "aa\t1\n"),
                "Error on reading " + english + ", line 2: " + notALine},
           Case{English, "aa\t1\nabc\t5\n" + lines(674, "aa\t1\n"),
                "Error on reading " + english + ", line 2: " + notALine},
           Case{English, "aa\t1\nab\t5 6\n" + lines(674, "aa\t1\n"),
                "Error on reading " + english + ", line 2: " + notALine},
           Case{English, "aa\t1\nab\t99999999999\n" + lines(674, "aa\t1\n"),
                "Error on reading " + english + ", line 2: " + notALine},
           Case{English, "aa\t1\n\n" + lines(674, "aa\t1\n"),
                "Error on reading " + english + ", line 2: " + notALine},
       }) {
    LexiconFixture fixture(c.language);
    fixture.add("ab", 1.0).writeTo(h.dir);
    h.dir.write(fixture.bigramFileName(), c.text);
    h.engine->language = c.language;
    h.mark();
    h.messages.clear();
    EXPECT_FALSE(h.engine->openLexicon()) << c.message;
    expectRefused(c.message);
    EXPECT_EQ(h.newLines().size(), 2u) << "nothing is read after the bigram file";
  }
}

// A data folder named in UTF-8 is shown decoded in every message on its bigram file, while the
// file is still opened by the bytes of its name.
TEST_F(LexiconLoadingTest, BigramMessagesShowTheFolderDecoded) {
  const std::string folder = "caf\xC3\xA9/";
  std::filesystem::create_directory(path(folder));
  h.engine->dataDirectory = path(folder);
  h.engine->language = English;
  // The two UTF-8 bytes C3 A9 appear in the message as the single byte E9. Opening the file by
  // this shown name would fail, and the message would then be an error on opening, not on reading.
  const std::string shown = h.dir.path() + "caf\xE9/bigrENG.txt";
  struct Case {
    std::string text;
    std::string message;
  };
  for (const Case& c : {
           Case{lines(675, "aa\t1\n"),
                "Error on reading " + shown + ": 675 lines where a bigram file holds 676"},
           Case{"aa\t1\nab\tx\n" + lines(674, "aa\t1\n"),
                "Error on reading " + shown +
                    ", line 2: not a bigram of two letters, a tab and its frequency"},
       }) {
    LexiconFixture fixture(English);
    fixture.add("ab", 1.0).writeTo(path(folder));
    h.dir.write(folder + "bigrENG.txt", c.text);
    h.mark();
    h.messages.clear();
    EXPECT_FALSE(h.engine->openLexicon()) << c.message;
    expectRefused(c.message);
  }
}

TEST_F(LexiconLoadingTest, BigramFileWithCrlfAndSignedCounts) {
  LexiconFixture fixture(English);
  fixture.add("ab", 1.0).writeTo(h.dir);
  // Two lines and 674 more make up the 676. Blanks may stand in place of the tab, and a sign is
  // allowed. Names come from the file's text, so name 2 is zz where an ordered file would have ac.
  h.dir.write("bigrENG.txt", "aa\t-3\r\nab  +4\r\n" + lines(674, "zz\t1\r\n"));
  h.engine->language = English;
  ASSERT_TRUE(h.engine->openLexicon());
  EXPECT_EQ(h.engine->bigramTable[0][0], -3);
  EXPECT_EQ(h.engine->bigramTable[0][1], 4);
  EXPECT_EQ(h.engine->bigramNames[2], "zz");
}

TEST_F(LexiconLoadingTest, EmptyLexiconLoads) {
  LexiconFixture empty(English);
  ASSERT_TRUE(load(empty));
  // A lexicon without entries is no error: the load completes and reports a count of 0.
  EXPECT_EQ(h.engine->entryCount, 0);
  EXPECT_EQ(h.newLines()[3], "          +Number of Celex lines read: 0    ");
}

}  // namespace
