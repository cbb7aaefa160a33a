// Saving the form's settings to a parameter file and loading them back.
#include <cmath>

#include "engine/LexicalCodes.h"
#include "engine/NumberText.h"
#include "engine/Tessavon.h"
#include "interface/MainForm.h"
#include "interface/MainFormSupport.h"
#include "parameters/Parameters.h"
#include "platform/Characters.h"
#include "platform/MessageBox.h"
#include "platform/ShownFileName.h"
#include "platform/qt/Controls.h"

using namespace mainform;

namespace {

// "*" in a record stands for no text and is shown as an empty edit.
std::string shownText(const std::string& recordText) {
  // The reverse happens on saving, where an empty edit leaves the record's own text untouched, so
  // no star has to be typed or is seen.
  return recordText == "*" ? std::string() : recordText;
}

// The name a parameter file is read from or written to, without ".pmf" (the record adds it).
// Only that ending is taken off, so a name like "run.v2" is kept whole.
std::string parameterFileStem(const std::string& chosen) {
  // The case of the ending does not matter: "run.pmf" and "run.PMF" both give "run". Without this
  // step, the ending would be doubled when it is added again.
  if (platform::endsWithIgnoringCase(chosen, ".pmf")) return chosen.substr(0, chosen.size() - 4);
  return chosen;
}

// The item of a language in the language boxes: Dutch, English, German, French.
int languageItem(int language) {
  // These numbers must follow the order in which buildControls fills the language lists. An
  // unknown language gives -1, which the caller takes as a sign to leave the list alone.
  switch (language) {
    case Dutch:
      return 0;
    case English:
      return 1;
    case German:
      return 2;
    case French:
      return 3;
    default:
      return -1;
  }
}

}  // namespace

void TMainForm::LoadParametersButtonClick() {
  // Nothing below, including the use of Engine, is reached until the form reports that it has
  // started up.
  if (!startedUp()) return;
  std::string chosen;
  if (!ParameterOpenDialog.execute(this, chosen)) return;
  Engine->writeLine("     -Reading parameters from file...");
  Parameters parameters;
  // The form is filled only after the whole read has succeeded, so a file that cannot be read
  // leaves the settings on screen as they were.
  if (parameters.readFile(parameterFileStem(chosen)))
    WriteParametersIntoForm(parameters);
  else
    Engine->writeLine("     -ERROR on opening / reading parameter file!");
}

void TMainForm::SaveParametersButtonClick() {
  if (!startedUp()) return;
  std::string chosen;
  if (!ParameterSaveDialog.execute(this, chosen)) return;
  Parameters parameters;
  Engine->writeLine("     -Writing parameters to file...");
  const std::string stem = parameterFileStem(chosen);
  // The form is read and checked before the file is touched, so a rejected entry leaves an
  // existing parameter file unchanged.
  if (!ReadFormIntoParameters(parameters)) {
    Engine->writeLine("     -ERROR while converting parameters!");
    return;
  }
  // Replacing the open log file would leave the log writing to a file that no name reaches.
  const std::string written = stem + ".pmf";
  // The comparison needs the full name with its ending, while writeFile takes the stem.
  if (Engine->isOpenLogFile(written)) {
    platform::showMessage("parameter file is the open log file: " +
                          platform::shownFileName(written));
    Engine->writeLine("     -ERROR on writing file!");
    return;
  }
  if (!parameters.writeFile(stem)) Engine->writeLine("     -ERROR on writing file!");
}

bool TMainForm::ReadFormIntoParameters(Parameters& parameters) {
  // Starting from a reset record matters because the steps below store a bound only when its box
  // is ticked. A constraint that is off keeps the reset values, whatever its edits show, and those
  // edits are not checked.
  parameters.reset();
  parameters.language = Engine->language;
  // The task follows from the page in view and its word / non-word list. On the Options and Batch
  // mode pages neither branch applies, and the task stays as reset() left it.
  if (PageControl->currentWidget() == TabSheet2)
    parameters.task =
        GenerateWNWComboBox->currentText() == QLatin1String("word") ? W_Generation : NW_Generation;
  else if (PageControl->currentWidget() == TabSheet3)
    parameters.task =
        WNWComboBox->currentText() == QLatin1String("word") ? W_Checking : NW_Checking;

  // An empty edit skips the conversion and keeps the record's reset text; only a text that is
  // present and refused stops the save.
  if (!WordEdit->text().isEmpty() &&
      !typedText(WordEdit, "Word / non-word to check", parameters.itemToCheck))
    return false;

  const char* lettersName = "number of letters in word to generate";
  // The length must be 1 to 40, the same range as the spinner. The first call reads the number and
  // the second tests the upper limit on the value just read.
  if (!readUnsigned(&parameters.numberOfLetters, NbLettersEdit, ComparisonMode::higherThan, 0,
                    lettersName) ||
      !checkUnsigned(&parameters.numberOfLetters, NbLettersEdit, ComparisonMode::lessThan, 41,
                     lettersName))
    return false;

  if (NeighbourCheckBox->isChecked()) {
    // The minimum is read first because it is the lower limit for the maximum: with a minimum of
    // 2, a maximum of 2 is accepted and 1 is refused. The constraint is marked as on only after
    // both have passed.
    if (!readUnsigned(&parameters.minNeighbours, MinNbNeighboursEdit, ComparisonMode::higherOrEqual,
                      0, "minimum number of neighbours") ||
        !readUnsigned(&parameters.maxNeighbours, MaxNbNeighboursEdit, ComparisonMode::higherOrEqual,
                      static_cast<int>(parameters.minNeighbours), "maximum number of neighbours"))
      return false;
    parameters.neighbourConstraintOn = true;
  }

  if (CelexCheckBox->isChecked()) {
    if (RawFrequencyShown) {
      float raw = 0;
      if (!readFloat(&raw, MinCelexEdit, ComparisonMode::higherThan, 0, "minimum celex frequency"))
        return false;
      // The record holds logs whichever unit is shown, so a raw 100 is stored as 2. Zero is
      // refused before this point, as it has no logarithm.
      parameters.minLogFrequency = std::log10(raw);
      if (!readFloat(&raw, MaxCelexEdit, ComparisonMode::higherThan, 0, "maximum celex frequency"))
        return false;
      parameters.maxLogFrequency = std::log10(raw);
    } else {
      // The log minimum may be -9999.9, the value that stands for a raw 0, and the maximum must be
      // strictly above the minimum.
      if (!readFloat(&parameters.minLogFrequency, MinCelexEdit, ComparisonMode::higherOrEqual,
                     -9999.9f, "minimum celex frequency") ||
          !readFloat(&parameters.maxLogFrequency, MaxCelexEdit, ComparisonMode::higherThan,
                     parameters.minLogFrequency, "maximum celex frequency"))
        return false;
    }
    parameters.frequencyConstraintOn = true;
  }

  if (BigramCheckBox->isChecked()) {
    // Unlike the neighbour bounds, equal values are refused here: a minimum of 10000 needs a
    // maximum of at least 10001.
    if (!readUnsigned(&parameters.minBigramFrequency, MinBigramEdit, ComparisonMode::higherOrEqual,
                      0, "minimum bigram frequency") ||
        !readUnsigned(&parameters.maxBigramFrequency, MaxBigramEdit, ComparisonMode::higherThan,
                      static_cast<int>(parameters.minBigramFrequency), "maximum bigram frequency"))
      return false;
    parameters.bigramConstraintOn = true;
  }

  if (LegalBigramCheckBox->isChecked()) {
    if (!readUnsigned(&parameters.minLegalBigramFrequency, LegalBigramEdit,
                      ComparisonMode::higherThan, 0, "minimum legal bigram frequency"))
      return false;
    parameters.legalBigramConstraintOn = true;
  }

  if (bigramFirstLastCheckBox->isChecked()) {
    if (!readUnsigned(&parameters.minPositionalBigramFrequency, bigramFirstLastEdit,
                      ComparisonMode::higherOrEqual, 0,
                      "minimum position specific onset / suffix bigram frequency:"))
      return false;
    parameters.positionalConstraintOn = true;
  }

  // A ticked box with an empty edit keeps the record's "no text" marker, which the file can
  // carry and which loads back as an empty edit.
  if (WildCardCheckBox->isChecked()) {
    if (!WildCardEdit->text().isEmpty() &&
        !typedText(WildCardEdit, "Use wildcard", parameters.wildcard))
      return false;
    parameters.wildcardOn = true;
  }
  if (ForbiddenCheckBox->isChecked()) {
    if (!ForbiddenEdit->text().isEmpty() &&
        !typedText(ForbiddenEdit, "Forbidden letter list", parameters.forbiddenLetters))
      return false;
    parameters.forbiddenLettersOn = true;
  }

  parameters.heuristicOn = HeuristicCheckBox->isChecked();
  return true;
}

void TMainForm::WriteParametersIntoForm(const Parameters& parameters) {
  // The lexicon is reopened only when the language differs. The engine's language has to be set
  // before openLexicon is called.
  if (parameters.language != Engine->language) {
    Engine->language = parameters.language;
    Engine->openLexicon();
    const int item = languageItem(parameters.language);
    if (item >= 0) LanguageComboBox->setItemIndex(item);
  }

  switch (parameters.task) {
    case NW_Checking:
      PageControl->setActivePage(TabSheet3);
      WNWComboBox->setItemIndex(1);
      break;
    case NW_Generation:
      PageControl->setActivePage(TabSheet2);
      GenerateWNWComboBox->setItemIndex(1);
      break;
    case W_Checking:
      PageControl->setActivePage(TabSheet3);
      WNWComboBox->setItemIndex(0);
      break;
    case W_Generation:
      PageControl->setActivePage(TabSheet2);
      GenerateWNWComboBox->setItemIndex(0);
      break;
    default:
      PageControl->setActivePage(TabSheet2);
      WNWComboBox->setItemIndex(1);
      break;
  }
  // The handler is called directly after the switch, so it runs for each loaded record, even if
  // the list already showed the right item.
  GenerateWNWComboBoxChange();

  WordEdit->setLatin1Text(shownText(parameters.itemToCheck));
  // The letters' change event proposes default bigram bounds; the record's own are written
  // after it.
  NbLettersEdit->setLatin1Text(std::to_string(parameters.numberOfLetters));
  NeighbourCheckBox->setChecked(parameters.neighbourConstraintOn);
  MinNbNeighboursEdit->setLatin1Text(std::to_string(parameters.minNeighbours));
  MaxNbNeighboursEdit->setLatin1Text(std::to_string(parameters.maxNeighbours));
  CelexCheckBox->setChecked(parameters.frequencyConstraintOn);
  // The unit on screen is kept and the record's logs are converted to fit it: a stored 2 is shown
  // as 100 when raw frequencies are chosen, and as a log otherwise.
  if (RawFrequencyShown) {
    MinCelexEdit->setLatin1Text(frequencyText(std::pow(10.0f, parameters.minLogFrequency)));
    MaxCelexEdit->setLatin1Text(frequencyText(std::pow(10.0f, parameters.maxLogFrequency)));
  } else {
    MinCelexEdit->setLatin1Text(floatToText5(parameters.minLogFrequency));
    MaxCelexEdit->setLatin1Text(floatToText5(parameters.maxLogFrequency));
  }
  BigramCheckBox->setChecked(parameters.bigramConstraintOn);
  MinBigramEdit->setLatin1Text(std::to_string(parameters.minBigramFrequency));
  MaxBigramEdit->setLatin1Text(std::to_string(parameters.maxBigramFrequency));
  LegalBigramCheckBox->setChecked(parameters.legalBigramConstraintOn);
  LegalBigramEdit->setLatin1Text(std::to_string(parameters.minLegalBigramFrequency));
  bigramFirstLastCheckBox->setChecked(parameters.positionalConstraintOn);
  bigramFirstLastEdit->setLatin1Text(std::to_string(parameters.minPositionalBigramFrequency));
  WildCardCheckBox->setChecked(parameters.wildcardOn);
  // The text and its tick are restored separately, so a ticked box with no wildcard comes back
  // ticked and with an empty edit.
  WildCardEdit->setLatin1Text(shownText(parameters.wildcard));
  ForbiddenCheckBox->setChecked(parameters.forbiddenLettersOn);
  ForbiddenEdit->setLatin1Text(shownText(parameters.forbiddenLetters));
  HeuristicCheckBox->setChecked(parameters.heuristicOn);
}
