/*
 * Runs whole tasks through Tessavon::run() and checks what the user would see: pane lines, message
 * boxes and the list file. A test loads a small lexicon, sets the engine's public fields, calls
 * the fixture's run() and compares the outcome. A false result means the task was refused before
 * it began, while a search without a find or a list file that cannot be opened still gives true.
 * Results depend on random numbers from two sources, seedUniformRandom for drawing lexicon entries
 * and the harness's script for the letters of non-words, so tests that need a certain outcome set
 * these first or use a linear search.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Tessavon.h"
#include "engine/uniformRandom.h"
#include "tests/support/EngineHarness.h"

namespace {

using testing_support::EngineHarness;
using testing_support::LexiconFixture;
using testing_support::Lines;

class TasksTest : public ::testing::Test {
 protected:
  // bat, hat, cat: under the pattern c*t only entry 2 is a word to find.
  void loadAnimals() {
    // The order of the add calls fixes the entry numbers, and these decide which draw finds which
    // word.
    LexiconFixture fixture(English);
    fixture.add("bat", 0.5).add("hat", 0.9).add("cat", 1.7);
    // In a helper, a failed ASSERT leaves only the helper; the calling test goes on with no
    // lexicon loaded.
    ASSERT_TRUE(h.load(fixture));
  }
  // Also used for tasks that make no list, so that a test can check that no list file appeared.
  void setList(int task, std::uint32_t length) {
    engine().task = task;
    engine().listLength = length;
    engine().listFileName = listPath();
  }
  // Marks the pane and clears the messages first, so newLines() and messages() afterwards tell of
  // this run alone, even when a test runs several tasks in a row.
  bool run() {
    h.mark();
    h.messages.clear();
    return engine().run();
  }
  // Both list tasks, with each name as the list, are refused with the reason and the name.
  void expectListsRefused(const std::vector<std::string>& names, const std::string& reason) {
    for (int task : {W_Generation_List, NW_Generation_List}) {
      for (const std::string& name : names) {
        // setList puts in the default list name, so the name under test has to be set after it.
        setList(task, 2);
        engine().listFileName = name;
        const std::string message = reason + name;
        EXPECT_FALSE(run()) << name;
        // The refusal is the only line: the heading a list starts with must not have been written
        // yet.
        EXPECT_EQ(h.newLines(), Lines{message});
        EXPECT_EQ(h.messages.messages(), Lines{message});
      }
    }
  }
  std::string listPath() const { return h.dir.file("list.prn"); }
  std::string listFile() const { return h.dir.read("list.prn"); }
  bool listExists() const { return h.dir.exists("list.prn"); }
  Tessavon& engine() { return *h.engine; }

  EngineHarness h;
};

TEST_F(TasksTest, RunWithoutDataIsRefused) {
  // Counting from the first constant to the last relies on the task constants being consecutive
  // integers.
  for (int task = NW_Checking; task <= NW_Generation_List; ++task) {
    setList(task, 3);
    EXPECT_FALSE(run()) << task;
    EXPECT_EQ(h.newLines(), Lines{"no celex dictionary open!"});
    EXPECT_EQ(h.messages.messages(), Lines{"no celex dictionary open!"});
  }
  EXPECT_FALSE(listExists());
}

// ---- Texts a task cannot take ----

struct Refusal {
  // Becomes part of the test's name, so it has to be unique within the suite and made of letters
  // and digits.
  const char* name;
  int task;
  bool wildcardOn;
  const char* wildcard;
  const char* message;  // nullptr: the task runs
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name on a failure;
// without it the struct would be shown as raw bytes.
void PrintTo(const Refusal& c, std::ostream* os) {
  *os << c.name;
}

class TextRefusals : public TasksTest, public ::testing::WithParamInterface<Refusal> {};

// Words of 3 letters, non-words of 4.
TEST_P(TextRefusals, PatternMustHaveTheTasksNumberOfLetters) {
  const Refusal& c = GetParam();
  loadAnimals();
  setList(c.task, 1);
  engine().wordLength = 3;
  engine().nonWordLength = 4;
  // With a limit of 0 a non-word search gives up after a single candidate, which keeps the
  // accepted cases short whatever letters are drawn.
  engine().maxCandidates = 0;
  engine().wildcardOn = c.wildcardOn ? 1 : 0;
  engine().wildcard = c.wildcard;
  engine().itemToCheck = "cat";
  const bool ran = run();
  // Accepted does not mean found: the pattern "c*" fits no word of 3 letters, yet the word list
  // runs and run() gives true.
  EXPECT_EQ(ran, c.message == nullptr);
  if (c.message != nullptr) {
    EXPECT_EQ(h.newLines(), Lines{c.message});
    EXPECT_EQ(h.messages.messages(), Lines{c.message});
    EXPECT_FALSE(listExists());
  } else {
    EXPECT_TRUE(h.messages.messages().empty());
  }
}

const char* const kMismatch = "wildcard does not match required number of letters!";
const char* const kTooLong = "wildcard is longer than 49 characters!";
// Refusal keeps only a pointer to the pattern, so the string behind it must live as long as the
// tests do.
const std::string kLongest(49, '*');
// The exact length is asked only of the two non-word generation tasks, and only while the wildcard
// is on: with 4 letters "c*t" and "c****" are refused and "c**t" runs. Word generation takes a
// pattern of another length up to the limit of 49 characters, and the two checking tasks do not
// look at the pattern's length here.
INSTANTIATE_TEST_SUITE_P(
    Wildcard, TextRefusals,
    ::testing::Values(Refusal{"NonWordShort", NW_Generation, true, "c*t", kMismatch},
                      Refusal{"NonWordExact", NW_Generation, true, "c**t", nullptr},
                      Refusal{"NonWordOff", NW_Generation, false, "c", nullptr},
                      Refusal{"NonWordListShort", NW_Generation_List, true, "c*", kMismatch},
                      Refusal{"NonWordListLong", NW_Generation_List, true, "c****", kMismatch},
                      Refusal{"WordLong", W_Generation, true, "c**t", nullptr},
                      Refusal{"WordExact", W_Generation, true, "c*t", nullptr},
                      Refusal{"WordListShort", W_Generation_List, true, "c*", nullptr},
                      Refusal{"WordLongest", W_Generation, true, kLongest.c_str(), nullptr},
                      Refusal{"WordBeyondTheBuffer", W_Generation_List, true,
                              "**************************************************", kTooLong},
                      Refusal{"WordCheckNotTested", W_Checking, true, "c*", nullptr},
                      Refusal{"NonWordCheckNotTested", NW_Checking, true, "c*", nullptr}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return info.param.name; });

// A word search reads the pattern up to the word's length: the end of a longer pattern is
// ignored, and a shorter pattern matches no entry.
TEST_F(TasksTest, WordTasksReadThePatternUpToTheWordsLength) {
  loadAnimals();
  struct Case {
    const char* pattern;
    // The failure text has no newline after it because the list breaks off at the failed item, as
    // in the break cases of ListTask.
    const char* list;
  } cases[] = {{"c*t", "cat\n"}, {"c*tx*", "cat\n"}, {"*a", "word generation timed out!"}};
  // "*a" agrees with the first two letters of bat, hat and cat, so it would find a word if the
  // missing third pattern character were passed over.
  for (const Case& c : cases) {
    setList(W_Generation_List, 1);
    engine().wordLength = 3;
    // A linear search looks at every entry, so whether a word is found depends on the pattern and
    // not on the draws.
    engine().linearSearch = true;
    engine().wildcardOn = 1;
    engine().wildcard = c.pattern;
    ASSERT_TRUE(run()) << c.pattern;
    EXPECT_EQ(listFile(), c.list) << c.pattern;
    // The single search reuses the settings of the list run, which shows that both tasks read the
    // pattern alike.
    engine().task = W_Generation;
    ASSERT_TRUE(run()) << c.pattern;
    EXPECT_EQ(engine().wordFound, c.list[0] == 'c' ? 1 : 0) << c.pattern;
  }
}

TEST_F(TasksTest, TextsBeyondTheBuffersAreRefused) {
  loadAnimals();
  engine().task = W_Checking;
  // The longest item that is accepted; one character more is refused.
  engine().itemToCheck = std::string(49, 'a');
  EXPECT_TRUE(run());
  engine().itemToCheck = std::string(50, 'a');
  EXPECT_FALSE(run());
  EXPECT_EQ(h.messages.messages(), Lines{"item to check is longer than 49 characters!"});

  engine().task = NW_Generation;
  engine().nonWordLength = 3;
  engine().maxCandidates = 0;
  engine().forbiddenLettersOn = 1;
  // The limit counts characters and not different letters: 38 times the same q is accepted and 39
  // times is not.
  engine().forbiddenLetters = std::string(38, 'q');
  EXPECT_TRUE(run());
  engine().forbiddenLetters = std::string(39, 'q');
  EXPECT_FALSE(run());
  EXPECT_EQ(h.messages.messages(), Lines{"more than 38 forbidden letters!"});
}

// ---- Checking: the item is prepared before it is counted ----

struct Prepared {
  const char* name;
  int language;
  int task;
  // What is put into itemToCheck. The next two fields are the expected contents of the engine's
  // working buffer and the number of letters it counts.
  std::string typed;
  std::string buffer;
  int length;
};
void PrintTo(const Prepared& c, std::ostream* os) {
  *os << c.name;
}

class CheckedItem : public TasksTest, public ::testing::WithParamInterface<Prepared> {};

TEST_P(CheckedItem, IsConvertedCappedAndLowered) {
  const Prepared& c = GetParam();
  LexiconFixture fixture(c.language);
  fixture.add("house", 1.0);
  ASSERT_TRUE(h.load(fixture));
  engine().task = c.task;
  engine().itemToCheck = c.typed;
  ASSERT_TRUE(run());
  const bool word = c.task == W_Checking;
  // Words and non-words are prepared in separate buffers with separate lengths, so the task
  // decides which pair to look at.
  EXPECT_EQ(word ? engine().wordBuffer : engine().nonWordBuffer, c.buffer);
  EXPECT_EQ(word ? engine().wordLength : engine().nonWordLength, c.length);
  // Conversion and lowering work on the buffer; the text as typed must stay as it was.
  EXPECT_EQ(engine().itemToCheck, c.typed);
}

// The cap limits the count and the lowering but does not cut the buffer: of 45 capitals the first
// 40 are lowered, the last 5 stay behind them as typed, and the length is 40.
INSTANTIATE_TEST_SUITE_P(
    BeforeTheCheck, CheckedItem,
    ::testing::Values(Prepared{"Capitals", English, W_Checking, "HOUSE", "house", 5},
                      Prepared{"CappedAt40", English, NW_Checking, std::string(45, 'A'),
                               std::string(40, 'a') + std::string(5, 'A'), 40},
                      // 0x82 typed is é; the accented capital É stays as it is.
                      Prepared{"FrenchConverted", French, W_Checking, "\x82T\xC9", "\xE9t\xC9", 3},
                      Prepared{"OtherLanguagesNotConverted", Dutch, NW_Checking, "\x82T", "\x82t",
                               2}),
    [](const ::testing::TestParamInfo<Prepared>& info) { return info.param.name; });

// ---- Lists ----

struct ListCase {
  const char* name;
  int task;
  bool breakOnFailure;
  bool details;
  // The complete expected contents of the list file, so a missing or extra newline at the end
  // counts as a difference.
  std::string file;
  Lines output;
};
void PrintTo(const ListCase& c, std::ostream* os) {
  *os << c.name;
}

class ListTask : public TasksTest, public ::testing::WithParamInterface<ListCase> {};

// Four items, the third cannot be found. Word list: random draws over three entries are
// 1, 0, 2 | 1, 2 | 1, 1, 0 | 2, and only entry 2 (cat) fits c*t. Non-word list: one candidate
// per item, dog, dot, cat (a word), cut.
TEST_P(ListTask, WritesOneLinePerItem) {
  const ListCase& c = GetParam();
  loadAnimals();
  setList(c.task, 4);
  engine().breakOnFailure = c.breakOnFailure;
  engine().listDetails = c.details;
  engine().wordLength = 3;
  engine().nonWordLength = 3;
  engine().maxCandidates = 0;
  if (c.task == W_Generation_List) {
    engine().wildcardOn = 1;
    engine().wildcard = "c*t";
  }
  // This fixes the draws of the word list, while the script on the next line fixes those of the
  // non-word list. Both are set for either task.
  seedUniformRandom(-1);
  // Three numbers make one item, each counting letters from a = 0: 3, 14, 6 is dog and 2, 0, 19 is
  // cat. Cat is in the lexicon and so fails as a non-word.
  h.random.script({3, 14, 6, 3, 14, 19, 2, 0, 19, 2, 20, 19});
  ASSERT_TRUE(run());
  EXPECT_EQ(listFile(), c.file);
  EXPECT_EQ(h.newLines(), c.output);
  // An item that cannot be found is noted in the pane and the file only, without a message box.
  EXPECT_TRUE(h.messages.messages().empty());
}

// Found items add nothing to the pane. The one failed item gives the same lines whether the list
// then breaks off or goes on.
const Lines kWordsOutput = {"     -Searching words...", "     -Could not find any matching words!",
                            "     -Searching words finished!", ""};
const Lines kNonWordsOutput = {"     -Producing non-words...", "     -Operation timed out!",
                               "     -Non-word generation failed!",
                               "     -Searching non-words finished!", ""};
// The fields are spelling, log frequency, number of neighbours and their spellings, bigram sum,
// number of bigrams, the bigrams and their frequencies. Here bat and hat are the 2 neighbours, and
// ca 1 + at 3 = 4.
const std::string kCat = "cat 1.7 2 bat hat 4 2 ca at 1 3";

// On a break the failure text is the end of the file, with no newline after it. Otherwise it takes
// up a line of its own and the fourth item follows. A count of 0 neighbours is followed directly
// by the bigram sum, as in "dog 0 0 0 2".
INSTANTIATE_TEST_SUITE_P(
    BreakAndContinue, ListTask,
    ::testing::Values(
        ListCase{"WordsBreak", W_Generation_List, true, true,
                 kCat + "\n" + kCat + "\nword generation timed out!", kWordsOutput},
        ListCase{"WordsContinue", W_Generation_List, false, false,
                 "cat\ncat\nword generation timed out!\ncat\n", kWordsOutput},
        ListCase{"NonWordsBreak", NW_Generation_List, true, false,
                 "dog\ndot\nword generation timed out!", kNonWordsOutput},
        ListCase{"NonWordsContinue", NW_Generation_List, false, true,
                 "dog 0 0 0 2 do og 0 0\ndot 0 0 0 2 do ot 0 0\nword generation timed out!\n"
                 "cut 0 1 cat 0 2 cu ut 0 0\n",
                 kNonWordsOutput}),
    [](const ::testing::TestParamInfo<ListCase>& info) { return info.param.name; });

TEST_F(TasksTest, DetailedListLine) {
  LexiconFixture fixture(English);
  fixture.add("house", 2.5).add("horse", 1.0).add("mouse", 1.2);
  // Frequencies set by hand make the sum easy to check: 700 + 500 + 610 + 600 = 2410.
  fixture.setBigramFrequency("ho", 700)
      .setBigramFrequency("ou", 500)
      .setBigramFrequency("us", 610)
      .setBigramFrequency("se", 600);
  ASSERT_TRUE(h.load(fixture));
  setList(W_Generation_List, 1);
  engine().listDetails = true;
  engine().wordLength = 5;
  engine().wildcardOn = 1;
  // Only house fits. Over three entries the first draws are 1 and 0: horse is rejected for its r
  // in third place, then house is taken.
  engine().wildcard = "h*u*e";
  // Random draws that reach "house" within the search's tries.
  seedUniformRandom(-1);
  ASSERT_TRUE(run());
  EXPECT_EQ(listFile(), "house 2.5 2 horse mouse 2410 4 ho ou us se 700 500 610 600\n");
}

// The engine stores 40 neighbour spellings; a list line still names all it counts.
TEST_F(TasksTest, DetailedListLineNamesEveryNeighbour) {
  LexiconFixture fixture(English);
  fixture.add("cat", 1.0);
  std::string neighbours;
  for (char c = 'a'; c <= 'z'; ++c) {
    for (const std::string& spelling : {std::string("ca") + c, std::string("c") + c + "t"}) {
      // "cat" comes up twice, once in each form, so 26 * 2 - 2 = 50 neighbours remain.
      if (spelling == "cat") continue;
      fixture.add(spelling);
      neighbours += " " + spelling;
    }
  }
  ASSERT_TRUE(h.load(fixture));
  setList(W_Generation_List, 1);
  engine().listDetails = true;
  engine().wordLength = 3;
  engine().linearSearch = true;
  engine().wildcardOn = 1;
  // A pattern without a star singles out one entry, and the linear search is sure to reach it
  // among the 51.
  engine().wildcard = "cat";
  ASSERT_TRUE(run());
  const std::string line = listFile();
  ASSERT_EQ(line.substr(0, 10), "cat 1 50 c");
  // Position 8 is the space after "50", where the neighbours begin. They are expected in the order
  // in which they were added to the lexicon.
  EXPECT_EQ(line.substr(8, neighbours.size()), neighbours);
  EXPECT_EQ(engine().neighbourCount, 50);
}

TEST_F(TasksTest, ListOfNoItemsCreatesAnEmptyFile) {
  loadAnimals();
  // Gives the first run something to empty; an untouched old list would otherwise pass for a new
  // one.
  h.dir.write("list.prn", "old contents\n");
  for (int task : {W_Generation_List, NW_Generation_List}) {
    setList(task, 0);
    ASSERT_TRUE(run());
    // The heading, the closing line and an empty line, with nothing about items.
    EXPECT_EQ(h.newLines().size(), 3u);
    EXPECT_EQ(h.newLines().back(), "");
    EXPECT_TRUE(listExists());
    EXPECT_EQ(listFile(), "");
  }
}

TEST_F(TasksTest, ListFileThatCannotBeCreatedIsReported) {
  loadAnimals();
  setList(NW_Generation_List, 2);
  engine().listFileName = h.dir.file("no-such-folder/list.prn");
  const std::string message = "Error on opening " + engine().listFileName;
  const int drawsBefore = h.random.drawsTaken();
  // A file that cannot be opened is found out after the task has begun, so the heading is already
  // in the pane and run() still gives true.
  EXPECT_TRUE(run());
  EXPECT_EQ(h.newLines(), (Lines{"     -Producing non-words...", message}));
  EXPECT_EQ(h.messages.messages(), Lines{message});
  EXPECT_EQ(h.random.drawsTaken(), drawsBefore);  // no item was searched
}

// A NUL would stop the name there; a pipe or a device would block the program or swallow the list.
TEST_F(TasksTest, ListTargetThatIsNoFileIsRefused) {
  loadAnimals();
  ASSERT_EQ(mkfifo(h.dir.file("pipe.prn").c_str(), 0600), 0);
  for (const std::string& name : {h.dir.file("list") + std::string(1, '\0') + ".prn",
                                  h.dir.file("pipe.prn"), std::string("/dev/null")}) {
    setList(W_Generation_List, 1);
    engine().listFileName = name;
    EXPECT_TRUE(run());
    EXPECT_EQ(h.messages.messages(), Lines{"Error on opening " + name});
  }
  EXPECT_FALSE(h.dir.exists("list"));
}

TEST_F(TasksTest, ListLineThatCannotBeWrittenStopsTheList) {
  loadAnimals();
  setList(NW_Generation_List, 3);
  engine().nonWordLength = 3;
  // Holds enough letters for two items, so a list that went on after the failed write could draw a
  // second one.
  h.random.script({3, 14, 6, 3, 14, 19});
  const std::string message = "Error on writing " + listPath();
  {
    testing_support::FileSizeLimit fullDisk(0);
    EXPECT_TRUE(run());
  }
  EXPECT_EQ(h.newLines(), (Lines{"     -Producing non-words...", message}));
  EXPECT_EQ(h.messages.messages(), Lines{message});
  // The failure has to be noticed as soon as the first line is written; noticed only on closing
  // the file, it would come after further draws.
  EXPECT_EQ(h.random.drawsTaken(), 3);  // the first item only
}

// Log to a file, then make a list to it: the list would empty the file under the open log.
TEST_F(TasksTest, ListToTheOpenLogFileIsRefused) {
  loadAnimals();
  ASSERT_TRUE(engine().openLogFile(h.dir.file("log.prn")));
  engine().writeLine("logged");
  // The folder must exist for "sub/../log.prn" to lead to the log.
  std::filesystem::create_directory(h.dir.file("sub"));
  std::filesystem::create_symlink(h.dir.file("log.prn"), h.dir.file("link.prn"));
  expectListsRefused({h.dir.file("log.prn"), h.dir.file("sub/../log.prn"), h.dir.file("link.prn")},
                     "list file is the open log file: ");
  EXPECT_EQ(h.dir.read("log.prn").substr(0, 7), "logged\n");
  // Had the list emptied the file, a log still writing at its old position would leave a gap
  // before its next line, which reads back as NUL bytes.
  EXPECT_EQ(h.dir.read("log.prn").find('\0'), std::string::npos);
  // Another name runs, and so does the log's name once logging went to another file.
  setList(W_Generation_List, 0);
  EXPECT_TRUE(run());
  ASSERT_TRUE(engine().openLogFile(h.dir.file("other.prn")));
  engine().listFileName = h.dir.file("log.prn");
  EXPECT_TRUE(run());
  // The list of no items has emptied the former log, which shows that the name is free again.
  EXPECT_EQ(h.dir.read("log.prn"), "");
}

// A list over one of the program's own files would destroy it, or be read as it once it is made.
TEST_F(TasksTest, ListToOneOfTheProgramsOwnFilesIsRefused) {
  loadAnimals();
  const std::string lexicon = h.dir.read("celexENG.txt");
  // The link's own name is harmless; only the file it leads to makes it one of the program's own.
  std::filesystem::create_symlink(h.dir.file("bigrENG.txt"), h.dir.file("link.prn"));
  const std::string self = std::filesystem::canonical("/proc/self/exe").string();
  expectListsRefused({h.dir.file("celexENG.txt"), h.dir.file("link.prn"),
                      h.dir.file("celexDUT.txt"), h.dir.file("tessavon.ini"), self},
                     "list file is one of the program's own files: ");
  EXPECT_EQ(h.dir.read("celexENG.txt"), lexicon);
  // Names of files not made yet are refused as well, and the refusal must not create them.
  EXPECT_FALSE(h.dir.exists("celexDUT.txt"));
  EXPECT_FALSE(h.dir.exists("tessavon.ini"));
  // The data stay loaded, and another name runs.
  setList(W_Generation_List, 0);
  EXPECT_TRUE(run());
  EXPECT_TRUE(listExists());
}

// ---- Detailed output follows a single task, never a list ----

struct DetailCase {
  const char* name;
  int task;
  bool details;
};
void PrintTo(const DetailCase& c, std::ostream* os) {
  *os << c.name;
}

class DetailedOutput : public TasksTest, public ::testing::WithParamInterface<DetailCase> {};

TEST_P(DetailedOutput, FollowsSingleTasksOnly) {
  loadAnimals();
  setList(GetParam().task, 1);
  engine().detailedOutput = true;
  engine().itemToCheck = "cat";
  engine().wordLength = 3;
  engine().nonWordLength = 3;
  // The pattern is kept off for the non-word tasks, whose scripted letters spell dog and would not
  // fit it.
  engine().wildcardOn = GetParam().task == W_Generation_List || GetParam().task == W_Generation;
  engine().wildcard = "c*t";
  h.random.script({3, 14, 6});
  ASSERT_TRUE(run());
  const Lines lines = h.newLines();
  // The neighbour heading stands for the whole detailed report: present after a check or a single
  // search, absent after a list.
  const bool heading =
      std::find(lines.begin(), lines.end(), "          +Found Neighbors:") != lines.end();
  EXPECT_EQ(heading, GetParam().details);
}

INSTANTIATE_TEST_SUITE_P(Tasks, DetailedOutput,
                         ::testing::Values(DetailCase{"NonWordCheck", NW_Checking, true},
                                           DetailCase{"NonWordSearch", NW_Generation, true},
                                           DetailCase{"WordCheck", W_Checking, true},
                                           DetailCase{"WordSearch", W_Generation, true},
                                           DetailCase{"WordList", W_Generation_List, false},
                                           DetailCase{"NonWordList", NW_Generation_List, false}),
                         [](const ::testing::TestParamInfo<DetailCase>& info) {
                           return info.param.name;
                         });

}  // namespace
