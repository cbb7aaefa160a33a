// Renders each page of the main window, the first-use window and the About box to PNG files in
// the folder given as the first argument, at the windows' minimum sizes and at a larger size.
// Meant for the offscreen platform: nothing is shown on a screen, and message boxes go to stderr.
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTemporaryDir>
#include <cstdio>
#include <fstream>
#include <string>

#include "installForm/InstallerForm.h"
#include "interface/MainForm.h"
#include "interface/about.h"
#include "platform/MessageBox.h"
#include "platform/qt/Controls.h"

namespace {

void save(QWidget& window, const QString& folder, const QString& name) {
  QApplication::processEvents();
  const QString path = folder + "/" + name + ".png";
  if (!window.grab().save(path)) std::fprintf(stderr, "could not write %s\n", qPrintable(path));
  std::printf("%s  %dx%d\n", qPrintable(path), window.width(), window.height());
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(folder);
  platform::setMessageHandler(
      [](const std::string& text) { std::fprintf(stderr, "message: %s\n", text.c_str()); });

  // A program folder of its own, with the first use behind it, so no first-use window opens.
  QTemporaryDir programFolder;
  const std::string programPath = programFolder.path().toStdString() + "/";
  std::ofstream(programPath + "tessavon.ini") << "[StartUp]\nFirstUse=0\n";

  TMainForm form;
  form.setProgramFolder(programPath);
  form.setAttribute(Qt::WA_DontShowOnScreen);
  form.show();
  const char* pages[] = {"options", "generation", "checking", "batch"};
  for (int page = 0; page < 4; ++page) {
    form.PageControl->setActivePage(page);
    save(form, folder, QString("main-%1").arg(pages[page]));
  }
  form.resize(1100, 760);
  for (int page = 0; page < 4; ++page) {
    form.PageControl->setActivePage(page);
    save(form, folder, QString("main-large-%1").arg(pages[page]));
  }

  TInstallerForm installer(&form);
  installer.setAttribute(Qt::WA_DontShowOnScreen);
  installer.show();
  save(installer, folder, "first-use");
  installer.hide();

  TAboutBox about(&form);
  about.setAttribute(Qt::WA_DontShowOnScreen);
  about.show();
  save(about, folder, "about");
  about.hide();
  return 0;
}
