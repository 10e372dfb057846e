#pragma once
// The support actions the elevation writes, asked of the calculation: the
// engine's registration installs them. Without them the lateral reaction
// comes through the engine seam and the others read 0.
#include "VeskCommonTypes.h"

class VeskCompMemberClass;

struct ElevationReactionQueries {
  // kN, factored: across the member at support `reaction` (1-based).
  double (*lateral)(const VeskCompMemberClass& member, LoadAxisTypeSet axis, int lComb, int reaction) = nullptr;
  // kN, factored: the horizontal part of an axially fixed support.
  double (*horizontal)(const VeskCompMemberClass& member, LoadAxisTypeSet axis, int lComb, int reaction) = nullptr;
  // kNm, factored.
  double (*moment)(const VeskCompMemberClass& member, LoadAxisTypeSet axis, int lComb, int reaction) = nullptr;
  // kN, unfactored axial force at the support.
  double (*axial)(const VeskCompMemberClass& member, LoadAxisTypeSet axis, int lComb, int reaction) = nullptr;
};

// Not owned; nullptr puts back the seam-only answers.
void SetElevationReactionQueries(const ElevationReactionQueries* queries);
const ElevationReactionQueries* InstalledElevationReactionQueries();
