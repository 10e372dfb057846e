// A wind mark's pressures on one surface handed to the load module as
// live loads.
#include <cmath>
#include <memory>
#include <vector>

#include "LiveLoad.h"
#include "VeskInputCheck.h"
#include "VeskTextUtils.h"
#include "ViviDaviBuildingData.h"
#include "ViviDaviMember.h"

namespace {

// Order must match BuildingLocationTypeSet, which indexes it; values of 13 and above read the last
// entry.
const char* const kLocationNames[] = {"Windward Wall", "Leeward Wall",   "Side Wall",  "Under Floor", "Windward Slope",
                                      "Leeward Slope", "CrossWind Roof", "Internal",   "      Local", "Canopy",
                                      "Free Roof",     "Free Wall",      "Friction",   "(alt)"};
// The first four names also name the wind directions, looked up by direction - 1.
const char* const kAreaNames[] = {"Wall A", "Wall B", "Wall C", "Wall D", "Roof A",
                                  "Roof B", "Roof C", "Roof D", "Floor"};

QString LocationName(BuildingLocationTypeSet l) { return QString::fromLatin1(kLocationNames[std::min<int>(l, 13)]); }
QString AreaName(int a) { return QString::fromLatin1(kAreaNames[std::clamp(a, 0, 8)]); }

// The surface a requested area is for each wind direction A..D.
constexpr BuildingLocationTypeSet kSurface[9][4] = {
    {blt_WindWall, blt_SideWall, blt_LeeWall, blt_SideWall},      // Wall A
    {blt_SideWall, blt_WindWall, blt_SideWall, blt_LeeWall},      // Wall B
    {blt_LeeWall, blt_SideWall, blt_WindWall, blt_SideWall},      // Wall C
    {blt_SideWall, blt_LeeWall, blt_SideWall, blt_WindWall},      // Wall D
    {blt_UpRoof, blt_CrossRoof, blt_DownRoof, blt_CrossRoof},     // Roof A
    {blt_CrossRoof, blt_UpRoof, blt_CrossRoof, blt_DownRoof},     // Roof B
    {blt_DownRoof, blt_CrossRoof, blt_UpRoof, blt_CrossRoof},     // Roof C
    {blt_CrossRoof, blt_DownRoof, blt_CrossRoof, blt_UpRoof},     // Roof D
    {blt_UnderFloor, blt_UnderFloor, blt_UnderFloor, blt_UnderFloor}};
// The direction whose extents run the other way along the surface (-1 none).
constexpr int kMirrored[9] = {3, 0, 1, 2, 3, 0, 1, 2, -1};

// One pressure zone under one wind direction, with extents in metres. area holds the wind
// direction, 0..3 for A..D, not the requested surface; internal numbers the internal pressure
// case; pressure is indexed by WindForceTypeSet.
struct Result {
  QString name;
  BuildingLocationTypeSet location = blt_WindWall, location2 = blt_WindWall;
  double coefficient = 0, from = 0, to = 0, angle = 0;
  double pressure[3] = {};
  int area = 0, internal = 0;
  bool alternative = false, uniform = false;
};

bool SameGroup(const Result& a, const Result& b) {
  return a.location == b.location && a.internal == b.internal && a.area == b.area && a.alternative == b.alternative;
}

QString Mm(double m) { return QString::number(std::lround(m * 1000)); }
QString Kpa(double p) { return FormatFloatDecimals(2, 2, p, 0); }

}  // namespace

// Records of the chosen directions become zones, each is combined with the internal pressures of
// its own direction, and those on the requested surface are kept and measured along it. The
// highest positive and lowest negative pressures then pick what is written. distance is in
// millimetres. The result is true even when no zone qualifies.
bool ViviDaviMemberClass::CalculateWindLoads(BuildingAreaType area, WindForceTypeSet force, WindPressureUse use,
                                             SurfacePressuresTypeSet kind, int distance, const bool (&directions)[4],
                                             bool incAlt, bool incInt, VeskSystemDataClass* settings,
                                             LiveLoadListClass& list, VeskObjectClass* owner) {
  Calculate(true, true, false, settings, nullptr);
  // A failed calculation hands over nothing and leaves the list as it was;
  // so does one whose pressures were not worked out (a pole), rather than
  // passing for a mark without wind load.
  if (!InputErrorCodes.IsEmpty() || !calculated() || calculationStatus() == cst_CalculationNotFullyChecked)
    return false;

  const double W = buildingData()->width_m(), L = buildingData()->length_m();
  std::vector<Result> r0;
  const auto add = [&](const ViviDaviCalculationRecordClass& rec, int k, int dir) {
    Result x;
    x.name = LocationName(rec.location()) + (k == 2 ? QStringLiteral(" (alt)") : QString()) + QStringLiteral(" (") +
             AreaName(dir - 1) + QStringLiteral(")");
    x.alternative = k == 2;
    x.location = rec.location();
    x.location2 = rec.location2();
    x.angle = rec.windAngle();
    x.coefficient = rec.GetCoefficient(k);
    x.from = std::max(0.0, rec.extentFrom());
    x.to = rec.extentTo();
    // A local zone's extents hold its area limit and its distance from the
    // edge (Table 5.6): it lies from the edge to that distance, or anywhere
    // on the surface; its area is no position.
    if (rec.location() == blt_LocalWallPressure) x.from = 0;
    // A negative end marks a zone over the whole surface. Side walls and crosswind roofs are W
    // long for directions A and C and L long for B and D; the other surfaces are the reverse.
    if (x.to < 0) {
      x.uniform = true;
      const bool alongWidth = rec.location() == blt_SideWall || rec.location() == blt_CrossRoof;
      x.to = (dir == 1 || dir == 3) == alongWidth ? W : L;
    }
    x.area = dir - 1;
    // Local pressure factors serve cladding only.
    const WindPressureUse u = kind == spt_Local ? WindPressureUse::Cladding : use;
    for (int f = 0; f < 3; ++f) x.pressure[f] = rec.GetPressure(static_cast<WindForceTypeSet>(f), k, u);
    r0.push_back(x);
  };
  for (int i = 1; i <= 4; ++i) {
    const ViviDaviCalculationDataClass* set = GetCalculationData(i);
    if (!directions[i - 1] || !set) continue;
    BuildingLocationTypeSet prev = blt_DownRoof;
    // First record of a location run that has a second coefficient. When the location changes, the
    // whole run is added again with coefficient 2, so alternative zones follow the primary ones as
    // a block.
    int pending = 0;
    for (int k = 1; k <= set->numberOfCalculationRecords(); ++k) {
      const ViviDaviCalculationRecordClass& rec = *set->GetCalculationRecord(k);
      if (pending && (rec.location() != prev || prev == blt_Internal)) {
        // The second internal coefficient is a load case in itself, so incAlt does not hold it
        // back.
        if (incAlt || prev == blt_Internal) {
          const BuildingLocationTypeSet loc = set->GetCalculationRecord(pending)->location();
          for (int j = pending; j <= set->numberOfCalculationRecords(); ++j) {
            if (set->GetCalculationRecord(j)->location() != loc) break;
            add(*set->GetCalculationRecord(j), 2, i);
          }
        }
        pending = 0;
      }
      // A zero zone that continues a run is kept, so the run has no gap along the surface.
      if (rec.GetCoefficient(1) != 0 || rec.GetCoefficient(2) != 0 || rec.location() == prev) add(rec, 1, i);
      if (rec.location() != prev && rec.GetCoefficient(2) != 0) pending = k;
      prev = rec.location();
    }
  }

  std::vector<Result> items;
  // No internal pressure is combined on a free roof, so its zones share case 1.
  if (buildingType() == bt_Free_Roof) {
    for (Result x : r0) {
      x.internal = 1;
      items.push_back(x);
    }
  } else {
    // Each internal case makes its own copy of the external zones of its direction, so a direction
    // without an internal record yields nothing, even with incInt off. c runs on across
    // directions, so no two share a number.
    int c = 0;
    for (const Result& in : r0) {
      if (in.location != blt_Internal) continue;
      ++c;
      for (Result x : r0) {
        if (x.location == blt_Internal || x.area != in.area) continue;
        x.internal = c;
        // Net pressure is external less internal: 0.70 outside with -0.30 inside gives 1.00.
        if (incInt)
          for (int f = 0; f < 3; ++f) x.pressure[f] -= in.pressure[f];
        items.push_back(x);
      }
    }
  }

  std::vector<Result> kept;
  const double len = (area == bat_WallA || area == bat_WallC || area == bat_RoofA || area == bat_RoofC) ? L : W;
  for (Result x : items) {
    // A local zone keeps the wall it lies on in location2, as its location only says that it is
    // local.
    const BuildingLocationTypeSet loc = kind == spt_Local ? x.location2 : x.location;
    if (loc != kSurface[area][x.area]) continue;
    if (kind == spt_Local && x.location != blt_LocalWallPressure) continue;
    // Mirrored about the surface length: with len 20, a zone from 0 to 5 becomes 15 to 20.
    if (x.area == kMirrored[area]) {
      const double from = len - x.to, to = len - x.from;
      x.from = from;
      x.to = to;
    }
    kept.push_back(x);
  }

  const double at = distance / 1000.0;
  // These point into kept, which must not change from here on.
  const Result* hi = nullptr;
  const Result* lo = nullptr;
  for (const Result& x : kept) {
    // Both ends count, so at 5 m the zones 0 to 5 and 5 to 10 compete; on equal pressures the
    // first stays.
    if (kind == spt_Location && !(x.from <= at && at <= x.to)) continue;
    const double p = x.pressure[force];
    if (p > 0 && (!hi || p > hi->pressure[force])) hi = &x;
    if (p < 0 && (!lo || p < lo->pressure[force])) lo = &x;
  }

  if (kind == spt_Location || kind == spt_Uniform) {
    // At most one load for each sign, appended to what the list already holds.
    for (const Result* x : {hi, lo}) {
      if (!x) continue;
      LiveLoadClass* l = list.Add(std::make_unique<LiveLoadClass>(owner));
      l->setName(x->name);
      l->setMagnitude(Kpa(x->pressure[force]));
      l->setLocation(kind == spt_Location ? QString::number(distance)
                                          : Mm(x->from) + QStringLiteral(" ") + Mm(x->to) + QStringLiteral(" '") +
                                                AreaName(x->area));
    }
    return true;
  }

  // The extremes only pick the groups; every kept zone of a picked group is written, not just the
  // peak.
  std::vector<Result> work;
  for (const Result& x : kept)
    if ((hi && SameGroup(x, *hi)) || (lo && SameGroup(x, *lo))) work.push_back(x);
  // Uniform zones have extremes of their own, so a whole-surface load is listed even when a zone
  // of another group governs.
  const Result* uhi = nullptr;
  const Result* ulo = nullptr;
  for (const Result& x : kept) {
    if (!x.uniform) continue;
    const double p = x.pressure[force];
    if (p > 0 && (!uhi || p > uhi->pressure[force])) uhi = &x;
    if (p < 0 && (!ulo || p < ulo->pressure[force])) ulo = &x;
  }
  for (const Result* u : {uhi, ulo}) {
    // Added once: an item already in the list is not repeated.
    if (!u || u == hi || u == lo) continue;
    if ((hi && SameGroup(*u, *hi)) || (lo && SameGroup(*u, *lo))) continue;
    work.push_back(*u);
  }
  // Only neighbours of one group are swapped, so zones are ordered by their start while the groups
  // keep their order.
  for (std::size_t pass = 0; pass < work.size(); ++pass)
    for (std::size_t j = 0; j + 1 < work.size(); ++j)
      if (SameGroup(work[j], work[j + 1]) && work[j + 1].from < work[j].from) std::swap(work[j], work[j + 1]);

  list.Clear();
  const auto span = [&](const Result& x) { return Mm(x.from) + QStringLiteral(" ") + Mm(x.to) + QStringLiteral(" "); };
  // Pressure is constant over a zone, so it is written once for each end to pair with span: zones
  // 0 to 5 m and 5 to 12 m give positions 0 5000 5000 12000 and pressures p1 p1 p2 p2.
  const auto twice = [&](const Result& x) {
    return Kpa(x.pressure[force]) + QStringLiteral(" ") + Kpa(x.pressure[force]) + QStringLiteral(" ");
  };
  LiveLoadClass* run = nullptr;
  const Result* first = nullptr;
  for (const Result& x : work) {
    const bool sameRun = first && first->location == x.location && first->alternative == x.alternative &&
                         first->internal == x.internal;
    // Local zones can overlap, so each becomes a load of its own instead of joining a run.
    if (kind == spt_Local || !sameRun) {
      run = list.Add(std::make_unique<LiveLoadClass>(owner));
      run->setName(x.name);
      run->setLocation(QString());
      run->setMagnitude(QString());
      first = &x;
    }
    run->setLocation(run->location() + span(x));
    run->setMagnitude(run->magnitude() + twice(x));
  }
  return true;
}
