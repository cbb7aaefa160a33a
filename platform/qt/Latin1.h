// Text crossing between the program (ISO 8859-1 bytes in std::string) and Qt (QString). Program
// text converts both ways without loss; a QString holding characters beyond ISO 8859-1 can be told
// apart before it is narrowed. File names are different: they keep the file system's own bytes.
#pragma once

#include <QString>
#include <string>

namespace platform::qt {

QString fromLatin1(const std::string& text);

// Characters beyond ISO 8859-1 become "?".
std::string toLatin1(const QString& text);

// True when every character of text has a code of 255 or less.
bool fitsLatin1(const QString& text);

// File names from dialogs and for QFile: the bytes the file system uses for the name.
QString fileNameFromBytes(const std::string& bytes);
std::string fileNameToBytes(const QString& name);

}  // namespace platform::qt
