// The fast algorithms against the plain passes: two engines load the same data, one counting the
// fast way and one the plain way, and run the same tasks with the same clock, the same library
// draws and the same uniform seed. Every output line, list file, message, draw consumed and
// clock reading must be the same, and so must the side results the counts leave behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/CountingAlgorithms.h"
#include "engine/DataFiles.h"
#include "engine/PlainCounting.h"
#include "engine/SearchSteps.h"
#include "engine/Tessavon.h"
#include "engine/uniformRandom.h"
#include "installForm/PrepareCelex.h"
#include "platform/OutputPane.h"
#include "tests/support/Fakes.h"
#include "tests/support/LexiconFixture.h"

namespace {

using dataFiles::alphabetOf;
using testing_support::engineFixturePath;
using testing_support::FakeClock;
using testing_support::LexiconFixture;
using testing_support::readFileBytes;
using testing_support::RecordingMessageBox;
using testing_support::ScriptedRandom;
using testing_support::TempDir;
using Lines = std::vector<std::string>;

// ---- What a run leaves ----

struct Outcome {
  bool accepted = false;
  Lines lines;
  std::string listFile;
  Lines messages;
  int draws = 0;
  // One number taken from the uniform generator after the run. It shows how far the run has moved
  // the generator, for which there is no counter here.
  float nextUniform = 0;
  int clockReadings = 0;
  // The engine's results and working values after the run.
  std::string wordBuffer, nonWordBuffer, previousEntry;
  int wordFound = 0, nonWordFound = 0, timedOut = 0, inLexicon = 0, entryIndex = 0;
  int candidateCount = 0, candidateNeighbours = 0, candidateBigramSum = 0;
  int neighbourCount = 0, matchingLetters = 0, bigramSum = 0;
  float itemLogFrequency = 0, searchTime = 0;
  Lines neighbours, candidateBigrams;
  std::vector<std::uint32_t> candidateBigramFrequencies;
};

// Serves whole runs and single calls alike. A further side result needs a field in Outcome, a line
// here and a line in expectSame; without this line both outcomes keep the field's default and
// agree whatever the engines did.
void takeResults(const Tessavon& e, Outcome& o) {
  o.wordBuffer = e.wordBuffer;
  o.nonWordBuffer = e.nonWordBuffer;
  o.previousEntry = e.previousEntry;
  o.wordFound = e.wordFound;
  o.nonWordFound = e.nonWordFound;
  o.timedOut = e.timedOut ? 1 : 0;
  o.inLexicon = e.inLexicon;
  o.entryIndex = e.entryIndex;
  o.candidateCount = e.candidateCount;
  o.candidateNeighbours = e.candidateNeighbours;
  o.candidateBigramSum = e.candidateBigramSum;
  o.neighbourCount = e.neighbourCount;
  o.matchingLetters = e.matchingLetters;
  o.bigramSum = e.bigramSum;
  o.itemLogFrequency = e.itemLogFrequency;
  o.searchTime = e.searchTime;
  o.neighbours = e.neighbours;
  o.candidateBigrams = e.candidateBigrams;
  o.candidateBigramFrequencies = e.candidateBigramFrequencies;
}

// EXPECT rather than ASSERT, so one failure lists every field that differs. Floats are compared
// without a tolerance, and lists must agree in order as well as in content.
void expectSame(const Outcome& plain, const Outcome& fast, const std::string& what) {
  SCOPED_TRACE(what);
  EXPECT_EQ(plain.accepted, fast.accepted);
  EXPECT_EQ(plain.lines, fast.lines);
  EXPECT_EQ(plain.listFile, fast.listFile);
  EXPECT_EQ(plain.messages, fast.messages);
  EXPECT_EQ(plain.draws, fast.draws);
  EXPECT_EQ(plain.nextUniform, fast.nextUniform);
  EXPECT_EQ(plain.clockReadings, fast.clockReadings);
  EXPECT_EQ(plain.wordBuffer, fast.wordBuffer);
  EXPECT_EQ(plain.nonWordBuffer, fast.nonWordBuffer);
  EXPECT_EQ(plain.previousEntry, fast.previousEntry);
  EXPECT_EQ(plain.wordFound, fast.wordFound);
  EXPECT_EQ(plain.nonWordFound, fast.nonWordFound);
  EXPECT_EQ(plain.timedOut, fast.timedOut);
  EXPECT_EQ(plain.inLexicon, fast.inLexicon);
  EXPECT_EQ(plain.entryIndex, fast.entryIndex);
  EXPECT_EQ(plain.candidateCount, fast.candidateCount);
  EXPECT_EQ(plain.candidateNeighbours, fast.candidateNeighbours);
  EXPECT_EQ(plain.candidateBigramSum, fast.candidateBigramSum);
  EXPECT_EQ(plain.neighbourCount, fast.neighbourCount);
  EXPECT_EQ(plain.matchingLetters, fast.matchingLetters);
  EXPECT_EQ(plain.bigramSum, fast.bigramSum);
  EXPECT_EQ(plain.itemLogFrequency, fast.itemLogFrequency);
  EXPECT_EQ(plain.searchTime, fast.searchTime);
  EXPECT_EQ(plain.neighbours, fast.neighbours);
  EXPECT_EQ(plain.candidateBigrams, fast.candidateBigrams);
  EXPECT_EQ(plain.candidateBigramFrequencies, fast.candidateBigramFrequencies);
}

// ---- One task with all its settings ----

struct Scenario {
  int task = NW_Generation;
  int letters = 3;
  std::string item;
  bool linear = false, heuristic = false, breakOnFailure = true, listDetails = false;
  bool detailedOutput = false;
  int wildcardOn = 0;
  std::string wildcard;
  int forbiddenOn = 0;
  std::string forbidden;
  int frequencyOn = 0;
  float minFrequency = 0, maxFrequency = 0;
  int neighbourOn = 0, minNeighbours = 0, maxNeighbours = 0;
  int bigramOn = 0, minBigram = 0, maxBigram = 0;
  int legalOn = 0, minLegal = 0;
  bool positionalOn = false;
  int minPositional = 0;
  bool timeLimitOn = false;
  std::uint32_t timeLimitSeconds = 1;
  int maxCandidates = 100;
  std::uint32_t clockStep = 0;
  std::uint32_t listLength = 1;
  unsigned seed = 1;

  // Settings whose switch is off are left out, although apply() still hands their values to the
  // engine. With the same lexicon, language and budget, the printed task and seed are enough for
  // ScenarioMaker::make to build the scenario again.
  std::string describe() const {
    std::ostringstream s;
    s << "task " << task << ", " << letters << " letters, item '" << item << "', seed " << seed
      << (linear ? ", linear" : "") << (heuristic ? ", heuristic" : "")
      << (breakOnFailure ? ", break" : ", continue") << (listDetails ? ", list details" : "")
      << (detailedOutput ? ", detailed" : "");
    if (wildcardOn) s << ", wildcard " << wildcard;
    if (forbiddenOn) s << ", forbidden " << forbidden;
    if (frequencyOn) s << ", frequency " << minFrequency << ".." << maxFrequency;
    if (neighbourOn) s << ", neighbours " << minNeighbours << ".." << maxNeighbours;
    if (bigramOn) s << ", bigram sum " << minBigram << ".." << maxBigram;
    if (legalOn) s << ", legal " << minLegal;
    if (positionalOn) s << ", positional " << minPositional;
    s << (timeLimitOn ? ", time limit " : ", candidates ")
      << (timeLimitOn ? static_cast<long>(timeLimitSeconds) : maxCandidates) << ", clock step "
      << clockStep << ", list of " << listLength;
    return s.str();
  }
};

// The engines are reused from one scenario to the next, so settings that are off are assigned too;
// one left out would keep its value from the scenario before. The seed and the clock step are
// applied by run() instead.
void apply(const Scenario& s, Tessavon& e) {
  e.task = s.task;
  e.itemToCheck = s.item;
  e.wordLength = s.letters;
  e.nonWordLength = s.letters;
  e.linearSearch = s.linear;
  e.heuristicOn = s.heuristic;
  e.breakOnFailure = s.breakOnFailure;
  e.listDetails = s.listDetails;
  e.detailedOutput = s.detailedOutput;
  e.wildcardOn = s.wildcardOn;
  e.wildcard = s.wildcard;
  e.forbiddenLettersOn = s.forbiddenOn;
  e.forbiddenLetters = s.forbidden;
  e.frequencyConstraintOn = s.frequencyOn;
  e.minLogFrequency = s.minFrequency;
  e.maxLogFrequency = s.maxFrequency;
  e.neighbourConstraintOn = s.neighbourOn;
  e.minNeighbours = s.minNeighbours;
  e.maxNeighbours = s.maxNeighbours;
  e.bigramConstraintOn = s.bigramOn;
  e.minBigramFrequency = s.minBigram;
  e.maxBigramFrequency = s.maxBigram;
  e.legalBigramConstraintOn = s.legalOn;
  e.minLegalBigramFrequency = s.minLegal;
  e.positionalConstraintOn = s.positionalOn;
  e.minPositionalBigramFrequency = s.minPositional;
  e.timeLimitOn = s.timeLimitOn;
  e.timeLimitSeconds = s.timeLimitSeconds;
  e.maxCandidates = s.maxCandidates;
  e.listLength = s.listLength;
}

// Library draws as the C library gives them, from the scenario's seed.
std::vector<int> drawsFor(unsigned seed) {
  std::mt19937 rng(seed);
  std::vector<int> draws(4000);
  for (int& d : draws) d = static_cast<int>(rng() & 0x7FFFFFFF);
  return draws;
}

// ---- Two engines on the same data ----

class TwinEngines {
 public:
  // Loads the language's files from the folder in both engines.
  TwinEngines(const std::string& folder, int language) {
    FakeClock clock;
    ScriptedRandom random;
    // Each engine writes to a pane of its own, so their lines stay apart. Only the plain engine is
    // given other algorithms; the fast one keeps those it is constructed with.
    plain_ = std::make_unique<Tessavon>(&plainPane_);
    fast_ = std::make_unique<Tessavon>(&fastPane_);
    plain_->useAlgorithms(plainCountingAlgorithms());
    for (Tessavon* e : {plain_.get(), fast_.get()}) {
      e->dataDirectory = folder;
      e->language = language;
      // openLexicon() stands before && so that the second engine loads even when the first has
      // failed; the other way round it would be skipped and the twins could hold different data.
      // One failure leaves loaded_ false.
      loaded_ = e->openLexicon() && loaded_;
    }
  }

  bool loaded() const { return loaded_; }

  // Loads again in both engines, from another folder or in another language.
  bool reload(const std::string& folder, int language) {
    FakeClock clock;
    bool loaded = true;
    for (Tessavon* e : {plain_.get(), fast_.get()}) {
      e->dataDirectory = folder;
      e->language = language;
      loaded = e->openLexicon() && loaded;
    }
    return loaded;
  }
  Tessavon& plain() { return *plain_; }
  Tessavon& fast() { return *fast_; }
  const std::vector<std::string>& spellings() const { return fast_->spellings; }

  void compareRun(const Scenario& s) {
    const Outcome plain = run(*plain_, plainPane_, s);
    const Outcome fast = run(*fast_, fastPane_, s);
    expectSame(plain, fast, s.describe());
    // A failed word search leaves the last entry it examined, whatever rejected it.
    const bool wordSearch = s.task == W_Generation || s.task == W_Generation_List;
    if (wordSearch && fast.accepted && fast.wordFound == 0 && !fast.lines.empty()) {
      // A linear pass that finds nothing is expected to end on the lexicon's final entry, index 61
      // for 62 entries; any other search, on the entry at entryIndex. The plain engine's buffer
      // was already compared with this one in expectSame.
      const int last = s.linear ? fast_->entryCount - 1 : fast.entryIndex;
      EXPECT_EQ(fast.wordBuffer, fast_->spellings[static_cast<size_t>(last)]) << s.describe();
    }
  }

  // Calls the same operation on both engines and compares what they leave.
  template <typename Operation>
  void compareCall(const std::string& what, Operation operation) {
    // Only accepted and the fields of takeResults can differ here; lines, messages, draws and the
    // rest keep their defaults. Unlike run(), this sets up no clock, draws or uniform seed, and
    // what the operation assigns stays in the engines.
    Outcome plain, fast;
    plain.accepted = operation(*plain_);
    fast.accepted = operation(*fast_);
    takeResults(*plain_, plain);
    takeResults(*fast_, fast);
    expectSame(plain, fast, what);
  }

 private:
  Outcome run(Tessavon& e, platform::OutputPane& pane, const Scenario& s) {
    // Clock, draws and seed follow from the scenario alone, so both engines meet the same ones.
    // With a step per reading, time passes with the readings and not with the real work, so a time
    // limit can end a slow and a fast engine at the same point.
    FakeClock clock(1000 + s.seed % 5000);
    clock.setStepPerReading(s.clockStep);
    ScriptedRandom random(drawsFor(s.seed));
    messages_.clear();
    // The argument lies between -100000 and -1 and is never 0: a scenario seed of 250000 gives
    // 250000 % 100000 + 1 = 50001, hence -50001.
    seedUniformRandom(-static_cast<int>(s.seed % 100000 + 1));
    apply(s, e);
    e.listFileName = dir_.file("list.prn");
    // Both engines write to the same path. Without the removal, a run that writes no list would
    // show the list of the run before as its own.
    std::remove(e.listFileName.c_str());
    pane.clear();

    Outcome o;
    o.accepted = e.run();
    o.lines = pane.lines();
    o.listFile = readFileBytes(e.listFileName);
    o.messages = messages_.messages();
    o.draws = random.drawsTaken();
    o.nextUniform = uniformRandom();
    o.clockReadings = clock.millisecondReadings();
    takeResults(e, o);
    return o;
  }

  RecordingMessageBox messages_;
  TempDir dir_;
  // Members are destroyed in reverse order, so the engines, which were given pointers to these
  // panes, go before the panes do.
  platform::OutputPane plainPane_, fastPane_;
  std::unique_ptr<Tessavon> plain_, fast_;
  bool loaded_ = true;
};

// ---- Scenarios drawn at random from a lexicon ----

// How far a random scenario may go: the plain engine passes over the whole lexicon for every
// count, so a large lexicon gets short searches.
struct Budget {
  int maxCandidates;
  std::uint32_t minClockStep;
  // Word searches in one linear pass under a pattern, which keeps their counts few, and short
  // lists.
  bool large;
};

// Builds settings around an actual entry of the lexicon, so that many constraints are ones this
// entry can meet. It keeps a reference to the twins, which must outlive it and hold at least one
// entry.
class ScenarioMaker {
 public:
  ScenarioMaker(TwinEngines& twins, int language, Budget budget)
      : twins_(twins), alphabet_(alphabetOf(language)), budget_(budget) {}

  Scenario make(int task, unsigned seed) {
    // Seeding on each call makes a scenario independent of the calls before. The order of the
    // draws below matters for the same reason: one added or removed shifts the settings drawn
    // after it for the same seed.
    rng_.seed(seed);
    Scenario s;
    s.task = task;
    s.seed = seed;
    const std::vector<std::string>& spellings = twins_.spellings();
    const std::string base = spellings[pick(spellings.size())];
    s.letters = chance(80) ? static_cast<int>(base.size()) : 1 + static_cast<int>(pick(7));
    const bool word = task == W_Generation || task == W_Generation_List;

    s.item = checkedItem(base);
    s.detailedOutput = chance(50);
    s.linear = budget_.large || chance(50);
    s.heuristic = chance(45);
    s.breakOnFailure = chance(50);
    s.listDetails = chance(60);
    s.listLength = 1 + static_cast<std::uint32_t>(pick(budget_.large ? 2 : 4));

    // Word tasks and heuristic scenarios take the fixed letters from the entry, so that the entry
    // itself fits the pattern when the length is its own. For word tasks on a large lexicon the
    // pattern is on without drawing chance(35).
    const std::string patternSource = word || s.heuristic ? base : randomText(base.size());
    s.wildcardOn = (word && budget_.large) || chance(35) ? 1 : 0;
    s.wildcard = pattern(patternSource, s.letters, word && budget_.large);
    // One letter too many: refused for non-words, its end ignored for words.
    if (chance(5)) s.wildcard += "*";
    s.forbiddenOn = chance(30) ? 1 : 0;
    for (size_t k = 0, n = 1 + pick(3); k < n; ++k) s.forbidden += letter();
    if (chance(3)) s.forbidden = alphabet_;  // nothing left to draw

    const float frequency = frequencyOf(base);
    s.frequencyOn = chance(35) ? 1 : 0;
    s.minFrequency = frequency - static_cast<float>(pick(20)) * 0.1f;
    s.maxFrequency = frequency + static_cast<float>(pick(20)) * 0.1f;

    // Pairs of minimum and maximum. Some cannot be met: {2, 1} is an empty range and {-3, -1} lies
    // below any count. {3, 40} and {41, 200} part between 40 and 41, a border that compareCounts
    // tries from both sides.
    static const int kRanges[][2] = {{0, 2},       {1, 5},   {3, 40}, {0, 0},     {41, 200},
                                     {1000, 1000}, {-3, -1}, {2, 1},  {0, 100000}};
    const auto& range = kRanges[pick(sizeof kRanges / sizeof kRanges[0])];
    s.neighbourOn = chance(60) ? 1 : 0;
    s.minNeighbours = range[0];
    s.maxNeighbours = range[1];

    // The range encloses the entry's own sum. For a sum of 100, the minimum is 0 or a value from 0
    // to 100, and the maximum lies between 100 and 151, as pick(52) gives at most 51.
    const int sum = sumOf(base);
    s.bigramOn = chance(35) ? 1 : 0;
    s.minBigram = chance(50) ? 0 : sum - static_cast<int>(pick(static_cast<size_t>(sum) + 1));
    s.maxBigram = sum + static_cast<int>(pick(static_cast<size_t>(sum) / 2 + 2));

    s.legalOn = chance(40) ? 1 : 0;
    s.minLegal = typeCountOfSomePair();
    s.positionalOn = chance(40);
    s.minPositional = static_cast<int>(pick(4));

    s.timeLimitOn = chance(30);
    s.clockStep = budget_.minClockStep + static_cast<std::uint32_t>(pick(400));
    s.timeLimitSeconds = 1 + static_cast<std::uint32_t>(pick(2));
    s.maxCandidates = 1 + static_cast<int>(pick(static_cast<size_t>(budget_.maxCandidates)));
    return s;
  }

 private:
  bool chance(int percent) { return static_cast<int>(rng_() % 100) < percent; }
  // Gives 0 to n - 1, and 0 for an n of 0, which avoids a division by zero. Used as an index it
  // therefore needs a list that is not empty.
  size_t pick(size_t n) { return n == 0 ? 0 : rng_() % n; }
  char letter() { return alphabet_[pick(alphabet_.size())]; }
  std::string randomText(size_t n) {
    std::string text;
    for (size_t k = 0; k < n; ++k) text += letter();
    return text;
  }

  // An entry, an entry with a letter changed, with a capital, longer or shorter, or letters.
  std::string checkedItem(const std::string& base) {
    // The letter put in by case 1 can be the one it replaces, which returns the entry unchanged.
    // Case 2 turns 'c' (99) into 'C' (67) but leaves an accented first letter alone. Case 4 keeps
    // a one-letter entry whole, so the item is not empty.
    switch (pick(6)) {
      case 0:
        return base;
      case 1: {
        std::string changed = base;
        changed[pick(changed.size())] = letter();
        return changed;
      }
      case 2: {
        std::string capital = base;
        if (capital[0] >= 'a' && capital[0] <= 'z') capital[0] = static_cast<char>(capital[0] - 32);
        return capital;
      }
      case 3:
        return base + letter();
      case 4:
        return base.size() > 1 ? base.substr(0, base.size() - 1) : base;
      default:
        return randomText(1 + pick(6));
    }
  }

  // Free positions "*", the others the source's letters; letters beyond the source are free.
  std::string pattern(const std::string& source, int letters, bool fixTwo) {
    std::string text;
    for (int p = 0; p < letters; ++p) {
      // fixTwo pins the first and last position if the source reaches them. For "cat" and 5
      // letters, 'c' is pinned, positions 1 and 2 have a 40 percent chance each, and positions 3
      // and 4 are "*".
      const bool fixed = p < static_cast<int>(source.size()) &&
                         ((fixTwo && (p == 0 || p == letters - 1)) || chance(40));
      text += fixed ? source[static_cast<size_t>(p)] : '*';
    }
    return text;
  }

  float frequencyOf(const std::string& spelling) {
    const Tessavon& e = twins_.fast();
    for (int i = 0; i < e.entryCount; ++i)
      if (e.spellings[static_cast<size_t>(i)] == spelling)
        return e.logFrequencies[static_cast<size_t>(i)];
    return 0;
  }

  int sumOf(const std::string& spelling) {
    // Both engines, so that they stay alike.
    const int bigrams = static_cast<int>(spelling.size()) - 1;
    twins_.plain().sumBigramFrequencies(bigrams, spelling);
    // make() casts the sum to size_t, where a negative one would wrap to a huge number; hence the
    // floor of 0.
    return std::max(0, twins_.fast().sumBigramFrequencies(bigrams, spelling));
  }

  int typeCountOfSomePair() {
    const Tessavon& e = twins_.fast();
    if (e.language == French)
      return e.frenchBigramTable[pick(Tessavon::kFrenchLetters)][pick(Tessavon::kFrenchLetters)];
    return e.bigramTable[pick(Tessavon::kLatinLetters)][pick(Tessavon::kLatinLetters)];
  }

  TwinEngines& twins_;
  std::string alphabet_;
  Budget budget_;
  std::mt19937 rng_;
};

const int kTasks[] = {NW_Checking,  NW_Generation,     W_Checking,
                      W_Generation, W_Generation_List, NW_Generation_List};

// Every task, many seeds.
void compareRandomRuns(TwinEngines& twins, int language, Budget budget, unsigned seeds,
                       unsigned firstSeed = 1) {
  ScenarioMaker maker(twins, language, budget);
  for (int task : kTasks)
    for (unsigned seed = firstSeed; seed < firstSeed + seeds; ++seed) {
      // The factor keeps the scenario seeds of different rounds apart: seed 2 becomes 15838 plus
      // the task's number. HasFailure() also sees failures from earlier in the same test, so after
      // one the loop ends with its first run.
      twins.compareRun(maker.make(task, seed * 7919u + static_cast<unsigned>(task)));
      if (::testing::Test::HasFailure()) return;
    }
}

// The counts and table tests one by one, for items around the entries: every task, the neighbour
// constraint on and off, maxima that stop early or never, lengths other than the item's.
// A large lexicon gets the tasks and maxima that lead the count different ways.
void compareCounts(TwinEngines& twins, const std::vector<std::string>& items, bool large = false) {
  // 39, 40 and 41 surround the border of 40, -1 is exceeded by any count, and 1000 is more than
  // the entries of a synthetic lexicon. The last maximum has a second role: it is the one used
  // when the constraint is off.
  const std::vector<int> maxima =
      large ? std::vector<int>{-1, 2, 1000} : std::vector<int>{-1, 0, 1, 2, 5, 39, 40, 41, 1000};
  const std::vector<int> tasks = large ? std::vector<int>{NW_Generation, W_Checking, W_Generation}
                                       : std::vector<int>{0,
                                                          NW_Checking,
                                                          NW_Generation,
                                                          W_Checking,
                                                          W_Generation,
                                                          W_Generation_List,
                                                          NW_Generation_List};
  for (const std::string& item : items) {
    const int size = static_cast<int>(item.size());
    const std::vector<int> lengths =
        large ? std::vector<int>{size} : std::vector<int>{size, size - 1, size + 1, 0};
    // In a small lexicon each length gets 70 counts: 7 tasks, with 1 maximum while the constraint
    // is off and 9 while it is on. In a large one it gets 6: 3 tasks without the constraint, and
    // W_Generation with 3 maxima.
    for (int length : lengths) {
      for (int task : tasks)
        for (int constraint : {0, 1})
          for (int maximum : maxima) {
            if (constraint == 0 && maximum != maxima.back()) continue;
            if (constraint == 1 && task != W_Generation && large) continue;
            std::ostringstream what;
            what << "count '" << item << "' length " << length << " task " << task << " constraint "
                 << constraint << " max " << maximum;
            twins.compareCall(what.str(), [&](Tessavon& e) {
              e.task = task;
              e.neighbourConstraintOn = constraint;
              e.maxNeighbours = maximum;
              // Recognizable old values: when one engine sets a field and the other leaves it
              // alone, the difference shows up instead of being hidden by equal leftovers.
              e.matchingLetters = 77;
              e.previousEntry = "left over";
              return e.countNeighbours(length, item) != 0;
            });
          }
      twins.compareCall("all neighbours of '" + item + "'", [&](Tessavon& e) {
        e.neighbours = search::allNeighbours(e, length, item);
        return true;
      });
    }
    for (int language : {static_cast<int>(Dutch), static_cast<int>(English),
                         static_cast<int>(French), static_cast<int>(German), 0}) {
      for (int bigrams : {size - 1, size, 0, -1})
        twins.compareCall("bigram sum of '" + item + "'", [&](Tessavon& e) {
          // The language is changed for this one call, whatever language the tables were loaded
          // for, and put back so that later calls and reads of the tables see the language they
          // had before.
          const int saved = e.language;
          e.language = language;
          e.sumBigramFrequencies(bigrams, item);
          e.language = saved;
          return true;
        });
      for (int minimum : {-1, 0, 1, 3, 10, 100, 100000})
        twins.compareCall("bigram tests of '" + item + "' at " + std::to_string(minimum),
                          [&](Tessavon& e) {
                            const int saved = e.language;
                            e.language = language;
                            e.nonWordBuffer = item;
                            e.bigramCount = size - 1;
                            e.minLegalBigramFrequency = minimum;
                            e.minPositionalBigramFrequency = minimum;
                            // Both tests run before their answers are combined; in one &&
                            // expression a failed first test would skip the second. wordFound and
                            // nonWordFound are borrowed to carry the single answers into
                            // expectSame, since accepted holds only their conjunction.
                            const bool legal = search::passesLegalBigramTest(e);
                            const bool positional = search::passesPositionalBigramTest(e);
                            e.wordFound = legal ? 1 : 0;
                            e.nonWordFound = positional ? 1 : 0;
                            e.language = saved;
                            return legal && positional;
                          });
    }
  }
}

// The heuristic's scan from every start for every length.
void compareBaseScans(TwinEngines& twins, int step) {
  // With a step of 1 and 62 entries, the 13 lengths make 13 x 62 = 806 scans on each engine. A
  // larger step thins out the starts, not the lengths.
  const int count = twins.fast().entryCount;
  for (int length = 0; length <= 12; ++length)
    for (int start = 0; start < count; start += step)
      twins.compareCall("base scan from " + std::to_string(start), [&](Tessavon& e) {
        e.nonWordLength = length;
        return e.algorithms().findBaseEntry(e, start);
      });
}

std::vector<std::string> itemsAround(const std::vector<std::string>& spellings, size_t every,
                                     const std::string& alphabet) {
  // Five fixed items, one of them empty, then three for each chosen entry: 62 entries with every =
  // 2 give 31 x 3 + 5 = 98. Entries must not be empty, as a random position is taken modulo their
  // size.
  std::vector<std::string> items{"", "a", "zz", "a_b", "\xE9t\xE9"};
  std::mt19937 rng(99);
  for (size_t i = 0; i < spellings.size(); i += every) {
    const std::string& s = spellings[i];
    items.push_back(s);
    std::string changed = s;
    changed[rng() % changed.size()] = alphabet[rng() % alphabet.size()];
    items.push_back(changed);
    items.push_back(s + alphabet[rng() % alphabet.size()]);
  }
  return items;
}

// ---- Synthetic lexicons ----

std::string lettersOver(const std::string& alphabet, size_t n, std::mt19937& rng) {
  std::string text;
  for (size_t k = 0; k < n; ++k) text += alphabet[rng() % alphabet.size()];
  return text;
}

// Few letters, so that most entries have many neighbours; homographs next to each other and far
// apart, capitals, multi-word entries, hyphens, points and digits, and an item with more than 40
// neighbours.
LexiconFixture denseLexicon(int language, const std::string& letters, unsigned seed) {
  std::mt19937 rng(seed);
  std::vector<std::string> words;
  // 300 random words, of which the short ones repeat a lot: three letters allow only 3 words of
  // length 1. The 78 from the frames, the 9 odd ones and the 50 repeats bring the lexicon to 437
  // entries.
  for (size_t length = 1; length <= 5; ++length)
    for (int k = 0; k < 60; ++k) words.push_back(lettersOver(letters, length, rng));
  // Each of the three frames yields "cat", which so gets 25 neighbours from each, 75 in all and
  // well past 40.
  for (char c = 'a'; c <= 'z'; ++c)
    for (const char* frame : {"ca?", "c?t", "?at"}) {
      std::string w = frame;
      std::replace(w.begin(), w.end(), '?', c);
      words.push_back(w);
    }
  for (const char* odd : {"a_b", "ab-c", "a.b", "x1y", "Abc", "ABC", "Cat", "b\xE9", "\xE9t\xE9"})
    words.push_back(odd);
  std::shuffle(words.begin(), words.end(), rng);
  // Homographs: some repeated on the next line, some far down.
  for (int k = 0; k < 25; ++k) {
    // Comes after the shuffle, which would tear the adjacent copies apart. Later insertions cannot
    // part a word from its copy, since they only put a word right behind its equal.
    const size_t at = rng() % words.size();
    words.insert(words.begin() + static_cast<std::ptrdiff_t>(at + 1), words[at]);
    words.push_back(words[rng() % words.size()]);
  }
  LexiconFixture fixture(language);
  for (const std::string& w : words) fixture.add(w, static_cast<double>(rng() % 50000) / 10000.0);
  return fixture;
}

// A bigram file whose names are out of order, some twice, some missing, some not of the
// alphabet, and positional counts at random.
void writeScrambledBigrams(const LexiconFixture& fixture, const TempDir& dir, unsigned seed) {
  std::mt19937 rng(seed);
  const std::string alphabet = alphabetOf(fixture.language());
  std::vector<std::string> names;
  for (char a : alphabet)
    for (char b : alphabet) names.push_back(std::string{a, b});
  std::shuffle(names.begin(), names.end(), rng);
  // Overwriting one name with another makes the second appear twice and can make the first go
  // missing. The three odd names are set afterwards, so that none of them is overwritten. Index 7
  // needs an alphabet of at least three letters, which gives 9 names.
  for (int k = 0; k < 40; ++k) names[rng() % names.size()] = names[rng() % names.size()];
  names[3] = "_a";
  names[5] = "b-";
  names[7] = "A1";
  std::string bigrams, positional;
  for (const std::string& name : names) {
    bigrams += name + "\t" + std::to_string(rng() % 300) + "\n";
    positional += name + "\t" + std::to_string(rng() % 6) + "\t" + std::to_string(rng() % 6) + "\n";
  }
  dir.write(fixture.bigramFileName(), bigrams);
  dir.write(fixture.positionalFileName(), positional);
}

struct Synthetic {
  const char* name;
  int language;
  std::string letters;
  bool scrambledBigrams;
};

// GoogleTest finds this by argument-dependent lookup; without it a failing parameter would be
// printed as raw bytes.
void PrintTo(const Synthetic& synthetic, std::ostream* out) {
  *out << synthetic.name;
}

class SyntheticDifferentialTest : public ::testing::TestWithParam<Synthetic> {};

TEST_P(SyntheticDifferentialTest, FastAndPlainAgree) {
  const Synthetic& p = GetParam();
  TempDir dir;
  const LexiconFixture fixture = denseLexicon(p.language, p.letters, 17);
  fixture.writeTo(dir);
  if (p.scrambledBigrams) writeScrambledBigrams(fixture, dir, 23);
  TwinEngines twins(dir.path(), p.language);
  ASSERT_TRUE(twins.loaded());

  // The three passes share the twins, so working values that one leaves behind are where the next
  // begins, in both engines. The random runs come to 6 tasks x 30 seeds = 180.
  compareCounts(twins, itemsAround(twins.spellings(), 6, alphabetOf(p.language)));
  compareBaseScans(twins, 1);
  compareRandomRuns(twins, p.language, {300, 0, false}, 30);
}

INSTANTIATE_TEST_SUITE_P(
    Lexicons, SyntheticDifferentialTest,
    ::testing::Values(Synthetic{"ThreeLetters", English, "abc", false},
                      Synthetic{"FiveLettersScrambledBigrams", Dutch, "abcde", true},
                      Synthetic{"French", French, "ae\xE9\xE8st", false},
                      Synthetic{"FrenchScrambledBigrams", French, "a\xE9\xE0u\xFC", true}),
    [](const ::testing::TestParamInfo<Synthetic>& info) { return std::string(info.param.name); });

// ---- The repository's fixtures ----

TEST(FixtureDifferentialTest, FastAndPlainAgree) {
  for (int language : {English, French}) {
    SCOPED_TRACE(language);
    TempDir dir;
    const std::string file = language == French ? "celexFRE.txt" : "celexENG.txt";
    LexiconFixture::fromLexiconFile(language, engineFixturePath(file)).writeTo(dir);
    TwinEngines twins(dir.path(), language);
    ASSERT_TRUE(twins.loaded());
    compareCounts(twins, itemsAround(twins.spellings(), 1, alphabetOf(language)));
    compareBaseScans(twins, 1);
    compareRandomRuns(twins, language, {400, 0, false}, 40);
  }
}

// The indexes follow the data: a load of another language replaces them, a load that fails
// leaves the data and their indexes as they were.
TEST(FixtureDifferentialTest, CountsFollowEveryLoad) {
  TempDir english, french, empty;
  LexiconFixture::fromLexiconFile(English, engineFixturePath("celexENG.txt")).writeTo(english);
  LexiconFixture::fromLexiconFile(French, engineFixturePath("celexFRE.txt")).writeTo(french);
  TwinEngines twins(english.path(), English);
  ASSERT_TRUE(twins.loaded());
  // Built before the reload, because spellings() refers to the engine's live list. Counted against
  // the French data further down, these items would bring out an index that still holds the
  // English entries.
  const std::vector<std::string> englishItems = itemsAround(twins.spellings(), 2, "abct");

  ASSERT_TRUE(twins.reload(french.path(), French));
  EXPECT_EQ(twins.fast().entryCount, 62);
  compareCounts(twins, itemsAround(twins.spellings(), 2, alphabetOf(French)));
  compareCounts(twins, englishItems);

  // One reload names a folder without files, the other the French files with a language number of
  // 5; both must fail. The comparisons below then run on what the engines still hold.
  EXPECT_FALSE(twins.reload(empty.path(), English));
  EXPECT_FALSE(twins.reload(french.path(), 5));
  compareCounts(twins, itemsAround(twins.spellings(), 2, alphabetOf(French)));
  compareBaseScans(twins, 1);
}

// ---- The French data ----

class FrenchDataDifferentialTest : public ::testing::Test {
 protected:
  // Runs once for the suite, so the tests share one conversion and one load. When the conversion
  // fails, twins_ stays null and each test reports it from SetUp().
  static void SetUpTestSuite() {
    dir_ = new TempDir;
    PrepareCelex converter;
    if (!converter.convertLexicon(TESSAVON_FRENCH_TABLE, dir_->file("celexFRE.txt"), French))
      return;
    twins_ = new TwinEngines(dir_->path(), French);
  }
  static void TearDownTestSuite() {
    // The pointers go back to null so that a repeated run in the same process cannot find the old
    // twins if its conversion fails.
    delete twins_;
    delete dir_;
    twins_ = nullptr;
    dir_ = nullptr;
  }
  void SetUp() override {
    // A fatal failure here keeps the test body from running, and the null check has to precede the
    // call of loaded(). The macro must be a string literal, as it is joined to the text around it.
    ASSERT_NE(twins_, nullptr) << "the French table " TESSAVON_FRENCH_TABLE " could not be loaded";
    ASSERT_TRUE(twins_->loaded());
  }

  static TempDir* dir_;
  static TwinEngines* twins_;
};

TempDir* FrenchDataDifferentialTest::dir_ = nullptr;
TwinEngines* FrenchDataDifferentialTest::twins_ = nullptr;

TEST_F(FrenchDataDifferentialTest, CountsAgree) {
  compareCounts(*twins_, itemsAround(twins_->spellings(), 9973, alphabetOf(French)), true);
}

TEST_F(FrenchDataDifferentialTest, BaseScansAgree) {
  compareBaseScans(*twins_, 4999);
}

TEST_F(FrenchDataDifferentialTest, TasksAgree) {
  // At most 12 candidates a search, a clock step of 150 to 549, and 6 tasks x 8 seeds = 48
  // scenarios.
  compareRandomRuns(*twins_, French, {12, 150, true}, 8);
}

}  // namespace
