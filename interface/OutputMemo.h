// The output pane on the screen: a text view that mirrors a platform::OutputPane line model.
// It follows the model change by change (new lines are appended, a grown last line is rewritten,
// the oldest lines are dropped, a reset rebuilds the view) and catches up at most a few times a
// second while a run holds the event loop, and whenever the loop runs again; lines that came and
// went in between were never on the screen, so the pane shows what it always showed, and a long
// run costs the pane little per line. Each line is laid out at a cost in proportion to its length.
// Like the other controls it takes no tabs: Tab and Shift+Tab move the focus.
#pragma once

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTimer>

#include "platform/OutputPane.h"

class OutputMemo : public QPlainTextEdit {
 public:
  explicit OutputMemo(QWidget* parent = nullptr);
  ~OutputMemo() override;

  // Starts mirroring the model (and shows what it holds now); a null model detaches. The view
  // detaches itself from the model when it is destroyed.
  void attach(platform::OutputPane* model);
  platform::OutputPane* model() const { return model_; }

  // The lines shown, as 8-bit text, once the view has caught up with the model; for tests and
  // the render tool.
  std::vector<std::string> shownLines();

 protected:
  // What is copied is the lines' own text, without the view's break marks.
  QMimeData* createMimeDataFromSelection() const override;

 private:
  void onChange(platform::OutputPane::Change change);
  void catchUp();
  void rebuild();
  void showEnd();

  static constexpr int kPaintIntervalMs = 250;

  platform::OutputPane* model_ = nullptr;
  // Lines are numbered from the last reset on: the model holds [modelFirst_, modelEnd_), the
  // view shows [shownFirst_, shownEnd_).
  long long modelFirst_ = 0;
  long long modelEnd_ = 0;
  long long shownFirst_ = 0;
  long long shownEnd_ = 0;
  bool lastLineGrew_ = false;
  bool resetPending_ = false;
  QTimer catchUpTimer_;
  QElapsedTimer sincePaint_;
};
