#include "interface/OutputMemo.h"

#include <QMimeData>
#include <QScrollBar>
#include <QStringList>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <algorithm>

namespace {

// A place to break a screen line, with nothing to see and no width.
const QChar kBreakMark(0x200B);
// More characters than a screen line of the pane holds, even at a small font on a wide screen.
constexpr qsizetype kUnbrokenRun = 2048;

// A line as the view holds it. A line end inside the line is shown as a line separator, so that
// each line stays one block of the view.
//
// The text layout breaks a stretch without a place to break, when it is wider than the pane,
// anywhere at the pane's edge; but for each screen line it first measures the whole rest of the
// stretch, so that a long stretch costs time with the square of its length. Past its first
// kUnbrokenRun characters such a stretch gets a break mark before each character: the layout
// finds the same breaks, at a cost in proportion to the length.
QString shownText(const std::string& line) {
  QString text = QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size()));
  for (QChar& c : text)
    if (c == u'\n' || c == u'\r') c = QChar::LineSeparator;
  if (text.size() <= kUnbrokenRun) return text;
  QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
  QString marked;
  marked.reserve(text.size() * 2);
  const QStringView all(text);
  qsizetype from = 0;
  while (from < text.size()) {
    qsizetype to = breaks.toNextBoundary();
    if (to <= from || to > text.size()) to = text.size();
    if (to - from <= kUnbrokenRun) {
      marked.append(all.mid(from, to - from));
    } else {
      marked.append(all.mid(from, kUnbrokenRun));
      for (qsizetype i = from + kUnbrokenRun; i < to; ++i) {
        marked.append(kBreakMark);
        marked.append(text[i]);
      }
    }
    from = to;
  }
  return marked;
}

// The line's own text back from what the view holds (a line end inside the line as LF).
QString lineText(QString shown) {
  shown.remove(kBreakMark);
  shown.replace(QChar::LineSeparator, u'\n');
  shown.replace(QChar::ParagraphSeparator, u'\n');
  return shown;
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
  catchUpTimer_.setSingleShot(true);
  catchUpTimer_.setInterval(0);
  QObject::connect(&catchUpTimer_, &QTimer::timeout, this, [this] { catchUp(); });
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

std::vector<std::string> OutputMemo::shownLines() {
  catchUp();
  std::vector<std::string> lines;
  if (shownEnd_ == shownFirst_) return lines;
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
    QByteArray bytes = lineText(block.text()).toLatin1();
    lines.emplace_back(bytes.constData(), static_cast<size_t>(bytes.size()));
  }
  return lines;
}

QMimeData* OutputMemo::createMimeDataFromSelection() const {
  auto* data = new QMimeData;
  data->setText(lineText(textCursor().selection().toPlainText()));
  return data;
}

void OutputMemo::onChange(platform::OutputPane::Change change) {
  // A reset (the pane cleared, say) is rare and shows at once.
  if (change == platform::OutputPane::Change::Reset) {
    rebuild();
    return;
  }
  if (!resetPending_) {
    switch (change) {
      case platform::OutputPane::Change::LineAppended:
        ++modelEnd_;
        break;
      case platform::OutputPane::Change::LastLineExtended:
        // A line not shown yet is shown whole when it comes.
        if (modelEnd_ == shownEnd_) lastLineGrew_ = true;
        break;
      case platform::OutputPane::Change::FirstLinesRemoved:
        modelFirst_ = modelEnd_ - model_->lineCount();
        break;
      case platform::OutputPane::Change::Reset:
        break;
    }
    // A view that has lost step with its model is rebuilt from it.
    if (modelEnd_ - modelFirst_ != model_->lineCount()) resetPending_ = true;
  }
  // A run holds the event loop; the pane catches up and is painted at once, a few times a
  // second, so that its lines and progress marks show while the run goes on.
  if (!sincePaint_.isValid() || sincePaint_.elapsed() >= kPaintIntervalMs) {
    catchUp();
    if (isVisible()) viewport()->repaint();
    sincePaint_.start();
  } else if (!catchUpTimer_.isActive()) {
    catchUpTimer_.start();
  }
}

void OutputMemo::catchUp() {
  catchUpTimer_.stop();
  const long long shownCount = shownEnd_ - shownFirst_;
  // Lines typed into the pane by the user go at the next change, as the model holds no such
  // lines.
  if (document()->blockCount() != std::max(1LL, shownCount)) resetPending_ = true;
  if (resetPending_ || model_ == nullptr) {
    rebuild();
    return;
  }
  if (shownFirst_ == modelFirst_ && shownEnd_ == modelEnd_ && !lastLineGrew_) return;
  const std::vector<std::string>& lines = model_->lines();
  // Positions, not cursor moves, so that no line is laid out on the way.
  QTextCursor cursor(document());
  cursor.beginEditBlock();
  const long long gone = std::min(modelFirst_, shownEnd_) - shownFirst_;
  if (gone > 0) {
    const int end = gone == shownCount
                        ? document()->characterCount() - 1
                        : document()->findBlockByNumber(static_cast<int>(gone)).position();
    cursor.setPosition(0);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    shownFirst_ += gone;
  }
  if (shownEnd_ < modelFirst_) shownFirst_ = shownEnd_ = modelFirst_;
  if (lastLineGrew_ && shownEnd_ > shownFirst_) {
    const QTextBlock last = document()->lastBlock();
    cursor.setPosition(last.position());
    cursor.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
    cursor.insertText(shownText(lines[static_cast<size_t>(shownEnd_ - 1 - modelFirst_)]));
  }
  lastLineGrew_ = false;
  if (modelEnd_ > shownEnd_) {
    QStringList added;
    for (long long i = shownEnd_; i < modelEnd_; ++i)
      added.append(shownText(lines[static_cast<size_t>(i - modelFirst_)]));
    QString text = added.join(u'\n');
    if (shownEnd_ > shownFirst_) text.prepend(u'\n');
    cursor.setPosition(document()->characterCount() - 1);
    cursor.insertText(text);
    shownEnd_ = modelEnd_;
  }
  cursor.endEditBlock();
  showEnd();
}

void OutputMemo::rebuild() {
  catchUpTimer_.stop();
  resetPending_ = false;
  lastLineGrew_ = false;
  const int count = model_ == nullptr ? 0 : model_->lineCount();
  modelFirst_ = shownFirst_ = 0;
  modelEnd_ = shownEnd_ = count;
  if (count == 0) {
    clear();
    return;
  }
  QStringList all;
  all.reserve(count);
  for (const std::string& line : model_->lines()) all.append(shownText(line));
  setPlainText(all.join(u'\n'));
  showEnd();
}

void OutputMemo::showEnd() {
  QTextCursor end(document());
  end.setPosition(document()->characterCount() - 1);
  setTextCursor(end);
  verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}
