#pragma once
// The dialog of a webbed-beam material: the manufactured code dialog with
// the webbed-beam grids on its two tabs.
#include "VeskTimberManufacturedCodeEditor.h"

class TFormVeskTimberWebbedBeamCodeEditor : public TFormVeskTimberManufacturedCodeEditor {
  Q_OBJECT
 public:
  explicit TFormVeskTimberWebbedBeamCodeEditor(QWidget* parent = nullptr);

 protected:
  TFrameVeskTimberManufacturedCodeEditor* MakeCodeFrame(QWidget* parent) override;
};
