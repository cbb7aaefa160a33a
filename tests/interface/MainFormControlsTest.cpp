// The main window's controls as a keyboard and a screen meet them: the order of the focus, the
// keys that change pages, and the room the pages and the pane get.
#include <gtest/gtest.h>

#include <QTabBar>
#include <algorithm>
#include <string>
#include <vector>

#include "interface/OutputMemo.h"
#include "tests/interface/MainFormHarness.h"

namespace {

using testing_support::MainFormHarness;
using testing_support::pressFocusedKey;
using testing_support::smallDutchLexicon;

std::string nameOf(const QWidget* widget) {
  if (widget == nullptr) return "(none)";
  return widget->objectName().isEmpty() ? widget->metaObject()->className()
                                        : widget->objectName().toStdString();
}

class MainFormControlsTest : public ::testing::Test {
 protected:
  TMainForm& start() {
    h.writeLanguage(smallDutchLexicon());
    TMainForm& form = h.start();
    QApplication::setActiveWindow(&form);
    return form;
  }

  // The controls of a page that the keyboard can reach while it is shown.
  static std::vector<QWidget*> reachable(TMainForm& form, int page) {
    form.PageControl->setActivePage(page);
    std::vector<QWidget*> found;
    for (QWidget* w : form.PageControl->widget(page)->findChildren<QWidget*>())
      if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) != 0 &&
          w->focusProxy() == nullptr)
        found.push_back(w);
    return found;
  }

  MainFormHarness h;
};

// The controls in the order a reader meets them: by rows from the top (controls side by side
// share a row), each row from the left.
std::vector<QWidget*> inReadingOrder(std::vector<QWidget*> controls, const QWidget* window) {
  auto place = [window](const QWidget* w) { return QRect(w->mapTo(window, QPoint()), w->size()); };
  std::sort(controls.begin(), controls.end(),
            [&](QWidget* a, QWidget* b) { return place(a).top() < place(b).top(); });
  std::vector<std::vector<QWidget*>> rows;
  for (QWidget* w : controls) {
    if (rows.empty() || place(w).center().y() > place(rows.back().front()).bottom())
      rows.emplace_back();
    rows.back().push_back(w);
  }
  std::vector<QWidget*> ordered;
  for (auto& row : rows) {
    std::sort(row.begin(), row.end(),
              [&](QWidget* a, QWidget* b) { return place(a).left() < place(b).left(); });
    ordered.insert(ordered.end(), row.begin(), row.end());
  }
  return ordered;
}

std::vector<std::string> names(const std::vector<QWidget*>& widgets) {
  std::vector<std::string> found;
  for (const QWidget* w : widgets) found.push_back(nameOf(w));
  return found;
}

// Where the focus goes, press by press, from the widget that holds it.
std::vector<QWidget*> focusWalk(int presses, bool forward) {
  std::vector<QWidget*> visited;
  for (int i = 0; i < presses; ++i) {
    pressFocusedKey(forward ? Qt::Key_Tab : Qt::Key_Backtab, QString(),
                    forward ? Qt::NoModifier : Qt::ShiftModifier);
    visited.push_back(QApplication::focusWidget());
  }
  return visited;
}

TEST_F(MainFormControlsTest, TabFollowsTheReadingOrderOfEachPageThenThePaneAndItsButtons) {
  TMainForm& form = start();
  // Every control that can be enabled takes part.
  form.LogFileCheckBox->setChecked(true);
  form.CrossLanguageCheckBox->setChecked(true);
  const std::vector<QWidget*> underThePane = {form.ClearButton, form.AboutButton, form.BitBtn2,
                                              form.BitBtn1};
  for (int wordsOrNonWords : {0, 1}) {
    form.GenerateWNWComboBox->setItemIndex(wordsOrNonWords);
    form.GenerateWNWComboBoxChange();
    for (int page = 0; page < form.PageControl->count(); ++page) {
      SCOPED_TRACE("page " + std::to_string(page) + (wordsOrNonWords == 0 ? ", words" : ""));
      std::vector<QWidget*> expected = inReadingOrder(reachable(form, page), &form);
      expected.push_back(form.Output);
      form.PageControl->tabBar()->setFocus();
      EXPECT_EQ(names(focusWalk(static_cast<int>(expected.size()), true)), names(expected));

      // From the first button under the pane round to the tab bar, and back.
      form.ClearButton->setFocus();
      std::vector<QWidget*> round(underThePane.begin() + 1, underThePane.end());
      round.push_back(form.PageControl->tabBar());
      EXPECT_EQ(names(focusWalk(static_cast<int>(round.size()), true)), names(round));
      std::vector<QWidget*> back(underThePane.rbegin(), underThePane.rend());
      EXPECT_EQ(names(focusWalk(static_cast<int>(back.size()), false)), names(back));
    }
  }
}

TEST_F(MainFormControlsTest, CtrlTabAndCtrlShiftTabChangePagesFromEveryControlOfAPage) {
  TMainForm& form = start();
  const int pages = form.PageControl->count();
  for (int page = 0; page < pages; ++page) {
    const std::vector<QWidget*> controls = reachable(form, page);
    ASSERT_FALSE(controls.empty());
    for (QWidget* control : controls) {
      for (bool forward : {true, false}) {
        SCOPED_TRACE(nameOf(control) + (forward ? " Ctrl+Tab" : " Ctrl+Shift+Tab"));
        form.PageControl->setActivePage(page);
        control->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), control);
        if (forward)
          pressFocusedKey(Qt::Key_Tab, "\t", Qt::ControlModifier);
        else
          pressFocusedKey(Qt::Key_Backtab, "\t", Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(form.PageControl->activePage(), (page + (forward ? 1 : pages - 1)) % pages);
      }
    }
  }
  EXPECT_TRUE(h.messages.messages().empty());
}

}  // namespace
