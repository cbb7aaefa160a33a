#include <gtest/gtest.h>

#include "platform/OutputPane.h"

namespace {

using platform::OutputPane;

OutputPane paneWith(int lines) {
  OutputPane pane;
  std::vector<std::string> all;
  for (int i = 0; i < lines; ++i) all.push_back(std::to_string(i));
  pane.setLines(all);
  return pane;
}

TEST(OutputPaneTest, TrimsToFourHundredOnceFiveHundredAreHeld) {
  struct Case {
    int before;
    int after;
    std::string first;
  } cases[] = {
      {0, 1, "new"},
      {499, 500, "0"},
      {500, 401, "100"},
      {650, 401, "250"},
  };
  for (const Case& c : cases) {
    OutputPane pane = paneWith(c.before);
    platform::appendTrimmedLine(&pane, "new");
    EXPECT_EQ(pane.lineCount(), c.after) << c.before;
    EXPECT_EQ(pane.lines().front(), c.first) << c.before;
    EXPECT_EQ(pane.lines().back(), "new") << c.before;
  }
}

TEST(OutputPaneTest, NullPaneTakesNothing) {
  platform::appendTrimmedLine(nullptr, "x");
}

TEST(OutputPaneTest, ListenerSeesEveryChange) {
  OutputPane pane;
  std::vector<OutputPane::Change> seen;
  pane.setListener([&](OutputPane::Change change) { seen.push_back(change); });
  pane.appendToLastLine("+");
  pane.appendLine("a");
  pane.appendToLastLine("+");
  pane.removeFirstLines(1);
  pane.clear();
  EXPECT_EQ(seen, (std::vector<OutputPane::Change>{
                      OutputPane::Change::LineAppended, OutputPane::Change::LineAppended,
                      OutputPane::Change::LastLineExtended, OutputPane::Change::FirstLinesRemoved,
                      OutputPane::Change::Reset}));
  EXPECT_EQ(pane.lineCount(), 0);
}

}  // namespace
