// Qt in tests: one QApplication for the whole test program on the offscreen platform, with a
// 1920 x 1080 screen and, beside it, small and scaled ones (offscreen-screen.json beside this
// header; call qtApplication() in a fixture's SetUp or SetUpTestSuite before making a widget),
// modal dialogs answered by the test, and synthetic mouse clicks (sent at once, or posted to
// wait) and key presses. Keys that stand for a person's typing go where a keyboard sends them: to
// the widget that holds the focus (giveFocus, then pressFocusedKey / typeIntoFocus). Header only,
// so that only the test programs that use Qt need it.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <clocale>
#include <functional>

namespace testing_support {

inline QApplication& qtApplication() {
  static QApplication* application = [] {
    // The offscreen platform's own screen, 800 x 600, is smaller than the main window; the
    // windows are tried on a desktop's screen, as large as most users have, which is the
    // primary one.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
      qputenv("QT_QPA_PLATFORM",
              "offscreen:configfile=" TESSAVON_SOURCE_DIR "/tests/support/offscreen-screen.json");
    static int argc = 1;
    static char name[] = "tessavon_tests";
    static char* argv[] = {name, nullptr};
    auto* made = new QApplication(argc, argv);
    // As the program entry does: the C library prints numbers with a point again.
    std::setlocale(LC_NUMERIC, "C");
    return made;
  }();
  return *application;
}

// The screens beside the desktop's, named by what they stand for: "Scaled800x600At125Percent",
// "Scaled800x600At200Percent", "Scaled1366x768At200Percent". Each is as large as that screen is
// in the program's own pixels at that scale (800 x 600 at 200 % holds 400 x 300), which is all a
// window sees of the scale; one process cannot change its scale factor. The platform takes the
// screens in the order of their names and the first as the primary one, so every other name
// sorts after "Desktop". Null for an unknown name.
inline QScreen* screenNamed(const QString& name) {
  for (QScreen* screen : QGuiApplication::screens())
    if (screen->name() == name) return screen;
  return nullptr;
}

// Shows window small near the top left of screen, as an owner whose dialogs open there.
inline void showOn(QWidget* window, QScreen* screen) {
  window->setScreen(screen);
  window->setGeometry(
      QRect(screen->availableGeometry().topLeft() + QPoint(20, 40), QSize(200, 150)));
  window->show();
}

// Calls answer with the next modal widget (a message box, a dialog) once it is shown, from the
// event loop that shows it; answer must close it (for instance close() or done(0)).
inline void answerNextModal(std::function<void(QWidget*)> answer) {
  auto* poll = new QTimer;
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, [poll, answer] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return;
    poll->stop();
    poll->deleteLater();
    answer(modal);
  });
  poll->start();
}

inline void clickAt(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
  const QPointF local(at);
  const QPointF global(widget->mapToGlobal(at));
  QMouseEvent press(QEvent::MouseButtonPress, local, global, button, button, Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, button, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(widget, &release);
}

// A click on the widget's centre that waits to be handled, as one the window system has handed
// over while the program was busy.
inline void postClick(QWidget* widget) {
  const QPointF at(widget->rect().center());
  const QPointF global(widget->mapToGlobal(widget->rect().center()));
  QCoreApplication::postEvent(
      widget, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier));
  QCoreApplication::postEvent(
      widget, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                              Qt::NoModifier));
}

inline void click(QWidget* widget) {
  clickAt(widget, widget->rect().center());
}

inline void pressKey(QWidget* widget, int key, const QString& text = QString(),
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(widget, &release);
}

// Makes the widget's window the active one and puts the focus on the widget, as a click into it
// would; the focus may then rest on whatever the widget hands it to (its focus proxy).
inline void giveFocus(QWidget* widget) {
  QWidget* window = widget->window();
  if (!window->isVisible()) window->show();
  window->activateWindow();
  QApplication::setActiveWindow(window);
  widget->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
}

// A key, or text typed, delivered to the widget that holds the focus, as a keyboard does.
inline void pressFocusedKey(int key, const QString& text = QString(),
                            Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* focused = QApplication::focusWidget();
  if (focused != nullptr) pressKey(focused, key, text, modifiers);
}

inline void typeIntoFocus(const QString& text) {
  for (QChar c : text) pressFocusedKey(0, QString(c));
}

}  // namespace testing_support
