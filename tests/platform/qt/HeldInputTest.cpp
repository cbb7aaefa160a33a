// Input that waits while a handler holds the thread is dropped at its end; other events run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/qt/HeldInput.h"
#include "tests/support/QtApp.h"

namespace {

// Counts the events of one kind that reach it.
class Recorder : public QObject {
 public:
  int received = 0;

 protected:
  bool event(QEvent* e) override {
    if (e->type() != QEvent::User) return QObject::event(e);
    ++received;
    return true;
  }
};

using testing_support::postClick;

class HeldInputTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing_support::qtApplication(); }
  void SetUp() override {
    auto* layout = new QVBoxLayout(&window);
    button = new QPushButton("Run", &window);
    edit = new QLineEdit(&window);
    layout->addWidget(button);
    layout->addWidget(edit);
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.show();
    QApplication::processEvents();
  }

  QWidget window;
  QPushButton* button = nullptr;
  QLineEdit* edit = nullptr;
};

// The first click is a run; meanwhile the person clicks twice more and types into the box that
// holds the focus, and a non-input event waits too. Only the non-input event runs afterwards.
TEST_F(HeldInputTest, InputWaitingAtTheEndOfARunIsDropped) {
  int runs = 0;
  Recorder other;
  QObject::connect(button, &QPushButton::clicked, [&] {
    if (++runs > 1) return;
    const platform::qt::HeldInputDiscarder discarder;
    postClick(button);
    postClick(button);
    QCoreApplication::postEvent(
        edit, new QKeyEvent(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x")));
    QCoreApplication::postEvent(&other, new QEvent(QEvent::User));
  });
  testing_support::giveFocus(edit);
  testing_support::click(button);
  QApplication::processEvents();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(edit->text().toStdString(), "");
  EXPECT_EQ(other.received, 1);

  // Input after the run is taken as ever.
  postClick(button);
  testing_support::pressFocusedKey(Qt::Key_Y, QStringLiteral("y"));
  QApplication::processEvents();
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(edit->text().toStdString(), "y");
}

}  // namespace
