/*
 * Keeps the site data of a wind mark: single values inherited from the direction class, three
 * flags, and an owned list of entries with values per direction. A new mark gets its list from
 * SetDefaultDirectionDataList, a restored one through RestoreObject, and FixUp sorts the entries
 * of older files. SetPropertiesFromRecord only fills entries that already exist, so the list must
 * be made before it is called.
 */
#include "ViviDaviTerrainData.h"

#include "TWindInputData.h"
#include "VeskXMLWriter.h"
#include "ViviDaviModel.h"
#include "ViviDaviStore.h"

VESK_CLASS_IMPL(ViviDaviTerrainDataClass, ViviDaviDirectionDataClass)

ViviDaviTerrainDataClass::ViviDaviTerrainDataClass(VeskObjectClass* parent) : ViviDaviDirectionDataClass(parent) {
  // Padding too: equal records give equal snapshot bytes.
  ResetRecordBytes(terrainData, [](auto& r) { ViviDaviTerrainDataSaveDataTypeFields().ResetToDefaults(&r); });
}

namespace wind_terrain {
// Files up to this version kept the entries in the order they were made.
constexpr std::int32_t kSortedEntriesAfter = 3039;

// The array element of a direction entry: the 2002 arrays begin with north,
// the 1989 arrays with north-east; Any reads element 0.
int Element2002(WallOrientationTypeSet o) { return o >= wot_NE && o <= wot_NW ? int(o) : 0; }
// With N as 0 and NE as 1, E (2) reads element 1 and NW (7) reads 6, while N comes last in the old
// order and reads 7. Any shares element 0 with north-east.
int Element1989(WallOrientationTypeSet o) {
  if (o >= wot_NE && o <= wot_NW) return int(o) - 1;
  return o == wot_N ? 7 : 0;
}
}  // namespace wind_terrain

void ViviDaviTerrainDataClass::CreateLists() {
  ViviDaviDirectionDataClass::CreateLists();
  // The list is held by value and owns its entries, so pointers obtained earlier from
  // GetDirectionData or FindDirectionData must not be used after this.
  p_DirectionList.Clear();
}

// Appends without clearing first: a second call would leave two entries per direction, of which
// FindDirectionData returns the earlier. Numbers follow the count after each addition, so an empty
// list gets 1 to 9.
void ViviDaviTerrainDataClass::SetDefaultDirectionDataList() {
  for (WallOrientationTypeSet o : {wot_N, wot_NE, wot_E, wot_SE, wot_S, wot_SW, wot_W, wot_NW, wot_Any}) {
    auto* entry = p_DirectionList.Add(std::make_unique<ViviDaviDirectionDataClass>(this));
    entry->directionData.WallOrientation = o;
    entry->setNumber(p_DirectionList.count());
  }
}

ViviDaviDirectionDataClass* ViviDaviTerrainDataClass::GetDirectionData(int i) const {
  return i >= 1 && i <= p_DirectionList.count() ? p_DirectionList.GetItem(i) : nullptr;
}

ViviDaviDirectionDataClass* ViviDaviTerrainDataClass::FindDirectionData(WallOrientationTypeSet orientation) const {
  for (const auto& entry : p_DirectionList)
    if (entry->wallOrientation() == orientation) return entry.get();
  return nullptr;
}

// Orders by enum value, clockwise from N, which changes what GetDirectionData(i) returns. No
// numbers are assigned here; that is left to RenumberComponents.
void ViviDaviTerrainDataClass::SortDirectionData() {
  p_DirectionList.Sort([](const ViviDaviDirectionDataClass* a, const ViviDaviDirectionDataClass* b) {
    return a->wallOrientation() < b->wallOrientation();
  });
}

void ViviDaviTerrainDataClass::setUseSingleTC(bool value) { ViviDaviSetValue(*this, terrainData.UseSingleTC, value); }
void ViviDaviTerrainDataClass::setUseSingleTM(bool value) { ViviDaviSetValue(*this, terrainData.UseSingleTM, value); }
void ViviDaviTerrainDataClass::setUseSingleSM(bool value) { ViviDaviSetValue(*this, terrainData.UseSingleSM, value); }

bool ViviDaviTerrainDataClass::wallOrientationDefined() const {
  return !(terrainData.UseSingleTC && terrainData.UseSingleTM && terrainData.UseSingleSM);
}

void ViviDaviTerrainDataClass::setWallOrientation(WallOrientationTypeSet value) {
  // Any is ignored without notice, so wall A keeps the direction it had.
  if (value > wot_NW) return;
  ViviDaviDirectionDataClass::setWallOrientation(value);
}

void ViviDaviTerrainDataClass::SetPropertiesFromRecord(const TWindInputData& record) {
  if (record.DesignTo2002Code) {
    const T2002InputRecord& r = record.InputRecord2002;
    // The old flags say that the values differ, the new ones that a single value applies, hence
    // the negation.
    terrainData.UseSingleTC = !r.UseDifferentTerrainCategory;
    terrainData.UseSingleTM = !r.UseDifferentMt;
    terrainData.UseSingleSM = !r.UseDifferentMs;
    setCategory(r.TerrainCategory);
    setTopographic(r.Mt_entered);
    setShielding(r.Ms_entered);
    // The cast relies on DirectionTypes numbering the compass points as WallOrientationTypeSet
    // does. For ANY, or a value past north-west, the orientation stays as it was.
    if (r.WallAOrientation != DirectionTypes::ANY && int(r.WallAOrientation) <= int(wot_NW))
      setWallOrientation(WallOrientationTypeSet(r.WallAOrientation));
    for (const auto& entry : p_DirectionList) {
      const int k = wind_terrain::Element2002(entry->wallOrientation());
      entry->setCategory(r.CategoryArray[k]);
      entry->setTopographic(r.Topog_MultArray[k]);
      entry->setShielding(r.ShieldingArray[k]);
    }
    return;
  }
  const T1989InputRecord& r = record.InputRecord1989;
  setCategory(r.Category);
  setTopographic(r.Topog_Mult);
  setShielding(r.Shielding);
  // The old orientation counted from north-east.
  if (r.WallOrientation >= 0 && r.WallOrientation <= 7)
    setWallOrientation(WallOrientationTypeSet((r.WallOrientation + 1) % 8));
  // Both old flags must be set before the arrays are read; otherwise the entries keep the values
  // they had.
  if (r.UseMultipleWindSpeed && r.UseUserDefinedWindSpeed) {
    for (const auto& entry : p_DirectionList) {
      const int k = wind_terrain::Element1989(entry->wallOrientation());
      entry->setCategory(r.CategoryArray[k]);
      entry->setTopographic(r.Topog_MultArray[k]);
      entry->setShielding(r.ShieldingArray[k]);
    }
  }
}

void ViviDaviTerrainDataClass::RenumberComponents() {
  ViviDaviDirectionDataClass::RenumberComponents();
  ViviDaviNumberItems(p_DirectionList);
}

void ViviDaviTerrainDataClass::FixUp() {
  ViviDaviDirectionDataClass::FixUp();
  // With no model among its parents the list keeps its order, as it does for versions above 3039.
  if (const auto* model = GetParent<ViviDaviModelClass>();
      model && model->versionNumber() <= wind_terrain::kSortedEntriesAfter)
    SortDirectionData();
}

void ViviDaviTerrainDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  ViviDaviDirectionDataClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<ViviDaviTerrainDataClass*>(target);
  // A plain direction entry as target has already received the single values and needs nothing
  // more.
  if (!t) return;
  // Entries are paired by position, not by direction, and each paste carries the orientation
  // along, so target entry i also takes over the direction of source entry i. With 9 entries here
  // and 5 in the target, the first 5 are pasted.
  t->setUseSingleTC(useSingleTC());
  t->setUseSingleTM(useSingleTM());
  t->setUseSingleSM(useSingleSM());
  // Entries are neither added nor removed: the target keeps its count.
  for (int i = 1; i <= numberOfDirectionData() && i <= t->numberOfDirectionData(); ++i)
    GetDirectionData(i)->PastePropertiesTo(t->GetDirectionData(i), true);
}

VIVIDAVI_SNAPSHOT(ViviDaviTerrainDataClass, ViviDaviDirectionDataClass, terrainData)

void ViviDaviTerrainDataClass::SaveItObjects(VeskMemoryStream& stream) {
  ViviDaviSaveItems(p_DirectionList, stream);
  ViviDaviDirectionDataClass::SaveItObjects(stream);
}

// Ownership of a child that the list does not take passes on to the base class.
void ViviDaviTerrainDataClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // The terrain's own class derives from the entry's: only entries proper
  // join the list.
  if (!ViviDaviTakeChild(p_DirectionList, child, this, true))
    ViviDaviDirectionDataClass::RestoreObject(std::move(child));
}

void ViviDaviTerrainDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  ViviDaviDirectionDataClass::SaveXMLAttributes(attributes);
  ViviDaviTerrainDataSaveDataTypeFields().SaveAttributes(&terrainData, attributes);
}

void ViviDaviTerrainDataClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  for (const auto& entry : p_DirectionList) entry->SaveToXML(writer);
  ViviDaviDirectionDataClass::SaveXMLObjects(writer, progress);
}

void ViviDaviTerrainDataClass::RestoreAttribute(const QString& name, const QString& value) {
  // The three flags are tried first; any other name goes to the direction class.
  if (ViviDaviTerrainDataSaveDataTypeFields().RestoreAttribute(&terrainData, name, value)) return;
  const WallOrientationTypeSet before = wallOrientation();
  ViviDaviDirectionDataClass::RestoreAttribute(name, value);
  // Wall A cannot face Any, so such a value from a file is undone and the orientation held before
  // this attribute comes back.
  if (wallOrientation() > wot_NW) directionData.WallOrientation = before;
}
