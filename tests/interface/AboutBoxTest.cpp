/*
 * Checks the About dialog's texts and logo, its closing by OK and its place on the screen, then
 * feeds the JPEG decoder whole and broken data. The contents are read without showing the dialog,
 * so they must be in place once it is constructed. exec() blocks until the dialog closes, so the
 * tests that call it first queue an action with answerNextModal that clicks OK from inside.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <string>
#include <vector>

#include "interface/JpegPicture.h"
#include "interface/LogoPicture.h"
#include "interface/about.h"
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
  // The owner stands in the corner with its centre near (100, 75), so a box centred on its owner
  // would miss the middle of an ordinary screen.
  owner.setGeometry(0, 0, 200, 150);
  owner.show();
  TAboutBox box(&owner);
  QPoint centre;
  testing_support::answerNextModal([&](QWidget*) {
    // Read while the box is open, since its place counts as the user sees it.
    centre = box.geometry().center();
    box.OKButton->click();
  });
  box.exec();
  const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
  // A few pixels of the window frame aside.
  EXPECT_LE((centre - screenCentre).manhattanLength(), 8);
}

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
