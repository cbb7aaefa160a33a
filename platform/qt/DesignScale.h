// The windows' sizes are designed in pixels for an 8-point sans-serif font at 96 dots per inch.
// A DesignScale turns those sizes into sizes for the font in use, wider and taller as its text
// is, so that a window keeps its designed proportions and its texts fit; never smaller than
// designed. A window whose scaled size the screen cannot hold opens as large as the screen allows.
#pragma once

#include <QFont>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QScreen;

namespace platform::qt {

struct DesignScale {
  double horizontal = 1.0;
  double vertical = 1.0;

  int width(int designed) const;
  int height(int designed) const;
  QSize size(int designedWidth, int designedHeight) const;
};

DesignScale designScale(const QFont& font);

// Where and how large a window opens: at its designed size, centred in the screen's available
// area, where that area holds it with its frame; else as large as the area holds, at its top left,
// and what does not fit scrolls. Sizes are the window's inside; frame is the room the window
// manager's decorations take around it.
struct ScreenFit {
  bool fits = true;
  QSize size;
  QPoint position;  // of the frame's top left
};
ScreenFit fitOnScreen(const QSize& designed, const QRect& available, const QMargins& frame);

// The same on a screen, with the frame a window manager is expected to give the window; without a
// screen the window keeps its designed size and has no place to take.
ScreenFit fitOnScreen(const QSize& designed, const QScreen* screen);

// The room a window manager's frame takes around a window, as far as it can be told before the
// window is shown: a title bar above and a thin border around.
QMargins expectedFrame();

}  // namespace platform::qt
