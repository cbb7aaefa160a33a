// The run buttons of the Generation and Checking pages.
#include <QPushButton>

#include "engine/LexicalCodes.h"
#include "engine/Tessavon.h"
#include "interface/MainForm.h"
#include "interface/MainFormSupport.h"
#include "parameters/Parameters.h"
#include "platform/qt/Controls.h"
#include "platform/qt/HeldInput.h"

using mainform::languageCode;
using mainform::latin1;

// Starts the engine from the run buttons, after choosing its task and reading the form into it.
// The task goes in first, since the reading branches on it, and a refused box means no run.
// runGeneration serves both generation buttons and marks the run through Generating and the
// button's caption, putting both back whether the form was accepted or refused. CheckButtonClick
// may run a second engine after the first, with settings copied from it and another language.
void TMainForm::runGeneration(QPushButton* button, const char* restingCaption, int wordTask,
                              int nonWordTask, const char* wordCaption,
                              const char* nonWordCaption) {
  if (!startedUp()) return;
  // Clicks made while the run holds the window are dropped at its end, not run as new requests.
  const platform::qt::HeldInputDiscarder discarder;
  if (Generating) {
    Generating = false;
    button->setText(latin1(restingCaption));
    return;
  }
  Generating = true;
  const bool words = GenerateWNWComboBox->currentText() == QLatin1String("word");
  button->setText(latin1(words ? wordCaption : nonWordCaption));
  // The window takes no input during a run; the running caption is painted before it starts.
  button->repaint();
  Engine->task = words ? wordTask : nonWordTask;
  if (ReadFormIntoEngine()) Engine->run();
  button->setText(latin1(restingCaption));
  Generating = false;
}

void TMainForm::GenerateButtonClick() {
  runGeneration(GenerateButton, "Generate!", W_Generation, NW_Generation, "generating word...",
                "generating non-words...");
}

void TMainForm::GenerateListButtonClick() {
  runGeneration(GenerateListButton, "Generate list!", W_Generation_List, NW_Generation_List,
                "generating words...", "generating non-words...");
}

void TMainForm::CheckButtonClick() {
  if (!startedUp()) return;
  const platform::qt::HeldInputDiscarder discarder;
  Engine->task = WNWComboBox->currentText() == QLatin1String("word") ? W_Checking : NW_Checking;
  if (!ReadFormIntoEngine()) return;
  if (!CrossLanguageCheckBox->isChecked()) {
    Engine->run();
    return;
  }
  const int second = languageCode(CrossLanguageComboBox->currentText());
  // With equal codes the second run is left out: a line in the output says so, and the ordinary
  // check still runs.
  if (second == Engine->language) {
    Engine->writeLine("     -no cross language neighbour search between identical languages!");
    Engine->run();
    return;
  }
  // The settings are copied at each cross-language check, so the second engine follows the form as
  // just read. Its language is set after the copy, so that the copy cannot undo it.
  CrossLanguageEngine->copySettings(*Engine);
  CrossLanguageEngine->language = second;
  if (!CrossLanguageEngine->isLexiconLoaded()) CrossLanguageEngine->openLexicon();
  Engine->writeLine("     -cross language neighbour search:");
  Engine->writeLine("      ************** LANGUAGE 1 **************");
  Engine->run();
  Engine->writeLine("      ************** LANGUAGE 2 **************");
  CrossLanguageEngine->run();
}

void TMainForm::GenerateWNWComboBoxChange() {
  const bool words = GenerateWNWComboBox->currentIndex() == 0;
  for (QWidget* control :
       std::initializer_list<QWidget*>{CelexCheckBox, MinCelexEdit, Label11, MaxCelexEdit, Label12})
    control->setEnabled(words);
  // Greying leaves ticks and text as they are, and ReadFormIntoEngine reads the time, first / last
  // bigram and heuristic controls for word generation too.
  for (QWidget* control : std::initializer_list<QWidget*>{
           LegalBigramCheckBox, LegalBigramEdit, UpDown6, bigramFirstLastCheckBox,
           bigramFirstLastEdit, UpDown7, TimeCheckBox, TimeEdit, Label13, HeuristicCheckBox})
    control->setEnabled(!words);
}
