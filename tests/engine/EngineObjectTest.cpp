/*
 * Checks what an engine holds when it is created, copied, given another engine's settings or
 * destroyed. The harness, or its fake clock and random source, fixes the inputs and records what
 * the engine wrote and seeded. The uniform generator is reached through free functions and shared
 * by the engines, so a test has to create or seed in the right order before it draws. For the
 * copies, setEverySetting moves the source off its defaults and expectSettingsCopied compares the
 * result field by field.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/Tessavon.h"
#include "engine/uniformRandom.h"
#include "tests/support/EngineHarness.h"

namespace {

using testing_support::engineFixturePath;
using testing_support::EngineHarness;
using testing_support::LexiconFixture;
using testing_support::Lines;

const Lines kWelcome = {"Welcome to Tessavon 1.0!", "",
                        "     -Random number generator initiated...", ""};

// Lists the process's descriptors through /proc, so it depends on Linux. The iterator holds a
// descriptor of its own while counting, which is included in each result; only the difference
// between two calls means anything.
int openFileCount() {
  int count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
    ++count;
  return count;
}

// Gives every copied setting a value that differs from a new engine's.
void setEverySetting(Tessavon& e) {
  e.task = NW_Generation_List;
  e.inLexicon = 1;
  e.language = German;
  e.detailedOutput = true;
  e.timeLimitOn = true;
  e.heuristicOn = true;
  e.linearSearch = true;
  e.breakOnFailure = false;
  e.positionalConstraintOn = true;
  e.neighbourConstraintOn = 1;
  e.bigramConstraintOn = 1;
  e.wildcardOn = 1;
  e.forbiddenLettersOn = 1;
  e.frequencyConstraintOn = 1;
  e.legalBigramConstraintOn = 1;
  e.minLegalBigramFrequency = 7;
  e.minPositionalBigramFrequency = 8;
  e.itemToCheck = "item";
  e.wildcard = "c**";
  e.forbiddenLetters = "xyz";
  e.minLogFrequency = 0.5f;
  e.maxLogFrequency = 2.5f;
  e.minBigramFrequency = 10;
  e.maxBigramFrequency = 900;
  e.minNeighbours = 2;
  e.maxNeighbours = 9;
  e.nonWordLength = 6;
  e.wordLength = 4;
  e.timeLimitSeconds = 12;
  e.maxCandidates = 500;
  e.listLength = 25;
  e.listFileName = "list.prn";
  // This flag and listDetails are set although they are not copied: the tests expect both to be
  // false in the receiving engine, which would prove nothing if the source held false too.
  e.timedOut = true;
  e.listDetails = true;
}

// Leaves out timedOut and listDetails, which the callers expect to be false. A setting added to
// the copy needs a line here and a non-default value in setEverySetting, otherwise a forgotten
// copy goes unnoticed.
void expectSettingsCopied(const Tessavon& got, const Tessavon& from) {
  EXPECT_EQ(got.task, from.task);
  EXPECT_EQ(got.inLexicon, from.inLexicon);
  EXPECT_EQ(got.language, from.language);
  EXPECT_EQ(got.detailedOutput, from.detailedOutput);
  EXPECT_EQ(got.timeLimitOn, from.timeLimitOn);
  EXPECT_EQ(got.heuristicOn, from.heuristicOn);
  EXPECT_EQ(got.linearSearch, from.linearSearch);
  EXPECT_EQ(got.breakOnFailure, from.breakOnFailure);
  EXPECT_EQ(got.positionalConstraintOn, from.positionalConstraintOn);
  EXPECT_EQ(got.neighbourConstraintOn, from.neighbourConstraintOn);
  EXPECT_EQ(got.bigramConstraintOn, from.bigramConstraintOn);
  EXPECT_EQ(got.wildcardOn, from.wildcardOn);
  EXPECT_EQ(got.forbiddenLettersOn, from.forbiddenLettersOn);
  EXPECT_EQ(got.frequencyConstraintOn, from.frequencyConstraintOn);
  EXPECT_EQ(got.legalBigramConstraintOn, from.legalBigramConstraintOn);
  EXPECT_EQ(got.minLegalBigramFrequency, from.minLegalBigramFrequency);
  EXPECT_EQ(got.minPositionalBigramFrequency, from.minPositionalBigramFrequency);
  EXPECT_EQ(got.itemToCheck, from.itemToCheck);
  EXPECT_EQ(got.wildcard, from.wildcard);
  EXPECT_EQ(got.forbiddenLetters, from.forbiddenLetters);
  EXPECT_EQ(got.minLogFrequency, from.minLogFrequency);
  EXPECT_EQ(got.maxLogFrequency, from.maxLogFrequency);
  EXPECT_EQ(got.minBigramFrequency, from.minBigramFrequency);
  EXPECT_EQ(got.maxBigramFrequency, from.maxBigramFrequency);
  EXPECT_EQ(got.minNeighbours, from.minNeighbours);
  EXPECT_EQ(got.maxNeighbours, from.maxNeighbours);
  EXPECT_EQ(got.nonWordLength, from.nonWordLength);
  EXPECT_EQ(got.wordLength, from.wordLength);
  EXPECT_EQ(got.timeLimitSeconds, from.timeLimitSeconds);
  EXPECT_EQ(got.maxCandidates, from.maxCandidates);
  EXPECT_EQ(got.listLength, from.listLength);
  EXPECT_EQ(got.listFileName, from.listFileName);
  EXPECT_EQ(got.outputMemo, from.outputMemo);
}

TEST(EngineObject, NewEngineWelcomesAndStartsUnloaded) {
  EngineHarness h(1234, 777);
  const Tessavon& e = *h.engine;
  EXPECT_EQ(h.pane.lines(), kWelcome);
  EXPECT_FALSE(e.isLexiconLoaded());
  EXPECT_FALSE(e.loggingOn);
  EXPECT_EQ(e.logStream, nullptr);
  EXPECT_EQ(e.timeLimitSeconds, 30u);
  EXPECT_EQ(e.maxCandidates, 1000000);
  EXPECT_TRUE(e.breakOnFailure);
  EXPECT_FALSE(e.timeLimitOn);
  EXPECT_FALSE(e.heuristicOn);
  EXPECT_FALSE(e.linearSearch);
  EXPECT_FALSE(e.timedOut);
  EXPECT_TRUE(e.itemToCheck.empty() && e.wildcard.empty() && e.forbiddenLetters.empty());
  EXPECT_TRUE(e.listFileName.empty());
  EXPECT_TRUE(h.messages.messages().empty());
}

// The calendar stands at 777 seconds. The random source takes the seconds as they are, while the
// uniform generator takes the negated milliseconds: 777 * 1000 gives -777000. A list of one seed
// also shows that construction seeds once.
TEST(EngineObject, NewEngineSeedsBothGeneratorsFromTheCalendar) {
  EngineHarness h(1234, 777);
  EXPECT_EQ(h.random.seeds(), std::vector<unsigned>{777});
  UniformRandomGenerator expected;
  expected.seed(-777000);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(uniformRandom(), expected.next());
}

// The first draws of an engine made at a calendar time given in milliseconds, some time after
// the program started.
std::vector<float> firstDraws(std::int64_t calendarMilliseconds, std::uint32_t sinceStart) {
  // The harness already makes an engine, which seeds the shared generator from its own calendar.
  // The second engine, made after the clock is set, seeds it again, so the draws follow from
  // calendarMilliseconds.
  EngineHarness h(sinceStart);
  h.clock.setCalendarMilliseconds(calendarMilliseconds);
  Tessavon engine(&h.pane);
  std::vector<float> draws;
  for (int i = 0; i < 5; ++i) draws.push_back(uniformRandom());
  return draws;
}

TEST(EngineObject, EachStartDrawsItsOwnSequence) {
  // Two starts the same time after the program started, a millisecond apart on the calendar.
  const std::int64_t now = 1798761600123;  // 2027-01-01, in milliseconds
  EXPECT_NE(firstDraws(now, 250), firstDraws(now + 1, 250));
  // The same calendar time gives the same draws, however long the program has run.
  EXPECT_EQ(firstDraws(now, 250), firstDraws(now, 90000));
  // The calendar is reduced to the generator's range: a whole range later draws the same.
  EXPECT_EQ(firstDraws(now, 250), firstDraws(now + 2147483647, 250));
  // 1798761600123 less 837 * 2147483647 leaves 1317787584, so the seed is -1317787584. The
  // remainder is below 2147483647 and therefore fits an int before it is negated.
  UniformRandomGenerator expected;
  expected.seed(-static_cast<int>(now % 2147483647));
  EXPECT_EQ(firstDraws(now, 250).front(), expected.next());
}

TEST(EngineObject, CalendarAtARangeBoundarySeedsTheUniformGeneratorFromOne) {
  // Both times leave the remainder 0, and the seed is then expected to be -1, not 0. The braces
  // widen the factor to 64 bits before the multiplication by 1000.
  for (std::int64_t calendar : {std::int64_t{0}, std::int64_t{2147483647} * 1000}) {
    UniformRandomGenerator expected;
    expected.seed(-1);
    EXPECT_EQ(firstDraws(calendar, 0).front(), expected.next()) << calendar;
  }
}

TEST(EngineObject, CopyOfALoadedLoggingEngineTakesSettingsOnly) {
  EngineHarness h(50, 1000);
  ASSERT_TRUE(h.load(LexiconFixture::fromLexiconFile(English, engineFixturePath("celexENG.txt"))));
  ASSERT_TRUE(h.engine->openLogFile(h.dir.file("log.prn")));
  setEverySetting(*h.engine);
  h.engine->language = English;
  // A known seed with a parallel generator: if copying reseeded the shared one, the draw at the
  // end would differ from expected.
  seedUniformRandom(-9);
  UniformRandomGenerator expected;
  expected.seed(-9);
  // The calendar moves on so that the copy's seed can be told from the first engine's: the list
  // must read 1000, then 2000.
  h.clock.setCalendar(2000);
  h.mark();

  Tessavon copy(*h.engine);
  expectSettingsCopied(copy, *h.engine);
  EXPECT_EQ(copy.dataDirectory, h.engine->dataDirectory);
  EXPECT_FALSE(copy.isLexiconLoaded());
  EXPECT_FALSE(copy.loggingOn);
  EXPECT_EQ(copy.logStream, nullptr);
  EXPECT_FALSE(copy.timedOut);
  EXPECT_FALSE(copy.listDetails);
  EXPECT_EQ(copy.entryCount, 0);
  EXPECT_TRUE(h.newLines().empty());
  EXPECT_EQ(h.random.seeds(), (std::vector<unsigned>{1000, 2000}));
  EXPECT_EQ(uniformRandom(), expected.next());  // the copy left the sequence alone
}

TEST(EngineObject, CopySettingsKeepsTheTargetsDataLogAndFolder) {
  EngineHarness source;
  ASSERT_TRUE(source.engine->openLogFile(source.dir.file("log.prn")));
  setEverySetting(*source.engine);

  EngineHarness target;
  ASSERT_TRUE(
      target.load(LexiconFixture::fromLexiconFile(English, engineFixturePath("celexENG.txt"))));
  const int entries = target.engine->entryCount;
  const std::string folder = target.engine->dataDirectory;
  target.mark();

  target.engine->copySettings(*source.engine);
  expectSettingsCopied(*target.engine, *source.engine);
  EXPECT_EQ(target.engine->language, German);  // until the caller sets the second language
  EXPECT_TRUE(target.engine->isLexiconLoaded());
  EXPECT_EQ(target.engine->entryCount, entries);
  EXPECT_EQ(target.engine->dataDirectory, folder);
  EXPECT_FALSE(target.engine->loggingOn);
  EXPECT_EQ(target.engine->logStream, nullptr);
  EXPECT_FALSE(target.engine->timedOut);
  EXPECT_FALSE(target.engine->listDetails);
  EXPECT_TRUE(target.newLines().empty());
}

TEST(EngineObject, DestroyingAnEngineClosesItsLogOnly) {
  // Held outside the inner block, so log.prn can still be read after the harness and its engine
  // are gone.
  testing_support::TempDir dir;
  const int before = openFileCount();
  {
    EngineHarness h;
    ASSERT_TRUE(h.engine->openLogFile(dir.file("log.prn")));
    h.engine->writeLine("kept");
    EXPECT_GT(openFileCount(), before);
  }
  EXPECT_EQ(openFileCount(), before);
  EXPECT_EQ(dir.read("log.prn"), "kept\n");
  { EngineHarness withoutLog; }
  // Equality also catches an engine without a log that closes a descriptor it does not own, as the
  // count would then fall below before.
  EXPECT_EQ(openFileCount(), before);
}

TEST(EngineObject, WithoutAPaneLinesGoToTheLogOnly) {
  testing_support::TempDir dir;
  testing_support::FakeClock clock;
  testing_support::ScriptedRandom random;
  Tessavon engine(nullptr);
  ASSERT_TRUE(engine.openLogFile(dir.file("log.prn")));
  engine.writeLine("only here");
  // Read while the engine still exists and its log is open, so writeLine must have passed the line
  // on to the file by the time it returns.
  EXPECT_EQ(dir.read("log.prn"), "only here\n");
}

}  // namespace
