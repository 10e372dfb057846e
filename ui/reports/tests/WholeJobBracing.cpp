#include "WholeJobBracing.h"

#include "JobRoadBracingFloor.h"

void AddBracingFloor(VeskModelClass& job) {
  AddJobRoadBracingFloor(job, nullptr, QStringLiteral("Ground"), 6.3, 4.0,
                         {{0, 0, 0, -4000, "Timber braces", 1200, 100},
                          {6000, 0, 6000, -4000, "Timber braces", 1200, 100},
                          {0, 0, 6000, 0, "Timber braces", 1200, 100},
                          {0, -4000, 6000, -4000, "Timber braces", 1200, 100}});
}
