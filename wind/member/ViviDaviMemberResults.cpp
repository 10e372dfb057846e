// The flat result records of a wind mark, made from the calculation records
// of its four wind directions.
#include "ViviDaviBuildingData.h"
#include "ViviDaviMember.h"

namespace wind_member_results {

QString LocationName(BuildingLocationTypeSet location) {
  static const char* const names[] = {"Windward Wall", "Leeward Wall",   "Side Wall", "Under Floor", "Windward Slope",
                                      "Leeward Slope", "CrossWind Roof", "Internal",  "      Local", "Canopy",
                                      "Free Roof",     "Free Wall",      "Friction",  "(alt)"};
  static_assert(std::size(names) == blt_alt + 1);
  return location <= blt_alt ? QString::fromLatin1(names[location]) : QString();
}

// The result of coefficient variant (1 primary, 2 alternative) of a record
// of direction d (1 to 4: wind on wall A to D).
std::unique_ptr<ViviDaviResultRecordClass> MakeResult(ViviDaviMemberClass& member,
                                                      const ViviDaviCalculationRecordClass& r, int variant, int d) {
  auto result = std::make_unique<ViviDaviResultRecordClass>(&member);
  const bool alternative = variant == 2;
  result->setModifySelf(false);
  result->setName(LocationName(r.location()) + (alternative ? QStringLiteral(" (alt)") : QString()) +
                  QStringLiteral(" (Wall ") + QChar(u'A' + (d - 1)) + QStringLiteral(")"));
  result->setModifySelf(true);
  result->setAlternative(alternative);
  result->setLocation(r.location());
  result->setCoefficient(r.GetCoefficient(variant));
  result->setExtentFrom(r.extentFrom() < 0 ? 0 : r.extentFrom());
  if (r.extentTo() >= 0) {
    result->setExtentTo(r.extentTo());
  } else {
    // The whole surface: what it spans for this direction.
    const bool acrossWidth = r.location() == blt_SideWall || r.location() == blt_CrossRoof;
    const bool onLongSide = d == 1 || d == 3;
    const ViviDaviBuildingDataClass& building = *member.buildingData();
    result->setExtentTo(acrossWidth == onLongSide ? building.width_m() : building.length_m());
  }
  result->setWindAngle(r.windAngle());
  for (WindForceTypeSet kind : {wft_LSServiceability, wft_WorkingStress, wft_LSStrength})
    result->Setpressure(kind, r.GetPressure(kind, variant));
  result->setAreaType(BuildingAreaType(d - 1));
  return result;
}

}  // namespace wind_member_results

void ViviDaviMemberClass::UpdateResultRecords() {
  using wind_member_results::MakeResult;
  p_ResultRecordList.Clear();
  std::vector<std::unique_ptr<ViviDaviResultRecordClass>> made;
  for (int d = 1; d <= 4; ++d) {
    const ViviDaviCalculationDataClass* data = GetCalculationData(d);
    if (!data) continue;
    // A group is a run of records of one location. A group that starts with
    // a second coefficient (never the first group) gives alternatives for
    // its records, added when the next group starts.
    std::vector<const ViviDaviCalculationRecordClass*> group;
    bool marked = false;
    for (int k = 1; k <= data->numberOfCalculationRecords(); ++k) {
      const ViviDaviCalculationRecordClass* r = data->GetCalculationRecord(k);
      if (k > 1 && r->location() != data->GetCalculationRecord(k - 1)->location()) {
        if (marked)
          for (const ViviDaviCalculationRecordClass* g : group) made.push_back(MakeResult(*this, *g, 2, d));
        group.clear();
        marked = r->GetCoefficient(2) != 0;
      }
      group.push_back(r);
      made.push_back(MakeResult(*this, *r, 1, d));
    }
  }
  if (buildingType() != bt_Free_Roof) {
    // Net of each internal pressure case in turn.
    std::vector<std::unique_ptr<ViviDaviResultRecordClass>> net;
    for (const auto& internal : made) {
      if (internal->location() != blt_Internal) continue;
      for (const auto& external : made) {
        if (external->areaType() != internal->areaType() || external->location() == blt_Internal) continue;
        auto copy = std::make_unique<ViviDaviResultRecordClass>(this);
        copy->setModifySelf(false);
        external->PastePropertiesTo(copy.get(), true);
        copy->setModifySelf(true);
        for (WindForceTypeSet kind : {wft_LSStrength, wft_WorkingStress, wft_LSServiceability})
          copy->Setpressure(kind, external->Getpressure(kind) - internal->Getpressure(kind));
        net.push_back(std::move(copy));
      }
    }
    made.swap(net);
  }
  for (auto& result : made) p_ResultRecordList.Add(std::move(result))->setNumber(p_ResultRecordList.count());
}
