#pragma once
// A wind mark set up for hand-checkable calculations.
#include <cmath>

#include "ViviDaviBuildingData.h"
#include "ViviDaviCalculationRecord.h"
#include "ViviDaviMember.h"
#include "ViviDaviRoofData.h"
#include "ViviDaviTerrainData.h"
#include "../WindTestSupport.h"

namespace wind_test {

// Region A2, ARI 500/20, single TC 2.5, building 20 x 10 m with levels
// 4000 and 300 + 3200 (eaves 7.5 m) and a flat hip roof, on any mark.
inline void SetHandExampleData(ViviDaviMemberClass& mark) {
  mark.setRegionType(rgt_A2);
  mark.setARIStrength(500);
  mark.setARIServiceability(20);
  mark.terraindData()->setCategory(2.5);
  ViviDaviBuildingDataClass& b = *mark.buildingData();
  b.setLength(20000);
  b.setWidth(10000);
  b.GetLevelData(1)->setHeight(4000);
  ViviDaviBuildingLevelDataClass* second = b.CreateAndAddLevelData();
  second->setFloorDepth(300);
  second->setHeight(3200);
  for (WallTypeSet w : {wt_A, wt_B, wt_C, wt_D}) mark.roofData()->WallData(w)->setPitch(0);
}

// The hand example on a mark of a model of its own.
struct HandExample : ModelWithMark {
  HandExample() { SetHandExampleData(*mark); }
  void SetPitches(double p) {
    for (WallTypeSet w : {wt_A, wt_B, wt_C, wt_D}) mark->roofData()->WallData(w)->setPitch(p);
  }
  void SetEaves(double mm) {
    ViviDaviBuildingDataClass& b = *mark->buildingData();
    while (b.numberOfLevelData() > 1) b.RemoveLevelData(b.GetLevelData(b.numberOfLevelData()));
    b.GetLevelData(1)->setHeight(mm);
  }
  void Run() {
    mark->setCalculated(false);
    mark->Calculate(true, true, false, nullptr, nullptr);
  }
  ViviDaviCalculationDataClass& Set(int i) const { return *mark->GetCalculationData(i); }
  // The first record of a location (and label), or none.
  ViviDaviCalculationRecordClass* Find(int i, BuildingLocationTypeSet loc, const QString& label = QString()) const {
    ViviDaviCalculationDataClass& s = Set(i);
    for (int k = 1; k <= s.numberOfCalculationRecords(); ++k) {
      ViviDaviCalculationRecordClass* r = s.GetCalculationRecord(k);
      if (r->location() == loc && (label.isEmpty() || r->areaLabel() == label)) return r;
    }
    return nullptr;
  }
};

// The hand case of the cladding and opening reviews: the same building in
// terrain category 2 with one storey, eaves (and z) 6 m: Mz,cat = 0.91 +
// (1.00 - 0.91) x 1 / 5 = 0.928 (Table 4.1(A)); h/d 0.6 for wind on A.
struct SixMetreShed : HandExample {
  explicit SixMetreShed(RegionTypeSet region = rgt_A2) {
    mark->setRegionType(region);
    mark->terraindData()->setCategory(2);
    SetEaves(6000);
  }
};

inline bool AllFinite(const ViviDaviMemberClass& m) {
  for (int i = 1; i <= m.numberOfCalculationData(); ++i) {
    const ViviDaviCalculationDataClass& s = *m.GetCalculationData(i);
    if (!std::isfinite(s.Vsit_strength()) || !std::isfinite(s.Vsit_serviceability())) return false;
    for (int k = 1; k <= s.numberOfCalculationRecords(); ++k)
      for (WindForceTypeSet f : {wft_LSStrength, wft_WorkingStress, wft_LSServiceability})
        for (int c = 1; c <= 2; ++c)
          for (WindPressureUse u : {WindPressureUse::Structure, WindPressureUse::Cladding})
            if (!std::isfinite(s.GetCalculationRecord(k)->GetPressure(f, c, u))) return false;
  }
  return true;
}

}  // namespace wind_test
