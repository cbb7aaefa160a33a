// Where and how large a window opens on a screen that holds it and on one that does not.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/qt/DesignScale.h"

namespace {

using platform::qt::fitOnScreen;
using platform::qt::ScreenFit;

struct FitCase {
  const char* name;
  QRect available;
  bool fits;
  QSize size;
  QPoint position;
};

void PrintTo(const FitCase& c, std::ostream* out) {
  *out << c.name;
}

class ScreenFitTest : public ::testing::TestWithParam<FitCase> {};

// The main window's size at this font (1012 x 625), with a title bar of 24 and a border of 1.
TEST_P(ScreenFitTest, OpensAtTheDesignedSizeOrAsLargeAsTheScreenAllows) {
  const FitCase& c = GetParam();
  const ScreenFit fit = fitOnScreen(QSize(1012, 625), c.available, QMargins(1, 25, 1, 1));
  EXPECT_EQ(fit.fits, c.fits);
  EXPECT_EQ(fit.size, c.size);
  EXPECT_EQ(fit.position, c.position);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenFitTest,
    ::testing::Values(
        // Centred: (1920 - 1014) / 2 and (1040 - 651) / 2.
        FitCase{"Desktop", QRect(0, 0, 1920, 1040), true, QSize(1012, 625), QPoint(453, 194)},
        FitCase{"ExactlyLargeEnough", QRect(0, 0, 1014, 651), true, QSize(1012, 625), QPoint(0, 0)},
        // 1280 x 800 at 150 %: 853 x 533 for the window and its frame.
        FitCase{"LaptopAt150Percent", QRect(0, 0, 853, 533), false, QSize(851, 507), QPoint(0, 0)},
        FitCase{"OnlyTooLow", QRect(0, 0, 1280, 600), false, QSize(1012, 574), QPoint(0, 0)},
        // A panel along the top edge: the window opens below it.
        FitCase{"BelowAPanel", QRect(0, 32, 1024, 480), false, QSize(1012, 454), QPoint(0, 32)}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

}  // namespace
