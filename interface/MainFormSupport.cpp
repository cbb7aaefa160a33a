#include "interface/MainFormSupport.h"

#include <QScrollArea>

#include "engine/DataFiles.h"
#include "engine/LexicalCodes.h"
#include "engine/NumberText.h"
#include "platform/MessageBox.h"
#include "platform/NumberFormat.h"
#include "platform/qt/Controls.h"
#include "platform/qt/Latin1.h"

namespace mainform {

using platform::qt::Edit;

QString latin1(const char* text) {
  return QString::fromLatin1(text);
}

int languageCode(const QString& text) {
  if (text == QLatin1String(dataFiles::languageName(Dutch))) return Dutch;
  if (text == QLatin1String(dataFiles::languageName(English))) return English;
  if (text == QLatin1String(dataFiles::languageName(French))) return French;
  if (text == QLatin1String(dataFiles::languageName(German))) return German;
  return 0;
}

bool typedText(const Edit* box, const char* boxName, std::string& text) {
  if (!platform::qt::fitsLatin1(box->text())) {
    platform::showMessage(std::string("the text in \"") + boxName +
                          "\" holds characters that Tessavon cannot use (only ISO 8859-1 text is "
                          "accepted)");
    return false;
  }
  text = box->latin1Text();
  return true;
}

bool refuse(const char* message) {
  platform::showMessage(message);
  return false;
}

std::string frequencyText(float value) {
  return platform::trim(floatToText3(value));
}

namespace {

// After a reader has refused a box on a page that is not shown, that page comes forward. A box
// the word / non-word choice has greyed out is still read, so it is enabled again, with its
// spinner, whose arrows would otherwise do nothing in it: the user can always reach and correct
// what was refused, and the page is not locked on a box nobody can edit. The choice greys them
// again at its next change.
void revealRefusedBox(Edit* box) {
  platform::qt::PageControl* pages = nullptr;
  for (QWidget* w = box->parentWidget(); w != nullptr && pages == nullptr; w = w->parentWidget())
    pages = qobject_cast<platform::qt::PageControl*>(w);
  if (pages != nullptr) {
    for (QWidget* w = box; w != nullptr; w = w->parentWidget()) {
      const int index = pages->indexOf(w);
      if (index < 0) continue;
      if (index != pages->activePage()) pages->setActivePage(index);
      break;
    }
  }
  box->setEnabled(true);
  for (auto* spinner :
       box->parentWidget()->findChildren<platform::qt::UpDown*>(Qt::FindDirectChildrenOnly))
    if (spinner->associate() == box) spinner->setEnabled(true);
  if (box->isEnabled()) {
    box->selectAll();
    box->setFocus();
  }
  // On a screen too small for the window the page scrolls: the box is scrolled into view.
  for (QWidget* w = box->parentWidget(); w != nullptr; w = w->parentWidget()) {
    if (auto* area = qobject_cast<QScrollArea*>(w)) {
      area->ensureWidgetVisible(box);
      break;
    }
  }
}

template <typename Target, typename Bound>
bool readChecked(bool (*reader)(Target*, QLineEdit*, ComparisonMode, Bound, std::string),
                 Target* target, Edit* box, ComparisonMode mode, Bound bound, const char* name) {
  if (reader(target, box, mode, bound, name)) return true;
  revealRefusedBox(box);
  return false;
}

}  // namespace

bool readInt(int* t, Edit* e, ComparisonMode m, int b, const char* n) {
  return readChecked(readIntEdit, t, e, m, b, n);
}
bool readLong(int* t, Edit* e, ComparisonMode m, int b, const char* n) {
  return readChecked(readLongEdit, t, e, m, b, n);
}
bool readUnsigned(std::uint32_t* t, Edit* e, ComparisonMode m, int b, const char* n) {
  return readChecked(readUnsignedEdit, t, e, m, b, n);
}
bool readFloat(float* t, Edit* e, ComparisonMode m, float b, const char* n) {
  return readChecked(readFloatEdit, t, e, m, b, n);
}
bool checkInt(int* t, Edit* e, ComparisonMode m, int b, const char* n) {
  return readChecked(checkIntEdit, t, e, m, b, n);
}
bool checkUnsigned(std::uint32_t* t, Edit* e, ComparisonMode m, int b, const char* n) {
  return readChecked(checkUnsignedEdit, t, e, m, b, n);
}
bool checkFloat(float* t, Edit* e, ComparisonMode m, float b, const char* n) {
  return readChecked(checkFloatEdit, t, e, m, b, n);
}

}  // namespace mainform
