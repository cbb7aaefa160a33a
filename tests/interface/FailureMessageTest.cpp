/*
 * Checks that actionOf describes the widget an action came from by its caption or name, and that
 * failureMessage uses this description for std::bad_alloc but passes on the text of another
 * exception.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <new>
#include <stdexcept>

#include "interface/FailureMessage.h"
#include "tests/support/QtApp.h"

namespace {

class FailureMessageTest : public ::testing::Test {
 protected:
  void SetUp() override { testing_support::qtApplication(); }
};

// A lack of memory says what could not be finished; any other failure keeps its own message.
TEST_F(FailureMessageTest, SaysWhatRanOutOfMemory) {
  QWidget form;
  form.setObjectName("MainForm");
  // The "&" marks the shortcut key and must not appear in the message.
  auto* run = new QPushButton("Run batch &file!", &form);
  auto* box = new QComboBox(&form);
  box->setObjectName("CommandComboBox");
  box->setEditable(true);
  auto* unnamed = new QWidget();
  const std::bad_alloc outOfMemory;
  EXPECT_EQ(failureMessage(outOfMemory, actionOf(run)),
            "Out of memory: \"Run batch file!\" could not be finished.");
  // The inner edit has no name set here; the combo box around it supplies one.
  EXPECT_EQ(failureMessage(outOfMemory, actionOf(box->lineEdit())),
            "Out of memory: the action in CommandComboBox could not be finished.");
  EXPECT_EQ(failureMessage(outOfMemory, actionOf(unnamed)),
            "Out of memory: the last action could not be finished.");
  EXPECT_EQ(failureMessage(std::runtime_error("Unable to write to x"), actionOf(run)),
            "Unable to write to x");
  // It was created without a parent, so nothing else deletes it.
  delete unnamed;
}

}  // namespace
