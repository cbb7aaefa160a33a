// The message box: one text, one OK button, returning when the user has closed it. The core
// calls showMessage; the window plugs in a real dialog, tests plug in a recorder.
#pragma once

#include <functional>
#include <string>

namespace platform {

using MessageHandler = std::function<void(const std::string& text)>;

void showMessage(const std::string& text);

// Replaces the handler; an empty handler restores the default, which writes the text to stderr
// so that a headless run never blocks.
void setMessageHandler(MessageHandler handler);

}  // namespace platform
