/*
 * Checks what happens to a line of text on its way from the engine to the output pane, the log
 * file and the message box. Lines enter through writeLine or reportError, and openLogFile decides
 * whether they also reach a file in the harness's temporary folder. The tests then read the pane,
 * the recorded messages and the file back. Two engine members carry the log's state, loggingOn and
 * logStream, and they can disagree: after some refusals the stream is still open while logging is
 * off.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "engine/Tessavon.h"
#include "tests/support/EngineHarness.h"

namespace {

using testing_support::EngineHarness;
using testing_support::Lines;

class OutputLinesTest : public ::testing::Test {
 protected:
  // Sets the pane's contents directly, past the engine's trimming, so a test can start from 620
  // lines, a count that writeLine alone does not build up.
  void fillPane(int count) {
    Lines lines;
    for (int i = 0; i < count; ++i) lines.push_back("line " + std::to_string(i));
    h.pane.setLines(lines);
  }
  std::string logText() const { return h.dir.read("log.prn"); }
  bool openLog() { return h.engine->openLogFile(h.dir.file("log.prn")); }

  EngineHarness h;
};

TEST_F(OutputLinesTest, PaneIsTrimmedToFourHundredOnceItHoldsFiveHundred) {
  struct Case {
    int before;
    int after;
    const char* firstLine;
  };
  // Trimming comes before the new line is added. With 499 lines nothing is cut and the count
  // becomes 500; with 500 the oldest 100 go, 400 stay, and the new line makes 401.
  for (const Case& c : {Case{499, 500, "line 0"}, Case{500, 401, "line 100"},
                        Case{620, 401, "line 220"}, Case{0, 1, "new"}}) {
    fillPane(c.before);
    h.engine->writeLine("new");
    EXPECT_EQ(h.pane.lineCount(), c.after) << c.before;
    EXPECT_EQ(h.pane.lines().front(), c.firstLine) << c.before;
    EXPECT_EQ(h.pane.lines().back(), "new") << c.before;
  }
}

TEST_F(OutputLinesTest, LinesWrittenOneAtATimeNeverPassFiveHundred) {
  // The count climbs to 500, drops to 401 with the next line and climbs again, so 1200 lines pass
  // through several trims.
  for (int i = 0; i < 1200; ++i) {
    h.engine->writeLine("x");
    ASSERT_LE(h.pane.lineCount(), 500);
  }
}

TEST_F(OutputLinesTest, LogHoldsTheLinesWrittenAfterItOpened) {
  h.engine->writeLine("before");
  ASSERT_TRUE(openLog());
  EXPECT_TRUE(h.engine->loggingOn);
  h.engine->writeLine("first");
  h.engine->writeLine("");
  h.engine->writeLine("third");
  EXPECT_EQ(logText(), "first\n\nthird\n");  // flushed at once
  EXPECT_EQ(h.pane.lines().back(), "third");
  EXPECT_EQ(h.pane.lines()[h.pane.lineCount() - 2], "");
}

TEST_F(OutputLinesTest, ProgressMarksStayOutOfTheLog) {
  ASSERT_TRUE(openLog());
  h.engine->writeLine("     -Searching ...");
  // The mark goes straight to the pane and not through writeLine, which is why the log line,
  // already ended by its newline, does not change.
  h.pane.appendToLastLine("+");
  EXPECT_EQ(h.pane.lines().back(), "     -Searching ...+");
  EXPECT_EQ(logText(), "     -Searching ...\n");
}

TEST_F(OutputLinesTest, ReportErrorGoesToPaneLogAndMessageBox) {
  ASSERT_TRUE(openLog());
  // The listener runs on a pane change made by reportError and finds the message list still empty
  // only if the line is written before the box is shown.
  h.pane.setListener([&](platform::OutputPane::Change) {
    EXPECT_TRUE(h.messages.messages().empty()) << "the line comes before the box";
  });
  h.engine->reportError("something failed");
  h.pane.setListener(nullptr);
  EXPECT_EQ(h.pane.lines().back(), "something failed");
  EXPECT_EQ(logText(), "something failed\n");
  EXPECT_EQ(h.messages.messages(), Lines{"something failed"});
}

TEST_F(OutputLinesTest, EmptyNameEndsLoggingButKeepsTheOpenLog) {
  ASSERT_TRUE(openLog());
  h.engine->writeLine("kept");
  // The refusal is reported while logging is still on, so its text becomes the log's last line;
  // only afterwards is loggingOn cleared, which keeps "not logged" out of the file.
  EXPECT_FALSE(h.engine->openLogFile(""));
  EXPECT_FALSE(h.engine->loggingOn);
  EXPECT_NE(h.engine->logStream, nullptr);
  h.engine->writeLine("not logged");
  EXPECT_EQ(logText(), "kept\nno log file name selected!\n");
  EXPECT_EQ(h.messages.messages(), Lines{"no log file name selected!"});
  EXPECT_EQ(h.pane.lines().back(), "not logged");
}

// As with an empty name, the open log stays open and takes the message as its last line.
TEST_F(OutputLinesTest, LogOverOneOfTheProgramsOwnFilesIsRefused) {
  // Only this one of the four names exists beforehand. It shows that contents survive a refusal,
  // while the other three show that a refusal creates nothing.
  h.dir.write("celexFRE.txt", "kept");
  ASSERT_TRUE(openLog());
  h.engine->writeLine("kept");
  Lines refusals;
  for (const char* name : {"celexFRE.txt", "celexDUT.txt", "tessavon.ini", "manual.html"}) {
    const std::string message = "log file is one of the program's own files: " + h.dir.file(name);
    EXPECT_FALSE(h.engine->openLogFile(h.dir.file(name))) << name;
    EXPECT_EQ(h.pane.lines().back(), message);
    EXPECT_FALSE(h.engine->loggingOn);
    refusals.push_back(message);
  }
  EXPECT_EQ(h.messages.messages(), refusals);
  // The first refusal turns logging off, so the other three reach the pane and the message box but
  // not the log.
  EXPECT_EQ(logText(), "kept\n" + refusals[0] + "\n");
  EXPECT_EQ(h.dir.read("celexFRE.txt"), "kept");
  for (const char* name : {"celexDUT.txt", "tessavon.ini", "manual.html"})
    EXPECT_FALSE(h.dir.exists(name)) << name;
}

TEST_F(OutputLinesTest, EmptyNameWithoutALog) {
  EXPECT_FALSE(h.engine->openLogFile(""));
  EXPECT_EQ(h.pane.lines().back(), "no log file name selected!");
  EXPECT_EQ(h.engine->logStream, nullptr);
}

TEST_F(OutputLinesTest, OpeningTheSameNameAgainEmptiesIt) {
  ASSERT_TRUE(openLog());
  h.engine->writeLine("old");
  // Reopening truncates the file even though the engine itself still has it open from the first
  // call.
  ASSERT_TRUE(openLog());
  EXPECT_EQ(logText(), "");
  h.engine->writeLine("new");
  EXPECT_EQ(logText(), "new\n");
}

TEST_F(OutputLinesTest, NewLogReplacesTheOld) {
  ASSERT_TRUE(openLog());
  h.engine->writeLine("one");
  ASSERT_TRUE(h.engine->openLogFile(h.dir.file("other.prn")));
  h.engine->writeLine("two");
  EXPECT_EQ(logText(), "one\n");
  EXPECT_EQ(h.dir.read("other.prn"), "two\n");
}

TEST_F(OutputLinesTest, LogThatCannotBeCreated) {
  ASSERT_TRUE(openLog());
  const std::string name = h.dir.file("no-such-folder/log.prn");
  // Unlike a refused name, a failed creation costs the old log: it is already closed when the
  // error is reported, and logStream ends up null.
  EXPECT_FALSE(h.engine->openLogFile(name));
  const std::string message = "error on creating logfile " + name;
  EXPECT_EQ(h.pane.lines().back(), message);
  EXPECT_EQ(h.messages.messages(), Lines{message});
  EXPECT_FALSE(h.engine->loggingOn);
  EXPECT_EQ(h.engine->logStream, nullptr);
  EXPECT_EQ(logText(), "");  // the old log was closed first and got nothing more
}

// A NUL would stop the name there and create "log" instead; a pipe or a device would block the
// program or swallow the log.
TEST_F(OutputLinesTest, LogTargetThatIsNoFileIsRefused) {
  ASSERT_EQ(mkfifo(h.dir.file("pipe.prn").c_str(), 0600), 0);
  std::filesystem::create_directory(h.dir.file("folder.prn"));
  // The NUL is added as a one-character std::string because a string literal converted to
  // std::string would end at it. The expected message holds the whole name, NUL included.
  for (const std::string& name :
       {h.dir.file("log") + std::string(1, '\0') + ".prn", h.dir.file("pipe.prn"),
        h.dir.file("folder.prn"), std::string("/dev/null")}) {
    h.messages.clear();
    EXPECT_FALSE(h.engine->openLogFile(name)) << name;
    EXPECT_EQ(h.messages.messages(), Lines{"error on creating logfile " + name});
    EXPECT_FALSE(h.engine->loggingOn);
  }
  EXPECT_FALSE(h.dir.exists("log"));
}

TEST_F(OutputLinesTest, LineThatCannotBeWrittenIsReportedOnceAndLoggingStops) {
  ASSERT_TRUE(openLog());
  {
    // The limit makes the write fail only within this block. "after" could be written again, so
    // its absence from the log shows that logging was switched off.
    testing_support::FileSizeLimit fullDisk(0);
    h.engine->writeLine("lost");
  }
  h.engine->writeLine("after");
  const std::string message = "error on writing logfile " + h.dir.file("log.prn");
  EXPECT_EQ(h.messages.messages(), Lines{message});
  EXPECT_FALSE(h.engine->loggingOn);
  const Lines& lines = h.pane.lines();
  // The pane gets the line before the log is tried: "lost" comes first, then the error about it.
  EXPECT_EQ(Lines(lines.end() - 3, lines.end()), (Lines{"lost", message, "after"}));
  EXPECT_EQ(logText(), "");
}

}  // namespace
