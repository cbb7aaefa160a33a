// The program entry: the application object titled "Tessavon 1.0", the main window, then the
// About box, and the event loop. An exception that escapes an event handler is shown in a message
// box and the program goes on; one that escapes the entry itself is shown and ends the program.
// When the program's own folder cannot be found, it says so and ends before any window opens.
#include <QApplication>
#include <QMessageBox>
#include <csignal>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "interface/FailureMessage.h"
#include "interface/MainForm.h"
#include "interface/about.h"
#include "platform/MessageBox.h"
#include "platform/ProgramFolder.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/Latin1.h"
#include "platform/qt/QtMessageBox.h"

namespace {

const char* const kTitle = "Tessavon 1.0";

void showCritical(const QString& text) {
  QMessageBox::critical(QApplication::activeWindow(), QString::fromLatin1(kTitle), text);
}

void showException(const std::string& text) {
  if (QApplication::instance() != nullptr) {
    showCritical(QString::fromLocal8Bit(text.c_str()));
  } else {
    std::fprintf(stderr, "%s\n", text.c_str());
  }
}

// Qt lets no exception travel through its event loop. One that a handler throws is shown in a
// message box and the program carries on: a failed action must not end the session.
class Application : public QApplication {
 public:
  Application(int& argc, char** argv) : QApplication(argc, argv) {}

  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
      showException(failureMessage(error, actionOf(receiver)));
    } catch (...) {
      showException("");
    }
    return false;
  }
};

}  // namespace

int main(int argc, char** argv) {
  // A write beyond the system's file size limit (ulimit -f) would end the program with no word
  // and a list cut short; ignored, the write fails as on a full disk and is reported.
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    Application application(argc, argv);
    // Without its own folder the program would read its data files and write its settings
    // somewhere that is not its own, so it does not start.
    std::string reason;
    if (platform::findProgramFolder(reason).empty()) {
      showCritical(platform::qt::fromLatin1(
          "Tessavon cannot find the folder it was started from, where it keeps its data files "
          "and its settings: " +
          reason + "."));
      return 1;
    }
    platform::qt::adoptRegionalSettings();
    platform::qt::installQtMessageBox();
    // No display name: on X the toolkit would append it to every window's title ("About — ...").
    // Message boxes take the application's name as their title all the same.
    QApplication::setApplicationName(QString::fromLatin1(kTitle));

    auto mainForm = std::make_unique<TMainForm>();
    MainForm = mainForm.get();
    auto aboutBox = std::make_unique<TAboutBox>(mainForm.get());
    AboutBox = aboutBox.get();

    mainForm->show();
    application.exec();

    AboutBox = nullptr;
    aboutBox.reset();
    MainForm = nullptr;
    mainForm.reset();
  } catch (const std::exception& error) {
    showException(failureMessage(error, "the program"));
  } catch (...) {
    showException("");
  }
  return 0;
}
