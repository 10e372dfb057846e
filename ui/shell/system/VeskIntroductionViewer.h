#pragma once
// The introduction shown at start-up while the settings ask for it.
#include <QCheckBox>
#include <QImage>
#include <QLabel>

#include "VeskBaseEmptyEditor.h"

class TFormVeskIntroductionViewer : public TFormVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFormVeskIntroductionViewer(QWidget* parent = nullptr);
  void InitialiseControls() override;
  QCheckBox* neverShowAgain = nullptr;
  QLabel* picture = nullptr;
  const QImage& image() const { return p_Image; }

 private:
  void Continue();
  QImage p_Image;
};

// The picture of the suite window's background, drawn by the program when
// no picture file is set.
QImage VeskBackgroundLogo(const QSize& size);
// A logo: a vertical gradient with the text centred, its height a divisor of the image's.
QImage VeskGradientLogo(const QSize& size, const QColor& top, const QColor& bottom, const QString& text,
                        int textDivisor);
