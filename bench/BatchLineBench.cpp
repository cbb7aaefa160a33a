// Timings of the batch command interpreter on one long line of short commands, as a batch file
// or a paste into the command box may hand it over, over the line's length: the time a line takes
// grows in proportion to its length.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "parameters/Parameters.h"

namespace {

// A line of the given length made of valid commands, with the doubled blanks and tabs that the
// split trims away.
std::string longLine(std::int64_t length) {
  const std::string commands = "-n 6  -neighbor 2\t 10 -heuristic ";
  std::string line;
  line.reserve(static_cast<std::size_t>(length) + commands.size());
  while (static_cast<std::int64_t>(line.size()) < length) line += commands;
  line.resize(static_cast<std::size_t>(length));
  return line;
}

void BM_BatchLine(benchmark::State& state) {
  const std::string line = longLine(state.range(0));
  Parameters record;
  for (auto _ : state) benchmark::DoNotOptimize(record.executeCommandLine(line));
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BatchLine)
    ->RangeMultiplier(2)
    ->Range(128 << 10, 2 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
