/*
 * Holds the settings for nogging rows together with a list of rows at given distances, and
 * proposes a distance for the next row. The proposal comes from the rows already there and the
 * edge heights of the wall face found among the ancestors. The wall, opening top and opening
 * bottom rules are registered on the same base class, which does the saving, restoring and pasting
 * of rows.
 */
#include "VeskBracingNoggingRules.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "VeskInterfaceCast.h"
#include "VeskOwnedChildren.h"

VESK_CLASS_IMPL(VeskBracingNoggingRowClass, VeskObjectClass)
VESK_CLASS_IMPL(VeskBracingNoggingRulesClass, VeskObjectClass)
VESK_CLASS_IMPL(VeskBracingWallNoggingRulesClass, VeskBracingNoggingRulesClass)
VESK_CLASS_IMPL(VeskBracingWallOpeningTopNoggingRulesClass, VeskBracingNoggingRulesClass)
VESK_CLASS_IMPL(VeskBracingWallOpeningBottomNoggingRulesClass, VeskBracingNoggingRulesClass)

// ---- VeskBracingNoggingRowClass ----

VESK_LEVEL_SNAPSHOT(VeskBracingNoggingRowClass, VeskObjectClass, rowData)
VESK_LEVEL_XML_FIELDS(VeskBracingNoggingRowClass, VeskObjectClass, rowData, VeskBracingNoggingRowSaveDataType)

void VeskBracingNoggingRowClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  if (auto* to = dynamic_cast<VeskBracingNoggingRowClass*>(target)) to->setDistance(distance());
}

// ---- VeskBracingNoggingRulesClass ----

VESK_LEVEL_SNAPSHOT(VeskBracingNoggingRulesClass, VeskObjectClass, noggingData)
VESK_LEVEL_XML_FIELDS(VeskBracingNoggingRulesClass, VeskObjectClass, noggingData, VeskBracingNoggingRulesSaveDataType)

VeskBracingNoggingRowClass* VeskBracingNoggingRulesClass::CreateAndAddNoggingRow() {
  return p_Rows.Add(std::make_unique<VeskBracingNoggingRowClass>(this));
}

void VeskBracingNoggingRulesClass::RemoveNoggingRow(VeskBracingNoggingRowClass* row) {
  if (p_Rows.Remove(row)) SetModified();
}

// Goes half way from the highest row to the sum of the lower top and the higher bottom edge
// height. With tops at 2400, bottoms at 0 and no rows it gives 1200; with a row at 1200 it gives
// 1800, then 2100. Nothing is added to the list, so the caller creates the row.
std::int32_t VeskBracingNoggingRulesClass::NextNoggingRowDistance() const {
  std::int32_t d = 0;
  // Counting starts at 0, so an empty list, or one with only negative distances, gives 0.
  for (const auto& row : p_Rows) d = std::max(d, row->distance());
  const auto* face = VeskFindAncestorImplementing<IVeskBracingWallFaceHeights>(this);
  if (!face) return d;
  double topStart = 0, topEnd = 0, bottomStart = 0, bottomEnd = 0;
  face->FaceEdgeHeights(topStart, topEnd, bottomStart, bottomEnd);
  // On a sloping face the lower end of the top edge and the higher end of the bottom edge are
  // used.
  const double r = std::nearbyint(std::min(topStart, topEnd) + std::max(bottomStart, bottomEnd));
  // A face without usable heights proposes the highest row again.
  if (!std::isfinite(r) || std::fabs(r) > 1e9) return d;
  // In 64 bits: a file's distance and a wall's height may lie far apart.
  const std::int64_t next = std::int64_t(d) + (std::int64_t(r) - d) / 2;
  return std::int32_t(std::clamp<std::int64_t>(next, INT32_MIN, INT32_MAX));
}

// Compares the settings record with its field defaults; the rows are not asked here.
bool VeskBracingNoggingRulesClass::hasChanged() const {
  return VeskObjectClass::hasChanged() ||
         bracing_rules::DiffersFromDefaults(VeskBracingNoggingRulesSaveDataTypeFields(), noggingData);
}

void VeskBracingNoggingRulesClass::CreateLists() {
  VeskObjectClass::CreateLists();
  p_Rows.Clear();
}

void VeskBracingNoggingRulesClass::SaveItObjects(VeskMemoryStream& stream) {
  VeskSaveItems(p_Rows, stream);
  VeskObjectClass::SaveItObjects(stream);
}

void VeskBracingNoggingRulesClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  // Every row is written, whatever its distance, because nothing here recreates a missing one on
  // loading.
  for (const auto& row : p_Rows) row->SaveToXML(writer);
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

void VeskBracingNoggingRulesClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (!VeskTakeChild(p_Rows, child, this)) VeskObjectClass::RestoreObject(std::move(child));
}

// Rows the target has beyond the source's count stay: 2 rows pasted onto 3 overwrite the first two
// and leave the third.
void VeskBracingNoggingRulesClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<VeskBracingNoggingRulesClass*>(target);
  if (!to || to == this) return;
  to->setApply(apply());
  to->setAlignWith(alignWith());
  to->setEqualSpacing(equalSpacing());
  // This is the stored setting, separate from numberOfNoggingRows, which counts the rows in the
  // list.
  to->setNumberOfRows(numberOfRows());
  for (int i = 1; i <= numberOfNoggingRows(); ++i) {
    // The list raises past its end: a target with fewer rows gets new ones.
    VeskBracingNoggingRowClass* row =
        i <= to->numberOfNoggingRows() ? to->GetNoggingRow(i) : to->CreateAndAddNoggingRow();
    row->setDistance(GetNoggingRow(i)->distance());
  }
}
