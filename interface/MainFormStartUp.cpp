// Start-up and shut-down: the engines, the settings file, the first-use window and the
// form's first state.
#include <QPushButton>
#include <QShowEvent>
#include <exception>
#include <functional>

#include "engine/Tessavon.h"
#include "installForm/InstallerForm.h"
#include "interface/FailureMessage.h"
#include "interface/MainForm.h"
#include "interface/MainFormSupport.h"
#include "parameters/Parameters.h"
#include "platform/MessageBox.h"
#include "platform/ProgramFolder.h"
#include "platform/SettingsFile.h"
#include "platform/qt/Controls.h"
#include "platform/qt/Desktop.h"

namespace {

// Start-up goes on past a step that fails: the failure is shown and the next step runs.
void runStep(const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception& error) {
    platform::showMessage(failureMessage(error, "a step of the start-up"));
  } catch (...) {
    platform::showMessage("unexpected error during start-up");
  }
}

// The window opens with the focus on the first control of the shown page, in the keyboard's
// order, so that typing starts there and not in the output pane. The window is not active yet;
// the control takes the focus when it becomes active.
void focusShownPage(platform::qt::PageControl* pages) {
  QWidget* page = pages->currentWidget();
  if (page == nullptr) return;
  for (QWidget* w = page->nextInFocusChain(); w != nullptr && w != page;
       w = w->nextInFocusChain()) {
    if (page->isAncestorOf(w) && w->isEnabled() && w->isVisibleTo(page) &&
        (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) {
      w->setFocus(Qt::OtherFocusReason);
      return;
    }
  }
}

}  // namespace

using mainform::languageCode;

void TMainForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (shownOnce_) return;
  shownOnce_ = true;
  FormShow();
}

void TMainForm::closeEvent(QCloseEvent* event) {
  FormClose();
  QWidget::closeEvent(event);
}

void TMainForm::FormShow() {
  runStep([this] { LastLogFileName.clear(); });
  runStep([this] {
    Engine = std::make_unique<Tessavon>(&OutputLines);
    Engine->dataDirectory = programFolder_;
    // Made before the language is set: it holds the data folder, no language and no data.
    CrossLanguageEngine = std::make_unique<Tessavon>(*Engine);
  });
  runStep([this] { readSettingsAndRunInstaller(); });
  runStep([this] { BatchParameters = std::make_unique<Parameters>(&OutputLines); });
  runStep([this] {
    if (!Engine) return;
    Engine->language = languageCode(LanguageComboBox->currentText());
    Engine->openLexicon();
  });
  runStep([this] {
    CelexCheckBox->setChecked(false);
    NeighbourCheckBox->setChecked(true);
    BigramCheckBox->setChecked(false);
    ForbiddenCheckBox->setChecked(false);
    DetailedOutputCheckBox->setChecked(false);
    LogFileCheckBox->setChecked(false);
    WildCardCheckBox->setChecked(false);
    LegalBigramCheckBox->setChecked(true);
    bigramFirstLastCheckBox->setChecked(true);
    TimeCheckBox->setChecked(true);
    HeuristicCheckBox->setChecked(false);
    FileNameEdit->setEnabled(LogFileCheckBox->isChecked());
    LogButton->setEnabled(LogFileCheckBox->isChecked());
    RawFrequencyShown = false;
    CrossLanguageComboBox->setEnabled(CrossLanguageCheckBox->isChecked());
    GenerateWNWComboBoxChange();
    Generating = false;
  });
  runStep([this] {
    if (Engine) SetDefaultBigramBounds();
  });
  runStep([this] { focusShownPage(PageControl); });
}

void TMainForm::readSettingsAndRunInstaller() {
  platform::SettingsFile settings(programFolder_ + platform::kSettingsFileName);
  // A settings file that cannot be read counts as missing: every value takes its default.
  FirstUse = true;
  HelpURL = platform::qt::builtInManualAddress();
  runStep([&] { FirstUse = settings.readBool("StartUp", "FirstUse", true); });
  runStep([&] { HelpURL = settings.readString("Help", "HelpURL", HelpURL); });
  if (!FirstUse) return;
  bool installed = false;
  runStep([&] { installed = RunInstaller(); });
  runStep([&] {
    if (!settings.writeBool("StartUp", "FirstUse", !installed))
      platform::showMessage(settings.writeError());
  });
}

bool TMainForm::RunInstaller() {
  InstallerForm = new TInstallerForm(this);
  InstallerForm->HelpURL = HelpURL;
  InstallerForm->TargetFolder = programFolder_;
  InstallerForm->exec();
  const bool installed = InstallerForm->Installed;
  delete InstallerForm;
  InstallerForm = nullptr;
  return installed;
}

void TMainForm::FormClose() {
  FreeEnginesAndParameters();
}

bool TMainForm::startedUp() const {
  return Engine && CrossLanguageEngine && BatchParameters;
}

void TMainForm::FreeEnginesAndParameters() {
  BatchParameters.reset();
  Engine.reset();
  CrossLanguageEngine.reset();
}
