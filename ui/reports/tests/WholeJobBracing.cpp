#include "WholeJobBracing.h"

#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingFastener.h"
#include "VeskBracingFloorData.h"
#include "VeskBracingModel.h"
#include "VeskBracingWallBracing.h"
#include "VeskBracingWallData.h"
#include "VeskModel.h"

void AddBracingFloor(VeskModelClass& job) {
  auto* bracing = dynamic_cast<VeskBracingModelClass*>(job.bracingModel());
  VeskBracingCommonDataCollectionClass* library = bracing ? bracing->bracingLibrary() : nullptr;
  if (!library) return;
  VeskBracingFloorDataClass* floor = bracing->CreateAndAddFloorData();
  floor->setName(QStringLiteral("Ground"));
  // Plan (x, y) is (X, -Z), drawn as the plan draws walls.
  auto line = [](float ix, float iz, float jx, float jz) {
    CreateNewItemDataType r;
    r.StartPoint = {ix, 0, iz};
    r.EndPoint = {jx, 0, jz};
    return r;
  };
  VeskBracingFastenerGroupClass* tieDowns = library->GetFastenerGroup(1);
  for (const CreateNewItemDataType& wall :
       {line(0, 0, 0, -4000), line(6000, 0, 6000, -4000), line(0, 0, 6000, 0), line(0, -4000, 6000, -4000)}) {
    VeskBracingWallDataClass* w = bracing->CreateAndAddWallData(wall, nullptr);
    if (!w) continue;
    VeskBracingWallBracingClass* panel = w->CreateAndAddWallBracing();
    panel->setCommonVoid(library->GetWallBracingByName(QStringLiteral("Timber braces")));
    panel->setLength(1200);
    panel->setHeight(2400);
    panel->setPositionX(100);
    panel->setFullHeight(true);
    panel->setFastenerGroup(tieDowns);
    panel->setFastener(tieDowns ? tieDowns->GetFastener(1) : nullptr);
  }
  floor->setBracingRequiredNS(6.3);
  floor->setBracingRequiredEW(4.0);
  bracing->CreateAndAddDrawingPlane(dpt_FloorPlane);
  bracing->UpdateWallOutlines();
}

bool SelectBracingWall(VeskModelClass& job) {
  auto* bracing = dynamic_cast<VeskBracingModelClass*>(job.bracingModel());
  VeskBracingWallDataClass* wall = bracing && bracing->numberOfWallData() > 0 ? bracing->GetWallData(1) : nullptr;
  if (!wall || wall->numberOfWallBracings() == 0) return false;
  wall->SetSelectedState(true);
  wall->SetLabelSelectedState(true);
  wall->GetWallBracing(1)->setSelected(true);
  wall->GetWallBracing(1)->SetLabelSelectedState(true);
  bracing->setCurrentWallData(wall);
  return true;
}

bool BracingWallSelected(const VeskModelClass& job) {
  const auto* bracing = dynamic_cast<const VeskBracingModelClass*>(job.bracingModel());
  return bracing && bracing->numberOfWallData() > 0 && bracing->GetWallData(1)->selected();
}
