// The output pane view follows its line model: appended lines, a growing last line, resets and
// the trimming of the writers, also when lines come faster than it shows them; a very long line
// wraps as plain text does and copies as it is; Tab in the pane moves the focus.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextLayout>
#include <QVBoxLayout>

#include "interface/OutputMemo.h"
#include "tests/support/QtApp.h"

namespace {

using Lines = std::vector<std::string>;

// Where each screen line of the view's first line starts, counted in the line's own characters
// (the view may hold marks of its own between them).
std::vector<int> screenLineStarts(QPlainTextEdit& view) {
  // Delivers waiting resize and show events first, so the lines are counted at the view's final
  // width.
  QApplication::processEvents();
  const QTextBlock block = view.document()->firstBlock();
  // Called for its effect and not for its result: a plain text document lays out its blocks only
  // when asked, and until then the layout may have no lines to count.
  view.document()->documentLayout()->blockBoundingRect(block);
  const QTextLayout* layout = block.layout();
  const QString text = block.text();
  std::vector<int> starts;
  int counted = 0;
  int at = 0;
  for (int i = 0; i < layout->lineCount(); ++i) {
    // The position carries over from one screen line to the next, so each character is looked at
    // once. U+200B, the zero-width space, isn't counted: with "ab", such a mark and "cd", where
    // the second screen line starts at position 3, the result is 0 and 2.
    for (const int start = layout->lineAt(i).textStart(); at < start; ++at)
      if (text[at] != QChar(0x200B)) ++counted;
    starts.push_back(counted);
  }
  return starts;
}

class OutputMemoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // No widget may be created before the application object exists, which is why the view is made
    // here and held by pointer.
    testing_support::qtApplication();
    memo = std::make_unique<OutputMemo>();
    memo->attach(&model);
  }
  void TearDown() override { memo.reset(); }

  // Declared before the view and so destroyed after it; the view must never outlast the model it
  // is attached to.
  platform::OutputPane model;
  std::unique_ptr<OutputMemo> memo;
};

TEST_F(OutputMemoTest, ShowsAppendedLinesEmptyOnesIncluded) {
  model.appendLine("");
  model.appendLine("second");
  model.appendLine("");
  EXPECT_EQ(memo->shownLines(), (Lines{"", "second", ""}));
}

TEST_F(OutputMemoTest, ProgressMarksExtendTheLastLine) {
  model.appendLine("     -Searching");
  model.appendToLastLine("+");
  model.appendToLastLine("+");
  EXPECT_EQ(memo->shownLines(), (Lines{"     -Searching++"}));
}

TEST_F(OutputMemoTest, ResetAndClearRebuildTheView) {
  model.appendLine("a");
  model.setLines({"x", "y"});
  EXPECT_EQ(memo->shownLines(), (Lines{"x", "y"}));
  model.clear();
  // Clearing must leave no lines at all, although a plain text view keeps one empty block. The
  // next append then has to fill that block, or an empty line would stay above "after".
  EXPECT_TRUE(memo->shownLines().empty());
  model.appendLine("after");
  EXPECT_EQ(memo->shownLines(), (Lines{"after"}));
}

TEST_F(OutputMemoTest, KeepsStepWithTheWritersTrimming) {
  for (int i = 0; i < 520; ++i) platform::appendTrimmedLine(&model, std::to_string(i));
  EXPECT_EQ(memo->shownLines(), model.lines());
  EXPECT_EQ(memo->shownLines().front(), "100");
}

TEST_F(OutputMemoTest, LinesTypedIntoThePaneGiveWayToTheModelsLines) {
  memo->show();
  model.appendLine("first");
  testing_support::giveFocus(memo.get());
  // Return and the typed text add lines that the model knows nothing of, so the view can't trust
  // its own line count when the model trims.
  testing_support::pressFocusedKey(Qt::Key_Return, "\r");
  testing_support::typeIntoFocus("typed");
  for (int i = 0; i < 520; ++i) {
    platform::appendTrimmedLine(&model, std::to_string(i));
    // Lets the view catch up once in mid-stream. The other lines arrive with no event handling
    // between them, so both ways of updating are covered.
    if (i == 300) QApplication::processEvents();
  }
  EXPECT_EQ(memo->shownLines(), model.lines());
}

TEST_F(OutputMemoTest, AVeryLongLineWrapsAsPlainTextDoesAndCopiesAsItIs) {
  const std::string line =
      "BATCH ERROR: unrecognised command or to few arguments: " + std::string(20000, 'x') +
      " go! " + std::string(9000, '-') + " end";
  // Both views need the same width for their breaks to agree. Keeping the vertical bar on stops
  // the usable width from changing with the amount of text.
  const auto showAlike = [](QPlainTextEdit& view) {
    view.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.resize(378, 480);
    view.show();
  };
  showAlike(*memo);
  model.appendLine(line);
  QPlainTextEdit plain;
  showAlike(plain);
  plain.setPlainText(QString::fromLatin1(line.data(), qsizetype(line.size())));
  EXPECT_EQ(memo->shownLines(), (Lines{line}));
  const std::vector<int> starts = screenLineStarts(plain);
  // Makes sure that there are many breaks to compare; two unwrapped lines would agree without
  // proving anything.
  EXPECT_GT(starts.size(), 100u);
  EXPECT_EQ(screenLineStarts(*memo), starts);
  testing_support::giveFocus(memo.get());
  testing_support::pressFocusedKey(Qt::Key_A, "\x01", Qt::ControlModifier);
  testing_support::pressFocusedKey(Qt::Key_C, "\x03", Qt::ControlModifier);
  // Any marks the view has put into the line to make it wrap must not reach the clipboard.
  EXPECT_EQ(QApplication::clipboard()->text().toLatin1().toStdString(), line);
}

TEST_F(OutputMemoTest, ShowsLatin1TextAndWhatTheModelHeldBeforeAttaching) {
  platform::OutputPane earlier;
  earlier.appendLine("caf\xe9");
  memo->attach(&earlier);
  // The model's single byte E9 is Latin-1 and shows as the two UTF-8 bytes C3 A9 here;
  // shownLines() turns it back into the one byte.
  EXPECT_EQ(memo->toPlainText().toStdString(), "caf\xc3\xa9");
  EXPECT_EQ(memo->shownLines(), (Lines{"caf\xe9"}));
  model.appendLine("ignored once detached");
  EXPECT_EQ(memo->shownLines(), (Lines{"caf\xe9"}));
  memo->attach(nullptr);  // before the model it shows goes
}

TEST_F(OutputMemoTest, TabMovesTheFocusOnAndBackWithoutTouchingTheLines) {
  QWidget window;
  auto* before = new QLineEdit(&window);
  auto* pane = new OutputMemo(&window);
  auto* after = new QPushButton("Clear output", &window);
  auto* layout = new QVBoxLayout(&window);
  for (QWidget* widget :
       {static_cast<QWidget*>(before), static_cast<QWidget*>(pane), static_cast<QWidget*>(after)})
    layout->addWidget(widget);
  // Set explicitly because the default for buttons depends on the platform's style, and Tab must
  // be able to stop here.
  after->setFocusPolicy(Qt::StrongFocus);
  platform::OutputPane lines;
  pane->attach(&lines);
  lines.appendLine("     -active parameters:");
  testing_support::giveFocus(pane);
  ASSERT_EQ(QApplication::focusWidget(), pane);
  testing_support::pressFocusedKey(Qt::Key_Tab, "\t");
  EXPECT_EQ(QApplication::focusWidget(), after);
  testing_support::giveFocus(pane);
  // Qt reports Shift+Tab as a key of its own, Backtab, and not as Tab with a modifier.
  testing_support::pressFocusedKey(Qt::Key_Backtab, QString(), Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), before);
  EXPECT_EQ(pane->shownLines(), (Lines{"     -active parameters:"}));
  // The local model is destroyed before the window that owns the pane, so the pane has to let go
  // of it first.
  pane->attach(nullptr);
}

TEST_F(OutputMemoTest, DetachesFromItsModelWhenDestroyed) {
  memo.reset();
  // The model lives on, so the view must have withdrawn from it; otherwise this call would reach a
  // destroyed object.
  model.appendLine("no view left");
  EXPECT_EQ(model.lineCount(), 1);
}

}  // namespace
