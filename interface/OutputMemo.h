// The output pane on the screen: a text view that mirrors a platform::OutputPane line model.
// It follows the model change by change (a new line is appended, a growing last line is
// rewritten, a reset rebuilds the view), so a long run never redraws the whole pane per line.
// Like the other controls it takes no tabs: Tab and Shift+Tab move the focus.
#pragma once

#include <QElapsedTimer>
#include <QPlainTextEdit>

#include "platform/OutputPane.h"

class OutputMemo : public QPlainTextEdit {
 public:
  explicit OutputMemo(QWidget* parent = nullptr);
  ~OutputMemo() override;

  // Starts mirroring the model (and shows what it holds now); a null model detaches. The view
  // detaches itself from the model when it is destroyed.
  void attach(platform::OutputPane* model);
  platform::OutputPane* model() const { return model_; }

  // The lines shown, as 8-bit text, for tests and the render tool.
  std::vector<std::string> shownLines() const;

 private:
  void onChange(platform::OutputPane::Change change);
  void appendShownLine(const std::string& line);
  void replaceLastShownLine(const std::string& line);
  void rebuild();
  void scrollToEnd();

  static constexpr int kPaintIntervalMs = 250;

  platform::OutputPane* model_ = nullptr;
  int shownLineCount_ = 0;
  QElapsedTimer sincePaint_;
};
