// The window controls, on Qt widgets, with the event rules the windows are written against:
// an edit raises `changed` whenever its text changes, also when the program writes a different
// text; a check box raises `clickEvent` on a user click and whenever the program changes its
// state; a drop-down list raises `changed` only when the user picks an item, never when the
// program selects one; a page control asks `changing` before the user leaves a page and stays
// when the answer is no, while the program's page changes ask nothing; a spinner steps its edit in
// plain digits within its range, without wrapping, and leaves typed text alone; the command box
// finds its entries without regard to case and keeps its history sorted.
//
// Use these classes' own setters (setActivePage, setLatin1Text...) from the program; they are the
// ones whose events follow the rules above. Texts are ISO 8859-1 std::string on the program side.
#pragma once

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>
#include <string>
#include <vector>

class QScrollArea;
class QToolButton;

namespace platform::qt {

// A one-line edit box. `changed` follows textChanged: user typing, and setText / setLatin1Text
// with a text that differs from the one shown (the same text raises nothing).
class Edit : public QLineEdit {
  Q_OBJECT
 public:
  explicit Edit(QWidget* parent = nullptr);
  explicit Edit(const std::string& text, QWidget* parent = nullptr);

  std::string latin1Text() const;
  void setLatin1Text(const std::string& text);

 signals:
  void changed();
};

// `clickEvent` is raised by a user click and by setChecked with a state other than the current
// one, after the state has changed.
class CheckBox : public QCheckBox {
  Q_OBJECT
 public:
  explicit CheckBox(const QString& caption, QWidget* parent = nullptr);

 signals:
  void clickEvent();
};

// A drop-down list: only its items can be chosen. `changed` is raised when the user picks an item
// (mouse or keyboard), not by setCurrentIndex / setItemIndex. Ctrl+Tab and Ctrl+Shift+Tab pass
// through to the page control around it.
class ComboBox : public QComboBox {
  Q_OBJECT
 public:
  explicit ComboBox(const QStringList& items, int selected, QWidget* parent = nullptr);

  int itemIndex() const { return currentIndex(); }
  void setItemIndex(int index) { setCurrentIndex(index); }
  std::string latin1Text() const;

 signals:
  void changed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// An editable combo box whose list is a sorted history of lines. Lookups ignore letter case. The
// typed text is taken as typed, however long: there is no completion that could change it behind
// the user, and no length beyond which it is cut. Every character typed while the box holds the
// focus, Enter included (either key) and text an input method commits, goes to `keyPress` before
// the box acts on it.
class CommandComboBox : public QComboBox {
  Q_OBJECT
 public:
  explicit CommandComboBox(QWidget* parent = nullptr);

  std::string latin1Text() const;
  void setLatin1Text(const std::string& text);

  // The index of the entry equal to text without regard to case, or -1.
  int findIgnoringCase(const std::string& text) const;
  // Adds text at its sorted place unless an entry equals it without regard to case; true when
  // added.
  bool addToHistory(const std::string& text);
  std::vector<std::string> history() const;

 signals:
  // A character typed into the box (13 for Enter). Setting *key to 0 consumes it.
  void keyPress(char* key);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
};

// A page control. The user's change of page (a click on a tab, the keyboard, the wheel) first
// raises `changing`; when a handler sets *allow to false the page stays as it was, and the focus
// stays where the handler put it, also when the window becomes active again only later. The
// program's own changes (setActivePage) raise nothing. `changed` follows a user change that went
// through.
class PageControl : public QTabWidget {
  Q_OBJECT
 public:
  explicit PageControl(QWidget* parent = nullptr);

  int activePage() const { return currentIndex(); }
  void setActivePage(int index);
  void setActivePage(QWidget* page);
  // Hides QTabWidget's setter so that a call through this class is the program's change.
  void setCurrentIndex(int index) { setActivePage(index); }

 signals:
  void changing(bool* allow);
  void changed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  class TabBar;
  friend class TabBar;
  void onCurrentChanged(int index);

  int userInputDepth_ = 0;
  bool settling_ = false;
  int shown_ = -1;
};

// Spin buttons attached to an edit. A step reads the number the edit shows (text that is not a
// number leaves the last position), brings it into the range, moves it by the increment, stops at
// the ends and writes it back as plain decimal digits. The arrow keys in the edit step too. Typed
// text is never limited or corrected.
class UpDown : public QWidget {
  Q_OBJECT
 public:
  UpDown(QLineEdit* associate, int minimum, int maximum, int increment, int position,
         QWidget* parent = nullptr);

  int minimum() const { return minimum_; }
  int maximum() const { return maximum_; }
  int increment() const { return increment_; }
  int position() const { return position_; }
  QLineEdit* associate() const { return associate_; }

  // As the spinner's own steps do, a new position is brought into the range and written into
  // the edit.
  void setPosition(int position);
  void setRange(int minimum, int maximum);

  void stepUp() { step(+1); }
  void stepDown() { step(-1); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void step(int direction);

  QLineEdit* associate_;
  QToolButton* up_;
  QToolButton* down_;
  int minimum_;
  int maximum_;
  int increment_;
  int position_;
};

// A label that opens something: underlined, a hand cursor, one colour at rest and another while
// the mouse is over it; `clicked` on a left click.
class LinkLabel : public QLabel {
  Q_OBJECT
 public:
  LinkLabel(const QString& caption, QColor rest, QColor hover, QWidget* parent = nullptr);

  QColor textColour() const;

 signals:
  void clicked();

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void setTextColour(QColor colour);

  QColor rest_;
  QColor hover_;
};

// Fills owner with an area that shows content and scrolls it when owner is smaller than content
// needs (on a screen too small for the designed window); the area has no frame of its own, the
// keyboard passes it by, and it scrolls to the control the keyboard reaches. It paints no
// background of its own: the owner's shows.
QScrollArea* fillWithScrollingArea(QWidget* owner, QWidget* content);

}  // namespace platform::qt
