/*
 * Keeps the plan, raised floor and storeys of an enclosed building, and turns older forms of the
 * data into storeys. The levels are the source of the building's height: the total is summed from
 * them on each call, and the stored Height serves only to make a first level when reading ends
 * without one. Loading therefore runs in a fixed order: the attributes or the old record first,
 * then the scaling to millimetres, then FixUp. Range checks use the sum, so they make sense only
 * after that.
 */
#include "ViviDaviBuildingData.h"

#include "TWindInputData.h"
#include "VeskXMLWriter.h"
#include "ViviDaviStore.h"
#include "ViviDaviValidation.h"

VESK_CLASS_IMPL(ViviDaviBuildingDataClass, VeskObjectClass)

ViviDaviBuildingDataClass::ViviDaviBuildingDataClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  // Padding too: equal records give equal snapshot bytes.
  ResetRecordBytes(buildingData, [](auto& r) { ViviDaviBuildingDataSaveDataTypeFields().ResetToDefaults(&r); });
}

void ViviDaviBuildingDataClass::setLength(double value) { VIVIDAVI_SET_REAL(buildingData.Length, value); }
void ViviDaviBuildingDataClass::setWidth(double value) { VIVIDAVI_SET_REAL(buildingData.Width, value); }
void ViviDaviBuildingDataClass::setFaciaDepth(double value) { VIVIDAVI_SET_REAL(buildingData.FaciaDepth, value); }
void ViviDaviBuildingDataClass::setElevated(bool value) { ViviDaviSetValue(*this, buildingData.Elevated, value); }
void ViviDaviBuildingDataClass::setElevatedHeightAB(double value) {
  VIVIDAVI_SET_REAL(buildingData.ElevatedHeightAB, value);
}
void ViviDaviBuildingDataClass::setElevatedHeightBC(double value) {
  VIVIDAVI_SET_REAL(buildingData.ElevatedHeightBC, value);
}
void ViviDaviBuildingDataClass::setElevatedHeightCD(double value) {
  VIVIDAVI_SET_REAL(buildingData.ElevatedHeightCD, value);
}
void ViviDaviBuildingDataClass::setElevatedHeightDA(double value) {
  VIVIDAVI_SET_REAL(buildingData.ElevatedHeightDA, value);
}

double ViviDaviBuildingDataClass::totalHeight() const {
  // The sum is taken afresh each time, so no stored total can fall behind the levels. Two storeys
  // of 2400 with a 300 floor under the second give 5100.
  double total = 0;
  for (const auto& level : p_LevelList) total += level->height() + level->floorDepth();
  return total;
}

ViviDaviBuildingLevelDataClass* ViviDaviBuildingDataClass::GetLevelData(int i) const {
  return i >= 1 && i <= p_LevelList.count() ? p_LevelList.GetItem(i) : nullptr;
}

ViviDaviBuildingLevelDataClass* ViviDaviBuildingDataClass::CreateAndAddLevelData() {
  auto* level = p_LevelList.Add(std::make_unique<ViviDaviBuildingLevelDataClass>(this));
  // The new level is last in the list, so the count is its 1-based number.
  level->setNumber(p_LevelList.count());
  level->setName(GetNextLevelDataName(QStringLiteral("Level")));
  // A new level starts at its default height of 2400 with no floor depth, which raises the total
  // height at once, so the calculation has to be redone.
  SetModified();
  SetToCalculate();
  return level;
}

QString ViviDaviBuildingDataClass::GetNextLevelDataName(const QString& name) const {
  return ViviDaviNextName(p_LevelList, name);
}

bool ViviDaviBuildingDataClass::LevelDataNameAlreadyExists(const QString& name,
                                                           const ViviDaviBuildingLevelDataClass* skip) const {
  return ViviDaviNameTaken(p_LevelList, name, skip);
}

void ViviDaviBuildingDataClass::RemoveLevelData(ViviDaviBuildingLevelDataClass* level) {
  // The marks are set only when a level really left the list.
  if (!p_LevelList.Remove(level)) return;
  SetModified();
  SetToCalculate();
}

bool ViviDaviBuildingDataClass::Validate(bool showError) const {
  // The raised floor's heights count only for a raised floor.
  const bool raised = elevated();
  // The order of the entries decides which problem the user sees first. A building without levels
  // has a total height of 0 and fails the 1000 minimum, so FixUp has to come before this check. A
  // leftover raised-floor height of 12000 does not fail a building whose floor is not raised.
  const QString message = ViviDaviFirstRangeMessage({
      {length(), "The value for Length must be between ", 100, 2, MaxLength},
      {width(), "The value for Width must be between ", 100, 2, 100000},
      {totalHeight(), "The total Building Height must be between ", 1000, 0, 500000},
      {faciaDepth(), "The value for Facia Depth must be between ", 0, 0, 5000},
      {elevatedHeightAB(), "The value for Elevated Height AB must be between ", 0, 0, 10000, raised},
      {elevatedHeightBC(), "The value for Elevated Height BC must be between ", 0, 0, 10000, raised},
      {elevatedHeightCD(), "The value for Elevated Height CD must be between ", 0, 0, 10000, raised},
      {elevatedHeightDA(), "The value for Elevated Height DA must be between ", 0, 0, 10000, raised},
  });
  // The failure function runs only for a non-empty message, so a building within its ranges
  // records no warning.
  return message.isEmpty() || ViviDaviValidationFailed(message, showError);
}

void ViviDaviBuildingDataClass::SetPropertiesFromRecord(const TWindInputData& record) {
  const T2002InputRecord& r = record.InputRecord2002;
  // The fields are written directly and not through the setters, so converting an old record does
  // not count as editing. The old depth becomes the length and the old bredth the width, still in
  // the record's own units.
  buildingData.Length = record.depth;
  buildingData.Width = record.bredth;
  buildingData.Height = record.wall_height;
  buildingData.FaciaDepth = r.FaciaDepth;
  buildingData.Elevated = r.ElevatedBuilding;
  buildingData.ElevatedHeightAB = r.ElevatedBuildingHeightAB;
  buildingData.ElevatedHeightBC = r.ElevatedBuildingHeightBC;
  buildingData.ElevatedHeightCD = r.ElevatedBuildingHeightCD;
  buildingData.ElevatedHeightDA = r.ElevatedBuildingHeightDA;
  // The old building is one storey of its wall height: the fix-up after
  // loading makes it, once the lengths are millimetres.
  p_LevelList.Clear();
}

void ViviDaviBuildingDataClass::CreateLists() {
  VeskObjectClass::CreateLists();
  p_LevelList.Clear();
}

void ViviDaviBuildingDataClass::RenumberComponents() {
  VeskObjectClass::RenumberComponents();
  ViviDaviNumberItems(p_LevelList);
}

void ViviDaviBuildingDataClass::FixUp() {
  VeskObjectClass::FixUp();
  // Levels that were read take precedence, and Height is then ignored.
  if (numberOfLevelData() > 0) return;
  // Completing what was read is no edit: nothing is marked.
  const bool was = modifySelf();
  setModifySelf(false);
  ViviDaviBuildingLevelDataClass* ground = CreateAndAddLevelData();
  // Replaces the "Level n" name given on creation. A wall height of 2.7 scaled by 1000 makes a
  // level of 2700 with no floor, so the total height is 2700 too.
  ground->setName(QStringLiteral("Ground level"));
  ground->setHeight(height());
  // The earlier setting is put back instead of true, because the caller may already have turned it
  // off.
  setModifySelf(was);
}

void ViviDaviBuildingDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<ViviDaviBuildingDataClass*>(target);
  if (!t) return;
  // Height is not copied, as the storeys pasted below carry the height of the building.
  t->setLength(length());
  t->setWidth(width());
  t->setFaciaDepth(faciaDepth());
  t->setElevated(elevated());
  t->setElevatedHeightAB(elevatedHeightAB());
  t->setElevatedHeightBC(elevatedHeightBC());
  t->setElevatedHeightCD(elevatedHeightCD());
  // The raised-floor heights are copied even when the floor is not raised, so turning it on later
  // in the copy brings up the same values.
  t->setElevatedHeightDA(elevatedHeightDA());
  // A copied mark has the storeys of its source: without them its total
  // height, and so its wind pressures, would be another building's.
  if (t == this) return;
  while (t->numberOfLevelData() > 0) t->RemoveLevelData(t->GetLevelData(1));
  // Each storey is created with a fresh name and then overwritten from its source, in list order,
  // which keeps the stacking from the ground up. The name is asked for whatever copyName says
  // about the building itself.
  for (const auto& level : p_LevelList) level->PastePropertiesTo(t->CreateAndAddLevelData(), true);
}

VIVIDAVI_SNAPSHOT(ViviDaviBuildingDataClass, VeskObjectClass, buildingData)

void ViviDaviBuildingDataClass::SaveItObjects(VeskMemoryStream& stream) {
  ViviDaviSaveItems(p_LevelList, stream);
  VeskObjectClass::SaveItObjects(stream);
}

void ViviDaviBuildingDataClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // Restored levels are added in the order they arrive, so the saved order is the stacking order.
  if (!ViviDaviTakeChild(p_LevelList, child, this)) VeskObjectClass::RestoreObject(std::move(child));
}

void ViviDaviBuildingDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  ViviDaviBuildingDataSaveDataTypeFields().SaveAttributes(&buildingData, attributes);
}

void ViviDaviBuildingDataClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  for (const auto& level : p_LevelList) level->SaveToXML(writer);
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

// Height has no XML name in the field table and is not written, so this older attribute has to be
// caught by hand before the table is asked. The value is only kept here; FixUp makes a level of it
// if the file brings none.
void ViviDaviBuildingDataClass::RestoreAttribute(const QString& name, const QString& value) {
  // Files written before levels existed hold the wall height.
  if (VeskSameText(name, u"Height"))
    buildingData.Height = XMLTextToReal(value);
  else if (!ViviDaviBuildingDataSaveDataTypeFields().RestoreAttribute(&buildingData, name, value))
    VeskObjectClass::RestoreAttribute(name, value);
}
