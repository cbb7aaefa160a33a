#include "platform/qt/DesignScale.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QScreen>
#include <QString>
#include <QStyle>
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

ScreenFit fitOnScreen(const QSize& designed, const QRect& available, const QMargins& frame) {
  const QSize room = available.size().shrunkBy(frame);
  ScreenFit fit;
  fit.fits = designed.width() <= room.width() && designed.height() <= room.height();
  fit.size = fit.fits ? designed : designed.boundedTo(room);
  const QSize outer = fit.size.grownBy(frame);
  fit.position = fit.fits ? available.topLeft() + QPoint((available.width() - outer.width()) / 2,
                                                         (available.height() - outer.height()) / 2)
                          : available.topLeft();
  return fit;
}

ScreenFit fitOnScreen(const QSize& designed, const QScreen* screen) {
  if (screen == nullptr) return ScreenFit{true, designed, QPoint()};
  return fitOnScreen(designed, screen->availableGeometry(), expectedFrame());
}

QMargins expectedFrame() {
  const QStyle* style = QApplication::style();
  const int border = style->pixelMetric(QStyle::PM_DefaultFrameWidth);
  const int title = style->pixelMetric(QStyle::PM_TitleBarHeight);
  return QMargins(border, title + border, border, border);
}

}  // namespace platform::qt
