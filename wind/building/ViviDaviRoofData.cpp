/*
 * Keeps the roof's two end types, the wall a skillion slopes from, and four wall objects with the
 * pitch, cantilever, overhang, set-back and permeability of each side. The walls exist from
 * construction on and are held in the order A, B, C, D, which saving, reading and the old-record
 * conversion all rely on. The setters keep the two ends in step where a skillion is involved,
 * while conversion writes the end types directly. Which walls may be permeable depends on the
 * opening type of the parent member.
 */
#include "ViviDaviRoofData.h"

#include <algorithm>

#include "TWindInputData.h"
#include "VeskXMLWriter.h"
#include "ViviDaviMember.h"
#include "ViviDaviStore.h"
#include "ViviDaviValidation.h"

VESK_CLASS_IMPL(ViviDaviRoofDataClass, VeskObjectClass)

ViviDaviRoofDataClass::ViviDaviRoofDataClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  // Padding too: equal records give equal snapshot bytes.
  ResetRecordBytes(roofData, [](auto& r) { ViviDaviRoofDataSaveDataTypeFields().ResetToDefaults(&r); });
  // All four slots are filled here because the other methods use the walls without testing for
  // null.
  for (auto& wall : p_Walls) wall = std::make_unique<ViviDaviWallDataClass>(this);
}

ViviDaviRoofDataClass::~ViviDaviRoofDataClass() = default;

void ViviDaviRoofDataClass::setRoofBType(RoofTypeSet value) {
  if (value == roofData.RoofBType) return;
  roofData.RoofBType = value;
  // A skillion is one slope over the whole roof, so both ends have it or neither does. Setting B
  // to Skillion makes D Skillion, and changing B from Skillion to Hip makes D Hip as well; a Hip
  // at B beside a Gable at D is left alone.
  if (value == rt_Skillion || roofData.RoofDType == rt_Skillion) roofData.RoofDType = value;
  SetModified();
  SetToCalculate();
}

void ViviDaviRoofDataClass::setRoofDType(RoofTypeSet value) {
  if (value == roofData.RoofDType) return;
  roofData.RoofDType = value;
  // The same rule from the other end. The field is written directly, not through setRoofBType, so
  // one change marks the roof once.
  if (value == rt_Skillion || roofData.RoofBType == rt_Skillion) roofData.RoofBType = value;
  SetModified();
  SetToCalculate();
}

void ViviDaviRoofDataClass::setFromWall(WallTypeSet value) { ViviDaviSetValue(*this, roofData.FromWall, value); }

void ViviDaviRoofDataClass::SetWallPermeable(int ind) {
  const auto* member = GetParent<ViviDaviMemberClass>();
  // The rules below need the member's opening type, so a roof outside a member is left unchanged.
  if (!member) return;
  const DominantOpeningTypeSet opening = member->dominantOpeningType();
  // Numbers 2, 3 and 4 mean walls B, C and D; any other number means A.
  ViviDaviWallDataClass* chosen = WallData(ind == 2 ? wt_B : ind == 3 ? wt_C : ind == 4 ? wt_D : wt_A);
  if (opening == dot_OneWall) {
    // With one open wall the choice works like a radio button that can also be cleared: picking
    // the permeable wall turns it off, and picking another clears all four first, so no second one
    // stays on.
    if (chosen->permeable()) {
      chosen->setPermeable(false);
    } else {
      for (const auto& wall : p_Walls) wall->setPermeable(false);
      chosen->setPermeable(true);
    }
  } else if (opening == dot_TwoWalls) {
    // The count is taken before the change. With two permeable walls a third can still be turned
    // on, with three the remaining wall is refused, and a permeable wall can be turned off at any
    // count. Other opening types change nothing.
    const auto permeable =
        std::count_if(std::begin(p_Walls), std::end(p_Walls), [](const auto& w) { return w->permeable(); });
    if (permeable < 3 && !chosen->permeable())
      chosen->setPermeable(true);
    else if (chosen->permeable())
      chosen->setPermeable(false);
  }
}

bool ViviDaviRoofDataClass::Validate(bool showError) const {
  const ViviDaviWallDataClass& a = *WallAData();
  const ViviDaviWallDataClass& b = *WallBData();
  const ViviDaviWallDataClass& c = *WallCData();
  const ViviDaviWallDataClass& d = *WallDData();
  // Only the pitches the roof ends use, and set-backs of a Dutch gable.
  const bool dutchGable = roofDType() == rt_D_Gable;
  // The end pitches at B and D count only where that end is a hip. With a Hip at B and a Gable at
  // D, a pitch of 70 from wall B fails while the same value at wall D is passed over.
  const QString message = ViviDaviFirstRangeMessage({
      {a.pitch(), "The value for Pitch from wall A must be between ", 0, 0, 60, roofBType() != rt_Skillion},
      {c.pitch(), "The value for Pitch from wall C must be between ", 0, 0, 60, roofDType() != rt_Skillion},
      {b.pitch(), "The value for Pitch from wall B must be between ", 0, 0, 60, roofBType() == rt_Hip},
      {d.pitch(), "The value for Pitch from wall D must be between ", 0, 0, 60, roofDType() == rt_Hip},
      {a.cantilever(), "The value for Cantilever from wall A must be between ", 0, 0, 10000},
      {b.cantilever(), "The value for Cantilever from wall B must be between ", 0, 0, 10000},
      {c.cantilever(), "The value for Cantilever from wall C must be between ", 0, 0, 10000},
      {d.cantilever(), "The value for Cantilever from wall D must be between ", 0, 0, 10000},
      {a.overhang(), "The value for Overhang from wall A must be between ", 0, 0, 10000},
      {b.overhang(), "The value for Overhang from wall B must be between ", 0, 0, 10000},
      {c.overhang(), "The value for Overhang from wall C must be between ", 0, 0, 10000},
      {d.overhang(), "The value for Overhang from wall D must be between ", 0, 0, 10000},
      {b.setBack(), "The value for Setback from wall B must be between ", 0, 0, 10000, dutchGable},
      {d.setBack(), "The value for Setback from wall D must be between ", 0, 0, 10000, dutchGable},
  });
  return message.isEmpty() || ViviDaviValidationFailed(message, showError);
}

namespace wind_roof {
// The roof ends an old record names; the structure kinds it may also hold
// leave the end as it is.
bool RoofTypeOf(TBuildingType type, RoofTypeSet& roof) {
  // The output is written only for a known roof kind. The conversion passes the roof fields
  // themselves and ignores the result, so an unknown kind keeps the value already there.
  switch (type) {
    case TBuildingType::Hip:
      roof = rt_Hip;
      return true;
    case TBuildingType::Gable:
      roof = rt_Gable;
      return true;
    case TBuildingType::Skillion:
      roof = rt_Skillion;
      return true;
    case TBuildingType::D_Gable:
      roof = rt_D_Gable;
      return true;
    default:
      return false;
  }
}
}  // namespace wind_roof

void ViviDaviRoofDataClass::SetPropertiesFromRecord(const TWindInputData& record) {
  if (record.DesignTo2002Code) {
    const T2002InputRecord& r = record.InputRecord2002;
    // The ends are written straight to the fields, so reading D cannot change the B just read, as
    // the setters might.
    wind_roof::RoofTypeOf(r.RoofTypeB, roofData.RoofBType);
    wind_roof::RoofTypeOf(r.RoofTypeD, roofData.RoofDType);
    // In this record 1 is wall A and 3 is wall C, and other numbers leave the wall as it was. The
    // 1989 record below counts differently: 0 is wall A and anything else wall C.
    if (r.PitchSkilfromWall == 1) roofData.FromWall = wt_A;
    if (r.PitchSkilfromWall == 3) roofData.FromWall = wt_C;
    const double pitches[4] = {r.RoofPitchA, r.RoofPitchB, r.RoofPitchC, r.RoofPitchD};
    const double cantilevers[4] = {r.CantileverA, r.CantileverB, r.CantileverC, r.CantileverD};
    const double overhangs[4] = {r.OverhangA, r.OverhangB, r.OverhangC, r.OverhangD};
    for (int w = 0; w < 4; ++w) {
      // Old values are brought inside the limits Validate checks, so a pitch of 75 becomes 60 and
      // a negative one 0.
      p_Walls[w]->setPitch(std::clamp(pitches[w], 0.0, 60.0));
      p_Walls[w]->setCantilever(std::clamp(cantilevers[w], 0.0, 10000.0));
      p_Walls[w]->setOverhang(std::clamp(overhangs[w], 0.0, 10000.0));
    }
    WallBData()->setSetBack(std::clamp(r.SetbackB, 0.0, 10000.0));
    WallDData()->setSetBack(std::clamp(r.SetbackD, 0.0, 10000.0));
    return;
  }
  const T1989InputRecord& r = record.InputRecord1989;
  // Only a capital S as the very first character makes a skillion; any other text, an empty one
  // included, gives a hip at both ends.
  if (!r.Roof_type.trimmed().isEmpty() && r.Roof_type.startsWith(u'S')) {
    roofData.RoofBType = roofData.RoofDType = rt_Skillion;
    // Only the wall the skillion slopes from takes the single pitch; the other walls keep theirs.
    if (r.PitchSkilfromWall == 0) {
      roofData.FromWall = wt_A;
      WallAData()->setPitch(r.PitchSkil);
    } else {
      roofData.FromWall = wt_C;
      WallCData()->setPitch(r.PitchSkil);
    }
  } else {
    roofData.RoofBType = roofData.RoofDType = rt_Hip;
    WallAData()->setPitch(r.PitchSideA);
    WallCData()->setPitch(r.PitchSideC);
  }
}

void ViviDaviRoofDataClass::CreateLists() {
  VeskObjectClass::CreateLists();
  // The next wall read then goes to slot A again. The walls themselves stay, so the slots are
  // never empty while reading.
  p_WallsRead = 0;
}

void ViviDaviRoofDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<ViviDaviRoofDataClass*>(target);
  if (!t) return;
  // The values go into the target's existing walls, so pointers others hold to those walls stay
  // valid.
  for (int w = 0; w < 4; ++w) p_Walls[w]->PastePropertiesTo(t->p_Walls[w].get(), copyName);
  // B goes before D so that the second call settles what the first may have dragged along. Pasting
  // Hip and Gable onto a skillion roof first makes both ends Hip, then D becomes Gable while B
  // stays.
  t->setRoofBType(roofBType());
  t->setRoofDType(roofDType());
  t->setFromWall(fromWall());
}

VIVIDAVI_SNAPSHOT(ViviDaviRoofDataClass, VeskObjectClass, roofData)

void ViviDaviRoofDataClass::SaveItObjects(VeskMemoryStream& stream) {
  // The order matters, since reading tells the walls apart only by their position.
  for (const auto& wall : p_Walls) wall->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

void ViviDaviRoofDataClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // Walls fill the slots by arrival: the first becomes A, the fourth D. When fewer arrive, the
  // remaining slots keep the walls they had.
  if (child && child->IsA(ViviDaviWallDataClass::StaticClassInfo())) {
    // A fifth and later wall is freed.
    if (p_WallsRead >= 4) return;
    // The restored wall replaces the one in its slot and needs this roof as its parent, as the
    // constructed walls have.
    child->setParent(this);
    p_Walls[p_WallsRead++] = TakeAs<ViviDaviWallDataClass>(child);
  } else {
    VeskObjectClass::RestoreObject(std::move(child));
  }
}

VIVIDAVI_XML_FIELDS(ViviDaviRoofDataClass, VeskObjectClass, roofData, ViviDaviRoofDataSaveDataType)

void ViviDaviRoofDataClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  // The walls are written A to D, the order in which RestoreObject assigns them.
  for (const auto& wall : p_Walls) wall->SaveToXML(writer);
  VeskObjectClass::SaveXMLObjects(writer, progress);
}
