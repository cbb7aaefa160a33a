#include "platform/OutputPane.h"

#include <algorithm>
#include <utility>

namespace platform {

void OutputPane::appendLine(const std::string& line) {
  lines_.push_back(line);
  notify(Change::LineAppended);
}

void OutputPane::appendToLastLine(const std::string& text) {
  if (lines_.empty()) {
    lines_.push_back(text);
    notify(Change::LineAppended);
    return;
  }
  lines_.back() += text;
  notify(Change::LastLineExtended);
}

void OutputPane::setLines(std::vector<std::string> lines) {
  lines_ = std::move(lines);
  notify(Change::Reset);
}

void OutputPane::removeFirstLines(int count) {
  if (count <= 0) return;
  const auto removed = std::min<std::size_t>(static_cast<std::size_t>(count), lines_.size());
  lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(removed));
  notify(Change::FirstLinesRemoved);
}

void OutputPane::clear() {
  lines_.clear();
  notify(Change::Reset);
}

void OutputPane::notify(Change change) {
  if (listener_) listener_(change);
}

void appendTrimmedLine(OutputPane* pane, const std::string& line) {
  if (pane == nullptr) return;
  if (pane->lineCount() >= kPaneTrimThreshold)
    pane->removeFirstLines(pane->lineCount() - kPaneLinesKept);
  pane->appendLine(line);
}

}  // namespace platform
