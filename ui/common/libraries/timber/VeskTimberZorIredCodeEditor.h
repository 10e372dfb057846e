#pragma once
// The dialog of a ZorIred material: the manufactured code dialog with the
// ZorIred grids on its two tabs.
#include "VeskTimberManufacturedCodeEditor.h"

class TFormVeskTimberZorIredCodeEditor : public TFormVeskTimberManufacturedCodeEditor {
  Q_OBJECT
 public:
  explicit TFormVeskTimberZorIredCodeEditor(QWidget* parent = nullptr);

 protected:
  TFrameVeskTimberManufacturedCodeEditor* MakeCodeFrame(QWidget* parent) override;
};
