#pragma once
// What the floor data editor lets a floor hold, without a window: the
// ranges of its numbers with their messages, its name (not blank, no other
// floor's, whatever the case), its level (no other floor's) and, on OK,
// its CAD file name (not blank, no other floor's, a valid file name).
// Each check answers the message of its refusal, empty when it passes.
#include <QString>

#include "VeskNumberEntry.h"

class VeskBracingFloorDataClass;
class VeskBracingModelClass;

namespace VeskBracingFloorDataRules {

enum class Field { FloorLevel, WallHeight, FloorDepth, BracingRequiredNS, BracingRequiredEW };
// "The value for Wall height must be between 10 and 5000." and the like;
// finite numbers only, whole millimetres for the first three.
const TVeskNumberRule& Rule(Field field);

QString CheckName(const VeskBracingModelClass& model, const VeskBracingFloorDataClass* floor, const QString& typed);
QString CheckLevel(const VeskBracingModelClass& model, const VeskBracingFloorDataClass* floor, double level);

// OK: the level, then the CAD file name; focusCADFileName tells where the
// focus goes with the refusal.
QString CheckOK(const VeskBracingModelClass& model, const VeskBracingFloorDataClass& floor, double level,
                const QString& cadFileName, bool& focusCADFileName);

}  // namespace VeskBracingFloorDataRules
