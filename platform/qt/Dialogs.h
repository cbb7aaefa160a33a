// The open, save and font dialogs. A confirmed file dialog makes the chosen file's folder the
// current directory, so that a name typed later without a folder, and the next dialog, start
// there; callers that must not keep that change set the directory back themselves. A file dialog
// opens no larger than its screen. Tests replace the dialogs.
#pragma once

#include <QFont>
#include <functional>
#include <string>

class QWidget;

namespace platform::qt {

struct FileDialogRequest {
  enum class Kind { Open, Save, Folder };
  Kind kind = Kind::Open;
  std::string title;
  // Pairs of description and pattern separated by "|", e.g. "Text files|*.prn|All files|*.*".
  std::string filter;
  // Added to a name typed without an extension; empty adds nothing.
  std::string defaultExtension;
  // Save dialogs: ask before a file that exists is replaced.
  bool confirmOverwrite = true;
  // Save dialogs: the name always ends in "." and the default extension, in the extension's own
  // case ("set.PMF" becomes "set.pmf"); any other name gets it added ("run.v2" becomes
  // "run.v2.pmf"), so that the question before overwriting is about the file the caller writes.
  bool extensionRequired = false;
  std::string initialFileName;
};

// Shows the dialog; true with the chosen full file name (the file system's bytes) when the user
// confirms, false when they cancel. A folder chooser (Kind::Folder) returns the folder and leaves
// the current directory alone.
bool runFileDialog(QWidget* parent, const FileDialogRequest& request, std::string& fileName);

// The filter in Qt's form: "Text files (*.prn);;All files (*.*)".
QString qtFilter(const std::string& filter);

// A font dialog that starts with the font it returned last (at first its own starting font).
class FontDialog {
 public:
  explicit FontDialog(QFont start) : font_(std::move(start)) {}

  // True when the user confirmed; font() is then the chosen font.
  bool execute(QWidget* parent);
  const QFont& font() const { return font_; }

 private:
  QFont font_;
};

// Tests answer the dialogs: the file handler fills the name and returns whether it was confirmed
// (the current directory still follows a confirmed name); the font handler gets the starting
// font to change; the overwrite handler gets the full name (the file system's bytes) of a file
// that exists and returns whether it may be replaced. Empty functions restore the real dialogs.
void setFileDialogHandler(std::function<bool(const FileDialogRequest&, std::string&)> handler);
void setFontDialogHandler(std::function<bool(QFont&)> handler);
void setOverwriteQuestionHandler(std::function<bool(const std::string& fileName)> handler);

}  // namespace platform::qt
