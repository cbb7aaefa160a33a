// The main window's start-up, its start states, the settings file, the first-use launch, the
// default bigram bounds and shut-down.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>

#include "engine/LexicalCodes.h"
#include "engine/Tessavon.h"
#include "interface/OutputMemo.h"
#include "parameters/Parameters.h"
#include "tests/interface/MainFormHarness.h"

namespace {

using testing_support::LexiconFixture;
using testing_support::Lines;
using testing_support::MainFormHarness;
using testing_support::smallDutchLexicon;

// Googletest builds a new fixture for every test, so each one gets its own harness and folder. A
// test first writes the language data or settings it wants and then calls h.start(), because
// start-up reads both.
class MainFormStartUpTest : public ::testing::Test {
 protected:
  MainFormHarness h;
};

TEST_F(MainFormStartUpTest, WelcomeLinesComeFirstThenTheDutchDataLoads) {
  // The data must be there before h.start(): start-up opens the Dutch dictionary itself, and
  // without the files it reports an error and leaves the engine unloaded, as
  // MissingDutchDataIsReportedAndStartUpGoesOn shows.
  h.writeLanguage(smallDutchLexicon());
  TMainForm& form = h.start();
  const Lines& lines = form.OutputLines.lines();
  // Stops the test here if there are too few lines, since begin() + 5 below would otherwise run
  // past the end. Asking for more than five also shows that loading wrote something after the
  // opening line.
  ASSERT_GT(lines.size(), 5u);
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + 5),
            (Lines{"Welcome to Tessavon 1.0!", "", "     -Random number generator initiated...", "",
                   "     -Opening dictionary..."}));
  EXPECT_TRUE(form.Engine->isLexiconLoaded());
  EXPECT_EQ(form.Engine->language, Dutch);
  EXPECT_EQ(form.Engine->dataDirectory, h.dir.path());
  EXPECT_TRUE(h.messages.messages().empty());
  // Compares the whole pane with the line model, so a line that reached one and not the other
  // fails here, whatever its text.
  EXPECT_EQ(form.Output->shownLines(), lines);
}

TEST_F(MainFormStartUpTest, CrossLanguageEngineHasTheFolderButNoLanguageOrData) {
  h.writeLanguage(smallDutchLexicon());
  TMainForm& form = h.start();
  ASSERT_TRUE(form.CrossLanguageEngine);
  EXPECT_EQ(form.CrossLanguageEngine->dataDirectory, h.dir.path());
  // Zero is the value of an engine that has not been given a language. DefaultBoundsTest checks
  // for the same zero after the main engine has changed language.
  EXPECT_EQ(form.CrossLanguageEngine->language, 0);
  EXPECT_FALSE(form.CrossLanguageEngine->isLexiconLoaded());
  ASSERT_TRUE(form.BatchParameters);
  EXPECT_EQ(form.BatchParameters->outputMemo, &form.OutputLines);
}

TEST_F(MainFormStartUpTest, ControlsTakeTheirStartStates) {
  h.writeLanguage(smallDutchLexicon());
  TMainForm& form = h.start();
  struct Box {
    platform::qt::CheckBox* box;
    bool checked;
  };
  // The loop shares one expectation, so the object name is added to the message; without it a
  // failure would not tell which box was wrong.
  for (const Box& b : std::vector<Box>{{form.CelexCheckBox, false},
                                       {form.NeighbourCheckBox, true},
                                       {form.BigramCheckBox, false},
                                       {form.ForbiddenCheckBox, false},
                                       {form.DetailedOutputCheckBox, false},
                                       {form.LogFileCheckBox, false},
                                       {form.WildCardCheckBox, false},
                                       {form.LegalBigramCheckBox, true},
                                       {form.bigramFirstLastCheckBox, true},
                                       {form.TimeCheckBox, true},
                                       {form.HeuristicCheckBox, false},
                                       {form.ListDetailsCheckBox, true},
                                       {form.CrossLanguageCheckBox, false}})
    EXPECT_EQ(b.box->isChecked(), b.checked) << b.box->objectName().toStdString();

  struct Enabled {
    QWidget* control;
    bool enabled;
  };
  // isEnabled() in Qt is also false when a parent is disabled, so the true rows prove that the
  // surrounding pages and groups are usable too. FileNameEdit and LogButton start disabled because
  // LogFileCheckBox starts unticked; a click on it turns them on.
  for (const Enabled& e : std::vector<Enabled>{{form.FileNameEdit, false},
                                               {form.LogButton, false},
                                               {form.CrossLanguageComboBox, false},
                                               {form.CelexCheckBox, false},
                                               {form.MinCelexEdit, false},
                                               {form.Label11, false},
                                               {form.MaxCelexEdit, false},
                                               {form.Label12, false},
                                               {form.LegalBigramCheckBox, true},
                                               {form.LegalBigramEdit, true},
                                               {form.UpDown6, true},
                                               {form.bigramFirstLastCheckBox, true},
                                               {form.bigramFirstLastEdit, true},
                                               {form.UpDown7, true},
                                               {form.TimeCheckBox, true},
                                               {form.TimeEdit, true},
                                               {form.Label13, true},
                                               {form.HeuristicCheckBox, true},
                                               {form.LogRawFrequencyComboBox, true}})
    EXPECT_EQ(e.control->isEnabled(), e.enabled) << e.control->objectName().toStdString();

  EXPECT_EQ(form.LanguageComboBox->currentText().toStdString(), "Dutch");
  EXPECT_EQ(form.GenerateWNWComboBox->currentText().toStdString(), "non-word");
  EXPECT_EQ(form.PageControl->activePage(), 0);
  // These are the bounds proposed for Dutch words of five letters, the start values of
  // LanguageComboBox and NbLettersEdit. Another start length would give others: six letters
  // propose 10000 and 100000.
  EXPECT_EQ(form.MinBigramEdit->latin1Text(), "10000");
  EXPECT_EQ(form.MaxBigramEdit->latin1Text(), "80000");
  EXPECT_FALSE(form.RawFrequencyShown);
  EXPECT_FALSE(form.Generating);
  EXPECT_FALSE(form.FirstUse);
}

TEST_F(MainFormStartUpTest, StoredTextsAndRangesOfTheForm) {
  // The form is only constructed, never shown, so these are the values the constructor gives,
  // before start-up has had a chance to change them.
  TMainForm form;
  struct Text {
    platform::qt::Edit* edit;
    const char* text;
  };
  for (const Text& t : std::vector<Text>{{form.FileNameEdit, "TVN_LOG.prn"},
                                         {form.TimeEdit, "30"},
                                         {form.NbLettersEdit, "5"},
                                         {form.MinNbNeighboursEdit, "2"},
                                         {form.MaxNbNeighboursEdit, "10"},
                                         {form.MinCelexEdit, "0.0"},
                                         {form.MaxCelexEdit, "1.0"},
                                         {form.MinBigramEdit, "10000"},
                                         {form.MaxBigramEdit, "80000"},
                                         {form.LegalBigramEdit, "30"},
                                         {form.bigramFirstLastEdit, "15"},
                                         {form.WildCardEdit, ""},
                                         {form.ForbiddenEdit, ""},
                                         {form.NbWordsInListEdit, "10"},
                                         {form.ListFileEdit, "untitled.prn"},
                                         {form.WordEdit, ""},
                                         {form.BatchEdit, ""}})
    EXPECT_EQ(t.edit->latin1Text(), t.text) << t.edit->objectName().toStdString();
  EXPECT_TRUE(form.NbLettersEdit->isReadOnly());

  struct Range {
    platform::qt::UpDown* upDown;
    platform::qt::Edit* edit;
    int minimum, maximum, increment, position;
  };
  // Each position repeats the number stored in the edit beside it, such as 5 for UpDown1 and "5"
  // in NbLettersEdit, so the first step moves on from the text the user sees. UpDown6 alone moves
  // by tens: one step up from 30 gives 40.
  for (const Range& r :
       std::vector<Range>{{form.UpDown1, form.NbLettersEdit, 1, 40, 1, 5},
                          {form.UpDown2, form.MinNbNeighboursEdit, 0, 10000, 1, 2},
                          {form.UpDown3, form.MaxNbNeighboursEdit, 0, 10000, 1, 10},
                          {form.UpDown6, form.LegalBigramEdit, 0, 32000, 10, 30},
                          {form.UpDown7, form.bigramFirstLastEdit, 0, 32000, 1, 15},
                          {form.UpDown8, form.TimeEdit, 1, 3600, 1, 30}}) {
    EXPECT_EQ(r.upDown->associate(), r.edit);
    EXPECT_EQ(r.upDown->minimum(), r.minimum);
    EXPECT_EQ(r.upDown->maximum(), r.maximum);
    EXPECT_EQ(r.upDown->increment(), r.increment);
    EXPECT_EQ(r.upDown->position(), r.position);
  }
  EXPECT_EQ(form.windowTitle().toStdString(), "Tessavon 1.0");
  EXPECT_GE(form.minimumWidth(), 782);
  EXPECT_GE(form.minimumHeight(), 582);
  EXPECT_EQ(form.PageControl->count(), 4);
  EXPECT_EQ(form.PageControl->tabText(3).toStdString(), "Batch mode");
  // The engine is made during start-up and not in the constructor, so code that runs before the
  // window is shown must not use it.
  EXPECT_FALSE(form.Engine);
}

TEST_F(MainFormStartUpTest, GrowingTheWindowGrowsThePaneAndThePagesHeight) {
  TMainForm& form = h.start();
  // Both sizes are taken after start-up, and the checks below compare differences, so the test
  // doesn't depend on the window's actual size on a given platform or style.
  const QSize pane = form.Output->size();
  const QSize pages = form.PageControl->size();
  form.resize(form.width() + 200, form.height() + 100);
  // Lets pending resize and layout events run; the children's sizes may still be the old ones
  // until then.
  QApplication::processEvents();
  // The pane takes all of the extra width and the pages none of it, while both take the full 100
  // of extra height. They therefore stand side by side, with the pages at a fixed width.
  EXPECT_EQ(form.Output->width(), pane.width() + 200);
  EXPECT_EQ(form.Output->height(), pane.height() + 100);
  EXPECT_EQ(form.PageControl->width(), pages.width());
  EXPECT_EQ(form.PageControl->height(), pages.height() + 100);
}

// The settings file decides whether the first-use window opens, and is written only then.
struct SettingsCase {
  // Also becomes the last part of the test's name, where googletest accepts only letters, digits
  // and underscores, and each name must be unique.
  const char* name;
  const char* settings;  // null: no file
  bool installerRuns;
};

// Googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SettingsCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const SettingsCase& c, std::ostream* out) {
  *out << c.name;
}

class FirstUseSettingsTest : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(FirstUseSettingsTest, FirstUseEntry) {
  MainFormHarness h;
  const SettingsCase& c = GetParam();
  // A std::string must not be built from a null pointer, so the case without a file gets an empty
  // text. That text is not compared, because the case expects the installer and takes the first
  // branch below.
  const std::string before = c.settings == nullptr ? "" : c.settings;
  TMainForm& form = h.start(c.settings);
  EXPECT_EQ(h.installerShown, c.installerRuns ? 1 : 0);
  EXPECT_EQ(form.FirstUse, c.installerRuns);
  // None of the case texts contains "FirstUse=1" beforehand; they hold 2, false, 0x10 or no entry.
  // Finding it afterwards therefore proves that start-up wrote the file.
  if (c.installerRuns) {
    // The window was closed without a preparation: the next start asks again.
    EXPECT_NE(h.dir.read("tessavon.ini").find("FirstUse=1"), std::string::npos);
  } else {
    // The file must be the same to the last byte: a start that isn't the first use may not even
    // rewrite it in another layout.
    EXPECT_EQ(h.dir.read("tessavon.ini"), before);
  }
  // Start-up went on to the end either way.
  EXPECT_TRUE(form.BatchParameters);
  EXPECT_EQ(form.MaxBigramEdit->latin1Text(), "80000");
}

// Only an entry that reads as zero skips the first-use window. HexZero shows that 0x0 is read as a
// number, since text that isn't an integer, like "false", counts as first use. A missing file or
// entry counts as first use too.
INSTANTIATE_TEST_SUITE_P(
    Cases, FirstUseSettingsTest,
    ::testing::Values(SettingsCase{"NoFile", nullptr, true},
                      SettingsCase{"Zero", "[StartUp]\nFirstUse=0\n", false},
                      SettingsCase{"Two", "[StartUp]\nFirstUse=2\n", true},
                      SettingsCase{"NotAnInteger", "[StartUp]\nFirstUse=false\n", true},
                      SettingsCase{"HexZero", "[StartUp]\nFirstUse=0x0\n", false},
                      SettingsCase{"HexSixteen", "[StartUp]\nFirstUse=0x10\n", true},
                      SettingsCase{"NoEntry", "[Help]\nHelpURL=x\n", true}),
    [](const ::testing::TestParamInfo<SettingsCase>& info) { return info.param.name; });

TEST_F(MainFormStartUpTest, SettingsFileThatCannotBeWrittenIsReportedAndStartUpGoesOn) {
  // A program folder that does not exist: nothing can be read or written there.
  h.form = std::make_unique<TMainForm>();
  TMainForm& form = *h.form;
  const std::string folder = h.dir.path() + "missing/";
  // Must come before show(), which sets off start-up and with it the reading and writing of the
  // settings file.
  form.setProgramFolder(folder);
  // Qt then runs the usual show and layout steps without putting a window on the screen.
  form.setAttribute(Qt::WA_DontShowOnScreen);
  form.show();
  EXPECT_EQ(h.installerShown, 1);
  ASSERT_FALSE(h.messages.messages().empty());
  // Only the first message is compared, because others may follow: no Dutch data was written for
  // this test either. It also fixes the order, with the settings file dealt with before the
  // dictionary.
  EXPECT_EQ(h.messages.messages()[0], "Unable to write to " + folder + "tessavon.ini");
  EXPECT_TRUE(form.BatchParameters);
  EXPECT_TRUE(form.CrossLanguageEngine);
  EXPECT_EQ(form.Engine->language, Dutch);
  EXPECT_TRUE(form.TimeCheckBox->isChecked());
  EXPECT_EQ(form.MinBigramEdit->latin1Text(), "10000");
}

TEST_F(MainFormStartUpTest, SettingsFileThatCannotBeReadCountsAsMissing) {
  // A folder under the file's name exists but can't be read as a file. Unlike taking away read
  // permission, this also fails for a user with administrator rights.
  std::filesystem::create_directory(h.dir.file("tessavon.ini"));
  TMainForm& form = h.start(nullptr);
  EXPECT_EQ(h.installerShown, 1);
  EXPECT_TRUE(form.FirstUse);
  EXPECT_EQ(form.HelpURL, platform::qt::builtInManualAddress());
  EXPECT_TRUE(form.BatchParameters);
  EXPECT_EQ(form.MinBigramEdit->latin1Text(), "10000");
}

TEST_F(MainFormStartUpTest, HelpUrlFromTheSettingsReplacesTheManualAndIsNeverWritten) {
  const char* settings = "[StartUp]\nFirstUse=0\n[Help]\nHelpURL=https://example.org/manual\n";
  TMainForm& form = h.start(settings);
  EXPECT_EQ(form.HelpURL, "https://example.org/manual");
  form.BitBtn2->click();
  EXPECT_EQ(h.openedAddresses, (Lines{"https://example.org/manual"}));
  // Neither start-up nor opening the manual may change the file. With FirstUse=0 there is no
  // reason to write it, and the user's address must survive as typed.
  EXPECT_EQ(h.dir.read("tessavon.ini"), settings);
}

TEST_F(MainFormStartUpTest, WithoutHelpUrlTheManualBesideTheProgramOpens) {
  TMainForm& form = h.start();
  EXPECT_EQ(form.HelpURL, platform::qt::builtInManualAddress());
}

TEST_F(MainFormStartUpTest, MissingDutchDataIsReportedAndStartUpGoesOn) {
  TMainForm& form = h.start();
  EXPECT_FALSE(form.Engine->isLexiconLoaded());
  ASSERT_FALSE(h.messages.messages().empty());
  // rfind with position 0 can match only at the very start, so this is a test for a prefix. The
  // file name that follows is left open.
  EXPECT_EQ(h.messages.messages()[0].rfind("Error on opening ", 0), 0u);
  EXPECT_EQ(form.MaxBigramEdit->latin1Text(), "80000");
}

TEST_F(MainFormStartUpTest, TheWindowOpensWithTheFocusOnTheShownPageNotInThePane) {
  TMainForm& form = h.start();
  form.activateWindow();
  // activateWindow() only asks the window system, which may refuse or answer late. This sets the
  // active window within Qt at once; without an active window focusWidget() can be null.
  QApplication::setActiveWindow(&form);
  QApplication::processEvents();
  QWidget* focused = QApplication::focusWidget();
  ASSERT_NE(focused, nullptr);
  EXPECT_NE(focused, form.Output);
  // isAncestorOf() is false for the widget itself, so the focus has to be on a control inside the
  // page and not on the page.
  EXPECT_TRUE(form.TabSheet1->isAncestorOf(focused)) << focused->objectName().toStdString();
}

TEST_F(MainFormStartUpTest, ClosingFreesTheParameterSetAndBothEnginesAndClosesTheLog) {
  h.writeLanguage(smallDutchLexicon());
  TMainForm& form = h.start();
  ASSERT_TRUE(form.Engine->openLogFile(h.dir.file("log.prn")));
  form.Engine->writeLine("last line");
  form.BitBtn1->click();
  // The form object still exists after closing, as the harness holds it, so its pointers can be
  // read. All three must be empty by now, not merely when the form is destroyed.
  EXPECT_FALSE(form.BatchParameters);
  EXPECT_FALSE(form.Engine);
  EXPECT_FALSE(form.CrossLanguageEngine);
  // The text is found only if closing has flushed the log to disk. The newline in the search shows
  // that the line was finished as well.
  EXPECT_NE(h.dir.read("log.prn").find("last line\n"), std::string::npos);
}

TEST_F(MainFormStartUpTest, ClearOutputEmptiesThePane) {
  TMainForm& form = h.start();
  form.ClearButton->click();
  EXPECT_EQ(form.OutputLines.lineCount(), 0);
  EXPECT_TRUE(form.Output->toPlainText().isEmpty());
  // Writing through the engine after the clear shows that it is still connected to the pane, and
  // that the new line becomes the first, with no empty line left above it.
  form.Engine->writeLine("first");
  EXPECT_EQ(form.Output->shownLines(), (Lines{"first"}));
}

TEST_F(MainFormStartUpTest, LogCheckBoxEnablesTheLogNameAndItsButton) {
  TMainForm& form = h.start();
  // click() toggles the box and sends the same signals as a user's click, whereas setChecked()
  // would not send clicked().
  form.LogFileCheckBox->click();
  EXPECT_TRUE(form.FileNameEdit->isEnabled());
  EXPECT_TRUE(form.LogButton->isEnabled());
  form.LogFileCheckBox->click();
  EXPECT_FALSE(form.FileNameEdit->isEnabled());
  EXPECT_FALSE(form.LogButton->isEnabled());
}

TEST_F(MainFormStartUpTest, FormatOutputChangesThePaneFontOnlyWhenConfirmed) {
  TMainForm& form = h.start();
  const QFont before = form.Output->font();
  // A handler that returns false stands for a cancelled dialog; one that returns true stands for a
  // confirmed one, with the font it has changed as the choice.
  platform::qt::setFontDialogHandler([](QFont&) { return false; });
  form.FormatOutputButton->click();
  EXPECT_EQ(form.Output->font(), before);
  platform::qt::setFontDialogHandler([](QFont& font) {
    font.setPointSize(font.pointSize() + 7);
    return true;
  });
  form.FormatOutputButton->click();
  // The handler is shared by the whole process, so it is removed before the test ends and can't
  // answer a dialog in a later one.
  platform::qt::setFontDialogHandler(nullptr);
  EXPECT_EQ(form.Output->font().pointSize(), before.pointSize() + 7);
  EXPECT_EQ(form.font(), QApplication::font());
}

// ---- Default bigram bounds ----

class DefaultBoundsTest : public ::testing::Test {
 protected:
  // The window starts before each test body, with no language data written, so every test here
  // begins with Dutch chosen, five letters and the message about missing data. Files written in a
  // body matter only to later loads.
  void SetUp() override { form = &h.start(); }
  void expectBounds(const char* minimum, const char* maximum) {
    EXPECT_EQ(form->MinBigramEdit->latin1Text(), minimum);
    EXPECT_EQ(form->MaxBigramEdit->latin1Text(), maximum);
  }
  // Selects the item and then runs the change handler directly, so the result doesn't depend on
  // whether setItemIndex signals the change. In the tests below item 1 is English and item 3 is
  // French.
  void chooseLanguage(int item) {
    form->LanguageComboBox->setItemIndex(item);
    form->LanguageComboBoxChange();
  }
  MainFormHarness h;
  TMainForm* form = nullptr;
};

TEST_F(DefaultBoundsTest, SpinningTheLettersProposesTheirRow) {
  // From the stored 5 this goes to 6, and the changed text brings up the row for six letters.
  // Typing 8 gives 130000 as the maximum, and one more step, to 9, gives 500000; the minimum stays
  // 10000 throughout.
  form->UpDown1->stepUp();
  EXPECT_EQ(form->NbLettersEdit->latin1Text(), "6");
  expectBounds("10000", "100000");
  form->NbLettersEdit->setLatin1Text("8");
  expectBounds("10000", "130000");
  form->UpDown1->stepUp();
  expectBounds("10000", "500000");
}

TEST_F(DefaultBoundsTest, LettersThatAreNotANumberFallBackToFive) {
  // Moves away from five first. Otherwise the edit would hold 5 and the bounds 10000 and 80000
  // already, and the fallback couldn't be told from no change at all.
  form->NbLettersEdit->setLatin1Text("8");
  form->NbLettersEdit->setLatin1Text("abc");
  EXPECT_EQ(form->NbLettersEdit->latin1Text(), "5");
  expectBounds("10000", "80000");
  EXPECT_TRUE(h.messages.messages().size() <= 1u);  // only the start-up's missing data
}

TEST_F(DefaultBoundsTest, ChoosingALanguageLoadsItThenProposesItsBounds) {
  // Written after start-up, so only the language change below can load it. The two words have
  // three letters, the length chosen next.
  h.writeLanguage(LexiconFixture(French).add("mer", 1.0).add("mur", 1.0));
  form->NbLettersEdit->setLatin1Text("3");
  // newLines() below then gives the lines written from here on, so its first entry is the first
  // line of the French load and not the welcome text.
  h.mark();
  chooseLanguage(3);
  EXPECT_EQ(form->Engine->language, French);
  EXPECT_TRUE(form->Engine->isLexiconLoaded());
  ASSERT_FALSE(h.newLines().empty());
  EXPECT_EQ(h.newLines()[0], "     -Opening dictionary...");
  expectBounds("0", "10000");
}

TEST_F(DefaultBoundsTest, LanguageWithoutDataIsReportedAndItsBoundsProposedAllTheSame) {
  form->NbLettersEdit->setLatin1Text("12");
  // Start-up has already reported the missing Dutch data. Without this clear, that old message
  // would satisfy the check further down even if the English load reported nothing.
  h.messages.clear();
  chooseLanguage(1);
  EXPECT_EQ(form->Engine->language, English);
  EXPECT_FALSE(form->Engine->isLexiconLoaded());
  EXPECT_FALSE(h.messages.messages().empty());
  expectBounds("2000", "500000");
}

TEST_F(DefaultBoundsTest, TypedBoundsAreReplacedByTheNextChangeEvenWhenNotTicked) {
  form->MinBigramEdit->setLatin1Text("123");
  form->MaxBigramEdit->setLatin1Text("456");
  // Makes sure the test covers what its name says: bounds that aren't in use are replaced just
  // like those that are.
  ASSERT_FALSE(form->BigramCheckBox->isChecked());
  chooseLanguage(2);
  expectBounds("1000", "35000");
}

TEST_F(DefaultBoundsTest, TheCrossLanguageEngineIsNotTouchedByALanguageChange) {
  chooseLanguage(1);
  EXPECT_EQ(form->CrossLanguageEngine->language, 0);
}

}  // namespace
