#include "VeskDrawingPlaneRules.h"

#include <cmath>

#include "VeskBracingModel.h"

namespace VeskDrawingPlaneRules {

QString TypeName(DrawingPlaneTypeSet type) {
  static const char* const names[] = {"Floor plane",  "XY plane",           "XZ plane",
                                      "YZ plane",     "User defined plane", "User defined plane for item"};
  return type <= dpt_UserDefinedItem ? QLatin1String(names[type]) : QString();
}

QString CheckName(const VeskBracingModelClass& model, const VeskDrawingPlaneClass* plane, const QString& typed) {
  const QString name = typed.trimmed();
  if (name.isEmpty()) return QStringLiteral("No plane name has been entered");
  if (model.DrawingPlaneNameAlreadyExists(name, plane))
    return QStringLiteral("The plane name '%1' already exists in the list.").arg(name);
  return {};
}

QString CheckFloorPlaneKept(const VeskBracingModelClass& model, DrawingPlaneTypeSet wasType, double wasY,
                            DrawingPlaneTypeSet nowType, double nowY) {
  const bool typeChanged = nowType != wasType;
  // A floor plane moved to another level leaves its level as bare as one
  // turned into another type.
  if (wasType != dpt_FloorPlane || (!typeChanged && std::fabs(nowY - wasY) <= 1e-6)) return {};
  if (model.FindDrawingPlaneOnHeight(dpt_FloorPlane, wasY)) return {};
  const QString kept = QStringLiteral("For application to work correctly we need at least one '%1' with Y = %2.")
                           .arg(TypeName(wasType), QString::number(wasY, 'g'));
  if (!typeChanged) return kept;
  return QStringLiteral("You have changed plane type from '%1' to '%2'.\r\n")
             .arg(TypeName(wasType), TypeName(nowType)) +
         kept;
}

}  // namespace VeskDrawingPlaneRules
