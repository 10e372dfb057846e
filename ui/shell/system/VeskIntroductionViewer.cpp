/*
 * Greets the user with a picture, a short text on starting a job and a box to suppress the
 * message. InitialiseControls fills the picture from the settings' file or, failing that, from a
 * drawn gradient logo. Continue writes the box's state back to the settings and closes the dialog
 * as accepted.
 */
#include "VeskIntroductionViewer.h"

#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "VeskLibraryFile.h"
#include "VeskSystemData.h"

QImage VeskGradientLogo(const QSize& size, const QColor& top, const QColor& bottom, const QString& text,
                        int textDivisor) {
  // At least one pixel each way, since QPainter cannot paint on an empty image.
  QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  QPainter p(&image);
  QLinearGradient g(0, 0, 0, image.height());
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.fillRect(image.rect(), g);
  QFont f(QStringLiteral("DejaVu Sans"));
  // The text height is a fraction of the image height but at least 12 pixels: with divisor 8, a
  // height of 160 gives 20, while 80 would give 10 and is raised to 12. A divisor below 1 counts
  // as 1.
  f.setPixelSize(std::max(12, image.height() / std::max(1, textDivisor)));
  f.setBold(true);
  p.setFont(f);
  p.setPen(QColor(0xff, 0xff, 0xff, 0xd0));
  p.drawText(image.rect(), Qt::AlignCenter, text);
  return image;
}

QImage VeskBackgroundLogo(const QSize& size) {
  return VeskGradientLogo(size, QColor(0x1f, 0x3a, 0x5f), QColor(0x6f, 0x8f, 0xb5), QStringLiteral("ZURIruvoz"), 8);
}

TFormVeskIntroductionViewer::TFormVeskIntroductionViewer(QWidget* parent) : TFormVeskBaseEmptyEditor(parent) {
  setWindowTitle(QStringLiteral(" "));
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  picture = new QLabel(this);
  picture->setFixedSize(220, 160);
  top->addWidget(picture);
  auto* text = new QVBoxLayout;
  auto* title = new QLabel(QStringLiteral("ZURIruvoz"), this);
  QFont f = title->font();
  f.setPointSize(f.pointSize() + 6);
  f.setBold(true);
  title->setFont(f);
  text->addWidget(title);
  for (const char* line : {" When running ZURIruvoz for the first time, you will need to create",
                           "a new job.  Fill in all relevant client details and save this data to",
                           "disk when asked.  Once this has been completed you will be able",
                           "to enter and analyse as many members as you wish."})
    text->addWidget(new QLabel(QString::fromLatin1(line), this));
  text->addStretch(1);
  top->addLayout(text);
  layout->addLayout(top);
  auto* bottom = new QHBoxLayout;
  neverShowAgain = new QCheckBox(QStringLiteral("Never show this message again"), this);
  bottom->addWidget(neverShowAgain);
  bottom->addStretch(1);
  auto* cont = new QPushButton(QStringLiteral("Continue"), this);
  cont->setDefault(true);
  bottom->addWidget(cont);
  layout->addLayout(bottom);
  connect(cont, &QPushButton::clicked, this, &TFormVeskIntroductionViewer::Continue);
}

void TFormVeskIntroductionViewer::InitialiseControls() {
  TFormVeskBaseEmptyEditor::InitialiseControls();
  const QString file = veskSystemData() ? veskSystemData()->mainFormBMP() : QString();
  // A raster picture only: an SVG one would open whatever it names.
  p_Image = ReadRasterPicture(file);
  // Drawn at the label's fixed 220 by 160, so the scaling below leaves it unchanged. A picture
  // from a file is stretched to that size without keeping its proportions.
  if (p_Image.isNull()) p_Image = VeskBackgroundLogo(picture->size());
  picture->setPixmap(QPixmap::fromImage(
      p_Image.scaled(picture->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

void TFormVeskIntroductionViewer::Continue() {
  if (veskSystemData()) {
    const bool show = !neverShowAgain->isChecked();
    // The box is the inverse of the stored flag. SetModified is called only on a real change, so
    // pressing Continue with the same choice does not mark the settings as modified.
    if (veskSystemData()->systemData.ShowIntroductionScreen != show) {
      veskSystemData()->systemData.ShowIntroductionScreen = show;
      veskSystemData()->SetModified();
    }
  }
  accept();
}
