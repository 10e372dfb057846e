#pragma once
// The selection of one bay view: the wind direction, the kind of pressure,
// the surface being drawn and where the bay lies among its neighbours.
// Filled by the caller and completed by the bay views; never stored.
#include <cstdint>

#include "ViviDaviConstants.h"

struct ViviDaviSelectRec {
  WallTypeSet WallType = wt_A;  // the results are those of direction WallType + 1
  WindForceTypeSet ForceType = wft_LSStrength;
  BuildingLocationTypeSet LocationType = blt_WindWall;
  RoofTypeSet RoofType = rt_Hip;
  bool IncludeAlternatives = false;
  bool IncludeInternals = false;
  bool ShowRackingForce = false;
  bool DrawAllResults = false;
  bool DrawLessDistance = false;
  bool DrawSideView = false;  // positions along the width, else along the length
  bool IsVerticalBay = false;
  bool HasBayBefore = false;
  bool HasBayAfter = false;
  std::int32_t BayDistance = 0;     // mm
  std::int32_t BeforeDistance = 0;  // mm, 0 when none
  std::int32_t AfterDistance = 0;   // mm; without a bay after, the building's extent
};
