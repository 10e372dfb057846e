/*
 * Builds a floor with walls and optional panels through the bracing model's own create calls,
 * taking panel types and fasteners from the job's library. Failures are recorded with ADD_FAILURE,
 * which does not stop the test, so the function also returns null. A wall or panel type that fails
 * midway leaves the floor and the walls made before it in the job.
 */
#include "JobRoadBracingFloor.h"

#include <gtest/gtest.h>

#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingFastener.h"
#include "VeskBracingFloorData.h"
#include "VeskBracingModel.h"
#include "VeskBracingWallBracing.h"
#include "VeskBracingWallData.h"
#include "VeskModel.h"

VeskBracingFloorDataClass* AddJobRoadBracingFloor(VeskModelClass& job, const VeskSystemDataClass* settings,
                                                  const QString& name, double requiredNS, double requiredEW,
                                                  std::initializer_list<JobRoadBracingWall> walls) {
  auto* bracing = dynamic_cast<VeskBracingModelClass*>(job.bracingModel());
  VeskBracingCommonDataCollectionClass* library = bracing ? bracing->bracingLibrary() : nullptr;
  if (!library) {
    ADD_FAILURE() << "the job has no bracing library";
    return nullptr;
  }
  // The floor editor's Add: the next free name, then what was typed.
  VeskBracingFloorDataClass* floor = bracing->CreateAndAddFloorData();
  const QString next = bracing->GetNextFloorDataName(QStringLiteral("Floor"));
  floor->setName(next);
  floor->setCADFileName(next);
  // A typed name replaces the floor's name but not its CAD file name, which keeps the generated
  // one.
  if (!name.isEmpty()) floor->setName(name);
  floor->setBracingRequiredNS(requiredNS);
  floor->setBracingRequiredEW(requiredEW);
  // May be null; the panels then get neither a group nor a fastener.
  VeskBracingFastenerGroupClass* tieDowns = library->GetFastenerGroup(1);
  for (const JobRoadBracingWall& w : walls) {
    // The plan lies in X and Z with Y at 0: a wall {0, 0, 0, -4000} runs from (0, 0, 0) to (0, 0,
    // -4000).
    CreateNewItemDataType line;
    line.StartPoint = {w.ix, 0, w.iz};
    line.EndPoint = {w.jx, 0, w.jz};
    VeskBracingWallDataClass* wall = bracing->CreateAndAddWallData(line, settings);
    if (!wall) {
      ADD_FAILURE() << "the wall from (" << w.ix << ", " << w.iz << ") is not drawn";
      return nullptr;
    }
    if (!w.panelType) continue;
    VeskBracingCommonWallBracingClass* type = library->GetWallBracingByName(QLatin1String(w.panelType));
    if (!type) {
      ADD_FAILURE() << "the library has no bracing type " << w.panelType;
      return nullptr;
    }
    // The grid's Add, then the panel's cells typed.
    VeskBracingWallBracingClass* panel = wall->CreateAndAddWallBracing();
    panel->setCommonVoid(type);
    // The type is set before the initial data, and the typed values come after it so that they are
    // the ones that stay.
    panel->SetInitialData();
    panel->setLength(w.panelLength);
    panel->setHeight(2400);
    panel->setPositionX(w.panelX);
    panel->setFullHeight(true);
    panel->setFastenerGroup(tieDowns);
    panel->setFastener(tieDowns ? tieDowns->GetFastener(1) : nullptr);
  }
  bracing->CreateAndAddDrawingPlane(dpt_FloorPlane);
  bracing->UpdateWallOutlines();
  return floor;
}
