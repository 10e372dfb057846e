#pragma once
// The serviceability part of a beam/column calculation page: the deflection
// check of a check point for a combination, and the floor-vibration checks
// of floor members (the 1 kN static point load and the lowest natural
// frequency with impact velocity, AS 1684). The values come from the
// engine and the result containers; these routines format and draw them,
// each check closing with a verdict line.
#include <QString>

#include "FloorDynamics.h"
#include "ReportTextPrimitives.h"
#include "SteelData.h"  // LoadAxisTypeSet
#include "VeskCompNaturalFrequencyFactors.h"
#include "VeskFormulaVariables.h"
#include "VeskMaterial.h"

class VeskCompBasicCheckPointClass;
class VeskCompMemberClass;
class VeskSystemDataClass;

// What the deflection check of one point and combination reads.
struct DeflectionCheckData {
  bool checked = false;       // the point has deflections and the combination is checked
  int combination = 1;
  double deflection = 0;      // s: the combination's deflection, sign as drawn (mm)
  double totalDeflection = 0; // the total the page found (mm)
  double distance = 0;        // of the check point (mm)
  double designSpan = 0;      // design length at the point (mm)
  double spanLength = 0;      // of the point's span (mm)
  bool cantilever = false;
  double cantileverLimit = 0, allowableRatio = 0, deflectionLimit = 0;  // mm, span/deflection, mm
  double deflectionRatio = 0;  // s over the limit, as the engine found it
  bool liveLoadOnly = false;
  double deflectionSpanLimit = 0;  // mm; 0: none
  double ksysD = 1;                // the deflection system factor
  bool timber = false;
  bool australian = true, isLVL = false;
  double moisture = 0, emc = 15;
  double gBird = 0;                // birds-mouth stiffness factor; 0 or 1: none
  double allowableStress = 1;      // the member's stress-ratio limit
};

// What the floor-vibration checks read of the member, the span, its
// crossing members and the material.
struct FloorVibrationData {
  double spanLength = 0;      // mm
  double modifierFactor = 1;  // of the span length in the static check
  double spacing = 0;         // member spacing SPC, mm
  bool flooring = false;      // the crossing data are flooring (width equals spacing)
  double crossingDepth = 0, crossingWidth = 0, crossingSpacing = 0;  // T, W, S (mm)
  double crossingE = 0, crossingEIxx = 0;                           // MPa, N mm^2
  double kAmp = 1;
  double Ixx = 0, YMod = 0;   // of the joist, mm^4 and MPa
  bool actsAlone = true;      // one span, or not continuous
  VeskMaterialSaveDataType material;  // DynamicFactor1 .. 18
  VariablesArray designVariables{};
  VeskCompNaturalFrequencyFactorsSaveDataType factors;
  double allowableStress = 1;  // the member's stress-ratio limit
};

// The stored dynamic results of a manufactured panel.
struct StoredVibrationResults {
  double spanLength = 0, spacing = 0;
  double naturalFrequency = 0, staticDeflection = 0;
  double frequencyRatio = 0, deflectionRatio = 0;
  bool checkStatic = false, checkFrequency = false;
  double allowableFrequency = 0;  // Dyna09
  double allowableStress = 1;     // the member's stress-ratio limit
};

// Whether the engine checks a deflection against the limits: a cantilever
// needs its own limit, a span both a limit in mm and a span/deflection
// ratio; without them the deflection was never worked out.
bool DeflectionLimitsApply(bool cantilever, double cantileverLimit, double deflectionLimit, double allowableRatio);
// The one deflection limit of a combination at a point (mm): a cantilever's
// own; else the lesser of the limit in mm and the design span over the
// allowable span/deflection ratio, since the deflection must meet both.
// 0: no limit.
double GoverningDeflectionLimit(bool cantilever, double cantileverLimit, double deflectionLimit,
                                double allowableRatio, double designSpan);

// Always 1.
int DrawDeflectionCheck(TReportCursor& rc, const VeskSystemDataClass& settings, const DeflectionCheckData& data);
// Static point-load check and natural-frequency check as the factors ask.
void DrawVibrationChecks(TReportCursor& rc, const VeskSystemDataClass& settings, const FloorVibrationData& data);
void DrawStaticPointLoadCheck(TReportCursor& rc, const VeskSystemDataClass& settings, const FloorVibrationData& data);
void DrawNaturalFrequencyCheck(TReportCursor& rc, const VeskSystemDataClass& settings,
                               const FloorVibrationData& data, bool afterStaticCheck);
void DrawVibrationChecksForPoint(TReportCursor& rc, const VeskSystemDataClass& settings,
                                 const StoredVibrationResults& results);

// The records filled from a calculated member's point on the axis: the
// deflection check of a combination (totalDeflection as the page summed it)
// and the floor checks of the point's span.
DeflectionCheckData GatherDeflectionCheck(const VeskCompMemberClass& member, LoadAxisTypeSet axis, int combination,
                                          const VeskCompBasicCheckPointClass& point, double totalDeflection);
FloorVibrationData GatherFloorVibration(const VeskCompMemberClass& member, LoadAxisTypeSet axis,
                                        const VeskCompBasicCheckPointClass& point);
// The forms the check texts call; the floor checks draw nothing without a point.
int DrawDeflectionCheck(TReportCursor& rc, const VeskSystemDataClass& settings, int combination,
                        double totalDeflection, const VeskCompBasicCheckPointClass& point, LoadAxisTypeSet axis,
                        const VeskCompMemberClass& member);
void DrawVibrationChecks(TReportCursor& rc, const VeskSystemDataClass& settings,
                         const VeskCompBasicCheckPointClass* point, LoadAxisTypeSet axis,
                         const VeskCompMemberClass& member);
