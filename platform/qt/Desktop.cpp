#include "platform/qt/Desktop.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QLocale>
#include <QUrl>
#include <clocale>
#include <utility>

#include "platform/MessageBox.h"
#include "platform/NumberFormat.h"
#include "platform/ProgramFolder.h"
#include "platform/qt/Latin1.h"

namespace platform::qt {
namespace {

// The static inside the function is built on first use, so the order in which source files are
// initialised does not matter.
std::function<bool(const std::string&)>& addressOpener() {
  static std::function<bool(const std::string&)> opener;
  return opener;
}

}  // namespace

std::string programFolder() {
  // Qt's own answer is a decoded name, empty for a folder whose bytes are not in the desktop's
  // encoding; the executable's link keeps the bytes.
  static const std::string folder = [] {
    std::string unused;
    return platform::findProgramFolder(unused);
  }();
  return folder;
}

void adoptRegionalSettings() {
  std::setlocale(LC_NUMERIC, "C");
  const QString point = QLocale::system().decimalPoint();
  char separator = '.';
  // Only one character with a code from 1 to 255 fits the char passed on. A comma, code 44, is
  // taken; a longer or wider decimal point leaves '.'.
  if (point.size() == 1 && point[0].unicode() > 0 && point[0].unicode() <= 0xFF)
    separator = static_cast<char>(point[0].unicode());
  platform::setDecimalSeparator(separator);
}

void processPendingEvents() {
  QCoreApplication::processEvents();
}

std::string fileAddress(const std::string& pathBytes) {
  // Encoded from the bytes themselves: a name decoded to a QString first would have a byte that
  // is not valid in the desktop's encoding replaced, and the address would lead nowhere.
  static const char* const kHex = "0123456789ABCDEF";
  std::string address = "file://";
  for (const char c : pathBytes) {
    const auto byte = static_cast<unsigned char>(c);
    const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                       (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                       byte == '~' || byte == '/';
    if (plain) {
      address += c;
    } else {
      address += '%';
      address += kHex[byte >> 4];
      address += kHex[byte & 0x0F];
    }
  }
  return address;
}

std::string builtInManualAddress() {
  return fileAddress(programFolder() + platform::kManualFileName);
}

bool openAddress(const std::string& address) {
  if (addressOpener()) return addressOpener()(address);
  // An address that is not ISO 8859-1 text would be a file path in the file system's bytes.
  const QUrl url = QUrl::fromUserInput(fromLatin1(address));
  if (!url.isValid()) return false;
  return QDesktopServices::openUrl(url);
}

void openManual(const std::string& address) {
  if (openAddress(address)) return;
  platform::showMessage(
      "The manual could not be opened: no browser took its address. You can open "
      "it by hand: " +
      address);
}

void setAddressOpener(std::function<bool(const std::string&)> opener) {
  addressOpener() = std::move(opener);
}

}  // namespace platform::qt
