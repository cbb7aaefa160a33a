/*
 * Presses the installer window's buttons against two temporary folders, one read as the CD-ROM and
 * one written as the program's folder, and checks what the user sees and what lands on disk. The
 * conversion runs inside GoButtonClick, so its outcome can be checked on the next line. While it
 * runs, the window emits taskTextChanged; the fixture records each text there with the state of
 * the choices, and several tests connect a second handler to act in the middle of a conversion.
 * Messages go to a recording box, which the tests compare as a whole list, so an extra message
 * fails as surely as a missing one.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <filesystem>
#include <string>
#include <vector>

#include "installForm/InstallerForm.h"
#include "platform/qt/DesignScale.h"
#include "platform/qt/Desktop.h"
#include "tests/support/Fakes.h"
#include "tests/support/QtApp.h"

using testing_support::pressFocusedKey;
using testing_support::readFileBytes;
using testing_support::TempDir;

namespace {

const char* const kFailure = "Error encountered while installing Celex files!";
// The order must follow that of kAllFiles: filesWritten collects names in that order, and
// comparing vectors is sensitive to it.
const std::vector<std::string> kEnglishFiles = {"celexENG.txt", "bigrENG.txt", "biposENG.txt"};
const std::vector<std::string> kAllFiles = {"celexENG.txt", "bigrENG.txt", "biposENG.txt",
                                            "celexDUT.txt", "bigrDUT.txt", "biposDUT.txt",
                                            "celexGER.txt", "bigrGER.txt", "biposGER.txt"};

// Returns the bytes of the fixture, whereas the function of the same name in install_testing
// returns its path.
std::string fixture(const std::string& name) {
  return readFileBytes(std::string(TESSAVON_SOURCE_DIR) + "/tests/installForm/fixtures/" + name);
}

// A temporary folder stands for the CD-ROM, its names in another case than the window asks for;
// another stands for the program's folder.
class InstallerFormTest : public ::testing::Test {
 protected:
  // The handler is connected before a test can press "3. Go!", so the record of steps starts with
  // the first text of the first conversion. The window is shown here because later checks read
  // isVisible to tell a finished dialog from one that stayed open.
  InstallerFormTest() {
    form.TargetFolder = program.path();
    form.FolderEdit->setText(QString::fromLocal8Bit(cd.path().c_str()));
    QObject::connect(&form, &TInstallerForm::taskTextChanged, [this](const QString& text) {
      tasks.push_back(text.toStdString());
      // One enabled control is enough to record true, so a false entry proves that all three were
      // disabled at that step.
      choicesEnabled.push_back(form.GoButton->isEnabled() || form.FolderEdit->isEnabled() ||
                               form.FolderButton->isEnabled());
    });
    form.show();
  }

  void putOnCd(const std::string& path, const std::string& fixtureName) {
    std::filesystem::create_directories(std::filesystem::path(cd.file(path)).parent_path());
    cd.write(path, fixture(fixtureName));
  }
  // Each language has its folders and file in a different mix of capitals, down to "Gfl.Cd". On a
  // file system that minds case, a window that opened one fixed spelling would miss at least one
  // of them.
  void putAllOnCd() {
    putOnCd("English/EFL/efl.cd", "EFL.CD");
    putOnCd("DUTCH/dfl/DFL.CD", "DFL.CD");
    putOnCd("german/GFL/Gfl.Cd", "GFL.CD");
  }
  // Looks just for the nine known names, so any other file in the program's folder goes unnoticed
  // here.
  std::vector<std::string> filesWritten() const {
    std::vector<std::string> found;
    for (const std::string& name : kAllFiles)
      if (program.exists(name)) found.push_back(name);
    return found;
  }
  // Keeps the texts that begin with "preprocessing" and the final "Finished!", so expectations do
  // not depend on other progress texts. Calling rfind with position 0 is a test for a prefix: it
  // cannot match further along the text.
  std::vector<std::string> ownSteps() const {
    std::vector<std::string> steps;
    for (const std::string& task : tasks)
      if (task.rfind("preprocessing", 0) == 0 || task == "Finished!") steps.push_back(task);
    return steps;
  }

  QApplication& application = testing_support::qtApplication();  // before any widget
  // Members are built in order of declaration and destroyed in reverse, so the recording box
  // exists for the whole life of the form below.
  testing_support::RecordingMessageBox messages;
  TempDir cd;
  TempDir program;
  TInstallerForm form;
  std::vector<std::string> tasks;
  std::vector<bool> choicesEnabled;
};

TEST_F(InstallerFormTest, StartsEmptyAndNotInstalled) {
  EXPECT_EQ(form.windowTitle(), "Preparing for first use...");
  EXPECT_EQ(form.TaskLabel->text(), "");
  EXPECT_FALSE(form.Installed);
  EXPECT_EQ(form.ProgressBar->minimum(), 0);
  EXPECT_EQ(form.ProgressBar->maximum(), 100);
  EXPECT_EQ(form.HelpURL, platform::qt::builtInManualAddress());
  EXPECT_EQ(form.HelpURL.rfind("file://", 0), 0u);
  EXPECT_NE(form.HelpURL.find("manual.html"), std::string::npos);
  // Closing the window without ever pressing "3. Go!" must not count as an installation.
  form.close();
  EXPECT_FALSE(form.Installed);
}

TEST_F(InstallerFormTest, ConvertsEnglishDutchAndGermanFoundWithoutRegardToCase) {
  putAllOnCd();
  form.GoButtonClick();
  EXPECT_TRUE(messages.messages().empty());
  EXPECT_TRUE(form.Installed);
  EXPECT_EQ(ownSteps(),
            (std::vector<std::string>{"preprocessing English celex file...",
                                      "preprocessing Dutch celex file...",
                                      "preprocessing German celex file...", "Finished!"}));
  EXPECT_EQ(form.TaskLabel->text(), "Finished!");
  EXPECT_EQ(filesWritten(), kAllFiles);
  // After success the dialog accepts and hides itself without a further press, which is how its
  // caller can tell the outcome.
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_FALSE(form.isVisible());
}

TEST_F(InstallerFormTest, ChoicesAndClosingAreRefusedWhileConverting) {
  putAllOnCd();
  bool closedWhileConverting = false;
  // Qt calls handlers in the order they were connected, so the fixture has already recorded the
  // step when this one tries to disturb it. The check on converting() lets a text through
  // untouched when no conversion is running.
  QObject::connect(&form, &TInstallerForm::taskTextChanged, [&] {
    if (!form.converting()) return;
    form.close();
    form.reject();
    // Once true it stays true, so a window that vanished at any step is caught even if it was
    // visible again later.
    closedWhileConverting = closedWhileConverting || !form.isVisible();
    form.GoButtonClick();  // a second press does nothing
  });
  form.GoButtonClick();
  EXPECT_FALSE(closedWhileConverting);
  // Without an entry the loop below would pass without checking anything.
  ASSERT_FALSE(choicesEnabled.empty());
  // Every step but the last ("Finished!", when the choices come back) ran with them disabled.
  for (size_t i = 0; i + 1 < choicesEnabled.size(); ++i) EXPECT_FALSE(choicesEnabled[i]) << i;
  EXPECT_TRUE(form.Installed);
  // Three languages and "Finished!" make four; a second press that had started another run would
  // add to them.
  EXPECT_EQ(ownSteps().size(), 4u);
  EXPECT_TRUE(form.GoButton->isEnabled());
}

TEST_F(InstallerFormTest, FolderWithoutTheCdFailsAtEnglishAndWritesNothing) {
  form.GoButtonClick();
  EXPECT_EQ(messages.messages(), std::vector<std::string>{kFailure});
  EXPECT_FALSE(form.Installed);
  EXPECT_EQ(ownSteps(), std::vector<std::string>{"preprocessing English celex file..."});
  EXPECT_TRUE(filesWritten().empty());
  EXPECT_TRUE(form.isVisible());
  EXPECT_TRUE(form.GoButton->isEnabled());
  EXPECT_TRUE(form.FolderEdit->isEnabled());

  // The user finds the right folder and presses again: it starts over with English.
  putAllOnCd();
  // Drops the failed attempt's steps, so that front() below is the first step of the second press.
  tasks.clear();
  form.GoButtonClick();
  EXPECT_TRUE(form.Installed);
  EXPECT_EQ(ownSteps().front(), "preprocessing English celex file...");
}

// English and German are on the CD and Dutch is not. The run stops at Dutch: German is never
// announced though its file is there, the finished English files stay, and the label keeps the
// step that failed.
TEST_F(InstallerFormTest, FailureInDutchLeavesTheEnglishFiles) {
  putOnCd("english/efl/EFL.CD", "EFL.CD");
  putOnCd("german/gfl/GFL.CD", "GFL.CD");
  form.GoButtonClick();
  EXPECT_EQ(messages.messages(), std::vector<std::string>{kFailure});
  EXPECT_FALSE(form.Installed);
  EXPECT_EQ(ownSteps(), (std::vector<std::string>{"preprocessing English celex file...",
                                                  "preprocessing Dutch celex file..."}));
  EXPECT_EQ(filesWritten(), kEnglishFiles);
  EXPECT_EQ(form.TaskLabel->text(), "preprocessing Dutch celex file...");
}

// Records the text and the width of a label each time it is painted.
class PaintRecorder : public QObject {
 public:
  // The filter sees the label's events before the label does. The recorder lives on the test's
  // stack, so it is gone before the form and its label.
  explicit PaintRecorder(QLabel* label) : label_(label) { label->installEventFilter(this); }
  struct Paint {
    QString text;
    int width;
  };
  std::vector<Paint> paints;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == label_ && event->type() == QEvent::Paint)
      paints.push_back({label_->text(), label_->width()});
    // Returning false passes the event on; returning true would swallow it and the label would
    // never be drawn.
    return false;
  }

 private:
  QLabel* label_;
};

TEST_F(InstallerFormTest, EachStepsTextIsPaintedWholeBeforeItsConversionStarts) {
  putAllOnCd();
  PaintRecorder recorder(form.TaskLabel);
  QApplication::processEvents();  // the window is on the screen before "3. Go!" is pressed
  int stepsSeen = 0;
  // The text must already be painted when this signal arrives, so the window has to repaint before
  // it emits. A failed ASSERT leaves just this lambda, not the test.
  QObject::connect(&form, &TInstallerForm::taskTextChanged, [&](const QString& text) {
    if (!text.startsWith("preprocessing")) return;
    ++stepsSeen;
    // Nothing runs between here and the conversion: what was painted last is what the user sees.
    ASSERT_FALSE(recorder.paints.empty()) << text.toStdString();
    EXPECT_EQ(recorder.paints.back().text, text);
    // Having the right text is not enough: a label still as wide as its previous, shorter text
    // would paint the new one cut off.
    EXPECT_GE(recorder.paints.back().width, form.TaskLabel->fontMetrics().horizontalAdvance(text))
        << text.toStdString();
    EXPECT_LE(form.TaskLabel->mapTo(&form, QPoint(form.TaskLabel->width(), 0)).x(), form.width());
  });
  form.GoButtonClick();
  // Proves that the checks in the handler ran for all three languages.
  EXPECT_EQ(stepsSeen, 3);
  EXPECT_TRUE(form.Installed);
}

TEST_F(InstallerFormTest, TabGoesFromGoToTheFolderAndItsButtonAndBack) {
  // Qt reports no focus widget unless one of the application's windows is active.
  QApplication::setActiveWindow(&form);
  EXPECT_EQ(QApplication::focusWidget(), form.GoButton);
  // Each row starts from the focus the row before it left, so the order matters: three steps
  // forward close the circle, three back retrace it.
  const std::vector<std::pair<int, QWidget*>> presses = {
      {Qt::Key_Tab, form.FolderEdit},     {Qt::Key_Tab, form.FolderButton},
      {Qt::Key_Tab, form.GoButton},       {Qt::Key_Backtab, form.FolderButton},
      {Qt::Key_Backtab, form.FolderEdit}, {Qt::Key_Backtab, form.GoButton},
  };
  for (const auto& [key, expected] : presses) {
    pressFocusedKey(key, QString(), key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    EXPECT_EQ(QApplication::focusWidget(), expected) << expected->metaObject()->className();
  }
}

TEST_F(InstallerFormTest, KeepsItsDesignedSizeScaledToTheFontWithEveryTextWhole) {
  // The design measures 313 by 270 units, which are scaled to the font. Equal minimum and maximum
  // sizes below mean the user cannot resize the window.
  EXPECT_EQ(form.size(), platform::qt::designScale(form.font()).size(313, 270));
  EXPECT_EQ(form.minimumSize(), form.maximumSize());
  // The longest text the label shows during a preparation.
  form.TaskLabel->setText("preprocessing English celex file...");
  QApplication::processEvents();
  for (QLabel* label :
       {form.Label1, form.Label2, form.Label3, form.Label4, form.Label5, form.Label6, form.Label7,
        form.TaskLabel, static_cast<QLabel*>(form.ManualLabel)}) {
    SCOPED_TRACE(label->text().toStdString());
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
    EXPECT_LE(label->mapTo(&form, QPoint(label->width(), 0)).x(), form.width());
  }

  // A folder far longer than its box leaves the window as it is, and the box shows its end.
  const QSize size = form.size();
  form.FolderEdit->setText(QString::fromLocal8Bit(cd.path().c_str()) + QString(30, 'x') + "/CD");
  QApplication::processEvents();
  EXPECT_EQ(form.size(), size);
  // The box is pictured before and after its cursor is moved to the end of the text. Identical
  // pictures mean the end was already in view.
  const QImage shown = form.FolderEdit->grab().toImage();
  form.FolderEdit->end(false);
  EXPECT_EQ(form.FolderEdit->grab().toImage(), shown);
}

TEST_F(InstallerFormTest, ManualLinkOpensTheCallersAddressAndChangesColourUnderTheMouse) {
  std::vector<std::string> opened;
  platform::qt::setAddressOpener([&](const std::string& address) {
    opened.push_back(address);
    return true;
  });
  form.HelpURL = "http://example.org/tessavon/manual.html";
  form.ManualLabel->resize(form.ManualLabel->sizeHint());
  testing_support::click(form.ManualLabel);
  EXPECT_EQ(opened, std::vector<std::string>{"http://example.org/tessavon/manual.html"});
  EXPECT_TRUE(messages.messages().empty());
  // Without a browser the address is shown, to be opened by hand.
  platform::qt::setAddressOpener([](const std::string&) { return false; });
  testing_support::click(form.ManualLabel);
  // The opener is set through a free function and would outlast this test, so it is cleared before
  // the checks.
  platform::qt::setAddressOpener(nullptr);
  EXPECT_EQ(messages.messages(),
            std::vector<std::string>{"The manual could not be opened: no browser took its "
                                     "address. You can open it by hand: "
                                     "http://example.org/tessavon/manual.html"});

  EXPECT_EQ(form.ManualLabel->textColour(), QColor(0, 0, 128));
  // Sent events are handled before sendEvent returns, so the colour can be read at once: dark blue
  // at rest, dark red under the mouse, dark blue again after leaving.
  QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
  QApplication::sendEvent(form.ManualLabel, &enter);
  EXPECT_EQ(form.ManualLabel->textColour(), QColor(128, 0, 0));
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(form.ManualLabel, &leave);
  EXPECT_EQ(form.ManualLabel->textColour(), QColor(0, 0, 128));
}

TEST_F(InstallerFormTest, LabelsReadInOrder) {
  const std::vector<std::pair<QLabel*, const char*>> labels = {
      {form.Label4, "Please complete the following steps in order to prepare "},
      {form.Label5, "Tessavon 1.0 for its first use:"},
      {form.Label3, "1. Insert the Celex cd-rom in your cd-rom drive"},
      {form.Label1, "2. Select Celex cd-rom drive:"},
      {form.Label6, "NOTE: if you want to skip this installation procedure, "},
      {form.Label7, "please close this window and consult the "},
      {form.ManualLabel, "online manual"},
      {form.Label2, "Progress: "},
  };
  // Starting at -1 lets the first label sit at the very top. Equal tops are accepted too, since
  // labels may share a row.
  int previousTop = -1;
  for (const auto& [label, text] : labels) {
    EXPECT_EQ(label->text(), text);
    const int top = label->mapTo(&form, QPoint(0, 0)).y();
    EXPECT_GE(top, previousTop) << text;
    previousTop = top;
  }
  EXPECT_EQ(form.GoButton->text(), "3. Go!");
}

}  // namespace
