// What the windows need of the desktop around them: the program's folder, the user's regional
// decimal separator, the event loop, and the desktop's browser for an address. Addresses go to
// the browser through Qt's desktop services, never through a shell.
#pragma once

#include <functional>
#include <string>

namespace platform::qt {

// The folder of the executable with a trailing "/", as the file system's bytes; empty when it
// cannot be found (the program entry refuses to start then, platform/ProgramFolder.h says why).
std::string programFolder();

// To call right after the QApplication is constructed: Qt sets LC_NUMERIC from the user's
// locale, which would change how the C library prints numbers; it goes back to "C", and the
// program's regional decimal separator is taken from the system locale instead.
void adoptRegionalSettings();

// Lets the waiting events of the windows run (repaints, clicks), as a long job does at each step.
void processPendingEvents();

// A file's address for the browser ("file:///..."), from an absolute path in the file system's
// bytes: every byte but "/" and the unreserved characters of RFC 3986 is percent-encoded, so
// that the address is plain ASCII and names the file whatever its bytes.
std::string fileAddress(const std::string& pathBytes);

// The manual that comes with the program, "manual.html" in the program's folder.
std::string builtInManualAddress();

// Hands an address (a web address, a file URL or a path) to the desktop's browser; false when it
// could not be handed over.
bool openAddress(const std::string& address);

// Opens the manual at address in the desktop's browser. When no browser takes it (a desktop
// without one, say), a message box names the address, so that the person can open it by hand.
void openManual(const std::string& address);

// Tests replace the browser; an empty function restores it.
void setAddressOpener(std::function<bool(const std::string&)> opener);

}  // namespace platform::qt
