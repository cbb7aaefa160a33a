#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "parameters/BatchFile.h"
#include "parameters/Parameters.h"
#include "platform/OutputPane.h"
#include "tests/parameters/RecordText.h"
#include "tests/support/Fakes.h"

namespace {

using Lines = std::vector<std::string>;

class BatchFileTest : public ::testing::Test {
 protected:
  // Runs the file's bytes; each requested run records the record's state at that moment.
  bool run(const std::string& bytes) {
    dir.write("batch.mfi", bytes);
    return runPath(dir.file("batch.mfi"));
  }
  bool runPath(const std::string& path) {
    return runBatchFile(record, path, [this] { runs.push_back(recordText(record)); });
  }

  testing_support::TempDir dir;
  testing_support::RecordingMessageBox messages;
  platform::OutputPane pane;
  Parameters record{&pane};
  Lines runs;
};

TEST_F(BatchFileTest, FileThatCannotBeReadLeavesTheRecordAlone) {
  ASSERT_EQ(mkfifo(dir.file("pipe.mfi").c_str(), 0600), 0);
  std::filesystem::create_directory(dir.file("folder.mfi"));
  record.numberOfLetters = 9;
  for (const char* name : {"missing.mfi", "pipe.mfi", "folder.mfi"}) {
    EXPECT_FALSE(runPath(dir.file(name))) << name;
    EXPECT_EQ(record.numberOfLetters, 9u) << name;
  }
  EXPECT_TRUE(pane.lines().empty());
  EXPECT_TRUE(runs.empty());
}

TEST_F(BatchFileTest, RunsEachLineOnTheResetRecord) {
  record.numberOfLetters = 9;
  ASSERT_TRUE(run("-n 6 go!\r\n\r\n  \t\n-N 6\n-language 4 go!"));
  ASSERT_EQ(runs.size(), 2u);
  Parameters expected;
  expected.numberOfLetters = 6;
  expected.outputMemo = &pane;
  expected.goRequested = true;
  EXPECT_EQ(runs[0], recordText(expected));
  expected.language = German;
  EXPECT_EQ(runs[1], recordText(expected));
  EXPECT_FALSE(record.goRequested);
  EXPECT_EQ(pane.lines(), (Lines{"BATCH ERROR: unrecognised command or to few arguments: -N", ""}));
}

// The same line saved in ISO 8859-1 and in UTF-8 sets the same letters; a character that
// ISO 8859-1 cannot hold refuses its line, and the file goes on.
TEST_F(BatchFileTest, Utf8FileIsReadAsUtf8) {
  const std::string line = "-language 3 -n 5 -forbidden \xE9 -legalx -wildcard \xE9**** go!\n";
  const std::string utf8Line =
      "-language 3 -n 5 -forbidden \xC3\xA9 -legalx -wildcard \xC3\xA9**** go!\n";
  for (const std::string& file : {line, utf8Line, "\xEF\xBB\xBF" + utf8Line}) {
    runs.clear();
    ASSERT_TRUE(run(file));
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(record.forbiddenLetters, "\xE9");
    EXPECT_EQ(record.wildcard, "\xE9****");
  }
  EXPECT_TRUE(pane.lines().empty());

  runs.clear();
  ASSERT_TRUE(run("-n 7 -forbidden \xE2\x82\xAC go!\n" + utf8Line));
  EXPECT_EQ(
      pane.lines(),
      (Lines{"BATCH ERROR: the character U+20AC is not in ISO 8859-1; the line was not run", ""}));
  EXPECT_EQ(runs.size(), 1u);
  EXPECT_EQ(record.numberOfLetters, 5u);
}

// A list into the batch file itself would empty it under the reader and cut the run short.
TEST_F(BatchFileTest, ListIntoTheBatchFileItselfIsRefused) {
  const std::string path = dir.file("batch.mfi");
  dir.write("batch.mfi", "-n 6 -l 3 " + path + " false go!\n");
  testing_support::writeRepeated(path, "-n 5\n", 5 * 20000);
  testing_support::writeRepeated(path, "-n 7 -lx go!\n", 13);
  const std::string bytes = dir.read("batch.mfi");
  ASSERT_TRUE(runBatchFile(record, path, [&] {
    runs.push_back(recordText(record));
    if (record.listOn) dir.write("batch.mfi", "cat\ndog\nfox\n");  // as the list task would
  }));
  EXPECT_EQ(pane.lines(),
            (Lines{"BATCH ERROR (list): " + path + " is the batch file being run", ""}));
  EXPECT_EQ(runs.size(), 1u);
  EXPECT_EQ(record.numberOfLetters, 7u);
  EXPECT_EQ(dir.read("batch.mfi"), bytes);
}

// A name in a line is text, whichever encoding the file is saved in; the file system spells the
// batch file's own name in UTF-8, and the message shows the name as the line gives it.
TEST_F(BatchFileTest, ListIntoTheBatchFileIsToldUnderAnAccentedName) {
  const std::string path = dir.file("caf\xC3\xA9.mfi");
  const std::string typed = dir.file("caf\xE9.mfi");
  for (const std::string& name : {typed, path}) {
    dir.write("caf\xC3\xA9.mfi", "-l 3 " + name + " false go!\n");
    pane.clear();
    ASSERT_TRUE(runPath(path));
    EXPECT_EQ(pane.lines(),
              (Lines{"BATCH ERROR (list): " + typed + " is the batch file being run", ""}));
    EXPECT_TRUE(runs.empty());
  }
}

// The file is read a line at a time: its size does not show in the memory the run holds.
TEST_F(BatchFileTest, LargeFileRunsInLittleMemory) {
  dir.write("batch.mfi", "");
  testing_support::writeRepeated(dir.file("batch.mfi"), "\t\n", 16u << 20);
  const std::string last = "-n 7 go!\n";
  testing_support::writeRepeated(dir.file("batch.mfi"), last, last.size());
  const std::uint64_t before = testing_support::peakMemoryKilobytes();
  ASSERT_TRUE(runPath(dir.file("batch.mfi")));
  EXPECT_LT(testing_support::peakMemoryKilobytes() - before, 8u * 1024);
  EXPECT_EQ(runs.size(), 1u);
  EXPECT_EQ(record.numberOfLetters, 7u);
}

}  // namespace
