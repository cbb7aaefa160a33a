// One engine with every platform seam faked: a recorded message box, a still clock, scripted
// library draws, its own output pane and a temporary data folder. For tests that link the
// engine; header only, so that the support library itself stays free of the engine.
//
//   EngineHarness h;
//   ASSERT_TRUE(h.load(LexiconFixture::fromLexiconFile(2, engineFixturePath("celexENG.txt"))));
//   h.mark();
//   h.engine->checkItem(...);
//   EXPECT_EQ(h.newLines(), (Lines{...}));
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/Tessavon.h"
#include "platform/OutputPane.h"
#include "tests/support/Fakes.h"
#include "tests/support/LexiconFixture.h"

namespace testing_support {

using Lines = std::vector<std::string>;

class EngineHarness {
 public:
  explicit EngineHarness(std::uint32_t milliseconds = 0, std::time_t calendar = 1000000000)
      : clock(milliseconds, calendar), engine(std::make_unique<Tessavon>(&pane)) {
    engine->dataDirectory = dir.path();
  }

  // Writes the fixture's files into the data folder and loads its language.
  bool load(const LexiconFixture& fixture) {
    fixture.writeTo(dir);
    engine->language = fixture.language();
    return engine->openLexicon();
  }

  // Lines written to the pane since the last mark (all lines when never marked).
  void mark() { marked_ = pane.lineCount(); }
  Lines newLines() const {
    const Lines& all = pane.lines();
    return Lines(all.begin() + std::min<std::ptrdiff_t>(marked_, all.size()), all.end());
  }

  RecordingMessageBox messages;
  FakeClock clock;
  ScriptedRandom random;
  TempDir dir;
  platform::OutputPane pane;
  std::unique_ptr<Tessavon> engine;

 private:
  std::ptrdiff_t marked_ = 0;
};

}  // namespace testing_support
