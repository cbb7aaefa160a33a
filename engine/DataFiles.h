// The language data files as their writer (the data preparation) and their reader (the engine)
// both know them: each language's name and three file names, the alphabets that number the
// bigrams, the capacities and what a spelling may hold. Neither side spells any of these itself,
// so that every file the preparation writes is one the engine loads.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/LexicalCodes.h"
#include "platform/Characters.h"

namespace dataFiles {

// A lexicon holds at most this many entries, each spelling at most this many characters.
constexpr int kMaxEntries = 250000;
constexpr int kMaxSpellingLength = 49;

// Dutch, English and German number their bigrams over a to z; French over a to z followed by
// its accented letters (ISO 8859-1) in this order. Bigram number = first index * size + second.
constexpr int kLatinLetters = 26;
constexpr int kFrenchLetters = 39;
inline constexpr char kFrenchAlphabet[kFrenchLetters + 1] =
    "abcdefghijklmnopqrstuvwxyz\xFC\xE9\xE2\xE0\xE7\xEA\xEB\xE8\xEF\xEE\xF4\xFB\xF9";
constexpr int kLatinBigrams = kLatinLetters * kLatinLetters;
constexpr int kFrenchBigrams = kFrenchLetters * kFrenchLetters;

struct LanguageFiles {
  const char* name;     // as the window, the parameter files and the load report name it
  const char* lexicon;  // the three files, in the data folder
  const char* bigrams;
  const char* positional;
  const char* source;  // the database the lexicon comes from, as the load report names it
};

inline constexpr LanguageFiles kLanguages[] = {
    {"Dutch", "celexDUT.txt", "bigrDUT.txt", "biposDUT.txt", "Celex"},
    {"English", "celexENG.txt", "bigrENG.txt", "biposENG.txt", "Celex"},
    {"French", "celexFRE.txt", "bigrFRE.txt", "biposFRE.txt", "Lexique"},
    {"German", "celexGER.txt", "bigrGER.txt", "biposGER.txt", "Celex"},
};

constexpr bool isLanguage(int language) {
  return language >= Dutch && language <= German;
}

// language must be one of the four (isLanguage).
constexpr const LanguageFiles& filesOf(int language) {
  return kLanguages[static_cast<std::size_t>(language - Dutch)];
}
constexpr const char* languageName(int language) {
  return filesOf(language).name;
}

constexpr int alphabetSize(int language) {
  return language == French ? kFrenchLetters : kLatinLetters;
}
inline std::string alphabetOf(int language) {
  return std::string(kFrenchAlphabet, static_cast<std::size_t>(alphabetSize(language)));
}

// A lexicon spelling that begins with a capital A to Z is read with A to Z lowered; any other
// spelling is read as it stands.
constexpr bool isReadLowered(std::string_view spelling) {
  return !spelling.empty() && spelling[0] >= 'A' && spelling[0] <= 'Z';
}

// White space as the C library's readers see it, whatever the locale: it separates the fields of
// a data-file line, so no field holds it.
constexpr bool isFieldSpace(char c) {
  return platform::isCSpace(c);
}

// A lexicon spelling is 1 to kMaxSpellingLength characters without white space (a blank inside
// an entry is written "_"). Empty when the spelling may stand on a lexicon line, otherwise what
// keeps it off one.
inline std::string spellingProblem(std::string_view spelling) {
  if (spelling.empty()) return "an empty spelling";
  if (spelling.size() > static_cast<std::size_t>(kMaxSpellingLength))
    return "a spelling of more than " + std::to_string(kMaxSpellingLength) + " characters";
  for (char c : spelling) {
    if (!isFieldSpace(c)) continue;
    static constexpr const char* kNames[] = {"a blank",        "a tab",       "a line feed",
                                             "a vertical tab", "a form feed", "a carriage return"};
    constexpr std::string_view kSpaces = " \t\n\v\f\r";
    return std::string("a spelling that holds ") + kNames[kSpaces.find(c)];
  }
  return std::string();
}

}  // namespace dataFiles
