/*
 * File, folder and font choices run either through a handler kept in a function's static or
 * through Qt's own dialogs. runFileDialog picks the route, and only a confirmed choice reaches the
 * caller's name and, for files, the current directory. The next real file dialog starts in that
 * directory.
 */
#include "platform/qt/Dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QStringList>
#include <utility>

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

bool runRealFileDialog(QWidget* parent, const FileDialogRequest& request, std::string& fileName) {
  // A folder choice returns early, since the filter, extension and overwrite settings below
  // concern files only.
  if (request.kind == FileDialogRequest::Kind::Folder) {
    const QString folder = QFileDialog::getExistingDirectory(
        parent, fromLatin1(request.title), fileNameFromBytes(request.initialFileName));
    if (folder.isEmpty()) return false;
    fileName = fileNameToBytes(folder);
    return true;
  }
  QFileDialog dialog(parent, fromLatin1(request.title));
  dialog.setNameFilter(qtFilter(request.filter));
  dialog.setAcceptMode(request.kind == FileDialogRequest::Kind::Save ? QFileDialog::AcceptSave
                                                                     : QFileDialog::AcceptOpen);
  dialog.setFileMode(request.kind == FileDialogRequest::Kind::Save ? QFileDialog::AnyFile
                                                                   : QFileDialog::ExistingFile);
  // Qt's option is the negative one, so a request with confirmOverwrite true passes false here and
  // Qt asks.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
  dialog.setOption(QFileDialog::ReadOnly, false);
  dialog.setSizeGripEnabled(true);
  if (!request.defaultExtension.empty())
    dialog.setDefaultSuffix(fromLatin1(request.defaultExtension));
  // This comes before selectFile because an absolute initial name moves the dialog to its own
  // folder, which a later setDirectory would undo.
  dialog.setDirectory(QDir::current());
  if (!request.initialFileName.empty())
    dialog.selectFile(fileNameFromBytes(request.initialFileName));
  if (dialog.exec() != QDialog::Accepted) return false;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return false;
  fileName = fileNameToBytes(QDir::toNativeSeparators(chosen.first()));
  return true;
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
  // A local name keeps the caller's fileName unchanged when a handler fills in a name and then
  // reports a cancel.
  std::string chosen;
  const bool confirmed =
      fileHandler() ? fileHandler()(request, chosen) : runRealFileDialog(parent, request, chosen);
  if (!confirmed) return false;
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

}  // namespace platform::qt
