#include "platform/qt/Dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QMessageBox>
#include <QStringList>
#include <utility>

#include "platform/Characters.h"
#include "platform/qt/DesignScale.h"
#include "platform/qt/Latin1.h"

namespace platform::qt {
namespace {

std::function<bool(const FileDialogRequest&, std::string&)>& fileHandler() {
  static std::function<bool(const FileDialogRequest&, std::string&)> handler;
  return handler;
}

std::function<bool(QFont&)>& fontHandler() {
  static std::function<bool(QFont&)> handler;
  return handler;
}

std::function<bool(const std::string&)>& overwriteHandler() {
  static std::function<bool(const std::string&)> handler;
  return handler;
}

// The desktop dialog's own question, in its words.
bool mayOverwrite(QWidget* parent, const FileDialogRequest& request, const std::string& fileName) {
  if (overwriteHandler()) return overwriteHandler()(fileName);
  const QString title =
      request.title.empty() ? QFileDialog::tr("Save As") : fromLatin1(request.title);
  const QString question = QFileDialog::tr("%1 already exists.\nDo you want to replace it?")
                               .arg(QFileInfo(fileNameFromBytes(fileName)).fileName());
  return QMessageBox::warning(parent, title, question, QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::No) == QMessageBox::Yes;
}

// The name with the extension at its end in the extension's own case.
std::string withExtension(std::string name, const std::string& extension) {
  const std::string ending = "." + extension;
  if (endsWithIgnoringCase(name, ending)) name.resize(name.size() - ending.size());
  return name + ending;
}

// A dialog larger than its screen holds opens as large as the screen allows, at its top left;
// one that fits keeps its own size and the place the toolkit gives it, over its parent.
void fitOnItsScreen(QFileDialog& dialog) {
  const ScreenFit fit = fitOnScreen(dialog.size(), dialog.screen());
  if (fit.fits) return;
  dialog.resize(fit.size);
  dialog.move(fit.position);
}

// Shows the dialog fitted on its screen; true with the chosen name once the user confirms.
bool runFitted(QFileDialog& dialog, std::string& fileName) {
  fitOnItsScreen(dialog);
  if (dialog.exec() != QDialog::Accepted) return false;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return false;
  fileName = fileNameToBytes(QDir::toNativeSeparators(chosen.first()));
  return true;
}

bool runRealFileDialog(QWidget* parent, const FileDialogRequest& request, std::string& fileName) {
  if (request.kind == FileDialogRequest::Kind::Folder) {
    QFileDialog dialog(parent, fromLatin1(request.title),
                       fileNameFromBytes(request.initialFileName));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return runFitted(dialog, fileName);
  }
  QFileDialog dialog(parent, fromLatin1(request.title));
  dialog.setNameFilter(qtFilter(request.filter));
  dialog.setAcceptMode(request.kind == FileDialogRequest::Kind::Save ? QFileDialog::AcceptSave
                                                                     : QFileDialog::AcceptOpen);
  dialog.setFileMode(request.kind == FileDialogRequest::Kind::Save ? QFileDialog::AnyFile
                                                                   : QFileDialog::ExistingFile);
  // A required extension changes the name after the dialog has closed; the question is then
  // asked about the final name, in runFileDialog.
  dialog.setOption(QFileDialog::DontConfirmOverwrite,
                   !request.confirmOverwrite || request.extensionRequired);
  dialog.setOption(QFileDialog::ReadOnly, false);
  dialog.setSizeGripEnabled(true);
  if (!request.defaultExtension.empty())
    dialog.setDefaultSuffix(fromLatin1(request.defaultExtension));
  dialog.setDirectory(QDir::current());
  if (!request.initialFileName.empty())
    dialog.selectFile(fileNameFromBytes(request.initialFileName));
  return runFitted(dialog, fileName);
}

}  // namespace

QString qtFilter(const std::string& filter) {
  const QStringList parts = fromLatin1(filter).split('|');
  QStringList entries;
  // The bound drops a description left without a pattern. "Text|*.prn;*.txt|All|*.*" splits into
  // four parts and gives "Text (*.prn *.txt);;All (*.*)"; an empty filter gives an empty string.
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(';', ' ');
    entries << parts[i] + " (" + patterns + ")";
  }
  return entries.join(";;");
}

bool runFileDialog(QWidget* parent, const FileDialogRequest& request, std::string& fileName) {
  FileDialogRequest shown = request;
  std::string chosen;
  for (;;) {
    chosen.clear();
    const bool confirmed =
        fileHandler() ? fileHandler()(shown, chosen) : runRealFileDialog(parent, shown, chosen);
    if (!confirmed) return false;
    if (shown.kind != FileDialogRequest::Kind::Save || !shown.extensionRequired) break;
    chosen = withExtension(chosen, shown.defaultExtension);
    if (!shown.confirmOverwrite || !QFileInfo::exists(fileNameFromBytes(chosen)) ||
        mayOverwrite(parent, shown, chosen))
      break;
    // "No" goes back to the dialog, on the name it proposed, as the desktop's dialog does.
    shown.initialFileName = chosen;
  }
  fileName = chosen;
  if (request.kind == FileDialogRequest::Kind::Folder) return true;
  const QString folder = QFileInfo(fileNameFromBytes(chosen)).absolutePath();
  QDir::setCurrent(folder);
  return true;
}

bool FontDialog::execute(QWidget* parent) {
  // The handler changes this copy, so a cancelled dialog leaves font_ as it was.
  QFont chosen = font_;
  bool confirmed = false;
  if (fontHandler()) {
    confirmed = fontHandler()(chosen);
  } else {
    chosen = QFontDialog::getFont(&confirmed, font_, parent);
  }
  if (confirmed) font_ = chosen;
  return confirmed;
}

void setFileDialogHandler(std::function<bool(const FileDialogRequest&, std::string&)> handler) {
  fileHandler() = std::move(handler);
}

void setFontDialogHandler(std::function<bool(QFont&)> handler) {
  fontHandler() = std::move(handler);
}

void setOverwriteQuestionHandler(std::function<bool(const std::string& fileName)> handler) {
  overwriteHandler() = std::move(handler);
}

}  // namespace platform::qt
