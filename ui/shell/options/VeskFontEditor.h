#pragma once
// Shows one saved font (colour, name in its own face, size) and changes it
// through the font dialog. The font is written at once, so owners that must
// be able to cancel hand the frame a copy and paste it back on OK.
#include <QFrame>
#include <QLabel>
#include <QPushButton>

class VeskFontClass;

class TFrameVeskFontEditor : public QFrame {
  Q_OBJECT
 public:
  explicit TFrameVeskFontEditor(QWidget* parent = nullptr);

  VeskFontClass* font = nullptr;
  void DoOnShow();
  // "&Font": the font dialog loaded from the font; accepted, it becomes the font.
  void btnSelectFontClick();

  QLabel* pbPenColour = nullptr;
  QLabel* LabelFontName = nullptr;
  QLabel* LabelFontSize = nullptr;
  QPushButton* btnSelectFont = nullptr;
};
