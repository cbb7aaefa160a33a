/*
 * Registers a handler that shows each message in a modal Qt box and returns when the box is
 * closed.
 */
#include "platform/qt/QtMessageBox.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/MessageBox.h"
#include "platform/qt/Latin1.h"

namespace platform::qt {

void installQtMessageBox() {
  platform::setMessageHandler([](const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(),
                    fromLatin1(text), QMessageBox::Ok, QApplication::activeWindow());
    // Left to itself, Qt guesses the format and could render a message containing angle brackets
    // as rich text.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
  });
}

}  // namespace platform::qt
