#include "VeskBracingFloorDataRules.h"

#include "VeskBracingFloorData.h"
#include "VeskBracingModel.h"
#include "VeskFileUtils.h"

namespace VeskBracingFloorDataRules {

const TVeskNumberRule& Rule(Field field) {
  static const TVeskNumberRule rules[] = {
      TVeskNumberRule::Between(QStringLiteral("Floor level"), -10000, 100000, true),
      TVeskNumberRule::Between(QStringLiteral("Wall height"), 10, 5000, true),
      TVeskNumberRule::Between(QStringLiteral("Floor depth"), 10, 1000, true),
      TVeskNumberRule::Between(QStringLiteral("Bracing required NS"), 0, 5000),
      TVeskNumberRule::Between(QStringLiteral("Bracing required EW"), 0, 5000),
  };
  return rules[int(field)];
}

QString CheckName(const VeskBracingModelClass& model, const VeskBracingFloorDataClass* floor, const QString& typed) {
  const QString name = typed.trimmed();
  if (name.isEmpty()) return QStringLiteral("No floor name has been entered");
  if (model.FloorDataNameAlreadyExists(name, floor))
    return QStringLiteral("The floor name '%1' already exists in the list.").arg(name);
  return {};
}

QString CheckLevel(const VeskBracingModelClass& model, const VeskBracingFloorDataClass* floor, double level) {
  if (model.FloorLevelAlreadyExists(floor, level)) return QStringLiteral("The Floor data on this Level already exists.");
  return {};
}

QString CheckOK(const VeskBracingModelClass& model, const VeskBracingFloorDataClass& floor, double level,
                const QString& cadFileName, bool& focusCADFileName) {
  focusCADFileName = false;
  if (QString level_ = CheckLevel(model, &floor, level); !level_.isEmpty()) return level_;
  focusCADFileName = true;
  const QString name = cadFileName.trimmed();
  if (name.isEmpty()) return QStringLiteral("No CAD file name has been entered");
  if (model.FloorDataCADFileNameAlreadyExists(name, &floor))
    return QStringLiteral("The CAD file name '%1' already exists.\r\nEnter a new CAD file name before continuing.")
        .arg(name);
  // The name becomes a file of the floor's drawing: nothing that leaves its folder.
  QString message;
  if (!CheckFileName(name, QStringLiteral("File name for floor ") + floor.name(), message)) return message;
  focusCADFileName = false;
  return {};
}

}  // namespace VeskBracingFloorDataRules
