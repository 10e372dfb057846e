#pragma once
// What the framing passes of walls and openings share: the kind sets their
// nearest-member searches use and whole millimetres.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "VeskBracingConstants.h"

namespace bracing_studs {

constexpr WallStudKinds kJunctions = StudKinds({wst_Junction});
constexpr WallStudKinds kVertical =
    StudKinds({wst_Common, wst_CommonStart, wst_CommonEnd, wst_Junction, wst_JambLeft, wst_JambRight});
constexpr WallStudKinds kCommon = StudKinds({wst_Common, wst_CommonStart, wst_CommonEnd});
constexpr WallStudKinds kJambs = StudKinds({wst_JambLeft, wst_JambRight});
constexpr WallStudKinds kTopBoundaries = StudKinds({wst_JambLeft, wst_JambRight, wst_TopJack});
constexpr WallStudKinds kBottomBoundaries = StudKinds({wst_JambLeft, wst_JambRight, wst_BottomJack});
constexpr WallStudKinds kLintelEnds =
    StudKinds({wst_User, wst_Common, wst_CommonStart, wst_CommonEnd, wst_Junction, wst_JambLeft, wst_JambRight});

// Nearest, halves to even, held within the 32-bit range.
inline std::int32_t Rounded(double x) { return std::int32_t(std::clamp(std::nearbyint(x), -2e9, 2e9)); }

}  // namespace bracing_studs

class VeskBracingModelClass;
// Framing runs while one lives (see VeskBracingModelClass::BeginFraming).
class FramingRun {
 public:
  explicit FramingRun(VeskBracingModelClass& model, bool keepMarks = false);
  ~FramingRun();
  FramingRun(const FramingRun&) = delete;
  FramingRun& operator=(const FramingRun&) = delete;

 private:
  VeskBracingModelClass& p_Model;
};
