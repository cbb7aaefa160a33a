/*
 * Tests the file and font dialogs through handlers that stand in for the real windows, then the
 * real file dialog on several screens. A handler test installs a lambda, runs the dialog without
 * an owner, compares the answer with what was offered, and takes the lambda out again with
 * nullptr. The lambdas capture locals by reference, so they must be gone before those locals are.
 * The on-screen tests need the real dialog, so they run with no handler set and close the window
 * themselves.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QScreen>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "platform/qt/Dialogs.h"
#include "tests/support/Fakes.h"
#include "tests/support/QtApp.h"

using namespace platform::qt;

namespace {

class DialogsTest : public ::testing::Test {
 protected:
  void SetUp() override { testing_support::qtApplication(); }
};

TEST_F(DialogsTest, ConfirmedFileDialogMovesTheCurrentDirectoryAndFolderChooserDoesNot) {
  testing_support::TempDir dir;
  std::filesystem::create_directories(dir.file("lists"));
  // The current directory belongs to the whole process, so it is kept here, put back after the
  // save and used as the yardstick for the later runs.
  const QString before = QDir::currentPath();
  FileDialogRequest seen;
  std::string answer = dir.file("lists/words.prn");
  // Both variables are captured by reference: assigning to answer further down changes what this
  // same handler returns for the folder run.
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
  // Both paths are resolved first, since a temporary folder reached through a symbolic link can
  // have two spellings.
  EXPECT_EQ(std::filesystem::canonical(QDir::currentPath().toStdString()),
            std::filesystem::canonical(dir.file("lists")));

  // Undoes the move made by the save; without it the folder run would start inside lists and the
  // comparison with before would fail.
  QDir::setCurrent(before);
  request.kind = FileDialogRequest::Kind::Folder;
  answer = dir.file("lists");
  ASSERT_TRUE(runFileDialog(nullptr, request, chosen));
  EXPECT_EQ(QDir::currentPath(), before);

  // A cancelled dialog must leave both the caller's string and the current directory alone; the
  // marker text shows that chosen is not even cleared.
  setFileDialogHandler([](const FileDialogRequest&, std::string&) { return false; });
  chosen = "unchanged";
  request.kind = FileDialogRequest::Kind::Open;
  EXPECT_FALSE(runFileDialog(nullptr, request, chosen));
  EXPECT_EQ(chosen, "unchanged");
  EXPECT_EQ(QDir::currentPath(), before);
  setFileDialogHandler(nullptr);
}

TEST_F(DialogsTest, FilterTakesQtsForm) {
  // The bars separate alternating names and patterns, so four fields become two filters joined by
  // a double semicolon.
  EXPECT_EQ(qtFilter("Text files|*.prn|All files|*.*"), "Text files (*.prn);;All files (*.*)");
  EXPECT_EQ(qtFilter("Parameter files|*.pmf"), "Parameter files (*.pmf)");
}

TEST_F(DialogsTest, FontDialogStartsFromTheFontItLastReturned) {
  FontDialog dialog(QFont("Sans", 8));
  std::vector<QString> starts;
  // The family is recorded before it is changed, so starts holds what the dialog offered: Sans
  // from the constructor, then Serif from the first accepted run.
  setFontDialogHandler([&](QFont& font) {
    starts.push_back(font.family());
    font.setFamily("Serif");
    return true;
  });
  EXPECT_TRUE(dialog.execute(nullptr));
  EXPECT_TRUE(dialog.execute(nullptr));
  // This run edits the font and then refuses, so Monospace must be dropped and Serif kept. It
  // records nothing, which is why starts still has two entries.
  setFontDialogHandler([](QFont& font) {
    font.setFamily("Monospace");
    return false;
  });
  EXPECT_FALSE(dialog.execute(nullptr));
  setFontDialogHandler(nullptr);
  EXPECT_EQ(starts, (std::vector<QString>{"Sans", "Serif"}));
  EXPECT_EQ(dialog.font().family(), "Serif");
}

struct DialogOnScreen {
  const char* name;
  const char* screen;
  FileDialogRequest::Kind kind;
  bool ownSize;  // the screen holds the dialog at the size it opens at
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in place
// of the struct's raw bytes.
void PrintTo(const DialogOnScreen& c, std::ostream* out) {
  *out << c.name;
}

class FileDialogOnScreenTest : public ::testing::TestWithParam<DialogOnScreen> {
 protected:
  void SetUp() override { testing_support::qtApplication(); }
};

// The real dialog, over an owner on the screen, closed as soon as it shows.
TEST_P(FileDialogOnScreenTest, LiesInsideTheScreenAndKeepsItsOwnSizeWhereThatFits) {
  const DialogOnScreen& c = GetParam();
  QScreen* screen = testing_support::screenNamed(c.screen);
  ASSERT_NE(screen, nullptr);
  QWidget owner;
  testing_support::showOn(&owner, screen);
  QRect inside;
  // Has to be set up before runFileDialog, which does not return until the dialog closes. The
  // geometry is read while the dialog is still up, and reject makes the run return false.
  testing_support::answerNextModal([&](QWidget* dialog) {
    inside = dialog->geometry();
    static_cast<QDialog*>(dialog)->reject();
  });
  FileDialogRequest request;
  request.kind = c.kind;
  request.filter = "Parameter files|*.pmf";
  std::string chosen;
  EXPECT_FALSE(runFileDialog(&owner, request, chosen));

  // The dialog's inside: its frame is the window manager's, as wide as it makes it.
  EXPECT_TRUE(screen->availableGeometry().contains(inside))
      << inside.x() << "," << inside.y() << " " << inside.width() << " x " << inside.height();
  // A fresh QFileDialog supplies the expected size, so no number is fixed here. Rows with ownSize
  // false are held to the containment check alone.
  if (c.ownSize) {
    EXPECT_EQ(inside.size(), QFileDialog().size());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, FileDialogOnScreenTest,
    ::testing::Values(
        DialogOnScreen{"OpenOnDesktop", "Desktop", FileDialogRequest::Kind::Open, true},
        DialogOnScreen{"SaveOnDesktop", "Desktop", FileDialogRequest::Kind::Save, true},
        DialogOnScreen{"OpenAt125PercentOn800x600", "Scaled800x600At125Percent",
                       FileDialogRequest::Kind::Open, true},
        DialogOnScreen{"SaveAt200PercentOn800x600", "Scaled800x600At200Percent",
                       FileDialogRequest::Kind::Save, false},
        DialogOnScreen{"FolderAt200PercentOn800x600", "Scaled800x600At200Percent",
                       FileDialogRequest::Kind::Folder, false},
        DialogOnScreen{"OpenAt200PercentOn1366x768", "Scaled1366x768At200Percent",
                       FileDialogRequest::Kind::Open, false}),
    [](const ::testing::TestParamInfo<DialogOnScreen>& info) {
      // GoogleTest builds the test's name from this, so each row's name must be unique and made of
      // letters, digits or underscores.
      return std::string(info.param.name);
    });

}  // namespace
