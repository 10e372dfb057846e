#pragma once
// Pressure coefficients of an enclosed building to AS/NZS 1170.2:2011
// section 5: external walls and roofs (Tables 5.2, 5.3), the underside of a
// raised floor (Cl 5.4.2), local pressure factors (Table 5.6) and internal
// pressures (Tables 5.1(A), 5.1(B)); one set per wind direction.
#include <QString>

#include "ViviDaviCalculationData.h"
#include "ViviDaviConstants.h"

class ViviDaviMemberClass;

// Appends a record unless both coefficients are 0 (internal records always).
void AddCalculationRecord(ViviDaviCommonCalculationDataClass& set, BuildingLocationTypeSet location,
                          BuildingLocationTypeSet location2, double c1, double c2, double from, double to,
                          const QString& label = QString());
RoofTypeSet GetEndRoofType(const ViviDaviMemberClass& member, RoofTypeSet type);

// Table 5.2(B) leeward wall: windward pitch, d/b, and whether d/b governs.
double LeewardWallCoefficient(double pitch, double d_b, bool byRatioOnly);
// Table 5.3(A) at h/d (zone 0 to 4): coefficient A (more negative) and B.
void FlatRoofZoneCoefficients(int zone, double h_d, double& a, double& b);
// Table 5.3(B) upwind slope, pitch from 10 degrees.
void UpwindSlopeCoefficients(double pitch, double h_d, double& first, double& second);
// Table 5.3(C) downwind slope and crosswind roof, pitch from 10 degrees.
double DownwindSlopeCoefficient(double pitch, double h_d, double b_d);

// Fills the member's four fresh sets; stops after a direction that
// recorded an input error.
void CalculateEnclosedBuilding(ViviDaviMemberClass& member, bool showMessages);
