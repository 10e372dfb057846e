#pragma once
// The six load-duration factors K1 of a manufactured material for one
// design method. The cells open for entry only while the material uses its
// test K1 for the shear check; each accepted value goes to the material.
#include "VeskBaseEmptyEditor.h"
#include "VeskMaterialTypes.h"
#include "VeskMessages.h"

class TVeskCellGrid;
class TimberMaterialClass;
struct TVeskCellEdit;
struct TVeskCellVerdict;

class TFrameVeskTimberManufacturedCodeK1Editor : public TFrameVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFrameVeskTimberManufacturedCodeK1Editor(QWidget* parent = nullptr);

  TimberMaterialClass* material = nullptr;
  DesignMethodTypeSet markDesignMethod = dmt_PermissibleStress;
  // Data row (1 to 6) of the selected factor.
  int selectedRow = 1;

  TVeskCellGrid* StringGrid = nullptr;

  void RefreshControls() override;
  void ShowFrame() override;
  void FillK1Grid();

 private:
  bool p_Filling = false;
  VeskDimmerSettings p_Dimmer;  // the grid's messages
  TVeskCellVerdict CheckCell(const TVeskCellEdit& edit);
};
