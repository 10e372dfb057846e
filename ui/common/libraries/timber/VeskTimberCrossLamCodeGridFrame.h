#pragma once
// The grid of a cross-laminated material's panels: the name, nominal width
// and length are typed; depth, layers and every value come from the
// layers, worked out with the methods the panel holds. "..." opens the
// layer editor of the row's panel.
#include "VeskTimberManufacturedCodeEditorFrame.h"

class TFrameVeskTimberCrossLamCodeGrid : public TFrameVeskTimberManufacturedCodeEditor {
  Q_OBJECT
 public:
  explicit TFrameVeskTimberCrossLamCodeGrid(QWidget* parent = nullptr);

  // The layer editor on the row's panel; after OK its values are worked out
  // again.
  void EditLayers(int row);

 protected:
  ManufacturedCodeClass* CreateCode() override;
  void CodeMade(ManufacturedCodeClass* code, bool copy) override;
  void CodeChanged(ManufacturedCodeClass* code, bool geometry) override;
  void ButtonClicked(int row) override { EditLayers(row); }
};
