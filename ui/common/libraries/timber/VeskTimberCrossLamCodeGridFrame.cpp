/*
 * Keeps a panel's calculated values in step with its layers and sizes. New and copied panels are
 * prepared in CodeMade; a geometry change and an accepted layer edit both end in RecalculateWith,
 * using the panel's own perpendicular method. EditLayers then refreshes the row and tells the
 * owner through onCodeSelected.
 */
#include "VeskTimberCrossLamCodeGridFrame.h"

#include "TimberCrossLamCode.h"
#include "TimberMaterial.h"
#include "VeskCellGrid.h"
#include "VeskTimberCrossLamCodeLayerEditor.h"

TFrameVeskTimberCrossLamCodeGrid::TFrameVeskTimberCrossLamCodeGrid(QWidget* parent)
    : TFrameVeskTimberManufacturedCodeEditor(parent, VeskCodeGridKind::cgk_CrossLam) {
  setObjectName(QStringLiteral("FrameVeskTimberCrossLamCodeGrid"));
}

ManufacturedCodeClass* TFrameVeskTimberCrossLamCodeGrid::CreateCode() { return material->CreateAndAddCrossLamCode(); }

void TFrameVeskTimberCrossLamCodeGrid::CodeMade(ManufacturedCodeClass* code, bool copy) {
  auto* panel = static_cast<TimberCrossLamCodeClass*>(code);
  if (copy)
    panel->FixUp();
  else
    panel->UpdateDefaultMaterialData(veskSystemData());
}

void TFrameVeskTimberCrossLamCodeGrid::CodeChanged(ManufacturedCodeClass* code, bool geometry) {
  // With the methods the panel holds and the caption names, not a fixed one.
  auto* panel = dynamic_cast<TimberCrossLamCodeClass*>(code);
  if (geometry && panel) panel->RecalculateWith(panel->PNMethodType());
}

void TFrameVeskTimberCrossLamCodeGrid::EditLayers(int row) {
  auto* panel = dynamic_cast<TimberCrossLamCodeClass*>(CodeOfRow(row));
  if (!panel || !materialCode) return;
  StringGrid->SelectCell(row, GridColumn(0));
  // Set by hand after SelectCell, so the frame's current code is the row's panel whatever the
  // selection change did.
  materialCode = panel;
  TFormVeskTimberCrossLamCodeLayerEditor layers(this);
  layers.materialCollection = materialCollection;
  layers.crossLamCode = panel;
  // After a cancel nothing is recalculated and the row is not redrawn here.
  if (RunCodeDialog(layers) != QDialog::Accepted) return;
  panel->RecalculateWith(panel->PNMethodType());
  FillCodeRow(row, panel);
  if (onCodeSelected) onCodeSelected();
}
