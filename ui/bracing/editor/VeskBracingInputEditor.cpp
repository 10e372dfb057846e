/*
 * Calculates floors after an edit and after undo or redo, then shows the current floor's answer in
 * the bottom panel. Both paths meet in CalculateFloors, which validates the plan and clears the
 * input errors before it calculates, and refreshes the wall rows and the panel last. Without a
 * model it returns before any of this.
 */
#include "VeskBracingInputEditor.h"

#include <QLayout>

#include "VeskBracingFloorData.h"
#include "VeskBracingModel.h"
#include "VeskBracingWallDataResults.h"
#include "VeskDrawingPlane.h"
#include "VeskInputCheck.h"
#include "VeskSystemData.h"

TFrameVeskBracingInputEditor::TFrameVeskBracingInputEditor(QWidget* parent) : TFrameVeskCommonDraftInputEditor(parent) {
  setObjectName(QStringLiteral("FrameVeskBracingInputEditor"));
  ButtonStartPoint->setText(QStringLiteral("&New"));
  ButtonFinishWall->setText(QStringLiteral("&Finish"));
  FrameVeskBracingWallDataResults = new TFrameVeskBracingWallDataresults(PanelInputBottom);
  PanelInputBottom->layout()->addWidget(FrameVeskBracingWallDataResults);
  FrameVeskBracingWallDataResults->hide();
}

void TFrameVeskBracingInputEditor::CalculateMember() { CalculateFloors(false); }

void TFrameVeskBracingInputEditor::DoOnUndoRedo() {
  TFrameVeskCommonDraftInputEditor::DoOnUndoRedo();
  CalculateFloors(true);
}

void TFrameVeskBracingInputEditor::CalculateFloors(bool everyStale) {
  VeskBracingModelClass* m = GetBracingModel();
  if (!m) return;
  m->Validate(nullptr, false, settings());
  ClearInputErrors();
  if (settings() && !settings()->systemData.HoldCalculation) {
    if (VeskBracingFloorDataClass* floor = GetCurrentFloor()) floor->Calculate(settings());
    // A floor already calculated keeps its answer: Calculate returns at once.
    if (everyStale)
      for (int i = 1; i <= m->numberOfFloorData(); ++i) m->GetFloorData(i)->Calculate(settings());
  }
  // Also reached while calculation is held: the rows and the panel must still follow the edit, and
  // a floor left uncalculated then hides its results.
  RecolourWallRows();
  RefreshResults();
}

void TFrameVeskBracingInputEditor::RefreshResults() {
  VeskBracingFloorDataClass* floor = GetCurrentFloor();
  // Set before the return below, so that the panel also disappears when there is no current floor.
  FrameVeskBracingWallDataResults->setVisible(floor && floor->calculated());
  if (!floor) return;
  FrameVeskBracingWallDataResults->setFloorData(GetBracingModel(), floor);
  FrameVeskBracingWallDataResults->InitialiseData(nullptr, jobModel(), settings());
}

bool TFrameVeskBracingInputEditor::canPrintCurrentFloor() const {
  const VeskBracingModelClass* m = GetBracingModel();
  const VeskDrawingPlaneClass* plane = GetCurrentDrawingPlane();
  return m && m->numberOfFloorData() > 0 && plane && plane->planType() == dpt_FloorPlane;
}
