// Timings of the output pane with the real widget on the screen (the offscreen platform when no
// other is chosen): a batch line holding one long unknown token, which the error line echoes
// whole, and a long run of short lines through the engine's sink, which trims the pane as it
// goes. Each timing includes the events the window handles afterwards (layout and painting).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <string>

#include "engine/Tessavon.h"
#include "interface/OutputMemo.h"
#include "parameters/Parameters.h"

namespace {

// The pane as the main window shows it: a line model mirrored by the memo, at the window's
// smallest size.
struct ShownPane {
  platform::OutputPane lines;
  OutputMemo memo;

  ShownPane() {
    memo.resize(378, 480);
    memo.attach(&lines);
    memo.show();
    QApplication::processEvents();
  }
  ~ShownPane() { memo.attach(nullptr); }

  void clear() {
    lines.clear();
    QApplication::processEvents();
  }
};

// One batch line of a single unknown token of the given length.
void BM_PaneLongBatchLine(benchmark::State& state) {
  const std::string line(static_cast<size_t>(state.range(0)), 'x');
  ShownPane pane;
  Parameters record(&pane.lines);
  for (auto _ : state) {
    state.PauseTiming();
    pane.clear();
    state.ResumeTiming();
    record.executeCommandLine(line);
    QApplication::processEvents();
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PaneLongBatchLine)
    ->Arg(128 << 10)
    ->Arg(1 << 20)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// Short result lines, as a long run writes them, through the engine.
void BM_PaneShortLines(benchmark::State& state) {
  ShownPane pane;
  Tessavon engine(&pane.lines);
  const std::string line = "+Found nonword which meets specified criteria: vaues";
  for (auto _ : state) {
    state.PauseTiming();
    pane.clear();
    state.ResumeTiming();
    for (int64_t i = 0; i < state.range(0); ++i) engine.writeLine(line);
    QApplication::processEvents();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PaneShortLines)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
