// The first-use window: the user names the folder where the CELEX CD-ROM is mounted and presses
// "3. Go!", which converts the English, Dutch and German lemma frequency files found below it
// (without regard to letter case) into the program's data files, with a progress bar and a task
// label; the folder starts as the first mount point under /media, /run/media or /mnt that holds
// the English file, when there is one. `Installed` tells the caller whether all three were
// converted. While a conversion runs, "3. Go!", the folder chooser and closing the window are
// refused, so that no second conversion can start over the first.
#pragma once

#include <QDialog>
#include <string>

#include "platform/qt/Controls.h"

class QCloseEvent;
class QLabel;
class QLayout;
class QProgressBar;
class QPushButton;

class TInstallerForm : public QDialog {
  Q_OBJECT
 public:
  explicit TInstallerForm(QWidget* owner = nullptr);
  ~TInstallerForm() override;

  // The controls, for the caller and for tests.
  QProgressBar* ProgressBar;
  QLabel* Label2;
  QPushButton* GoButton;
  QLabel* TaskLabel;
  platform::qt::Edit* FolderEdit;  // the folder of the CD-ROM, in place of a drive letter
  QPushButton* FolderButton;       // "browse..." for FolderEdit
  QLabel* Label1;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;
  QLabel* Label6;
  QLabel* Label7;
  platform::qt::LinkLabel* ManualLabel;

  // The address ManualLabel opens; the built-in manual until the caller sets its own.
  std::string HelpURL;
  // True once English, Dutch and German have all been converted.
  bool Installed = false;
  // Where the data files go: the program's folder (with its trailing "/"); tests point it
  // elsewhere.
  std::string TargetFolder;

  bool converting() const { return converting_; }

 signals:
  // Each new text of TaskLabel, the window's own steps and the converter's alike.
  void taskTextChanged(const QString& text);

 public slots:
  void GoButtonClick();
  void ManualLabelClick();
  void FolderButtonClick();
  // Escape and the close box end up here; refused while converting.
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void setChoicesEnabled(bool enabled);
  void showTask(const QString& text);

  bool converting_ = false;
  // The layout of the window's controls, inside the area that scrolls them on a small screen.
  QLayout* controlsLayout_ = nullptr;
};

// The window while it exists (set and cleared by the main window).
extern TInstallerForm* InstallerForm;
