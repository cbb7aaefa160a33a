/*
 * Shows a message through the platform seam and reads the real Qt box that appears, checking its
 * text and its single button.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>

#include "platform/MessageBox.h"
#include "platform/qt/QtMessageBox.h"
#include "tests/support/QtApp.h"

using namespace platform::qt;

namespace {

class QtMessageBoxTest : public ::testing::Test {
 protected:
  void SetUp() override { testing_support::qtApplication(); }
};

TEST_F(QtMessageBoxTest, MessageBoxShowsTheTextWithOneOk) {
  installQtMessageBox();
  QString shown;
  int buttons = 0;
  // Set up first, because showMessage waits until the box is answered; the click on Ok lets it
  // return.
  testing_support::answerNextModal([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    shown = box->text();
    buttons = static_cast<int>(box->buttons().size());
    box->button(QMessageBox::Ok)->click();
  });
  // The byte E9 is Latin-1 and must appear as the same letter that UTF-8 writes as C3 A9.
  platform::showMessage("could not open caf\xE9.mfi");
  platform::setMessageHandler(nullptr);
  EXPECT_EQ(shown, QString::fromUtf8("could not open caf\xC3\xA9.mfi"));
  EXPECT_EQ(buttons, 1);
}

}  // namespace
