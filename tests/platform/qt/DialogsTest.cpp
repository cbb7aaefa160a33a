#include <gtest/gtest.h>

#include <QDir>
#include <filesystem>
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
  const QString before = QDir::currentPath();
  FileDialogRequest seen;
  std::string answer = dir.file("lists/words.prn");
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
  EXPECT_EQ(std::filesystem::canonical(QDir::currentPath().toStdString()),
            std::filesystem::canonical(dir.file("lists")));

  QDir::setCurrent(before);
  request.kind = FileDialogRequest::Kind::Folder;
  answer = dir.file("lists");
  ASSERT_TRUE(runFileDialog(nullptr, request, chosen));
  EXPECT_EQ(QDir::currentPath(), before);

  setFileDialogHandler([](const FileDialogRequest&, std::string&) { return false; });
  chosen = "unchanged";
  request.kind = FileDialogRequest::Kind::Open;
  EXPECT_FALSE(runFileDialog(nullptr, request, chosen));
  EXPECT_EQ(chosen, "unchanged");
  EXPECT_EQ(QDir::currentPath(), before);
  setFileDialogHandler(nullptr);
}

TEST_F(DialogsTest, FilterTakesQtsForm) {
  EXPECT_EQ(qtFilter("Text files|*.prn|All files|*.*"), "Text files (*.prn);;All files (*.*)");
  EXPECT_EQ(qtFilter("Parameter files|*.pmf"), "Parameter files (*.pmf)");
}

TEST_F(DialogsTest, FontDialogStartsFromTheFontItLastReturned) {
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
  EXPECT_EQ(starts, (std::vector<QString>{"Sans", "Serif"}));
  EXPECT_EQ(dialog.font().family(), "Serif");
}

}  // namespace
