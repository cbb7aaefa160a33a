// The files the data preparation writes are the files the engine loads: each language's
// converted table loads whole, with its entries, bigram counts and positional counts.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "engine/DataFiles.h"
#include "engine/NumberText.h"
#include "engine/Tessavon.h"
#include "installForm/PrepareCelex.h"
#include "tests/installForm/InstallFixtures.h"
#include "tests/support/EngineHarness.h"

namespace {

using install_testing::fixture;
using install_testing::lexiconName;

// The converter and the engine each declare their own limits; if one of them changes alone, the
// build stops here instead of a table near the limit behaving differently on the two sides.
static_assert(PrepareCelex::kMaxEntries == Tessavon::kMaxEntries);
static_assert(PrepareCelex::kMaxSpellingLength == Tessavon::kMaxSpellingLength);

// Both sides meet in one temporary folder: the converter writes under the name lexiconName gives
// for the language, and a new engine pointed at that folder reads it back.
class PreparedDataLoadTest : public ::testing::Test {
 protected:
  // Converts the table into the data folder and loads it in a new engine; false when either
  // fails.
  bool convertAndLoad(const std::string& table, int language) {
    PrepareCelex converter;
    if (!converter.convertLexicon(table, h.dir.file(lexiconName(language)), language)) return false;
    // Each call replaces the engine, so counts and entries of a language loaded earlier cannot
    // satisfy the checks for the next one.
    h.engine = std::make_unique<Tessavon>(&h.pane);
    // The folder and the language have to be set before openLexicon, which takes no arguments.
    h.engine->dataDirectory = h.dir.path();
    h.engine->language = language;
    return h.engine->openLexicon() && h.engine->isLexiconLoaded();
  }
  // Returns the first matching line, so the pane has to be cleared between loads or the count of
  // an earlier language would be found. Without a match the empty string makes the comparison
  // fail.
  std::string countLine() const {
    for (const std::string& line : h.pane.lines())
      if (line.rfind("          +Number of ", 0) == 0) return line;
    return "";
  }
  // Row and column of a bigram in the loaded language's tables.
  std::pair<size_t, size_t> cellOf(const std::string& bigram) const {
    // The position of a letter in the alphabet of the language is its row or column. A letter
    // outside that alphabet gives npos, which is no valid index, so callers must pass bigrams of
    // the loaded language.
    const std::string letters = dataFiles::alphabetOf(h.engine->language);
    return {letters.find(bigram[0]), letters.find(bigram[1])};
  }
  int firstCount(const std::string& bigram) const {
    auto [a, b] = cellOf(bigram);
    return h.engine->firstBigramTable[a][b];
  }
  int lastCount(const std::string& bigram) const {
    auto [a, b] = cellOf(bigram);
    return h.engine->lastBigramTable[a][b];
  }

  testing_support::EngineHarness h;
};

struct LoadCase {
  int language;
  const char* table;
  const char* source;
  int entries;
  int secondEntry;  // index of an entry whose spelling and log frequency are checked
  const char* spelling;
  float logFrequency;
  const char* bigram;
  // Expected counts from three separate tables: the total, the first-position table and the
  // last-position table.
  int bigramCount, first, last;
};

TEST_F(PreparedDataLoadTest, TheEngineLoadsEachConvertedTable) {
  const LoadCase cases[] = {
      {English, "EFL.CD", "Celex", 6, 4, "bath_chair", 0.0f, "ba", 3, 2, 0},
      {Dutch, "DFL.CD", "Celex", 5, 3, "de_jure", 0.0f, "aa", 3, 2, 0},
      {German, "GFL.CD", "Celex", 5, 1, "bank", 1.716f, "an", 1, 0, 0},
      {French, "lexique-small.tsv", "Lexique", 7, 5, "\xE9t\xE9", 2.3979f, "\xE9t", 1, 1, 0},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.table);
    h.pane.clear();
    ASSERT_TRUE(convertAndLoad(fixture(c.table), c.language));
    // The expected number goes through the engine's own formatter, so its layout matches that of
    // the line in the pane.
    EXPECT_EQ(countLine(), std::string("          +Number of ") + c.source +
                               " lines read: " + unsignedToText5(c.entries));
    EXPECT_EQ(h.engine->entryCount, c.entries);
    EXPECT_EQ(h.engine->spellings[c.secondEntry], c.spelling);
    // strlen counts bytes, which equals letters here because spellings are held in ISO 8859-1:
    // "\xE9t\xE9" has length 3.
    EXPECT_EQ(h.engine->spellingLengths[c.secondEntry], static_cast<int>(std::strlen(c.spelling)));
    EXPECT_NEAR(h.engine->logFrequencies[c.secondEntry], c.logFrequency, 1e-4);
    const auto [a, b] = cellOf(c.bigram);
    // French has its own tables with 39 letters a side, the other languages share tables of 26.
    // The names lie in one flat array, row by row, so the index is row * 39 + column or row * 26 +
    // column.
    if (c.language == French) {
      EXPECT_EQ(h.engine->frenchBigramNames[a * 39 + b], c.bigram);
      EXPECT_EQ(h.engine->frenchBigramTable[a][b], c.bigramCount);
    } else {
      EXPECT_EQ(h.engine->bigramNames[a * 26 + b], c.bigram);
      EXPECT_EQ(h.engine->bigramTable[a][b], c.bigramCount);
    }
    EXPECT_EQ(firstCount(c.bigram), c.first);
    EXPECT_EQ(lastCount(c.bigram), c.last);
  }
  EXPECT_TRUE(h.messages.messages().empty());
}

// One line of each language's table around the given spelling.
std::string tableLine(int language, const std::string& spelling) {
  // The spelling goes in unescaped. The French table separates its columns by tabs and starts with
  // a header line, which must not be counted as an entry.
  switch (language) {
    case Dutch:
      return "1\\" + spelling + "\\10\\0\\25.3\\1.42\\\n";
    case English:
      return "1\\" + spelling + "\\0\\0\\0\\0.0\\0\\2.0\\0.0\\0\\0\\0.0\n";
    case German:
      return "1\\" + spelling + "\\1\\0\\2.0\\0.3\\0\\0\\0.0\\0\\0\\0.0\\\n";
    default:
      return "ortho\tphon\tlemme\tcgram\tgenre\tnombre\tfreqlemlivres\tfreqlivres\tcgramortho\n" +
             spelling + "\t\t\tNOM\t\t\t\t2.0\tNOM\n";
  }
}

// A spelling the engine could not read back is refused by the conversion, so that it is not
// found out at every later start; whatever the conversion accepts, the engine loads in silence.
TEST_F(PreparedDataLoadTest, WhatTheConverterAcceptsTheEngineLoads) {
  // Control characters that count as white space are to be refused wherever they stand, while a
  // blank inside a spelling and the no-break space are accepted. The French rows use no tab, since
  // there it would end the column.
  const struct {
    const char* name;
    int language;
    std::string spelling;
    bool converts;
  } cases[] = {
      {"Dutch tab at the end", Dutch, "aap\t", false},
      {"Dutch vertical tab at the end", Dutch, "aap\v", false},
      {"Dutch form feed inside", Dutch, "a\fp", false},
      {"English tab first", English, "\taap", false},
      {"English form feed at the end", English, "aap\f", false},
      {"German vertical tab at the end", German, "aap\v", false},
      {"French vertical tab at the end", French, "aap\v", false},
      {"French form feed inside", French, "a\fp", false},
      {"Dutch blank", Dutch, "de jure", true},
      {"English no-break space", English, "a\xA0p", true},
      {"French blank", French, "pomme de terre", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes what an earlier case of the same language left, so that the check for a missing file
    // below speaks for this conversion.
    std::filesystem::remove(h.dir.file(lexiconName(c.language)));
    h.dir.write("table.txt", tableLine(c.language, c.spelling));
    PrepareCelex converter;
    const bool converted = converter.convertLexicon(
        h.dir.file("table.txt"), h.dir.file(lexiconName(c.language)), c.language);
    EXPECT_EQ(converted, c.converts);
    if (!converted) {
      // A refused table must leave no output behind, not even a partial one.
      EXPECT_FALSE(h.dir.exists(lexiconName(c.language)));
      continue;
    }
    Tessavon engine(&h.pane);
    engine.dataDirectory = h.dir.path();
    engine.language = c.language;
    EXPECT_TRUE(engine.openLexicon());
    EXPECT_EQ(engine.entryCount, 1);
  }
  EXPECT_TRUE(h.messages.messages().empty());
}

TEST_F(PreparedDataLoadTest, TheEngineLoadsTheFrenchDataOfTheTableThatComesWithTheProgram) {
  ASSERT_TRUE(convertAndLoad(TESSAVON_FRENCH_TABLE, French));
  EXPECT_EQ(countLine(), "          +Number of Lexique lines read: 142694");
  EXPECT_EQ(h.engine->entryCount, 142694);
  EXPECT_EQ(h.engine->spellings[0], "a");
  // 1520 is 38 * 39 + 38, the last of the 39 * 39 = 1521 names, so this checks that the table is
  // filled to its end.
  EXPECT_EQ(h.engine->frenchBigramNames[1520], "\xF9\xF9");
  EXPECT_TRUE(h.messages.messages().empty());
}

}  // namespace
