#pragma once
// The grid of a ZorIred material's codes for one design method: the code
// grid with the nominal length, the moment worked out from the web width
// and the Holes action.
#include "VeskTimberManufacturedCodeEditorFrame.h"

class TFrameVeskTimberZorIredCodeEditor : public TFrameVeskTimberManufacturedCodeEditor {
  Q_OBJECT
 public:
  explicit TFrameVeskTimberZorIredCodeEditor(QWidget* parent = nullptr);

  QPushButton* btnHoles = nullptr;

  void RefreshControls() override;
  // Opens the hole editor on the current code.
  void ActionEditHoles();

 protected:
  ManufacturedCodeClass* CreateCode() override;
  void CodeChanged(ManufacturedCodeClass* code, bool geometry) override;
  void BeforeFillRow(ManufacturedCodeClass* code) override;
  void UpdateActions() override;
};
