#include "interface/OutputMemo.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

QString latin1(const std::string& text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

OutputMemo::OutputMemo(QWidget* parent) : QPlainTextEdit(parent) {
  // The pane only grows and is trimmed by its writers; an undo history would keep every
  // line ever shown.
  setUndoRedoEnabled(false);
  // A vertical scroll bar only: long lines wrap at the pane's width.
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The pane takes no tabs: Tab and Shift+Tab move the focus on and back, as in the other
  // controls, instead of writing a tab into the lines shown.
  setTabChangesFocus(true);
}

OutputMemo::~OutputMemo() {
  attach(nullptr);
}

void OutputMemo::attach(platform::OutputPane* model) {
  if (model_ != nullptr) model_->setListener(nullptr);
  model_ = model;
  if (model_ != nullptr)
    model_->setListener([this](platform::OutputPane::Change c) { onChange(c); });
  rebuild();
}

std::vector<std::string> OutputMemo::shownLines() const {
  std::vector<std::string> lines;
  if (shownLineCount_ == 0) return lines;
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
    QByteArray bytes = block.text().toLatin1();
    lines.emplace_back(bytes.constData(), static_cast<size_t>(bytes.size()));
  }
  return lines;
}

void OutputMemo::onChange(platform::OutputPane::Change change) {
  const std::vector<std::string>& lines = model_->lines();
  switch (change) {
    case platform::OutputPane::Change::LineAppended:
      if (lines.size() == static_cast<size_t>(shownLineCount_) + 1) {
        appendShownLine(lines.back());
        return;
      }
      break;
    case platform::OutputPane::Change::LastLineExtended:
      if (!lines.empty() && lines.size() == static_cast<size_t>(shownLineCount_)) {
        replaceLastShownLine(lines.back());
        return;
      }
      break;
    case platform::OutputPane::Change::Reset:
      break;
  }
  // A reset, or a view that has lost step with its model, is rebuilt from the model.
  rebuild();
}

void OutputMemo::appendShownLine(const std::string& line) {
  QTextCursor cursor(document());
  cursor.movePosition(QTextCursor::End);
  if (shownLineCount_ > 0) cursor.insertBlock();
  cursor.insertText(latin1(line));
  ++shownLineCount_;
  scrollToEnd();
}

void OutputMemo::replaceLastShownLine(const std::string& line) {
  QTextCursor cursor(document()->lastBlock());
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  cursor.insertText(latin1(line));
  scrollToEnd();
}

void OutputMemo::rebuild() {
  shownLineCount_ = 0;
  if (model_ == nullptr || model_->lines().empty()) {
    clear();
    return;
  }
  QStringList all;
  all.reserve(static_cast<qsizetype>(model_->lines().size()));
  for (const std::string& line : model_->lines()) all.append(latin1(line));
  setPlainText(all.join(QChar('\n')));
  shownLineCount_ = static_cast<int>(model_->lines().size());
  scrollToEnd();
}

void OutputMemo::scrollToEnd() {
  QTextCursor end(document());
  end.movePosition(QTextCursor::End);
  setTextCursor(end);
  verticalScrollBar()->setValue(verticalScrollBar()->maximum());
  // A run blocks the event loop; the pane is painted at once, a few times a second, so that
  // its lines and progress marks show while the run goes on.
  if (!sincePaint_.isValid() || sincePaint_.elapsed() >= kPaintIntervalMs) {
    if (isVisible()) viewport()->repaint();
    sincePaint_.start();
  }
}
