/*
 * Builds the credits dialog once and fits it anew to the screen at each showing. The constructor
 * lays out the panel inside a scrolling area, decodes the logo through imageFromJpeg and records
 * the full size in designed_. setVisible later starts from that stored size, so the constructor
 * must finish measuring before the first showing.
 */
#include "interface/about.h"

#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "interface/JpegPicture.h"
#include "interface/LogoPicture.h"
#include "platform/qt/Controls.h"
#include "platform/qt/DesignScale.h"

// Holds no ownership: main owns the box and sets this back to null before destroying it.
TAboutBox* AboutBox = nullptr;

const char* const kAboutCredits =
    "+Manual:\n"
    "\tTessavon 1.0: words and non-words to order for Dutch,\n"
    "\tEnglish, German and French. Its manual, manual.html,\n"
    "\tcomes with the program (the \"Manual\" button).\n"
    "\n"
    "+Dutch, English and German Data:\n"
    "\tThe CELEX lexical database (CD-ROM, 1995).\n"
    "\tLinguistic Data Consortium, University of Pennsylvania.\n"
    "\tLemma frequency files, converted at first use.\n"
    "\n"
    "+French Data:\n"
    "\tLexique, version 3.83: a lexical database of French.\n"
    "\tAvailable at www.lexique.org.\n"
    "\tDistributed under the licence CC BY-SA 4.0.";

QImage imageFromJpeg(const unsigned char* data, std::size_t size) {
  DecodedPicture picture;
  if (!decodeJpeg(data, size, picture)) return QImage();
  // The row length is given because QImage otherwise expects rows padded to four bytes: 5 pixels
  // take 15 bytes here, not 16.
  QImage image(picture.rgb.data(), picture.width, picture.height, picture.width * 3,
               QImage::Format_RGB888);
  return image.copy();  // the pixels above go with the DecodedPicture
}

// Members are initialised in the order the class declares them, so Panel1 must stay declared
// before Version, Memo1 and Panel2, and Panel2 before Image1; otherwise a child gets an unset
// parent pointer.
TAboutBox::TAboutBox(QWidget* owner)
    : QDialog(owner),
      Panel1(new QFrame(this)),
      Version(new QLabel("Tessavon 1.0", Panel1)),
      OKButton(new QPushButton("OK", this)),
      Memo1(new QPlainTextEdit(Panel1)),
      Panel2(new QFrame(Panel1)),
      Image1(new QLabel(Panel2)) {
  setWindowTitle("About");
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setModal(true);

  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel1->setLineWidth(2);
  Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Panel2->setFixedSize(193, 193);
  Memo1->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);

  Memo1->setReadOnly(true);
  Memo1->setPlainText(QString::fromLatin1(kAboutCredits));
  Memo1->setTabStopDistance(QFontMetricsF(Memo1->font()).horizontalAdvance(QLatin1Char(' ')) * 4);
  // Room for every line of the credits in this platform's font, at least the designed size.
  const QFontMetrics metrics(Memo1->font());
  // The credits have 14 lines, and the height allows 15 plus 12 pixels: a line spacing of 17 gives
  // 267, while 12 gives 192 and the floor of 193 applies.
  Memo1->setMinimumSize(std::max(441, metrics.horizontalAdvance(QString(58, 'n'))),
                        std::max(193, metrics.lineSpacing() * 15 + 12));
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);

  logo_ = imageFromJpeg(kLogoJpeg, kLogoJpegSize);
  auto* pictureLayout = new QVBoxLayout(Panel2);
  pictureLayout->setContentsMargins(2, 2, 2, 2);
  pictureLayout->addWidget(Image1);
  Image1->setAlignment(Qt::AlignCenter);
  if (!logo_.isNull()) {
    // Panel2's 193 pixels less the 2-pixel margin on each side; a 300 by 100 logo becomes 189 by
    // 63.
    const QSize room(189, 189);
    Image1->setPixmap(
        QPixmap::fromImage(logo_.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
  }

  auto* inner = new QHBoxLayout;
  inner->addWidget(Panel2, 0, Qt::AlignTop);
  inner->addWidget(Memo1, 1);
  auto* panelLayout = new QVBoxLayout(Panel1);
  panelLayout->setContentsMargins(8, 8, 8, 8);
  panelLayout->addWidget(Version);
  panelLayout->addLayout(inner);

  OKButton->setDefault(true);
  OKButton->setAutoDefault(true);
  OKButton->setMinimumSize(75, 25);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(OKButton);
  // The panel scrolls in a box smaller than designed; OK stays below it, in view.
  auto* panelHolder = new QWidget(this);
  QScrollArea* panelArea = platform::qt::fillWithScrollingArea(panelHolder, Panel1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->addWidget(panelHolder, 1);
  layout->addLayout(buttons);

  // Designed with room for the whole panel; each showing then sizes the box for its screen.
  panelArea->setMinimumSize(Panel1->minimumSizeHint());
  // Must be read while the area's minimum still covers the whole panel, or the hint would leave
  // part of it to scrolling.
  const QSize hint = sizeHint();
  designed_ = QSize(std::max(675, hint.width()), std::max(282, hint.height()));
  // Lifted again so that the area can shrink and scroll in a smaller box.
  panelArea->setMinimumSize(0, 0);
  setFixedSize(designed_);
}

void TAboutBox::setVisible(bool visible) {
  // Fits only when going from hidden to shown, and from designed_ rather than the current size, so
  // one showing on a small screen does not shrink later ones.
  if (visible && !isVisible()) {
    const QScreen* shown = screen();
    const platform::qt::ScreenFit fit = platform::qt::fitOnScreen(designed_, shown);
    setFixedSize(fit.size);
    if (shown != nullptr) move(fit.position);
  }
  QDialog::setVisible(visible);
}
