#include <gtest/gtest.h>

#include <QInputMethodEvent>
#include <QLabel>
#include <QTabBar>
#include <QToolButton>
#include <functional>
#include <string>
#include <vector>

#include "platform/MessageBox.h"
#include "platform/qt/Controls.h"
#include "platform/qt/QtMessageBox.h"
#include "tests/support/QtApp.h"

using namespace platform::qt;
using testing_support::click;
using testing_support::clickAt;
using testing_support::giveFocus;
using testing_support::pressFocusedKey;
using testing_support::typeIntoFocus;

namespace {

// One of each control, with a counter on each event the windows listen to.
struct Controls {
  QWidget window;
  Edit* edit = new Edit("5", &window);
  CheckBox* check = new CheckBox("box", &window);
  ComboBox* combo = new ComboBox({"Dutch", "English", "German", "French"}, 0, &window);
  PageControl* pages = new PageControl(&window);
  int edits = 0, clicks = 0, choices = 0, askings = 0, pageChanges = 0;
  bool allowPage = true;

  Controls() {
    for (const char* name : {"Options", "Generation", "Checking", "Batch mode"})
      pages->addTab(new QWidget, name);
    QObject::connect(edit, &Edit::changed, [this] { ++edits; });
    QObject::connect(check, &CheckBox::clickEvent, [this] { ++clicks; });
    QObject::connect(combo, &ComboBox::changed, [this] { ++choices; });
    QObject::connect(pages, &PageControl::changing, [this](bool* allow) {
      ++askings;
      *allow = allowPage;
    });
    QObject::connect(pages, &PageControl::changed, [this] { ++pageChanges; });
    window.resize(400, 300);
    pages->setGeometry(0, 100, 400, 200);
    window.show();
  }

  void clickTab(int index) { clickAt(pages->tabBar(), pages->tabBar()->tabRect(index).center()); }
};

class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override { testing_support::qtApplication(); }
};

struct EventCase {
  const char* what;
  std::function<void(Controls&)> act;
  int edits, clicks, choices, askings, pageChanges;
};

TEST_F(ControlsTest, RaisesEventsByTheWindowsRules) {
  const std::vector<EventCase> cases = {
      {"program writes another text", [](Controls& c) { c.edit->setLatin1Text("6"); }, 1, 0, 0, 0,
       0},
      {"program writes the same text", [](Controls& c) { c.edit->setLatin1Text("5"); }, 0, 0, 0, 0,
       0},
      {"user types",
       [](Controls& c) {
         giveFocus(c.edit);
         typeIntoFocus("7");
       },
       1, 0, 0, 0, 0},
      {"program checks the box", [](Controls& c) { c.check->setChecked(true); }, 0, 1, 0, 0, 0},
      {"program sets the state it has", [](Controls& c) { c.check->setChecked(false); }, 0, 0, 0, 0,
       0},
      {"user clicks the box", [](Controls& c) { click(c.check); }, 0, 1, 0, 0, 0},
      {"program selects an item", [](Controls& c) { c.combo->setItemIndex(2); }, 0, 0, 0, 0, 0},
      {"user picks an item",
       [](Controls& c) {
         giveFocus(c.combo);
         pressFocusedKey(Qt::Key_Down);
       },
       0, 0, 1, 0, 0},
      {"program shows a page", [](Controls& c) { c.pages->setActivePage(2); }, 0, 0, 0, 0, 0},
      {"program shows a page through setCurrentIndex",
       [](Controls& c) { c.pages->setCurrentIndex(3); }, 0, 0, 0, 0, 0},
      {"user clicks a tab", [](Controls& c) { c.clickTab(1); }, 0, 0, 0, 1, 1},
      {"user clicks the tab shown", [](Controls& c) { c.clickTab(0); }, 0, 0, 0, 0, 0},
      {"user clicks a tab, refused",
       [](Controls& c) {
         c.allowPage = false;
         c.clickTab(1);
       },
       0, 0, 0, 1, 0},
      {"user moves on with the keyboard",
       [](Controls& c) {
         giveFocus(c.pages->tabBar());
         pressFocusedKey(Qt::Key_Tab, QString(), Qt::ControlModifier);
       },
       0, 0, 0, 1, 1},
  };
  for (const EventCase& test : cases) {
    SCOPED_TRACE(test.what);
    Controls c;
    test.act(c);
    EXPECT_EQ(c.edits, test.edits);
    EXPECT_EQ(c.clicks, test.clicks);
    EXPECT_EQ(c.choices, test.choices);
    EXPECT_EQ(c.askings, test.askings);
    EXPECT_EQ(c.pageChanges, test.pageChanges);
  }
}

TEST_F(ControlsTest, PageChangeFollowsTheAnswer) {
  Controls c;
  c.clickTab(2);
  EXPECT_EQ(c.pages->activePage(), 2);
  c.allowPage = false;
  c.clickTab(3);
  EXPECT_EQ(c.pages->activePage(), 2);
  EXPECT_EQ(c.pages->tabBar()->currentIndex(), 2);
}

TEST_F(ControlsTest, PageLeftIsShownWhileTheWindowDecides) {
  Controls c;
  int shownWhileAsked = -1;
  QObject::connect(c.pages, &PageControl::changing,
                   [&](bool*) { shownWhileAsked = c.pages->activePage(); });
  c.clickTab(3);
  EXPECT_EQ(shownWhileAsked, 0);
  EXPECT_EQ(c.pages->activePage(), 3);
}

TEST_F(ControlsTest, RefusingHandlerMayBringAnotherPageForward) {
  Controls c;
  c.allowPage = false;
  QObject::connect(c.pages, &PageControl::changing, [&](bool*) { c.pages->setActivePage(1); });
  c.clickTab(3);
  EXPECT_EQ(c.pages->activePage(), 1);
}

TEST_F(ControlsTest, KeyboardStepsRoundTheEnabledPages) {
  struct Case {
    const char* what;
    int from;
    int disabled;  // -1: every page enabled
    Qt::KeyboardModifiers modifiers;
    int shown;
  };
  const std::vector<Case> cases = {
      {"Ctrl+Tab to the next page", 1, -1, Qt::ControlModifier, 2},
      {"Ctrl+Tab from the last page to the first", 3, -1, Qt::ControlModifier, 0},
      {"Ctrl+Shift+Tab from the first page to the last", 0, -1,
       Qt::ControlModifier | Qt::ShiftModifier, 3},
      {"Ctrl+Tab passes a disabled page by", 0, 1, Qt::ControlModifier, 2},
      {"Ctrl+Shift+Tab passes a disabled page by", 0, 3, Qt::ControlModifier | Qt::ShiftModifier,
       2},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    Controls c;
    c.pages->setActivePage(test.from);
    if (test.disabled >= 0) c.pages->setTabEnabled(test.disabled, false);
    giveFocus(c.pages->tabBar());
    pressFocusedKey(Qt::Key_Tab, QString(), test.modifiers);
    EXPECT_EQ(c.pages->activePage(), test.shown);
    EXPECT_EQ(c.askings, 1);
  }
}

// Under a window manager, the message box of a refusal hands the activation back to the window
// only after the box has closed: the refusal focuses its box in a window that is not yet active.
TEST_F(ControlsTest, RefusedKeyboardChangeLeavesTheFocusOnTheBoxTheRefusalFocused) {
  for (const auto modifiers :
       {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::ControlModifier | Qt::ShiftModifier}) {
    SCOPED_TRACE(modifiers == Qt::ControlModifier ? "Ctrl+Tab" : "Ctrl+Shift+Tab");
    Controls c;
    Edit* box = new Edit("abc", c.pages->widget(0));
    box->show();
    c.allowPage = false;
    QObject::connect(c.pages, &PageControl::changing, [&](bool*) {
      QApplication::setActiveWindow(nullptr);
      box->selectAll();
      box->setFocus();
    });
    giveFocus(box);
    pressFocusedKey(Qt::Key_Tab, QString(), modifiers);
    QApplication::setActiveWindow(&c.window);
    EXPECT_EQ(c.pages->activePage(), 0);
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(box->selectedText(), "abc");
  }
}

TEST_F(ControlsTest, RefusalWithARealMessageBoxKeepsThePageAndTheTabBarWorking) {
  Controls c;
  installQtMessageBox();
  c.allowPage = false;
  int boxes = 0;
  QObject::connect(c.pages, &PageControl::changing, [&](bool*) {
    testing_support::answerNextModal([&](QWidget* box) {
      ++boxes;
      box->close();
    });
    platform::showMessage("please enter a value for number of letters");
  });
  c.clickTab(2);
  platform::setMessageHandler(nullptr);
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(c.pages->activePage(), 0);
  c.allowPage = true;
  c.clickTab(2);
  EXPECT_EQ(c.pages->activePage(), 2);
}

struct Spinner {
  QWidget window;
  Edit* edit;
  UpDown* spin;
  Spinner(const char* text, int minimum, int maximum, int step, int position)
      : edit(new Edit(text, &window)),
        spin(new UpDown(edit, minimum, maximum, step, position, &window)) {}
};

TEST_F(ControlsTest, SpinnerStepsInPlainDigitsWithinItsRange) {
  struct Case {
    const char* text;
    int minimum, maximum, step, position;
    int ups, downs;
    const char* shown;
  };
  const std::vector<Case> cases = {
      {"30", 0, 32000, 10, 30, 2, 0, "50"},        // by tens
      {"999", 1, 3600, 1, 999, 1, 0, "1000"},      // no thousands separator
      {"40", 1, 40, 1, 40, 3, 0, "40"},            // stops at the top, no wrap
      {"1", 1, 40, 1, 1, 0, 2, "1"},               // stops at the bottom
      {"31995", 0, 32000, 10, 30, 1, 0, "32000"},  // the last step is cut at the end
      {"5000", 1, 3600, 1, 30, 0, 1, "3599"},      // typed beyond the range: back into it
      {"abc", 1, 40, 1, 5, 1, 0, "6"},             // not a number: from the last position
      {" 12 ", 0, 10000, 1, 2, 1, 0, "13"},        // blanks around the number
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.text);
    Spinner s(test.text, test.minimum, test.maximum, test.step, test.position);
    for (int i = 0; i < test.ups; ++i) s.spin->stepUp();
    for (int i = 0; i < test.downs; ++i) s.spin->stepDown();
    EXPECT_EQ(s.edit->latin1Text(), test.shown);
  }
}

TEST_F(ControlsTest, SpinnerPositionSetByTheProgramIsKeptInRange) {
  Spinner s("5", 1, 40, 1, 5);
  s.spin->setPosition(12);
  EXPECT_EQ(s.edit->latin1Text(), "12");
  s.spin->setPosition(99);
  EXPECT_EQ(s.edit->latin1Text(), "40");
  EXPECT_EQ(s.spin->position(), 40);
}

TEST_F(ControlsTest, SpinnerLeavesTypedTextAlone) {
  Spinner s("5", 1, 40, 1, 5);
  s.edit->setLatin1Text("500");
  EXPECT_EQ(s.edit->latin1Text(), "500");
}

TEST_F(ControlsTest, SpinnerAnswersArrowKeysAndButtonsAndRaisesTheEditsChange) {
  Spinner s("5", 1, 40, 1, 5);
  s.edit->setReadOnly(true);
  int changes = 0;
  QObject::connect(s.edit, &Edit::changed, [&] { ++changes; });
  giveFocus(s.edit);
  pressFocusedKey(Qt::Key_Up);
  EXPECT_EQ(s.edit->latin1Text(), "6");
  pressFocusedKey(Qt::Key_Down);
  pressFocusedKey(Qt::Key_Down);
  EXPECT_EQ(s.edit->latin1Text(), "4");
  const auto buttons = s.spin->findChildren<QToolButton*>();
  ASSERT_EQ(buttons.size(), 2);
  click(buttons[0]);
  EXPECT_EQ(s.edit->latin1Text(), "5");
  EXPECT_EQ(changes, 4);
  s.spin->setEnabled(false);
  s.spin->stepUp();
  EXPECT_EQ(s.edit->latin1Text(), "5");
}

TEST_F(ControlsTest, CommandBoxKeepsASortedHistoryWithoutRegardToCase) {
  CommandComboBox box;
  EXPECT_TRUE(box.addToHistory("-n 5"));
  EXPECT_TRUE(box.addToHistory("-Language 2"));
  EXPECT_TRUE(box.addToHistory("go!"));
  EXPECT_FALSE(box.addToHistory("-LANGUAGE 2"));
  EXPECT_EQ(box.history(), (std::vector<std::string>{"-Language 2", "-n 5", "go!"}));
  EXPECT_EQ(box.findIgnoringCase("GO!"), 2);
  EXPECT_EQ(box.findIgnoringCase("go"), -1);
}

TEST_F(ControlsTest, CommandBoxHandsTheKeysTypedIntoItToItsHandlerWhichMayConsumeThem) {
  // The keys go to the widget that holds the focus, as a keyboard sends them: Return, the
  // keypad's Enter, and characters.
  QWidget window;
  auto* box = new CommandComboBox(&window);
  auto* other = new Edit(&window);
  window.resize(300, 80);
  box->setGeometry(0, 0, 300, 30);
  other->setGeometry(0, 40, 300, 30);
  testing_support::giveFocus(box);
  std::vector<int> keys;
  QObject::connect(box, &CommandComboBox::keyPress, [&](char* key) {
    keys.push_back(static_cast<unsigned char>(*key));
    if (*key == 13) {
      box->setLatin1Text("");
      *key = 0;
    }
    if (*key == '#') *key = 0;
  });
  testing_support::typeIntoFocus("go#!");
  EXPECT_EQ(box->latin1Text(), "go!");
  testing_support::pressFocusedKey(Qt::Key_Return, "\r");
  EXPECT_EQ(box->latin1Text(), "");
  // Text an input method composes arrives committed, not as key presses.
  QInputMethodEvent composed;
  composed.setCommitString(QString::fromLatin1("#\xe9"));
  QApplication::sendEvent(QApplication::focusWidget(), &composed);
  EXPECT_EQ(box->latin1Text(), "\xe9");
  testing_support::pressFocusedKey(Qt::Key_Enter, "\r", Qt::KeypadModifier);
  EXPECT_EQ(keys, (std::vector<int>{'g', 'o', '#', '!', 13, '#', 0xe9, 13}));
  EXPECT_EQ(box->latin1Text(), "");
  EXPECT_EQ(box->count(), 0);  // the box adds nothing by itself
  EXPECT_EQ(QApplication::focusWidget(), box);
}

TEST_F(ControlsTest, LinkLabelChangesColourUnderTheMouseAndReportsClicks) {
  LinkLabel label("online manual", QColor(0, 0, 128), QColor(128, 0, 0));
  int clicks = 0;
  QObject::connect(&label, &LinkLabel::clicked, [&] { ++clicks; });
  EXPECT_EQ(label.textColour(), QColor(0, 0, 128));
  QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
  QApplication::sendEvent(&label, &enter);
  EXPECT_EQ(label.textColour(), QColor(128, 0, 0));
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&label, &leave);
  EXPECT_EQ(label.textColour(), QColor(0, 0, 128));
  label.resize(100, 20);
  click(&label);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
