#pragma once
// Requests and settings for the plan's editing operations.
#include "BracingPlanFixture.h"
#include "VeskBracingSystemData.h"
#include "VeskSystemData.h"

namespace bracing_test {

// A plan point (x, -z) at floor level 0.
inline TPoint3D PlanPoint(float x, float z) { return {x, 0, z}; }

inline CreateNewItemDataType DrawnLine(const TPoint3D& a, const TPoint3D& b, bool continuous = false) {
  CreateNewItemDataType r;
  r.StartPoint = a;
  r.EndPoint = b;
  r.Continuous = continuous;
  return r;
}

struct MinimumLengthSettings {
  explicit MinimumLengthSettings(int minimum) {
    settings.bracingSystemData()->bracingData.MinimumItemLength = minimum;
  }
  VeskSystemDataClass settings{nullptr};
};

inline bool NodeInModel(const VeskBracingModelClass& model, const VeskNodeClass* node) {
  for (int i = 1; i <= model.numberOfNodes(); ++i)
    if (model.GetNode(i) == node) return true;
  return false;
}

}  // namespace bracing_test
