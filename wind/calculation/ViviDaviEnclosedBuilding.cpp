/*
 * Works out the external and internal pressure coefficients of an enclosed building for wind on
 * walls A, B, C and D in turn, one calculation set per direction. CalculateEnclosedBuilding drives
 * it: heights, ridge position and the surfaces present come first, then the site multipliers and
 * the proportions, and only then walls, roof and internal pressure. The coefficient functions
 * depend on their arguments alone. The slope helpers store their results twice: in the set's Cpe
 * arrays, which later steps read back, and as calculation records, which must be complete before
 * the design pressures close the direction.
 */
#include "ViviDaviEnclosedBuilding.h"

#include <algorithm>
#include <cmath>

#include "VeskInputCheck.h"
#include "ViviDaviWindMaths.h"
#include "VeskMaths.h"
#include "ViviDaviBuildingData.h"
#include "ViviDaviMember.h"
#include "ViviDaviRoofData.h"
#include "ViviDaviSiteMultipliers.h"

namespace {


// Cuts to two decimals toward zero, it does not round. The 1e-9 guards against binary fractions:
// 0.29 * 100 comes out just under 29 and would otherwise be cut to 0.28.
double Cut2(double v) { return std::trunc(v * 100 + 1e-9) / 100; }

// Table 5.3(A): per zone, h/d 0.5 (A, B) and h/d 1.0 (A, B).
constexpr double kFlat[5][4] = {{-0.9, -0.4, -1.3, -0.6},
                                {-0.9, -0.4, -0.7, -0.3},
                                {-0.5, 0.0, -0.7, -0.3},
                                {-0.3, 0.1, -0.7, 0.1},
                                {-0.2, 0.2, -0.7, 0.2}};
// Table 5.3(B): rows h/d 0.25, 0.5, 1.0; columns 10..35 degrees; two values.
constexpr double kUpH[3] = {0.25, 0.5, 1.0};
constexpr double kUpP[6] = {10, 15, 20, 25, 30, 35};
constexpr double kUp[3][6][2] = {
    {{-0.7, -0.3}, {-0.5, 0.0}, {-0.3, 0.2}, {-0.2, 0.3}, {-0.2, 0.4}, {0.0, 0.5}},
    {{-0.9, -0.4}, {-0.7, -0.3}, {-0.4, 0.0}, {-0.3, 0.2}, {-0.2, 0.3}, {-0.2, 0.4}},
    {{-1.3, -0.6}, {-1.0, -0.5}, {-0.7, -0.3}, {-0.5, 0.0}, {-0.3, 0.2}, {-0.2, 0.3}}};
// Table 5.3(C): rows h/d 0.25, 0.5, 1.0; columns 10, 15, 20 degrees.
constexpr double kDnP[3] = {10, 15, 20};
constexpr double kDn[3][3] = {{-0.3, -0.5, -0.6}, {-0.5, -0.5, -0.6}, {-0.7, -0.6, -0.6}};

// The two rows of h/d 0.25 / 0.5 / 1.0 around h/d and the blend fraction.
void HdRows(double h_d, int& r0, int& r1) {
  // At or beyond the table's ends both rows are the same, so the callers hand WindLinear two equal
  // points.
  if (h_d <= 0.25) r0 = r1 = 0;
  else if (h_d < 0.5) r0 = 0, r1 = 1;
  else if (h_d < 1.0) r0 = 1, r1 = 2;
  else r0 = r1 = 2;
}

bool IsPeaked(RoofTypeSet t) { return t == rt_Hip || t == rt_Gable || t == rt_D_Gable; }

// The reference coefficient of a roof's local zones: the more negative
// value of its first zone (a flat zone holds both A and B).
double LocalReference(const TRoofArray& a) { return a[0] != -1 || a[1] != -1 ? std::min(a[2], a[3]) : a[2]; }

// Table 5.6: kl 1.5 up to a^2 within a of the edge, 2.0 up to 0.25 a^2
// within 0.5 a.
void AddRoofLocalZones(ViviDaviCalculationDataClass& set, BuildingLocationTypeSet roof, double ref, double a,
                       const char* wide, const char* narrow) {
  AddCalculationRecord(set, blt_LocalWallPressure, roof, 1.5 * ref, 0, a * a, a, QString::fromLatin1(wide));
  AddCalculationRecord(set, blt_LocalWallPressure, roof, 2.0 * ref, 0, 0.25 * a * a, 0.5 * a,
                       QString::fromLatin1(narrow));
}

// The windward wall, the wall opposite, and the two walls parallel to the wind, whose pitches are
// averaged for the crosswind slopes.
struct Direction {
  WallTypeSet wall, lee;
  WallTypeSet crossA, crossB;
};
// The order ties calculation set 1 to 4 to wind on wall A, B, C, D.
constexpr Direction kDirections[4] = {
    {wt_A, wt_C, wt_B, wt_D}, {wt_B, wt_D, wt_A, wt_C}, {wt_C, wt_A, wt_B, wt_D}, {wt_D, wt_B, wt_A, wt_C}};

// Cuts the stretch from start to end at 0.5h, h, 2h and 3h, measured from the windward edge and
// not from start. With h = 4, a roof from 0 to 10 gives 0-2, 2-4, 4-8 and 8-10; a leeward slope
// from 5 to 10 gives 5-8 and 8-10. Note that end comes before start in the parameters.
void FlatRoofZones(ViviDaviCalculationDataClass& set, BuildingLocationTypeSet location, double end, double start) {
  TRoofArray& arr = location == blt_CrossRoof ? set.Cpe_crossr() : location == blt_DownRoof ? set.Cpe_downr()
                                                                                           : set.Cpe_upr();
  const double h = set.height_z();
  // Below 10 degrees the zones run from the windward edge over the whole
  // roof (Table 5.3(A)): a leeward slope from the ridge takes up the zones
  // where the windward slope left them, it does not start them again.
  double cursor = start, prev = start;
  // index is the lowest zone still allowed, so no zone comes twice and the loop ends after five at
  // most; group counts the zones stored, four array slots each.
  int index = 0, group = 0;
  while (cursor < end - 1e-9) {
    double boundary;
    int zone;
    if (cursor < 0.5 * h - 1e-9 && index == 0) boundary = 0.5 * h, zone = 0;
    else if (cursor < h - 1e-9 && index < 2) boundary = h, zone = 1;
    else if (cursor < 2 * h - 1e-9 && index < 3) boundary = 2 * h, zone = 2;
    else if (cursor < 3 * h - 1e-9 && index < 4) boundary = 3 * h, zone = 3;
    else boundary = end, zone = 4;
    const double to = std::min(end, boundary);
    double a = 0, b = 0;
    FlatRoofZoneCoefficients(zone, set.h_d_ratio(), a, b);
    if (group < 5) {
      arr[4 * group] = prev;
      arr[4 * group + 1] = to;
      // The second coefficient goes before the first here, the reverse of UpwindSlope; whoever
      // reads the array must tell the two layouts apart by the -1 extents.
      arr[4 * group + 2] = b;
      arr[4 * group + 3] = a;
      ++group;
    }
    AddCalculationRecord(set, location, location, a, b, prev, to);
    prev = to;
    cursor = boundary;
    index = zone + 1;
  }
}

void UpwindSlope(ViviDaviCalculationDataClass& set, BuildingLocationTypeSet location, double pitch) {
  double first = 0, second = 0;
  UpwindSlopeCoefficients(pitch, set.h_d_ratio(), first, second);
  TRoofArray& arr = set.Cpe_upr();
  // Extents of -1 mark one value for the whole slope instead of zones by distance. LocalReference
  // tests for them, and DrawBaySurfaceLoads then draws the load over the full surface.
  arr[0] = arr[1] = -1;
  arr[2] = first;
  arr[3] = second;
  AddCalculationRecord(set, location, location, first, second, -1, -1);
}

void DownwindSlope(ViviDaviCalculationDataClass& set, BuildingLocationTypeSet location, double pitch) {
  const double c = DownwindSlopeCoefficient(pitch, set.h_d_ratio(), set.b_d_ratio());
  TRoofArray& arr = location == blt_CrossRoof ? set.Cpe_crossr() : set.Cpe_downr();
  arr[0] = arr[1] = -1;
  arr[2] = c;
  AddCalculationRecord(set, location, location, c, 0, -1, -1);
}

}  // namespace

void AddCalculationRecord(ViviDaviCommonCalculationDataClass& set, BuildingLocationTypeSet location,
                          BuildingLocationTypeSet location2, double c1, double c2, double from, double to,
                          const QString& label) {
  // A surface without any coefficient gets no record. Internal pressure is exempt, because its
  // zero case must stay in the list.
  if (c1 == 0 && c2 == 0 && location != blt_Internal) return;
  ViviDaviCalculationRecordClass* r = set.CreateAndAddCalculationRecord();
  r->setLocation(location);
  r->setLocation2(location2);
  r->SetCoefficient(1, c1);
  r->SetCoefficient(2, c2);
  r->setExtentFrom(from);
  r->setExtentTo(to);
  r->setAreaLabel(label.left(4));
}

// For wind across the ridge both ends count together: a gable at either end wins over a Dutch
// gable, and the given type holds only when neither occurs. Hip at B with gable at D gives gable.
RoofTypeSet GetEndRoofType(const ViviDaviMemberClass& member, RoofTypeSet type) {
  const ViviDaviRoofDataClass& roof = *member.roofData();
  if (roof.roofBType() == rt_Gable || roof.roofDType() == rt_Gable) return rt_Gable;
  if (roof.roofBType() == rt_D_Gable || roof.roofDType() == rt_D_Gable) return rt_D_Gable;
  return type;
}

// Low pitches, and gable ends through byRatioOnly, go by d/b alone: d/b = 3 gives -0.25. From 10
// to below 25 degrees only the pitch counts, so 17.5 degrees gives -0.35. From 25 degrees d/b
// decides again, and 0.2 gives -0.625.
double LeewardWallCoefficient(double p, double db, bool byRatioOnly) {
  if (byRatioOnly || p < 10) {
    if (db <= 1) return -0.5;
    if (db <= 2) return WindLinear(1, -0.5, 2, -0.3, db);
    if (db <= 4) return WindLinear(2, -0.3, 4, -0.2, db);
    return -0.2;
  }
  if (p <= 15) return -0.3;
  if (p <= 20) return WindLinear(15, -0.3, 20, -0.4, p);
  if (p < 25) return WindLinear(20, -0.4, 25, -0.5, p);
  if (db <= 0.1) return -0.75;
  if (db <= 0.3) return WindLinear(0.1, -0.75, 0.3, -0.5, db);
  return -0.5;
}

void FlatRoofZoneCoefficients(int zone, double h_d, double& a, double& b) {
  const double* row = kFlat[std::clamp(zone, 0, 4)];
  if (h_d <= 0.5) a = row[0], b = row[1];
  else if (h_d >= 1.0) a = row[2], b = row[3];
  else a = WindLinear(0.5, row[0], 1.0, row[2], h_d), b = WindLinear(0.5, row[1], 1.0, row[3], h_d);
}

void UpwindSlopeCoefficients(double p, double h_d, double& first, double& second) {
  int r0 = 0, r1 = 0;
  HdRows(h_d, r0, r1);
  // Interpolates over h/d within one pitch column; the pitch is interpolated afterwards between
  // two such results.
  const auto at = [&](int col, int v) { return WindLinear(kUpH[r0], kUp[r0][col][v], kUpH[r1], kUp[r1][col][v], h_d); };
  if (p > 35) {
    // From 45 degrees 0 and 0.8 sin(p); between 35 and 45 linear.
    first = 0;
    second = 0.8 * SinDeg(p);
    if (p < 45) {
      first = WindLinear(35, at(5, 0), 45, 0.0, p);
      second = WindLinear(35, at(5, 1), 45, 0.8 * SinDeg(p), p);
    }
    return;
  }
  const double q = std::max(p, 10.0);
  // Finds the columns on either side of the pitch. For 17 degrees they are 15 and 20, and at h/d
  // 0.5 the results are -0.58 and -0.18. At exactly 35 both become the last column, since there is
  // none after it.
  int c0 = 0;
  while (c0 < 5 && kUpP[c0 + 1] < q) ++c0;
  const int c1 = q >= 35 ? 5 : c0 + 1;
  if (q >= 35) c0 = 5;
  first = WindLinear(kUpP[c0], at(c0, 0), kUpP[c1], at(c1, 0), q);
  second = WindLinear(kUpP[c0], at(c0, 1), kUpP[c1], at(c1, 1), q);
}

double DownwindSlopeCoefficient(double p, double h_d, double b_d) {
  if (p > 20) {
    // Above 20 degrees h/d no longer matters. The formula meets both limits, -0.6 at b/d 3 and
    // -0.9 at 8, and gives -0.72 at 5. Every row of kDn ends in -0.6 at 20 degrees, so the two
    // branches join without a step.
    const double at25 = b_d <= 3 ? -0.6 : b_d >= 8 ? -0.9 : -0.06 * (7 + b_d);
    return p < 25 ? WindLinear(20, -0.6, 25, at25, p) : at25;
  }
  int r0 = 0, r1 = 0;
  HdRows(h_d, r0, r1);
  const auto at = [&](int col) { return WindLinear(kUpH[r0], kDn[r0][col], kUpH[r1], kDn[r1][col], h_d); };
  const double q = std::max(p, 10.0);
  int c0 = 0, c1 = 0;
  if (q <= 10) c0 = c1 = 0;
  else if (q < 15) c0 = 0, c1 = 1;
  else if (q < 20) c0 = 1, c1 = 2;
  else c0 = c1 = 2;
  return WindLinear(kDnP[c0], at(c0), kDnP[c1], at(c1), q);
}

void CalculateEnclosedBuilding(ViviDaviMemberClass& member, bool showMessages) {
  const ViviDaviRoofDataClass& roof = *member.roofData();
  const ViviDaviBuildingDataClass& building = *member.buildingData();
  const double W = building.width_m(), L = building.length_m();
  const auto pitch = [&](WallTypeSet w) { return roof.WallData(w)->pitch(); };
  for (int i = 1; i <= 4 && i <= member.numberOfCalculationData(); ++i) {
    ViviDaviCalculationDataClass& set = *member.GetCalculationData(i);
    const Direction& dir = kDirections[i - 1];
    const WallTypeSet w = dir.wall;
    const bool across = w == wt_A || w == wt_C;  // wind across the ridge
    set.setWindWardWall(w);
    const double pw = pitch(w), pl = pitch(dir.lee);
    const double pc = (pitch(dir.crossA) + pitch(dir.crossB)) / 2;
    const RoofTypeSet windType = across ? GetEndRoofType(member, roof.roofBType())
                                        : (w == wt_B ? roof.roofBType() : roof.roofDType());
    // Across the ridge both slopes share one type; along it, each end has its own.
    const RoofTypeSet leeType = across ? windType : (w == wt_B ? roof.roofDType() : roof.roofBType());

    // Heights: z at mid-height of the roof (Cl 2.5.3.1).
    const double eaves = building.totalHeight_m();
    double total = eaves + member.roofHeight_m();
    double z = eaves + (total - eaves) / 2;
    const double tA = WindSlopeTan(pitch(wt_A)), tC = WindSlopeTan(pitch(wt_C));
    // Both slopes must reach the same ridge height, so the steeper one gets the shorter run. With
    // W = 12 and slopes of 0.2 at A and 0.4 at C, C gets 4 and A gets 8, a rise of 1.6 each. Equal
    // pitches, or a zero sum that cannot be divided by, put the ridge in the middle.
    if (pitch(wt_A) != pitch(wt_C) && tA + tC != 0) {
      set.setRoofCLength(W * tA / (tA + tC));
      set.setRoofALength(W - set.RoofCLength());
    } else {
      set.setRoofALength(W / 2);
      set.setRoofCLength(W / 2);
    }
    const double raised = building.elevated() ? member.averageElevatedBuildingHeight_m() : 0;
    total += raised;
    z += raised;
    set.setTotalHeight(Cut2(total));
    set.setHeight_z(Cut2(z));
    // Taken from the height already cut to two decimals, without the raised floor.
    const double roofRise = set.totalHeight() - eaves - raised;

    // A hip end has a slope facing the wind from any side, a gable only across the ridge. A
    // skillion across the ridge is a single surface: upwind when it rises from the windward wall,
    // downwind otherwise.
    set.setCheckUpRoof(windType == rt_Hip || (across && (windType == rt_Gable || windType == rt_D_Gable)) ||
                       (across && windType == rt_Skillion && roof.fromWall() == w));
    set.setCheckDownRoof(leeType == rt_Hip || (across && (leeType == rt_Gable || leeType == rt_D_Gable)) ||
                         (across && leeType == rt_Skillion && roof.fromWall() != w));
    set.setCheckCrossRoof(windType == rt_Hip || leeType == rt_Hip || !across);

    // Cpe_ww and length a are read only after this call; nothing in this function assigns them.
    CalculateSiteMultipliers(member, set, showMessages);

    AddCalculationRecord(set, blt_WindWall, blt_WindWall, set.Cpe_ww(), 0, 0, -1);
    const double a = set.lp_Length_a();
    const double aSmall = 0.25 * a * a;  // Table 5.6: kl 2.0 and 3.0 up to 0.25 a^2
    const double aLarge = a * a;         // kl 1.5 up to a^2
    AddCalculationRecord(set, blt_LocalWallPressure, blt_WindWall, 1.25 * set.Cpe_ww(), 0, aSmall, -1, "WA1");

    const double depth = across ? W : L;
    const double breadth = across ? L : W;
    // Depth runs along the wind and breadth across it, so both ratios change with the direction.
    // They must be set before the coefficient lookups below; a zero dimension gives 0 instead of a
    // division.
    set.setD_b_ratio(breadth > 0 ? depth / breadth : 0);
    set.setB_d_ratio(depth > 0 ? breadth / depth : 0);
    set.setH_d_ratio(depth > 0 ? set.height_z() / depth : 0);

    const bool byRatio = (!across && (windType == rt_Gable || windType == rt_D_Gable));
    set.setCpe_lw(LeewardWallCoefficient(pw, set.d_b_ratio(), byRatio));
    AddCalculationRecord(set, blt_LeeWall, blt_LeeWall, set.Cpe_lw(), 0, 0, -1);

    // Side walls run the whole depth along the wind (Table 5.2(C)).
    const double h = set.height_z();
    const double sideEnd = depth;
    constexpr double kSide[4] = {-0.65, -0.5, -0.3, -0.2};
    // Bands one height deep from the windward edge, the fourth taking all that remains. With h = 5
    // and a depth of 12 they are 0-5, 5-10 and 10-12. The cast to WallTypeSet merely makes an
    // index of the band number; no wall is meant.
    for (int k = 0; k < 4; ++k) {
      const double from = k * h;
      if (!(from < sideEnd)) break;
      const double to = k == 3 ? sideEnd : std::min(sideEnd, (k + 1) * h);
      set.SetCpe_sw(static_cast<WallTypeSet>(k), 1, from);
      set.SetCpe_sw(static_cast<WallTypeSet>(k), 2, to);
      set.SetCpe_sw(static_cast<WallTypeSet>(k), 3, kSide[k]);
      AddCalculationRecord(set, blt_SideWall, blt_SideWall, kSide[k], 0, from, to);
    }
    // The strongest side wall value, used for the local zones and again below for a dominant
    // opening in a side wall.
    const double c1 = kSide[0];
    if (h <= 25) {
      AddCalculationRecord(set, blt_LocalWallPressure, blt_SideWall, 1.5 * c1, 0, aLarge, a, "SA1");
      AddCalculationRecord(set, blt_LocalWallPressure, blt_SideWall, 2.0 * c1, 0, aSmall, 0.5 * a, "SA2");
    } else {
      AddCalculationRecord(set, blt_LocalWallPressure, blt_SideWall, 1.5 * c1, 0, aLarge, a, "SA3");
      AddCalculationRecord(set, blt_LocalWallPressure, blt_SideWall, 2.0 * c1, 0, aSmall, a, "SA4");
      AddCalculationRecord(set, blt_LocalWallPressure, blt_SideWall, 3.0 * c1, 0, aSmall, 0.5 * a, "SA5");
    }

    if (building.elevated() && raised > 0) {
      const double r = h > 0 ? raised / h : 0;
      set.setEl_h_ratio(r);
      // Grows linearly until the raised height is a third of h, then stays at 1. A ratio of 0.2
      // gives 0.6, hence 0.48 and -0.36.
      const double f = r < 1.0 / 3 ? 3 * r : 1.0;
      set.SetCpe_uf(1, 0.8 * f);
      set.SetCpe_uf(2, -0.6 * f);
      AddCalculationRecord(set, blt_UnderFloor, blt_UnderFloor, set.GetCpe_uf(1), set.GetCpe_uf(2), -1, -1);
    }

    // The roof slope that rises from the windward wall ends at the ridge.
    double roofEnd = w == wt_A ? set.RoofALength() : w == wt_C ? set.RoofCLength() : L;
    if (set.CheckUpRoof()) {
      if (pw < 10) {
        if (IsPeaked(windType) && !across) roofEnd = roofRise;
        FlatRoofZones(set, blt_UpRoof, roofEnd, 0);
      } else {
        UpwindSlope(set, blt_UpRoof, pw);
      }
      // Has to follow the slope's own calculation, which fills the array the reference is read
      // from.
      AddRoofLocalZones(set, blt_UpRoof, LocalReference(set.Cpe_upr()), a, "RA1", "RA2");
    }
    if (set.CheckDownRoof()) {
      if (pl < 10) {
        double start = 0, end = roofEnd;
        if (IsPeaked(leeType)) {
          if (across) start = roofEnd, end = W;
          else start = L - roofRise, end = L;
        }
        FlatRoofZones(set, blt_DownRoof, end, start);
      } else {
        DownwindSlope(set, blt_DownRoof, pl);
      }
      // Table 5.6: RA3 and RA4 lie along the ridges and hips of roofs of 10
      // degrees or more; a flatter leeward slope has none (its roof's edge
      // zones RA1 and RA2 lie at the windward edge, on the other slope). A
      // skillion's one slope, leeward of its high edge, takes that edge's
      // RA1 and RA2.
      if (across && leeType == rt_Skillion)
        AddRoofLocalZones(set, blt_DownRoof, LocalReference(set.Cpe_downr()), a, "RA1", "RA2");
      else if (pl >= 10)
        AddRoofLocalZones(set, blt_DownRoof, LocalReference(set.Cpe_downr()), a, "RA3", "RA4");
    }
    if (set.CheckCrossRoof()) {
      // With wind along the ridge the slopes lie parallel to it and take distance zones over the
      // whole length, whatever their pitch. Across the ridge this is reached only with hip ends,
      // which take one value from their mean pitch.
      if (!across) FlatRoofZones(set, blt_CrossRoof, L, 0);
      else DownwindSlope(set, blt_CrossRoof, pc);
    }

    // Internal pressure (Tables 5.1(A) and 5.1(B)).
    double ci1 = 0, ci2 = 0;
    // Only the windward wall's permeability is looked at, so the same openings give different
    // internal pressures from one direction to the next.
    const bool windPermeable = roof.WallData(w)->permeable();
    switch (member.dominantOpeningType()) {
      case dot_FreeUnder: break;
      case dot_OneWall: ci1 = windPermeable ? 0.6 : -0.3; break;
      case dot_TwoWalls:
        if (windPermeable) ci1 = -0.1, ci2 = 0.2;
        else ci1 = -0.3;
        break;
      case dot_AllWalls: ci1 = -0.3; break;
      case dot_Sealed: ci1 = -0.2; break;
      case dot_Dominant: {
        const OpeningPositionTypeSet at = member.openingPositionType();
        double P = 0;
        const bool onRoof = at == opt_Roof;
        // Counts on the wall openings being numbered like the walls; the cap keeps any higher
        // position within the enum, and the roof is tested first.
        const WallTypeSet openWall = static_cast<WallTypeSet>(std::min<int>(at, wt_D));
        // Picks the first coefficient in either layout: slot 2 for a whole slope, slot 3 for the
        // windward flat zone. Without an upwind slope the external value is 0.
        if (onRoof) P = set.CheckUpRoof() ? set.Cpe_upr()[set.Cpe_upr()[0] == -1 ? 2 : 3] : 0;
        else if (openWall == w) P = set.Cpe_ww();
        else if (openWall == dir.lee) P = set.Cpe_lw();
        else P = c1;
        const bool windward = !onRoof && openWall == w;
        switch (member.areaRatioType()) {
          case art_0_5: ci1 = -0.3; break;
          case art_1:
            if (windward) ci1 = -0.1, ci2 = 0.2;
            else if (onRoof) ci1 = -0.3, ci2 = 0.15 * P;
            else ci1 = -0.3;
            break;
          // Table 5.1(B) reduces Cp,e only for an opening on the windward
          // wall; on a leeward or side wall or the roof Cp,i = Cp,e. A ratio
          // of 1.5 lies between a pair and a single value: it takes the
          // ratio-2 value, the larger.
          case art_1_5:
          case art_2: ci1 = windward ? 0.7 * P : P; break;
          case art_3: ci1 = windward ? 0.85 * P : P; break;
          case art_6: ci1 = P; break;
        }
        break;
      }
    }
    set.SetCpi(1, ci1);
    set.SetCpi(2, ci2);
    AddCalculationRecord(set, blt_Internal, blt_Internal, ci1, ci2, 0, -1);
    // The case without internal pressure, kept despite its zeros by the exemption in
    // AddCalculationRecord.
    AddCalculationRecord(set, blt_Internal, blt_Internal, 0, 0, 0, -1);

    CalculateDesignPressures(member, set);
    // An input error ends the whole run: later directions are not calculated and the result
    // records are not updated.
    if (!InputErrorCodes.IsEmpty()) return;
  }
  member.UpdateResultRecords();
}
