// The small helpers the main window's sources share: Latin-1 captions, the language boxes' codes,
// the typed text of an edit box and the edit readers that bring a refused box into view.
#pragma once

#include <QString>
#include <cstdint>
#include <string>

#include "interface/EditReaders.h"

namespace platform::qt {
class Edit;
}

namespace mainform {

QString latin1(const char* text);

// The language code of an item of the language boxes; 0 for any other text.
int languageCode(const QString& text);

// The core's text of an edit box. A text that ISO 8859-1 cannot hold is refused with a message
// naming the box, rather than stored with characters lost.
bool typedText(const platform::qt::Edit* box, const char* boxName, std::string& text);

// Shows the message and returns false.
bool refuse(const char* message);

// A frequency bound as the edits show it: three decimals, without the blanks of the field.
std::string frequencyText(float value);

// The edit readers of the window: after a refusal the box is brought into view.
bool readInt(int* t, platform::qt::Edit* e, ComparisonMode m, int b, const char* n);
bool readLong(int* t, platform::qt::Edit* e, ComparisonMode m, int b, const char* n);
bool readUnsigned(std::uint32_t* t, platform::qt::Edit* e, ComparisonMode m, int b, const char* n);
bool readFloat(float* t, platform::qt::Edit* e, ComparisonMode m, float b, const char* n);
bool checkInt(int* t, platform::qt::Edit* e, ComparisonMode m, int b, const char* n);
bool checkUnsigned(std::uint32_t* t, platform::qt::Edit* e, ComparisonMode m, int b, const char* n);
bool checkFloat(float* t, platform::qt::Edit* e, ComparisonMode m, float b, const char* n);

}  // namespace mainform
