/*
 * Checks how applyParameters() carries a Parameters record over into the engine. The call derives
 * the task from three switches, stores the letter count in the length field that the task uses,
 * loads the lexicon if the language differs, and copies the constraint, list and time settings.
 * The fixture first gives the engine known values and marks the output, so that a test can tell
 * what the call changed, what it left alone and what it wrote.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Tessavon.h"
#include "parameters/Parameters.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/LexiconFixture.h"

namespace {

using testing_support::EngineHarness;
using testing_support::LexiconFixture;

// Serves as the sign that a lexicon load was started; its absence shows that none was.
const char* const kOpening = "     -Opening dictionary...";

class ApplyParameters : public ::testing::Test {
 protected:
  ApplyParameters() : engine(*harness.engine) {
    engine.language = English;
    // What the window last set, which a record must not touch.
    engine.itemToCheck = "typed";
    engine.detailedOutput = true;
    engine.linearSearch = true;
    engine.breakOnFailure = false;
    // The two lengths differ from each other and from the letter counts the tests apply (7, 5, 3
    // and 4), so a count stored in the wrong field shows up.
    engine.wordLength = 11;
    engine.nonWordLength = 12;
    // The opposite of what a record brings: each tested call must switch the limit on and replace
    // the 99.
    engine.timeLimitOn = false;
    engine.timeLimitSeconds = 99;
    harness.mark();
  }

  // Writes a lexicon of two entries into the folder the engine reads; the load test expects an
  // entryCount of 2. It must run before applyParameters() for a load to succeed.
  void writeEnglishData() {
    LexiconFixture english(English);
    english.add("house", 1.2).add("cat", 0.5);
    english.writeTo(harness.dir);
  }

  bool wroteLine(const std::string& line) const {
    const testing_support::Lines lines = harness.newLines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  // Must stay the first member: engine and messages are references into it and are bound in
  // declaration order.
  EngineHarness harness;
  Tessavon& engine;
  const std::vector<std::string>& messages = harness.messages.messages();
};

TEST_F(ApplyParameters, TaskAndLengthComeFromTheThreeSwitches) {
  struct Case {
    bool words, generate, listOn;
    int task;
    int wordLength, nonWordLength;
  };
  // Columns are words, generate, listOn, the expected task and the two expected lengths. With
  // true, true, false the 7 goes to wordLength and nonWordLength keeps 12. In the checking rows
  // both lengths stay at 11 and 12, and listOn makes no difference.
  const Case cases[] = {
      {true, true, true, W_Generation_List, 7, 12},   {true, true, false, W_Generation, 7, 12},
      {true, false, true, W_Checking, 11, 12},        {true, false, false, W_Checking, 11, 12},
      {false, true, true, NW_Generation_List, 11, 7}, {false, true, false, NW_Generation, 11, 7},
      {false, false, true, NW_Checking, 11, 12},      {false, false, false, NW_Checking, 11, 12},
  };
  for (const Case& c : cases) {
    // Put back for each row, because the engine is shared and a generation row has overwritten one
    // length with 7.
    engine.wordLength = 11;
    engine.nonWordLength = 12;
    Parameters p;
    p.task = NW_Checking;  // the record's own task code plays no part
    p.words = c.words;
    p.generate = c.generate;
    p.listOn = c.listOn;
    p.numberOfLetters = 7;
    EXPECT_TRUE(engine.applyParameters(p));
    // Gives the switches as three digits: "101" is a words row with generate off and listOn on.
    const std::string label =
        std::to_string(c.words) + std::to_string(c.generate) + std::to_string(c.listOn);
    EXPECT_EQ(engine.task, c.task) << label;
    EXPECT_EQ(engine.wordLength, c.wordLength) << label;
    EXPECT_EQ(engine.nonWordLength, c.nonWordLength) << label;
  }
  EXPECT_TRUE(harness.newLines().empty());  // same language: nothing reloaded
}

TEST_F(ApplyParameters, NewRecordDescribesTimedNonWordGenerationWithEverythingOff) {
  // All constraints start switched on, so a zero afterwards proves that the record's off switches
  // are copied too.
  engine.neighbourConstraintOn = engine.bigramConstraintOn = engine.wildcardOn = 1;
  engine.forbiddenLettersOn = engine.frequencyConstraintOn = engine.legalBigramConstraintOn = 1;
  engine.positionalConstraintOn = engine.heuristicOn = true;

  // The results below show what a new record holds: words and listOn off, generate on, 5 letters
  // and 30 seconds.
  engine.applyParameters(Parameters());

  EXPECT_EQ(engine.task, NW_Generation);
  EXPECT_EQ(engine.nonWordLength, 5);
  EXPECT_EQ(engine.wordLength, 11);
  EXPECT_EQ(engine.neighbourConstraintOn, 0);
  EXPECT_EQ(engine.bigramConstraintOn, 0);
  EXPECT_EQ(engine.wildcardOn, 0);
  EXPECT_EQ(engine.forbiddenLettersOn, 0);
  EXPECT_EQ(engine.frequencyConstraintOn, 0);
  EXPECT_EQ(engine.legalBigramConstraintOn, 0);
  EXPECT_FALSE(engine.positionalConstraintOn);
  EXPECT_FALSE(engine.heuristicOn);
  EXPECT_TRUE(engine.timeLimitOn);
  EXPECT_EQ(engine.timeLimitSeconds, 30u);
}

TEST_F(ApplyParameters, CopiesEverySettingAndLeavesTheWindowsOwn) {
  Parameters p;
  // Must not reach the engine, which still has "typed" after the call.
  p.itemToCheck = "ignored";
  p.wildcardOn = p.forbiddenLettersOn = p.heuristicOn = p.positionalConstraintOn = true;
  p.neighbourConstraintOn = p.bigramConstraintOn = p.frequencyConstraintOn = true;
  p.legalBigramConstraintOn = p.listDetails = true;
  p.wildcard = "h****";
  p.forbiddenLetters = "xq";
  p.minPositionalBigramFrequency = 4;
  p.minNeighbours = 1;
  p.maxNeighbours = 6;
  p.minBigramFrequency = 200;
  p.maxBigramFrequency = 4294967295u;  // beyond the engine's int: still no upper bound
  p.minLogFrequency = 0.25f;
  p.maxLogFrequency = 3.5f;
  p.minLegalBigramFrequency = 12;
  // listOn stays off in this record, yet the list's name, length and details are copied all the
  // same.
  p.listFileName = "list.prn";
  p.listLength = 25;
  p.timeLimitSeconds = 8;

  engine.applyParameters(p);

  EXPECT_EQ(engine.wildcardOn, 1);
  EXPECT_EQ(engine.wildcard, "h****");
  EXPECT_EQ(engine.forbiddenLettersOn, 1);
  EXPECT_EQ(engine.forbiddenLetters, "xq");
  EXPECT_TRUE(engine.heuristicOn);
  EXPECT_TRUE(engine.positionalConstraintOn);
  EXPECT_EQ(engine.minPositionalBigramFrequency, 4);
  EXPECT_EQ(engine.neighbourConstraintOn, 1);
  EXPECT_EQ(engine.minNeighbours, 1);
  EXPECT_EQ(engine.maxNeighbours, 6);
  EXPECT_EQ(engine.bigramConstraintOn, 1);
  EXPECT_EQ(engine.minBigramFrequency, 200);
  // 4294967295 is held at the largest 32-bit int; a plain conversion would give -1 and turn the
  // upper bound into one that nothing meets.
  EXPECT_EQ(engine.maxBigramFrequency, 2147483647);
  EXPECT_EQ(engine.frequencyConstraintOn, 1);
  EXPECT_EQ(engine.minLogFrequency, 0.25f);
  EXPECT_EQ(engine.maxLogFrequency, 3.5f);
  EXPECT_EQ(engine.legalBigramConstraintOn, 1);
  EXPECT_EQ(engine.minLegalBigramFrequency, 12);
  EXPECT_EQ(engine.listFileName, "list.prn");
  EXPECT_TRUE(engine.listDetails);
  EXPECT_EQ(engine.listLength, 25u);
  EXPECT_TRUE(engine.timeLimitOn);
  EXPECT_EQ(engine.timeLimitSeconds, 8u);

  EXPECT_EQ(engine.itemToCheck, "typed");
  EXPECT_TRUE(engine.detailedOutput);
  EXPECT_TRUE(engine.linearSearch);
  EXPECT_FALSE(engine.breakOnFailure);
  EXPECT_FALSE(engine.loggingOn);
}

TEST_F(ApplyParameters, AnotherLanguageIsSwitchedToAndLoaded) {
  writeEnglishData();
  // A new record asks for English, so this is what makes the languages differ and forces the load.
  engine.language = Dutch;
  Parameters p;
  p.words = true;
  p.numberOfLetters = 3;

  EXPECT_TRUE(engine.applyParameters(p));

  EXPECT_EQ(engine.language, English);
  EXPECT_TRUE(engine.isLexiconLoaded());
  EXPECT_EQ(engine.entryCount, 2);
  EXPECT_TRUE(wroteLine(kOpening));
  EXPECT_EQ(engine.task, W_Generation);
  EXPECT_EQ(engine.wordLength, 3);
  EXPECT_TRUE(messages.empty());
}

TEST_F(ApplyParameters, TheSameLanguageIsNotReloaded) {
  writeEnglishData();
  Parameters p;
  p.words = true;
  p.numberOfLetters = 3;

  engine.applyParameters(p);

  // The data files are in place and would have loaded, so an unloaded lexicon means that no load
  // was tried.
  EXPECT_FALSE(engine.isLexiconLoaded());
  EXPECT_FALSE(wroteLine(kOpening));
  EXPECT_EQ(engine.wordLength, 3);
}

TEST_F(ApplyParameters, AFailedLoadIsReportedAndTheSettingsAreStillCopied) {
  Parameters p;
  p.language = French;  // the data folder holds no French files
  p.heuristicOn = true;

  // The result is true although the load fails; the failure shows only in the message and in
  // isLexiconLoaded(). The engine is left on French without a lexicon.
  EXPECT_TRUE(engine.applyParameters(p));

  EXPECT_EQ(engine.language, French);
  EXPECT_FALSE(engine.isLexiconLoaded());
  EXPECT_EQ(messages,
            std::vector<std::string>{"Error on opening " + harness.dir.file("celexFRE.txt")});
  EXPECT_EQ(engine.task, NW_Generation);
  EXPECT_TRUE(engine.heuristicOn);
}

TEST_F(ApplyParameters, ABatchLineReachesTheEngine) {
  Parameters record(&harness.pane);
  // go! ends the line, so the invalid -n 0 behind it is never read. The record writes to the
  // harness's pane, where the last check would find any batch error.
  ASSERT_TRUE(record.executeCommandLine("-w 1 -n 4 -neighbor 1 3 -l 5 words.prn true go! -n 0"));
  ASSERT_TRUE(record.goRequested);

  engine.applyParameters(record);

  EXPECT_EQ(engine.task, W_Generation_List);
  EXPECT_EQ(engine.wordLength, 4);
  EXPECT_EQ(engine.neighbourConstraintOn, 1);
  EXPECT_EQ(engine.minNeighbours, 1);
  EXPECT_EQ(engine.maxNeighbours, 3);
  EXPECT_EQ(engine.listLength, 5u);
  EXPECT_EQ(engine.listFileName, "words.prn");
  EXPECT_TRUE(engine.listDetails);
  EXPECT_TRUE(harness.newLines().empty());
}

}  // namespace
