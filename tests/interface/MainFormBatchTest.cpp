// The Batch mode page (the command box and batch files) and parameter files saved from the form
// and loaded back into it.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QTabBar>
#include <algorithm>
#include <filesystem>
#include <functional>

#include "engine/LexicalCodes.h"
#include "engine/NumberText.h"
#include "engine/Tessavon.h"
#include "parameters/Parameters.h"
#include "tests/interface/MainFormHarness.h"

namespace {

using testing_support::Lines;
using testing_support::MainFormHarness;

// The name of the refused command follows this text. When there is no name the line ends after the
// blank, so the trailing blank matters in comparisons.
const char* const kUnrecognised = "BATCH ERROR: unrecognised command or to few arguments: ";

// Runs are observed without any lexicon: a run that is asked for ends in a known message, and the
// number of letters the engine holds at that moment is recorded. Tests can thus tell how many runs
// took place, in which order and with which setting.
class BatchPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = &h.start();
    h.messages.clear();
    // No data in the folder: each requested run answers "no celex dictionary open!", and the
    // test notes the number of letters it ran with.
    h.messages.whileShown([this] {
      // The handler runs while the message is up, so the last message is the current one. The
      // length has to be read now, since a later "go!" in the same file may change it.
      const std::string& text = h.messages.messages().back();
      if (text == "no celex dictionary open!")
        runLetters.push_back(form->Engine->nonWordLength);
      else
        otherMessages.push_back(text);
    });
  }

  // Types a line into the command box, as the keyboard does, and presses Enter.
  void enter(const std::string& line) {
    focusCommandBox();
    // Each byte becomes the character with the same code, so "\xE9" is typed as one accented
    // letter.
    testing_support::typeIntoFocus(QString::fromLatin1(line.data(), qsizetype(line.size())));
    testing_support::pressFocusedKey(Qt::Key_Return, "\r");
  }
  void focusCommandBox() {
    // The page comes first, because a box on a hidden page cannot take the keyboard focus.
    form->PageControl->setActivePage(form->TabSheet4);
    testing_support::giveFocus(form->CommandComboBox);
  }
  void runBatch(const std::string& bytes) {
    // The bytes are written as given, so a test chooses the line ends and the encoding itself.
    h.dir.write("run.mfi", bytes);
    form->BatchEdit->setLatin1Text(h.dir.file("run.mfi"));
    form->BitBtn3->click();
  }
  // The line after each error line of the given text (empty when there is none).
  std::vector<std::string> linesAfter(const std::string& line) const {
    std::vector<std::string> after;
    // Comparing i + 1 with the size keeps an empty list out of the loop, where size() - 1 would
    // wrap round. A match on the very last line is left out, as nothing follows it.
    const Lines& all = form->OutputLines.lines();
    for (size_t i = 0; i + 1 < all.size(); ++i)
      if (all[i] == line) after.push_back(all[i + 1]);
    return after;
  }

  MainFormHarness h;
  TMainForm* form = nullptr;
  // One element for each run asked for, in order; any other message goes to otherMessages.
  std::vector<int> runLetters;
  std::vector<std::string> otherMessages;
};

TEST_F(BatchPageTest, BatchFileRunsEachGoWithTheLinesBeforeItAndSkipsBlankLines) {
  // The first "go!" runs with 4 and the last with 6. The line that begins with a blank gives an
  // error without a command name, the one that begins with a tab is accepted, and "-neighbor" is
  // an error that does not stop the file.
  runBatch("-n 4\r\n\r\n   \r\ngo!\r\n -n 7\r\n\t-n 6\r\n-neighbor 3\r\ngo!");
  EXPECT_EQ(runLetters, (std::vector<int>{4, 6}));
  EXPECT_EQ(linesAfter(kUnrecognised), (Lines{""}));
  EXPECT_EQ(linesAfter(std::string(kUnrecognised) + "-neighbor"), (Lines{""}));
  // The request must be cleared after the file, or it would still be pending when the next line
  // arrives.
  EXPECT_FALSE(form->BatchParameters->goRequested);
  // Without "-language" a batch file runs in English; the language box stays as it was.
  EXPECT_EQ(form->Engine->language, English);
  EXPECT_EQ(form->LanguageComboBox->currentText().toStdString(), "Dutch");
}

TEST_F(BatchPageTest, BatchFileStartsFromAResetRecordAndTheCommandBoxGoesOnFromIt) {
  enter("-n 9");
  // The 9 typed before is dropped, so "go!" runs with the default 5. The 6 that follows has no
  // "go!" in the file but stays in the record, and the next typed "go!" uses it.
  runBatch("go!\n-n 6\n");
  EXPECT_EQ(runLetters, (std::vector<int>{5}));
  enter("go!");
  EXPECT_EQ(runLetters, (std::vector<int>{5, 6}));
}

TEST_F(BatchPageTest, EmptyOrBlankBatchFileOnlyResetsTheRecord) {
  enter("-n 9");
  runBatch("");
  EXPECT_EQ(form->BatchParameters->numberOfLetters, 5u);
  // Sets 9 again, so that the second check cannot pass on the reset made by the empty file.
  enter("-n 9");
  runBatch("  \n\t\r\n");
  EXPECT_EQ(form->BatchParameters->numberOfLetters, 5u);
  EXPECT_TRUE(runLetters.empty());
}

// Saved in UTF-8, a batch line hands the engine the same ISO 8859-1 letters as when saved in
// ISO 8859-1.
TEST_F(BatchPageTest, Utf8BatchFileGivesTheEngineIso8859Letters) {
  // In UTF-8 the pattern takes six bytes; converted it has five letters, the length asked for by
  // "-n 5".
  runBatch("-language 3 -n 5 -forbidden \xC3\xA9 -wildcard \xC3\xA9**** -legalx go!\n");
  EXPECT_EQ(runLetters, (std::vector<int>{5}));
  EXPECT_EQ(form->Engine->forbiddenLetters, "\xE9");
  EXPECT_EQ(form->Engine->wildcard, "\xE9****");
}

// A batch file is read a line at a time: its size does not show in the memory the run holds.
TEST_F(BatchPageTest, LargeBatchFileRunsInLittleMemory) {
  h.dir.write("run.mfi", "");
  // The last argument is a size in bytes: 16 MiB of blank lines here, and 9 below, which is
  // exactly one copy of "-n 7 go!" with its line end. That is why a single run is expected.
  testing_support::writeRepeated(h.dir.file("run.mfi"), "\t\n", 16u << 20);
  testing_support::writeRepeated(h.dir.file("run.mfi"), "-n 7 go!\n", 9);
  form->BatchEdit->setLatin1Text(h.dir.file("run.mfi"));
  // Taken after the file is built, so that writing it does not count towards the run.
  const std::uint64_t before = testing_support::peakMemoryKilobytes();
  form->BitBtn3->click();
  // The limit of 8 MiB is half the size of the file, so a run that held the whole text would be
  // expected to exceed it.
  EXPECT_LT(testing_support::peakMemoryKilobytes() - before, 8u * 1024);
  EXPECT_EQ(runLetters, (std::vector<int>{7}));
}

TEST_F(BatchPageTest, EmptyBatchNameIsRefused) {
  form->BitBtn3->click();
  EXPECT_EQ(otherMessages, (Lines{"Please provide a batch file to execute!"}));
}

TEST_F(BatchPageTest, BatchFileThatCannotBeLoadedLeavesTheRecord) {
  enter("-n 9");
  // A blank name, a missing file and a folder all fail the same way, and each name is reported
  // exactly as entered.
  for (const std::string& name : {std::string("  "), h.dir.file("missing.mfi"), h.dir.path()}) {
    otherMessages.clear();
    h.mark();
    form->BatchEdit->setLatin1Text(name);
    form->BitBtn3->click();
    EXPECT_EQ(otherMessages, (Lines{"could not open " + name}));
    EXPECT_EQ(h.newLines(), (Lines{"     -ERROR on opening batch file: " + name}));
  }
  // A file that cannot be opened does not reset the record, whereas an empty one that opens does.
  EXPECT_EQ(form->BatchParameters->numberOfLetters, 9u);
}

TEST_F(BatchPageTest, CommandBoxRunsGoAndEmptiesItself) {
  enter("go!");
  EXPECT_EQ(runLetters, (std::vector<int>{5}));
  EXPECT_EQ(form->Engine->language, English);
  EXPECT_TRUE(form->CommandComboBox->currentText().isEmpty());
}

TEST_F(BatchPageTest, EitherEnterKeyRunsTheTypedLineAndTheBoxKeepsTheFocus) {
  // The two keys differ in key code and in the keypad modifier, so a handler that looks at one
  // code alone would miss the other.
  const struct {
    const char* what;
    int key;
    Qt::KeyboardModifiers modifiers;
  } keys[] = {{"Return", Qt::Key_Return, Qt::NoModifier},
              {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier}};
  for (const auto& key : keys) {
    SCOPED_TRACE(key.what);
    focusCommandBox();
    testing_support::typeIntoFocus("-show");
    h.mark();
    testing_support::pressFocusedKey(key.key, "\r", key.modifiers);
    // Stops before front() is called on an empty list.
    ASSERT_FALSE(h.newLines().empty());
    EXPECT_EQ(h.newLines().front(), "     -active parameters:");
    EXPECT_TRUE(form->CommandComboBox->currentText().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), form->CommandComboBox);
  }
  // The same line was entered twice but is kept once.
  EXPECT_EQ(form->CommandComboBox->history(), (Lines{"-show"}));
}

TEST_F(BatchPageTest, ALongPastedCommandLineIsTakenWhole) {
  // Far beyond the 32,767 characters an edit box keeps by default.
  std::string line;
  while (line.size() < 40000) line += "-n 6 ";
  // "-n 6 " has 5 characters, so the loop ends at 40000 after 8000 copies and the line has 40003.
  // The single "go!" stands at the very end: a line cut short would run nothing.
  line += "go!";
  focusCommandBox();
  QApplication::clipboard()->setText(QString::fromLatin1(line.data(), qsizetype(line.size())));
  // Pasting through the clipboard and Ctrl+V takes the path a user's long line takes, including
  // any length limit of the edit box.
  testing_support::pressFocusedKey(Qt::Key_V, "\x16", Qt::ControlModifier);
  EXPECT_EQ(form->CommandComboBox->latin1Text().size(), line.size());
  h.mark();
  testing_support::pressFocusedKey(Qt::Key_Return, "\r");
  EXPECT_EQ(runLetters, (std::vector<int>{6}));
  // rfind with position 0 matches at the start of the line only, so this is a test for the prefix.
  for (const std::string& shown : h.newLines()) EXPECT_NE(shown.rfind("BATCH ERROR", 0), 0u);
}

TEST_F(BatchPageTest, EmptyCommandLineIsAnErrorFollowedByAnEmptyLine) {
  h.mark();
  enter("");
  EXPECT_EQ(h.newLines(), (Lines{kUnrecognised, ""}));
}

TEST_F(BatchPageTest, AnErrorBeforeGoRunsNothingAndOneAfterGoIsNotReached) {
  // The bad number ends the line before "go!" is reached. In the second line "go!" comes first and
  // the rest is not read, so there is one run, with the 5 that the failed command left in place.
  enter("-n x go!");
  EXPECT_TRUE(runLetters.empty());
  h.mark();
  enter("go! -n x");
  EXPECT_EQ(runLetters, (std::vector<int>{5}));
  for (const std::string& line : h.newLines()) EXPECT_NE(line.rfind("BATCH ERROR", 0), 0u) << line;
}

TEST_F(BatchPageTest, HistoryHoldsEachLineOnceWhateverItsCaseInSortedOrder) {
  enter("-show");
  enter("-n 6");
  enter("-SHOW");
  enter("-n 6");
  // Four lines leave two entries: "-SHOW" counts as the "-show" already there, whose spelling
  // stays, and "-n 6" sorts first although it was entered second.
  EXPECT_EQ(form->CommandComboBox->history(), (Lines{"-n 6", "-show"}));
}

TEST_F(BatchPageTest, ACommandLineBeyondIso8859IsRefusedAndKeptInTheBox) {
  focusCommandBox();
  // Three Cyrillic letters, which have no code in ISO 8859-1. The line is refused before any
  // command in it is carried out, and the text stays so that the user can correct it.
  testing_support::typeIntoFocus(QString::fromUtf8("-wildcard \u0434\u043e\u043c"));
  h.mark();
  testing_support::pressFocusedKey(Qt::Key_Return, "\r");
  EXPECT_EQ(otherMessages, (Lines{"the text in \"Command line\" holds characters that Tessavon "
                                  "cannot use (only ISO 8859-1 text is accepted)"}));
  EXPECT_TRUE(h.newLines().empty());
  EXPECT_TRUE(form->CommandComboBox->history().empty());
  EXPECT_FALSE(form->CommandComboBox->currentText().isEmpty());
}

TEST_F(BatchPageTest, FileNamesInMessagesAreShownAsTheFileSystemSpellsThem) {
  // The box shows the name as typed; the file system holds it in UTF-8.
  form->BatchEdit->setText(QString::fromStdString(h.dir.path()) +
                           QString::fromUtf8("caf\u00e9.mfi"));
  h.mark();
  form->BitBtn3->click();
  // On disk the accented letter is the two bytes C3 A9, while messages and output lines hold it as
  // the single byte E9.
  const std::string shown = h.dir.path() + "caf\xE9.mfi";
  EXPECT_EQ(otherMessages, (Lines{"could not open " + shown}));
  EXPECT_EQ(h.newLines(), (Lines{"     -ERROR on opening batch file: " + shown}));

  // The file is still opened by the bytes of its name.
  h.dir.write("caf\xC3\xA9.mfi", "-n 6 go!\n");
  form->BitBtn3->click();
  EXPECT_EQ(runLetters, (std::vector<int>{6}));
}

// The list named after the French lexicon, from the program's folder and by its full path: refused
// with a message, and the lexicon keeps its bytes, so French loads again.
TEST_F(BatchPageTest, AListOverTheProgramsOwnLexiconIsRefused) {
  h.writeLanguage(testing_support::LexiconFixture(French).add("marin", 1.0).add("matin", 1.5));
  // Kept to compare with at the end, since a list written over the lexicon would destroy the data.
  const std::string lexicon = h.dir.read("celexFRE.txt");
  // With the data folder as the current folder, the bare name and the full path reach the same
  // file. A comparison of the names as text would miss one of them.
  testing_support::CurrentFolder programFolder(h.dir.path());
  for (const std::string& name : {std::string("celexFRE.txt"), h.dir.file("celexFRE.txt")}) {
    otherMessages.clear();
    enter("-language 3 -w 1 -n 5 -l 3 " + name + " true go!");
    const std::string message = "list file is one of the program's own files: " + name;
    EXPECT_EQ(otherMessages, Lines{message});
    // The refusal is the last line of the output as well, so nothing was generated after it.
    EXPECT_EQ(form->OutputLines.lines().back(), message);
  }
  EXPECT_EQ(h.dir.read("celexFRE.txt"), lexicon);
  EXPECT_TRUE(form->Engine->openLexicon());
}

// A list file named in a line, typed or read from a batch file saved in either encoding, is the
// file that the same text in the list-file box names: the accented folder is found, and the list
// lands under its accented name.
TEST_F(BatchPageTest, AccentedListNamesInLinesNameTheFileTheListBoxNames) {
  testing_support::LexiconFixture english(English);
  english.add("house", 2.0).add("mouse", 1.0);
  h.writeLanguage(english);
  const std::string folder = "d\xC3\xA9j\xC3\xA0";
  const std::string list = folder + "/caf\xC3\xA9.prn";
  std::filesystem::create_directory(h.dir.file(folder));
  // The same path as in the UTF-8 line below, with one byte for each accented letter.
  const std::string line = "-w 1 -l 1 " + h.dir.file("d\xE9j\xE0/caf\xE9.prn") + " false go!";
  const std::string utf8Line = "-w 1 -l 1 " + h.dir.file(list) + " false go!";
  const struct {
    const char* how;
    std::function<void()> give;
  } ways[] = {
      {"typed into the command box", [&] { enter(line); }},
      {"an ISO 8859-1 batch file", [&] { runBatch(line + "\n"); }},
      {"a UTF-8 batch file", [&] { runBatch(utf8Line + "\n"); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.how);
    // Removes the list of the way before, so that the text read below was written by this one.
    std::filesystem::remove(h.dir.file(list));
    way.give();
    EXPECT_EQ(otherMessages, Lines{});
    const std::string written = h.dir.exists(list) ? h.dir.read(list) : "";
    // The list takes one word and both entries have five letters, so either is a right answer. A
    // missing list reads as "" and fails here.
    EXPECT_TRUE(written == "house\n" || written == "mouse\n") << written;
  }
  // The record holds the name already converted to the bytes the file system uses, not as it was
  // typed.
  EXPECT_EQ(form->BatchParameters->listFileName, h.dir.file(list));
}

TEST_F(BatchPageTest, AParameterFileInAnAccentedFolderIsFoundFromTheCommandBox) {
  std::filesystem::create_directory(h.dir.file("d\xC3\xA9j\xC3\xA0"));
  Parameters stored;
  stored.numberOfLetters = 8;
  ASSERT_TRUE(stored.writeFile(h.dir.file("d\xC3\xA9j\xC3\xA0/r\xC3\xA9glage")));
  // The name is typed with single-byte accents, though the file was written under its UTF-8 name.
  // The 8 differs from the default 5, so finding it proves that the file was read.
  enter("-f " + h.dir.file("d\xE9j\xE0/r\xE9glage"));
  EXPECT_TRUE(otherMessages.empty());
  EXPECT_EQ(form->BatchParameters->numberOfLetters, 8u);
}

TEST_F(BatchPageTest, BrowsingForABatchFileMovesTheCurrentDirectoryToItsFolder) {
  std::filesystem::create_directory(h.dir.file("batches"));
  // The answer has to be queued before the click, because the dialog asks for it during the click.
  h.answerDialog(h.dir.file("batches/run.mfi"));
  form->BatchButton->click();
  EXPECT_EQ(form->BatchEdit->latin1Text(), h.dir.file("batches/run.mfi"));
  EXPECT_EQ(QDir::currentPath().toStdString(), h.dir.file("batches"));
  ASSERT_EQ(h.dialogRequests.size(), 1u);
  EXPECT_EQ(h.dialogRequests[0].filter, "Batch files|*.mfi");
  EXPECT_EQ(h.dialogRequests[0].defaultExtension, "");
}

// ---- Parameter files ----

class ParameterFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = &h.start();
    // The page in front decides which task is saved, so the tests start from the generation page.
    form->PageControl->setActivePage(form->TabSheet2);
    h.messages.clear();
  }
  // Queues the answer for the dialog and then clicks; a test that queues nothing gets a cancelled
  // dialog instead.
  void save(const std::string& name) {
    h.answerDialog(h.dir.file(name));
    form->SaveParametersButton->click();
  }
  void load(const std::string& name) {
    h.answerDialog(h.dir.file(name));
    form->LoadParametersButton->click();
  }
  MainFormHarness h;
  TMainForm* form = nullptr;
};

TEST_F(ParameterFileTest, SavedFormLoadsBack) {
  form->NbLettersEdit->setLatin1Text("7");
  form->MinNbNeighboursEdit->setLatin1Text("3");
  form->MaxNbNeighboursEdit->setLatin1Text("8");
  form->BigramCheckBox->setChecked(true);
  form->MinBigramEdit->setLatin1Text("1200");
  form->MaxBigramEdit->setLatin1Text("3400");
  form->LegalBigramEdit->setLatin1Text("40");
  form->bigramFirstLastCheckBox->setChecked(false);
  form->WildCardCheckBox->setChecked(true);
  form->WildCardEdit->setLatin1Text("b*****");
  form->HeuristicCheckBox->setChecked(true);
  h.mark();
  save("run.pmf");
  EXPECT_EQ(h.newLines(), (Lines{"     -Writing parameters to file..."}));
  ASSERT_TRUE(h.dir.exists("run.pmf"));
  // The task is written to the file, and loading uses it to choose the page to bring to the front.
  EXPECT_NE(h.dir.read("run.pmf").find("NW_Generation"), std::string::npos);

  // Change everything, then load.
  form->PageControl->setActivePage(form->TabSheet1);
  form->NbLettersEdit->setLatin1Text("4");
  form->NeighbourCheckBox->setChecked(false);
  form->BigramCheckBox->setChecked(false);
  form->LegalBigramEdit->setLatin1Text("90");
  form->bigramFirstLastCheckBox->setChecked(true);
  form->WildCardCheckBox->setChecked(false);
  form->WildCardEdit->setLatin1Text("");
  form->HeuristicCheckBox->setChecked(false);
  form->GenerateWNWComboBox->setItemIndex(0);
  h.mark();
  load("run.pmf");
  EXPECT_EQ(h.newLines(), (Lines{"     -Reading parameters from file..."}));
  // Another page was in front before the load, so the file has brought the generation page back.
  EXPECT_EQ(form->PageControl->activePage(), 1);
  EXPECT_EQ(form->GenerateWNWComboBox->currentText().toStdString(), "non-word");
  // Not set by the test: selecting "non-word" also has to disable the frequency constraint.
  EXPECT_FALSE(form->CelexCheckBox->isEnabled());
  EXPECT_EQ(form->NbLettersEdit->latin1Text(), "7");
  EXPECT_TRUE(form->NeighbourCheckBox->isChecked());
  EXPECT_EQ(form->MinNbNeighboursEdit->latin1Text(), "3");
  EXPECT_EQ(form->MaxNbNeighboursEdit->latin1Text(), "8");
  EXPECT_TRUE(form->BigramCheckBox->isChecked());
  EXPECT_EQ(form->MinBigramEdit->latin1Text(), "1200");
  EXPECT_EQ(form->MaxBigramEdit->latin1Text(), "3400");
  EXPECT_EQ(form->LegalBigramEdit->latin1Text(), "40");
  EXPECT_FALSE(form->bigramFirstLastCheckBox->isChecked());
  EXPECT_TRUE(form->WildCardCheckBox->isChecked());
  EXPECT_EQ(form->WildCardEdit->latin1Text(), "b*****");
  EXPECT_FALSE(form->ForbiddenCheckBox->isChecked());
  EXPECT_EQ(form->ForbiddenEdit->latin1Text(), "");
  EXPECT_TRUE(form->HeuristicCheckBox->isChecked());
  // The file holds no item: the reader's "test" fills the item box.
  EXPECT_EQ(form->WordEdit->latin1Text(), "test");
  EXPECT_TRUE(h.messages.messages().empty());
}

TEST_F(ParameterFileTest, OnlyAPmfEndingIsTakenOffTheChosenName) {
  // ".v2" belongs to the name and stays, giving "run.v2.pmf". "set.PMF" loses its ending whatever
  // its case and becomes "set.pmf", not "set.PMF.pmf".
  save("run.v2");
  EXPECT_TRUE(h.dir.exists("run.v2.pmf"));
  EXPECT_FALSE(h.dir.exists("ru.pmf"));
  save("set.PMF");
  EXPECT_TRUE(h.dir.exists("set.pmf"));
  load("run.v2");
  EXPECT_TRUE(h.messages.messages().empty());
}

TEST_F(ParameterFileTest, SavingOverAFileAsksAboutTheFileThatIsWritten) {
  save("run.v2");
  EXPECT_TRUE(h.overwriteQuestions.empty());
  // The default 5 is in the file now, so the 7 entered next shows whether a later save has
  // replaced it.
  ASSERT_NE(h.dir.read("run.v2.pmf").find("#number_of_letters\n   5\n"), std::string::npos);

  // "No" goes back to the dialog on the name it would write; cancelling there writes nothing.
  form->NbLettersEdit->setLatin1Text("7");
  // The first answer is "No" to overwriting. The dialog then opens a second time and takes the
  // empty name, which cancels it.
  h.overwriteAnswers.push_back(false);
  h.answerDialog(h.dir.file("run.v2"));
  h.answerDialog("");
  form->SaveParametersButton->click();
  EXPECT_EQ(h.overwriteQuestions, (Lines{h.dir.file("run.v2.pmf")}));
  EXPECT_EQ(h.dialogRequests.back().initialFileName, h.dir.file("run.v2.pmf"));
  EXPECT_NE(h.dir.read("run.v2.pmf").find("#number_of_letters\n   5\n"), std::string::npos);

  // With no answer queued the harness agrees to the overwriting. The question is the second in
  // all, and the file now holds 7.
  save("run.v2");  // "Yes"
  EXPECT_EQ(h.overwriteQuestions.size(), 2u);
  EXPECT_NE(h.dir.read("run.v2.pmf").find("#number_of_letters\n   7\n"), std::string::npos);
  EXPECT_FALSE(h.dir.exists("run.v2"));
}

TEST_F(ParameterFileTest, SavingOverTheOpenLogFileIsRefusedAndTheLogGoesOn) {
  form->LogFileCheckBox->setChecked(true);
  form->FileNameEdit->setLatin1Text(h.dir.file("run.pmf"));
  // Starts as false, so the check below shows that the handler allowed the change of page.
  bool allowed = false;
  form->PageControlChanging(allowed);  // reading the form opens the log
  ASSERT_TRUE(allowed);
  form->Engine->writeLine("logged");
  // "run" becomes "run.pmf", the name of the open log, so the comparison has to use the name with
  // its ending.
  save("run");
  EXPECT_EQ(h.messages.messages(),
            (Lines{"parameter file is the open log file: " + h.dir.file("run.pmf")}));
  form->Engine->writeLine("still logged");
  // "logged" and its line end are 7 bytes. Finding them at the start shows that the refused save
  // did not empty the log.
  EXPECT_EQ(h.dir.read("run.pmf").substr(0, 7), "logged\n");
  EXPECT_NE(h.dir.read("run.pmf").find("still logged\n"), std::string::npos);
}

TEST_F(ParameterFileTest, CheckingTaskShowsTheCheckingPageAndLeavesTheGenerationBox) {
  form->PageControl->setActivePage(form->TabSheet3);
  // No answer is queued yet, so this dialog is cancelled; the save that counts is the second call.
  form->SaveParametersButtonClick();
  h.answerDialog(h.dir.file("check.pmf"));
  form->SaveParametersButtonClick();
  ASSERT_NE(h.dir.read("check.pmf").find("W_Checking"), std::string::npos);
  form->PageControl->setActivePage(form->TabSheet2);
  load("check.pmf");
  EXPECT_EQ(form->PageControl->activePage(), 2);
  EXPECT_EQ(form->WNWComboBox->currentText().toStdString(), "word");
  // Loading a checking task must not touch the choice on the generation page.
  EXPECT_EQ(form->GenerateWNWComboBox->currentText().toStdString(), "non-word");
}

// The file holds base-10 logarithms whatever the unit in the form: raw 1 and 100 are stored as 0
// and 2. Loaded with item 1 selected they show as 1.000 and 100.000, with item 0 as 0 and 2.
TEST_F(ParameterFileTest, RawFrequenciesAreStoredAsLogAndShownInTheUnitSelected) {
  form->CelexCheckBox->setChecked(true);
  form->LogRawFrequencyComboBox->setItemIndex(1);
  form->LogRawFrequencyComboBoxChange();
  form->MinCelexEdit->setLatin1Text("1");
  form->MaxCelexEdit->setLatin1Text("100");
  save("raw.pmf");
  // Changed so that the value checked after the load must come from the file.
  form->MinCelexEdit->setLatin1Text("5");
  load("raw.pmf");
  EXPECT_EQ(form->MinCelexEdit->latin1Text(), "1.000");
  EXPECT_EQ(form->MaxCelexEdit->latin1Text(), "100.000");
  form->LogRawFrequencyComboBox->setItemIndex(0);
  form->LogRawFrequencyComboBoxChange();
  load("raw.pmf");
  EXPECT_EQ(form->MinCelexEdit->latin1Text(), floatToText5(0.0f));
  EXPECT_EQ(form->MaxCelexEdit->latin1Text(), floatToText5(2.0f));
}

TEST_F(ParameterFileTest, AConstraintThatIsNotTickedSavesTheDefaultBounds) {
  form->NeighbourCheckBox->setChecked(false);
  form->MinNbNeighboursEdit->setLatin1Text("5");
  form->MaxNbNeighboursEdit->setLatin1Text("7");
  // The typed 5 and 7 are not saved while the box is clear; the defaults 2 and 10 go into the file
  // and replace them on loading.
  save("plain.pmf");
  load("plain.pmf");
  EXPECT_FALSE(form->NeighbourCheckBox->isChecked());
  EXPECT_EQ(form->MinNbNeighboursEdit->latin1Text(), "2");
  EXPECT_EQ(form->MaxNbNeighboursEdit->latin1Text(), "10");
}

TEST_F(ParameterFileTest, ABadValueStopsTheSaveBeforeTheFile) {
  // The minimum of 5 lies above the maximum of 3, so converting the form fails and no file is
  // created.
  form->MinNbNeighboursEdit->setLatin1Text("5");
  form->MaxNbNeighboursEdit->setLatin1Text("3");
  h.mark();
  save("bad.pmf");
  EXPECT_EQ(h.messages.messages(),
            (Lines{"maximum number of neighbours should be higher than or equal to 5"}));
  EXPECT_EQ(h.newLines(), (Lines{"     -Writing parameters to file...",
                                 "     -ERROR while converting parameters!"}));
  EXPECT_FALSE(h.dir.exists("bad.pmf"));
}

TEST_F(ParameterFileTest, ATickedPatternBoxWithAnEmptyEditLoadsBackTickedAndEmpty) {
  form->ForbiddenCheckBox->setChecked(true);
  save("empty.pmf");
  form->ForbiddenCheckBox->setChecked(false);
  // A letter left in the edit shows that loading clears it. The tick has to be stored apart from
  // the text, since an empty text alone could not tell a ticked box from a clear one.
  form->ForbiddenEdit->setLatin1Text("q");
  load("empty.pmf");
  EXPECT_TRUE(form->ForbiddenCheckBox->isChecked());
  EXPECT_EQ(form->ForbiddenEdit->latin1Text(), "");
}

TEST_F(ParameterFileTest, APatternWithABlankCannotBeSaved) {
  form->WildCardCheckBox->setChecked(true);
  form->WildCardEdit->setLatin1Text("b **");
  h.mark();
  save("blank.pmf");
  EXPECT_FALSE(h.dir.exists("blank.pmf"));
  // Unlike bad bounds, this pattern passes the conversion of the form and fails at the writing
  // step; no file may remain.
  EXPECT_EQ(h.newLines().back(), "     -ERROR on writing file!");
}

TEST_F(ParameterFileTest, AFileInAnotherLanguageSwitchesTheEngineAndTheLanguageBox) {
  // Sets the engine's language alone, without the language box, so the saved language is the
  // engine's. Loading has to bring both back into step.
  form->Engine->language = German;
  save("german.pmf");
  form->Engine->language = Dutch;
  load("german.pmf");
  EXPECT_EQ(form->Engine->language, German);
  EXPECT_EQ(form->LanguageComboBox->currentText().toStdString(), "German");
}

TEST_F(ParameterFileTest, AFileThatCannotBeReadIsReported) {
  h.mark();
  load("missing.pmf");
  ASSERT_EQ(h.messages.messages().size(), 1u);
  // Compares the beginning only, as the rest of the message depends on the temporary folder.
  EXPECT_EQ(h.messages.messages()[0].rfind("Error on opening ", 0), 0u);
  EXPECT_EQ(h.newLines(), (Lines{"     -Reading parameters from file...",
                                 "     -ERROR on opening / reading parameter file!"}));
}

TEST_F(ParameterFileTest, CancelledDialogsDoNothing) {
  h.mark();
  form->LoadParametersButton->click();
  form->SaveParametersButton->click();
  // The "Writing" and "Reading" lines must not appear until a name has been chosen.
  EXPECT_TRUE(h.newLines().empty());
  ASSERT_EQ(h.dialogRequests.size(), 2u);
  EXPECT_EQ(h.dialogRequests[0].kind, platform::qt::FileDialogRequest::Kind::Open);
  EXPECT_EQ(h.dialogRequests[1].kind, platform::qt::FileDialogRequest::Kind::Save);
  EXPECT_EQ(h.dialogRequests[1].filter, "Parameter files|*.pmf");
  EXPECT_EQ(h.dialogRequests[1].defaultExtension, "pmf");
}

}  // namespace
