// The main window: four pages of task settings on the left (Options, Generation, Checking,
// Batch mode), the output pane on the right. It owns the two engines and the persistent
// parameter set from its first showing until it closes, and every run starts from one of its
// handlers.
// Its sources, one concern each: MainForm.cpp (construction and the small handlers),
// MainFormControls.cpp, MainFormStartUp.cpp, MainFormReading.cpp, MainFormFrequencyUnits.cpp,
// MainFormRun.cpp, MainFormBatch.cpp and MainFormParameters.cpp.
#pragma once

#include <QWidget>
#include <memory>
#include <string>

#include "platform/OutputPane.h"
#include "platform/qt/Dialogs.h"

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
namespace platform::qt {
class CheckBox;
class ComboBox;
class CommandComboBox;
class Edit;
class PageControl;
class UpDown;
}  // namespace platform::qt
class OutputMemo;
class Parameters;
class Tessavon;

class TMainForm : public QWidget {
 public:
  // A file dialog that opens on the name it returned last.
  class FileDialog {
   public:
    explicit FileDialog(platform::qt::FileDialogRequest request) : request_(std::move(request)) {}
    bool execute(QWidget* parent, std::string& fileName);
    const platform::qt::FileDialogRequest& request() const { return request_; }

   private:
    platform::qt::FileDialogRequest request_;
  };

  explicit TMainForm(QWidget* owner = nullptr);
  ~TMainForm() override;

  // ---- Components, in the form's declaration order (Qt owns them) ----
  OutputMemo* Output = nullptr;
  QPushButton* ClearButton = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QPushButton* AboutButton = nullptr;
  platform::qt::PageControl* PageControl = nullptr;
  QWidget* TabSheet1 = nullptr;
  QWidget* TabSheet2 = nullptr;
  QWidget* TabSheet3 = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label3 = nullptr;
  platform::qt::ComboBox* LanguageComboBox = nullptr;
  platform::qt::CheckBox* LogFileCheckBox = nullptr;
  platform::qt::Edit* FileNameEdit = nullptr;
  platform::qt::CheckBox* DetailedOutputCheckBox = nullptr;
  QGroupBox* GroupBox3 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* Label7 = nullptr;
  QLabel* Label8 = nullptr;
  QLabel* Label9 = nullptr;
  QLabel* Label10 = nullptr;
  QLabel* Label11 = nullptr;
  QLabel* Label12 = nullptr;
  QLabel* Label14 = nullptr;
  platform::qt::ComboBox* GenerateWNWComboBox = nullptr;
  platform::qt::Edit* NbLettersEdit = nullptr;
  platform::qt::UpDown* UpDown1 = nullptr;
  platform::qt::CheckBox* NeighbourCheckBox = nullptr;
  platform::qt::Edit* MinNbNeighboursEdit = nullptr;
  platform::qt::Edit* MaxNbNeighboursEdit = nullptr;
  platform::qt::UpDown* UpDown2 = nullptr;
  platform::qt::UpDown* UpDown3 = nullptr;
  platform::qt::CheckBox* BigramCheckBox = nullptr;
  platform::qt::Edit* MinBigramEdit = nullptr;
  platform::qt::Edit* MaxBigramEdit = nullptr;
  platform::qt::CheckBox* CelexCheckBox = nullptr;
  platform::qt::Edit* MinCelexEdit = nullptr;
  platform::qt::Edit* MaxCelexEdit = nullptr;
  platform::qt::CheckBox* LegalBigramCheckBox = nullptr;
  platform::qt::Edit* LegalBigramEdit = nullptr;
  platform::qt::CheckBox* WildCardCheckBox = nullptr;
  platform::qt::Edit* WildCardEdit = nullptr;
  platform::qt::UpDown* UpDown6 = nullptr;
  platform::qt::CheckBox* ForbiddenCheckBox = nullptr;
  platform::qt::Edit* ForbiddenEdit = nullptr;
  platform::qt::CheckBox* bigramFirstLastCheckBox = nullptr;
  platform::qt::Edit* bigramFirstLastEdit = nullptr;
  platform::qt::UpDown* UpDown7 = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  platform::qt::Edit* WordEdit = nullptr;
  platform::qt::ComboBox* WNWComboBox = nullptr;
  QLabel* Label15 = nullptr;
  platform::qt::FontDialog FontDialog;
  QPushButton* FormatOutputButton = nullptr;
  platform::qt::CheckBox* TimeCheckBox = nullptr;
  platform::qt::Edit* TimeEdit = nullptr;
  QLabel* Label13 = nullptr;
  platform::qt::CheckBox* HeuristicCheckBox = nullptr;
  platform::qt::UpDown* UpDown8 = nullptr;
  QLabel* Label16 = nullptr;
  QFrame* Panel1 = nullptr;
  QLabel* Label17 = nullptr;
  platform::qt::Edit* NbWordsInListEdit = nullptr;
  QLabel* Label18 = nullptr;
  QLabel* Label19 = nullptr;
  platform::qt::Edit* ListFileEdit = nullptr;
  QPushButton* ListFileButton = nullptr;
  platform::qt::CheckBox* ListDetailsCheckBox = nullptr;
  // The list file's dialog; the log file has its own, so that neither proposes the other's
  // name and a list is not written over the log by a slip.
  FileDialog SaveDialog;
  FileDialog LogSaveDialog;
  QPushButton* LogButton = nullptr;
  QPushButton* LoadParametersButton = nullptr;
  QPushButton* SaveParametersButton = nullptr;
  FileDialog ParameterOpenDialog;
  FileDialog ParameterSaveDialog;
  QWidget* TabSheet4 = nullptr;
  QFrame* Panel2 = nullptr;
  platform::qt::CommandComboBox* CommandComboBox = nullptr;
  QLabel* Label20 = nullptr;
  QLabel* Label21 = nullptr;
  platform::qt::Edit* BatchEdit = nullptr;
  QPushButton* BatchButton = nullptr;
  FileDialog BatchOpenDialog;
  platform::qt::ComboBox* LogRawFrequencyComboBox = nullptr;
  platform::qt::ComboBox* CrossLanguageComboBox = nullptr;
  QLabel* Label22 = nullptr;
  platform::qt::CheckBox* CrossLanguageCheckBox = nullptr;
  QPushButton* BitBtn2 = nullptr;
  QLabel* Label23 = nullptr;
  platform::qt::ComboBox* SearchTypeComboBox = nullptr;
  QLabel* Label24 = nullptr;
  platform::qt::ComboBox* BreakComboBox = nullptr;
  QPushButton* GenerateButton = nullptr;
  QPushButton* GenerateListButton = nullptr;
  QPushButton* CheckButton = nullptr;
  QPushButton* BitBtn3 = nullptr;

  // ---- Own members ----
  bool FirstUse = false;
  bool Generating = false;
  bool RawFrequencyShown = false;
  std::unique_ptr<Tessavon> Engine;
  std::unique_ptr<Tessavon> CrossLanguageEngine;
  std::string LastLogFileName;
  std::unique_ptr<Parameters> BatchParameters;
  std::string HelpURL;

  // The lines of the output pane, which the engines and the parameter set write and `Output`
  // shows.
  platform::OutputPane OutputLines;

  // The program's folder (with its trailing "/"): the engines' data, the settings file and the
  // current directory after the list and log dialogs. The executable's folder unless a test
  // points the window elsewhere before it is first shown.
  const std::string& programFolder() const { return programFolder_; }
  void setProgramFolder(const std::string& folder) { programFolder_ = folder; }

  // ---- Event handlers ----
  void FormShow();
  void FormClose();
  void LogFileCheckBoxClick();
  void ClearButtonClick();
  void BitBtn1Click();
  void FormatOutputButtonClick();
  void PageControlChanging(bool& allowChange);
  void LanguageComboBoxChange();
  void NbLettersEditChange();
  void GenerateButtonClick();
  void GenerateListButtonClick();
  void CheckButtonClick();
  void GenerateWNWComboBoxChange();
  void ListFileButtonClick();
  void LogButtonClick();
  void CrossLanguageCheckBoxClick();
  void CrossLanguageComboBoxChange();
  void BitBtn2Click();
  void LogRawFrequencyComboBoxChange();
  void CommandComboBoxKeyPress(char& key);
  void BatchButtonClick();
  void BitBtn3Click();
  void LoadParametersButtonClick();
  void SaveParametersButtonClick();
  void AboutButtonClick();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildControls();
  bool ReadFormIntoEngine();
  void SetDefaultBigramBounds();
  bool RunInstaller();
  void readSettingsAndRunInstaller();
  void FreeEnginesAndParameters();
  bool ReadFormIntoParameters(Parameters& parameters);
  void WriteParametersIntoForm(const Parameters& parameters);

  void runGeneration(QPushButton* button, const char* restingCaption, int wordTask, int nonWordTask,
                     const char* wordCaption, const char* nonWordCaption);
  void runRequestedTask();
  // The runs need both engines and the parameter set; after a start-up that could not make
  // them, the run handlers do nothing.
  bool startedUp() const;

  bool shownOnce_ = false;
  std::string programFolder_;
};

// The main window, set by the program entry.
extern TMainForm* MainForm;
