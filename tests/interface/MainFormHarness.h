// A main window started in a temporary program folder, with every platform seam faked: the
// message box records, the clock stands still, the library draws are scripted, file dialogs and
// the browser are answered by the test (a question before overwriting a file is answered yes
// unless the test queued another answer), and a first-use window is closed as soon as it shows.
//
//   MainFormHarness h;
//   h.writeLanguage(LexiconFixture(Dutch).add("huis", 2.0));
//   TMainForm& form = h.start();            // FirstUse=0 unless a settings text is given
//   EXPECT_EQ(form.MinBigramEdit->latin1Text(), "10000");
#pragma once

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/LexicalCodes.h"
#include "installForm/InstallerForm.h"
#include "interface/MainForm.h"
#include "platform/qt/Controls.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/Dialogs.h"
#include "tests/support/Fakes.h"
#include "tests/support/LexiconFixture.h"
#include "tests/support/QtApp.h"

namespace testing_support {

using Lines = std::vector<std::string>;

// The small Dutch lexicon the window starts on in most tests: huis with two neighbours.
inline LexiconFixture smallDutchLexicon() {
  LexiconFixture fixture(Dutch);
  fixture.add("huis", 2.0).add("muis", 1.0).add("huid", 1.5);
  return fixture;
}

class MainFormHarness {
 public:
  MainFormHarness() : workingDirectory_(QDir::currentPath()) {
    qtApplication();
    installerCloser_.setInterval(0);
    QObject::connect(&installerCloser_, &QTimer::timeout, [this] {
      if (InstallerForm != nullptr && InstallerForm->isVisible()) {
        ++installerShown;
        InstallerForm->done(QDialog::Rejected);
      }
    });
    installerCloser_.start();
    platform::qt::setFileDialogHandler(
        [this](const platform::qt::FileDialogRequest& request, std::string& name) {
          dialogRequests.push_back(request);
          if (dialogAnswers.empty()) return false;
          name = dialogAnswers.front();
          dialogAnswers.pop_front();
          return !name.empty();
        });
    platform::qt::setOverwriteQuestionHandler([this](const std::string& name) {
      overwriteQuestions.push_back(name);
      if (overwriteAnswers.empty()) return true;
      const bool yes = overwriteAnswers.front();
      overwriteAnswers.pop_front();
      return yes;
    });
    platform::qt::setAddressOpener([this](const std::string& address) {
      openedAddresses.push_back(address);
      return browserTakesAddresses;
    });
  }

  ~MainFormHarness() {
    if (form) form->close();
    form.reset();
    installerCloser_.stop();
    platform::qt::setFileDialogHandler(nullptr);
    platform::qt::setOverwriteQuestionHandler(nullptr);
    platform::qt::setAddressOpener(nullptr);
    // The browse buttons move the current directory into the temporary folder.
    QDir::setCurrent(workingDirectory_);
  }

  void writeSettings(const std::string& text) { dir.write("tessavon.ini", text); }
  void writeLanguage(const LexiconFixture& fixture) { fixture.writeTo(dir); }

  // Builds the window and shows it, which runs the start-up.
  TMainForm& start(const char* settings = "[StartUp]\nFirstUse=0\n") {
    if (settings != nullptr) writeSettings(settings);
    form = std::make_unique<TMainForm>();
    form->setProgramFolder(dir.path());
    form->setAttribute(Qt::WA_DontShowOnScreen);
    form->show();
    QApplication::processEvents();
    return *form;
  }

  // Answers the next file dialog with a name; an empty name cancels it.
  void answerDialog(const std::string& name) { dialogAnswers.push_back(name); }

  // Lines written to the pane since the last mark (all lines when never marked).
  void mark() { marked_ = form->OutputLines.lineCount(); }
  Lines newLines() const {
    const Lines& all = form->OutputLines.lines();
    return Lines(all.begin() + std::min<std::ptrdiff_t>(marked_, all.size()), all.end());
  }

  RecordingMessageBox messages;
  FakeClock clock;
  ScriptedRandom random;
  TempDir dir;
  std::unique_ptr<TMainForm> form;
  int installerShown = 0;
  std::deque<std::string> dialogAnswers;
  std::vector<platform::qt::FileDialogRequest> dialogRequests;
  std::deque<bool> overwriteAnswers;
  std::vector<std::string> overwriteQuestions;
  std::vector<std::string> openedAddresses;
  bool browserTakesAddresses = true;  // false: a desktop without a browser

 private:
  QString workingDirectory_;
  QTimer installerCloser_;
  std::ptrdiff_t marked_ = 0;
};

}  // namespace testing_support
