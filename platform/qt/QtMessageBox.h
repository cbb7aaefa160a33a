// The real message box behind platform::showMessage: the text, one OK button, modal over the
// active window, with the application's title as its caption.
#pragma once

namespace platform::qt {

// Plugs the Qt message box into platform::setMessageHandler.
void installQtMessageBox();

}  // namespace platform::qt
