// The main window's controls as a keyboard and a screen meet them: the order of the focus, the
// keys that change pages, and the room the pages and the pane get.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QFrame>
#include <QImage>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <algorithm>
#include <string>
#include <vector>

#include "interface/OutputMemo.h"
#include "platform/qt/DesignScale.h"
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
  for (int wordsOrNonWords : {0, 1}) {
    form.GenerateWNWComboBox->setItemIndex(wordsOrNonWords);
    form.GenerateWNWComboBoxChange();
    for (int page = 0; page < form.PageControl->count(); ++page) {
      SCOPED_TRACE("page " + std::to_string(page) + (wordsOrNonWords == 0 ? ", words" : ""));
      std::vector<QWidget*> round = inReadingOrder(reachable(form, page), &form);
      round.insert(round.end(), {form.Output, form.ClearButton, form.AboutButton, form.BitBtn2,
                                 form.BitBtn1, form.PageControl->tabBar()});
      form.PageControl->tabBar()->setFocus();
      EXPECT_EQ(names(focusWalk(static_cast<int>(round.size()), true)), names(round));
      std::vector<QWidget*> back(round.rbegin() + 1, round.rend());
      back.push_back(form.PageControl->tabBar());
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

// How many lines of the pane each of its text lines takes.
std::vector<int> shownLineHeights(OutputMemo* pane) {
  std::vector<int> heights;
  QTextDocument* document = pane->document();
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    document->documentLayout()->blockBoundingRect(block);  // lays the line out
    heights.push_back(block.lineCount());
  }
  return heights;
}

TEST_F(MainFormControlsTest, AtTheMinimumSizeThePagesAndThePaneShareTheWidthAndReportLinesFit) {
  TMainForm& form = start();
  const platform::qt::DesignScale scale = platform::qt::designScale(form.font());
  EXPECT_GE(form.minimumWidth(), scale.width(782));
  EXPECT_GE(form.minimumHeight(), scale.height(582));
  form.resize(form.minimumSize());
  QApplication::processEvents();
  // The pages get 379 and the pane 378 of the window's 782.
  EXPECT_NEAR(form.PageControl->width(), form.width() * 379.0 / 782.0, 4.0);
  EXPECT_NEAR(form.Output->width(), form.width() * 378.0 / 782.0, 4.0);

  // The report of a check and of a search of five letters, each line on one line of the pane.
  form.WordEdit->setLatin1Text("vaues");
  form.WNWComboBox->setItemIndex(1);
  h.mark();
  form.CheckButtonClick();
  const std::vector<std::string> checked = h.newLines();
  ASSERT_GE(checked.size(), 4u);
  form.ClearButtonClick();
  form.OutputLines.appendLine("          +Found nonword which meets specified criteria: vaues");
  form.OutputLines.appendLine("          +Number of neighbors in the CELEX 12");
  form.OutputLines.appendLine("          +Summated type bigram frequency (va-au-ue-es): 123456");
  for (const std::string& line : checked) form.OutputLines.appendLine(line);
  QApplication::processEvents();
  const std::vector<int> heights = shownLineHeights(form.Output);
  EXPECT_EQ(heights, std::vector<int>(heights.size(), 1));
}

TEST_F(MainFormControlsTest, LoweredPanelsDrawTheirFrameOnAllFourSides) {
  TMainForm& form = start();
  for (QFrame* panel : {form.Panel1, form.Panel2}) {
    SCOPED_TRACE(nameOf(panel));
    form.PageControl->setActivePage(form.PageControl->indexOf(panel->parentWidget()));
    QApplication::processEvents();
    const QImage image = panel->grab().toImage();
    const int w = image.width(), h = image.height();
    // The outermost pixel of each side against the panel's face a few pixels within.
    const std::vector<std::pair<QPoint, QPoint>> sides = {{{w / 2, 0}, {w / 2, 5}},
                                                          {{w / 2, h - 1}, {w / 2, h - 6}},
                                                          {{0, h / 2}, {5, h / 2}},
                                                          {{w - 1, h / 2}, {w - 6, h / 2}}};
    for (const auto& [edge, face] : sides) {
      const int contrast =
          std::abs(image.pixelColor(edge).lightness() - image.pixelColor(face).lightness());
      EXPECT_GE(contrast, 24) << edge.x() << "," << edge.y();
    }
  }
}

// The selected tab joins its page: a page shows the tab pane's face, as an empty page of a bare
// page control does, around its group and panel.
TEST_F(MainFormControlsTest, PagesShowTheTabPanesFace) {
  QTabWidget bare;
  auto* empty = new QWidget;
  bare.addTab(empty, "Options");
  bare.resize(300, 200);
  bare.show();
  QApplication::processEvents();
  const std::string pane =
      bare.grab().toImage().pixelColor(empty->mapTo(&bare, QPoint(2, 2))).name().toStdString();

  TMainForm& form = start();
  for (int page = 0; page < form.PageControl->count(); ++page) {
    SCOPED_TRACE(form.PageControl->tabText(page).toStdString());
    form.PageControl->setActivePage(page);
    QApplication::processEvents();
    const QWidget* shown = form.PageControl->widget(page);
    const QImage image = form.grab().toImage();
    for (const QPoint at : {QPoint(2, 2), QPoint(2, shown->height() - 3)})
      EXPECT_EQ(image.pixelColor(shown->mapTo(&form, at)).name().toStdString(), pane);
  }
}

}  // namespace
