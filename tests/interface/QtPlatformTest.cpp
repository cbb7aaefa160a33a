/*
 * Checks the helpers that join the program to Qt: message boxes, file and font dialogs, filters,
 * folders and number settings. The message box is a real one, answered by a function queued
 * beforehand, while the dialogs are replaced by handlers that return a prepared answer. Those
 * handlers, the current directory and the decimal separator belong to the whole process, so a test
 * that changes them must put them back for the next one.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <clocale>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/MessageBox.h"
#include "platform/NumberFormat.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/Dialogs.h"
#include "platform/qt/QtMessageBox.h"
#include "tests/support/Fakes.h"
#include "tests/support/QtApp.h"

using namespace platform::qt;

namespace {

class QtPlatformTest : public ::testing::Test {
 protected:
  void SetUp() override { testing_support::qtApplication(); }
};

TEST_F(QtPlatformTest, MessageBoxShowsTheTextWithOneOk) {
  installQtMessageBox();
  QString shown;
  int buttons = 0;
  // Has to be set up before showMessage(), which doesn't return until the box is closed; the click
  // on OK is what lets the test go on.
  testing_support::answerNextModal([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    shown = box->text();
    buttons = static_cast<int>(box->buttons().size());
    box->button(QMessageBox::Ok)->click();
  });
  platform::showMessage("could not open caf\xE9.mfi");
  platform::setMessageHandler(nullptr);
  EXPECT_EQ(shown, QString::fromUtf8("could not open caf\xC3\xA9.mfi"));
  EXPECT_EQ(buttons, 1);
}

TEST_F(QtPlatformTest, ConfirmedFileDialogMovesTheCurrentDirectoryAndFolderChooserDoesNot) {
  testing_support::TempDir dir;
  std::filesystem::create_directories(dir.file("lists"));
  const QString before = QDir::currentPath();
  FileDialogRequest seen;
  std::string answer = dir.file("lists/words.prn");
  // The handler holds the answer by reference, so giving it a new value further down changes what
  // the second dialog returns.
  setFileDialogHandler([&](const FileDialogRequest& request, std::string& name) {
    seen = request;
    name = answer;
    return true;
  });

  FileDialogRequest request;
  request.kind = FileDialogRequest::Kind::Save;
  request.filter = "Text files|*.prn|All files|*.*";
  request.defaultExtension = "prn";
  std::string chosen;
  ASSERT_TRUE(runFileDialog(nullptr, request, chosen));
  EXPECT_EQ(chosen, dir.file("lists/words.prn"));
  EXPECT_EQ(seen.defaultExtension, "prn");
  // Both paths are resolved first, because the temporary folder may be reached through a symbolic
  // link and the two texts could then differ for the same place.
  EXPECT_EQ(std::filesystem::canonical(QDir::currentPath().toStdString()),
            std::filesystem::canonical(dir.file("lists")));

  // Goes back to the starting directory, so that the folder chooser's lack of effect can be seen.
  QDir::setCurrent(before);
  request.kind = FileDialogRequest::Kind::Folder;
  answer = dir.file("lists");
  ASSERT_TRUE(runFileDialog(nullptr, request, chosen));
  EXPECT_EQ(QDir::currentPath(), before);

  setFileDialogHandler([](const FileDialogRequest&, std::string&) { return false; });
  // A cancelled dialog must leave the caller's name alone, which shows only if the name held
  // something before.
  chosen = "unchanged";
  request.kind = FileDialogRequest::Kind::Open;
  EXPECT_FALSE(runFileDialog(nullptr, request, chosen));
  EXPECT_EQ(chosen, "unchanged");
  EXPECT_EQ(QDir::currentPath(), before);
  setFileDialogHandler(nullptr);
}

TEST_F(QtPlatformTest, FilterTakesQtsForm) {
  EXPECT_EQ(qtFilter("Text files|*.prn|All files|*.*"), "Text files (*.prn);;All files (*.*)");
  EXPECT_EQ(qtFilter("Parameter files|*.pmf"), "Parameter files (*.pmf)");
}

TEST_F(QtPlatformTest, FontDialogStartsFromTheFontItLastReturned) {
  FontDialog dialog(QFont("Sans", 8));
  std::vector<QString> starts;
  setFontDialogHandler([&](QFont& font) {
    starts.push_back(font.family());
    font.setFamily("Serif");
    return true;
  });
  EXPECT_TRUE(dialog.execute(nullptr));
  EXPECT_TRUE(dialog.execute(nullptr));
  setFontDialogHandler([](QFont& font) {
    font.setFamily("Monospace");
    return false;
  });
  EXPECT_FALSE(dialog.execute(nullptr));
  setFontDialogHandler(nullptr);
  // The first call starts from the constructor's font and the second from what the first returned.
  // The third handler records nothing, and because it refuses, its "Monospace" is dropped and the
  // dialog keeps "Serif".
  EXPECT_EQ(starts, (std::vector<QString>{"Sans", "Serif"}));
  EXPECT_EQ(dialog.font().family(), "Serif");
}

TEST_F(QtPlatformTest, ProgramFolderEndsWithASeparatorAndNumbersKeepAPoint) {
  const std::string folder = programFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '/');
  EXPECT_TRUE(std::filesystem::is_directory(folder));

  adoptRegionalSettings();
  // The C library's functions for reading and printing numbers follow this setting, so a comma
  // here would change how numbers are read and written.
  EXPECT_STREQ(std::localeconv()->decimal_point, ".");
  platform::setDecimalSeparator('.');
  EXPECT_EQ(fileAddress("/tmp/a b.html"), "file:///tmp/a%20b.html");
  // The bytes of a name in ISO 8859-1 are encoded as they are, not as a replaced character.
  EXPECT_EQ(fileAddress("/tmp/Donn\xe9"
                        "es/m.html"),
            "file:///tmp/Donn%E9es/m.html");
}

}  // namespace
