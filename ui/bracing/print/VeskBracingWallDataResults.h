#pragma once
// The current floor's racking results under the bracing window's input
// grids: one line per check point, then each direction's verdict in black
// (sufficient) or red (more bracing required).
#include <QGroupBox>
#include <QLabel>
#include <QTableWidget>

#include "VeskBaseEmptyEditor.h"
#include "VeskBracingPrintRules.h"

class VeskBracingFloorDataClass;
class VeskBracingModelClass;

class TFrameVeskBracingWallDataresults : public TFrameVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFrameVeskBracingWallDataresults(QWidget* parent = nullptr);

  VeskBracingFloorDataClass* floorData() const { return p_FloorData; }
  // The floor shown and the model whose check points it reads.
  void setFloorData(VeskBracingModelClass* model, VeskBracingFloorDataClass* floor);
  void RefreshControls() override;
  // What the controls show, as last filled.
  const BracingFloorResults& results() const { return p_Results; }

  QGroupBox* gbMain = nullptr;
  QTableWidget* StringGrid = nullptr;
  QFrame* PanelLabels = nullptr;
  QLabel *ForceLabelNS = nullptr, *ForceLabel2NS = nullptr, *ForceLabel3NS = nullptr;
  QLabel *ForceLabelEW = nullptr, *ForceLabel2EW = nullptr, *ForceLabel3EW = nullptr;

 private:
  void ShowDirection(const BracingDirectionResult& result, QLabel* first, QLabel* second, QLabel* third);

  VeskBracingModelClass* p_Model = nullptr;
  VeskBracingFloorDataClass* p_FloorData = nullptr;
  BracingFloorResults p_Results;
};
