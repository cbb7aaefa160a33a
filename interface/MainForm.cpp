/*
 * Sets up the main window and answers its simplest controls. The constructor prepares the file
 * dialogs and the program folder before it builds the controls; it makes no engine, so a handler
 * that needs one must test for it. Text for the output pane is held in OutputLines and only shown
 * by Output, which is why the destructor has to part the two.
 */
#include "interface/MainForm.h"

#include <QApplication>
#include <QPushButton>

#include "engine/Tessavon.h"
#include "interface/MainFormSupport.h"
#include "interface/OutputMemo.h"
#include "interface/about.h"
#include "parameters/Parameters.h"
#include "platform/ProgramFolder.h"
#include "platform/qt/Controls.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/Latin1.h"

TMainForm* MainForm = nullptr;

namespace {

using Kind = platform::qt::FileDialogRequest::Kind;

platform::qt::FileDialogRequest fileRequest(Kind kind, const char* filter, const char* extension) {
  platform::qt::FileDialogRequest request;
  request.kind = kind;
  request.filter = filter;
  request.defaultExtension = extension;
  request.confirmOverwrite = true;
  return request;
}

// A parameter file is written under the chosen name with ".pmf" at its end, so the dialog
// returns, and asks about, that name.
platform::qt::FileDialogRequest parameterSaveRequest() {
  platform::qt::FileDialogRequest request = fileRequest(Kind::Save, "Parameter files|*.pmf", "pmf");
  request.extensionRequired = true;
  return request;
}

}  // namespace

using mainform::languageCode;

// A dialog that ends without a choice leaves the remembered name as it was.
bool TMainForm::FileDialog::execute(QWidget* parent, std::string& fileName) {
  if (!platform::qt::runFileDialog(parent, request_, fileName)) return false;
  request_.initialFileName = fileName;
  return true;
}

TMainForm::TMainForm(QWidget* owner)
    : QWidget(owner),
      FontDialog(QApplication::font()),
      SaveDialog(fileRequest(Kind::Save, "Text files|*.prn|All files|*.*", "prn")),
      LogSaveDialog(fileRequest(Kind::Save, "Text files|*.prn|All files|*.*", "prn")),
      ParameterOpenDialog(fileRequest(Kind::Open, "Parameter files|*.pmf", "pmf")),
      ParameterSaveDialog(parameterSaveRequest()),
      BatchOpenDialog(fileRequest(Kind::Open, "Batch files|*.mfi", "")),
      programFolder_(platform::qt::programFolder()) {
  setObjectName("MainForm");
  setWindowTitle("Tessavon 1.0");
  buildControls();
}

TMainForm::~TMainForm() {
  // The pane's model dies with this object, before Qt destroys the view.
  if (Output != nullptr) Output->attach(nullptr);
  // Not left to the member destructors: OutputLines is declared after the engines and the
  // parameter set, so it would be destroyed before them, although they write to it.
  FreeEnginesAndParameters();
}

// ---------------------------------------------------------------- small handlers

void TMainForm::LogFileCheckBoxClick() {
  const bool on = LogFileCheckBox->isChecked();
  FileNameEdit->setEnabled(on);
  LogButton->setEnabled(on);
}

void TMainForm::ClearButtonClick() {
  // Empties the model rather than the widget, which merely displays it.
  OutputLines.clear();
}

void TMainForm::BitBtn1Click() {
  close();
}

void TMainForm::FormatOutputButtonClick() {
  if (FontDialog.execute(this)) Output->setFont(FontDialog.font());
}

void TMainForm::AboutButtonClick() {
  if (AboutBox != nullptr) AboutBox->exec();
}

void TMainForm::ListFileButtonClick() {
  std::string chosen;
  if (SaveDialog.execute(this, chosen))
    ListFileEdit->setText(platform::qt::fileNameFromBytes(chosen));
  // Runs after a cancelled dialog too, since browsing may have changed the current directory;
  // names without a folder are then resolved from the program folder again.
  platform::enterFolder(programFolder_);
}

void TMainForm::LogButtonClick() {
  std::string chosen;
  if (LogSaveDialog.execute(this, chosen))
    FileNameEdit->setText(platform::qt::fileNameFromBytes(chosen));
  platform::enterFolder(programFolder_);
}

void TMainForm::CrossLanguageCheckBoxClick() {
  CrossLanguageComboBox->setEnabled(CrossLanguageCheckBox->isChecked());
}

// Does nothing while there is no second engine. Choosing the language it already has returns
// early, which spares reopening the lexicon; otherwise the language is set first, because
// openLexicon is given no argument to tell it which one to open.
void TMainForm::CrossLanguageComboBoxChange() {
  if (!CrossLanguageEngine) return;
  const int second = languageCode(CrossLanguageComboBox->currentText());
  if (second == CrossLanguageEngine->language) return;
  CrossLanguageEngine->language = second;
  CrossLanguageEngine->openLexicon();
}

void TMainForm::BitBtn2Click() {
  platform::qt::openManual(HelpURL);
}
