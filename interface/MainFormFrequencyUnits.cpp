// Switching the frequency bounds between log and raw frequencies per million.
#include <cmath>

#include "interface/MainForm.h"
#include "interface/MainFormSupport.h"
#include "platform/qt/Controls.h"

using namespace mainform;

namespace {

// A raw frequency of 0 has no logarithm; -9999.9 stands for it.
float rawToLog(float raw) {
  // A raw 100 gives 2, while 0 and anything negative give -9999.9. That value lies above the
  // -10000 limit used below, so it can be read back, and 10 to that power underflows to 0 again.
  return raw > 0 ? std::log10(raw) : -9999.9f;
}

}  // namespace

void TMainForm::LogRawFrequencyComboBoxChange() {
  const int index = LogRawFrequencyComboBox->currentIndex();
  // RawFrequencyShown records the unit the edits are in now, so choosing the unit already shown
  // converts nothing. It changes only after both bounds are converted.
  if (index == 1 && !RawFrequencyShown) {
    float minimum = 0;
    // A log must lie between -10000 and 5, both excluded, which keeps raw values below 100000.
    if (!readFloat(&minimum, MinCelexEdit, ComparisonMode::higherThan, -10000.0f,
                   "minimum log celex frequency") ||
        !checkFloat(&minimum, MinCelexEdit, ComparisonMode::lessThan, 5.0f,
                    "minimum log celex frequency")) {
      // The edits still hold logs, so the list goes back to agree with them.
      LogRawFrequencyComboBox->setItemIndex(0);
      return;
    }
    MinCelexEdit->setLatin1Text(frequencyText(std::pow(10.0f, minimum)));
    float maximum = 0;
    if (!readFloat(&maximum, MaxCelexEdit, ComparisonMode::higherThan, -10000.0f,
                   "maximum log celex frequency") ||
        !checkFloat(&maximum, MaxCelexEdit, ComparisonMode::lessThan, 5.0f,
                    "maximum log celex frequency")) {
      // The minimum is already raw at this point. It is turned back so that both edits stay in one
      // unit.
      float raw = 0;
      readFloat(&raw, MinCelexEdit, ComparisonMode::higherOrEqual, 0.0f, "minimum celex frequency");
      MinCelexEdit->setLatin1Text(frequencyText(rawToLog(raw)));
      LogRawFrequencyComboBox->setItemIndex(0);
      return;
    }
    MaxCelexEdit->setLatin1Text(frequencyText(std::pow(10.0f, maximum)));
    RawFrequencyShown = true;
  } else if (index == 0 && RawFrequencyShown) {
    float minimum = 0;
    if (!readFloat(&minimum, MinCelexEdit, ComparisonMode::higherOrEqual, 0.0f,
                   "minimum celex frequency")) {
      LogRawFrequencyComboBox->setItemIndex(1);
      return;
    }
    MinCelexEdit->setLatin1Text(frequencyText(rawToLog(minimum)));
    float maximum = 0;
    if (!readFloat(&maximum, MaxCelexEdit, ComparisonMode::higherOrEqual, 0.0f,
                   "maximum celex frequency")) {
      // The same undo in the other direction: the minimum returns from log to raw.
      float log = 0;
      readFloat(&log, MinCelexEdit, ComparisonMode::higherThan, -10000.0f,
                "minimum log celex frequency");
      MinCelexEdit->setLatin1Text(frequencyText(std::pow(10.0f, log)));
      LogRawFrequencyComboBox->setItemIndex(1);
      return;
    }
    MaxCelexEdit->setLatin1Text(frequencyText(rawToLog(maximum)));
    RawFrequencyShown = false;
  }
}
