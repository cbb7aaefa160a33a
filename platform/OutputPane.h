// The output pane as a model of lines. The engine and the parameter set append to it; a window
// mirrors it through its listener. The model itself never trims: writers do, through
// appendTrimmedLine, so that the pane stays within its line budget.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace platform {

class OutputPane {
 public:
  // FirstLinesRemoved: the oldest lines went; the others stayed as they were.
  enum class Change { LineAppended, LastLineExtended, FirstLinesRemoved, Reset };
  using Listener = std::function<void(Change)>;

  int lineCount() const { return static_cast<int>(lines_.size()); }
  const std::vector<std::string>& lines() const { return lines_; }

  void appendLine(const std::string& line);
  // Progress marks go onto the last line; an empty pane first gets an empty line to hold them.
  void appendToLastLine(const std::string& text);
  void setLines(std::vector<std::string> lines);
  void removeFirstLines(int count);
  void clear();

  void setListener(Listener listener) { listener_ = std::move(listener); }

 private:
  void notify(Change change);

  std::vector<std::string> lines_;
  Listener listener_;
};

// The pane keeps at most about 500 lines: once it holds 500 or more, the oldest are dropped so
// that 400 remain before the new line goes in.
constexpr int kPaneTrimThreshold = 500;
constexpr int kPaneLinesKept = 400;

// Appends a line, trimming first as above. A null pane takes nothing.
void appendTrimmedLine(OutputPane* pane, const std::string& line);

}  // namespace platform
