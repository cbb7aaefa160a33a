#include "platform/qt/Controls.h"

#include <QEnterEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

#include "platform/NumberFormat.h"
#include "platform/qt/Latin1.h"

namespace platform::qt {

Edit::Edit(QWidget* parent) : QLineEdit(parent) {
  // textChanged fires for typed and for programmed changes alike, so setLatin1Text raises changed
  // too whenever the text differs.
  connect(this, &QLineEdit::textChanged, this, &Edit::changed);
}

Edit::Edit(const std::string& text, QWidget* parent) : Edit(parent) {
  // The connection already exists by now, but nobody outside can be connected to changed yet, so
  // the first text goes unnoticed.
  setLatin1Text(text);
}

std::string Edit::latin1Text() const {
  return toLatin1(text());
}

void Edit::setLatin1Text(const std::string& text) {
  setText(fromLatin1(text));
}

CheckBox::CheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent) {
  // toggled comes with every change of state, from a click or from setChecked alike.
  connect(this, &QCheckBox::toggled, this, &CheckBox::clickEvent);
}

ComboBox::ComboBox(const QStringList& items, int selected, QWidget* parent) : QComboBox(parent) {
  setEditable(false);
  addItems(items);
  setCurrentIndex(selected);
  // activated comes only from the user's choice; setCurrentIndex raises currentIndexChanged only.
  connect(this, &QComboBox::activated, this, &ComboBox::changed);
}

std::string ComboBox::latin1Text() const {
  return toLatin1(currentText());
}

void ComboBox::keyPressEvent(QKeyEvent* event) {
  // The list would take the tab character as the start of an item to search for.
  const bool pageKey = (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) &&
                       (event->modifiers() & Qt::ControlModifier) != 0;
  if (pageKey) {
    event->ignore();
    return;
  }
  QComboBox::keyPressEvent(event);
}

CommandComboBox::CommandComboBox(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  setCompleter(nullptr);
  setDuplicatesEnabled(false);
  // A line edit keeps 32,767 characters by default and drops the rest without a word; a command
  // line may be longer, and is taken whole.
  lineEdit()->setMaxLength(std::numeric_limits<int>::max());
}

std::string CommandComboBox::latin1Text() const {
  return toLatin1(currentText());
}

void CommandComboBox::setLatin1Text(const std::string& text) {
  setEditText(fromLatin1(text));
}

int CommandComboBox::findIgnoringCase(const std::string& text) const {
  const QString wanted = fromLatin1(text);
  for (int i = 0; i < count(); ++i)
    if (QString::compare(itemText(i), wanted, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

bool CommandComboBox::addToHistory(const std::string& text) {
  if (findIgnoringCase(text) >= 0) return false;
  const QString entry = fromLatin1(text);
  int place = 0;
  // Finds the first item that does not sort before the new one. With "go" and "stop" in the list,
  // "Look" goes in at index 1.
  while (place < count() && QString::compare(itemText(place), entry, Qt::CaseInsensitive) < 0)
    ++place;
  // Adding an item must not replace what is being typed.
  const QString typed = currentText();
  insertItem(place, entry);
  setEditText(typed);
  return true;
}

std::vector<std::string> CommandComboBox::history() const {
  std::vector<std::string> lines;
  for (int i = 0; i < count(); ++i) lines.push_back(toLatin1(itemText(i)));
  return lines;
}

// The box, not its line edit, holds the focus (the line edit hands it on to the box), so the
// keyboard's keys arrive here before the box passes them to the line edit.
void CommandComboBox::keyPressEvent(QKeyEvent* event) {
  char key = 0;
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    key = 13;
  } else {
    const QString text = event->text();
    if (text.size() == 1 && text[0].unicode() != 0 && text[0].unicode() <= 0xFF)
      key = static_cast<char>(text[0].unicode());
  }
  if (key != 0) {
    emit keyPress(&key);
    if (key == 0) {
      event->accept();
      return;
    }
  }
  QComboBox::keyPressEvent(event);
}

// Characters composed by an input method come as committed text rather than as key presses;
// each goes to the handler as a typed character would, and only those it keeps are inserted.
void CommandComboBox::inputMethodEvent(QInputMethodEvent* event) {
  const QString committed = event->commitString();
  QString kept;
  for (QChar c : committed) {
    if (c.unicode() == 0 || c.unicode() > 0xFF) {
      kept += c;
      continue;
    }
    char key = static_cast<char>(c.unicode());
    emit keyPress(&key);
    if (key != 0) kept += c;
  }
  if (kept == committed) {
    QComboBox::inputMethodEvent(event);
    return;
  }
  QInputMethodEvent remaining(event->preeditString(), event->attributes());
  remaining.setCommitString(kept, event->replacementStart(), event->replacementLength());
  QComboBox::inputMethodEvent(&remaining);
  event->accept();
}

// The tab bar counts the input events it handles, so that the page control can tell the user's
// changes of page from the program's.
class PageControl::TabBar : public QTabBar {
 public:
  explicit TabBar(PageControl* owner) : QTabBar(owner), owner_(owner) {}

 protected:
  bool event(QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::Wheel:
      case QEvent::KeyPress:
      case QEvent::Shortcut: {
        // The page changes while QTabBar handles the event, so onCurrentChanged runs with the
        // depth above zero. A counter rather than a flag keeps this right when input events nest.
        ++owner_->userInputDepth_;
        bool handled = QTabBar::event(event);
        --owner_->userInputDepth_;
        return handled;
      }
      default:
        return QTabBar::event(event);
    }
  }

 private:
  PageControl* owner_;
};

PageControl::PageControl(QWidget* parent) : QTabWidget(parent) {
  // The counting tab bar has to be in place before any page is added, as Qt expects of setTabBar.
  setTabBar(new TabBar(this));
  connect(this, &QTabWidget::currentChanged, this, &PageControl::onCurrentChanged);
}

void PageControl::setActivePage(int index) {
  // While settling_ is set, onCurrentChanged only records the page, so a change by the program
  // emits neither changing nor changed, even from within an input handler.
  settling_ = true;
  QTabWidget::setCurrentIndex(index);
  settling_ = false;
  // Read back rather than copied from index, since Qt ignores an index that names no page.
  shown_ = currentIndex();
}

void PageControl::setActivePage(QWidget* page) {
  setActivePage(indexOf(page));
}

// Ctrl+Tab and Ctrl+Shift+Tab step through the enabled pages, round from the last to the first,
// as the tab widget's own keys do. Its own handling would then give the focus to the tab bar
// whenever the application has none; after a refusal the application may have none for a while,
// since the window manager hands the activation back from the closed message box only later,
// and the tab bar would take the window's focus from the box the refusal selected and focused.
// The window's own focus is what tells whether the focus went with the page left.
void PageControl::keyPressEvent(QKeyEvent* event) {
  const bool pageKey = (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) &&
                       (event->modifiers() & Qt::ControlModifier) != 0 && count() > 1;
  if (!pageKey) {
    QTabWidget::keyPressEvent(event);
    return;
  }
  const bool back =
      event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier) != 0;
  int page = currentIndex();
  for (int pass = 0; pass < count(); ++pass) {
    page = (page + (back ? count() - 1 : 1)) % count();
    if (!isTabEnabled(page)) continue;
    ++userInputDepth_;
    QTabWidget::setCurrentIndex(page);
    --userInputDepth_;
    break;
  }
  if (window()->focusWidget() == nullptr) tabBar()->setFocus();
}

void PageControl::onCurrentChanged(int index) {
  // Changes by the program, changes made during settling and the very first page are only
  // recorded. shown_ must stay current even then, because it is the page to return to on the next
  // user change.
  if (userInputDepth_ == 0 || settling_ || shown_ < 0) {
    shown_ = index;
    return;
  }
  // The user's change: show the old page again while the window decides, so that a handler that
  // refuses can select and focus a control on the page being left.
  const int target = index;
  settling_ = true;
  // Qt has already switched when this runs. Going from page 0 to 2, the control returns to 0,
  // emits changing, and moves on to 2 only if allow is still true.
  QTabWidget::setCurrentIndex(shown_);
  bool allow = true;
  emit changing(&allow);
  // A handler may itself have brought another page forward (to show a bad entry); that stands.
  shown_ = currentIndex();
  if (allow) {
    QTabWidget::setCurrentIndex(target);
    shown_ = currentIndex();
  }
  // Page changes made while the window answers the change count as the program's.
  if (allow) emit changed();
  settling_ = false;
}

// The associate may be null, in which case only the position is kept. The starting position is
// neither clamped nor written to the edit here; the first step or setPosition does both.
UpDown::UpDown(QLineEdit* associate, int minimum, int maximum, int increment, int position,
               QWidget* parent)
    : QWidget(parent),
      associate_(associate),
      up_(new QToolButton(this)),
      down_(new QToolButton(this)),
      minimum_(minimum),
      maximum_(std::max(minimum, maximum)),
      increment_(increment),
      position_(position) {
  up_->setArrowType(Qt::UpArrow);
  down_->setArrowType(Qt::DownArrow);
  for (QToolButton* button : {up_, down_}) {
    button->setAutoRepeat(true);
    // Clicking a button must not take the focus away from the edit.
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    button->setFixedWidth(16);
  }
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(up_);
  layout->addWidget(down_);
  connect(up_, &QToolButton::clicked, this, &UpDown::stepUp);
  connect(down_, &QToolButton::clicked, this, &UpDown::stepDown);
  // The filter lets the Up and Down keys in the edit act like the buttons.
  if (associate_ != nullptr) associate_->installEventFilter(this);
}

bool UpDown::eventFilter(QObject* watched, QEvent* event) {
  if (watched == associate_ && event->type() == QEvent::KeyPress && isEnabled()) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
      step(key == Qt::Key_Up ? +1 : -1);
      // The key is used up, so the edit does not handle it as well.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void UpDown::setPosition(int position) {
  position_ = std::clamp(position, minimum_, std::max(minimum_, maximum_));
  if (associate_ != nullptr) associate_->setText(QString::number(position_));
}

void UpDown::setRange(int minimum, int maximum) {
  minimum_ = minimum;
  maximum_ = std::max(minimum, maximum);
  // The edit's text is not rewritten here; a number outside the new range stays visible until the
  // next step or setPosition.
  position_ = std::clamp(position_, minimum_, maximum_);
}

void UpDown::step(int direction) {
  if (!isEnabled()) return;
  // The edit's text takes precedence over the stored position, so a typed number is where stepping
  // starts. The sums use long long, so a large increment cannot overflow int.
  long long current = position_;
  if (associate_ != nullptr) {
    try {
      // textToInt refuses trailing blanks, hence the trim. It also takes hexadecimal, so "$10"
      // steps on from 16 and is rewritten in decimal.
      current = platform::textToInt(platform::trim(toLatin1(associate_->text())));
    } catch (const platform::ConversionError&) {
      // Text that is not a number: the spinner goes on from where it was.
    }
  }
  // Clamped before and after the step. In the range 0 to 10 with increment 5, "50" stepped down
  // first becomes 10 and then 5, while "8" stepped up gives 13 and ends at 10.
  current = std::clamp<long long>(current, minimum_, maximum_);
  long long next = current + static_cast<long long>(direction) * increment_;
  position_ = static_cast<int>(std::clamp<long long>(next, minimum_, maximum_));
  if (associate_ != nullptr) associate_->setText(QString::number(position_));
}

LinkLabel::LinkLabel(const QString& caption, QColor rest, QColor hover, QWidget* parent)
    : QLabel(caption, parent), rest_(rest), hover_(hover) {
  QFont underlined = font();
  underlined.setUnderline(true);
  setFont(underlined);
  setCursor(Qt::PointingHandCursor);
  setTextColour(rest_);
}

QColor LinkLabel::textColour() const {
  return palette().color(QPalette::WindowText);
}

void LinkLabel::setTextColour(QColor colour) {
  // The palette is copied, changed in one colour and set again, so the label's other colours are
  // kept.
  QPalette shades = palette();
  shades.setColor(QPalette::WindowText, colour);
  setPalette(shades);
}

void LinkLabel::enterEvent(QEnterEvent* event) {
  setTextColour(hover_);
  QLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent* event) {
  setTextColour(rest_);
  QLabel::leaveEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  // Qt sends the release to the label that was pressed even when the pointer has left it, so
  // dragging off before letting go cancels the click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    emit clicked();
}

QScrollArea* fillWithScrollingArea(QWidget* owner, QWidget* content) {
  auto* area = new QScrollArea(owner);
  area->setFrameShape(QFrame::NoFrame);
  area->setFocusPolicy(Qt::NoFocus);
  area->setWidgetResizable(true);
  area->setWidget(content);
  // The owner's own face shows through, as it did before the area came in: on a page, the tab
  // pane's, which joins the selected tab to its page.
  area->viewport()->setAutoFillBackground(false);
  content->setAutoFillBackground(false);
  auto* layout = new QVBoxLayout(owner);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(area);
  return area;
}

}  // namespace platform::qt
