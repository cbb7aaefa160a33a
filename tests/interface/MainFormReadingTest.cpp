// Reading the form into the engine: every branch and message, the log file rule, and a page
// change that a bad entry refuses.
#include <gtest/gtest.h>

#include <QTabBar>
#include <cctype>
#include <functional>
#include <ostream>
#include <string>

#include "engine/LexicalCodes.h"
#include "engine/Tessavon.h"
#include "tests/interface/MainFormHarness.h"

namespace {

using testing_support::Lines;
using testing_support::MainFormHarness;

// Every test gets its own harness and form, so a setting or an open log never carries over. Most
// tests change a few entries from the start values and call readWith; the later ones click tabs
// instead, to cover the page change itself.
class MainFormReadingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = &h.start();
    // Starting the form may leave messages of its own. They are dropped, so a test compares only
    // what its own reading reports.
    h.messages.clear();
  }

  // Reads the form with a task code, as leaving a page does.
  bool readWith(int task) {
    // The handler takes no task: the form reads it from the engine, and it decides which entries
    // are read at all. It must therefore be set before the call.
    form->Engine->task = task;
    // Starts as false, so a true result can only come from the handler and not from a value left
    // standing.
    bool allowed = false;
    form->PageControlChanging(allowed);
    return allowed;
  }

  // Goes through the tab bar, so a refusal has to stop a real page change. The index is the page
  // asked for; after a refused entry the page shown may be another one.
  void userShowsPage(int index) {
    QTabBar* bar = form->PageControl->tabBar();
    testing_support::clickAt(bar, bar->tabRect(index).center());
  }

  // A click as the mouse gives it: a control that takes the focus on a click takes it (and its
  // window becomes the active one), then the click.
  void userClicks(QWidget* control) {
    // Qt::ClickFocus is one bit that the strong and wheel policies include as well, so the mask
    // accepts all three and passes over controls that take the focus by Tab alone or not at all.
    if ((control->focusPolicy() & Qt::ClickFocus) != 0) testing_support::giveFocus(control);
    testing_support::click(control);
    // Lets events that the click has queued, such as the opening of a list, finish before the test
    // looks at the form.
    QApplication::processEvents();
  }

  std::vector<std::string> messages() const { return h.messages.messages(); }

  MainFormHarness h;
  TMainForm* form = nullptr;
};

// One row of the table below. The title also becomes the test's name, so two titles must differ in
// their letters or digits, not just in spaces or signs.
struct ReadCase {
  const char* title;
  int task;
  // Runs on a form that already holds its start values, so a row names only the entries that
  // depart from them.
  std::function<void(TMainForm&)> setUp;
  const char* message;  // null: accepted without a message
};

// GoogleTest finds this by the argument's type. Without it a failing row would be printed as raw
// bytes.
void PrintTo(const ReadCase& c, std::ostream* out) {
  *out << c.title;
}

class FormReadingCases : public MainFormReadingTest,
                         public ::testing::WithParamInterface<ReadCase> {};

TEST_P(FormReadingCases, ReadsOrRefuses) {
  const ReadCase& c = GetParam();
  c.setUp(*form);
  // Result and message have to agree: a null message demands that leaving is allowed, any other
  // that it is refused.
  EXPECT_EQ(readWith(c.task), c.message == nullptr) << c.title;
  if (c.message == nullptr)
    EXPECT_TRUE(messages().empty()) << c.title;
  else
    EXPECT_EQ(messages(), (Lines{c.message})) << c.title;
}

void noChange(TMainForm&) {}

// The title in camel case, letters and digits only: "41 letters" gives "41Letters".
std::string caseName(const ::testing::TestParamInfo<ReadCase>& info) {
  std::string name;
  bool wordStart = true;
  for (const char* c = info.param.title; *c != '\0'; ++c) {
    // The character functions are undefined for negative values, which a plain char may hold,
    // hence the unsigned copy.
    const unsigned char u = static_cast<unsigned char>(*c);
    if (!std::isalnum(u)) {
      // A sign or space is dropped and makes the next character start a word. In "log minimum
      // below -9999.9" the minus and the point vanish, which gives "LogMinimumBelow99999".
      // GoogleTest accepts no such signs in a name.
      wordStart = true;
      continue;
    }
    name += wordStart ? static_cast<char>(std::toupper(u)) : *c;
    wordStart = false;
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, FormReadingCases,
    ::testing::Values(
        ReadCase{"start values, no task yet", 0, noChange, nullptr},
        ReadCase{"start values, non-word", NW_Generation, noChange, nullptr},
        ReadCase{"start values, word list", W_Generation_List, noChange, nullptr},
        ReadCase{"forbidden letters ticked but empty", 0,
                 [](TMainForm& f) { f.ForbiddenCheckBox->setChecked(true); },
                 "please enter forbidden letters..."},
        ReadCase{"forbidden letters refuse a check too", W_Checking,
                 [](TMainForm& f) {
                   // The item itself is valid, so the message can only come from the forbidden
                   // letters: these are read for a check as well, unlike the constraints.
                   f.ForbiddenCheckBox->setChecked(true);
                   f.WordEdit->setLatin1Text("huis");
                 },
                 "please enter forbidden letters..."},
        ReadCase{"check without an item", NW_Checking, noChange,
                 "please enter a word / non-word..."},
        ReadCase{"check reads no constraint", W_Checking,
                 [](TMainForm& f) {
                   f.WordEdit->setLatin1Text("huis");
                   // "abc" would be refused in a generation run. That this row passes shows that a
                   // check skips the neighbour bounds.
                   f.MinNbNeighboursEdit->setLatin1Text("abc");
                   f.WildCardCheckBox->setChecked(true);
                 },
                 nullptr},
        ReadCase{"list without a file name", NW_Generation_List,
                 [](TMainForm& f) { f.ListFileEdit->setLatin1Text(""); },
                 "please provide an output file name!"},
        ReadCase{"list of no items", W_Generation_List,
                 [](TMainForm& f) { f.NbWordsInListEdit->setLatin1Text("0"); },
                 "number of words / non-words to generate should be higher than 0"},
        ReadCase{"time limit of 0", NW_Generation,
                 [](TMainForm& f) { f.TimeEdit->setLatin1Text("0"); },
                 "maximum allowed search time should be higher than 0"},
        ReadCase{"time limit cleared is not read", NW_Generation,
                 [](TMainForm& f) {
                   // With the box cleared the edit is not looked at, so even "x" raises no
                   // message.
                   f.TimeCheckBox->setChecked(false);
                   f.TimeEdit->setLatin1Text("x");
                 },
                 nullptr},
        ReadCase{"41 letters", NW_Generation,
                 [](TMainForm& f) { f.NbLettersEdit->setLatin1Text("41"); },
                 "number of letters in non-word to generate should be less than 41"},
        ReadCase{"0 letters for a word", W_Generation,
                 [](TMainForm& f) { f.NbLettersEdit->setLatin1Text("0"); },
                 "number of letters in word to generate should be higher than 0"},
        ReadCase{"raw frequency 0", W_Generation,
                 [](TMainForm& f) {
                   f.CelexCheckBox->setChecked(true);
                   // Item 1 is the raw unit. A raw 0 has no logarithm, so the bound is strict
                   // here, while in log units 0 is an ordinary value.
                   f.LogRawFrequencyComboBox->setItemIndex(1);
                   f.MinCelexEdit->setLatin1Text("0");
                   f.MaxCelexEdit->setLatin1Text("5");
                 },
                 "minimum celex frequency should be higher than 0.00000"},
        ReadCase{"log frequencies 1 and 1", W_Generation,
                 [](TMainForm& f) {
                   f.CelexCheckBox->setChecked(true);
                   // Equal log bounds are refused: the maximum must lie above the minimum, not on
                   // it. The message names the minimum that was read, with five decimals.
                   f.MinCelexEdit->setLatin1Text("1.0");
                   f.MaxCelexEdit->setLatin1Text("1.0");
                 },
                 "maximum celex frequency (log /million) should be higher than 1.00000"},
        ReadCase{"log minimum below -9999.9", W_Generation,
                 [](TMainForm& f) {
                   f.CelexCheckBox->setChecked(true);
                   // The lowest log value allowed is -9999.9. Its nearest single-precision value
                   // is about -9999.9004, which is why the message does not end in 90000.
                   f.MinCelexEdit->setLatin1Text("-10000");
                 },
                 "minimum celex frequency (log /million) should be higher than or equal to "
                 "-9999.90040"},
        ReadCase{"legal bigram floor of 0", NW_Generation,
                 [](TMainForm& f) { f.LegalBigramEdit->setLatin1Text("0"); },
                 "minimum legal bigram frequency should be higher than 0"},
        ReadCase{"neighbours 3 and 3", NW_Generation,
                 [](TMainForm& f) {
                   // Neighbour bounds may be equal, which asks for exactly 3 neighbours. The next
                   // row, one lower, is the first to be refused.
                   f.MinNbNeighboursEdit->setLatin1Text("3");
                   f.MaxNbNeighboursEdit->setLatin1Text("3");
                 },
                 nullptr},
        ReadCase{"neighbours 3 and 2", NW_Generation,
                 [](TMainForm& f) {
                   f.MinNbNeighboursEdit->setLatin1Text("3");
                   f.MaxNbNeighboursEdit->setLatin1Text("2");
                 },
                 "maximum number of neighbours should be higher than or equal to 3"},
        ReadCase{"neighbour minimum missing", 0,
                 [](TMainForm& f) { f.MinNbNeighboursEdit->setLatin1Text("  "); },
                 "please enter a value for minimum number of neighbours"},
        ReadCase{"bigram bounds 5000 and 5000", NW_Generation,
                 [](TMainForm& f) {
                   // Bigram bounds follow the strict rule of the frequencies, not that of the
                   // neighbours: 5000 and 5000 fail.
                   f.BigramCheckBox->setChecked(true);
                   f.MinBigramEdit->setLatin1Text("5000");
                   f.MaxBigramEdit->setLatin1Text("5000");
                 },
                 "maximum bigram frequency should be higher than 5000"},
        ReadCase{"positional floor below 0", W_Generation,
                 [](TMainForm& f) { f.bigramFirstLastEdit->setLatin1Text("-1"); },
                 "minimum position specific onset / suffix bigram frequency: should be higher "
                 "than or equal to 0"},
        ReadCase{"wildcard of 6 for 5 letters", NW_Generation,
                 [](TMainForm& f) {
                   f.WildCardCheckBox->setChecked(true);
                   // The pattern has six characters, b, four stars and k, against the start value
                   // of 5 letters.
                   f.WildCardEdit->setLatin1Text("b****k");
                 },
                 "wildcard does not match required number of letters!"},
        ReadCase{"wildcard of 6 for 6 letters", W_Generation,
                 [](TMainForm& f) {
                   // The same pattern passes once the length agrees with it, here for a word
                   // instead of a non-word.
                   f.NbLettersEdit->setLatin1Text("6");
                   f.WildCardCheckBox->setChecked(true);
                   f.WildCardEdit->setLatin1Text("b****k");
                 },
                 nullptr},
        ReadCase{"wildcard without a task has no length test", 0,
                 [](TMainForm& f) {
                   f.WildCardCheckBox->setChecked(true);
                   // Two characters against 5 letters would fail in a generation run. Task 0
                   // generates nothing, so there is no length to compare with.
                   f.WildCardEdit->setLatin1Text("b*");
                 },
                 nullptr},
        ReadCase{"an item beyond ISO 8859-1", W_Checking,
                 [](TMainForm& f) { f.WordEdit->setText(QString::fromUtf8("дом")); },
                 "the text in \"Word / non-word to check\" holds characters that Tessavon "
                 "cannot use (only ISO 8859-1 text is accepted)"}),
    caseName);

// Some entries are set here and the others keep their start values, such as 5 letters, a legal
// bigram floor of 30 and a list of 10. The checks cover both kinds, so a changed start value fails
// this test too.
TEST_F(MainFormReadingTest, AGenerationRunTakesEveryValueItNeeds) {
  form->DetailedOutputCheckBox->setChecked(true);
  form->SearchTypeComboBox->setItemIndex(0);
  form->BreakComboBox->setItemIndex(1);
  // Blanks around a number are accepted, and the box is rewritten with the number as it was read:
  // " 45 " becomes "45".
  form->TimeEdit->setLatin1Text(" 45 ");
  form->ForbiddenCheckBox->setChecked(true);
  // Letters are taken as typed. The leading blank stays in the engine's string, in contrast to the
  // number above.
  form->ForbiddenEdit->setLatin1Text(" xq");
  form->MinNbNeighboursEdit->setLatin1Text("1");
  form->MaxNbNeighboursEdit->setLatin1Text("4");
  form->BigramCheckBox->setChecked(true);
  form->MinBigramEdit->setLatin1Text("100");
  form->MaxBigramEdit->setLatin1Text("900");
  form->HeuristicCheckBox->setChecked(true);
  // A list task reads the output file, the details box and the list length on top of what a single
  // non-word needs. A refusal ends the test, as the engine's values would then say nothing.
  ASSERT_TRUE(readWith(NW_Generation_List));
  const Tessavon& e = *form->Engine;
  EXPECT_TRUE(e.detailedOutput);
  EXPECT_TRUE(e.linearSearch);
  EXPECT_FALSE(e.breakOnFailure);
  EXPECT_TRUE(e.timeLimitOn);
  EXPECT_EQ(e.timeLimitSeconds, 45u);
  EXPECT_EQ(form->TimeEdit->latin1Text(), "45");
  EXPECT_EQ(e.forbiddenLettersOn, 1);
  EXPECT_EQ(e.forbiddenLetters, " xq");
  EXPECT_EQ(e.nonWordLength, 5);
  EXPECT_EQ(e.legalBigramConstraintOn, 1);
  EXPECT_EQ(e.minLegalBigramFrequency, 30);
  EXPECT_EQ(e.listFileName, "untitled.prn");
  EXPECT_TRUE(e.listDetails);
  EXPECT_EQ(e.listLength, 10u);
  EXPECT_EQ(e.neighbourConstraintOn, 1);
  EXPECT_EQ(e.minNeighbours, 1);
  EXPECT_EQ(e.maxNeighbours, 4);
  EXPECT_EQ(e.bigramConstraintOn, 1);
  EXPECT_EQ(e.minBigramFrequency, 100);
  EXPECT_EQ(e.maxBigramFrequency, 900);
  EXPECT_TRUE(e.positionalConstraintOn);
  EXPECT_EQ(e.minPositionalBigramFrequency, 15);
  EXPECT_EQ(e.wildcardOn, 0);
  EXPECT_TRUE(e.heuristicOn);
}

// These three boxes are ticked at the start. Clearing one must switch its constraint off and also
// set the value behind it to 0, so no old bound stays in the engine.
TEST_F(MainFormReadingTest, ClearedBoxesResetTheirSettings) {
  form->NeighbourCheckBox->setChecked(false);
  form->LegalBigramCheckBox->setChecked(false);
  form->bigramFirstLastCheckBox->setChecked(false);
  ASSERT_TRUE(readWith(NW_Generation));
  const Tessavon& e = *form->Engine;
  EXPECT_EQ(e.neighbourConstraintOn, 0);
  EXPECT_EQ(e.maxNeighbours, 0);
  EXPECT_EQ(e.legalBigramConstraintOn, 0);
  EXPECT_EQ(e.minLegalBigramFrequency, 0);
  EXPECT_FALSE(e.positionalConstraintOn);
  // The forbidden-letters and wildcard boxes start unticked, and their strings are empty for the
  // same reason.
  EXPECT_EQ(e.forbiddenLetters, "");
  EXPECT_EQ(e.wildcard, "");
}

// Raw values are converted by the base-10 logarithm: 100 gives 2 and 10 gives 1. Raw bounds are
// not compared with each other, so the reading passes and each result stays with its own box,
// without a swap.
TEST_F(MainFormReadingTest, RawFrequenciesInAnyOrderBecomeLogBounds) {
  form->CelexCheckBox->setChecked(true);
  form->LogRawFrequencyComboBox->setItemIndex(1);
  form->MinCelexEdit->setLatin1Text("100");
  form->MaxCelexEdit->setLatin1Text("10");
  ASSERT_TRUE(readWith(W_Generation));
  EXPECT_FLOAT_EQ(form->Engine->minLogFrequency, 2.0f);
  EXPECT_FLOAT_EQ(form->Engine->maxLogFrequency, 1.0f);
  EXPECT_EQ(form->Engine->frequencyConstraintOn, 1);
}

TEST_F(MainFormReadingTest, WordTasksLeaveTheLegalBigramsAndNonWordTasksTheFrequencies) {
  // 7 and 9 are marks that a reading would not write, as it sets these flags to 0 or 1. A mark
  // that survives proves that the task left the flag alone.
  form->Engine->legalBigramConstraintOn = 7;
  form->Engine->frequencyConstraintOn = 9;
  form->LegalBigramCheckBox->setChecked(false);
  ASSERT_TRUE(readWith(W_Generation));
  EXPECT_EQ(form->Engine->legalBigramConstraintOn, 7);
  EXPECT_EQ(form->Engine->frequencyConstraintOn, 0);
  // The word run has just written 0, so the mark is set again before the non-word run.
  form->Engine->frequencyConstraintOn = 9;
  ASSERT_TRUE(readWith(NW_Generation));
  EXPECT_EQ(form->Engine->frequencyConstraintOn, 9);
  EXPECT_EQ(form->Engine->legalBigramConstraintOn, 0);
}

TEST_F(MainFormReadingTest, ACheckKeepsTheItemAsTypedAndTheBoundsOfTheLastRun) {
  // The first reading puts 4 into the engine. The 1 typed afterwards is never read, because the
  // second task is a check, so the engine still holds 4 at the end.
  form->MinNbNeighboursEdit->setLatin1Text("4");
  ASSERT_TRUE(readWith(NW_Generation));
  form->MinNbNeighboursEdit->setLatin1Text("1");
  form->WordEdit->setLatin1Text(" huis ");
  ASSERT_TRUE(readWith(W_Checking));
  EXPECT_EQ(form->Engine->itemToCheck, " huis ");
  EXPECT_EQ(form->Engine->minNeighbours, 4);
}

TEST_F(MainFormReadingTest, LogFileStartsOnlyWhenItsNameChanges) {
  form->LogFileCheckBox->setChecked(true);
  form->FileNameEdit->setLatin1Text(h.dir.file("first.prn"));
  ASSERT_TRUE(readWith(0));
  EXPECT_EQ(form->LastLogFileName, h.dir.file("first.prn"));
  form->Engine->writeLine("one");
  ASSERT_TRUE(readWith(0));  // same name: the log goes on
  form->Engine->writeLine("two");
  form->FileNameEdit->setLatin1Text(h.dir.file("second.prn"));
  ASSERT_TRUE(readWith(0));
  form->Engine->writeLine("three");
  // Both lines are in the first file, so the second reading under the same name neither restarted
  // nor closed the log.
  EXPECT_EQ(h.dir.read("first.prn"), "one\ntwo\n");
  EXPECT_EQ(h.dir.read("second.prn"), "three\n");
  // Clearing the box keeps the log open.
  form->LogFileCheckBox->setChecked(false);
  ASSERT_TRUE(readWith(0));
  form->Engine->writeLine("four");
  EXPECT_EQ(h.dir.read("second.prn"), "three\nfour\n");
}

// The form acts on a log name only when it differs from the last one. At first an empty name is no
// change and stays silent; after "log.prn" it is one and is reported; the fourth reading finds it
// unchanged and is silent again.
TEST_F(MainFormReadingTest, EmptyLogNameAtTheFirstReadDoesNothingAfterANameItIsReportedOnce) {
  form->LogFileCheckBox->setChecked(true);
  form->FileNameEdit->setLatin1Text("");
  ASSERT_TRUE(readWith(0));
  EXPECT_TRUE(messages().empty());
  form->FileNameEdit->setLatin1Text(h.dir.file("log.prn"));
  ASSERT_TRUE(readWith(0));
  form->FileNameEdit->setLatin1Text("");
  ASSERT_TRUE(readWith(0));
  ASSERT_TRUE(readWith(0));
  EXPECT_EQ(messages(), (Lines{"no log file name selected!"}));
}

// Logging on and the settings file's name typed on the Options page, then another page shown:
// the log is refused once, and the settings file keeps its bytes.
TEST_F(MainFormReadingTest, ALogOverTheProgramsSettingsFileIsRefused) {
  const std::string settings = h.dir.read("tessavon.ini");
  // The name is typed without a folder, so it points at the harness's settings file only while
  // that folder is the current one.
  testing_support::CurrentFolder programFolder(h.dir.path());
  userClicks(form->LogFileCheckBox);
  testing_support::giveFocus(form->FileNameEdit);
  // Selects what the box holds, so that the typed name replaces it instead of being added to it.
  testing_support::pressFocusedKey(Qt::Key_A, "a", Qt::ControlModifier);
  testing_support::typeIntoFocus("tessavon.ini");
  // Three page changes make three readings with the same name, yet just one message is expected.
  // None of them is held back, since a refused log name does not refuse the page.
  userShowsPage(1);
  userShowsPage(0);
  userShowsPage(1);
  EXPECT_EQ(messages(), Lines{"log file is one of the program's own files: tessavon.ini"});
  form->Engine->writeLine("not logged");
  EXPECT_EQ(h.dir.read("tessavon.ini"), settings);
}

TEST_F(MainFormReadingTest, APageWithABadEntryCannotBeLeft) {
  form->TimeEdit->setLatin1Text("abc");
  userShowsPage(1);
  EXPECT_EQ(form->PageControl->activePage(), 0);
  EXPECT_EQ(messages(), (Lines{"abc is not an integer value!"}));
  // The form is asked, not the application: a window remembers its focus control even while it is
  // not the active window.
  EXPECT_EQ(form->focusWidget(), form->TimeEdit);
  form->TimeEdit->setLatin1Text("20");
  userShowsPage(1);
  EXPECT_EQ(form->PageControl->activePage(), 1);
}

// Three pages take part: the form stands on page 0, page 2 is asked for, and page 1 comes up
// because the bad entry is there.
TEST_F(MainFormReadingTest, ARefusedBoxOnAnotherPageIsShown) {
  form->Engine->task = NW_Generation;
  form->MinNbNeighboursEdit->setLatin1Text("x");
  userShowsPage(2);
  EXPECT_EQ(form->PageControl->activePage(), 1);
  EXPECT_EQ(messages(), (Lines{"x is not an integer value!"}));
  EXPECT_EQ(form->focusWidget(), form->MinNbNeighboursEdit);
}

TEST_F(MainFormReadingTest, ARefusedBoxThatTheItemKindGreyedOutCanBeCorrected) {
  userShowsPage(1);
  userClicks(form->GenerateButton);  // a non-word run, refused for want of data
  // The run fails, but its task stays in the engine. The readings below go by that task and not by
  // the item kind, which is what makes the greyed-out box count.
  ASSERT_EQ(form->Engine->task, NW_Generation);
  userClicks(form->LegalBigramEdit);
  testing_support::pressFocusedKey(Qt::Key_A, "", Qt::ControlModifier);
  testing_support::typeIntoFocus("abc");
  // "word" in the item kind greys the legal-bigram box out.
  userClicks(form->GenerateWNWComboBox);
  // The click has opened the list with "non-word" current. Up moves to "word" and Return takes it.
  testing_support::pressFocusedKey(Qt::Key_Up);
  testing_support::pressFocusedKey(Qt::Key_Return, "\r");
  QApplication::processEvents();
  ASSERT_EQ(form->GenerateWNWComboBox->currentText().toStdString(), "word");
  ASSERT_FALSE(form->LegalBigramEdit->isEnabled());
  // Removes the message of the run without data, so the lists below hold nothing but the refusal.
  h.messages.clear();

  userShowsPage(2);
  EXPECT_EQ(form->PageControl->activePage(), 1);
  EXPECT_EQ(messages(), (Lines{"abc is not an integer value!"}));
  // A disabled box cannot take the focus, so the refusal has to enable it first, although the item
  // kind still says "word".
  EXPECT_TRUE(form->LegalBigramEdit->isEnabled());
  EXPECT_EQ(QApplication::focusWidget(), form->LegalBigramEdit);
  // The refused text is selected, so the "25" typed below replaces it; otherwise the two would be
  // joined.
  EXPECT_EQ(form->LegalBigramEdit->selectedText().toStdString(), "abc");
  EXPECT_TRUE(form->UpDown6->isEnabled());  // its arrows work in it again
  testing_support::typeIntoFocus("25");
  userShowsPage(2);
  EXPECT_EQ(form->PageControl->activePage(), 2);
  // Still the single message from before: the corrected entry was accepted in silence.
  EXPECT_EQ(messages(), (Lines{"abc is not an integer value!"}));
  EXPECT_EQ(form->Engine->minLegalBigramFrequency, 25);
}

TEST_F(MainFormReadingTest, ARefusedWordFrequencyIsBroughtForwardAndCanBeCorrected) {
  // "non-word" is chosen, so the word-frequency edits are greyed out.
  form->CelexCheckBox->setChecked(true);
  form->MinCelexEdit->setLatin1Text("x");
  // The task is set by hand against the item kind, so the frequencies are read from edits that are
  // greyed out. This is the counterpart of the legal-bigram test above.
  form->Engine->task = W_Generation;
  userShowsPage(3);
  EXPECT_EQ(form->PageControl->activePage(), 1);
  EXPECT_EQ(messages(), (Lines{"x is not a floating point value!"}));
  EXPECT_TRUE(form->MinCelexEdit->isEnabled());
  EXPECT_EQ(form->focusWidget(), form->MinCelexEdit);
}

}  // namespace
