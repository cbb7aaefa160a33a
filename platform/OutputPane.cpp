/*
 * Keeps the lines and tells a single listener what kind of change took place. Each change is
 * stored before notify runs, so the listener already sees the new lines.
 */
#include "platform/OutputPane.h"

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

void OutputPane::clear() {
  lines_.clear();
  notify(Change::Reset);
}

void OutputPane::notify(Change change) {
  if (listener_) listener_(change);
}

void appendTrimmedLine(OutputPane* pane, const std::string& line) {
  if (pane == nullptr) return;
  if (pane->lineCount() >= kPaneTrimThreshold) {
    const std::vector<std::string>& all = pane->lines();
    // The tail is copied into a new vector before setLines replaces the one that all refers to. At
    // 500 lines the listener gets Reset with 400, then LineAppended with 401.
    pane->setLines(std::vector<std::string>(all.end() - kPaneLinesKept, all.end()));
  }
  pane->appendLine(line);
}

}  // namespace platform
