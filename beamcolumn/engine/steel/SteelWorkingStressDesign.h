#pragma once
// The steel working-stress route (AS 1250) at a member's check point and at
// its supports: the permissible stresses of the point's span, the actual
// stresses of a load combination and their ratios (9999 for a check without
// capacity), and the web bearing at a reaction. The stresses come from
// SteelWorkingStress.h; this route gathers the restraint lengths and
// writes the point's and the reaction's records.
#include "SteelData.h"  // LoadAxisTypeSet

class VeskCompMemberClass;
class VeskSystemDataClass;
class VeskCompCheckPointClass;
class VeskCompMemberBearingClass;
class CalcReactionClass;
struct SteelDesignActions;

void DesignSteelWorkingStress(VeskCompMemberClass& member, LoadAxisTypeSet axis, const VeskSystemDataClass* settings,
                              int combination, VeskCompCheckPointClass& point, bool checkDeflection,
                              double deflectionLimit, double ratioLimit);

// Ft, Fbx, Fby, Fcx, Fcy, Fco and Fp of the point for the combination, with
// the slenderness ratios s1 (lateral buckling), s2 and s3 (columns about x
// and y) and the equation of each; a fault halts with code 66.
void SetSteelPermissibleStresses(VeskCompMemberClass& member, LoadAxisTypeSet axis, int combination,
                                 const SteelDesignActions& actions, VeskCompCheckPointClass& point);
void CheckSteelStresses(VeskCompMemberClass& member, LoadAxisTypeSet axis, int combination,
                        const SteelDesignActions& actions, VeskCompCheckPointClass& point);

// The bearing of the web at a reaction (reaction number 1-based) under the
// applied bearing: the reaction's lateral-bearing record and the
// combination's bearing ratio. Nothing without a reaction.
void DesignSteelWorkingStressBearing(VeskCompMemberClass& member, LoadAxisTypeSet axis, int combination,
                                     VeskCompCheckPointClass& point, int reaction,
                                     const VeskCompMemberBearingClass* bearing);
