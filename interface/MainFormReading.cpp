// Reading the form into the engine before a run or a change of page, and the bigram bounds
// proposed for the language and the number of letters.
#include <cmath>

#include "engine/LexicalCodes.h"
#include "engine/Tessavon.h"
#include "interface/DefaultBigramBounds.h"
#include "interface/MainForm.h"
#include "interface/MainFormSupport.h"
#include "platform/NumberFormat.h"
#include "platform/qt/Controls.h"
#include "platform/qt/Latin1.h"

using namespace mainform;

// Copies the main form's controls into the engine's settings, so that a run works from checked
// values. ReadFormIntoEngine goes through the boxes in a fixed order and stops at the first one
// refused, which also stops the run or page change that asked for it. The engine's task must be
// set beforehand, as it decides which boxes are read. The change handlers also work the other way:
// a new language or letter count puts proposed bigram bounds into the form, which reach the engine
// at a later reading.
void TMainForm::SetDefaultBigramBounds() {
  int letters = 0;
  try {
    letters = platform::textToInt(NbLettersEdit->latin1Text());
  } catch (const platform::ConversionError&) {
    // The change of the letters box proposes the bounds for five letters.
    NbLettersEdit->setText("5");
    return;
  }
  auto proposal = defaultBigramBounds(Engine->language, letters);
  // Without a proposal for this language and length, the bounds already in the boxes stay.
  if (!proposal) return;
  MinBigramEdit->setLatin1Text(proposal->minimum);
  MaxBigramEdit->setLatin1Text(proposal->maximum);
}

void TMainForm::NbLettersEditChange() {
  if (Engine) SetDefaultBigramBounds();
}

void TMainForm::LanguageComboBoxChange() {
  if (!Engine) return;
  // The language is set before the lexicon is opened, and the bounds come last because they are
  // looked up by the engine's new language.
  Engine->language = languageCode(LanguageComboBox->currentText());
  Engine->openLexicon();
  SetDefaultBigramBounds();
}

// False means that a box was refused. The fields read before it already hold their new values and
// the later ones still their old, so the caller must not start a run on the mixture.
bool TMainForm::ReadFormIntoEngine() {
  Tessavon& engine = *Engine;
  engine.detailedOutput = DetailedOutputCheckBox->isChecked();
  engine.linearSearch = SearchTypeComboBox->currentText() != QLatin1String("Random");
  engine.breakOnFailure = BreakComboBox->currentText() == QLatin1String("Break");

  if (LogFileCheckBox->isChecked()) {
    const std::string name = platform::qt::fileNameToBytes(FileNameEdit->text());
    // The form is read at page changes as well as before runs, so the file is opened again only
    // when its name differs. The name is stored after the opening, so an opening that throws is
    // tried again at the next reading.
    if (name != LastLogFileName) {
      engine.openLogFile(name);
      LastLogFileName = name;
    }
  }

  if (TimeCheckBox->isChecked()) {
    if (!readUnsigned(&engine.timeLimitSeconds, TimeEdit, ComparisonMode::higherThan, 0,
                      "maximum allowed search time"))
      return false;
    engine.timeLimitOn = true;
  } else {
    engine.timeLimitOn = false;
  }

  if (ForbiddenCheckBox->isChecked()) {
    if (ForbiddenEdit->text().isEmpty()) {
      engine.forbiddenLettersOn = 0;
      return refuse("please enter forbidden letters...");
    }
    std::string letters;
    if (!typedText(ForbiddenEdit, "Forbidden letter list", letters)) return false;
    engine.forbiddenLetters = letters;
    engine.forbiddenLettersOn = 1;
  } else {
    engine.forbiddenLettersOn = 0;
    engine.forbiddenLetters.clear();
  }

  const int task = engine.task;
  // A check needs only the settings above and the item itself. It returns here, so the generation
  // constraints below keep what the last reading gave them.
  if (task == NW_Checking || task == W_Checking) {
    if (WordEdit->text().isEmpty()) return refuse("please enter a word / non-word...");
    std::string item;
    if (!typedText(WordEdit, "Word / non-word to check", item)) return false;
    engine.itemToCheck = item;
    return true;
  }

  const bool wordTask = task == W_Generation || task == W_Generation_List;
  const bool nonWordTask = task == NW_Generation || task == NW_Generation_List;
  const bool listTask = task == W_Generation_List || task == NW_Generation_List;
  if (wordTask) {
    const char* name = "number of letters in word to generate";
    // Together the two tests allow 1 to 40 letters: 41 passes the first and is refused by the
    // second. The length must be stored before the wildcard is compared with it below.
    if (!readInt(&engine.wordLength, NbLettersEdit, ComparisonMode::higherThan, 0, name) ||
        !checkInt(&engine.wordLength, NbLettersEdit, ComparisonMode::lessThan, 41, name))
      return false;
    if (CelexCheckBox->isChecked()) {
      // Raw bounds are stored as base-10 logarithms, so a typed 100 becomes 2. Both must be above
      // 0, as 0 has no finite logarithm.
      if (LogRawFrequencyComboBox->currentIndex() == 1) {
        float raw = 0;
        if (!readFloat(&raw, MinCelexEdit, ComparisonMode::higherThan, 0,
                       "minimum celex frequency"))
          return false;
        engine.minLogFrequency = std::log10(raw);
        if (!readFloat(&raw, MaxCelexEdit, ComparisonMode::higherThan, 0,
                       "maximum celex frequency"))
          return false;
        engine.maxLogFrequency = std::log10(raw);
      } else {
        // Logarithms may be negative, as 0.1 per million gives -1, so the lower limit lies far
        // below zero. The minimum is read first because it is the bound for the maximum, which
        // must be greater: 1.5 with 1.5 is refused.
        if (!readFloat(&engine.minLogFrequency, MinCelexEdit, ComparisonMode::higherOrEqual,
                       -9999.9f, "minimum celex frequency (log /million)") ||
            !readFloat(&engine.maxLogFrequency, MaxCelexEdit, ComparisonMode::higherThan,
                       engine.minLogFrequency, "maximum celex frequency (log /million)"))
          return false;
      }
      engine.frequencyConstraintOn = 1;
    } else {
      engine.frequencyConstraintOn = 0;
      engine.minLogFrequency = 0;
      engine.maxLogFrequency = 0;
    }
  } else if (nonWordTask) {
    const char* name = "number of letters in non-word to generate";
    if (!readInt(&engine.nonWordLength, NbLettersEdit, ComparisonMode::higherThan, 0, name) ||
        !checkInt(&engine.nonWordLength, NbLettersEdit, ComparisonMode::lessThan, 41, name))
      return false;
    if (LegalBigramCheckBox->isChecked()) {
      if (!readLong(&engine.minLegalBigramFrequency, LegalBigramEdit, ComparisonMode::higherThan, 0,
                    "minimum legal bigram frequency"))
        return false;
      engine.legalBigramConstraintOn = 1;
    } else {
      engine.legalBigramConstraintOn = 0;
      engine.minLegalBigramFrequency = 0;
    }
  }
  if (listTask) {
    if (ListFileEdit->text().isEmpty()) return refuse("please provide an output file name!");
    engine.listFileName = platform::qt::fileNameToBytes(ListFileEdit->text());
    engine.listDetails = ListDetailsCheckBox->isChecked();
    if (!readUnsigned(&engine.listLength, NbWordsInListEdit, ComparisonMode::higherThan, 0,
                      "number of words / non-words to generate"))
      return false;
  }

  // Equal bounds are accepted here, such as 3 and 3, unlike the bigram bounds below, where the
  // maximum must be greater.
  if (NeighbourCheckBox->isChecked()) {
    if (!readInt(&engine.minNeighbours, MinNbNeighboursEdit, ComparisonMode::higherOrEqual, 0,
                 "minimum number of neighbours") ||
        !readInt(&engine.maxNeighbours, MaxNbNeighboursEdit, ComparisonMode::higherOrEqual,
                 engine.minNeighbours, "maximum number of neighbours"))
      return false;
    engine.neighbourConstraintOn = 1;
  } else {
    engine.neighbourConstraintOn = 0;
    engine.minNeighbours = 0;
    engine.maxNeighbours = 0;
  }

  if (BigramCheckBox->isChecked()) {
    if (!readLong(&engine.minBigramFrequency, MinBigramEdit, ComparisonMode::higherOrEqual, 0,
                  "minimum bigram frequency") ||
        !readLong(&engine.maxBigramFrequency, MaxBigramEdit, ComparisonMode::higherThan,
                  engine.minBigramFrequency, "maximum bigram frequency"))
      return false;
    engine.bigramConstraintOn = 1;
  } else {
    engine.bigramConstraintOn = 0;
    engine.minBigramFrequency = 0;
    engine.maxBigramFrequency = 0;
  }

  if (bigramFirstLastCheckBox->isChecked()) {
    if (!readInt(&engine.minPositionalBigramFrequency, bigramFirstLastEdit,
                 ComparisonMode::higherOrEqual, 0,
                 "minimum position specific onset / suffix bigram frequency:"))
      return false;
    engine.positionalConstraintOn = true;
  } else {
    engine.positionalConstraintOn = false;
    engine.minPositionalBigramFrequency = 0;
  }

  if (WildCardCheckBox->isChecked()) {
    std::string pattern;
    if (!typedText(WildCardEdit, "Use wildcard", pattern)) return false;
    // The pattern is Latin-1 text with one byte a character, so its size can be compared with the
    // letter count: for 5 letters, a pattern of 4 is refused.
    const int letters = wordTask ? engine.wordLength : engine.nonWordLength;
    if ((wordTask || nonWordTask) && static_cast<int>(pattern.size()) != letters)
      return refuse("wildcard does not match required number of letters!");
    engine.wildcard = pattern;
    engine.wildcardOn = 1;
  } else {
    engine.wildcardOn = 0;
    engine.wildcard.clear();
  }

  engine.heuristicOn = HeuristicCheckBox->isChecked();
  return true;
}

// A refused box keeps the user on the page. With no engine there is nothing to read into, and the
// page may change.
void TMainForm::PageControlChanging(bool& allowChange) {
  allowChange = Engine ? ReadFormIntoEngine() : true;
}
