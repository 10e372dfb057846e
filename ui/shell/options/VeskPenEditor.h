#pragma once
// Edits one saved pen: colour, line style and thickness, with a sample
// line. Every change goes into the pen at once, so owners that must be able
// to cancel hand the frame a copy and paste it back on OK.
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QSpinBox>

class VeskPenClass;

class TFrameVeskPenEditor : public QFrame {
  Q_OBJECT
 public:
  explicit TFrameVeskPenEditor(QWidget* parent = nullptr);

  VeskPenClass* linePen = nullptr;
  // Shows the pen in the controls without writing anything back.
  void DoOnShow();
  // Opens the colour dialog for the pen's colour (a click on the colour box).
  void PickColour();

  QLabel* pbPenColour = nullptr;
  QComboBox* cbPenStyle = nullptr;
  QSpinBox* sebThickness = nullptr;
  QFrame* pbSample = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowColour();
  bool p_Showing = false;
};
