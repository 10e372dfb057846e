#pragma once
// Site wind speeds of one wind direction to AS/NZS 1170.2:2011: regional
// speeds (Table 3.1), direction multipliers Md (Cl 3.3, Table 3.2),
// terrain/height multipliers Mz,cat (Table 4.1), shielding Ms and
// topography Mt taken from the site data, and the design pressures
// p = 0.5 rho V^2 Cfig Cdyn (Cl 2.4, Cdyn = 1) of every record of a set.
#include "ViviDaviCalculationData.h"
#include "ViviDaviCalculationRecord.h"
#include "ViviDaviConstants.h"

class ViviDaviMemberClass;

enum class WindRegionGroup { A, B, C, D, W };

WindRegionGroup RegionGroupOf(RegionTypeSet region);
// V_R = x - y ARI^e, at least 30 m/s; not rounded.
double RegionalWindSpeed(WindRegionGroup group, double ari);
// V_R as Table 3.1 gives it: whole m/s (halves to even), at least 30. The
// strength and the serviceability speeds both take it.
double TableRegionalWindSpeed(WindRegionGroup group, double ari);
// Md of the region in a compass column (wot_Any for no orientation).
double DirectionMultiplier(RegionTypeSet region, WallOrientationTypeSet direction);
// Md of local-pressure and cladding zones: 1.0 in regions B, C and D
// (Cl 3.3.2), else the direction's own.
double CladdingDirectionMultiplier(RegionTypeSet region, WallOrientationTypeSet direction);
double RegionFactor(RegionTypeSet region);
// Mz,cat at z for a terrain category (limited to 1..4, in between linear);
// false when z is above the table (600 m or more).
bool TerrainHeightMultiplier(WindRegionGroup group, double category, double z, double& mzcat);
// Turns a compass direction 90 degrees clockwise.
WallOrientationTypeSet RotateDirectionQuarter(WallOrientationTypeSet direction);

// Fills speeds and multipliers of a set whose Height_z and WindWardWall are
// set. A height failure records code 66 (its message reaches the user only
// with showMessages) and leaves the speeds at 0.
void CalculateSiteMultipliers(const ViviDaviMemberClass& member, ViviDaviCalculationDataClass& set, bool showMessages);
// Whether cladding has a speed of its own (regions B, C and D, Cl 3.3.2).
bool CladdingTakesOwnSpeed(RegionTypeSet region);
// The ultimate design speed is not less than 30 m/s (Cl 2.3); a site
// speed not worked out (0, not finite) gives 0.
constexpr double kMinimumUltimateSpeed = 30;
double UltimateDesignSpeed(double siteSpeed);
// The speed (m/s) the pressures of a kind and use are worked from: the
// set's site speed, for cladding scaled to Md 1.0 where the region asks,
// the ultimate at least 30 m/s and the permissible-stress speed the
// ultimate over sqrt(1.5).
double DesignSpeed(RegionTypeSet region, const ViviDaviCalculationDataClass& set, WindForceTypeSet kind,
                   WindPressureUse use);
// The pressures of every record of the set (kPa), for the structure and
// for cladding, and their numbers.
void CalculateDesignPressures(const ViviDaviMemberClass& member, ViviDaviCalculationDataClass& set);
