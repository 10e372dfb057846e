#pragma once
// The product of the modification factors that enter one stress kind's
// capacity, read from a span's K table for one combination, and the
// working-stress allowables and design stresses built on them.
#include "SpanMaterialData.h"
#include "VeskCompLoadTypes.h"  // StressTypeSet
#include "VeskTimberMemberCapacity.h"  // TimberCombinedResult
#include "WorkStress.h"

// What the product needs beyond the K table.
struct TimberProductContext {
  double k1Joint = 1;  // k1 of joints for the combination
  // The k1 of slot 1 in place of the span's (a bearing takes k1 of joints);
  // 0 keeps the span's, which is the beam's.
  double k1 = 0;
  double K12X = 1, K12Y = 1, K12Bend = 1;
  bool notchInMiddleThird = false;  // the point has a notch in the middle third of the span
  bool applySystemFactor = false;   // the combination's system factor applies to this kind
};

// The halt text of a factor (slot) entered or calculated as 0.
QString TimberZeroFactorMessage(int slot, int combination);

// The product; 0 with input-check code 66 and the factor named when one
// factor is exactly 0. Compression returns the factors below k12 only (k12
// scales the compression capacities separately).
double TimberKFactorProduct(const SpanMaterialDataClass& span, StressTypeSet kind, bool limitState, int combination,
                            const TimberProductContext& context);

// Working-stress allowables (MPa) from the span stresses and the products
// of each action.
struct TimberWorkingStressProducts {
  double moment = 1, shear = 1, axial = 1, axialT = 1, jointShear = 1;
};
struct TimberWorkingStressAllowables {
  double Fco = 0, Ft = 0, Fbs = 0, Fjs = 0, Ftp = 0, Fbx = 0, Fcx = 0, Fcy = 0, Fc = 0;
};
TimberWorkingStressAllowables TimberWorkingStressCapacities(const WorkStressSaveDataType& stresses,
                                                            const TimberWorkingStressProducts& kp, double k12x,
                                                            double k12y);

// Working-stress design stresses (MPa) of N, V (kN) and M (kNm) on a net
// area (mm2), a round diameter (mm, 0 for a sawn section) and a modulus
// (mm3); 0 with code 66 recorded when the section has no area or modulus.
double TimberWorkingAxialStress(double axial, double area);
double TimberWorkingShearStress(double shear, double area, double roundDiameter);
double TimberWorkingBendingStress(double moment, double modulus);

// Combined bending and axial stress under working stress: fb and fa the
// design stresses (MPa), axial its sign (compression negative), the
// allowables and r = F_t / F_b of the span stresses (already divided by the
// system factor when that applies to bending). Compression: fa/Fcx + fb/Fbx
// and (fb/Fbx)^2 + fa/Fcy; tension: (r fb + fa)/Ft and (fb - fa)/Fbx.
TimberCombinedResult TimberWorkingStressCombinedRatio(const TimberWorkingStressAllowables& a, double fb,
                                                             double fa, double axial, double tensionToBending);
