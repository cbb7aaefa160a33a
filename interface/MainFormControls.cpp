// The window's controls, their layout and their events.
#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "engine/DataFiles.h"
#include "interface/MainForm.h"
#include "interface/MainFormSupport.h"
#include "interface/OutputMemo.h"
#include "platform/NumberFormat.h"
#include "platform/qt/Controls.h"
#include "platform/qt/DesignScale.h"

namespace {

using mainform::latin1;
using platform::qt::CheckBox;
using platform::qt::ComboBox;
using platform::qt::Edit;
using platform::qt::UpDown;

// The label belongs to its owner through Qt's parent link, so the owner deletes it and nobody
// deletes the returned pointer. The same holds for the other helpers here that take an owner. The
// calls below pass the name of the member that receives the control, which keeps object names and
// members in step.
QLabel* makeLabel(QWidget* owner, const char* name, const char* caption) {
  auto* label = new QLabel(latin1(caption), owner);
  label->setObjectName(name);
  return label;
}

// The starting state is set before any event is connected, so ticking a box here runs none of the
// form's handlers.
CheckBox* makeCheckBox(QWidget* owner, const char* name, const char* caption, bool checked) {
  auto* box = new CheckBox(latin1(caption), owner);
  box->setObjectName(name);
  box->setChecked(checked);
  return box;
}

Edit* makeEdit(QWidget* owner, const char* name, const std::string& text) {
  auto* edit = new Edit(text, owner);
  edit->setObjectName(name);
  return edit;
}

// A number edit is as wide as its longest sensible number, so that the pages stay narrow.
Edit* makeNumberEdit(QWidget* owner, const char* name, const std::string& text,
                     const char* widest) {
  Edit* edit = makeEdit(owner, name, text);
  // The width is measured from a sample text in the edit's font at this moment, plus 14 pixels
  // beyond the text. With digits 8 pixels wide, "00000" gives 5 * 8 + 14 = 54. Equal minimum and
  // maximum fix the width, so a later change of font does not adjust it.
  const int width = edit->fontMetrics().horizontalAdvance(latin1(widest)) + 14;
  edit->setMinimumWidth(width);
  edit->setMaximumWidth(width);
  return edit;
}

// The selected item counts from 0. Other code of the form tests and sets these lists by item
// number and, for the word / non-word lists, by caption, so neither the order nor the wording of
// the items can change on its own.
ComboBox* makeList(QWidget* owner, const char* name, std::initializer_list<const char*> items,
                   int selected) {
  QStringList texts;
  for (const char* item : items) texts.append(latin1(item));
  auto* box = new ComboBox(texts, selected, owner);
  box->setObjectName(name);
  return box;
}

QPushButton* makeButton(QWidget* owner, const char* name, const char* caption) {
  auto* button = new QPushButton(latin1(caption), owner);
  button->setObjectName(name);
  return button;
}

// The icon comes from the owner's style, so it follows the look of the desktop. The owner is
// dereferenced here and must not be null, unlike a plain Qt parent.
QPushButton* makeBitBtn(QWidget* owner, const char* name, const char* caption,
                        QStyle::StandardPixmap glyph) {
  QPushButton* button = makeButton(owner, name, caption);
  button->setIcon(owner->style()->standardIcon(glyph));
  return button;
}

// The spinner is tied to an edit that must already exist. The edit's text and the spinner's
// position are passed separately by the callers, so the two starting values have to be kept equal
// by hand, as with "30" and 30 for the search time.
UpDown* makeUpDown(QWidget* owner, const char* name, Edit* edit, int minimum, int maximum,
                   int increment, int position) {
  auto* spinner = new UpDown(edit, minimum, maximum, increment, position, owner);
  spinner->setObjectName(name);
  // As tall as its edit box, so that a row with a spinner is no taller than one without.
  const int height = edit->sizeHint().height();
  // The search reaches every tool button below the spinner, and each one gets half of the edit's
  // height.
  for (QToolButton* button : spinner->findChildren<QToolButton*>()) {
    button->setMinimumHeight(0);
    button->setFixedHeight(height / 2);
  }
  // Integer division drops an odd pixel: an edit 25 high gives buttons of 12 and a spinner of 24,
  // so the two halves fill it exactly with no gap.
  spinner->setFixedHeight(height / 2 * 2);
  return spinner;
}

// A page holds its group and panel close to its edges, as designed, leaving the width to them.
// They sit in an area that scrolls, which matters only on a screen too small for the designed
// window.
QVBoxLayout* pageLayout(QWidget* page) {
  // The content starts without a parent and is handed to the scrolling area just below. Callers
  // add to the returned layout, which is the content's, not the page's. The sizing step at the end
  // of buildControls relies on this: it finds each area and uses its widget's layout, so a page's
  // content must have one.
  auto* content = new QWidget;
  auto* layout = new QVBoxLayout(content);
  layout->setContentsMargins(5, 5, 5, 5);
  platform::qt::fillWithScrollingArea(page, content);
  return layout;
}

// One row of a page: the widgets from the left, then the rest of the width left empty.
QHBoxLayout* row(std::initializer_list<QWidget*> widgets, int indent = 0) {
  // The row has no parent yet; it gets one when the caller adds it to the layout of a group, panel
  // or page. The closing stretch takes up the spare width, which keeps the widgets packed to the
  // left instead of spread out.
  auto* layout = new QHBoxLayout;
  if (indent > 0) layout->addSpacing(indent);
  for (QWidget* widget : widgets) layout->addWidget(widget);
  layout->addStretch(1);
  return layout;
}

}  // namespace

// Builds the window in a fixed order: controls first, then the layouts that place them, the tabs,
// the keyboard order, the sizes and last the events. Each step uses pointers set by the ones
// before it, and the sizes can only be measured once the controls are in their layouts. It fills
// the form's members and creates the form's own layout, so it is meant to run once for a form.
void TMainForm::buildControls() {
  const int indent = 20;

  // ---- Outside the pages ----
  Output = new OutputMemo(this);
  Output->setObjectName("Output");
  // The pane is given the address of the form's own OutputLines, so the lines it works with are
  // held by the form and not by a list made here.
  Output->attach(&OutputLines);
  ClearButton = makeButton(this, "ClearButton", "Clear output");
  BitBtn1 = makeBitBtn(this, "BitBtn1", "Close", QStyle::SP_DialogCancelButton);
  AboutButton = makeButton(this, "AboutButton", "About...");
  PageControl = new platform::qt::PageControl(this);
  PageControl->setObjectName("PageControl");
  // The four pages are made without a parent because they are handed to PageControl by addTab
  // further down, after their contents are complete.
  TabSheet1 = new QWidget;
  TabSheet1->setObjectName("TabSheet1");
  TabSheet2 = new QWidget;
  TabSheet2->setObjectName("TabSheet2");
  TabSheet3 = new QWidget;
  TabSheet3->setObjectName("TabSheet3");
  TabSheet4 = new QWidget;
  TabSheet4->setObjectName("TabSheet4");
  Label15 = makeLabel(this, "Label15", "Program output");
  BitBtn2 = makeBitBtn(this, "BitBtn2", "Manual", QStyle::SP_DialogHelpButton);

  // ---- Options page ----
  GroupBox1 = new QGroupBox(TabSheet1);
  GroupBox1->setObjectName("GroupBox1");
  Label1 = makeLabel(GroupBox1, "Label1", "Language selection:");
  Label3 = makeLabel(GroupBox1, "Label3", "");
  // The order Dutch, English, German, French is a rule shared with languageItem, which turns a
  // loaded language into item 0 to 3. A language added or moved here has to be added or moved
  // there too, and in CrossLanguageComboBox if both lists are to agree.
  LanguageComboBox = makeList(GroupBox1, "LanguageComboBox",
                              {dataFiles::languageName(Dutch), dataFiles::languageName(English),
                               dataFiles::languageName(German), dataFiles::languageName(French)},
                              0);
  LogFileCheckBox =
      makeCheckBox(GroupBox1, "LogFileCheckBox", "Write program output to file", false);
  FileNameEdit = makeEdit(GroupBox1, "FileNameEdit", "TVN_LOG.prn");
  LogButton = makeButton(GroupBox1, "LogButton", "browse...");
  DetailedOutputCheckBox =
      makeCheckBox(GroupBox1, "DetailedOutputCheckBox", "Detailed output", false);
  Label23 = makeLabel(GroupBox1, "Label23", "Search type for celex or lexique:");
  SearchTypeComboBox =
      makeList(GroupBox1, "SearchTypeComboBox", {"Linear (alphabetic)", "Random"}, 1);
  TimeCheckBox = makeCheckBox(GroupBox1, "TimeCheckBox", "Limit non-word search time to", false);
  TimeEdit = makeNumberEdit(GroupBox1, "TimeEdit", "30", "00000");
  // The spinner covers 1 to 3600 in steps of 1 and starts at the same 30 as the edit's text.
  UpDown8 = makeUpDown(GroupBox1, "UpDown8", TimeEdit, 1, 3600, 1, 30);
  Label13 = makeLabel(GroupBox1, "Label13", "seconds");
  Label24 = makeLabel(GroupBox1, "Label24", "Abort list generation on time-out:");
  BreakComboBox = makeList(GroupBox1, "BreakComboBox", {"Break", "Continue"}, 0);
  FormatOutputButton = makeButton(GroupBox1, "FormatOutputButton", "Format output...");
  {
    // The braces around each layout step let names such as layout, page and buttons be used again
    // for the next group. The order of these calls sets what is seen from top to bottom, whatever
    // the order in which the controls were created.
    auto* layout = new QVBoxLayout(GroupBox1);
    layout->addLayout(row({Label1, LanguageComboBox}));
    layout->addSpacing(8);
    layout->addLayout(row({LogFileCheckBox}));
    // This line is built by hand because row() ends in a stretch that would compete for the spare
    // width. Here the file name edit has the stretch factor and takes all the width that the
    // button leaves.
    auto* logRow = new QHBoxLayout;
    logRow->addSpacing(indent);
    logRow->addWidget(FileNameEdit, 1);
    logRow->addWidget(LogButton);
    layout->addLayout(logRow);
    layout->addLayout(row({DetailedOutputCheckBox}));
    layout->addSpacing(8);
    layout->addLayout(row({Label23}));
    layout->addLayout(row({SearchTypeComboBox}, indent));
    layout->addSpacing(8);
    layout->addLayout(row({TimeCheckBox, TimeEdit, UpDown8, Label13}));
    layout->addLayout(row({Label24, BreakComboBox}));
    layout->addSpacing(8);
    layout->addLayout(row({FormatOutputButton, Label3}));
  }
  {
    auto* page = pageLayout(TabSheet1);
    page->addWidget(GroupBox1);
    // The stretch under the group takes the spare height, so the group stays at the top of the
    // page at its natural height.
    page->addStretch(1);
  }

  // ---- Generation page ----
  GroupBox3 = new QGroupBox(TabSheet2);
  GroupBox3->setObjectName("GroupBox3");
  Label2 = makeLabel(GroupBox3, "Label2", "Generate");
  Label6 = makeLabel(GroupBox3, "Label6", "Number of letters in word / non-word to generate:");
  Label7 = makeLabel(GroupBox3, "Label7", "min");
  Label8 = makeLabel(GroupBox3, "Label8", "max");
  Label9 = makeLabel(GroupBox3, "Label9", "min");
  Label10 = makeLabel(GroupBox3, "Label10", "max");
  Label11 = makeLabel(GroupBox3, "Label11", "min");
  Label12 = makeLabel(GroupBox3, "Label12", "max");
  Label14 = makeLabel(GroupBox3, "Label14", "(e.g. b****k)");
  // The caption "word" is compared literally when the settings are saved, and the load step
  // selects item 0 for words and item 1 for non-words. Changing a caption or the order here would
  // change which task is stored.
  GenerateWNWComboBox = makeList(GroupBox3, "GenerateWNWComboBox", {"word", "non-word"}, 1);
  NbLettersEdit = makeNumberEdit(GroupBox3, "NbLettersEdit", "5", "000");
  // The edit cannot be typed in, so a user changes the length through the spinner, from 1 to 40.
  // The save step checks the same range again, as above 0 and below 41. Code can still set the
  // text, as loading a parameter file does.
  NbLettersEdit->setReadOnly(true);
  UpDown1 = makeUpDown(GroupBox3, "UpDown1", NbLettersEdit, 1, 40, 1, 5);
  NeighbourCheckBox =
      makeCheckBox(GroupBox3, "NeighbourCheckBox", "Constrain number of neighbours", true);
  MinNbNeighboursEdit = makeNumberEdit(GroupBox3, "MinNbNeighboursEdit", "2", "000000");
  MaxNbNeighboursEdit = makeNumberEdit(GroupBox3, "MaxNbNeighboursEdit", "10", "000000");
  // Both neighbour spinners allow 0 to 10000 independently of each other, so a minimum above the
  // maximum can be entered. That the maximum is not below the minimum is checked when the settings
  // are read for saving.
  UpDown2 = makeUpDown(GroupBox3, "UpDown2", MinNbNeighboursEdit, 0, 10000, 1, 2);
  UpDown3 = makeUpDown(GroupBox3, "UpDown3", MaxNbNeighboursEdit, 0, 10000, 1, 10);
  BigramCheckBox =
      makeCheckBox(GroupBox3, "BigramCheckBox", "Constrain summated type bigram frequency", false);
  // The bigram bounds have no spinner and are typed in. They are also rewritten when a parameter
  // file is loaded.
  MinBigramEdit = makeNumberEdit(GroupBox3, "MinBigramEdit", "10000", "000000000");
  MaxBigramEdit = makeNumberEdit(GroupBox3, "MaxBigramEdit", "80000", "000000000");
  CelexCheckBox =
      makeCheckBox(GroupBox3, "CelexCheckBox", "Constrain word frequency (words only)", false);
  // The word-frequency bounds start at 0.0 and 1.0 written as the desktop writes numbers, since
  // the window reads them back with the desktop's decimal separator.
  MinCelexEdit = makeNumberEdit(GroupBox3, "MinCelexEdit", platform::formatRegional("%.1f", 0.0),
                                "-9999.9000");
  MaxCelexEdit = makeNumberEdit(GroupBox3, "MaxCelexEdit", platform::formatRegional("%.1f", 1.0),
                                "-9999.9000");
  LegalBigramCheckBox = makeCheckBox(GroupBox3, "LegalBigramCheckBox",
                                     "Use minimum legal bigram frequency constraint:", false);
  LegalBigramEdit = makeNumberEdit(GroupBox3, "LegalBigramEdit", "30", "00000");
  WildCardCheckBox = makeCheckBox(GroupBox3, "WildCardCheckBox", "Use wildcard: ", false);
  WildCardEdit = makeEdit(GroupBox3, "WildCardEdit", "");
  // One click moves this value by 10, so from 30 it goes to 40 or 20, while the position specific
  // minimum below moves by 1.
  UpDown6 = makeUpDown(GroupBox3, "UpDown6", LegalBigramEdit, 0, 32000, 10, 30);
  ForbiddenCheckBox = makeCheckBox(GroupBox3, "ForbiddenCheckBox", "Forbidden letter list:", false);
  ForbiddenEdit = makeEdit(GroupBox3, "ForbiddenEdit", "");
  bigramFirstLastCheckBox =
      makeCheckBox(GroupBox3, "bigramFirstLastCheckBox",
                   "Minimum position specific onset / suffix bigram frequency:", false);
  bigramFirstLastEdit = makeNumberEdit(GroupBox3, "bigramFirstLastEdit", "15", "00000");
  UpDown7 = makeUpDown(GroupBox3, "UpDown7", bigramFirstLastEdit, 0, 32000, 1, 15);
  HeuristicCheckBox = makeCheckBox(GroupBox3, "HeuristicCheckBox", "Use heuristic", false);
  Label16 = makeLabel(GroupBox3, "Label16", "(e.g. xks)");
  // Item 0 means log values and item 1 raw frequencies. LogRawFrequencyComboBoxChange tests these
  // numbers, and the starting item 0 matches the 0.0 and 1.0 put in the edits above, which as logs
  // stand for frequencies of 1 and 10.
  LogRawFrequencyComboBox =
      makeList(GroupBox3, "LogRawFrequencyComboBox", {"log / million", "raw frequency"}, 0);
  LoadParametersButton = makeButton(GroupBox3, "LoadParametersButton", "Load parameters...");
  SaveParametersButton = makeButton(GroupBox3, "SaveParametersButton", "Save parameters...");
  GenerateButton = makeBitBtn(GroupBox3, "GenerateButton", "Generate!", QStyle::SP_MediaPlay);
  // The running captions are longer than the resting ones; the button keeps room for them.
  GenerateButton->setMinimumWidth(
      GenerateButton->fontMetrics().horizontalAdvance(latin1("generating non-words...")) + 40);
  {
    auto* layout = new QVBoxLayout(GroupBox3);
    layout->setSpacing(4);
    layout->addLayout(row({Label2, GenerateWNWComboBox}));
    layout->addLayout(row({Label6, NbLettersEdit, UpDown1}));
    layout->addSpacing(4);
    layout->addLayout(row({NeighbourCheckBox}));
    layout->addLayout(
        row({Label7, MinNbNeighboursEdit, UpDown2, Label8, MaxNbNeighboursEdit, UpDown3}, indent));
    layout->addLayout(row({CelexCheckBox}));
    layout->addLayout(
        row({Label11, MinCelexEdit, Label12, MaxCelexEdit, LogRawFrequencyComboBox}, indent));
    layout->addLayout(row({BigramCheckBox}));
    layout->addLayout(row({Label9, MinBigramEdit, Label10, MaxBigramEdit}, indent));
    layout->addSpacing(4);
    layout->addLayout(row({LegalBigramCheckBox, LegalBigramEdit, UpDown6}));
    layout->addLayout(row({bigramFirstLastCheckBox, bigramFirstLastEdit, UpDown7}));
    layout->addLayout(row({HeuristicCheckBox}));
    layout->addSpacing(4);
    // The two pattern lines share a grid so that their edits start at the same place, although the
    // check box captions differ in length. Column 3 holds nothing and takes the spare width, which
    // keeps the other three columns together at the left.
    auto* patterns = new QGridLayout;
    patterns->addWidget(WildCardCheckBox, 0, 0);
    patterns->addWidget(WildCardEdit, 0, 1);
    patterns->addWidget(Label14, 0, 2);
    patterns->addWidget(ForbiddenCheckBox, 1, 0);
    patterns->addWidget(ForbiddenEdit, 1, 1);
    patterns->addWidget(Label16, 1, 2);
    patterns->setColumnStretch(3, 1);
    layout->addLayout(patterns);
    layout->addSpacing(4);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(LoadParametersButton);
    buttons->addWidget(SaveParametersButton);
    buttons->addStretch(1);
    buttons->addWidget(GenerateButton);
    layout->addLayout(buttons);
  }
  // The wildcard and the forbidden letters are shown in the pane's default font, whatever the
  // window's own font becomes.
  WildCardEdit->setFont(QApplication::font());
  ForbiddenEdit->setFont(QApplication::font());

  Panel1 = new QFrame(TabSheet2);
  Panel1->setObjectName("Panel1");
  // A lowered panel with its edge drawn on all four sides; the plain sunken panel's lit edges
  // vanish into the page.
  Panel1->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  Label17 = makeLabel(Panel1, "Label17", "Generate a list of ");
  NbWordsInListEdit = makeNumberEdit(Panel1, "NbWordsInListEdit", "10", "0000000");
  Label18 = makeLabel(Panel1, "Label18", "words / non-words");
  Label19 = makeLabel(Panel1, "Label19", "and write to");
  ListFileEdit = makeEdit(Panel1, "ListFileEdit", "untitled.prn");
  ListFileButton = makeButton(Panel1, "ListFileButton", "browse...");
  ListDetailsCheckBox =
      makeCheckBox(Panel1, "ListDetailsCheckBox", "write detailed output to file", true);
  GenerateListButton =
      makeBitBtn(Panel1, "GenerateListButton", "Generate list!", QStyle::SP_MediaPlay);
  // This button gets the same room as GenerateButton, measured from the same long caption plus 40
  // pixels, so a change of caption while it runs does not move its neighbours.
  GenerateListButton->setMinimumWidth(
      GenerateListButton->fontMetrics().horizontalAdvance(latin1("generating non-words...")) + 40);
  {
    auto* layout = new QVBoxLayout(Panel1);
    layout->setSpacing(4);
    layout->addLayout(row({Label17, NbWordsInListEdit, Label18}));
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(Label19);
    fileRow->addWidget(ListFileEdit, 1);
    fileRow->addWidget(ListFileButton);
    layout->addLayout(fileRow);
    auto* last = new QHBoxLayout;
    last->addWidget(ListDetailsCheckBox);
    last->addStretch(1);
    last->addWidget(GenerateListButton);
    layout->addLayout(last);
  }
  {
    auto* page = pageLayout(TabSheet2);
    page->addWidget(GroupBox3);
    page->addWidget(Panel1);
    page->addStretch(1);
  }

  // ---- Checking page ----
  GroupBox2 = new QGroupBox(TabSheet3);
  GroupBox2->setObjectName("GroupBox2");
  Label4 = makeLabel(GroupBox2, "Label4", "Check as ");
  Label5 = makeLabel(GroupBox2, "Label5", "Word / non-word to check:");
  WordEdit = makeEdit(GroupBox2, "WordEdit", "");
  // As with the list on the generation page, the save step compares the caption with "word", and
  // the load step selects by item number. This list starts on word, the other one on non-word.
  WNWComboBox = makeList(GroupBox2, "WNWComboBox", {"word", "non-word"}, 0);
  CrossLanguageComboBox =
      makeList(GroupBox2, "CrossLanguageComboBox",
               {dataFiles::languageName(Dutch), dataFiles::languageName(English),
                dataFiles::languageName(German), dataFiles::languageName(French)},
               0);
  Label22 = makeLabel(GroupBox2, "Label22", "");
  CrossLanguageCheckBox = makeCheckBox(GroupBox2, "CrossLanguageCheckBox",
                                       "Cross language checking with second language", false);
  CheckButton = makeBitBtn(GroupBox2, "CheckButton", "Check!", QStyle::SP_MediaPlay);
  {
    auto* layout = new QVBoxLayout(GroupBox2);
    layout->addLayout(row({Label5}));
    layout->addWidget(WordEdit);
    layout->addLayout(row({Label4, WNWComboBox}));
    layout->addSpacing(8);
    layout->addLayout(row({CrossLanguageCheckBox}));
    layout->addLayout(row({CrossLanguageComboBox, Label22}, indent));
    layout->addSpacing(8);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(CheckButton);
    layout->addLayout(buttons);
  }
  {
    auto* page = pageLayout(TabSheet3);
    page->addWidget(GroupBox2);
    page->addStretch(1);
  }

  // ---- Batch mode page ----
  Panel2 = new QFrame(TabSheet4);
  Panel2->setObjectName("Panel2");
  Panel2->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  CommandComboBox = new platform::qt::CommandComboBox(Panel2);
  CommandComboBox->setObjectName("CommandComboBox");
  Label20 = makeLabel(Panel2, "Label20", "Command line");
  Label21 = makeLabel(Panel2, "Label21", "Batch file");
  BatchEdit = makeEdit(Panel2, "BatchEdit", "");
  BatchButton = makeButton(Panel2, "BatchButton", "browse...");
  BitBtn3 = makeBitBtn(Panel2, "BitBtn3", "Run batch file!", QStyle::SP_MediaPlay);
  {
    auto* layout = new QVBoxLayout(Panel2);
    layout->addLayout(row({Label20}));
    layout->addWidget(CommandComboBox);
    layout->addSpacing(8);
    layout->addLayout(row({Label21}));
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(BatchEdit, 1);
    fileRow->addWidget(BatchButton);
    layout->addLayout(fileRow);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BitBtn3);
    layout->addLayout(buttons);
  }
  {
    auto* page = pageLayout(TabSheet4);
    page->addWidget(Panel2);
    page->addStretch(1);
  }

  // The tabs appear in the order of these calls. The form's save and load code recognises a page
  // by its TabSheet pointer and not by its position, but the call below opens the first tab by
  // number, so the first one added is the one shown at the start.
  PageControl->addTab(TabSheet1, "Options");
  PageControl->addTab(TabSheet2, "Generation");
  PageControl->addTab(TabSheet3, "Checking");
  PageControl->addTab(TabSheet4, "Batch mode");
  PageControl->setActivePage(0);

  // ---- The window ----
  auto* right = new QVBoxLayout;
  right->addWidget(Label15);
  right->addWidget(Output, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ClearButton);
  buttons->addStretch(1);
  buttons->addWidget(AboutButton);
  buttons->addWidget(BitBtn2);
  buttons->addWidget(BitBtn1);
  right->addLayout(buttons);
  // Created with the form as its parent, this becomes the form's own layout. The factors 0 and 1
  // send the extra width of an enlarged window to the output column, while the pages keep the
  // fixed width set below.
  auto* main = new QHBoxLayout(this);
  main->addWidget(PageControl, 0);
  main->addLayout(right, 1);

  // The keyboard reads the window as a person does: the tabs, the shown page's controls top to
  // bottom and left to right, the pane, then the buttons under it.
  const std::vector<std::vector<QWidget*>> keyboardOrder = {
      {PageControl},
      {LanguageComboBox, LogFileCheckBox, FileNameEdit, LogButton, DetailedOutputCheckBox,
       SearchTypeComboBox, TimeCheckBox, TimeEdit, BreakComboBox, FormatOutputButton},
      {GenerateWNWComboBox,  NbLettersEdit,        NeighbourCheckBox,
       MinNbNeighboursEdit,  MaxNbNeighboursEdit,  CelexCheckBox,
       MinCelexEdit,         MaxCelexEdit,         LogRawFrequencyComboBox,
       BigramCheckBox,       MinBigramEdit,        MaxBigramEdit,
       LegalBigramCheckBox,  LegalBigramEdit,      bigramFirstLastCheckBox,
       bigramFirstLastEdit,  HeuristicCheckBox,    WildCardCheckBox,
       WildCardEdit,         ForbiddenCheckBox,    ForbiddenEdit,
       LoadParametersButton, SaveParametersButton, GenerateButton},
      {NbWordsInListEdit, ListFileEdit, ListFileButton, ListDetailsCheckBox, GenerateListButton},
      {WordEdit, WNWComboBox, CrossLanguageCheckBox, CrossLanguageComboBox, CheckButton},
      {CommandComboBox, BatchEdit, BatchButton, BitBtn3},
      {Output, ClearButton, AboutButton, BitBtn2, BitBtn1}};
  // setTabOrder links two controls at a time, so the previous one is carried across the groups to
  // form a single chain from PageControl to BitBtn1. The first control has nothing before it and
  // is only remembered. Controls on hidden pages stay in the chain, but Qt passes over them when
  // the Tab key is used.
  QWidget* previous = nullptr;
  for (const std::vector<QWidget*>& group : keyboardOrder) {
    for (QWidget* control : group) {
      if (previous != nullptr) setTabOrder(previous, control);
      previous = control;
    }
  }

  // The designed window is 782 pixels wide: the pages 379, the pane 378, the margins between and
  // around them the rest. All of it grows with the font, and more where the pages need more room,
  // so that the pane keeps its share and a report's lines fit in it. The pages' areas ask for all
  // of their controls' room, as if they did not scroll.
  const QList<QScrollArea*> pageAreas = PageControl->findChildren<QScrollArea*>();
  for (QScrollArea* area : pageAreas) {
    // The layout is activated first so that the size hint read in the next line counts all the
    // controls just added, instead of waiting for the event loop to lay them out.
    area->widget()->layout()->activate();
    area->setMinimumSize(area->widget()->minimumSizeHint());
  }
  platform::qt::DesignScale scale = platform::qt::designScale(font());
  // PageControl's minimum is read just below, so the new area sizes have to be worked into the
  // layout before that.
  main->activate();
  // The larger of two factors wins: the one from the font, and the width the pages need divided by
  // their designed 379. If the font gives 1.0 and the pages need 450 pixels, 450 / 379 makes it
  // about 1.19. This must come before the margins and widths below, which are taken from the
  // changed scale. The vertical factor is left as it was.
  scale.horizontal = std::max(scale.horizontal,
                              static_cast<double>(PageControl->minimumSizeHint().width()) / 379.0);
  // The designed widths add up: 8 left, 379 for the pages, 8 between, 378 for the pane and 9 right
  // make 782. Changing one of them means changing another, or the total used for the designed
  // size.
  main->setContentsMargins(scale.width(8), scale.height(8), scale.width(9), scale.height(8));
  main->setSpacing(scale.width(8));
  PageControl->setFixedWidth(scale.width(379));
  Output->setMinimumWidth(scale.width(378));
  main->activate();
  // Each direction takes the larger of what the layout needs and the scaled design. At a scale of
  // 1, a need of 800 by 560 gives 800 by 582. The layout is activated just before, so that the new
  // margins and widths are counted.
  const QSize designed = minimumSizeHint().expandedTo(scale.size(782, 582));
  const QScreen* screen = QGuiApplication::primaryScreen();
  const platform::qt::ScreenFit fit = platform::qt::fitOnScreen(designed, screen);
  if (!fit.fits) {
    // A screen too small for the window (a laptop at 150 %, say): the pages and the pane give up
    // the width that is missing, half each, and the pages scroll what no longer fits; the tabs
    // and the buttons under the pane stay in view.
    for (QScrollArea* area : pageAreas) area->setMinimumSize(0, 0);
    // Only the height may be too large, and then no width is missing and the 0 leaves both columns
    // as designed.
    const int missing = std::max(0, designed.width() - fit.size.width());
    const int narrowest = scale.width(120);
    PageControl->setFixedWidth(std::max(narrowest, scale.width(379) - missing / 2));
    // The pane gives up what the pages did not, so an odd pixel is not lost: of 101 missing pixels
    // the pages lose 101 / 2 = 50 and the pane 51. Neither goes below the scaled 120, however much
    // is missing.
    Output->setMinimumWidth(std::max(narrowest, scale.width(378) - (missing - missing / 2)));
    main->activate();
  }
  // The fitted size is both the smallest and the starting size, so the user can enlarge the window
  // but not shrink it below this. Setting it explicitly also takes precedence over the minimum the
  // layout would ask for.
  setMinimumSize(fit.size);
  resize(fit.size);
  // Qt reports no primary screen when none is available; the position is then left alone.
  if (screen != nullptr) move(fit.position);

  // ---- Events ----
  connect(ClearButton, &QPushButton::clicked, this, [this] { ClearButtonClick(); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(AboutButton, &QPushButton::clicked, this, [this] { AboutButtonClick(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
  connect(LogFileCheckBox, &CheckBox::clickEvent, this, [this] { LogFileCheckBoxClick(); });
  connect(FormatOutputButton, &QPushButton::clicked, this, [this] { FormatOutputButtonClick(); });
  connect(LanguageComboBox, &ComboBox::changed, this, [this] { LanguageComboBoxChange(); });
  connect(NbLettersEdit, &Edit::changed, this, [this] { NbLettersEditChange(); });
  connect(GenerateButton, &QPushButton::clicked, this, [this] { GenerateButtonClick(); });
  connect(GenerateListButton, &QPushButton::clicked, this, [this] { GenerateListButtonClick(); });
  connect(CheckButton, &QPushButton::clicked, this, [this] { CheckButtonClick(); });
  connect(GenerateWNWComboBox, &ComboBox::changed, this, [this] { GenerateWNWComboBoxChange(); });
  connect(ListFileButton, &QPushButton::clicked, this, [this] { ListFileButtonClick(); });
  connect(LogButton, &QPushButton::clicked, this, [this] { LogButtonClick(); });
  connect(CrossLanguageCheckBox, &CheckBox::clickEvent, this,
          [this] { CrossLanguageCheckBoxClick(); });
  connect(CrossLanguageComboBox, &ComboBox::changed, this,
          [this] { CrossLanguageComboBoxChange(); });
  connect(LogRawFrequencyComboBox, &ComboBox::changed, this,
          [this] { LogRawFrequencyComboBoxChange(); });
  connect(BatchButton, &QPushButton::clicked, this, [this] { BatchButtonClick(); });
  connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
  // The signal carries a pointer to the sender's flag, and the lambda passes on the flag itself,
  // not a copy made here. Form and control live in the same thread, so the handler runs before the
  // signal call returns and the pointer is still good. The key press below works the same way.
  connect(PageControl, &platform::qt::PageControl::changing, this,
          [this](bool* allow) { PageControlChanging(*allow); });
  connect(CommandComboBox, &platform::qt::CommandComboBox::keyPress, this,
          [this](char* key) { CommandComboBoxKeyPress(*key); });
  connect(LoadParametersButton, &QPushButton::clicked, this,
          [this] { LoadParametersButtonClick(); });
  connect(SaveParametersButton, &QPushButton::clicked, this,
          [this] { SaveParametersButtonClick(); });
}
