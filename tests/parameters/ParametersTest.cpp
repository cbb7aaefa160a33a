/*
 * Checks the parameter record in memory: its default values, its reset and its output to a pane.
 * The first test spells the defaults out; the reset test then needs no list of its own, since it
 * compares a reset record with a freshly built one. A record is given a pointer to its pane, so
 * the pane is declared first and outlives it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parameters/Parameters.h"
#include "tests/parameters/RecordText.h"

namespace {

std::vector<std::string> numberedLines(int count) {
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) lines.push_back("line " + std::to_string(i));
  return lines;
}

TEST(Parameters, NewRecordHoldsTheDefaults) {
  Parameters p;
  EXPECT_EQ(p.language, English);
  EXPECT_EQ(p.task, W_Checking);
  EXPECT_TRUE(p.generate);
  EXPECT_FALSE(p.words);
  EXPECT_EQ(p.itemToCheck, "test");
  EXPECT_EQ(p.numberOfLetters, 5u);
  EXPECT_FALSE(p.neighbourConstraintOn);
  EXPECT_EQ(p.minNeighbours, 2u);
  EXPECT_EQ(p.maxNeighbours, 10u);
  EXPECT_FALSE(p.frequencyConstraintOn);
  EXPECT_EQ(p.minLogFrequency, 0.0f);
  EXPECT_EQ(p.maxLogFrequency, 1.0f);
  EXPECT_FALSE(p.bigramConstraintOn);
  EXPECT_EQ(p.minBigramFrequency, 10000u);
  EXPECT_EQ(p.maxBigramFrequency, 80000u);
  EXPECT_FALSE(p.legalBigramConstraintOn);
  EXPECT_EQ(p.minLegalBigramFrequency, 30u);
  EXPECT_FALSE(p.positionalConstraintOn);
  EXPECT_EQ(p.minPositionalBigramFrequency, 15u);
  EXPECT_FALSE(p.wildcardOn);
  EXPECT_EQ(p.wildcard, "*");
  EXPECT_FALSE(p.forbiddenLettersOn);
  EXPECT_EQ(p.forbiddenLetters, "*");
  EXPECT_FALSE(p.heuristicOn);
  EXPECT_FALSE(p.listOn);
  EXPECT_EQ(p.listLength, 10u);
  EXPECT_EQ(p.listFileName, "untitled.prn");
  EXPECT_FALSE(p.listDetails);
  EXPECT_FALSE(p.goRequested);
  EXPECT_TRUE(p.timeLimitOn);
  EXPECT_EQ(p.timeLimitSeconds, 30u);
  EXPECT_EQ(p.outputMemo, nullptr);
}

TEST(Parameters, ResetRestoresEveryDefaultAndKeepsThePane) {
  platform::OutputPane pane;
  Parameters p(&pane);
  p.language = French;
  p.task = NW_Generation_List;
  p.generate = false;
  p.words = true;
  p.itemToCheck = "maison";
  p.numberOfLetters = 7;
  p.neighbourConstraintOn = p.frequencyConstraintOn = p.bigramConstraintOn = true;
  p.legalBigramConstraintOn = p.positionalConstraintOn = p.wildcardOn = true;
  p.forbiddenLettersOn = p.heuristicOn = p.listOn = p.listDetails = p.goRequested = true;
  // 1 is the default of none of these members, so one that reset misses shows up in the
  // comparison.
  p.minNeighbours = p.maxNeighbours = p.minBigramFrequency = p.maxBigramFrequency = 1;
  p.minLegalBigramFrequency = p.minPositionalBigramFrequency = p.listLength = 1;
  p.minLogFrequency = p.maxLogFrequency = 3.5f;
  p.wildcard = "m****";
  p.forbiddenLetters = "xyz";
  p.listFileName = "out.prn";
  p.timeLimitOn = false;
  p.timeLimitSeconds = 5;

  p.reset();

  // Both records are built on the same pane because the text includes its address; a pane lost in
  // the reset would make the texts differ.
  EXPECT_EQ(recordText(p), recordText(Parameters(&pane)));
  p.writeLine("after reset");
  // Finding a single line also shows that reset itself wrote nothing to the pane.
  EXPECT_EQ(pane.lines(), std::vector<std::string>{"after reset"});
}

TEST(Parameters, RecordWithoutPaneWritesNothing) {
  Parameters p;
  p.writeLine("nowhere");  // must simply do nothing
  EXPECT_EQ(p.outputMemo, nullptr);
}

TEST(Parameters, WriteLineTrimsAFullPaneToItsLastLines) {
  struct Case {
    int before;
    int after;
    std::string first;
  };
  for (const Case& c : {Case{0, 1, "new"}, Case{499, 500, "line 0"}, Case{500, 401, "line 100"}}) {
    platform::OutputPane pane;
    pane.setLines(numberedLines(c.before));
    Parameters p(&pane);
    p.writeLine("new");
    EXPECT_EQ(pane.lineCount(), c.after) << c.before;
    EXPECT_EQ(pane.lines().front(), c.first) << c.before;
    EXPECT_EQ(pane.lines().back(), "new") << c.before;
  }
}

}  // namespace
