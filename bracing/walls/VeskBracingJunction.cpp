/*
 * Keeps the rows of a junction, one for each face of the meeting wall, and moves them through
 * saving, restoring and pasting. The XML holds just the rows that count as changed, and FixUp
 * fills in the missing faces with default rows, so it has to run after the children are restored.
 * Whether a junction counts as changed depends on its rows as well as on itself.
 */
#include "VeskBracingJunction.h"

#include "VeskOwnedChildren.h"

VESK_CLASS_IMPL(VeskBracingJunctionRowClass, VeskObjectClass)
VESK_CLASS_IMPL(VeskBracingJunctionClass, VeskObjectClass)

// ---- VeskBracingJunctionRowClass ----

VESK_LEVEL_SNAPSHOT(VeskBracingJunctionRowClass, VeskObjectClass, rowData)
VESK_LEVEL_XML_FIELDS(VeskBracingJunctionRowClass, VeskObjectClass, rowData, VeskBracingJunctionRowSaveDataType)

bool VeskBracingJunctionRowClass::hasChanged() const { return VeskObjectClass::hasChanged() || apply(); }

// The face type is copied too, so a target row takes on the face of the source row instead of
// keeping its own.
void VeskBracingJunctionRowClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<VeskBracingJunctionRowClass*>(target);
  if (!to) return;
  to->setDistance(distance());
  to->setApply(apply());
  to->setWallPlaneType(wallPlaneType());
}

// ---- VeskBracingJunctionClass ----

VESK_LEVEL_SNAPSHOT(VeskBracingJunctionClass, VeskObjectClass, junctionData)
VESK_LEVEL_XML_FIELDS(VeskBracingJunctionClass, VeskObjectClass, junctionData, VeskBracingJunctionSaveDataType)

VeskBracingJunctionRowClass* VeskBracingJunctionClass::CreateAndAddJunctionRow() {
  return p_Rows.Add(std::make_unique<VeskBracingJunctionRowClass>(this));
}

// A row that is not in the list leaves the junction unmarked.
void VeskBracingJunctionClass::RemoveJunctionRow(VeskBracingJunctionRowClass* row) {
  if (p_Rows.Remove(row)) SetModified();
}

// The first match wins if two rows share a face; null means that the face has no row.
VeskBracingJunctionRowClass* VeskBracingJunctionClass::FindJunctionRow(WallPlaneTypeSet type) const {
  for (const auto& row : p_Rows)
    if (row->wallPlaneType() == type) return row.get();
  return nullptr;
}

void VeskBracingJunctionClass::SortJunctionRows() {
  // Sorts by the numeric value of the face type, the same order in which FixUp counts.
  p_Rows.Sort([](const VeskBracingJunctionRowClass* a, const VeskBracingJunctionRowClass* b) {
    return a->wallPlaneType() < b->wallPlaneType();
  });
}

void VeskBracingJunctionClass::FixUp() {
  VeskObjectClass::FixUp();
  // Relies on the face types being consecutive values. New rows go behind the existing ones: if
  // only the wpt_BackOut row was restored, it stays first and the others follow until
  // SortJunctionRows is called. A second run adds nothing.
  for (int t = wpt_FrontOut; t <= wpt_BackOut; ++t)
    if (!FindJunctionRow(WallPlaneTypeSet(t))) CreateAndAddJunctionRow()->rowData.WallPlaneType = WallPlaneTypeSet(t);
}

void VeskBracingJunctionClass::SetSelectedState(bool state) {
  for (const auto& row : p_Rows) row->setSelected(state);
}

bool VeskBracingJunctionClass::hasChanged() const {
  if (VeskObjectClass::hasChanged()) return true;
  // One applied row is enough to make the whole junction count as changed.
  for (const auto& row : p_Rows)
    if (row->hasChanged()) return true;
  return false;
}

void VeskBracingJunctionClass::CreateLists() {
  VeskObjectClass::CreateLists();
  p_Rows.Clear();
}

void VeskBracingJunctionClass::SaveItObjects(VeskMemoryStream& stream) {
  VeskSaveItems(p_Rows, stream);
  VeskObjectClass::SaveItObjects(stream);
}

void VeskBracingJunctionClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  for (const auto& row : p_Rows)
    if (row->hasChanged()) row->SaveToXML(writer);
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

void VeskBracingJunctionClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // A child that the row list does not take is handed on to the base class.
  if (!VeskTakeChild(p_Rows, child, this)) VeskObjectClass::RestoreObject(std::move(child));
}

void VeskBracingJunctionClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<VeskBracingJunctionClass*>(target);
  if (!to || to == this) return;
  // Rows are paired by position, not by face: with 4 rows here and 2 in the target, rows 1 and 2
  // are pasted and the rest are ignored.
  const int n = std::min(numberOfJunctionRows(), to->numberOfJunctionRows());
  for (int i = 1; i <= n; ++i) GetJunctionRow(i)->PastePropertiesTo(to->GetJunctionRow(i), true);
}
