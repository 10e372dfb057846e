#pragma once
// The steel limit-state route at a member's check point: the design actions
// of one load combination, the section and member capacities of AS
// 4100:1998 (the cold-formed kinds in the manner of AS/NZS 4600:2005) and
// the check ratios, written into the point's records. The capacities come
// from the plain functions beside this file; this route only gathers what
// the member and the analysis know (restraint segment, column lengths,
// bearings) and writes the results back.
#include "SteelData.h"  // LoadAxisTypeSet

class VeskCompMemberClass;
class VeskSystemDataClass;
class VeskCompCheckPointClass;
class VeskCompBasicCheckPointClass;
class VeskCompCalculationDataClass;
class SpanMaterialDataClass;

// kN and kNm; N* negative in compression, M* positive with the top in
// compression; deflection mm.
struct SteelDesignActions {
  double N = 0, V = 0, M = 0, deflection = 0;
};

SteelDesignActions SteelCombinationActions(const VeskCompMemberClass& member, const VeskCompCalculationDataClass& data,
                                           const VeskCompBasicCheckPointClass& point, int combination);

void DesignSteelLimitStateCheckPoint(VeskCompMemberClass& member, LoadAxisTypeSet axis,
                                     const VeskSystemDataClass* settings, int combination,
                                     VeskCompCheckPointClass& point, bool checkDeflection, double deflectionLimit,
                                     double ratioLimit);

// Section, member, shear, axial and combined capacities into the point's
// steel records and its combination record; a fault halts with code 66.
void CalculateSteelLimitStateCapacities(VeskCompMemberClass& member, LoadAxisTypeSet axis, int combination,
                                        const SteelDesignActions& actions, VeskCompCheckPointClass& point);
// The ratios of the capacities above into the point's internal actions.
void CheckSteelLimitStateRatios(VeskCompMemberClass& member, LoadAxisTypeSet axis, int combination,
                                VeskCompCheckPointClass& point, const SteelDesignActions& actions);

// The point lies at a reaction, or inside the applied bearing at its span's
// first or last node: its shear goes straight into the support.
bool SteelPointOverSupport(const VeskCompMemberClass& member, const VeskCompCalculationDataClass& data,
                           const VeskCompBasicCheckPointClass& point, int combination);

// The column length about an axis: the restraint length times the point's
// effective length factor G13 (1 when never set).
double SteelColumnLength(const VeskCompCheckPointClass& point, LoadAxisTypeSet axis);
// The elastic buckling load about an axis over that length (kN), of one
// member: Ne = pi^2 E I / (G13 l)^2 (AS/NZS 4600 Cl 3.5.1); 0 where there is
// no length, which the callers read as no buckling.
double ElasticBucklingLoad(const VeskCompCheckPointClass& point, const SpanMaterialDataClass& m,
                           LoadAxisTypeSet axis);

// Members side by side at the point.
int GetPiecesAtCheckPoint(const VeskCompMemberClass& member, const VeskCompBasicCheckPointClass& point);

// AS/NZS 4600 Cl 3.5.1 for a member in compression and bending about one
// axis (kN, kNm, phi_c 0.85, phi_b 0.9 of the record): N*/phi Nc + Cm M*/(phi
// Mb alpha_n) with alpha_n = 1 - N*/Ne, and N*/phi Ns + M*/(phi Mb); the
// linear N*/phi Nc + M*/(phi Mb) when N*/phi Nc <= 0.15. In tension (Cl
// 3.5.2) N*/phi Nt + M*/(phi Ms). 999 where a capacity is missing.
struct SteelColdFormedCombinedInput {
  double N = 0, M = 0;             // N* signed, M* of one member
  double Nc = 0, Ns = 0, Nt = 0;   // kN
  double Mb = 0, Ms = 0;           // kNm
  double Ne = 0;                   // elastic buckling load in the plane of bending, kN
  double phiC = 0.85, phiT = 0.9, phiB = 0.9, Cm = 1.0;
};
double SteelColdFormedCombinedRatio(const SteelColdFormedCombinedInput& in);
