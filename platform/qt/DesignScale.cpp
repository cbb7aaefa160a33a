#include "platform/qt/DesignScale.h"

#include <QFontMetricsF>
#include <QString>
#include <algorithm>
#include <cmath>

namespace platform::qt {

namespace {

// In the designed font a line of text is 13 pixels high and this sentence, a line of the
// first-use window, is 260 pixels wide.
constexpr double kDesignedLineHeight = 13.0;
constexpr double kDesignedSentenceWidth = 260.0;
const char* const kSentence = "Please complete the following steps in order to prepare ";

}  // namespace

int DesignScale::width(int designed) const {
  return static_cast<int>(std::lround(designed * horizontal));
}

int DesignScale::height(int designed) const {
  return static_cast<int>(std::lround(designed * vertical));
}

QSize DesignScale::size(int designedWidth, int designedHeight) const {
  return QSize(width(designedWidth), height(designedHeight));
}

DesignScale designScale(const QFont& font) {
  const QFontMetricsF metrics(font);
  DesignScale scale;
  scale.horizontal = std::max(
      1.0, metrics.horizontalAdvance(QString::fromLatin1(kSentence)) / kDesignedSentenceWidth);
  scale.vertical = std::max(1.0, metrics.height() / kDesignedLineHeight);
  return scale;
}

}  // namespace platform::qt
