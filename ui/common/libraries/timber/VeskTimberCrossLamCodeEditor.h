#pragma once
// The dialog of a cross-laminated material: its panels on both tabs, the
// K1, bearing, K12 and CHI tables and the note, without F't web boxes. The
// caption names the methods of the selected panel.
#include "VeskTimberManufacturedCodeEditor.h"

class TFormVeskTimberCrossLamCodeEditor : public TFormVeskTimberManufacturedCodeEditor {
  Q_OBJECT
 public:
  explicit TFormVeskTimberCrossLamCodeEditor(QWidget* parent = nullptr);

  void InitialiseControls() override;
  void UpdateCaption();

 protected:
  TFrameVeskTimberManufacturedCodeEditor* MakeCodeFrame(QWidget* parent) override;
};
