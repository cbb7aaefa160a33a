// Converts any bytes as one of the four input tables (the first byte picks the language), and
// whenever the conversion succeeds, loads what it wrote: the engine must load every line of it
// without a message, or the preparation would report success for data no start can use.
#include <cstdio>
#include <cstdlib>

#include "engine/DataFiles.h"
#include "engine/Tessavon.h"
#include "fuzz/FuzzSupport.h"
#include "installForm/PrepareCelex.h"
#include "platform/MessageBox.h"
#include "platform/OutputPane.h"
#include "platform/TextFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int language = 1 + data[0] % 4;
  const std::string input =
      fuzzing::writeScratchFile("table.cd", fuzzing::asText(data + 1, size - 1));
  const std::string lexicon = fuzzing::scratchFolder() + dataFiles::filesOf(language).lexicon;
  PrepareCelex converter;
  if (!converter.convertLexicon(input, lexicon, language)) return 0;

  std::string message;
  platform::setMessageHandler([&message](const std::string& text) {
    if (message.empty()) message = text;
  });
  platform::OutputPane pane;
  Tessavon engine(&pane);
  engine.dataDirectory = fuzzing::scratchFolder();
  engine.language = language;
  const bool loaded = engine.openLexicon();
  platform::setMessageHandler([](const std::string&) {});

  std::vector<std::string> lines;
  platform::loadTextLines(lexicon, lines);
  if (!loaded || !message.empty() || engine.entryCount != static_cast<int>(lines.size())) {
    std::fprintf(stderr, "the conversion succeeded but the engine %s: %s\n",
                 loaded ? "did not load every line" : "refused the files", message.c_str());
    std::abort();
  }
  return 0;
}
