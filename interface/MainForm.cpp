#include "interface/MainForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>

#include "engine/DataFiles.h"
#include "engine/LexicalCodes.h"
#include "engine/NumberText.h"
#include "engine/Tessavon.h"
#include "installForm/InstallerForm.h"
#include "interface/DefaultBigramBounds.h"
#include "interface/EditReaders.h"
#include "interface/OutputMemo.h"
#include "interface/about.h"
#include "parameters/Parameters.h"
#include "platform/MessageBox.h"
#include "platform/NumberFormat.h"
#include "platform/SettingsFile.h"
#include "platform/TextFile.h"
#include "platform/qt/Controls.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/Latin1.h"

TMainForm* MainForm = nullptr;

namespace {

using platform::qt::CheckBox;
using platform::qt::ComboBox;
using platform::qt::Edit;
using platform::qt::UpDown;

QString latin1(const char* text) {
  return QString::fromLatin1(text);
}

QLabel* makeLabel(QWidget* owner, const char* name, const char* caption) {
  auto* label = new QLabel(latin1(caption), owner);
  label->setObjectName(name);
  return label;
}

CheckBox* makeCheckBox(QWidget* owner, const char* name, const char* caption, bool checked) {
  auto* box = new CheckBox(latin1(caption), owner);
  box->setObjectName(name);
  box->setChecked(checked);
  return box;
}

Edit* makeEdit(QWidget* owner, const char* name, const char* text) {
  auto* edit = new Edit(std::string(text), owner);
  edit->setObjectName(name);
  return edit;
}

// A number edit is as wide as its longest sensible number, so that the pages stay narrow.
Edit* makeNumberEdit(QWidget* owner, const char* name, const char* text, const char* widest) {
  Edit* edit = makeEdit(owner, name, text);
  const int width = edit->fontMetrics().horizontalAdvance(latin1(widest)) + 14;
  edit->setMinimumWidth(width);
  edit->setMaximumWidth(width);
  return edit;
}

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

QPushButton* makeBitBtn(QWidget* owner, const char* name, const char* caption,
                        QStyle::StandardPixmap glyph) {
  QPushButton* button = makeButton(owner, name, caption);
  button->setIcon(owner->style()->standardIcon(glyph));
  return button;
}

UpDown* makeUpDown(QWidget* owner, const char* name, Edit* edit, int minimum, int maximum,
                   int increment, int position) {
  auto* spinner = new UpDown(edit, minimum, maximum, increment, position, owner);
  spinner->setObjectName(name);
  // As tall as its edit box, so that a row with a spinner is no taller than one without.
  const int height = edit->sizeHint().height();
  for (QToolButton* button : spinner->findChildren<QToolButton*>()) {
    button->setMinimumHeight(0);
    button->setFixedHeight(height / 2);
  }
  spinner->setFixedHeight(height / 2 * 2);
  return spinner;
}

// One row of a page: the widgets from the left, then the rest of the width left empty.
QHBoxLayout* row(std::initializer_list<QWidget*> widgets, int indent = 0) {
  auto* layout = new QHBoxLayout;
  if (indent > 0) layout->addSpacing(indent);
  for (QWidget* widget : widgets) layout->addWidget(widget);
  layout->addStretch(1);
  return layout;
}

int languageCode(const QString& text) {
  if (text == QLatin1String(dataFiles::languageName(Dutch))) return Dutch;
  if (text == QLatin1String(dataFiles::languageName(English))) return English;
  if (text == QLatin1String(dataFiles::languageName(French))) return French;
  if (text == QLatin1String(dataFiles::languageName(German))) return German;
  return 0;
}

using Kind = platform::qt::FileDialogRequest::Kind;

platform::qt::FileDialogRequest fileRequest(Kind kind, const char* filter, const char* extension) {
  platform::qt::FileDialogRequest request;
  request.kind = kind;
  request.filter = filter;
  request.defaultExtension = extension;
  request.confirmOverwrite = true;
  return request;
}

// The core's text of an edit box. A text that ISO 8859-1 cannot hold is refused with a message
// naming the box, rather than stored with characters lost.
bool typedText(const Edit* box, const char* boxName, std::string& text) {
  if (!platform::qt::fitsLatin1(box->text())) {
    platform::showMessage(std::string("the text in \"") + boxName +
                          "\" holds characters that Tessavon cannot use (only ISO 8859-1 text is "
                          "accepted)");
    return false;
  }
  text = box->latin1Text();
  return true;
}

bool refuse(const char* message) {
  platform::showMessage(message);
  return false;
}

// "*" in a record stands for no text and is shown as an empty edit.
std::string shownText(const std::string& recordText) {
  return recordText == "*" ? std::string() : recordText;
}

// A frequency bound as the edits show it: three decimals, without the blanks of the field.
std::string frequencyText(float value) {
  return platform::trim(floatToText3(value));
}

// A raw frequency of 0 has no logarithm; -9999.9 stands for it.
float rawToLog(float raw) {
  return raw > 0 ? std::log10(raw) : -9999.9f;
}

// The name a parameter file is read from or written to, without ".pmf" (the record adds it).
// Only that ending is taken off, so a name like "run.v2" is kept whole.
std::string parameterFileStem(const std::string& chosen) {
  if (chosen.size() >= 4) {
    std::string ending = chosen.substr(chosen.size() - 4);
    for (char& c : ending) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ending == ".pmf") return chosen.substr(0, chosen.size() - 4);
  }
  return chosen;
}

// The item of a language in the language boxes: Dutch, English, German, French.
int languageItem(int language) {
  switch (language) {
    case Dutch:
      return 0;
    case English:
      return 1;
    case German:
      return 2;
    case French:
      return 3;
    default:
      return -1;
  }
}

// After a reader has refused a box on a page that is not shown, that page comes forward; the
// box takes the focus only when it can.
void revealRefusedBox(Edit* box) {
  platform::qt::PageControl* pages = nullptr;
  for (QWidget* w = box->parentWidget(); w != nullptr && pages == nullptr; w = w->parentWidget())
    pages = qobject_cast<platform::qt::PageControl*>(w);
  if (pages != nullptr) {
    for (QWidget* w = box; w != nullptr; w = w->parentWidget()) {
      const int index = pages->indexOf(w);
      if (index < 0) continue;
      if (index != pages->activePage()) pages->setActivePage(index);
      break;
    }
  }
  if (box->isEnabled()) {
    box->selectAll();
    box->setFocus();
  }
}

template <typename Target, typename Bound>
bool readChecked(bool (*reader)(Target*, QLineEdit*, ComparisonMode, Bound, std::string),
                 Target* target, Edit* box, ComparisonMode mode, Bound bound, const char* name) {
  if (reader(target, box, mode, bound, name)) return true;
  revealRefusedBox(box);
  return false;
}

bool readInt(int* t, Edit* e, ComparisonMode m, int b, const char* n) {
  return readChecked(readIntEdit, t, e, m, b, n);
}
bool readLong(int* t, Edit* e, ComparisonMode m, int b, const char* n) {
  return readChecked(readLongEdit, t, e, m, b, n);
}
bool readUnsigned(std::uint32_t* t, Edit* e, ComparisonMode m, int b, const char* n) {
  return readChecked(readUnsignedEdit, t, e, m, b, n);
}
bool readFloat(float* t, Edit* e, ComparisonMode m, float b, const char* n) {
  return readChecked(readFloatEdit, t, e, m, b, n);
}
bool checkInt(int* t, Edit* e, ComparisonMode m, int b, const char* n) {
  return readChecked(checkIntEdit, t, e, m, b, n);
}
bool checkUnsigned(std::uint32_t* t, Edit* e, ComparisonMode m, int b, const char* n) {
  return readChecked(checkUnsignedEdit, t, e, m, b, n);
}
bool checkFloat(float* t, Edit* e, ComparisonMode m, float b, const char* n) {
  return readChecked(checkFloatEdit, t, e, m, b, n);
}

// Start-up goes on past a step that fails: the failure is shown and the next step runs.
void runStep(const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception& error) {
    platform::showMessage(error.what());
  } catch (...) {
    platform::showMessage("unexpected error during start-up");
  }
}

}  // namespace

bool TMainForm::FileDialog::execute(QWidget* parent, std::string& fileName) {
  if (!platform::qt::runFileDialog(parent, request_, fileName)) return false;
  request_.initialFileName = fileName;
  return true;
}

TMainForm::TMainForm(QWidget* owner)
    : QWidget(owner),
      FontDialog(QApplication::font()),
      SaveDialog(fileRequest(Kind::Save, "Text files|*.prn|All files|*.*", "prn")),
      ParameterOpenDialog(fileRequest(Kind::Open, "Parameter files|*.pmf", "pmf")),
      ParameterSaveDialog(fileRequest(Kind::Save, "Parameter files|*.pmf", "pmf")),
      BatchOpenDialog(fileRequest(Kind::Open, "Batch files|*.mfi", "")),
      programFolder_(platform::qt::programFolder()) {
  setObjectName("MainForm");
  setWindowTitle("Tessavon 1.0");
  buildControls();
}

TMainForm::~TMainForm() {
  // The pane's model dies with this object, before Qt destroys the view.
  if (Output != nullptr) Output->attach(nullptr);
  FreeEnginesAndParameters();
}

void TMainForm::buildControls() {
  const int indent = 20;

  // ---- Outside the pages ----
  Output = new OutputMemo(this);
  Output->setObjectName("Output");
  Output->attach(&OutputLines);
  ClearButton = makeButton(this, "ClearButton", "Clear output");
  BitBtn1 = makeBitBtn(this, "BitBtn1", "Close", QStyle::SP_DialogCancelButton);
  AboutButton = makeButton(this, "AboutButton", "About...");
  PageControl = new platform::qt::PageControl(this);
  PageControl->setObjectName("PageControl");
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
  UpDown8 = makeUpDown(GroupBox1, "UpDown8", TimeEdit, 1, 3600, 1, 30);
  Label13 = makeLabel(GroupBox1, "Label13", "seconds");
  Label24 = makeLabel(GroupBox1, "Label24", "Abort list generation on time-out:");
  BreakComboBox = makeList(GroupBox1, "BreakComboBox", {"Break", "Continue"}, 0);
  FormatOutputButton = makeButton(GroupBox1, "FormatOutputButton", "Format output...");
  {
    auto* layout = new QVBoxLayout(GroupBox1);
    layout->addLayout(row({Label1, LanguageComboBox}));
    layout->addSpacing(8);
    layout->addLayout(row({LogFileCheckBox}));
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
    auto* page = new QVBoxLayout(TabSheet1);
    page->addWidget(GroupBox1);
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
  GenerateWNWComboBox = makeList(GroupBox3, "GenerateWNWComboBox", {"word", "non-word"}, 1);
  NbLettersEdit = makeNumberEdit(GroupBox3, "NbLettersEdit", "5", "000");
  NbLettersEdit->setReadOnly(true);
  UpDown1 = makeUpDown(GroupBox3, "UpDown1", NbLettersEdit, 1, 40, 1, 5);
  NeighbourCheckBox =
      makeCheckBox(GroupBox3, "NeighbourCheckBox", "Constrain number of neighbours", true);
  MinNbNeighboursEdit = makeNumberEdit(GroupBox3, "MinNbNeighboursEdit", "2", "000000");
  MaxNbNeighboursEdit = makeNumberEdit(GroupBox3, "MaxNbNeighboursEdit", "10", "000000");
  UpDown2 = makeUpDown(GroupBox3, "UpDown2", MinNbNeighboursEdit, 0, 10000, 1, 2);
  UpDown3 = makeUpDown(GroupBox3, "UpDown3", MaxNbNeighboursEdit, 0, 10000, 1, 10);
  BigramCheckBox =
      makeCheckBox(GroupBox3, "BigramCheckBox", "Constrain summated type bigram frequency", false);
  MinBigramEdit = makeNumberEdit(GroupBox3, "MinBigramEdit", "10000", "000000000");
  MaxBigramEdit = makeNumberEdit(GroupBox3, "MaxBigramEdit", "80000", "000000000");
  CelexCheckBox =
      makeCheckBox(GroupBox3, "CelexCheckBox", "Constrain word frequency (words only)", false);
  MinCelexEdit = makeNumberEdit(GroupBox3, "MinCelexEdit", "0.0", "-9999.9000");
  MaxCelexEdit = makeNumberEdit(GroupBox3, "MaxCelexEdit", "1.0", "-9999.9000");
  LegalBigramCheckBox = makeCheckBox(GroupBox3, "LegalBigramCheckBox",
                                     "Use minimum legal bigram frequency constraint:", false);
  LegalBigramEdit = makeNumberEdit(GroupBox3, "LegalBigramEdit", "30", "000000");
  WildCardCheckBox = makeCheckBox(GroupBox3, "WildCardCheckBox", "Use wildcard: ", false);
  WildCardEdit = makeEdit(GroupBox3, "WildCardEdit", "");
  UpDown6 = makeUpDown(GroupBox3, "UpDown6", LegalBigramEdit, 0, 32000, 10, 30);
  ForbiddenCheckBox = makeCheckBox(GroupBox3, "ForbiddenCheckBox", "Forbidden letter list:", false);
  ForbiddenEdit = makeEdit(GroupBox3, "ForbiddenEdit", "");
  bigramFirstLastCheckBox =
      makeCheckBox(GroupBox3, "bigramFirstLastCheckBox",
                   "Minimum position specific onset / suffix bigram frequency:", false);
  bigramFirstLastEdit = makeNumberEdit(GroupBox3, "bigramFirstLastEdit", "15", "000000");
  UpDown7 = makeUpDown(GroupBox3, "UpDown7", bigramFirstLastEdit, 0, 32000, 1, 15);
  HeuristicCheckBox = makeCheckBox(GroupBox3, "HeuristicCheckBox", "Use heuristic", false);
  Label16 = makeLabel(GroupBox3, "Label16", "(e.g. xks)");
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
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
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
    auto* page = new QVBoxLayout(TabSheet2);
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
    auto* page = new QVBoxLayout(TabSheet3);
    page->addWidget(GroupBox2);
    page->addStretch(1);
  }

  // ---- Batch mode page ----
  Panel2 = new QFrame(TabSheet4);
  Panel2->setObjectName("Panel2");
  Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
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
    auto* page = new QVBoxLayout(TabSheet4);
    page->addWidget(Panel2);
    page->addStretch(1);
  }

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
  auto* main = new QHBoxLayout(this);
  main->addWidget(PageControl, 0);
  main->addLayout(right, 1);
  Output->setMinimumWidth(220);

  main->activate();
  setMinimumSize(minimumSizeHint().expandedTo(QSize(782, 582)));
  resize(minimumSize());
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());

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
  connect(PageControl, &platform::qt::PageControl::changing, this,
          [this](bool* allow) { PageControlChanging(*allow); });
  connect(CommandComboBox, &platform::qt::CommandComboBox::keyPress, this,
          [this](char* key) { CommandComboBoxKeyPress(*key); });
  connect(LoadParametersButton, &QPushButton::clicked, this,
          [this] { LoadParametersButtonClick(); });
  connect(SaveParametersButton, &QPushButton::clicked, this,
          [this] { SaveParametersButtonClick(); });
}

// ---------------------------------------------------------------- start-up and shut-down

void TMainForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (shownOnce_) return;
  shownOnce_ = true;
  FormShow();
}

void TMainForm::closeEvent(QCloseEvent* event) {
  FormClose();
  QWidget::closeEvent(event);
}

void TMainForm::FormShow() {
  runStep([this] { LastLogFileName.clear(); });
  runStep([this] {
    Engine = std::make_unique<Tessavon>(&OutputLines);
    Engine->dataDirectory = programFolder_;
    // Made before the language is set: it holds the data folder, no language and no data.
    CrossLanguageEngine = std::make_unique<Tessavon>(*Engine);
  });
  runStep([this] { readSettingsAndRunInstaller(); });
  runStep([this] { BatchParameters = std::make_unique<Parameters>(&OutputLines); });
  runStep([this] {
    if (!Engine) return;
    Engine->language = languageCode(LanguageComboBox->currentText());
    Engine->openLexicon();
  });
  runStep([this] {
    CelexCheckBox->setChecked(false);
    NeighbourCheckBox->setChecked(true);
    BigramCheckBox->setChecked(false);
    ForbiddenCheckBox->setChecked(false);
    DetailedOutputCheckBox->setChecked(false);
    LogFileCheckBox->setChecked(false);
    WildCardCheckBox->setChecked(false);
    LegalBigramCheckBox->setChecked(true);
    bigramFirstLastCheckBox->setChecked(true);
    TimeCheckBox->setChecked(true);
    HeuristicCheckBox->setChecked(false);
    FileNameEdit->setEnabled(LogFileCheckBox->isChecked());
    LogButton->setEnabled(LogFileCheckBox->isChecked());
    RawFrequencyShown = false;
    CrossLanguageComboBox->setEnabled(CrossLanguageCheckBox->isChecked());
    GenerateWNWComboBoxChange();
    Generating = false;
  });
  runStep([this] {
    if (Engine) SetDefaultBigramBounds();
  });
}

void TMainForm::readSettingsAndRunInstaller() {
  platform::SettingsFile settings(programFolder_ + "tessavon.ini");
  // A settings file that cannot be read counts as missing: every value takes its default.
  FirstUse = true;
  HelpURL = platform::qt::builtInManualAddress();
  runStep([&] { FirstUse = settings.readBool("StartUp", "FirstUse", true); });
  runStep([&] { HelpURL = settings.readString("Help", "HelpURL", HelpURL); });
  if (!FirstUse) return;
  bool installed = false;
  runStep([&] { installed = RunInstaller(); });
  runStep([&] {
    if (!settings.writeBool("StartUp", "FirstUse", !installed))
      platform::showMessage(settings.writeError());
  });
}

bool TMainForm::RunInstaller() {
  InstallerForm = new TInstallerForm(this);
  InstallerForm->HelpURL = HelpURL;
  InstallerForm->TargetFolder = programFolder_;
  InstallerForm->exec();
  const bool installed = InstallerForm->Installed;
  delete InstallerForm;
  InstallerForm = nullptr;
  return installed;
}

void TMainForm::FormClose() {
  FreeEnginesAndParameters();
}

bool TMainForm::startedUp() const {
  return Engine && CrossLanguageEngine && BatchParameters;
}

void TMainForm::FreeEnginesAndParameters() {
  BatchParameters.reset();
  Engine.reset();
  CrossLanguageEngine.reset();
}

// ---------------------------------------------------------------- small handlers

void TMainForm::LogFileCheckBoxClick() {
  const bool on = LogFileCheckBox->isChecked();
  FileNameEdit->setEnabled(on);
  LogButton->setEnabled(on);
}

void TMainForm::ClearButtonClick() {
  OutputLines.clear();
}

void TMainForm::BitBtn1Click() {
  close();
}

void TMainForm::FormatOutputButtonClick() {
  if (FontDialog.execute(this)) Output->setFont(FontDialog.font());
}

void TMainForm::AboutButtonClick() {
  if (AboutBox != nullptr) AboutBox->exec();
}

// ---------------------------------------------------------------- default bigram bounds

void TMainForm::SetDefaultBigramBounds() {
  int letters = 0;
  try {
    letters = platform::textToInt(NbLettersEdit->latin1Text());
  } catch (const platform::ConversionError&) {
    // The change of the letters box proposes the bounds for five letters.
    NbLettersEdit->setText("5");
    return;
  }
  auto proposal = defaultBigramBounds(Engine->language, letters);
  if (!proposal) return;
  MinBigramEdit->setLatin1Text(proposal->minimum);
  MaxBigramEdit->setLatin1Text(proposal->maximum);
}

void TMainForm::NbLettersEditChange() {
  if (Engine) SetDefaultBigramBounds();
}

void TMainForm::LanguageComboBoxChange() {
  if (!Engine) return;
  Engine->language = languageCode(LanguageComboBox->currentText());
  Engine->openLexicon();
  SetDefaultBigramBounds();
}

// ---------------------------------------------------------------- reading the form

bool TMainForm::ReadFormIntoEngine() {
  Tessavon& engine = *Engine;
  engine.detailedOutput = DetailedOutputCheckBox->isChecked();
  engine.linearSearch = SearchTypeComboBox->currentText() != QLatin1String("Random");
  engine.breakOnFailure = BreakComboBox->currentText() == QLatin1String("Break");

  if (LogFileCheckBox->isChecked()) {
    const std::string name = platform::qt::fileNameToBytes(FileNameEdit->text());
    if (name != LastLogFileName) {
      engine.openLogFile(name);
      LastLogFileName = name;
    }
  }

  if (TimeCheckBox->isChecked()) {
    if (!readUnsigned(&engine.timeLimitSeconds, TimeEdit, ComparisonMode::higherThan, 0,
                      "maximum allowed search time"))
      return false;
    engine.timeLimitOn = true;
  } else {
    engine.timeLimitOn = false;
  }

  if (ForbiddenCheckBox->isChecked()) {
    if (ForbiddenEdit->text().isEmpty()) {
      engine.forbiddenLettersOn = 0;
      return refuse("please enter forbidden letters...");
    }
    std::string letters;
    if (!typedText(ForbiddenEdit, "Forbidden letter list", letters)) return false;
    engine.forbiddenLetters = letters;
    engine.forbiddenLettersOn = 1;
  } else {
    engine.forbiddenLettersOn = 0;
    engine.forbiddenLetters.clear();
  }

  const int task = engine.task;
  if (task == NW_Checking || task == W_Checking) {
    if (WordEdit->text().isEmpty()) return refuse("please enter a word / non-word...");
    std::string item;
    if (!typedText(WordEdit, "Word / non-word to check", item)) return false;
    engine.itemToCheck = item;
    return true;
  }

  const bool wordTask = task == W_Generation || task == W_Generation_List;
  const bool nonWordTask = task == NW_Generation || task == NW_Generation_List;
  const bool listTask = task == W_Generation_List || task == NW_Generation_List;
  if (wordTask) {
    const char* name = "number of letters in word to generate";
    if (!readInt(&engine.wordLength, NbLettersEdit, ComparisonMode::higherThan, 0, name) ||
        !checkInt(&engine.wordLength, NbLettersEdit, ComparisonMode::lessThan, 41, name))
      return false;
    if (CelexCheckBox->isChecked()) {
      if (LogRawFrequencyComboBox->currentIndex() == 1) {
        float raw = 0;
        if (!readFloat(&raw, MinCelexEdit, ComparisonMode::higherThan, 0,
                       "minimum celex frequency"))
          return false;
        engine.minLogFrequency = std::log10(raw);
        if (!readFloat(&raw, MaxCelexEdit, ComparisonMode::higherThan, 0,
                       "maximum celex frequency"))
          return false;
        engine.maxLogFrequency = std::log10(raw);
      } else {
        if (!readFloat(&engine.minLogFrequency, MinCelexEdit, ComparisonMode::higherOrEqual,
                       -9999.9f, "minimum celex frequency (log /million)") ||
            !readFloat(&engine.maxLogFrequency, MaxCelexEdit, ComparisonMode::higherThan,
                       engine.minLogFrequency, "maximum celex frequency (log /million)"))
          return false;
      }
      engine.frequencyConstraintOn = 1;
    } else {
      engine.frequencyConstraintOn = 0;
      engine.minLogFrequency = 0;
      engine.maxLogFrequency = 0;
    }
  } else if (nonWordTask) {
    const char* name = "number of letters in non-word to generate";
    if (!readInt(&engine.nonWordLength, NbLettersEdit, ComparisonMode::higherThan, 0, name) ||
        !checkInt(&engine.nonWordLength, NbLettersEdit, ComparisonMode::lessThan, 41, name))
      return false;
    if (LegalBigramCheckBox->isChecked()) {
      if (!readLong(&engine.minLegalBigramFrequency, LegalBigramEdit, ComparisonMode::higherThan, 0,
                    "minimum legal bigram frequency"))
        return false;
      engine.legalBigramConstraintOn = 1;
    } else {
      engine.legalBigramConstraintOn = 0;
      engine.minLegalBigramFrequency = 0;
    }
  }
  if (listTask) {
    if (ListFileEdit->text().isEmpty()) return refuse("please provide an output file name!");
    engine.listFileName = platform::qt::fileNameToBytes(ListFileEdit->text());
    engine.listDetails = ListDetailsCheckBox->isChecked();
    if (!readUnsigned(&engine.listLength, NbWordsInListEdit, ComparisonMode::higherThan, 0,
                      "number of words / non-words to generate"))
      return false;
  }

  if (NeighbourCheckBox->isChecked()) {
    if (!readInt(&engine.minNeighbours, MinNbNeighboursEdit, ComparisonMode::higherOrEqual, 0,
                 "minimum number of neighbours") ||
        !readInt(&engine.maxNeighbours, MaxNbNeighboursEdit, ComparisonMode::higherOrEqual,
                 engine.minNeighbours, "maximum number of neighbours"))
      return false;
    engine.neighbourConstraintOn = 1;
  } else {
    engine.neighbourConstraintOn = 0;
    engine.minNeighbours = 0;
    engine.maxNeighbours = 0;
  }

  if (BigramCheckBox->isChecked()) {
    if (!readLong(&engine.minBigramFrequency, MinBigramEdit, ComparisonMode::higherOrEqual, 0,
                  "minimum bigram frequency") ||
        !readLong(&engine.maxBigramFrequency, MaxBigramEdit, ComparisonMode::higherThan,
                  engine.minBigramFrequency, "maximum bigram frequency"))
      return false;
    engine.bigramConstraintOn = 1;
  } else {
    engine.bigramConstraintOn = 0;
    engine.minBigramFrequency = 0;
    engine.maxBigramFrequency = 0;
  }

  if (bigramFirstLastCheckBox->isChecked()) {
    if (!readInt(&engine.minPositionalBigramFrequency, bigramFirstLastEdit,
                 ComparisonMode::higherOrEqual, 0,
                 "minimum position specific onset / suffix bigram frequency:"))
      return false;
    engine.positionalConstraintOn = true;
  } else {
    engine.positionalConstraintOn = false;
    engine.minPositionalBigramFrequency = 0;
  }

  if (WildCardCheckBox->isChecked()) {
    std::string pattern;
    if (!typedText(WildCardEdit, "Use wildcard", pattern)) return false;
    const int letters = wordTask ? engine.wordLength : engine.nonWordLength;
    if ((wordTask || nonWordTask) && static_cast<int>(pattern.size()) != letters)
      return refuse("wildcard does not match required number of letters!");
    engine.wildcard = pattern;
    engine.wildcardOn = 1;
  } else {
    engine.wildcardOn = 0;
    engine.wildcard.clear();
  }

  engine.heuristicOn = HeuristicCheckBox->isChecked();
  return true;
}

void TMainForm::PageControlChanging(bool& allowChange) {
  allowChange = Engine ? ReadFormIntoEngine() : true;
}

// ---------------------------------------------------------------- run actions

void TMainForm::runGeneration(QPushButton* button, const char* restingCaption, int wordTask,
                              int nonWordTask, const char* wordCaption,
                              const char* nonWordCaption) {
  if (!startedUp()) return;
  if (Generating) {
    Generating = false;
    button->setText(latin1(restingCaption));
    return;
  }
  Generating = true;
  const bool words = GenerateWNWComboBox->currentText() == QLatin1String("word");
  button->setText(latin1(words ? wordCaption : nonWordCaption));
  // The window takes no input during a run; the running caption is painted before it starts.
  button->repaint();
  Engine->task = words ? wordTask : nonWordTask;
  if (ReadFormIntoEngine()) Engine->run();
  button->setText(latin1(restingCaption));
  Generating = false;
}

void TMainForm::GenerateButtonClick() {
  runGeneration(GenerateButton, "Generate!", W_Generation, NW_Generation, "generating word...",
                "generating non-words...");
}

void TMainForm::GenerateListButtonClick() {
  runGeneration(GenerateListButton, "Generate list!", W_Generation_List, NW_Generation_List,
                "generating words...", "generating non-words...");
}

void TMainForm::CheckButtonClick() {
  if (!startedUp()) return;
  Engine->task = WNWComboBox->currentText() == QLatin1String("word") ? W_Checking : NW_Checking;
  if (!ReadFormIntoEngine()) return;
  if (!CrossLanguageCheckBox->isChecked()) {
    Engine->run();
    return;
  }
  const int second = languageCode(CrossLanguageComboBox->currentText());
  if (second == Engine->language) {
    Engine->writeLine("     -no cross language neighbour search between identical languages!");
    Engine->run();
    return;
  }
  CrossLanguageEngine->copySettings(*Engine);
  CrossLanguageEngine->language = second;
  if (!CrossLanguageEngine->isLexiconLoaded()) CrossLanguageEngine->openLexicon();
  Engine->writeLine("     -cross language neighbour search:");
  Engine->writeLine("      ************** LANGUAGE 1 **************");
  Engine->run();
  Engine->writeLine("      ************** LANGUAGE 2 **************");
  CrossLanguageEngine->run();
}

void TMainForm::GenerateWNWComboBoxChange() {
  const bool words = GenerateWNWComboBox->currentIndex() == 0;
  for (QWidget* control :
       std::initializer_list<QWidget*>{CelexCheckBox, MinCelexEdit, Label11, MaxCelexEdit, Label12})
    control->setEnabled(words);
  for (QWidget* control : std::initializer_list<QWidget*>{
           LegalBigramCheckBox, LegalBigramEdit, UpDown6, bigramFirstLastCheckBox,
           bigramFirstLastEdit, UpDown7, TimeCheckBox, TimeEdit, Label13, HeuristicCheckBox})
    control->setEnabled(!words);
}

void TMainForm::ListFileButtonClick() {
  std::string chosen;
  if (SaveDialog.execute(this, chosen))
    ListFileEdit->setText(platform::qt::fileNameFromBytes(chosen));
  QDir::setCurrent(platform::qt::fileNameFromBytes(programFolder_));
}

void TMainForm::LogButtonClick() {
  std::string chosen;
  if (SaveDialog.execute(this, chosen))
    FileNameEdit->setText(platform::qt::fileNameFromBytes(chosen));
  QDir::setCurrent(platform::qt::fileNameFromBytes(programFolder_));
}

void TMainForm::CrossLanguageCheckBoxClick() {
  CrossLanguageComboBox->setEnabled(CrossLanguageCheckBox->isChecked());
}

void TMainForm::CrossLanguageComboBoxChange() {
  if (!CrossLanguageEngine) return;
  const int second = languageCode(CrossLanguageComboBox->currentText());
  if (second == CrossLanguageEngine->language) return;
  CrossLanguageEngine->language = second;
  CrossLanguageEngine->openLexicon();
}

void TMainForm::BitBtn2Click() {
  platform::qt::openAddress(HelpURL);
}

// ---------------------------------------------------------------- log or raw frequencies

void TMainForm::LogRawFrequencyComboBoxChange() {
  const int index = LogRawFrequencyComboBox->currentIndex();
  if (index == 1 && !RawFrequencyShown) {
    float minimum = 0;
    if (!readFloat(&minimum, MinCelexEdit, ComparisonMode::higherThan, -10000.0f,
                   "minimum log celex frequency") ||
        !checkFloat(&minimum, MinCelexEdit, ComparisonMode::lessThan, 5.0f,
                    "minimum log celex frequency")) {
      LogRawFrequencyComboBox->setItemIndex(0);
      return;
    }
    MinCelexEdit->setLatin1Text(frequencyText(std::pow(10.0f, minimum)));
    float maximum = 0;
    if (!readFloat(&maximum, MaxCelexEdit, ComparisonMode::higherThan, -10000.0f,
                   "maximum log celex frequency") ||
        !checkFloat(&maximum, MaxCelexEdit, ComparisonMode::lessThan, 5.0f,
                    "maximum log celex frequency")) {
      float raw = 0;
      readFloat(&raw, MinCelexEdit, ComparisonMode::higherOrEqual, 0.0f, "minimum celex frequency");
      MinCelexEdit->setLatin1Text(frequencyText(rawToLog(raw)));
      LogRawFrequencyComboBox->setItemIndex(0);
      return;
    }
    MaxCelexEdit->setLatin1Text(frequencyText(std::pow(10.0f, maximum)));
    RawFrequencyShown = true;
  } else if (index == 0 && RawFrequencyShown) {
    float minimum = 0;
    if (!readFloat(&minimum, MinCelexEdit, ComparisonMode::higherOrEqual, 0.0f,
                   "minimum celex frequency")) {
      LogRawFrequencyComboBox->setItemIndex(1);
      return;
    }
    MinCelexEdit->setLatin1Text(frequencyText(rawToLog(minimum)));
    float maximum = 0;
    if (!readFloat(&maximum, MaxCelexEdit, ComparisonMode::higherOrEqual, 0.0f,
                   "maximum celex frequency")) {
      float log = 0;
      readFloat(&log, MinCelexEdit, ComparisonMode::higherThan, -10000.0f,
                "minimum log celex frequency");
      MinCelexEdit->setLatin1Text(frequencyText(std::pow(10.0f, log)));
      LogRawFrequencyComboBox->setItemIndex(1);
      return;
    }
    MaxCelexEdit->setLatin1Text(frequencyText(rawToLog(maximum)));
    RawFrequencyShown = false;
  }
}

// ---------------------------------------------------------------- batch mode page

void TMainForm::runRequestedTask() {
  if (!BatchParameters->goRequested) return;
  Engine->applyParameters(*BatchParameters);
  Engine->run();
  BatchParameters->goRequested = false;
}

void TMainForm::CommandComboBoxKeyPress(char& key) {
  if (!startedUp()) return;
  if (key != 13) return;
  const QString typed = CommandComboBox->currentText();
  key = 0;
  if (!platform::qt::fitsLatin1(typed)) {
    platform::showMessage(
        std::string("the text in \"Command line\" holds characters that "
                    "Tessavon cannot use (only ISO 8859-1 text is accepted)"));
    return;
  }
  const std::string line = platform::qt::toLatin1(typed);
  CommandComboBox->addToHistory(line);
  if (BatchParameters->executeCommandLine(line))
    runRequestedTask();
  else
    OutputLines.appendLine("");
  CommandComboBox->setLatin1Text("");
}

void TMainForm::BitBtn3Click() {
  if (!startedUp()) return;
  if (BatchEdit->text().isEmpty()) {
    platform::showMessage("Please provide a batch file to execute!");
    return;
  }
  const std::string name = platform::qt::fileNameToBytes(BatchEdit->text());
  std::vector<std::string> lines;
  std::error_code ignored;
  if (std::filesystem::is_directory(name, ignored) || !platform::loadTextLines(name, lines)) {
    platform::showMessage("could not open " + name);
    BatchParameters->writeLine("     -ERROR on opening batch file: " + name);
    return;
  }
  BatchParameters->reset();
  for (const std::string& line : lines) {
    if (platform::trim(line).empty()) continue;
    if (BatchParameters->executeCommandLine(line))
      runRequestedTask();
    else
      BatchParameters->writeLine("");
  }
}

void TMainForm::BatchButtonClick() {
  std::string chosen;
  if (BatchOpenDialog.execute(this, chosen)) {
    // The dialog has made the file's folder the current directory, so that names without a
    // folder in the batch file are taken from there.
    BatchEdit->setText(platform::qt::fileNameFromBytes(chosen));
  }
}

// ---------------------------------------------------------------- parameter files

void TMainForm::LoadParametersButtonClick() {
  if (!startedUp()) return;
  std::string chosen;
  if (!ParameterOpenDialog.execute(this, chosen)) return;
  Engine->writeLine("     -Reading parameters from file...");
  Parameters parameters;
  if (parameters.readFile(parameterFileStem(chosen)))
    WriteParametersIntoForm(parameters);
  else
    Engine->writeLine("     -ERROR on opening / reading parameter file!");
}

void TMainForm::SaveParametersButtonClick() {
  if (!startedUp()) return;
  std::string chosen;
  if (!ParameterSaveDialog.execute(this, chosen)) return;
  Parameters parameters;
  Engine->writeLine("     -Writing parameters to file...");
  const std::string stem = parameterFileStem(chosen);
  if (!ReadFormIntoParameters(parameters)) {
    Engine->writeLine("     -ERROR while converting parameters!");
    return;
  }
  if (!parameters.writeFile(stem)) Engine->writeLine("     -ERROR on writing file!");
}

bool TMainForm::ReadFormIntoParameters(Parameters& parameters) {
  parameters.reset();
  parameters.language = Engine->language;
  if (PageControl->currentWidget() == TabSheet2)
    parameters.task =
        GenerateWNWComboBox->currentText() == QLatin1String("word") ? W_Generation : NW_Generation;
  else if (PageControl->currentWidget() == TabSheet3)
    parameters.task =
        WNWComboBox->currentText() == QLatin1String("word") ? W_Checking : NW_Checking;

  if (!WordEdit->text().isEmpty() &&
      !typedText(WordEdit, "Word / non-word to check", parameters.itemToCheck))
    return false;

  const char* lettersName = "number of letters in word to generate";
  if (!readUnsigned(&parameters.numberOfLetters, NbLettersEdit, ComparisonMode::higherThan, 0,
                    lettersName) ||
      !checkUnsigned(&parameters.numberOfLetters, NbLettersEdit, ComparisonMode::lessThan, 41,
                     lettersName))
    return false;

  if (NeighbourCheckBox->isChecked()) {
    if (!readUnsigned(&parameters.minNeighbours, MinNbNeighboursEdit, ComparisonMode::higherOrEqual,
                      0, "minimum number of neighbours") ||
        !readUnsigned(&parameters.maxNeighbours, MaxNbNeighboursEdit, ComparisonMode::higherOrEqual,
                      static_cast<int>(parameters.minNeighbours), "maximum number of neighbours"))
      return false;
    parameters.neighbourConstraintOn = true;
  }

  if (CelexCheckBox->isChecked()) {
    if (RawFrequencyShown) {
      float raw = 0;
      if (!readFloat(&raw, MinCelexEdit, ComparisonMode::higherThan, 0, "minimum celex frequency"))
        return false;
      parameters.minLogFrequency = std::log10(raw);
      if (!readFloat(&raw, MaxCelexEdit, ComparisonMode::higherThan, 0, "maximum celex frequency"))
        return false;
      parameters.maxLogFrequency = std::log10(raw);
    } else {
      if (!readFloat(&parameters.minLogFrequency, MinCelexEdit, ComparisonMode::higherOrEqual,
                     -9999.9f, "minimum celex frequency") ||
          !readFloat(&parameters.maxLogFrequency, MaxCelexEdit, ComparisonMode::higherThan,
                     parameters.minLogFrequency, "maximum celex frequency"))
        return false;
    }
    parameters.frequencyConstraintOn = true;
  }

  if (BigramCheckBox->isChecked()) {
    if (!readUnsigned(&parameters.minBigramFrequency, MinBigramEdit, ComparisonMode::higherOrEqual,
                      0, "minimum bigram frequency") ||
        !readUnsigned(&parameters.maxBigramFrequency, MaxBigramEdit, ComparisonMode::higherThan,
                      static_cast<int>(parameters.minBigramFrequency), "maximum bigram frequency"))
      return false;
    parameters.bigramConstraintOn = true;
  }

  if (LegalBigramCheckBox->isChecked()) {
    if (!readUnsigned(&parameters.minLegalBigramFrequency, LegalBigramEdit,
                      ComparisonMode::higherThan, 0, "minimum legal bigram frequency"))
      return false;
    parameters.legalBigramConstraintOn = true;
  }

  if (bigramFirstLastCheckBox->isChecked()) {
    if (!readUnsigned(&parameters.minPositionalBigramFrequency, bigramFirstLastEdit,
                      ComparisonMode::higherOrEqual, 0,
                      "minimum position specific onset / suffix bigram frequency:"))
      return false;
    parameters.positionalConstraintOn = true;
  }

  // A ticked box with an empty edit keeps the record's "no text" marker, which the file can
  // carry and which loads back as an empty edit.
  if (WildCardCheckBox->isChecked()) {
    if (!WildCardEdit->text().isEmpty() &&
        !typedText(WildCardEdit, "Use wildcard", parameters.wildcard))
      return false;
    parameters.wildcardOn = true;
  }
  if (ForbiddenCheckBox->isChecked()) {
    if (!ForbiddenEdit->text().isEmpty() &&
        !typedText(ForbiddenEdit, "Forbidden letter list", parameters.forbiddenLetters))
      return false;
    parameters.forbiddenLettersOn = true;
  }

  parameters.heuristicOn = HeuristicCheckBox->isChecked();
  return true;
}

void TMainForm::WriteParametersIntoForm(const Parameters& parameters) {
  if (parameters.language != Engine->language) {
    Engine->language = parameters.language;
    Engine->openLexicon();
    const int item = languageItem(parameters.language);
    if (item >= 0) LanguageComboBox->setItemIndex(item);
  }

  switch (parameters.task) {
    case NW_Checking:
      PageControl->setActivePage(TabSheet3);
      WNWComboBox->setItemIndex(1);
      break;
    case NW_Generation:
      PageControl->setActivePage(TabSheet2);
      GenerateWNWComboBox->setItemIndex(1);
      break;
    case W_Checking:
      PageControl->setActivePage(TabSheet3);
      WNWComboBox->setItemIndex(0);
      break;
    case W_Generation:
      PageControl->setActivePage(TabSheet2);
      GenerateWNWComboBox->setItemIndex(0);
      break;
    default:
      PageControl->setActivePage(TabSheet2);
      WNWComboBox->setItemIndex(1);
      break;
  }
  GenerateWNWComboBoxChange();

  WordEdit->setLatin1Text(shownText(parameters.itemToCheck));
  // The letters' change event proposes default bigram bounds; the record's own are written
  // after it.
  NbLettersEdit->setLatin1Text(std::to_string(parameters.numberOfLetters));
  NeighbourCheckBox->setChecked(parameters.neighbourConstraintOn);
  MinNbNeighboursEdit->setLatin1Text(std::to_string(parameters.minNeighbours));
  MaxNbNeighboursEdit->setLatin1Text(std::to_string(parameters.maxNeighbours));
  CelexCheckBox->setChecked(parameters.frequencyConstraintOn);
  if (RawFrequencyShown) {
    MinCelexEdit->setLatin1Text(frequencyText(std::pow(10.0f, parameters.minLogFrequency)));
    MaxCelexEdit->setLatin1Text(frequencyText(std::pow(10.0f, parameters.maxLogFrequency)));
  } else {
    MinCelexEdit->setLatin1Text(floatToText5(parameters.minLogFrequency));
    MaxCelexEdit->setLatin1Text(floatToText5(parameters.maxLogFrequency));
  }
  BigramCheckBox->setChecked(parameters.bigramConstraintOn);
  MinBigramEdit->setLatin1Text(std::to_string(parameters.minBigramFrequency));
  MaxBigramEdit->setLatin1Text(std::to_string(parameters.maxBigramFrequency));
  LegalBigramCheckBox->setChecked(parameters.legalBigramConstraintOn);
  LegalBigramEdit->setLatin1Text(std::to_string(parameters.minLegalBigramFrequency));
  bigramFirstLastCheckBox->setChecked(parameters.positionalConstraintOn);
  bigramFirstLastEdit->setLatin1Text(std::to_string(parameters.minPositionalBigramFrequency));
  WildCardCheckBox->setChecked(parameters.wildcardOn);
  WildCardEdit->setLatin1Text(shownText(parameters.wildcard));
  ForbiddenCheckBox->setChecked(parameters.forbiddenLettersOn);
  ForbiddenEdit->setLatin1Text(shownText(parameters.forbiddenLetters));
  HeuristicCheckBox->setChecked(parameters.heuristicOn);
}
