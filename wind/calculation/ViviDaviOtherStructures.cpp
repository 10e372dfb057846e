#include "ViviDaviOtherStructures.h"

#include <algorithm>
#include <cmath>

#include "VeskInputCheck.h"
#include "ViviDaviWindMaths.h"
#include "VeskMaths.h"
#include "ViviDaviCanopyData.h"
#include "ViviDaviEnclosedBuilding.h"
#include "ViviDaviFreeRoofData.h"
#include "ViviDaviFreeWallData.h"
#include "ViviDaviMember.h"
#include "ViviDaviSiteMultipliers.h"

namespace {


constexpr WallTypeSet kWalls[4] = {wt_A, wt_B, wt_C, wt_D};

// Free roof tables: [pitch row 0, 15, 30][windward empty, windward blocked,
// leeward empty, leeward blocked].
using FreeRoofTable = double[3][4];
constexpr FreeRoofTable kMonoABD_A = {{-0.3, -1.0, -0.4, -0.8}, {-1.0, -1.5, -0.6, -1.0}, {-2.2, -2.7, -1.1, -1.3}};
constexpr FreeRoofTable kMonoABD_B = {{0.4, 0.4, 0.0, 0.4}, {-1.0, -1.5, 0.0, 0.2}, {-2.2, -2.7, -0.2, 0.0}};
constexpr FreeRoofTable kMonoC_A = {{-0.3, -1.0, -0.4, -0.8}, {0.8, 0.8, 0.4, -0.2}, {1.6, 1.6, 0.8, 0.0}};
constexpr FreeRoofTable kMonoC_B = {{0.4, 0.4, 0.0, 0.4}, {0.8, 0.8, 0.4, -0.2}, {1.6, 1.6, 0.8, 0.0}};
constexpr FreeRoofTable kPitched_A = {{-0.3, -1.2, -0.4, -0.9}, {-0.3, -0.9, -0.6, -1.1}, {-0.3, -0.5, -0.7, -1.3}};
constexpr FreeRoofTable kPitched_B = {{0.4, 0.0, 0.0, 0.0}, {-1.0, 0.0, 0.0, 0.0}, {-2.2, 0.0, 0.0, 0.0}};
constexpr FreeRoofTable kTroughed_A = {{-0.6, -0.7, 0.3, -0.3}, {-0.6, -0.8, 0.5, -0.2}, {-0.7, -1.0, 0.7, -0.2}};
constexpr FreeRoofTable kTroughed_B = {{0.4, 0.0, 0.0, 0.0}, {0.4, 0.0, 0.0, 0.0}, {0.3, 0.0, 0.0, 0.0}};

// Windward and leeward half values at a pitch for the under-roof condition.
void Interpolate(const FreeRoofTable& t, double e, bool blocked, double& w, double& lw) {
  const int cw = blocked ? 1 : 0, cl = blocked ? 3 : 2;
  const auto at = [&](int col) {
    if (e <= 0) return t[0][col];
    if (e <= 15) return WindLinear(0, t[0][col], 15, t[1][col], e);
    if (e <= 30) return WindLinear(15, t[1][col], 30, t[2][col], e);
    return t[2][col];
  };
  w = at(cw);
  lw = at(cl);
}

struct FreeRoofContext {
  ViviDaviCalculationDataClass& set;
  const ViviDaviFreeRoofDataClass& roof;
  int direction;
  double depth_m, length_m;
};

void AddZones(FreeRoofContext& c, int half, double e, int loadCase) {
  double w1 = 0, l1 = 0;
  Interpolate(kMonoABD_A, e, c.roof.blockedUnder(), w1, l1);
  const double d = (c.direction == 1 || c.direction == 3) ? c.depth_m : c.length_m;
  const double h = c.set.height_z();
  const BuildingLocationTypeSet second = loadCase == 1 ? blt_FreeRoof : blt_alt;
  if (half == 1 && 0 < d) AddCalculationRecord(c.set, blt_FreeRoof, second, w1, 0, 0, std::min(h, d));
  if (h < d) AddCalculationRecord(c.set, blt_FreeRoof, second, l1, 0, h, std::min(2 * h, d));
  const double far = loadCase == 2 ? 0.2 : c.roof.blockedUnder() ? -0.4 : -0.2;
  if (2 * h < d) AddCalculationRecord(c.set, blt_FreeRoof, second, far, 0, 2 * h, d);
}

void AddHalves(FreeRoofContext& c, const FreeRoofTable& t, int half, double e, int loadCase) {
  double w = 0, lw = 0;
  Interpolate(t, e, c.roof.blockedUnder(), w, lw);
  if (half == 1)
    AddCalculationRecord(c.set, blt_UpRoof, loadCase == 1 ? blt_UpRoof : blt_alt, w, 0, 0, -1);
  else
    AddCalculationRecord(c.set, blt_DownRoof, loadCase == 1 ? blt_DownRoof : blt_alt, lw, 0, 0, -1);
}

}  // namespace

void CanopyCoefficients(double r, double& first, double& second) {
  r = std::isfinite(r) ? std::clamp(r, 0.1, 1.0) : 1.0;
  if (r < 0.5) {
    first = r < 0.2 ? WindLinear(0.1, 1.2, 0.2, 0.7, r) : WindLinear(0.2, 0.7, 0.5, 0.4, r);
    second = -0.2;
  } else {
    first = r < 0.75 ? WindLinear(0.5, 0.5, 0.75, 0.4, r) : WindLinear(0.75, 0.4, 1.0, 0.2, r);
    second = -0.3;
  }
}

double FreeWallNetCoefficient(double bc, double ch) {
  // Below b/c 0.5 the 0.5 value: a narrow wall still carries load.
  bc = std::max(bc, 0.5);
  if (ch < 0.2) return 1.4 + 0.3 * std::log10(bc);
  if (bc <= 5) return 1.3 + 0.5 * (0.3 + std::log10(bc)) * (0.8 - ch);
  return 1.7 - 0.5 * ch;
}

void CalculateCanopy(ViviDaviMemberClass& member, bool showMessages) {
  const ViviDaviCanopyDataClass& canopy = *member.canopyData();
  const double eaves = canopy.eavesHeight();
  for (int i = 1; i <= 4 && i <= member.numberOfCalculationData(); ++i) {
    ViviDaviCalculationDataClass& set = *member.GetCalculationData(i);
    set.CreateAndAddCalculationRecord();
    set.setWindWardWall(kWalls[i - 1]);
    // The canopy takes the site speed at the eaves it hangs from.
    set.setHeight_z(canopy.eavesHeight_m());
    double first = 0, second = 0;
    CanopyCoefficients(eaves > 0 ? canopy.height() / eaves : 1.0, first, second);
    AddCalculationRecord(set, blt_UpRoof, blt_UpRoof, first, 0, 0, -1);
    AddCalculationRecord(set, blt_DownRoof, blt_DownRoof, second, 0, 0, -1);
    CalculateSiteMultipliers(member, set, showMessages);
    CalculateDesignPressures(member, set);
    if (!InputErrorCodes.IsEmpty()) return;
  }
}

void CalculateFreeRoof(ViviDaviMemberClass& member, bool showMessages) {
  const ViviDaviFreeRoofDataClass& roof = *member.freeRoofData();
  const double e0 = roof.pitch();
  const double t = TanDeg(e0);
  for (int i = 1; i <= 4 && i <= member.numberOfCalculationData(); ++i) {
    ViviDaviCalculationDataClass& set = *member.GetCalculationData(i);
    set.setWindWardWall(kWalls[i - 1]);
    // Across the ridge (walls A and C) and along it, cantilevers included.
    const double depth = (roof.width() + roof.cantileverA() + roof.cantileverC()) / 1000;
    const double length = (roof.length() + roof.cantileverB() + roof.cantileverD()) / 1000;
    const double z = roof.roofType() == frt_Monoslope ? (roof.height() - t * roof.width() / 2) / 1000
                                                      : (t * roof.width() / 4 + roof.height()) / 1000;
    set.setHeight_z(z);
    CalculateSiteMultipliers(member, set, showMessages);
    set.setH_d_ratio(depth > 0 ? z / depth : 0);
    FreeRoofContext c{set, roof, i, depth, length};
    const bool across = i == 1 || i == 3;
    for (int half = 1; half <= 2; ++half)
      for (int k = 1; k <= 2; ++k) {
        double e = across ? e0 : 0;
        if (roof.roofType() == frt_Monoslope) {
          const FreeRoofTable& tab = i == 3 ? (k == 1 ? kMonoC_A : kMonoC_B) : (k == 1 ? kMonoABD_A : kMonoABD_B);
          if (e <= 5 && set.h_d_ratio() < 0.25) {
            if (half == 1) AddZones(c, half, 0, k);
          } else {
            AddHalves(c, tab, half, e, k);
          }
        } else if (across) {
          const bool pitched = roof.roofType() == frt_Pitched;
          AddHalves(c, pitched ? (k == 1 ? kPitched_A : kPitched_B) : (k == 1 ? kTroughed_A : kTroughed_B), half, e,
                    k);
        } else {
          AddZones(c, half, 0, k);
        }
      }
    // Every record's pressure depends on its own coefficient only: once
    // after all records are in.
    CalculateDesignPressures(member, set);
    if (!InputErrorCodes.IsEmpty()) return;
  }
}

void CalculateFreeWall(ViviDaviMemberClass& member, bool showMessages) {
  if (member.numberOfCalculationData() < 1) return;
  const ViviDaviFreeWallDataClass& wall = *member.freeWallData();
  ViviDaviCalculationDataClass& set = *member.GetCalculationData(1);
  const double s = std::clamp(wall.solidity(), 0.0, 1.0);
  set.setKp(1 - (1 - s) * (1 - s));
  const double top = wall.height() + wall.heightAboveGround();
  const double bc = wall.height() > 0 ? wall.length() / wall.height() : 0.5;
  const double ch = top > 0 ? wall.height() / top : 1.0;
  const double cpn = FreeWallNetCoefficient(bc, ch) * set.Kp();
  for (int k = 0; k < 3; ++k) AddCalculationRecord(set, blt_FreeWall, blt_FreeWall, cpn, 0, 0, -1);
  // Designed at the top of the wall.
  set.setHeight_z(top / 1000);
  CalculateSiteMultipliers(member, set, showMessages);
  set.setCpe_ww(cpn);
  CalculateDesignPressures(member, set);
}
