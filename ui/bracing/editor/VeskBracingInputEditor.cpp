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

void TFrameVeskBracingInputEditor::CalculateMember() {
  VeskBracingModelClass* m = GetBracingModel();
  if (!m) return;
  m->Validate(nullptr, false, settings());
  ClearInputErrors();
  VeskBracingFloorDataClass* floor = GetCurrentFloor();
  if (floor && settings() && !settings()->systemData.HoldCalculation) floor->Calculate(settings());
  RecolourWallRows();
  RefreshResults();
}

void TFrameVeskBracingInputEditor::RefreshResults() {
  VeskBracingFloorDataClass* floor = GetCurrentFloor();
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
