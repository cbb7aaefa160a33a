/*
 * These free functions connect the windows to the desktop. Their one piece of shared state is a
 * replaceable opener, which openAddress asks before it turns to Qt. The manual's address is built
 * in steps, from the program's folder to a path to a file URL.
 */
#include "platform/qt/Desktop.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QLocale>
#include <QUrl>
#include <clocale>
#include <utility>

#include "platform/NumberFormat.h"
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
  return fileNameToBytes(QCoreApplication::applicationDirPath()) + "/";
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
  return toLatin1(QUrl::fromLocalFile(fileNameFromBytes(pathBytes)).toString(QUrl::FullyEncoded));
}

std::string builtInManualAddress() {
  return fileAddress(programFolder() + "manual.html");
}

bool openAddress(const std::string& address) {
  if (addressOpener()) return addressOpener()(address);
  // An address that is not ISO 8859-1 text would be a file path in the file system's bytes.
  const QUrl url = QUrl::fromUserInput(fromLatin1(address));
  if (!url.isValid()) return false;
  return QDesktopServices::openUrl(url);
}

void setAddressOpener(std::function<bool(const std::string&)> opener) {
  addressOpener() = std::move(opener);
}

}  // namespace platform::qt
