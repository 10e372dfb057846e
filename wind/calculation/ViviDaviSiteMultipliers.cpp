#include "ViviDaviSiteMultipliers.h"

#include <algorithm>
#include <cmath>

#include "VeskInputCheck.h"
#include "ViviDaviWindMaths.h"
#include "ViviDaviBuildingData.h"
#include "ViviDaviCanopyData.h"
#include "ViviDaviCalculationRecord.h"
#include "ViviDaviFreeRoofData.h"
#include "ViviDaviMember.h"
#include "ViviDaviTerrainData.h"

namespace {

// AS/NZS 1170.2:2011 Table 3.1: V_R = x - y R^e.
struct RegionalConstants {
  double x, y, e;
};
constexpr RegionalConstants kRegional[] = {
    {67, 41, -0.1}, {106, 92, -0.1}, {122, 104, -0.1}, {156, 142, -0.1}, {104, 70, -0.045}};

// AS/NZS 1170.2:2011 Table 3.2 (regions A and W), Cl 3.3.2 (B, C, D: 0.95);
// columns N, NE, E, SE, S, SW, W, NW, any.
constexpr double kMd[11][9] = {
    {0.90, 0.80, 0.80, 0.80, 0.85, 0.95, 1.00, 0.95, 1.00},  // A1
    {0.80, 0.80, 0.80, 0.95, 0.90, 0.95, 1.00, 0.95, 1.00},  // A2
    {0.85, 0.80, 0.80, 0.80, 0.80, 0.85, 0.90, 1.00, 1.00},  // A3
    {0.90, 0.85, 0.90, 0.90, 0.95, 0.95, 0.95, 0.90, 1.00},  // A4
    {1.00, 0.85, 0.80, 0.80, 0.85, 0.90, 1.00, 0.95, 1.00},  // A5
    {0.85, 0.95, 1.00, 0.95, 0.85, 0.95, 1.00, 0.95, 1.00},  // A6
    {0.90, 0.90, 0.80, 0.90, 0.90, 0.90, 1.00, 1.00, 1.00},  // A7
    {0.95, 0.95, 0.95, 0.95, 0.95, 0.95, 0.95, 0.95, 0.95},  // B
    {0.95, 0.95, 0.95, 0.95, 0.95, 0.95, 0.95, 0.95, 0.95},  // C
    {0.95, 0.95, 0.95, 0.95, 0.95, 0.95, 0.95, 0.95, 0.95},  // D
    {1.00, 0.95, 0.80, 0.90, 1.00, 1.00, 0.90, 0.95, 1.00},  // W
};

// AS/NZS 1170.2:2011 Table 4.1(A) (regions A, B, W) and 4.1(B) (C, D):
// z, then TC1..TC4. The 0 m and 600 m rows hold the 3 m and 500 m values.
constexpr int kRows = 18;
constexpr double kMzCatA[kRows][5] = {
    {0, 0.99, 0.91, 0.83, 0.75},     {3, 0.99, 0.91, 0.83, 0.75},     {5, 1.05, 0.91, 0.83, 0.75},
    {10, 1.12, 1.00, 0.83, 0.75},    {15, 1.16, 1.05, 0.89, 0.75},    {20, 1.19, 1.08, 0.94, 0.75},
    {30, 1.22, 1.12, 1.00, 0.80},    {40, 1.24, 1.16, 1.04, 0.85},    {50, 1.25, 1.18, 1.07, 0.90},
    {75, 1.27, 1.22, 1.12, 0.98},    {100, 1.29, 1.24, 1.16, 1.03},   {150, 1.31, 1.27, 1.21, 1.11},
    {200, 1.32, 1.29, 1.24, 1.16},   {250, 1.34, 1.31, 1.27, 1.20},   {300, 1.35, 1.32, 1.29, 1.23},
    {400, 1.37, 1.35, 1.32, 1.28},   {500, 1.38, 1.37, 1.35, 1.31},   {600, 1.38, 1.37, 1.35, 1.31}};
constexpr double kMzCatB[kRows][5] = {
    {0, 0.90, 0.90, 0.80, 0.80},     {3, 0.90, 0.90, 0.80, 0.80},     {5, 0.95, 0.95, 0.80, 0.80},
    {10, 1.00, 1.00, 0.89, 0.89},    {15, 1.07, 1.07, 0.95, 0.95},    {20, 1.13, 1.13, 1.05, 1.05},
    {30, 1.20, 1.20, 1.15, 1.15},    {40, 1.25, 1.25, 1.25, 1.25},    {50, 1.29, 1.29, 1.29, 1.29},
    {75, 1.35, 1.35, 1.35, 1.35},    {100, 1.40, 1.40, 1.40, 1.40},   {150, 1.40, 1.40, 1.40, 1.40},
    {200, 1.40, 1.40, 1.40, 1.40},   {250, 1.40, 1.40, 1.40, 1.40},   {300, 1.40, 1.40, 1.40, 1.40},
    {400, 1.40, 1.40, 1.40, 1.40},   {500, 1.40, 1.40, 1.40, 1.40},   {600, 1.40, 1.40, 1.40, 1.40}};

const char* const kTooHigh = "Error determining MzCat - overall structure is too high (>500m)";

int Column(WallOrientationTypeSet d) { return d <= wot_Any ? static_cast<int>(d) : static_cast<int>(wot_Any); }
int RegionRow(RegionTypeSet r) { return std::clamp(static_cast<int>(r), 0, 10); }


}  // namespace

WindRegionGroup RegionGroupOf(RegionTypeSet region) {
  switch (region) {
    case rgt_B: return WindRegionGroup::B;
    case rgt_C: return WindRegionGroup::C;
    case rgt_D: return WindRegionGroup::D;
    case rgt_WW: return WindRegionGroup::W;
    default: return WindRegionGroup::A;
  }
}

double RegionalWindSpeed(WindRegionGroup group, double ari) {
  const RegionalConstants& k = kRegional[static_cast<int>(group)];
  if (!(ari > 0) || !std::isfinite(ari)) return 30;
  return std::max(30.0, k.x - k.y * std::exp(std::log(ari) * k.e));
}

double TableRegionalWindSpeed(WindRegionGroup group, double ari) {
  return std::max(30.0, std::nearbyint(RegionalWindSpeed(group, ari)));
}

double DirectionMultiplier(RegionTypeSet region, WallOrientationTypeSet direction) {
  return kMd[RegionRow(region)][Column(direction)];
}

bool CladdingTakesOwnSpeed(RegionTypeSet region) {
  const WindRegionGroup g = RegionGroupOf(region);
  return g == WindRegionGroup::B || g == WindRegionGroup::C || g == WindRegionGroup::D;
}

double CladdingDirectionMultiplier(RegionTypeSet region, WallOrientationTypeSet direction) {
  return CladdingTakesOwnSpeed(region) ? 1.0 : DirectionMultiplier(region, direction);
}

double RegionFactor(RegionTypeSet region) {
  switch (RegionGroupOf(region)) {
    case WindRegionGroup::C: return 1.05;
    case WindRegionGroup::D: return 1.1;
    default: return 1.0;
  }
}

namespace {

// The bracketing rows of z (0-based); false above the table.
bool BracketRows(const double (&table)[kRows][5], double z, int& lower, int& upper) {
  lower = -1;
  for (int i = 0; i < kRows; ++i)
    if (table[i][0] > z) {
      lower = std::max(0, i - 1);
      break;
    }
  if (lower < 0) return false;
  upper = -1;
  for (int i = 0; i < kRows; ++i)
    if (table[i][0] >= z) {
      upper = i;
      break;
    }
  return upper >= 0;
}

double MzCatAt(const double (&table)[kRows][5], int lower, int upper, double category, double z) {
  // An unreadable category takes the rougher-free terrain 1, the highest speeds.
  const double c = std::isfinite(category) ? std::clamp(category, 1.0, 4.0) : 1.0;
  const int lo = static_cast<int>(std::floor(c));
  const int hi = c == lo ? lo : lo + 1;
  auto at = [&](int col) { return WindLinear(table[lower][0], table[lower][col], table[upper][0], table[upper][col], z); };
  return lo == hi ? at(lo) : WindLinear(lo, at(lo), hi, at(hi), c);
}

const double (&TableOf(WindRegionGroup g))[kRows][5] {
  return (g == WindRegionGroup::C || g == WindRegionGroup::D) ? kMzCatB : kMzCatA;
}

}  // namespace

bool TerrainHeightMultiplier(WindRegionGroup group, double category, double z, double& mzcat) {
  int lower = 0, upper = 0;
  if (!BracketRows(TableOf(group), z, lower, upper)) return false;
  mzcat = MzCatAt(TableOf(group), lower, upper, category, z);
  return true;
}

WallOrientationTypeSet RotateDirectionQuarter(WallOrientationTypeSet direction) {
  if (direction >= wot_Any) return direction;
  return static_cast<WallOrientationTypeSet>((static_cast<int>(direction) + 2) % 8);
}

void CalculateSiteMultipliers(const ViviDaviMemberClass& member, ViviDaviCalculationDataClass& set, bool showMessages) {
  const WindRegionGroup group = RegionGroupOf(member.regionType());
  const ViviDaviTerrainDataClass& terrain = *member.terraindData();
  const bool oriented = terrain.wallOrientationDefined();
  if (oriented) {
    const int wall = static_cast<int>(terrain.wallOrientation());
    WallOrientationTypeSet d[3] = {static_cast<WallOrientationTypeSet>((wall + 7) % 8),
                                   static_cast<WallOrientationTypeSet>(wall % 8),
                                   static_cast<WallOrientationTypeSet>((wall + 1) % 8)};
    for (int k = 0; k < 3; ++k) {
      for (int s = 0; s < static_cast<int>(set.windWardWall()); ++s) d[k] = RotateDirectionQuarter(d[k]);
      set.SetCurrentDirections(k + 1, d[k]);
    }
  }
  set.setAddFact(RegionFactor(member.regionType()));

  const double z = set.height_z();
  int lower = 0, upper = 0;
  if (!BracketRows(TableOf(group), z, lower, upper))
    RegisterInputError(icc_CalculationHalted, showMessages ? QString::fromLatin1(kTooHigh) : QString());
  if (!InputErrorCodes.IsEmpty()) return;

  set.setVrstrength(TableRegionalWindSpeed(group, member.ARIStrength()));
  set.setVrServiceability(TableRegionalWindSpeed(group, member.ARIServiceability()));

  const auto mzcat = [&](double category) { return MzCatAt(TableOf(group), lower, upper, category, z); };
  if (oriented) {
    set.setVsit_strength(0);
    set.setVsit_serviceability(0);
    for (int k = 1; k <= 3; ++k) {
      const WallOrientationTypeSet d = set.GetCurrentDirections(k);
      const ViviDaviDirectionDataClass* r = terrain.FindDirectionData(d);
      const ViviDaviDirectionDataClass& own = r ? *r : terrain;
      set.SetMd(k, DirectionMultiplier(member.regionType(), d));
      set.SetMzcat_(k, mzcat(terrain.useSingleTC() ? terrain.category() : own.category()));
      set.SetMs(k, terrain.useSingleSM() ? terrain.shielding() : own.shielding());
      set.SetMt(k, terrain.useSingleTM() ? terrain.topographic() : own.topographic());
      const double f = set.GetMd(k) * set.GetMzcat_(k) * set.GetMs(k) * set.GetMt(k) * set.addFact();
      if (set.vrstrength() * f > set.Vsit_strength()) {
        set.setVsit_strength(set.vrstrength() * f);
        set.setVelocityReductionFactor(f);
      }
      if (set.vrServiceability() * f > set.Vsit_serviceability()) {
        set.setVsit_serviceability(set.vrServiceability() * f);
        set.setVelocityReductionFactor(f);
      }
    }
  } else {
    set.SetMd(1, DirectionMultiplier(member.regionType(), wot_Any));
    set.SetMzcat_(1, mzcat(terrain.category()));
    set.SetMs(1, terrain.shielding());
    set.SetMt(1, terrain.topographic());
    const double f = set.GetMd(1) * set.GetMzcat_(1) * set.GetMs(1) * set.GetMt(1) * set.addFact();
    set.setVelocityReductionFactor(f);
    set.setVsit_strength(f * set.vrstrength());
    set.setVsit_serviceability(f * set.vrServiceability());
  }
  set.setQair(1.2);

  double a = 0;
  switch (member.buildingType()) {
    case bt_Enclosed: {
      const ViviDaviBuildingDataClass& b = *member.buildingData();
      a = std::min({0.2 * b.length_m(), 0.2 * b.width_m(), z});
      break;
    }
    case bt_Canopy:
      a = std::min(0.2 * member.canopyData()->length_m(), 0.2 * member.canopyData()->width_m());
      break;
    case bt_Free_Roof:
      a = std::min(0.2 * member.freeRoofData()->length_m(), 0.2 * member.freeRoofData()->width_m());
      break;
    default:
      break;
  }
  set.setLp_Length_a(a);
  set.setCpe_ww(member.buildingData()->elevated() ? 0.8 : 0.7);
}

namespace {

// The governing Md of the set: the one in the product that set the speed.
double GoverningMd(const ViviDaviCalculationDataClass& set) {
  double best = set.GetMd(1);
  double bestSpeed = -1;
  for (int k = 1; k <= 3; ++k) {
    const double f = set.GetMd(k) * set.GetMzcat_(k) * set.GetMs(k) * set.GetMt(k);
    if (set.GetMd(k) > 0 && f > bestSpeed) {
      bestSpeed = f;
      best = set.GetMd(k);
    }
  }
  return best;
}

// Cladding and its supports take Md = 1.0 in regions B, C and D (Cl 3.3.2)
// where the structure takes 0.95: their site speed is scaled by 1.0 / Md.
double CladdingSpeedScale(RegionTypeSet region, const ViviDaviCalculationDataClass& set) {
  if (!CladdingTakesOwnSpeed(region)) return 1.0;
  const double md = GoverningMd(set);
  return md > 0 ? CladdingDirectionMultiplier(region, wot_Any) / md : 1.0;
}

}  // namespace

double UltimateDesignSpeed(double siteSpeed) {
  // A speed not worked out (a failed height) is not made a design speed.
  if (!std::isfinite(siteSpeed) || siteSpeed <= 0) return 0;
  return std::max(kMinimumUltimateSpeed, siteSpeed);
}

double DesignSpeed(RegionTypeSet region, const ViviDaviCalculationDataClass& set, WindForceTypeSet kind,
                   WindPressureUse use) {
  const double s = use == WindPressureUse::Cladding ? CladdingSpeedScale(region, set) : 1.0;
  switch (kind) {
    case wft_LSServiceability: return set.Vsit_serviceability() * s;
    // Permissible stress: the ultimate speed over sqrt(1.5).
    case wft_WorkingStress: return UltimateDesignSpeed(set.Vsit_strength() * s) / std::sqrt(1.5);
    default: return UltimateDesignSpeed(set.Vsit_strength() * s);
  }
}

void CalculateDesignPressures(const ViviDaviMemberClass& member, ViviDaviCalculationDataClass& set) {
  const RegionTypeSet region = member.regionType();
  double v[3][2] = {};
  for (WindForceTypeSet f : {wft_LSStrength, wft_WorkingStress, wft_LSServiceability}) {
    v[f][0] = DesignSpeed(region, set, f, WindPressureUse::Structure);
    v[f][1] = DesignSpeed(region, set, f, WindPressureUse::Cladding);
  }
  for (int i = 1; i <= set.numberOfCalculationRecords(); ++i) {
    ViviDaviCalculationRecordClass* r = set.GetCalculationRecord(i);
    // A local pressure factor applies to cladding only (Cl 5.4.4).
    const int structure = r->location() == blt_LocalWallPressure ? 1 : 0;
    for (int k = 1; k <= 2; ++k) {
      const double t = r->GetCoefficient(k) * 0.5 * set.Qair() / 1000;
      for (WindForceTypeSet f : {wft_LSStrength, wft_WorkingStress, wft_LSServiceability}) {
        const double vs = v[f][structure], vc = v[f][1];
        r->SetPressure(f, k, WindPressureUse::Structure, vs * vs * t);
        r->SetPressure(f, k, WindPressureUse::Cladding, vc * vc * t);
      }
    }
    r->setNumber(i);
  }
}
