#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "interface/JpegPicture.h"
#include "interface/LogoPicture.h"
#include "interface/about.h"
#include "platform/qt/DesignScale.h"
#include "tests/support/QtApp.h"

namespace {

class AboutBoxTest : public ::testing::Test {
 protected:
  QApplication& application = testing_support::qtApplication();  // before any widget
};

TEST_F(AboutBoxTest, ShowsNameLogoAndCredits) {
  TAboutBox box;
  EXPECT_EQ(box.windowTitle(), "About");
  EXPECT_EQ(box.Version->text(), "Tessavon 1.0");
  EXPECT_EQ(box.OKButton->text(), "OK");
  EXPECT_TRUE(box.OKButton->isDefault());
  ASSERT_FALSE(box.logo().isNull());
  EXPECT_EQ(box.logo().size(), QSize(192, 192));
  EXPECT_FALSE(box.Image1->pixmap().isNull());
  EXPECT_LE(box.Image1->pixmap().width(), 193);

  const QStringList lines = box.Memo1->toPlainText().split('\n');
  // Three blocks of a heading and three indented lines, with an empty line between blocks: 3 * 4 +
  // 2 = 14. The test stops here on another size because the indexes below rely on it.
  ASSERT_EQ(lines.size(), 14);
  const std::vector<int> headings = {0, 5, 10};
  const std::vector<QString> titles = {
      "+Manual:", "+Dutch, English and German Data:", "+French Data:"};
  for (size_t block = 0; block < headings.size(); ++block) {
    EXPECT_EQ(lines[headings[block]], titles[block]);
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(lines[headings[block] + i].startsWith('\t'));
  }
  EXPECT_TRUE(lines[4].isEmpty());
  EXPECT_TRUE(lines[9].isEmpty());
  EXPECT_TRUE(box.Memo1->toPlainText().contains("www.lexique.org"));
  EXPECT_TRUE(box.Memo1->toPlainText().contains("CC BY-SA 4.0"));
}

TEST_F(AboutBoxTest, ClosesByOkAndShowsTheSameContentsAgain) {
  TAboutBox box;
  // The same object is shown twice, so anything the first closing changed would show in the second
  // round.
  for (int showing = 0; showing < 2; ++showing) {
    testing_support::answerNextModal([&](QWidget*) { box.OKButton->click(); });
    EXPECT_EQ(box.exec(), QDialog::Accepted);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.Version->text(), "Tessavon 1.0");
  }
}

TEST_F(AboutBoxTest, ShowsCentredOnTheScreenWhereverItsOwnerStands) {
  QWidget owner;
  owner.setGeometry(0, 0, 200, 150);
  owner.show();
  TAboutBox box(&owner);
  QPoint centre;
  testing_support::answerNextModal([&](QWidget*) {
    centre = box.geometry().center();
    box.OKButton->click();
  });
  box.exec();
  const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
  // The box is centred with the frame a window manager is expected to put around it; this
  // platform puts no title bar above it, so the box stands higher by up to half of one.
  EXPECT_LE(std::abs(centre.x() - screenCentre.x()), 4);
  EXPECT_LE(std::abs(centre.y() - screenCentre.y()), platform::qt::expectedFrame().top() / 2 + 4);
}

struct ScreenCase {
  const char* screen;
  bool designedSize;  // the screen holds the box as designed
};

void PrintTo(const ScreenCase& c, std::ostream* out) {
  *out << c.screen;
}

class AboutBoxOnScreenTest : public ::testing::TestWithParam<ScreenCase> {
 protected:
  QApplication& application = testing_support::qtApplication();
};

// A screen too small for the box, as a small one at 125 % or 200 % is, gets a box no larger than
// it, with OK in view and the rest scrolled into view as needed; one large enough shows it whole.
TEST_P(AboutBoxOnScreenTest, LiesInsideTheScreenWithOkInViewAndThePanelReachable) {
  QScreen* screen = testing_support::screenNamed(GetParam().screen);
  ASSERT_NE(screen, nullptr);
  QWidget owner;
  testing_support::showOn(&owner, screen);
  TAboutBox box(&owner);
  QRect inside, ok;
  QSize panel, shown;
  testing_support::answerNextModal([&](QWidget*) {
    inside = box.geometry();
    ok = QRect(box.OKButton->mapTo(&box, QPoint()), box.OKButton->size());
    panel = box.Panel1->size();
    // The part of the panel in view, and what scrolling brings into view besides.
    shown = box.Panel1->visibleRegion().boundingRect().size();
    if (const QScrollArea* area = box.findChild<QScrollArea*>())
      shown += QSize(area->horizontalScrollBar()->maximum(), area->verticalScrollBar()->maximum());
    box.OKButton->click();
  });
  EXPECT_EQ(box.exec(), QDialog::Accepted);

  // The box's inside: its frame is the window manager's, as wide as it makes it.
  EXPECT_TRUE(screen->availableGeometry().contains(inside))
      << inside.x() << "," << inside.y() << " " << inside.width() << " x " << inside.height();
  EXPECT_TRUE(QRect(QPoint(), inside.size()).contains(ok));
  EXPECT_GE(shown.width(), panel.width());
  EXPECT_GE(shown.height(), panel.height());
  if (GetParam().designedSize) {
    EXPECT_GE(box.width(), 675);
    EXPECT_GE(box.height(), 282);
    EXPECT_EQ(shown, panel);  // nothing to scroll
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, AboutBoxOnScreenTest,
                         ::testing::Values(ScreenCase{"Desktop", true},
                                           ScreenCase{"Scaled800x600At125Percent", false},
                                           ScreenCase{"Scaled800x600At200Percent", false},
                                           ScreenCase{"Scaled1366x768At200Percent", true}),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) {
                           return std::string(info.param.screen);
                         });

TEST(JpegPictureTest, DecodesTheLogoAndRefusesBrokenPicturesWithoutEnding) {
  DecodedPicture picture;
  ASSERT_TRUE(decodeJpeg(kLogoJpeg, kLogoJpegSize, picture));
  EXPECT_EQ(picture.width, 192);
  EXPECT_EQ(picture.height, 192);
  // Three bytes to a pixel, rows without padding: 110592 bytes.
  EXPECT_EQ(picture.rgb.size(), 192u * 192u * 3u);

  const std::string notAPicture = "this is not a picture at all";
  EXPECT_FALSE(decodeJpeg(reinterpret_cast<const unsigned char*>(notAPicture.data()),
                          notAPicture.size(), picture));
  // The picture still held the logo from the successful call, so a refused one has to empty it.
  EXPECT_TRUE(picture.rgb.empty());
  EXPECT_FALSE(decodeJpeg(kLogoJpeg, 200, picture));  // cut short inside the header
  EXPECT_FALSE(decodeJpeg(nullptr, 0, picture));
  EXPECT_TRUE(imageFromJpeg(kLogoJpeg, 100).isNull());
}

}  // namespace
