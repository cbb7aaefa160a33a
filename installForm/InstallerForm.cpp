#include "installForm/InstallerForm.h"

#include <pwd.h>
#include <unistd.h>

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "engine/DataFiles.h"
#include "installForm/PrepareCelex.h"
#include "platform/MessageBox.h"
#include "platform/PathLookup.h"
#include "platform/qt/DesignScale.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/Latin1.h"

TInstallerForm* InstallerForm = nullptr;

namespace {

struct Step {
  const char* label;
  const char* input;  // below the CD-ROM's folder
  LanguageCode language;
};

constexpr Step kSteps[] = {
    {"preprocessing English celex file...", "english/efl/EFL.CD", English},
    {"preprocessing Dutch celex file...", "dutch/dfl/DFL.CD", Dutch},
    {"preprocessing German celex file...", "german/gfl/GFL.CD", German},
};

// A folder where the CD-ROM seems to be mounted already (its English file is found below it), to
// start the chooser with; empty when there is none.
std::string mountedCdFolder() {
  namespace fs = std::filesystem;
  // Searched in this order, and the first match wins, so a mount below the user's own folder is
  // preferred to one directly under /media or /mnt.
  std::vector<fs::path> roots;
  // The account's name from the system, not from the environment, which the program never reads.
  if (const passwd* account = getpwuid(getuid());
      account != nullptr && account->pw_name != nullptr && *account->pw_name != '\0') {
    roots.push_back(fs::path("/media") / account->pw_name);
    roots.push_back(fs::path("/run/media") / account->pw_name);
  }
  roots.push_back("/media");
  roots.push_back("/mnt");
  for (const fs::path& root : roots) {
    std::error_code error;
    // The error_code overloads keep a missing or unreadable root from throwing: the loop then ends
    // at once and the next root is tried. increment overwrites the code, so a failed test of one
    // entry does not stop the walk.
    for (fs::directory_iterator it(root, error), last; !error && it != last; it.increment(error)) {
      if (!it->is_directory(error)) continue;
      const std::string folder = it->path().string();
      if (fs::is_regular_file(platform::findPathIgnoringCase(folder, kSteps[0].input), error))
        return folder;
    }
  }
  return std::string();
}

QHBoxLayout* row(std::initializer_list<QWidget*> widgets, int indent = 0, bool stretch = true) {
  auto* layout = new QHBoxLayout;
  layout->setContentsMargins(indent, 0, 0, 0);
  layout->setSpacing(0);
  for (QWidget* widget : widgets) layout->addWidget(widget);
  if (stretch) layout->addStretch(1);
  return layout;
}

}  // namespace

TInstallerForm::TInstallerForm(QWidget* owner)
    : QDialog(owner),
      ProgressBar(new QProgressBar(this)),
      Label2(new QLabel("Progress: ", this)),
      GoButton(new QPushButton("3. Go!", this)),
      TaskLabel(new QLabel("TaskLabel", this)),
      FolderEdit(new platform::qt::Edit(this)),
      FolderButton(new QPushButton("browse...", this)),
      Label1(new QLabel("2. Select Celex cd-rom drive:", this)),
      Label3(new QLabel("1. Insert the Celex cd-rom in your cd-rom drive", this)),
      Label4(new QLabel("Please complete the following steps in order to prepare ", this)),
      Label5(new QLabel("Tessavon 1.0 for its first use:", this)),
      Label6(new QLabel("NOTE: if you want to skip this installation procedure, ", this)),
      Label7(new QLabel("please close this window and consult the ", this)),
      ManualLabel(new platform::qt::LinkLabel("online manual", QColor(0, 0, 128), QColor(128, 0, 0),
                                              this)) {
  setWindowTitle("Preparing for first use...");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setModal(true);

  ProgressBar->setRange(0, 100);
  ProgressBar->setValue(0);
  ProgressBar->setTextVisible(false);
  FolderEdit->setToolTip("The folder where the Celex cd-rom is mounted");
  GoButton->setDefault(true);

  // The designed places, scaled to the font: the texts start 16 pixels in, the steps 31, the
  // progress bar 9; the blocks (introduction, steps, note, progress) share the height that the
  // font leaves over.
  const platform::qt::DesignScale scale = platform::qt::designScale(font());
  const int textIndent = scale.width(16 - 9);
  const int stepIndent = scale.width(31 - 9);
  FolderEdit->setMinimumWidth(scale.width(60));
  auto* folderRow = new QHBoxLayout;
  folderRow->setContentsMargins(stepIndent, 0, 0, 0);
  folderRow->addWidget(Label1);
  folderRow->addWidget(FolderEdit, 1);
  folderRow->addWidget(FolderButton);
  auto* goRow = new QHBoxLayout;
  goRow->setContentsMargins(stepIndent, 0, 0, 0);
  goRow->addWidget(GoButton, 1);

  // The controls sit in an area that scrolls them on a screen too small for the window.
  auto* controls = new QWidget;
  auto* layout = new QVBoxLayout(controls);
  controlsLayout_ = layout;
  layout->setContentsMargins(scale.width(9), scale.height(12), scale.width(9), scale.height(12));
  layout->setSpacing(scale.height(3));
  layout->addLayout(row({Label4}, textIndent));
  layout->addLayout(row({Label5}, textIndent));
  layout->addSpacing(scale.height(14));
  layout->addStretch(1);
  layout->addLayout(row({Label3}, stepIndent));
  layout->addLayout(folderRow);
  layout->addLayout(goRow);
  layout->addSpacing(scale.height(6));
  layout->addStretch(1);
  layout->addLayout(row({Label6}, stepIndent));
  layout->addLayout(row({Label7, ManualLabel}, stepIndent));
  layout->addSpacing(scale.height(10));
  layout->addStretch(1);
  layout->addLayout(row({Label2, TaskLabel}));
  layout->addWidget(ProgressBar);
  platform::qt::fillWithScrollingArea(this, controls);

  // The progress bar comes first but takes no focus: the keyboard starts on "3. Go!", then goes
  // to the folder and its button.
  GoButton->setFocus();
  setTabOrder(GoButton, FolderEdit);
  setTabOrder(FolderEdit, FolderButton);

  connect(GoButton, &QPushButton::clicked, this, &TInstallerForm::GoButtonClick);
  connect(FolderButton, &QPushButton::clicked, this, &TInstallerForm::FolderButtonClick);
  connect(ManualLabel, &platform::qt::LinkLabel::clicked, this, &TInstallerForm::ManualLabelClick);

  FolderEdit->setText(platform::qt::fileNameFromBytes(mountedCdFolder()));
  TaskLabel->setText(QString());
  HelpURL = platform::qt::builtInManualAddress();
  TargetFolder = platform::qt::programFolder();

  // The designed size; a font whose texts would not fit there widens the window instead. On a
  // screen that cannot hold it, the window takes what the screen has and its controls scroll.
  layout->activate();
  const QSize designed = scale.size(313, 270).expandedTo(controls->minimumSizeHint());
  const platform::qt::ScreenFit fit =
      platform::qt::fitOnScreen(designed, QGuiApplication::primaryScreen());
  setFixedSize(fit.size);
  // Where it fits, the window opens in the middle of its owner, as a dialog does.
  if (!fit.fits) move(fit.position);
}

TInstallerForm::~TInstallerForm() = default;

void TInstallerForm::setChoicesEnabled(bool enabled) {
  GoButton->setEnabled(enabled);
  FolderEdit->setEnabled(enabled);
  FolderButton->setEnabled(enabled);
}

void TInstallerForm::showTask(const QString& text) {
  TaskLabel->setText(text);
  // The label takes the width of its new text now, not at the next turn of the event loop,
  // which a long conversion may not reach for seconds: painted at its old width it would show
  // nothing of the text.
  controlsLayout_->activate();
  repaint();
  emit taskTextChanged(text);
}

void TInstallerForm::GoButtonClick() {
  if (converting_) return;
  const std::string folder = platform::qt::fileNameToBytes(FolderEdit->text());

  converting_ = true;
  setChoicesEnabled(false);
  ProgressSeam progress;
  progress.resetBar = [this] { ProgressBar->setValue(0); };
  progress.stepBar = [this] {
    ProgressBar->setValue(std::min(ProgressBar->value() + 1, 100));
    ProgressBar->repaint();
  };
  progress.setTaskText = [this](const std::string& text) {
    showTask(platform::qt::fromLatin1(text));
  };
  progress.processPendingEvents = [] { platform::qt::processPendingEvents(); };
  auto converter = std::make_unique<PrepareCelex>(progress);

  Installed = false;
  for (const Step& step : kSteps) {
    showTask(step.label);
    const std::string input = platform::findPathIgnoringCase(folder, step.input);
    const std::string lexicon = TargetFolder + dataFiles::filesOf(step.language).lexicon;
    if (!converter->convertLexicon(input, lexicon, step.language)) {
      Installed = false;
      converter.reset();
      converting_ = false;
      setChoicesEnabled(true);
      platform::showMessage("Error encountered while installing Celex files!");
      return;
    }
  }
  Installed = true;
  showTask("Finished!");
  converter.reset();
  converting_ = false;
  setChoicesEnabled(true);
  accept();
}

void TInstallerForm::ManualLabelClick() {
  platform::qt::openManual(HelpURL);
}

void TInstallerForm::FolderButtonClick() {
  if (converting_) return;
  platform::qt::FileDialogRequest request;
  request.kind = platform::qt::FileDialogRequest::Kind::Folder;
  request.title = "Celex cd-rom folder";
  request.initialFileName = platform::qt::fileNameToBytes(FolderEdit->text());
  std::string folder;
  if (platform::qt::runFileDialog(this, request, folder))
    FolderEdit->setText(platform::qt::fileNameFromBytes(folder));
}

void TInstallerForm::closeEvent(QCloseEvent* event) {
  if (converting_) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

void TInstallerForm::reject() {
  // Escape calls reject without a close event, so the test in closeEvent alone would not hold it
  // back.
  if (converting_) return;
  QDialog::reject();
}
