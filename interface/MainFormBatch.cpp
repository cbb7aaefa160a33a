// The batch mode page: one command line at a time, or a whole batch file.
#include "engine/Tessavon.h"
#include "interface/MainForm.h"
#include "parameters/BatchFile.h"
#include "parameters/Parameters.h"
#include "platform/MessageBox.h"
#include "platform/ShownFileName.h"
#include "platform/qt/Controls.h"
#include "platform/qt/HeldInput.h"
#include "platform/qt/Latin1.h"

void TMainForm::runRequestedTask() {
  if (!BatchParameters->goRequested) return;
  Engine->applyParameters(*BatchParameters);
  Engine->run();
  BatchParameters->goRequested = false;
}

void TMainForm::CommandComboBoxKeyPress(char& key) {
  if (!startedUp()) return;
  if (key != 13) return;
  const platform::qt::HeldInputDiscarder discarder;
  const QString typed = CommandComboBox->currentText();
  key = 0;
  if (!platform::qt::fitsLatin1(typed)) {
    platform::showMessage(
        std::string("the text in \"Command line\" holds characters that "
                    "Tessavon cannot use (only ISO 8859-1 text is accepted)"));
    return;
  }
  const std::string line = platform::qt::toLatin1(typed);
  CommandComboBox->addToHistory(line);
  if (BatchParameters->executeCommandLine(line))
    runRequestedTask();
  else
    OutputLines.appendLine("");
  CommandComboBox->setLatin1Text("");
}

void TMainForm::BitBtn3Click() {
  if (!startedUp()) return;
  const platform::qt::HeldInputDiscarder discarder;
  if (BatchEdit->text().isEmpty()) {
    platform::showMessage("Please provide a batch file to execute!");
    return;
  }
  const std::string name = platform::qt::fileNameToBytes(BatchEdit->text());
  // Read a line at a time, so that a file of any size runs in little memory.
  if (!runBatchFile(*BatchParameters, name, [this] { runRequestedTask(); })) {
    platform::showMessage("could not open " + platform::shownFileName(name));
    BatchParameters->writeLine("     -ERROR on opening batch file: " +
                               platform::shownFileName(name));
  }
}

void TMainForm::BatchButtonClick() {
  std::string chosen;
  if (BatchOpenDialog.execute(this, chosen)) {
    // The dialog has made the file's folder the current directory, so that names without a
    // folder in the batch file are taken from there.
    BatchEdit->setText(platform::qt::fileNameFromBytes(chosen));
  }
}
