/*
 * Gives a job a rectangular braced floor, and marks its first wall as selected so that a test can
 * later ask whether it still is.
 */
#include "WholeJobBracing.h"

#include "JobRoadBracingFloor.h"
#include "VeskBracingModel.h"
#include "VeskBracingWallBracing.h"
#include "VeskBracingWallData.h"
#include "VeskModel.h"

// The four walls close a 6000 by 4000 rectangle, each with a 1200 long panel. The result is
// dropped, as a failure is already recorded in the test.
void AddBracingFloor(VeskModelClass& job) {
  AddJobRoadBracingFloor(job, nullptr, QStringLiteral("Ground"), 6.3, 4.0,
                         {{0, 0, 0, -4000, "Timber braces", 1200, 100},
                          {6000, 0, 6000, -4000, "Timber braces", 1200, 100},
                          {0, 0, 6000, 0, "Timber braces", 1200, 100},
                          {0, -4000, 6000, -4000, "Timber braces", 1200, 100}});
}

// Checks for a wall with a panel before touching anything, so false means the job is unchanged.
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

// Looks at wall 1, the one SelectBracingWall marks, and not at its label, its panel or the current
// wall.
bool BracingWallSelected(const VeskModelClass& job) {
  const auto* bracing = dynamic_cast<const VeskBracingModelClass*>(job.bracingModel());
  return bracing && bracing->numberOfWallData() > 0 && bracing->GetWallData(1)->selected();
}
