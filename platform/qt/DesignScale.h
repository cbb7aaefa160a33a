// The windows' sizes are designed in pixels for an 8-point sans-serif font at 96 dots per inch.
// A DesignScale turns those sizes into sizes for the font in use, wider and taller as its text
// is, so that a window keeps its designed proportions and its texts fit; never smaller than
// designed.
#pragma once

#include <QFont>
#include <QSize>

namespace platform::qt {

struct DesignScale {
  double horizontal = 1.0;
  double vertical = 1.0;

  int width(int designed) const;
  int height(int designed) const;
  QSize size(int designedWidth, int designedHeight) const;
};

DesignScale designScale(const QFont& font);

}  // namespace platform::qt
