// The main window's controls as a keyboard and a screen meet them: the order of the focus, the
// keys that change pages, and the room the pages and the pane get.
#include <gtest/gtest.h>

#include <QTabBar>
#include <algorithm>
#include <string>
#include <vector>

#include "tests/interface/MainFormHarness.h"

namespace {

using testing_support::MainFormHarness;
using testing_support::pressKeyInFocus;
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
          pressKeyInFocus(Qt::Key_Tab, "\t", Qt::ControlModifier);
        else
          pressKeyInFocus(Qt::Key_Backtab, "\t", Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(form.PageControl->activePage(), (page + (forward ? 1 : pages - 1)) % pages);
      }
    }
  }
  EXPECT_TRUE(h.messages.messages().empty());
}

}  // namespace
