// Timings of the engine on the French data, which the build writes beside this program: one
// neighbour count the plain way and the fast way, a non-word search that builds all its
// candidates, a random word search that fails, and a load with its indexes. The load also
// reports what one loaded engine holds in memory.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <clocale>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "engine/DataFiles.h"
#include "engine/LexiconIndexes.h"
#include "engine/PlainCounting.h"
#include "engine/Tessavon.h"
#include "engine/uniformRandom.h"
#include "platform/LibraryRandom.h"

namespace {

const std::string kSixLetterItem = "maison";

// The folder of this program, ending in a separator.
std::string programFolder() {
  char path[4096];
  const ssize_t size = readlink("/proc/self/exe", path, sizeof path - 1);
  if (size <= 0) return "./";
  std::string text(path, static_cast<size_t>(size));
  return text.substr(0, text.rfind('/') + 1);
}

bool frenchDataPresent(const std::string& folder) {
  const dataFiles::LanguageFiles& files = dataFiles::filesOf(French);
  for (const char* name : {files.lexicon, files.bigrams, files.positional})
    if (!std::ifstream(folder + name)) {
      std::fprintf(stderr,
                   "tessavon_bench: %s%s is missing. The benchmarks run on the French data files "
                   "(%s, %s, %s) that the build converts from the French Lexique table into the "
                   "folder of this program; configure the build with TESSAVON_FRENCH_TABLE "
                   "pointing at the table and build again.\n",
                   folder.c_str(), name, files.lexicon, files.bigrams, files.positional);
      return false;
    }
  return true;
}

// Resident and peak resident memory of the process, in bytes.
long long statusBytes(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    long long kilobytes = 0;
    if (key == field && status >> kilobytes) return kilobytes * 1024;
  }
  return 0;
}

std::unique_ptr<Tessavon> loadedFrenchEngine(bool plain) {
  auto engine = std::make_unique<Tessavon>(nullptr);
  if (plain) engine->useAlgorithms(plainCountingAlgorithms());
  engine->dataDirectory = programFolder();
  engine->language = French;
  if (!engine->openLexicon()) return nullptr;
  return engine;
}

Tessavon* sharedEngine(bool plain) {
  static std::unique_ptr<Tessavon> engines[2] = {loadedFrenchEngine(false),
                                                 loadedFrenchEngine(true)};
  return engines[plain ? 1 : 0].get();
}

// What one loaded engine holds, measured in a fresh process before any other engine exists.
struct EngineMemory {
  long long residentGrowth = 0;  // resident set after the load minus before the engine
  long long countedBytes = 0;    // the lexicon, the tables and the indexes, counted
  long long indexBytes = 0;      // of which the indexes
};
EngineMemory engineMemory;

void measureEngineMemory() {
  const long long before = statusBytes("VmRSS:");
  std::unique_ptr<Tessavon> engine = loadedFrenchEngine(false);
  if (!engine) return;
  engineMemory.residentGrowth = statusBytes("VmRSS:") - before;
  long long bytes = static_cast<long long>(sizeof(Tessavon));
  for (const std::string& s : engine->spellings)
    bytes += static_cast<long long>(sizeof s + (s.capacity() > 15 ? s.capacity() + 1 : 0));
  bytes += static_cast<long long>(engine->spellingLengths.capacity() * sizeof(int) +
                                  engine->logFrequencies.capacity() * sizeof(float));
  for (const auto* names : {&engine->bigramNames, &engine->frenchBigramNames})
    bytes += static_cast<long long>(names->capacity() * sizeof(std::string));
  engineMemory.indexBytes = static_cast<long long>(engine->lexiconIndexes().memoryBytes());
  engineMemory.countedBytes = bytes + engineMemory.indexBytes;
}

void seedDraws() {
  platform::seedLibraryRandom(12345);
  seedUniformRandom(-1);
}

void countOneItem(benchmark::State& state, bool plain) {
  Tessavon* engine = sharedEngine(plain);
  if (engine == nullptr) return state.SkipWithError("the French data did not load");
  engine->task = W_Checking;
  int count = 0;
  for (auto _ : state) {
    count = engine->countNeighbours(static_cast<int>(kSixLetterItem.size()), kSixLetterItem);
    benchmark::DoNotOptimize(count);
  }
  state.counters["neighbours"] = count;
  state.counters["entries"] = engine->entryCount;
}

void BM_NeighbourCount_Plain(benchmark::State& state) {
  countOneItem(state, true);
}
BENCHMARK(BM_NeighbourCount_Plain)->Unit(benchmark::kMicrosecond);

void BM_NeighbourCount_Fast(benchmark::State& state) {
  countOneItem(state, false);
}
BENCHMARK(BM_NeighbourCount_Fast)->Unit(benchmark::kMicrosecond);

// Six letters, time limit off, a neighbour range no candidate meets: all 1,000,001 candidates
// are built and every one reaches the neighbour count.
void BM_NonWordSearch_CandidateLimit(benchmark::State& state) {
  Tessavon* engine = sharedEngine(false);
  if (engine == nullptr) return state.SkipWithError("the French data did not load");
  engine->task = NW_Generation;
  engine->nonWordLength = 6;
  engine->timeLimitOn = false;
  engine->heuristicOn = false;
  engine->wildcardOn = engine->forbiddenLettersOn = 0;
  engine->legalBigramConstraintOn = engine->bigramConstraintOn = 0;
  engine->positionalConstraintOn = false;
  engine->neighbourConstraintOn = 1;
  engine->minNeighbours = engine->maxNeighbours = 1000;
  for (auto _ : state) {
    seedDraws();
    engine->run();
  }
  if (!engine->timedOut || engine->candidateCount != engine->maxCandidates + 1)
    state.SkipWithError("the search did not build all its candidates");
  state.counters["candidates"] = engine->candidateCount;
}
BENCHMARK(BM_NonWordSearch_CandidateLimit)->Unit(benchmark::kMillisecond);

// A random six-letter word search whose neighbour range no word meets: all 10 x entryCount
// draws, each six-letter entry drawn reaching the counts.
void BM_WordSearch_Failing(benchmark::State& state) {
  Tessavon* engine = sharedEngine(false);
  if (engine == nullptr) return state.SkipWithError("the French data did not load");
  engine->task = W_Generation;
  engine->wordLength = 6;
  engine->linearSearch = false;
  engine->frequencyConstraintOn = engine->wildcardOn = engine->forbiddenLettersOn = 0;
  engine->bigramConstraintOn = 0;
  engine->neighbourConstraintOn = 1;
  engine->minNeighbours = engine->maxNeighbours = 1000;
  for (auto _ : state) {
    seedDraws();
    engine->run();
  }
  if (engine->wordFound != 0) state.SkipWithError("the search found a word");
  state.counters["draws"] = 10.0 * engine->entryCount;
}
BENCHMARK(BM_WordSearch_Failing)->Unit(benchmark::kMillisecond);

// Opening the language's three files and indexing them.
void BM_LoadLexicon(benchmark::State& state) {
  Tessavon engine(nullptr);
  engine.dataDirectory = programFolder();
  engine.language = French;
  bool loaded = false;
  for (auto _ : state) loaded = engine.openLexicon();
  if (!loaded) return state.SkipWithError("the French data did not load");
  state.counters["entries"] = engine.entryCount;
  state.counters["engine_resident_MB"] = static_cast<double>(engineMemory.residentGrowth) / 1e6;
  state.counters["engine_counted_MB"] = static_cast<double>(engineMemory.countedBytes) / 1e6;
  state.counters["index_counted_MB"] = static_cast<double>(engineMemory.indexBytes) / 1e6;
}
BENCHMARK(BM_LoadLexicon)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // The output pane's benchmarks show a real widget.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  // As the program entry does: the C library prints numbers with a point again.
  std::setlocale(LC_NUMERIC, "C");
  if (!frenchDataPresent(programFolder())) return 1;
  measureEngineMemory();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
