#pragma once
// What the drawing plane editor lets a plane hold, without a window: its
// name (not blank, no other plane's, whatever the case) and the rule that
// every floor level that had a floor plane keeps one, checked whenever a
// floor plane's type or height changed.
#include <QString>

#include "VeskDrawingPlane.h"

class VeskBracingModelClass;

namespace VeskDrawingPlaneRules {

// "Floor plane", "XY plane", .. "User defined plane for item".
QString TypeName(DrawingPlaneTypeSet type);

QString CheckName(const VeskBracingModelClass& model, const VeskDrawingPlaneClass* plane, const QString& typed);

// The plane was a floor plane of type wasType at height wasY and is now
// of type nowType at nowY: the refusal when no floor plane is left at wasY.
QString CheckFloorPlaneKept(const VeskBracingModelClass& model, DrawingPlaneTypeSet wasType, double wasY,
                            DrawingPlaneTypeSet nowType, double nowY);

}  // namespace VeskDrawingPlaneRules
