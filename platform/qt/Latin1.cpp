/*
 * Program text crosses to and from QString with its explicit length, so a zero byte inside it does
 * not cut it short, while file names go through QFile's own encoding.
 */
#include "platform/qt/Latin1.h"

#include <QByteArray>
#include <QFile>

namespace platform::qt {

QString fromLatin1(const std::string& text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::string toLatin1(const QString& text) {
  const QByteArray bytes = text.toLatin1();
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

bool fitsLatin1(const QString& text) {
  // A character beyond 0xFFFF is stored as two surrogates, both far above 0xFF, so it is rejected
  // too. Empty text fits.
  for (QChar c : text)
    if (c.unicode() > 0xFF) return false;
  return true;
}

QString fileNameFromBytes(const std::string& bytes) {
  return QFile::decodeName(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string fileNameToBytes(const QString& name) {
  const QByteArray bytes = QFile::encodeName(name);
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

}  // namespace platform::qt
