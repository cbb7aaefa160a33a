// Loads any bytes as a language's three data files: the first byte picks the language, the rest
// is cut into the lexicon, the bigram file and the positional file. The bigram file is usually
// the well-formed one, so that the lexicon and positional readers are reached often.
#include <fuzzer/FuzzedDataProvider.h>

#include "engine/DataFiles.h"
#include "engine/Tessavon.h"
#include "fuzz/FuzzSupport.h"

namespace {

std::string wellFormedBigrams(int language) {
  const std::string alphabet = dataFiles::alphabetOf(language);
  std::string text;
  for (char a : alphabet)
    for (char b : alphabet)
      text += std::string{a, b} + "\t" + std::to_string((a * 7 + b) % 97) + "\n";
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  const int language = 1 + input.ConsumeIntegralInRange<int>(0, 3);
  const bool ownBigrams = input.ConsumeBool();
  std::string lexicon = input.ConsumeRandomLengthString(1 << 16);
  std::string positional = input.ConsumeRandomLengthString(1 << 16);
  std::string bigrams =
      ownBigrams ? input.ConsumeRemainingBytesAsString() : wellFormedBigrams(language);
  const dataFiles::LanguageFiles& files = dataFiles::filesOf(language);
  fuzzing::writeScratchFile(files.lexicon, lexicon);
  fuzzing::writeScratchFile(files.bigrams, bigrams);
  fuzzing::writeScratchFile(files.positional, positional);

  Tessavon engine(nullptr);
  engine.dataDirectory = fuzzing::scratchFolder();
  engine.language = language;
  if (engine.openLexicon() && engine.entryCount > 0) {
    // A loaded lexicon must also take the counts of one of its own entries without harm.
    engine.task = W_Checking;
    const std::string& entry = engine.spellings[0];
    const int length = static_cast<int>(entry.size());
    engine.countNeighbours(length, entry);
    engine.sumBigramFrequencies(length - 1, entry);
  }
  return 0;
}
