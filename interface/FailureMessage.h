// What a person is told when an action fails with an exception that its handler did not catch:
// the exception's own message, except for a lack of memory, whose "std::bad_alloc" tells them
// nothing; that message says what could not be finished.
#pragma once

#include <exception>
#include <string>

class QObject;

// action: what was being done, as the person knows it ("\"Run batch file!\"", "a step of the
// start-up").
std::string failureMessage(const std::exception& error, const std::string& action);

// What an event on the receiver stands for: a button's caption in quotes, else the name of the
// nearest control that has one; "the last action" when there is none.
std::string actionOf(const QObject* receiver);
