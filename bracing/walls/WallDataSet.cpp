/*
 * Holds a wall's three names in one record and tests or compares them by kind, either the
 * definition alone or the fastener pair. Pasting goes through the setters, so a copy is stored the
 * same way as a typed name.
 */
#include "WallDataSet.h"

#include "VeskFixedText.h"
#include "VeskOwnedChildren.h"

VESK_CLASS_IMPL(WallDataSetClass, VeskObjectClass)

VESK_LEVEL_SNAPSHOT(WallDataSetClass, VeskObjectClass, dataSet)

void WallDataSetClass::setFastenerGroupName(const QString& value) { VeskStoreText(dataSet.FastenerGroupName, value); }
void WallDataSetClass::setFastenerName(const QString& value) { VeskStoreText(dataSet.FastenerName, value); }
void WallDataSetClass::setWallDefinitionName(const QString& value) { VeskStoreText(dataSet.WallDefinitionName, value); }

bool WallDataSetClass::IsSetFor(WDSTypeSet kind) const {
  if (kind == wds_Definition) return !wallDefinitionName().isEmpty();
  // Every kind but wds_Definition lands here, and one of the two names suffices.
  return !fastenerGroupName().isEmpty() || !fastenerName().isEmpty();
}

bool WallDataSetClass::IsSameAs(const WallDataSetClass& other, WDSTypeSet kind) const {
  if (kind == wds_Definition) return VeskSameText(wallDefinitionName(), other.wallDefinitionName());
  // Group and fastener must both match; the definition name plays no part.
  return VeskSameText(fastenerGroupName(), other.fastenerGroupName()) &&
         VeskSameText(fastenerName(), other.fastenerName());
}

void WallDataSetClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<WallDataSetClass*>(target);
  // The base paste has already run for a target of another class.
  if (!to) return;
  to->setFastenerGroupName(fastenerGroupName());
  to->setFastenerName(fastenerName());
  to->setWallDefinitionName(wallDefinitionName());
}
