// The About box: the program's name and version, the references users are asked to credit (its
// manual and the lexical databases its data come from) and the logo. It is made once at start-up
// and shown modally by "About..." as often as asked; closing hides it. A screen too small for it
// gets it as large as the screen allows, with OK in view and the rest scrolling.
#pragma once

#include <QDialog>
#include <QImage>
#include <cstddef>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class TAboutBox : public QDialog {
  Q_OBJECT
 public:
  explicit TAboutBox(QWidget* owner = nullptr);

  QFrame* Panel1;
  QLabel* Version;
  QPushButton* OKButton;
  QPlainTextEdit* Memo1;
  QFrame* Panel2;
  QLabel* Image1;

  // The decoded logo; a null image when the picture could not be decoded (the box then shows
  // without it).
  const QImage& logo() const { return logo_; }

  // Each showing places the box in the centre of its screen, wherever the main window stands, or
  // at the screen's top left as large as the screen allows where it cannot hold the box.
  void setVisible(bool visible) override;

 private:
  QImage logo_;
  QSize designed_;
};

// The credits, line by line: three blocks of a heading and three lines indented by a tab.
extern const char* const kAboutCredits;

// Decodes a JPEG held in memory into an image; a null image when that fails.
QImage imageFromJpeg(const unsigned char* data, std::size_t size);

// The box the program entry made (null before).
extern TAboutBox* AboutBox;
