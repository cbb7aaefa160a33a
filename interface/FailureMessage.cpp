/*
 * Words the notice for a failed action: actionOf turns an event's receiver into a phrase, and
 * failureMessage works such a phrase into its text only when memory ran out.
 */
#include "interface/FailureMessage.h"

#include <QAbstractButton>
#include <QObject>
#include <new>

#include "platform/qt/Latin1.h"

std::string failureMessage(const std::exception& error, const std::string& action) {
  // The test is on the dynamic type, so classes derived from std::bad_alloc count too.
  if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr)
    return "Out of memory: " + action + " could not be finished.";
  return error.what();
}

std::string actionOf(const QObject* receiver) {
  if (const auto* button = qobject_cast<const QAbstractButton*>(receiver)) {
    QString caption = button->text();
    // Qt marks a shortcut letter with an ampersand, so "&Run" is quoted as "Run".
    caption.remove(QLatin1Char('&'));
    if (!caption.isEmpty()) return "\"" + platform::qt::toLatin1(caption) + "\"";
  }
  // A box's inner editor has no name of its own; the box it belongs to has.
  for (const QObject* object = receiver; object != nullptr; object = object->parent())
    if (!object->objectName().isEmpty())
      return "the action in " + platform::qt::toLatin1(object->objectName());
  return "the last action";
}
