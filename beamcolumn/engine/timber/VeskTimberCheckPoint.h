#pragma once
// The timber route of a member's design checks (AS 1720.1): per span the
// grade's stresses and capacity factors, then at each check point and
// applied load combination the actions, the modification factors in the
// span's K table, the stability factors, the capacities (limit state) or
// allowable stresses (working stress), the strength ratios, the deflection
// and the combination's critical values. The numbers come from the plain
// functions beside this file; this file reads and writes the records.
#include "SteelData.h"  // LoadAxisTypeSet

class VeskCompMemberClass;
class VeskCompCalculationDataClass;
class VeskCompCheckPointClass;
class VeskCompLoadCaseCollectionClass;
class VeskSystemDataClass;
class CalcNotchDataClass;

// The grade's stresses and capacity factors of a solid timber span for the
// axis; a span without a linked grade halts the calculation with code 66.
void UpdateTimberSpanFactors(VeskCompMemberClass& member, VeskCompCalculationDataClass& data, LoadAxisTypeSet axis,
                             int span);

// One check point and combination: strength always, deflection when asked
// for and checked at the point against the two limits.
void DesignTimberCheckPoint(VeskCompMemberClass& member, LoadAxisTypeSet axis, const VeskSystemDataClass* settings,
                            int combination, VeskCompCheckPointClass& point, bool checkDeflection,
                            double deflectionLimit, double ratioLimit);

// The stability, modification factors, products and capacities of the
// point for the combination with the combination moment M (kNm).
void UpdateTimberCheckPointFactors(VeskCompMemberClass& member, LoadAxisTypeSet axis, VeskCompCheckPointClass& point,
                                   int combination, double moment);

// Bending about both axes of a span once the Y axis is designed: each X
// point takes the Y moment ratio at its own distance (between the Y points
// on either side where none lies there) of the Y combination with the same
// load label; both points keep the ratio.
void DesignTimberBiaxialBending(VeskCompMemberClass& member, int span);
// The combination whose load duration combination c takes: a later
// combination of dead load only takes combination 1's (k1 of beams and of
// joints alike).
int TimberDurationCombination(const VeskCompMemberClass& member, int c);
// k1 of joints and bearings under combination c, of that duration.
double TimberJointK1(const VeskCompMemberClass& member, const VeskCompLoadCaseCollectionClass& cases, int c);

// The notch check of a notched point from its record: the shear and
// bending stresses at the net section (MPa), g40 read from the record,
// and the ratio f_F, which only grows. Fjs and F_sj in MPa; C the product
// of the combination's K table; N, V, M in kN and kNm; pieces the
// laminations.
struct TimberNotchActions {
  double axial = 0, shear = 0, moment = 0;
  double axialStress = 0;  // N* of the point's design value
  double K12X = 1;
  double Fjs = 0, F_sj = 0, kProduct = 1;
  int pieces = 1;
  bool limitState = true;
};
void CheckTimberNotch(CalcNotchDataClass& notch, const TimberNotchActions& in);
