#pragma once
// The grid of a webbed-beam material's codes for one design method: the
// name, nominal length and total depth are typed, everything else is
// worked out by the library from the code's parts, which "..." edits.
#include "VeskTimberManufacturedCodeEditorFrame.h"

class TFrameVeskTimberWebbedBeamCodeEditor : public TFrameVeskTimberManufacturedCodeEditor {
  Q_OBJECT
 public:
  explicit TFrameVeskTimberWebbedBeamCodeEditor(QWidget* parent = nullptr);

  // The properties dialog of the row's code; after OK both methods' values
  // are worked out again.
  void StringGridButtonClick(int row);

 protected:
  ManufacturedCodeClass* CreateCode() override;
  void CodeMade(ManufacturedCodeClass* code, bool copy) override;
  void BeforeFillRow(ManufacturedCodeClass* code) override;
  void ButtonClicked(int row) override { StringGridButtonClick(row); }
};
