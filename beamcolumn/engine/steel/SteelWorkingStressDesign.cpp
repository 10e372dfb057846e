/*
 * Designs one steel check point for one load combination in working stress, and separately the
 * bearing at a reaction. DesignSteelWorkingStress resolves the actions once, has
 * SetSteelPermissibleStresses write the permissible stresses into the point's combination record,
 * then has CheckSteelStresses read them back and store the ratios. That order is required, because
 * the check does not derive those stresses itself. A calculation that cannot go on calls
 * SteelRouteHalt, and the route tests the halted state before checking stresses. The bearing route
 * writes to the reaction's records instead.
 */
#include "SteelWorkingStressDesign.h"

#include <algorithm>
#include <cmath>

#include "AxisCombinationActions.h"
#include "MemberRestraintSegments.h"
#include "SpanMaterialData.h"
#include "SteelLimitStateDesign.h"
#include "SteelRouteSupport.h"
#include "SteelSectionCapacity.h"
#include "SteelWorkingStress.h"
#include "VeskCompCalculationData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberBearing.h"
#include "VeskCompMemberSpan.h"

namespace steel_working_stress_design {

// Makes the same choice of yield stress as the permissible stress functions, so the caps applied
// here and the stresses from there rest on one value.
double WorkingYield(const SpanMaterialDataClass& m) {
  return m.spanData.GradeValues > 0 ? m.spanData.GradeValues : m.spanData.fyld;
}

// Slenderness l/r, 1 where the radius is missing or longer than the length.
double Slenderness(double length, double r) { return r > 0 && r < length ? length / r : 1.0; }

// Cm of the point's span between its supports for the combination.
double SpanMomentCoefficient(VeskCompMemberClass& member, LoadAxisTypeSet axis, const VeskCompCheckPointClass& point,
                             int c) {
  const VeskCompMemberSpanClass* span = member.GetMemberSpan(point.spanIndex());
  // Without a span record the coefficient is 1.0, the same as for a span loaded between its
  // supports.
  if (!span) return 1.0;
  const double a = span->IOnLength(), b = span->JOnLength();
  double m[5];
  // The five samples are the ends and quarter points: a span from 2000 to 6000 is read at 2000,
  // 3000, 4000, 5000 and 6000.
  for (int i = 0; i < 5; ++i) m[i] = SegmentLineMoment(member, axis, c, a + (b - a) * i / 4, i);
  return SteelWorkingMomentCoefficient(m[0], m[1], m[2], m[3], m[4], span->isCantilever());
}

}  // namespace steel_working_stress_design

// Fills the combination record with Ft, Fcx, Fcy, Fbx, Fco and fp for the later check. Purlins and
// top hats take the cold-formed route and return early; other kinds get the column, shear and
// basic bending stresses first, and then a reduced Fbx if a lateral buckling form exists for them.
void SetSteelPermissibleStresses(VeskCompMemberClass& member, LoadAxisTypeSet axis, int c,
                                 const SteelDesignActions& a, VeskCompCheckPointClass& point) {
  using namespace steel_working_stress_design;
  if (!point.spanMaterialData) return;
  const SpanMaterialDataClass& m = *point.spanMaterialData;
  CheckPointCombinationDataClass* R = point.GetCombinationData(c);
  if (!R) return;
  VeskCompCalculationDataClass& data = SteelAxisData(member, axis);
  SteelPropertiesSaveDataType scratch;
  // A point without steel data still gets its stresses: the factors and equation numbers go to the
  // local scratch and are dropped, while the record r is filled as usual.
  SteelPropertiesSaveDataType& S = point.steelData() ? point.steelData()->steelData : scratch;
  CheckPointCombinationDataSaveDataType& r = R->combData;
  const SteelType kind = m.spanData.TypeOfSteel;
  const double fy = WorkingYield(m);
  // S belongs to the point and not to the combination, so a purlin's Cm from an earlier pass must
  // not remain. The interaction check takes its own Cm from SpanMomentCoefficient.
  S.Cm = 1;

  // The sign of the moment picks the flange in compression and so the restraints that count; a
  // moment of 0 is treated as sagging.
  const RestraintSegmentResult segments = SteelPointSegments(member, axis, point, c, a.M >= 0);
  if (segments.halted || SteelRouteHalted()) return;
  R->SetBtnLeft(at_Moment, segments.first.left);
  R->SetBtnRight(at_Moment, segments.first.right);
  const double e = segments.first.right - segments.first.left;
  point.checkData.restraintDistance = e;

  if (kind == ZPR || kind == CPR || kind == TH) {
    const VeskCompMemberSpanClass* span = member.GetMemberSpan(point.spanIndex());
    const SteelColdFormedPermissible p =
        SteelColdFormedPermissibleStresses(m, e, span ? span->spanLength() : 0, a.M < 0);
    if (!p.fault.isEmpty()) return SteelRouteHalt(p.fault);
    const SteelWorkingValue fp = SteelColdFormedShearStress(m);
    if (!fp.fault.isEmpty()) return SteelRouteHalt(fp.fault);
    S.Cm = p.Cm;
    r.Ft = p.Ft;
    r.Fcx = p.Fcx;
    r.Fcy = p.Fcy;
    r.Fbx = p.Fbx;
    r.Fby = p.Fby;
    // The elastic critical stress of the amplification, as for the other
    // kinds: pi^2 E / (l/r)^2 over the effective column length about x.
    // Without it a purlin in compression could only read "no capacity".
    double fo = 0;
    // Only fo is used from this call. If it stays 0, a compression ratio above 0.15 away from a
    // reaction reads as no capacity in the interaction.
    CalcSteelFac(m, Slenderness(SteelColumnLength(point, lat_XAxis), m.spanData.Rxx), &fo);
    r.Fco = fo;
    r.fp = fp.value;
    S.SetEqnArray(7, fp.equation);
    return;
  }

  // Lateral buckling over the compression flange's segment, columns over
  // their own restraints; at a reaction nothing buckles.
  double rx = m.spanData.Rxx, ry = m.spanData.ryy;
  // An angle may buckle about an inclined axis, so neither radius may exceed Rmin.
  if (kind == EA) {
    rx = std::min(rx, m.spanData.Rmin);
    ry = std::min(ry, m.spanData.Rmin);
  }
  const bool atReaction = data.FindReactionAtDistance(point.distance()) != nullptr;
  // A slenderness of 1 switches buckling off: CalcSteelFbc then returns 0.66 fy, and CalcSteelFac
  // comes out at practically 0.6 fy.
  point.checkData.s1 = atReaction ? 1 : Slenderness(e, ry);
  // Columns buckle over their effective length, G13 times the restraint length.
  point.checkData.s2 = atReaction ? 1 : Slenderness(SteelColumnLength(point, lat_XAxis), rx);
  point.checkData.s3 = atReaction ? 1 : Slenderness(SteelColumnLength(point, lat_YAxis), ry);

  double fo = 0;
  const SteelWorkingValue fcy = CalcSteelFac(m, point.checkData.s3);
  if (!fcy.fault.isEmpty()) return SteelRouteHalt(fcy.fault);
  // The elastic stress for the amplification is taken from the x axis column only, while the
  // permissible compression later uses the lesser of both axes.
  const SteelWorkingValue fcx = CalcSteelFac(m, point.checkData.s2, &fo);
  if (!fcx.fault.isEmpty()) return SteelRouteHalt(fcx.fault);
  r.Fcy = fcy.value;
  r.Fcx = fcx.value;
  r.Fco = fo;
  S.SetEqnArray(6, Eq3);
  S.SetEqnArray(5, Eq3);
  // These are the final bending values for kinds that return at the K2 test below, so they have to
  // be set before it.
  r.Fbx = 0.66 * fy;
  S.SetEqnArray(2, Eq4);
  r.Ft = 0.6 * fy;
  S.SetEqnArray(1, Eq5);
  const SteelWorkingValue fp = SteelWorkingShearStress(m);
  if (!fp.fault.isEmpty()) return SteelRouteHalt(fp.fault);
  r.fp = fp.value;
  S.SetEqnArray(7, fp.equation);

  // K2 doubles as a flag: a positive value means no lateral buckling form, and only 0 or -1 goes
  // on to CalcSteelFbc.
  double K2 = 1;  // 1: no lateral buckling form for the kind
  if (kind == EA || kind == IT) K2 = -1;
  if (kind == UB || kind == UC || kind == CH) K2 = 0;
  if (K2 > 0) return;
  const SteelWorkingValue fbc = CalcSteelFbc(m, K2, 1, point.checkData.s1);
  if (!fbc.fault.isEmpty()) return SteelRouteHalt(fbc.fault);
  S.K1 = 1;
  S.K2 = K2;
  r.Fbx = fbc.value;
  S.SetEqnArray(2, fbc.equation);
  S.B1 = (m.basicData.Width - m.Web_thk()) / 2;
  const double Fl = std::max((0.72 - 0.00046875 * S.B1 * std::sqrt(fy)) * fy, 0.6 * fy);
  if (r.Fbx > Fl) {
    r.Fbx = Fl;
    // The recorded equation has to follow the limit that governs; the small tolerance tells the
    // 0.6 fy floor from the formula value despite rounding.
    S.SetEqnArray(2, std::abs(Fl - 0.6 * fy) > 1e-9 ? Eq12 : Eq11);
  }
  // Fl can itself lie above 0.66 fy, so this second cap is still needed after the first.
  if (r.Fbx > 0.66 * fy) {
    r.Fbx = 0.66 * fy;
    S.SetEqnArray(2, Eq4);
  }
}

// Turns the actions into stresses per piece and stores ratios for axial force, moment, their
// combination and shear. It reads the permissible stresses from the combination record, so
// SetSteelPermissibleStresses must have run for the same point and combination.
void CheckSteelStresses(VeskCompMemberClass& member, LoadAxisTypeSet axis, int c, const SteelDesignActions& a,
                        VeskCompCheckPointClass& point) {
  using namespace steel_working_stress_design;
  if (!point.spanMaterialData) return;
  const SpanMaterialDataClass& m = *point.spanMaterialData;
  CheckPointCombinationDataClass* R = point.GetCombinationData(c);
  if (!R) return;
  const VeskCompCalculationDataClass& data = SteelAxisData(member, axis);
  CheckPointCombinationDataSaveDataType& r = R->combData;
  const double fy = WorkingYield(m);
  const int n = GetPiecesAtCheckPoint(member, point);
  const double A = m.spanData.CSA > 0 ? m.spanData.CSA : m.basicData.CSA;
  const double Z = m.basicData.Zxx;
  if (A <= 0 || Z <= 0)
    return SteelRouteHalt(QStringLiteral(
        "A divide by zero was encountered when checking the steel stresses in ..SteelAS1250.712"));
  // kN times 1e3 over mm^2 and kNm times 1e6 over mm^3 both give MPa: 150 kN on 5000 mm^2 is 30,
  // 50 kNm on 400000 mm^3 is 125. The sign is lost here, so the interaction is given a.N to tell
  // compression from tension.
  const double fa = std::abs(a.N * 1e3 / A / n);
  const double fb = std::abs(a.M * 1e6 / Z / n);
  r.Fc = fa;
  r.AxialStrain = GetCombinationAxialShortening(member, data, point, c);
  const bool atReaction = data.FindReactionAtDistance(point.distance()) != nullptr;
  SteelWorkingInteraction w = SteelWorkingCombined(a.N, fa, fb, std::min(r.Fcy, r.Fcx), r.Fbx, r.Fco, r.Ft, fy,
                                                   SpanMomentCoefficient(member, axis, point, c), atReaction);
  // In tension the compression flange still buckles: what the axial stress
  // leaves of the bending compression stays within Fbx.
  if (a.N > 0 && fb > fa) w.moment = std::max(w.moment, SteelWorkingRatio(fb - fa, r.Fbx));
  // The sum is formed again because the moment ratio may just have been raised after
  // SteelWorkingCombined added it up.
  if (a.N != 0) w.combined = std::min(w.axial + w.moment, kSteelWorkingNoCapacity);
  if (point.steelData()) point.steelData()->SetEqnArray(10, w.equation);
  // Ratios are stored only for actions that are present, so a point in pure bending gets no
  // combined ratio.
  if (std::abs(a.N) > 1e-9) SetSteelRatio(point, at_Axial, c, w.axial);
  if (std::abs(a.M) > 1e-9) SetSteelRatio(point, at_Moment, c, w.moment);
  if (std::abs(a.N) > 1e-9) SetSteelRatio(point, at_Combined, c, w.combined);

  if (std::abs(a.V) <= 1e-9) return;
  point.checkData.ShearOverSupport = SteelPointOverSupport(member, data, point, c);
  // Shear over a support is not checked: the flag is left on the point and no shear stress or
  // ratio is stored for it.
  if (point.checkData.ShearOverSupport) return;
  const double hole = point.pointData.HasHole ? member.TotalHoleDepthOnDistance(point.distance()) : 0;
  const double area = SteelWorkingShearArea(m, n, hole);
  if (point.steelData()) point.steelData()->steelData.Shear_area = area;
  // The area is 0 for LSB and NotDef sections, and also when a hole takes the whole web.
  if (area <= 0)
    return SteelRouteHalt(QStringLiteral(
        "Error - steel type mark not defined in VESKsdes.290 - Undable to design this section using the Working "
        "Stress method."));
  const double fv = a.V * 1e3 / area;
  // The stored stress keeps the sign of the shear force while the ratio drops it. For example, 100
  // kN on 1200 mm^2 is 83.3 MPa, or 0.90 of 92.5.
  r.Fbs = fv;
  SetSteelRatio(point, at_Shear, c, SteelWorkingRatio(fv, r.fp));
}

void DesignSteelWorkingStress(VeskCompMemberClass& member, LoadAxisTypeSet axis, const VeskSystemDataClass* settings,
                              int c, VeskCompCheckPointClass& point, bool checkDeflection, double deflectionLimit,
                              double ratioLimit) {
  for (ActionTypeSet type : {at_Axial, at_Shear, at_Moment, at_Deflect}) point.SetInternalAction(type);
  const SteelDesignActions a = SteelCombinationActions(member, SteelAxisData(member, axis), point, c);
  SetSteelPermissibleStresses(member, axis, c, a, point);
  // After a halt the record may be only partly filled, so neither the stress check nor the
  // finishing step may read it.
  if (SteelRouteHalted()) return;
  CheckSteelStresses(member, axis, c, a, point);
  FinishSteelCheckPoint(member, axis, settings, c, point, a, checkDeflection, deflectionLimit, ratioLimit);
}

// Checks the bearing of the 1-based reaction for one combination. A number out of range, such as
// 0, or a point without span data leaves all records untouched.
void DesignSteelWorkingStressBearing(VeskCompMemberClass& member, LoadAxisTypeSet axis, int c,
                                     VeskCompCheckPointClass& point, int reaction,
                                     const VeskCompMemberBearingClass* bearing) {
  VeskCompCalculationDataClass& data = SteelAxisData(member, axis);
  CalcReactionClass* react = reaction >= 1 && reaction <= data.numberOfReactions() ? data.GetReaction(reaction) : nullptr;
  if (!react || !point.spanMaterialData) return;
  CombCalcReactionDataClass* rc = react->GetCombData(c);
  if (!rc) return;
  const SpanMaterialDataClass& m = *point.spanMaterialData;
  ReactionBearingDataSaveDataType& b = rc->lateralBearing()->bearingData;
  b.CombReact = GetCombinationLateralReaction(member, axis, c, reaction, true);
  // A bearing that is absent or not to be applied counts as length 0, for which the check returns
  // zeros; these replace whatever the combination's bearing record held.
  b.BearingLength = bearing && bearing->toApply() ? bearing->length() : 0;
  // A bearing with stiffeners is checked on its web alone: the stiffened
  // capacity has no form here that keeps to the units of the standard.
  const SteelWorkingBearing w = CalculateSteelWorkingBearing(m, b.CombReact, b.BearingLength);
  b.fbear = w.fbear;
  b.Fp = w.Fp;
  b.f_F = w.f_F;
  react->reactionData.Fpn = react->reactionData.Fp = w.Fp;
  // A positive Fp shows that the bearing check really ran; otherwise the web's strut stress is
  // recorded as 0. These fields sit on the reaction itself, so each combination overwrites them.
  react->reactionData.Facs =
      w.Fp > 0 ? CalcSteelFac(m, std::sqrt(3.0) * SteelRatioOrZero(m.spanData.d, m.Web_thk())).value : 0;
  // Uplift or a zero length gives a ratio of 0 and leaves the governing bearing ratio as other
  // combinations set it.
  if (w.f_F > 0) UpdateCombinationBearingRatio(data, c, at_SupportBearing, w.f_F, point, b.CombReact);
}
