// The racking force a bay's frame takes at eave height from the wind on
// its tributary strip, and the bay records the load diagrams draw.
#include <algorithm>
#include <cmath>

#include "VeskMaths.h"
#include "ViviDaviBayCollectionH.h"
#include "ViviDaviBayStrip.h"
#include "ViviDaviBayCollectionV.h"
#include "ViviDaviBuildingData.h"
#include "ViviDaviCommonCalculationData.h"
#include "ViviDaviMember.h"
#include "ViviDaviRoofData.h"
#include "ViviDaviWindMaths.h"

namespace {

struct Surface {
  WallTypeSet from;
  BuildingLocationTypeSet location;
};

}  // namespace

void WindBayCompleteSelection(const ViviDaviMemberClass& m, ViviDaviSelectRec& s, const ViviDaviBayClass& bay) {
  const ViviDaviBayCollectionClass* bays = s.IsVerticalBay
                                               ? static_cast<const ViviDaviBayCollectionClass*>(m.bayCollectionV())
                                               : static_cast<const ViviDaviBayCollectionClass*>(m.bayCollectionH());
  const ViviDaviBayClass* before = bays->GetWindBayBefore(&bay);
  const ViviDaviBayClass* after = bays->GetWindBayAfter(&bay);
  s.HasBayBefore = before != nullptr;
  s.BeforeDistance = before ? before->distance() : 0;
  s.HasBayAfter = after != nullptr;
  const double extent = s.IsVerticalBay ? m.buildingData()->length() : m.buildingData()->width();
  s.AfterDistance = after ? after->distance() : std::int32_t(std::lround(std::clamp(extent, -2e9, 2e9)));
  s.BayDistance = bay.distance();
  s.RoofType = m.roofData()->roofDType();
}

void ViviDaviMemberClass::CollectBaySurfaceRecords(ViviDaviCommonCalculationDataClass& container,
                                                   const ViviDaviSelectRec& select) const {
  container.ClearData();
  const ViviDaviCalculationDataClass* set = GetCalculationData(static_cast<int>(select.WallType) + 1);
  if (!set) return;
  for (int i = 1; i <= set->numberOfCalculationRecords(); ++i) {
    ViviDaviCalculationRecordClass* r = set->GetCalculationRecord(i);
    if (r->location() == select.LocationType) r->PastePropertiesTo(container.CreateAndAddCalculationRecord(), true);
  }
  if (!select.IncludeInternals) return;
  for (int i = 1; i <= set->numberOfCalculationRecords(); ++i) {
    const ViviDaviCalculationRecordClass* in = set->GetCalculationRecord(i);
    if (in->location() != blt_Internal) continue;
    for (int j = 1; j <= container.numberOfCalculationRecords(); ++j) {
      ViviDaviCalculationRecordClass* c = container.GetCalculationRecord(j);
      for (WindForceTypeSet f : {wft_LSStrength, wft_WorkingStress, wft_LSServiceability})
        for (int k = 1; k <= 2; ++k) c->SetPressure(f, k, c->GetPressure(f, k) - in->GetPressure(f, k));
    }
  }
}

double ViviDaviMemberClass::GetMaxBaySurfacePressure(const ViviDaviSelectRec& select) const {
  const ViviDaviCalculationDataClass* set = GetCalculationData(static_cast<int>(select.WallType) + 1);
  double best = 0;
  if (!set) return best;
  for (int i = 1; i <= set->numberOfCalculationRecords(); ++i) {
    const ViviDaviCalculationRecordClass* r = set->GetCalculationRecord(i);
    if (r->location() != select.LocationType) continue;
    for (WindForceTypeSet f : {wft_LSStrength, wft_WorkingStress, wft_LSServiceability}) {
      const int k = select.IncludeAlternatives && r->GetPressure(f, 2) != 0 ? 2 : 1;
      best = std::max(best, std::fabs(r->GetPressure(f, k)));
    }
  }
  return best;
}

void ViviDaviMemberClass::CalculateEndRackingForce(ViviDaviBayClass* bay, const ViviDaviSelectRec& select) {
  RackingForce(bay, select, false);
}

void ViviDaviMemberClass::CalculateSideRackingForce(ViviDaviBayClass* bay, const ViviDaviSelectRec& select) {
  RackingForce(bay, select, true);
}

void ViviDaviMemberClass::RackingForce(ViviDaviBayClass* bay, const ViviDaviSelectRec& given, bool side) {
  if (!bay) return;
  bay->setRackingForce(0);
  if (buildingType() != bt_Enclosed) return;
  ViviDaviSelectRec s = given;
  s.DrawSideView = side;
  WindBayCompleteSelection(*this, s, *bay);

  Surface calls[4];
  if (!side) {
    if (s.WallType == wt_A)
      calls[0] = {wt_A, blt_WindWall}, calls[1] = {wt_C, blt_LeeWall}, calls[2] = {wt_A, blt_UpRoof},
      calls[3] = {wt_C, blt_DownRoof};
    else if (s.WallType == wt_C)
      calls[0] = {wt_A, blt_LeeWall}, calls[1] = {wt_C, blt_WindWall}, calls[2] = {wt_A, blt_DownRoof},
      calls[3] = {wt_C, blt_UpRoof};
    else
      calls[0] = {wt_A, blt_SideWall}, calls[1] = {wt_C, blt_SideWall}, calls[2] = {wt_A, blt_CrossRoof},
      calls[3] = {wt_C, blt_CrossRoof};
  } else {
    if (s.WallType == wt_B)
      calls[0] = {wt_D, blt_LeeWall}, calls[1] = {wt_B, blt_WindWall}, calls[2] = {wt_D, blt_DownRoof},
      calls[3] = {wt_B, blt_UpRoof};
    else if (s.WallType == wt_D)
      calls[0] = {wt_D, blt_WindWall}, calls[1] = {wt_B, blt_LeeWall}, calls[2] = {wt_D, blt_UpRoof},
      calls[3] = {wt_B, blt_DownRoof};
    else
      calls[0] = {wt_D, blt_SideWall}, calls[1] = {wt_B, blt_SideWall}, calls[2] = {wt_D, blt_CrossRoof},
      calls[3] = {wt_B, blt_CrossRoof};
  }
  ViviDaviCommonCalculationDataClass results(nullptr);
  for (const Surface& c : calls) {
    s.LocationType = c.location;
    CalculateWindResults(bay, results, s, c.from);
  }
}

double ViviDaviMemberClass::GableHeightAtBay(const ViviDaviSelectRec&, WallTypeSet from, double p, double n) const {
  const double W = buildingData()->width();
  const double t1 = WindSlopeTan(Pitch(from == wt_B ? wt_A : wt_C));
  const double t2 = WindSlopeTan(Pitch(from == wt_B ? wt_C : wt_A));
  // A flat roof has no gable above the eaves.
  if (!(t1 + t2 > 0)) return 0;
  const double xr = W - W * t1 / (t1 + t2);
  const double hr = t1 * xr;
  const auto at = [&](double x) { return x < xr ? t1 * x : hr - t2 * (x - xr); };
  const double hp = at(p), hn = at(n);
  if (p < xr && n <= xr) return (hp + (hn - hp) / 3) / 1000;
  if (p >= xr && n > xr) return (hn + (hp - hn) / 3) / 1000;
  // Across the ridge the mean of the three heights; dividing by three once
  // more would drop the gable to a third of its height at the ridge.
  return (hp + hr + hn) / 3 / 1000;
}

void ViviDaviMemberClass::CalculateWindResults(ViviDaviBayClass* bay, ViviDaviCommonCalculationDataClass& results,
                                               const ViviDaviSelectRec& s, WallTypeSet from) {
  const double Wmm = buildingData()->width(), Lmm = buildingData()->length();
  const double W = Wmm / 1000, L = Lmm / 1000, He = buildingData()->totalHeight_m();
  const ViviDaviBayStrip strip = BayStripOf(s, Wmm, Lmm);
  const double p = strip.p, n = strip.n, s0 = strip.s0, s1 = strip.s1, w = strip.w;

  const ViviDaviWallDataClass& wall = *roofData()->WallData(from);
  const double T = WindSlopeTan(wall.pitch()), c = wall.cantilever_m(), o = wall.overhang_m();
  const double e = (from == wt_B || from == wt_D) ? GableHeightAtBay(s, from, p, n) : 0;
  const double cA = roofData()->WallAData()->cantilever_m();
  double X = 0;
  switch (from) {
    case wt_A: X = RoofWidthA_m() - cA; break;
    case wt_B: X = currentRoofSetbackB_m() - c; break;
    case wt_C: X = W - (RoofWidthA_m() - cA); break;
    case wt_D: X = currentRoofSetbackD_m() - c; break;
  }
  const double S = (from == wt_A || from == wt_C) ? W : L;
  // Roof terms turn the horizontal share of the roof load about the
  // eaves; without eaves height there is no such term.
  const auto roofTerm = [&](double F, double ef, double et) {
    if (!(He > 0)) return 0.0;
    double x = 0, lever = 0;
    if (std::fabs(ef) < 1e-6) {
      x = et + c + o;
      lever = T * (x / 2 - o) + He + buildingData()->faciaDepth_m();
    } else {
      x = et - ef;
      lever = T * (x / 2 + c + ef) + He;
    }
    return T * x * F * lever / He;
  };

  CollectBaySurfaceRecords(results, s);
  double force = bay->rackingForce();
  for (int i = 1; i <= results.numberOfCalculationRecords(); ++i) {
    const ViviDaviCalculationRecordClass& r = *results.GetCalculationRecord(i);
    const double P = BayPressure(r, s);
    double ef = r.extentFrom(), et = r.extentTo();
    switch (s.LocationType) {
      case blt_WindWall: force += (He + e) * w * P / 2; break;
      case blt_LeeWall: force -= (He + e) * w * P / 2; break;
      case blt_UpRoof:
        if (ef == -1) ef = 0;
        if (et == -1) et = X;
        force += roofTerm(w * P, ef, et);
        break;
      case blt_DownRoof: {
        if (ef == -1) {
          switch (from) {
            case wt_A: ef = W - (RoofWidthA_m() - cA); break;
            case wt_B: ef = L - (currentRoofSetbackB_m() - c); break;
            case wt_C: ef = RoofWidthA_m() - cA; break;
            case wt_D: ef = L - (currentRoofSetbackD_m() - c); break;
          }
        }
        if (et == -1) et = S;
        force -= roofTerm(w * P, S - et, S - ef);
        break;
      }
      case blt_SideWall:
      case blt_CrossRoof: {
        if (ef == -1) ef = 0;
        if (et == -1) et = s.DrawSideView ? W : L;
        if (et < s0 || ef > s1) break;
        double F = (std::min(et, s1) - std::max(ef, s0)) * P;
        if (from == wt_B || from == wt_C) F = -F;
        if (s.LocationType == blt_SideWall) {
          force += (He + e) * F / 2;
        } else if (He > 0) {
          const double x = X + c + o;
          force += T * x * F * (T * (x / 2 - o) + He) / He;
        }
        break;
      }
      default: break;
    }
  }
  bay->setRackingForce(std::isfinite(force) ? force : 0);
}
