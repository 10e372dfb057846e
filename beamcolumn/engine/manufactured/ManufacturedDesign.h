#pragma once
// The manufactured timber routes of a member's design checks (I-joists and
// ZadUvova, webbed beams, cross-laminated panels): they gather the values
// of the member, its spans, the product code and the analysed axis, call
// the plain checks of ManufacturedBeamChecks.h and ManufacturedServiceability.h
// and write the ratios back into the check points and combination records.
#include "CompResultSummary.h"  // SpanDeflectionLimitsFor
#include "SteelData.h"          // LoadAxisTypeSet

class VeskCompMemberClass;
class VeskCompCalculationDataClass;
class VeskCompCheckPointClass;
class VeskSystemDataClass;
class CalcReactionClass;
class VeskCompMemberRigidDataClass;

// The web-hole section at every check point of the span inside a hole of
// the member that applies.
void PrepareIBeamHoles(VeskCompMemberClass& member, VeskCompCalculationDataClass& data, int span);

// The strength checks at a point for a combination. reference is the point
// where the negative-moment K12 was last found; the caller sets it to the
// axis's first check point at the start of each combination and carries it
// from point to point. Deflection is checked by
// DesignManufacturedPointDeflection once the shear deflections are known.
void DesignIBeamAtPoint(VeskCompMemberClass& member, LoadAxisTypeSet axis, const VeskSystemDataClass* settings,
                        VeskCompCheckPointClass*& reference, VeskCompCheckPointClass& point, int combination);
void DesignWebbedBeamAtPoint(VeskCompMemberClass& member, LoadAxisTypeSet axis, const VeskSystemDataClass* settings,
                             VeskCompCheckPointClass*& reference, VeskCompCheckPointClass& point, int combination);
void DesignCrossLamTimberAtPoint(VeskCompMemberClass& member, LoadAxisTypeSet axis, const VeskSystemDataClass* settings,
                                 VeskCompCheckPointClass*& reference, VeskCompCheckPointClass& point, int combination);

// The nail and ply values of an I-joist (or webbed-beam) span's reinforced
// cantilever, which the report prints and the cantilever deflection factor
// reads, for the span's critical combination; run once all combinations
// of the span are checked.
void StoreIJoistReinforcementValues(VeskCompMemberClass& member, LoadAxisTypeSet axis, int span);

// The deflection at a point of a manufactured span for a combination
// against the absolute limit P (mm) and the span ratio Q, with the
// combination's critical values.
void DesignManufacturedPointDeflection(VeskCompMemberClass& member, LoadAxisTypeSet axis,
                                       const VeskSystemDataClass* settings, double P, double Q, int combination,
                                       VeskCompCheckPointClass& point);

// Whether any span of the axis is manufactured timber.
bool HasManufacturedSpan(const VeskCompCalculationDataClass& data);
// The deflection of every manufactured span's check points for every
// applied combination with a deflection number; run after the shear
// deflections so that the check includes them.
void DesignManufacturedDeflections(VeskCompMemberClass& member, const VeskSystemDataClass* settings,
                                   LoadAxisTypeSet axis, const SpanDeflectionLimitsFor& limits);

// GA (N) of the point's section for a combination: the panel's, the
// webbed beam's or the I-joist code's, softened at a web hole.
double ManufacturedShearStiffness(const VeskCompMemberClass& member, const VeskCompCheckPointClass& point,
                                  int combination);
// The shear deflection of every load case and combination at the design
// check points of the manufactured spans, span group by span group.
void CalcManufacturedShearDeflections(VeskCompMemberClass& member, LoadAxisTypeSet axis);

// The bearing check of a support reaction on an I-joist (or webbed-beam)
// span for a combination, from the check point beside it. A rigid point
// without a reaction (a point load's bearing) is not checked: the axis is
// marked and the message shown once per axis pass.
void DesignIBeamBearing(VeskCompMemberClass& member, LoadAxisTypeSet axis, int combination,
                        CalcReactionClass* reaction, VeskCompCheckPointClass& point);
void DesignWebbedBeamBearing(VeskCompMemberClass& member, LoadAxisTypeSet axis, int combination,
                             CalcReactionClass* reaction, VeskCompCheckPointClass& point);

// The bearing of a cross-laminated panel at a rigid point, by the timber
// bearing check (AS 1720.1:2010 Cl 3.2.6, phi k1 k4 k6 k7 f'p Ab) with the
// panel's weaker face layer giving f'p and phi; under working stress the
// face grade's permissible bearing stress times the permissible factor
// product (k1 k2 k4 k5 k6 k7). A face without its grade marks the axis.
void DesignCrossLamTimberBearing(VeskCompMemberClass& member, LoadAxisTypeSet axis, int combination,
                                 CalcReactionClass* reaction, VeskCompCheckPointClass& point,
                                 const VeskCompMemberRigidDataClass& rigid);

// The floor-dynamics ratios the panel results carry, per span and
// combination 2 onwards.
void DesignCrossLamTimberDynamics(VeskCompMemberClass& member, LoadAxisTypeSet axis);

// What a route could not check, as the summary lists it.
inline constexpr const char* kCrossLamResultsMissing = "Cross-laminated panel results not worked out";
inline constexpr const char* kNegativeK12NotWorkedOut = "Negative-moment stability factor not worked out";
inline constexpr const char* kColumnK12NotWorkedOut = "I-beam column stability factor not worked out";
inline constexpr const char* kWebbedBeamResultsMissing = "Webbed beam results not worked out";
inline constexpr const char* kManufacturedBearingNotChecked = "Bearing without a support reaction not checked";
inline constexpr const char* kCrossLamBearingNotChecked = "Cross-laminated panel bearing not checked";
// The messages of a bearing without a reaction, as the products' routines
// have always worded them.
inline constexpr const char* kIBeamReactionRequired = "Reaction details required here.  - VeskCompCalcTimberMIB - line 386";
inline constexpr const char* kWebbedBeamReactionRequired =
    "Reaction details required here.  - VeskCompCalcTimberPWB - line 871";
