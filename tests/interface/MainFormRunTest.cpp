// The run actions (their task codes and captions, the cross-language check, the controls that
// follow the item kind, the browse buttons) and the switch of the frequency edits between log
// and raw units.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <algorithm>
#include <filesystem>
#include <ostream>

#include "engine/LexicalCodes.h"
#include "engine/Tessavon.h"
#include "platform/Clock.h"
#include "platform/NumberFormat.h"
#include "tests/interface/MainFormHarness.h"

namespace {

using testing_support::LexiconFixture;
using testing_support::Lines;
using testing_support::MainFormHarness;
using testing_support::smallDutchLexicon;

// "huis", the item checked across the languages, is an entry here too, so the second language has
// a lexicon of its own that knows it.
LexiconFixture english() {
  LexiconFixture fixture(English);
  fixture.add("house", 2.0).add("huis", 0.1).add("mouse", 1.0);
  return fixture;
}

// Gives the first match, or -1 if there is none. As -1 is smaller than every position, a test that
// compares the order of two lines must first make sure that the earlier one was found.
std::ptrdiff_t indexOf(const Lines& lines, const std::string& line) {
  auto at = std::find(lines.begin(), lines.end(), line);
  return at == lines.end() ? -1 : at - lines.begin();
}

// ---- Run buttons ----

struct RunCase {
  const char* kind;  // "word" or "non-word"
  // Selects the button: "Generate list!" when true, "Generate!" when false.
  bool list;
  int task;
  const char* runningCaption;
  const char* restingCaption;
};

std::string nameOf(const RunCase& c) {
  // The kind is compared as a string, because == on two char pointers would compare addresses. The
  // hyphen of "non-word" has to go, as the result also serves as the test's name: "non-word" with
  // a list gives "NonWordList".
  return std::string(c.kind == std::string("word") ? "Word" : "NonWord") + (c.list ? "List" : "");
}
void PrintTo(const RunCase& c, std::ostream* out) {
  *out << nameOf(c);
}

class RunButtonTest : public ::testing::TestWithParam<RunCase> {
 protected:
  MainFormHarness h;
};

TEST_P(RunButtonTest, SetsTheTaskShowsItsCaptionWhileRunningAndRestoresIt) {
  const RunCase& c = GetParam();
  TMainForm& form = h.start();  // no data: every run reports "no celex dictionary open!"
  QPushButton* button = c.list ? form.GenerateListButton : form.GenerateButton;
  // Setting the item from code does not run the change handler. The button reads the item kind
  // itself when it is clicked, and that is where the task comes from.
  form.GenerateWNWComboBox->setItemIndex(c.kind == std::string("word") ? 0 : 1);
  std::vector<std::string> seen;
  // The running caption exists only during the run. The message box interrupts the run, so this
  // callback is the moment at which both can be recorded together.
  h.messages.whileShown(
      [&] { seen.push_back(h.messages.messages().back() + " | " + button->text().toStdString()); });
  button->click();
  // One entry is expected: a run without data stops at its first message.
  EXPECT_EQ(seen, (Lines{std::string("no celex dictionary open! | ") + c.runningCaption}));
  EXPECT_EQ(form.Engine->task, c.task);
  EXPECT_EQ(button->text().toStdString(), c.restingCaption);
  // The busy flag must be down after a failed run as well, or the next click would be taken for
  // one made during a run.
  EXPECT_FALSE(form.Generating);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, RunButtonTest,
    ::testing::Values(
        RunCase{"word", false, W_Generation, "generating word...", "Generate!"},
        RunCase{"non-word", false, NW_Generation, "generating non-words...", "Generate!"},
        RunCase{"word", true, W_Generation_List, "generating words...", "Generate list!"},
        RunCase{"non-word", true, NW_Generation_List, "generating non-words...", "Generate list!"}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return nameOf(info.param); });

// The form is not started here, so that a test can write its language files before it calls start.
class MainFormRunTest : public ::testing::Test {
 protected:
  MainFormHarness h;
};

TEST_F(MainFormRunTest, ARefusedFormRunsNothingButKeepsTheNewTask) {
  TMainForm& form = h.start();
  form.TimeEdit->setLatin1Text("x");
  h.messages.clear();
  form.GenerateButton->click();
  EXPECT_EQ(h.messages.messages(), (Lines{"x is not an integer value!"}));
  // The button stores the task before it reads the form. The refusal therefore leaves the new task
  // behind, and the next page change reads by it. The item kind starts as "non-word".
  EXPECT_EQ(form.Engine->task, NW_Generation);
  EXPECT_EQ(form.GenerateButton->text().toStdString(), "Generate!");
}

TEST_F(MainFormRunTest, ABusyFlagFoundSetIsClearedWithoutARun) {
  TMainForm& form = h.start();
  h.messages.clear();
  // A click that finds the flag set lowers it and does nothing else. With no data loaded a run
  // would have reported that, so the empty message list proves that none began.
  form.Generating = true;
  form.GenerateListButton->click();
  EXPECT_FALSE(form.Generating);
  EXPECT_TRUE(h.messages.messages().empty());
  EXPECT_EQ(form.GenerateListButton->text().toStdString(), "Generate list!");
}

TEST_F(MainFormRunTest, CheckRunsAsWordOrNonWord) {
  h.writeLanguage(smallDutchLexicon());
  TMainForm& form = h.start();
  form.WordEdit->setLatin1Text("huis");
  form.CheckButton->click();
  EXPECT_EQ(form.Engine->task, W_Checking);
  // The check has its own item-kind box, apart from the one for generating. It starts at "word",
  // which the first click relies on.
  form.WNWComboBox->setItemIndex(1);
  form.CheckButton->click();
  EXPECT_EQ(form.Engine->task, NW_Checking);
  EXPECT_TRUE(h.messages.messages().empty());
}

TEST_F(MainFormRunTest, CrossLanguageCheckLoadsTheSecondLanguageOnceAndChecksInBoth) {
  h.writeLanguage(smallDutchLexicon());
  h.writeLanguage(english());
  TMainForm& form = h.start();
  form.WordEdit->setLatin1Text("huis");
  form.CrossLanguageCheckBox->click();
  EXPECT_TRUE(form.CrossLanguageComboBox->isEnabled());
  form.CrossLanguageComboBox->setItemIndex(1);  // English, set by the program: nothing loads
  EXPECT_FALSE(form.CrossLanguageEngine->isLexiconLoaded());

  // newLines gives the output written since this mark, so the lines of the start do not count.
  h.mark();
  form.CheckButton->click();
  Lines lines = h.newLines();
  const auto loading = indexOf(lines, "     -Opening dictionary...");
  const auto header = indexOf(lines, "     -cross language neighbour search:");
  const auto first = indexOf(lines, "      ************** LANGUAGE 1 **************");
  const auto second = indexOf(lines, "      ************** LANGUAGE 2 **************");
  // Without this guard a missing load line, at -1, would pass the comparison that follows.
  ASSERT_GE(loading, 0);
  // The second lexicon is opened before the header is printed, so its loading lines do not fall
  // between the two results.
  EXPECT_LT(loading, header);
  EXPECT_EQ(first, header + 1);
  EXPECT_GT(second, first + 1);
  // At least one line follows the second heading, so the second engine has really written a
  // result.
  EXPECT_LT(second + 1, static_cast<std::ptrdiff_t>(lines.size()));
  EXPECT_EQ(form.CrossLanguageEngine->language, English);
  EXPECT_TRUE(form.CrossLanguageEngine->isLexiconLoaded());
  // The second engine has no form of its own: item and task must have been handed over from the
  // first.
  EXPECT_EQ(form.CrossLanguageEngine->itemToCheck, "huis");
  EXPECT_EQ(form.CrossLanguageEngine->task, W_Checking);

  h.mark();
  form.CheckButton->click();
  // The language has not changed, so the lexicon in memory is used again and the header is now the
  // very first line.
  EXPECT_EQ(indexOf(h.newLines(), "     -Opening dictionary..."), -1);
  EXPECT_EQ(indexOf(h.newLines(), "     -cross language neighbour search:"), 0);
  EXPECT_TRUE(h.messages.messages().empty());
}

TEST_F(MainFormRunTest, CrossLanguageCheckInTheSameLanguageChecksOnce) {
  h.writeLanguage(smallDutchLexicon());
  TMainForm& form = h.start();
  form.WordEdit->setLatin1Text("huis");
  // The second language is left at its start value, which is the same as the first, Dutch.
  form.CrossLanguageCheckBox->setChecked(true);
  h.mark();
  form.CheckButton->click();
  Lines lines = h.newLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "     -no cross language neighbour search between identical languages!");
  EXPECT_EQ(indexOf(lines, "      ************** LANGUAGE 1 **************"), -1);
  // The comparison of the languages comes before any loading, so identical ones cost no second
  // lexicon.
  EXPECT_FALSE(form.CrossLanguageEngine->isLexiconLoaded());
}

TEST_F(MainFormRunTest, ChangingTheSecondLanguageLoadsItAtOnce) {
  h.writeLanguage(english());
  TMainForm& form = h.start();
  form.CrossLanguageCheckBox->setChecked(true);
  form.CrossLanguageComboBox->setItemIndex(1);
  h.mark();
  // Called by hand, because an item set from code does not trigger it. This is the path of a
  // user's choice, which loads at once instead of waiting for the check.
  form.CrossLanguageComboBoxChange();
  EXPECT_EQ(form.CrossLanguageEngine->language, English);
  EXPECT_TRUE(form.CrossLanguageEngine->isLexiconLoaded());
  EXPECT_EQ(indexOf(h.newLines(), "     -Opening dictionary..."), 0);
  h.mark();
  form.CrossLanguageComboBoxChange();  // the language it holds: nothing loads
  EXPECT_TRUE(h.newLines().empty());
  EXPECT_EQ(form.Engine->language, Dutch);
}

TEST_F(MainFormRunTest, ClearingTheCrossLanguageBoxDisablesTheSecondLanguage) {
  TMainForm& form = h.start();
  // The first click ticks the box and enables the language list; the second has to take that back.
  form.CrossLanguageCheckBox->click();
  form.CrossLanguageCheckBox->click();
  EXPECT_FALSE(form.CrossLanguageComboBox->isEnabled());
}

TEST_F(MainFormRunTest, TheItemKindSwitchesTheWordAndNonWordControlsAndKeepsTheirStates) {
  TMainForm& form = h.start();
  form.GenerateWNWComboBox->setItemIndex(0);
  form.GenerateWNWComboBoxChange();
  // These belong to words alone. The next list belongs to non-words alone, so one choice must
  // enable the first and disable the second.
  for (QWidget* w : std::initializer_list<QWidget*>{form.CelexCheckBox, form.MinCelexEdit,
                                                    form.Label11, form.MaxCelexEdit, form.Label12})
    EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
  for (QWidget* w : std::initializer_list<QWidget*>{
           form.LegalBigramCheckBox, form.LegalBigramEdit, form.UpDown6,
           form.bigramFirstLastCheckBox, form.bigramFirstLastEdit, form.UpDown7, form.TimeCheckBox,
           form.TimeEdit, form.Label13, form.HeuristicCheckBox})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  // Greying out does not clear the tick, so the setting is still there when the item kind changes
  // back.
  EXPECT_TRUE(form.LegalBigramCheckBox->isChecked());
  // These two do not follow the item kind and stay usable with "word" chosen.
  EXPECT_TRUE(form.UpDown8->isEnabled());
  EXPECT_TRUE(form.LogRawFrequencyComboBox->isEnabled());
  form.GenerateWNWComboBox->setItemIndex(1);
  form.GenerateWNWComboBoxChange();
  EXPECT_FALSE(form.CelexCheckBox->isEnabled());
  EXPECT_TRUE(form.HeuristicCheckBox->isEnabled());
}

TEST_F(MainFormRunTest, BrowseButtonsHaveADialogEachAndReturnToTheProgramFolder) {
  TMainForm& form = h.start();
  std::filesystem::create_directory(h.dir.file("lists"));
  h.answerDialog(h.dir.file("lists/log.prn"));
  form.LogFileCheckBox->click();
  form.LogButton->click();
  EXPECT_EQ(form.FileNameEdit->latin1Text(), h.dir.file("lists/log.prn"));
  // A file dialog may move the current folder, and relative names such as "untitled.prn" depend on
  // it. currentPath ends without a slash and the harness path has one, hence the addition.
  EXPECT_EQ(QDir::currentPath().toStdString() + "/", h.dir.path());

  h.answerDialog("");  // cancelled
  form.ListFileButton->click();
  EXPECT_EQ(form.ListFileEdit->text().toStdString(), "untitled.prn");
  EXPECT_EQ(QDir::currentPath().toStdString() + "/", h.dir.path());
  h.answerDialog(h.dir.file("lists/words.prn"));
  form.ListFileButton->click();
  EXPECT_EQ(form.ListFileEdit->latin1Text(), h.dir.file("lists/words.prn"));
  h.answerDialog("");
  form.LogButton->click();

  // The list's dialog never proposes the log's name, nor the log's the list's.
  ASSERT_EQ(h.dialogRequests.size(), 4u);
  for (const platform::qt::FileDialogRequest& request : h.dialogRequests) {
    EXPECT_EQ(request.kind, platform::qt::FileDialogRequest::Kind::Save);
    EXPECT_EQ(request.filter, "Text files|*.prn|All files|*.*");
    EXPECT_EQ(request.defaultExtension, "prn");
    EXPECT_TRUE(request.confirmOverwrite);
  }
  // The log already has a name here, and the list's dialog must not offer it. The next request is
  // empty too, since a cancelled dialog leaves no name behind.
  EXPECT_EQ(h.dialogRequests[1].initialFileName, "");
  EXPECT_EQ(h.dialogRequests[2].initialFileName, "");
  // The log's dialog offers its own last answer, although the list's dialog was answered in
  // between.
  EXPECT_EQ(h.dialogRequests[3].initialFileName, h.dir.file("lists/log.prn"));
}

// A program folder named in ISO 8859-1, as older archives unpack, is entered by its own bytes.
TEST_F(MainFormRunTest, BrowseButtonsReturnToAProgramFolderOfAnyName) {
  TMainForm& form = h.start();
  // The literal is split because a \x escape takes as many hex digits as follow: joined, the "e"
  // of "es" would be read as part of the character code.
  const std::string folder = h.dir.file(
      "Donn\xe9"
      "es/");
  std::filesystem::create_directory(folder);
  form.setProgramFolder(folder);
  form.LogFileCheckBox->click();  // enables the log's browse button
  for (QPushButton* button : {form.ListFileButton, form.LogButton}) {
    // Moves away first, so that finding the program folder afterwards proves a return and not a
    // folder that was never left.
    QDir::setCurrent(QDir::tempPath());
    h.answerDialog("");
    button->click();
    // getcwd gives the folder's bytes as they are. Qt would decode them to text, and a lone 0xE9
    // byte need not survive that.
    char here[4096];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    EXPECT_EQ(std::string(here) + "/", folder) << button->text().toStdString();
  }
}

TEST_F(MainFormRunTest, ManualOpensTheHelpAddress) {
  TMainForm& form = h.start();
  h.messages.clear();
  form.BitBtn2->click();
  EXPECT_EQ(h.openedAddresses, (Lines{form.HelpURL}));
  EXPECT_TRUE(h.messages.messages().empty());

  // Without a browser the address is shown, to be opened by hand.
  h.browserTakesAddresses = false;
  // The address goes to the message as well as to the browser, so the user can still reach the
  // manual.
  form.BitBtn2->click();
  EXPECT_EQ(h.messages.messages(),
            (Lines{"The manual could not be opened: no browser took its address. You can open it "
                   "by hand: " +
                   form.HelpURL}));
}

// ---- Input made while a run holds the window ----

struct HeldClicksCase {
  // Serves as the test's name and also selects the button and page in the test body.
  const char* name;
  const char* firstLine;  // of each run of the task
};

void PrintTo(const HeldClicksCase& c, std::ostream* out) {
  *out << c.name;
}

class HeldClicksTest : public ::testing::TestWithParam<HeldClicksCase> {
 protected:
  MainFormHarness h;
};

// The person clicks the button twice more while the search runs; the clicks are not replayed as
// new runs when it ends.
TEST_P(HeldClicksTest, ClicksMadeDuringARunAreDroppedWhenItEnds) {
  const HeldClicksCase& c = GetParam();
  h.writeLanguage(smallDutchLexicon());
  h.writeLanguage(english());
  TMainForm& form = h.start();
  QPushButton* button = form.GenerateButton;
  if (c.name == std::string("GenerateList")) {
    button = form.GenerateListButton;
  } else if (c.name == std::string("RunBatchFile")) {
    button = form.BitBtn3;
    // A batch run needs a file with at least one job. This one asks for a single search, so its
    // first line may appear just once.
    h.dir.write("run.mfi", "-n 5 go!\n");
    form.BatchEdit->setLatin1Text(h.dir.file("run.mfi"));
  }
  // A button on a hidden page cannot take the focus, so its page is shown before the key is
  // pressed.
  form.PageControl->setActivePage(c.name == std::string("RunBatchFile") ? form.TabSheet4
                                                                        : form.TabSheet2);
  // Each reading of the clock is a second later; at the run's first, the person clicks.
  std::uint32_t now = 0;
  platform::setMillisecondClock([&] {
    if (now == 0) {
      // Posted clicks wait in the event queue, as real ones do while a search keeps the program
      // busy. The test on 0 lets this happen at the first reading alone; after it the clock stands
      // at 1000.
      testing_support::postClick(button);
      testing_support::postClick(button);
    }
    return now += 1000;
  });
  h.mark();
  testing_support::giveFocus(button);
  testing_support::pressFocusedKey(Qt::Key_Space, " ");
  // Any click still in the queue would be delivered here and start another run, so the count below
  // would become 2 or 3.
  QApplication::processEvents();
  const Lines lines = h.newLines();
  // The search's first line, with its progress marks after it.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [&](const std::string& line) { return line.rfind(c.firstLine, 0) == 0; }),
            1)
      << ::testing::PrintToString(lines);
  // If the clock were never read, no clicks would have been posted, and the count of 1 would prove
  // nothing.
  EXPECT_GT(now, 0u) << "the run did not read the clock";
}

INSTANTIATE_TEST_SUITE_P(
    Runs, HeldClicksTest,
    ::testing::Values(HeldClicksCase{"Generate", "     -Searching ... "},
                      HeldClicksCase{"GenerateList", "     -Producing non-words..."},
                      HeldClicksCase{"RunBatchFile", "     -Searching ... "}),
    [](const ::testing::TestParamInfo<HeldClicksCase>& info) { return info.param.name; });

// ---- Log or raw frequency units ----

class FrequencyUnitsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = &h.start();
    h.messages.clear();
  }
  void show(const char* minimum, const char* maximum) {
    form->MinCelexEdit->setLatin1Text(minimum);
    form->MaxCelexEdit->setLatin1Text(maximum);
  }
  void switchTo(int index) {
    // The item is set first, then the handler runs as it would after a user's choice. The handler
    // compares the item with RawFrequencyShown to learn whether the unit has changed.
    form->LogRawFrequencyComboBox->setItemIndex(index);
    form->LogRawFrequencyComboBoxChange();
  }
  void expectShown(const char* minimum, const char* maximum, int index) {
    EXPECT_EQ(form->MinCelexEdit->latin1Text(), minimum);
    EXPECT_EQ(form->MaxCelexEdit->latin1Text(), maximum);
    EXPECT_EQ(form->LogRawFrequencyComboBox->currentIndex(), index);
    // The flag tells which unit the two texts are in. It must agree with the list, or a later
    // switch would convert in the wrong direction.
    EXPECT_EQ(form->RawFrequencyShown, index == 1);
  }
  MainFormHarness h;
  TMainForm* form = nullptr;
};

// A log value x becomes 10 to the power x: 0.0 gives 1.000 and 1.0 gives 10.000. On the way back
// the values are the same but have three decimals, because the converted texts are rewritten.
TEST_F(FrequencyUnitsTest, StartValuesGoToRawAndBack) {
  switchTo(1);
  expectShown("1.000", "10.000", 1);
  switchTo(0);
  expectShown("0.000", "1.000", 0);
  EXPECT_TRUE(h.messages.messages().empty());
}

TEST_F(FrequencyUnitsTest, ZeroRawFrequencyStandsForMinus9999Point9) {
  // -3.5 is about 0.0003 in raw units and is shown as 0.000. The way back starts from that text,
  // so both boxes end at the floor of -9999.900 and the -3.5 is lost.
  show("-9999.9", "-3.5");
  switchTo(1);
  expectShown("0.000", "0.000", 1);
  switchTo(0);
  expectShown("-9999.900", "-9999.900", 0);
}

TEST_F(FrequencyUnitsTest, ChoosingTheUnitShownChangesNothing) {
  switchTo(0);
  // The single decimal shows that the texts were not converted and rewritten; that would have made
  // them "0.000" and "1.000".
  expectShown("0.0", "1.0", 0);
}

struct RefusedSwitch {
  const char* name;
  const char* minimum;
  const char* maximum;
  // The unit asked for: 1 is raw, 0 is log. After the refusal the form must be back in the other
  // one.
  int to;
  const char* message;
  const char* minimumAfter;
  const char* maximumAfter;
};

void PrintTo(const RefusedSwitch& c, std::ostream* out) {
  *out << c.name;
}

class RefusedSwitchTest : public FrequencyUnitsTest,
                          public ::testing::WithParamInterface<RefusedSwitch> {};

TEST_P(RefusedSwitchTest, UndoesWhatWasConvertedAndReturnsTheBox) {
  const RefusedSwitch& c = GetParam();
  // A switch to log units can only start from raw ones, so the form is first brought there with
  // its valid start values.
  if (c.to == 0) {
    switchTo(1);
    ASSERT_TRUE(form->RawFrequencyShown);
  }
  // The bad texts are entered after that first switch, which would otherwise have refused them
  // itself.
  show(c.minimum, c.maximum);
  switchTo(c.to);
  EXPECT_EQ(h.messages.messages(), (Lines{c.message}));
  // 1 - to is the unit the switch started from: a refused change to raw, 1, has to leave item 0
  // selected.
  expectShown(c.minimumAfter, c.maximumAfter, 1 - c.to);
}

// The minimum is converted first. If it is refused, both texts stay as typed. If the maximum is
// refused, the minimum has already been converted and is turned back, which leaves its value but
// adds decimals: "0.5" returns as "0.500" and "10" as "10.000".
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedSwitchTest,
    ::testing::Values(
        RefusedSwitch{"ToRawMinimumTooHigh", "5", "1", 1,
                      "minimum log celex frequency should be less than 5.00000", "5", "1"},
        RefusedSwitch{"ToRawMinimumTooLow", "-10000", "1", 1,
                      "minimum log celex frequency should be higher than -10000.00000", "-10000",
                      "1"},
        RefusedSwitch{"ToRawMaximumNotANumber", "0.5", "abc", 1,
                      "abc is not a floating point value!", "0.500", "abc"},
        RefusedSwitch{"ToRawMaximumTooHigh", "0.5", "7", 1,
                      "maximum log celex frequency should be less than 5.00000", "0.500", "7"},
        RefusedSwitch{"ToLogMinimumNegative", "-1", "10", 0,
                      "minimum celex frequency should be higher than or equal to 0.00000", "-1",
                      "10"},
        RefusedSwitch{"ToLogMaximumMissing", "10", "", 0,
                      "please enter a value for maximum celex frequency", "10.000", ""}),
    [](const ::testing::TestParamInfo<RefusedSwitch>& info) { return info.param.name; });

// ---- The desktop's decimal separator ----

// The window on a desktop that writes numbers with a point or with a comma: its own texts (the
// start values, the unit switch, a parameter file's values) read back there as typed ones do.
class DesktopNotationTest : public ::testing::TestWithParam<char> {
 protected:
  void SetUp() override {
    LexiconFixture fixture(Dutch);
    // All four have five letters, the start value of the length, and 0.5 lies inside both ranges
    // used below, 0 to 1 and 0.25 to 0.75. Each search can therefore find a word.
    fixture.add("kater", 0.5).add("later", 0.5).add("mater", 0.5).add("water", 0.5);
    h.writeLanguage(fixture);
    form = &h.start();
    h.messages.clear();
  }
  // A number as this desktop writes it: "0.5" becomes "0,5" on a comma desktop.
  std::string shown(std::string text) const {
    for (char& c : text)
      if (c == '.') c = GetParam();
    return text;
  }
  // Keys go to the control as a person's would: the focus first, then the key.
  void press(QWidget* control, int key) {
    testing_support::giveFocus(control);
    testing_support::pressFocusedKey(key);
  }
  // Returns nothing because the ASSERT macros need a void function. A failed one leaves this
  // helper, not the test that called it.
  void generateAWordWithTheFrequencyConstraint() {
    form->PageControl->setActivePage(form->TabSheet2);
    // The item kind starts at "non-word", the second item, so one step up reaches "word" and
    // enables the frequency box that is ticked next.
    press(form->GenerateWNWComboBox, Qt::Key_Up);  // "word"
    ASSERT_EQ(form->GenerateWNWComboBox->currentText().toStdString(), "word");
    press(form->CelexCheckBox, Qt::Key_Space);
    ASSERT_TRUE(form->CelexCheckBox->isChecked());
    // Set just before the run, so the caller's newLines holds the output of this search alone.
    h.mark();
    press(form->GenerateButton, Qt::Key_Space);
  }

  // Must stay above the harness: members are built in the order of their declaration, and the
  // separator has to be in force before the form writes its start values.
  testing_support::RegionalSeparator separator{GetParam()};
  MainFormHarness h;
  TMainForm* form = nullptr;
};

TEST_P(DesktopNotationTest, TheStartValuesRunAWordSearch) {
  EXPECT_EQ(form->MinCelexEdit->latin1Text(), shown("0.0"));
  EXPECT_EQ(form->MaxCelexEdit->latin1Text(), shown("1.0"));
  generateAWordWithTheFrequencyConstraint();
  // GoogleTest evaluates the text after << only when the check fails, so front is never called on
  // an empty list here.
  EXPECT_TRUE(h.messages.messages().empty()) << h.messages.messages().front();
  const Lines lines = h.newLines();
  EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                         [](const std::string& line) {
                           return line.rfind(
                                      "          +Found word which meets specified criteria: ",
                                      0) == 0;
                         }),
            lines.end());
  // An exact comparison is fine: 0 and 1 have exact float values, and log bounds are taken over
  // without a conversion.
  EXPECT_EQ(form->Engine->minLogFrequency, 0.0f);
  EXPECT_EQ(form->Engine->maxLogFrequency, 1.0f);
}

TEST_P(DesktopNotationTest, TheStartValuesGoToRawUnitsAndBack) {
  form->PageControl->setActivePage(form->TabSheet2);
  // A key counts as the user's choice, so the change handler runs by itself, unlike after an item
  // set from code.
  press(form->LogRawFrequencyComboBox, Qt::Key_Down);
  EXPECT_EQ(form->MinCelexEdit->latin1Text(), shown("1.000"));
  EXPECT_EQ(form->MaxCelexEdit->latin1Text(), shown("10.000"));
  EXPECT_TRUE(form->RawFrequencyShown);
  press(form->LogRawFrequencyComboBox, Qt::Key_Up);
  EXPECT_EQ(form->MinCelexEdit->latin1Text(), shown("0.000"));
  EXPECT_EQ(form->MaxCelexEdit->latin1Text(), shown("1.000"));
  EXPECT_FALSE(form->RawFrequencyShown);
  EXPECT_TRUE(h.messages.messages().empty()) << h.messages.messages().front();
}

TEST_P(DesktopNotationTest, AParameterFilesValuesRunAsShown) {
  // The file keeps its point on every desktop.
  std::string file =
      testing_support::readFileBytes(TESSAVON_SOURCE_DIR "/tests/parameters/fixtures/default.pmf");
  const std::string bounds = "   0 1\n";
  // replace throws when given the position of a text that was not found, so a changed fixture is
  // reported here first.
  ASSERT_NE(file.find(bounds), std::string::npos);
  // 0.25 and 0.75 have exact float values, which allows the plain comparisons at the end. They
  // also differ from the start values, so the run must have used the file.
  file.replace(file.find(bounds), bounds.size(), "   0.25 0.75\n");
  // 11 is the length of the replaced text: three blanks, seven letters and the line end. Dutch is
  // the language whose lexicon was written above.
  file.replace(file.find("   English\n"), 11, "   Dutch\n");
  h.dir.write("bounds.pmf", file);
  h.answerDialog(h.dir.file("bounds.pmf"));
  form->LoadParametersButton->click();
  ASSERT_TRUE(h.messages.messages().empty()) << h.messages.messages().front();
  // The loaded text may have blanks around it, so only the number is compared: five decimals and
  // the desktop's own separator.
  EXPECT_EQ(platform::trim(form->MinCelexEdit->latin1Text()), shown("0.25000"));
  EXPECT_EQ(platform::trim(form->MaxCelexEdit->latin1Text()), shown("0.75000"));
  generateAWordWithTheFrequencyConstraint();
  EXPECT_TRUE(h.messages.messages().empty()) << h.messages.messages().front();
  EXPECT_EQ(form->Engine->minLogFrequency, 0.25f);
  EXPECT_EQ(form->Engine->maxLogFrequency, 0.75f);
}

INSTANTIATE_TEST_SUITE_P(Desktops, DesktopNotationTest, ::testing::Values('.', ','),
                         [](const ::testing::TestParamInfo<char>& info) {
                           // The parameter itself, a point or a comma, is not allowed in a test
                           // name, so each gets a word.
                           return std::string(info.param == ',' ? "Comma" : "Point");
                         });

}  // namespace
