/*
 * Empties the event queue while an event filter on the application swallows input, so waiting
 * clicks and keys do not reach a window and other waiting events are delivered as usual. The guard
 * class does this from its destructor, for code that wants it at the end of a scope.
 */
#include "platform/qt/HeldInput.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <exception>

namespace platform::qt {
namespace {

class InputSwallower : public QObject {
 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::NonClientAreaMouseButtonPress:
      case QEvent::NonClientAreaMouseButtonRelease:
      case QEvent::NonClientAreaMouseButtonDblClick:
      case QEvent::Wheel:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::Shortcut:
      case QEvent::InputMethod:
      case QEvent::TouchBegin:
      case QEvent::TouchUpdate:
      case QEvent::TouchEnd:
      case QEvent::TabletPress:
      case QEvent::TabletRelease:
      case QEvent::ContextMenu:
        return true;
      default:
        return false;
    }
  }
};

}  // namespace

void discardHeldInput() {
  QCoreApplication* application = QCoreApplication::instance();
  if (application == nullptr) return;
  InputSwallower swallower;
  application->installEventFilter(&swallower);
  // A round trip to the window system first, so that input made up to this moment has arrived;
  // sync() then runs what waits.
  if (qobject_cast<QGuiApplication*>(application) != nullptr) QGuiApplication::sync();
  QCoreApplication::processEvents();
  application->removeEventFilter(&swallower);
}

HeldInputDiscarder::HeldInputDiscarder() : exceptionsAtStart_(std::uncaught_exceptions()) {}

HeldInputDiscarder::~HeldInputDiscarder() {
  // Compared with the count at construction, not with zero: a guard made while another exception
  // is already unwinding starts at 1, and ending at 1 still means that its own scope was left
  // normally.
  if (std::uncaught_exceptions() == exceptionsAtStart_) discardHeldInput();
}

}  // namespace platform::qt
