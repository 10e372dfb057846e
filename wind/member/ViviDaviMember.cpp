/*
 * Holds one wind mark: its settings in windData, eight owned data objects for the roof, building,
 * terrain, other structures and bays, and the lists of calculation data and results. The setters
 * written out here ignore an unchanged value, otherwise store it and ask for a new calculation.
 * Loading from an old binary record writes the settings directly, with modification tracking
 * switched off. Saving, restoring, pasting and renumbering pass the work on to the owned objects,
 * so a new one has to be added to each of these methods that concerns it.
 */
#include "ViviDaviMember.h"

#include "TWindInputData.h"
#include "VeskXMLWriter.h"
#include "ViviDaviBayCollectionH.h"
#include "ViviDaviBayCollectionV.h"
#include "ViviDaviBuildingData.h"
#include "ViviDaviCanopyData.h"
#include "ViviDaviFreeRoofData.h"
#include "ViviDaviFreeWallData.h"
#include "ViviDaviModel.h"
#include "ViviDaviModelSystemData.h"
#include "ViviDaviRoofData.h"
#include "ViviDaviStore.h"
#include "ViviDaviTerrainData.h"

VESK_CLASS_IMPL(ViviDaviMemberClass, VeskMemberClass)

ViviDaviMemberClass::ViviDaviMemberClass(VeskObjectClass* parent)
    : VeskMemberClass(parent),
      p_RoofData(std::make_unique<ViviDaviRoofDataClass>(this)),
      p_BuildingData(std::make_unique<ViviDaviBuildingDataClass>(this)),
      p_TerrainData(std::make_unique<ViviDaviTerrainDataClass>(this)),
      p_CanopyData(std::make_unique<ViviDaviCanopyDataClass>(this)),
      p_FreeRoofData(std::make_unique<ViviDaviFreeRoofDataClass>(this)),
      p_FreeWallData(std::make_unique<ViviDaviFreeWallDataClass>(this)),
      p_BayCollectionH(std::make_unique<ViviDaviBayCollectionHClass>(this)),
      p_BayCollectionV(std::make_unique<ViviDaviBayCollectionVClass>(this)) {
  // Padding too: equal records give equal snapshot bytes.
  ResetRecordBytes(windData, [](auto& r) { ViviDaviMemberSaveDataTypeFields().ResetToDefaults(&r); });
  ApplyDefaultMemberType();
}

// The body runs before the members are destroyed, so the lists are emptied while the roof,
// building and other data objects still exist.
ViviDaviMemberClass::~ViviDaviMemberClass() {
  // The lists first: results may look at the data they were made from.
  p_ResultRecordList.Clear();
  p_CalculationDataList.Clear();
}

// The caller owns the new mark; it is not put into a list here. The parent may be the model itself
// or an object below it, and without a model the region keeps its default.
std::unique_ptr<ViviDaviMemberClass> ViviDaviMemberClass::CreateMember(VeskObjectClass* parent) {
  auto member = std::make_unique<ViviDaviMemberClass>(parent);
  member->terraindData()->SetDefaultDirectionDataList();
  const auto* model = dynamic_cast<const ViviDaviModelClass*>(parent);
  if (!model && parent) model = parent->GetParent<ViviDaviModelClass>();
  // Written straight into windData, not through setRegionType, because giving a new mark its
  // starting region is not an edit.
  if (model && model->windModelSystemData()) member->windData.RegionType = model->windModelSystemData()->regionType();
  // Its first storey, as a loaded mark gets it.
  member->buildingData()->FixUp();
  return member;
}

// Counts from 1, as RenumberComponents numbers the items: 0 or count + 1 gives null, so callers
// must be ready for that.
ViviDaviCalculationDataClass* ViviDaviMemberClass::GetCalculationData(int i) const {
  return i >= 1 && i <= p_CalculationDataList.count() ? p_CalculationDataList.GetItem(i) : nullptr;
}

// The same numbering from 1, with null for a number outside the list.
ViviDaviResultRecordClass* ViviDaviMemberClass::GetresultRecord(int i) const {
  return i >= 1 && i <= p_ResultRecordList.count() ? p_ResultRecordList.GetItem(i) : nullptr;
}

// ---- settings ----

void ViviDaviMemberClass::setRegionType(RegionTypeSet value) { ViviDaviSetValue(*this, windData.RegionType, value); }

void ViviDaviMemberClass::setARIStrength(std::int32_t value) { ViviDaviSetValue(*this, windData.ARIStrength, value); }

void ViviDaviMemberClass::setARIServiceability(std::int32_t value) {
  ViviDaviSetValue(*this, windData.ARIServiceability, value);
}

void ViviDaviMemberClass::setDominantOpeningType(DominantOpeningTypeSet value) {
  // An unchanged value leaves before the walls are looked at, so choosing dot_OneWall a second
  // time does not take permeability away from walls changed since.
  if (value == windData.DominantOpeningType) return;
  if (value == dot_OneWall) {
    // Only the first permeable wall stays permeable.
    bool kept = false;
    // The order decides which wall wins. With B and D permeable, A is passed over, B is kept and D
    // is cleared; with no permeable wall none is made so.
    for (WallTypeSet wall : {wt_A, wt_B, wt_C, wt_D}) {
      ViviDaviWallDataClass* w = roofData()->WallData(wall);
      if (kept) w->setPermeable(false);
      kept = kept || w->permeable();
    }
  }
  windData.DominantOpeningType = value;
  SetModified();
  SetToCalculate();
}

void ViviDaviMemberClass::setOpeningPositionType(OpeningPositionTypeSet value) {
  ViviDaviSetValue(*this, windData.OpeningPositionType, value);
}

void ViviDaviMemberClass::setAreaRatioType(AreaRatioTypeSet value) {
  ViviDaviSetValue(*this, windData.AreaRatioType, value);
}

// Keeps the dominant opening among those offered for the building type. Going from an enclosed
// building with dot_Sealed to a canopy gives dot_FreeUnder, while dot_TwoWalls is offered for both
// and stays.
void ViviDaviMemberClass::setBuildingType(BuildingTypeSet value) {
  if (value == windData.BuildingType) return;
  windData.BuildingType = value;
  // Asked after the new type is stored, because dominantOpeningSet looks at the current building
  // type. For types with an empty list neither replacement below applies and the opening stays as
  // it was.
  const std::vector<DominantOpeningTypeSet> offered = dominantOpeningSet();
  const bool isOffered = std::find(offered.begin(), offered.end(), windData.DominantOpeningType) != offered.end();
  if (!isOffered && value == bt_Enclosed) windData.DominantOpeningType = dot_OneWall;
  if (!isOffered && value == bt_Canopy) windData.DominantOpeningType = dot_FreeUnder;
  SetModified();
  SetToCalculate();
}

double ViviDaviMemberClass::areaRatio() const {
  // Indexed by the number of the enumeration, so index 2 gives 1.5 and a number beyond art_6 falls
  // back to 0.5. SetPropertiesFromRecord has the same table for the way back; the two must stay
  // alike.
  static constexpr double ratios[] = {0.5, 1, 1.5, 2, 3, 6};
  return windData.AreaRatioType <= art_6 ? ratios[windData.AreaRatioType] : ratios[0];
}

// An empty list means that the building type offers no dominant opening. The first entry of each
// filled list is the one setBuildingType falls back to, so keep the two in step.
std::vector<DominantOpeningTypeSet> ViviDaviMemberClass::dominantOpeningSet() const {
  switch (buildingType()) {
    case bt_Enclosed:
      return {dot_OneWall, dot_TwoWalls, dot_AllWalls, dot_Dominant, dot_Sealed};
    case bt_Canopy:
      return {dot_FreeUnder, dot_OneWall, dot_TwoWalls};
    default:
      return {};
  }
}

// A wall without data counts as not permeable.
bool ViviDaviMemberClass::IsPermeableWall(WallTypeSet wall) const {
  const ViviDaviWallDataClass* w = roofData()->WallData(wall);
  return w && w->permeable();
}

// Compares plain numbers, which works because both enumerations count the walls A to D alike. The
// fifth position, the roof, matches no wall.
bool ViviDaviMemberClass::IsOpeningPositionType(WallTypeSet wall) const {
  return wall <= wt_D && int(openingPositionType()) == int(wall);
}

// ---- the old binary record ----

void ViviDaviMemberClass::SetPropertiesFromRecord(const TWindInputData& record) {
  // What the record holds is no edit of today: the mark keeps its own dates.
  const bool was = modifySelf();
  // Off for the whole transfer, as the setters and the owned objects would otherwise report
  // changes.
  setModifySelf(false);
  setMarkName(record.Mark);
  setDescription(record.Description);
  setNote(record.Notes);
  setDateCreated(record.DateMarkCreated);
  setDateEdited(record.DateMarkLastEdited);
  if (record.DesignTo2002Code) {
    const T2002InputRecord& r = record.InputRecord2002;
    // The 2002 record does not say what kind of structure it is, its own BuildingType being a roof
    // shape such as Hip, so the mark becomes an enclosed building.
    windData.BuildingType = bt_Enclosed;
    windData.ARIStrength = r.ARIStrength;
    windData.ARIServiceability = r.ARIServiceability;
    // Taken over by number, so both enumerations must agree up to rgt_WW; a region beyond it
    // leaves the mark's region alone.
    if (int(r.Region) <= int(rgt_WW)) windData.RegionType = RegionTypeSet(r.Region);
    // Translates the record's numbering, which counts from 0 and has sealed before dominant: 3
    // means dot_Sealed here. The 1989 table further down has these two the other way round and
    // counts from 1, so the tables cannot be merged.
    static constexpr DominantOpeningTypeSet openings[] = {dot_OneWall, dot_TwoWalls, dot_AllWalls, dot_Sealed,
                                                          dot_Dominant};
    if (r.DominentOpeningCondition >= 0 && r.DominentOpeningCondition <= 4)
      windData.DominantOpeningType = openings[r.DominentOpeningCondition];
    // The first permeable entry gives the position: walls B and D permeable give 1, the number of
    // B. If none is set, the position stays as it was.
    for (int i = 0; i < 5; ++i)
      if (r.PermeableWalls[i]) {
        windData.OpeningPositionType = OpeningPositionTypeSet(i);
        break;
      }
    // All four walls are set, also to not permeable, so nothing remains of earlier settings. The
    // wall's number serves as the index into the record's array.
    for (WallTypeSet wall : {wt_A, wt_B, wt_C, wt_D}) roofData()->WallData(wall)->setPermeable(r.PermeableWalls[wall]);
    // This list has no 1.5, so its numbers differ from those of AreaRatioTypeSet: a stored 2 means
    // the ratio 2 and a stored 4 means 6.
    static constexpr AreaRatioTypeSet ratios[] = {art_0_5, art_1, art_2, art_3, art_6};
    if (r.DominentOpeningRatio >= 0 && r.DominentOpeningRatio <= 4)
      windData.AreaRatioType = ratios[r.DominentOpeningRatio];
  } else {
    const T1989InputRecord& r = record.InputRecord1989;
    if (int(r.NewBuildingType) <= int(bt_Pole)) windData.BuildingType = BuildingTypeSet(r.NewBuildingType);
    // The canopy, free roof and free wall are filled from 1989 records alone; for a 2002 record
    // these objects are left as they are.
    canopyData()->SetPropertiesFromRecord(record);
    freeRoofData()->SetPropertiesFromRecord(record);
    freeWallData()->SetPropertiesFromRecord(record);
    static constexpr RegionTypeSet zones[] = {rgt_A1, rgt_B, rgt_C, rgt_D};
    // Zones count from 1, so zone 2 becomes region B; 0, as in a cleared record, changes nothing.
    if (r.Zone >= 1 && r.Zone <= 4) windData.RegionType = zones[r.Zone - 1];
    static constexpr DominantOpeningTypeSet conditions[] = {dot_OneWall, dot_TwoWalls, dot_AllWalls, dot_Dominant,
                                                            dot_Sealed};
    if (r.Int_ConditionComplex >= 1 && r.Int_ConditionComplex <= 5)
      windData.DominantOpeningType = conditions[r.Int_ConditionComplex - 1];
    if (r.WhereisOpening >= 0 && r.WhereisOpening <= 4)
      windData.OpeningPositionType = OpeningPositionTypeSet(r.WhereisOpening);
    static constexpr double ratios[] = {0.5, 1, 1.5, 2, 3, 6};
    // The record stores the ratio itself, not a number in a list. Exact comparison works since all
    // six values have an exact binary form; any other ratio, such as 0.75, leaves the type
    // unchanged.
    for (int i = 0; i < 6; ++i)
      if (r.area_rat == ratios[i]) windData.AreaRatioType = AreaRatioTypeSet(i);
  }
  // These three run for both codes and get the whole record, so they can read the part that
  // applies.
  roofData()->SetPropertiesFromRecord(record);
  buildingData()->SetPropertiesFromRecord(record);
  terraindData()->SetPropertiesFromRecord(record);
  // Puts back the earlier state instead of plain true, as the caller may have switched tracking
  // off already.
  setModifySelf(was);
}

// ---- object framework ----

void ViviDaviMemberClass::CreateLists() {
  VeskMemberClass::CreateLists();
  p_CalculationDataList.Clear();
  p_ResultRecordList.Clear();
}

// The owned objects go first, then the two lists, then what the base class adds. RestoreObject
// finds their places again by class, not by position, so a new object needs an entry there too.
void ViviDaviMemberClass::SaveItObjects(VeskMemoryStream& stream) {
  p_RoofData->SaveIt(stream);
  p_BuildingData->SaveIt(stream);
  p_TerrainData->SaveIt(stream);
  p_CanopyData->SaveIt(stream);
  p_FreeRoofData->SaveIt(stream);
  p_FreeWallData->SaveIt(stream);
  p_BayCollectionH->SaveIt(stream);
  p_BayCollectionV->SaveIt(stream);
  ViviDaviSaveItems(p_CalculationDataList, stream);
  ViviDaviSaveItems(p_ResultRecordList, stream);
  VeskMemberClass::SaveItObjects(stream);
}

namespace wind_member {
// Takes the child as the owned object of its class: true when it was one.
template <class T>
bool Replace(std::unique_ptr<VeskObjectClass>& child, std::unique_ptr<T>& owned, VeskObjectClass* owner) {
  // The class must match exactly; a derived class is refused. On false the child is untouched, so
  // the caller can offer it to the next member.
  if (&child->ClassInfo() != &T::StaticClassInfo()) return false;
  child->setParent(owner);
  // The object held so far, such as the default one made by the constructor, is destroyed here;
  // pointers to it kept elsewhere become invalid.
  owned = TakeAs<T>(child);
  return true;
}
}  // namespace wind_member

void ViviDaviMemberClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  using wind_member::Replace;
  if (!child) return;
  // The chain stops at the first match, which matters because the child has been handed over by
  // then and must not be examined again. A second child of the same class replaces the first.
  if (Replace(child, p_RoofData, this) || Replace(child, p_BuildingData, this) || Replace(child, p_TerrainData, this) ||
      Replace(child, p_CanopyData, this) || Replace(child, p_FreeRoofData, this) ||
      Replace(child, p_FreeWallData, this) || Replace(child, p_BayCollectionH, this) ||
      Replace(child, p_BayCollectionV, this))
    return;
  if (ViviDaviTakeChild(p_CalculationDataList, child, this) || ViviDaviTakeChild(p_ResultRecordList, child, this))
    return;
  // Whatever neither the members nor the lists claim is left to the base class.
  VeskMemberClass::RestoreObject(std::move(child));
}

VIVIDAVI_SNAPSHOT(ViviDaviMemberClass, VeskMemberClass, windData)
VIVIDAVI_XML_FIELDS(ViviDaviMemberClass, VeskMemberClass, windData, ViviDaviMemberSaveDataType)

void ViviDaviMemberClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  // Calculation data and results are not written here, though SaveItObjects does save them.
  p_RoofData->SaveToXML(writer);
  p_BuildingData->SaveToXML(writer);
  p_TerrainData->SaveToXML(writer);
  // The other structures only when they differ from their defaults.
  if (p_CanopyData->hasChanged()) p_CanopyData->SaveToXML(writer);
  if (p_FreeRoofData->hasChanged()) p_FreeRoofData->SaveToXML(writer);
  if (p_FreeWallData->hasChanged()) p_FreeWallData->SaveToXML(writer);
  p_BayCollectionH->SaveToXML(writer);
  p_BayCollectionV->SaveToXML(writer);
  VeskMemberClass::SaveXMLObjects(writer, progress);
}

void ViviDaviMemberClass::RenumberComponents() {
  VeskMemberClass::RenumberComponents();
  int i = 0;
  for (const auto& data : p_CalculationDataList) {
    // Numbered from 1 in list order, and before the parts of the item are renumbered in turn.
    data->setNumber(++i);
    data->RenumberComponents();
  }
  ViviDaviNumberItems(p_ResultRecordList);
  p_BuildingData->RenumberComponents();
  p_TerrainData->RenumberComponents();
  p_BayCollectionH->RenumberComponents();
  p_BayCollectionV->RenumberComponents();
}

// Building and terrain are the two owned objects that get this pass; CreateMember calls the
// building's part by itself for a new mark.
void ViviDaviMemberClass::FixUp() {
  VeskMemberClass::FixUp();
  p_BuildingData->FixUp();
  p_TerrainData->FixUp();
}

void ViviDaviMemberClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskMemberClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<ViviDaviMemberClass*>(target);
  // A target of another class gets just what the base class pastes, and pasting onto itself ends
  // here.
  if (!t || t == this) return;
  p_RoofData->PastePropertiesTo(t->p_RoofData.get(), copyName);
  p_BuildingData->PastePropertiesTo(t->p_BuildingData.get(), copyName);
  p_TerrainData->PastePropertiesTo(t->p_TerrainData.get(), copyName);
  p_CanopyData->PastePropertiesTo(t->p_CanopyData.get(), copyName);
  p_FreeRoofData->PastePropertiesTo(t->p_FreeRoofData.get(), copyName);
  p_FreeWallData->PastePropertiesTo(t->p_FreeWallData.get(), copyName);
  p_BayCollectionH->PastePropertiesTo(t->p_BayCollectionH.get(), copyName);
  p_BayCollectionV->PastePropertiesTo(t->p_BayCollectionV.get(), copyName);
  // The target's own setters are used, so it notices the changes as it would an edit.
  t->setRegionType(regionType());
  t->setARIStrength(ARIStrength());
  t->setARIServiceability(ARIServiceability());
  // Comes after the roof data, because a change to dot_OneWall goes through the target's walls.
  t->setDominantOpeningType(dominantOpeningType());
  t->setOpeningPositionType(openingPositionType());
  t->setAreaRatioType(areaRatioType());
  // Last, so that its check sees the opening just pasted: dot_FreeUnder together with a canopy is
  // on offer and stays.
  t->setBuildingType(buildingType());
}

void ViviDaviMemberClass::SetToRedraw() {
  // Also the stop for the request the free roof sends back during the call below, which would
  // otherwise go round in circles.
  if (!modifySelf()) return;
  VeskMemberClass::SetToRedraw();
  // The free roof rebuilds its drawing without the request coming back.
  setModifySelf(false);
  p_FreeRoofData->SetToRedraw();
  // Plain true is right here, since the method would have returned at the top had the flag been
  // off.
  setModifySelf(true);
}

// Passed on to the free roof as in SetToRedraw, since it has a drawing of its own.
void ViviDaviMemberClass::ResetOpenGL() {
  VeskMemberClass::ResetOpenGL();
  p_FreeRoofData->ResetOpenGL();
}
