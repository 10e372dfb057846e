/*
 * Designs a timber member point by point and combination by combination. The span's strengths and
 * capacity factors are filled first; the design of a point then gathers its actions, forms
 * stability, K factors and capacities, and goes on to strength, notch and deflection checks. Each
 * step leaves its values in the point's combination record, where the next ones read them, so the
 * order of calls matters. Biaxial bending comes last, as it pairs the moment ratios already
 * recorded for both axes. A halt is signalled through the shared list of input errors, which is
 * tested between the steps.
 */
#include "VeskTimberCheckPoint.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "AxisCombinationActions.h"
#include "AxisMember.h"
#include "VeskCompResultTypes.h"  // kNoResultCheckRatio
#include "BeamAxisRules.h"
#include "CalcCopeData.h"
#include "CalcMemberRigidData.h"
#include "CurvedBeamData.h"
#include "HoleData.h"
#include "CalcNotchData.h"
#include "ConcreteCheckPoint.h"  // CombinationCaseFactors
#include "DesignCheckDispatch.h"  // SpanMaterialRecord
#include "MemberRestraintSegments.h"
#include "MemberSpanTimberData.h"
#include "NotchFactor.h"  // GetCopeFactorG40
#include "SteelBiaxialPairing.h"
#include "TimberGrade.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberBearing.h"
#include "VeskCompMemberHole.h"
#include "VeskCompMemberRigidData.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompSupport.h"
#include "VeskInputCheck.h"
#include "VeskSystemData.h"
#include "VeskTimberDeflection.h"
#include "VeskTimberFactorProduct.h"
#include "VeskTimberFactorRules.h"
#include "VeskTimberHoleChords.h"
#include "VeskTimberSpanStresses.h"

namespace timber_check_point {

// The owner's combination record c, none outside its list.
template <class Owner>
auto CombinationOf(const Owner* owner, int c) -> decltype(owner->GetCombinationData(c)) {
  // Combination numbers count from 1. A null owner, 0 or a number past the list gives nullptr, so
  // the result has to be tested unless the record is known to exist.
  return owner && c >= 1 && c <= owner->numberOfCombinationData() ? owner->GetCombinationData(c) : nullptr;
}

// The halt is a code in a shared list and not a return value, so a caller has to ask here after a
// step that may raise it and leave before using half-formed values.
bool Halted() { return InputErrorCodes.Contains(icc_CalculationHalted); }

bool DeadLoadOnlyHeading(const VeskCompMemberClass& m, int c) {
  const VeskCompLoadCombinationFactorsClass* h =
      m.headings().GetLoadCombinationFactors(c);
  return h && h->deadLoadOnly();
}

int DurationCombination(const VeskCompMemberClass& m, int c) { return TimberDurationCombination(m, c); }

const WorkStressSaveDataType& SpanStresses(const VeskCompCalculationDataClass& data, int span) {
  // A span without a record gets this shared default one, so callers need no null test. It is
  // static because a reference to it is handed out.
  static const WorkStressSaveDataType none;
  const BasicWorkStressClass* s = data.GetBasicWS(span);
  return s ? s->workStressData : none;
}

const WorkStressSaveDataType& SpanCapacityFactors(const VeskCompCalculationDataClass& data, int span) {
  static const WorkStressSaveDataType none;
  const CapacityFactorsClass* s = data.GetCapacityFactors(span);
  return s ? s->workStressData : none;
}

// A count of 0 is read as one piece; otherwise area and modulus would vanish and take the
// capacities with them.
int Pieces(const SpanMaterialDataClass& r) { return std::max(r.basicData.NumberOf, 1); }

bool GlulamOrLVL(const SpanMaterialDataClass& r) { return r.spanData.IsGLUELAM || r.spanData.IsLVL; }

// The notch record of the point for the combination, when the point has one.
CalcNotchDataClass* PointNotch(const VeskCompCheckPointClass& p, int c) {
  if (!p.pointData.HasNotch) return nullptr;
  const CheckPointCombinationDataClass* pc = CombinationOf(&p, c);
  return pc ? pc->notchData() : nullptr;
}

// k4, k5, k6, k8 with k9, k11 and the round-timber factors of the
// combination into the span's K table; k1 last.
void SetTimberModificationFactors(const VeskCompMemberClass& m, const VeskCompCalculationDataClass& data,
                                  SpanMaterialDataClass& r, const VeskCompCheckPointClass& p, int c) {
  auto& s = r.spanData;
  const MaterialCodeTypeSet code = m.materialCodeType();
  const int moisture = static_cast<int>(s.Moisture);
  TimberMoistureInput k4in;
  k4in.code = code;
  k4in.limitState = m.useLS();
  k4in.glulamOrLVL = GlulamOrLVL(r);
  k4in.moisture = moisture;
  k4in.emc = s.EMC;
  k4in.remainsGreen = s.TimberRemainsGreen;
  // The smaller side of the section is the one given to the moisture rule, whichever axis is being
  // designed.
  k4in.leastDimension = std::min(r.designDepth(), r.basicData.Width);
  const TimberMoistureFactors k4 = TimberFactorK4(k4in);
  r.SetK(c, 4, k4.k4);
  // Only glulam and LVL overwrite j6 and the separate k4 for tension and shear; other timber keeps
  // what its record already holds.
  if (k4in.glulamOrLVL) {
    s.j6 = k4.j6;
    s.K4_Tens_Shear = k4.k4TensShear;
  }
  r.SetK(c, 5, TimberFactorK5(code, m.useLS(), moisture, s.EMC));
  r.SetK(c, 6, TimberFactorK6(code, s.ApplyTemperatureKFactor));

  const VeskCompMemberSpanClass* span = m.GetMemberSpan(p.spanIndex());
  const bool cantilever = span && span->isCantilever();
  const double length = span ? span->spanLength() : 0;
  // The lamination count is raised to at least 1 and written back here, because n1 and n2 below
  // are formed from it. Glulam and LVL keep their count and their k8 entry as they are.
  if (!k4in.glulamOrLVL) {
    r.basicData.NumberOfLams = std::max(r.basicData.NumberOfLams, 1);
    r.SetK(c, 8, TimberFactorK8(r.basicData.NumberOfLams));
  }
  const int n1 = r.basicData.NumberOfLams;
  // Members in the grid times pieces in each: 4 grid elements of 2 pieces give n2 = 8. Without a
  // grid, n2 equals n1.
  const int n2 = m.numberOfGridElements() > 0 ? m.numberOfGridElements() * n1 : n1;
  const VariablesArray values = m.designVariables();
  r.SetK(c, 9, TimberFactorK9(k4in.glulamOrLVL, cantilever, n1, n2, values[SPC], length));
  r.SetK(c, 11, 1.0);
  s.K11_Tens = 1.0;

  if (r.basicData.RoundTimber) {
    const TimberRoundFactors k20 = TimberRoundFactorsK20J9(s.AvgDiameter, s.RadiataPine);
    r.SetK(c, 20, k20.k20);
    s.J9 = k20.j9;
    const TimberShavingFactors k21 = TimberRoundFactorsK21(s.PoleShaved, s.RadiataPine);
    s.K21Axial = k21.axial;
    s.K21Shear = k21.shear;
    s.K21Moment = k21.moment;
    s.K21AxialT = k21.axialT;
  }
  // The duration factor follows the duration combination, which for a heading of dead load only is
  // combination 1 and not c itself.
  r.SetK(c, 1, data.LCCollection()->GetK1Beam(DurationCombination(m, c), m.desStr1()));
}

// What rho and k12 read: the span's f_b and f_c (1 where none), E of the
// record, and the member's code.
TimberStrengthValues StabilityStrengths(const WorkStressSaveDataType& f, const SpanMaterialDataClass& r) {
  TimberStrengthValues sv;
  sv.fb = f.F_b > 0 ? f.F_b : 1;
  sv.fc = f.F_c > 0 ? f.F_c : 1;
  sv.e = r.basicData.YMod;
  return sv;
}

TimberCheckFactors StabilityFactors(const VeskCompMemberClass& m) {
  TimberCheckFactors k;
  k.code = m.materialCodeType();
  return k;
}

// The moment at the segment's quarter points or middle off the straight
// line between its end moments: load acts between its restraints.
bool SegmentCarriesLoad(const SegmentMoments& m) {
  double largest = 0;
  for (int i = 0; i <= 4; ++i) largest = std::max(largest, std::fabs(m[std::size_t(i)]));
  for (int i = 1; i <= 3; ++i) {
    // Each quarter point is compared with the chord between the ends. Moments 0, 1, 2, 3, 4 lie on
    // it and give false; 0, 3, 4, 3, 0 are off by 3 at the first quarter and give true. The small
    // fixed part of the tolerance keeps a segment of zero moments at false.
    const double line = m[0] + (m[4] - m[0]) * i / 4;
    if (std::fabs(m[std::size_t(i)] - line) > 1e-3 * largest + 1e-6) return true;
  }
  return false;
}

// Beam stability: restraint segments of both edges, rho_b and S1, k12 away
// from a reaction; the values a report prints go into the records.
void UpdateTimberBeamStability(VeskCompMemberClass& m, LoadAxisTypeSet axis, VeskCompCheckPointClass& p, int c,
                               double moment, const WorkStressSaveDataType& f) {
  SpanMaterialDataClass& r = *p.spanMaterialData;
  VeskCompCalculationDataClass& data = *AxisCalculationData(m, axis);
  CheckPointCombinationDataClass& pc = *p.GetCombinationData(c);
  // A zero moment counts as top in compression, so the two edges always get definite roles.
  const bool topInCompression = moment >= 0;
  const RestraintSegmentResult seg = GetRestraintSegmentMoments(m, axis, p, true, topInCompression, c);
  if (seg.halted) return;
  const double compSpacing = seg.first.right - seg.first.left;
  const double tensSpacing = seg.second.right - seg.second.left;
  // Whole mm are stored, and the compression and tension spacings are then turned into top and
  // bottom by the sign of the moment. The bending check is given those rounded values.
  pc.combData.Lcomp = std::round(compSpacing);
  pc.combData.Ltens = std::round(tensSpacing);
  p.checkData.LBtop = topInCompression ? pc.combData.Lcomp : pc.combData.Ltens;
  p.checkData.LBbot = topInCompression ? pc.combData.Ltens : pc.combData.Lcomp;
  pc.SetBtnLeft(at_Moment, seg.first.left);
  pc.SetBtnRight(at_Moment, seg.first.right);

  const VeskCompMemberSpanClass* span = m.GetMemberSpan(p.spanIndex());
  TimberBendingInput in;
  in.limitState = m.useLS();
  in.moment = moment;
  in.topSpacing = p.checkData.LBtop;
  in.bottomSpacing = p.checkData.LBbot;
  // A load hung from the edge in tension.
  const LoadHeightTypeSet height = pc.combData.LoadHeightType;
  in.loadHeight = height;
  in.loadOnTensionFace = (topInCompression && height == lht_Bottom) || (!topInCompression && height == lht_Top);
  in.loadRatio = pc.GetLoadRatio(at_Moment);
  in.span = span ? span->spanLength() : 0;
  in.useCriticalMoment = r.basicData.Complex || r.basicData.UseInGrade;
  // Distances from the point to the restraints either side: a point at 2000 between restraints at
  // 1200 and 2400 gives 800 and 400. A right restraint beyond the member is cut back to its end.
  in.segmentLeft = std::round(p.distance() - seg.first.left);
  in.segmentRight = std::min(seg.first.right, m.memberLength()) - p.distance();
  // With no length left on a side, the moment at the point itself stands for the moment at that
  // end.
  in.momentLeft = in.segmentLeft > 0 ? seg.firstMoments[0] : moment;
  in.momentRight = in.segmentRight > 0 ? seg.firstMoments[4] : moment;
  in.loadBetweenRestraints = SegmentCarriesLoad(seg.firstMoments);
  in.heldLength = ReactionHeldLength(seg.first, p.distance(), AppliedReactionPositions(data));
  in.supportTorsion = p.checkData.SupportTorsion;
  in.cantilever = span && span->isCantilever();
  in.spans = m.numberOfMemberSpans();
  // The half-lay case is taken up only on a member of two spans without cantilevers, at a reaction
  // that lies before the far end. Its segment is measured to moved restraints, and the end moments
  // are read again at those places.
  if (m.compData.UseHalfLay && in.spans == 2 && !m.isCantileverLeft(m.usesXLists()) && !m.isCantileverRight() &&
      data.FindReactionAtDistance(p.distance()) && p.distance() < m.memberLength()) {
    const TimberRestraintPair moved = TimberHalfRestraintPair(p.distance(), seg.first.left, seg.first.right);
    in.halfRestraint.applies = true;
    in.halfRestraint.segmentLeft = std::nearbyint(p.distance() - moved.left);
    in.halfRestraint.segmentRight = std::min(moved.right, m.memberLength()) - p.distance();
    in.halfRestraint.momentLeft = SegmentLineMoment(m, axis, c, moved.left, 0);
    in.halfRestraint.momentRight = SegmentLineMoment(m, axis, c, moved.right, 4);
  }

  const TimberBendingResult b =
      TimberBendingCapacity(r, StabilityStrengths(f, r), StabilityFactors(m), in);
  pc.combData.Rho = b.Rho;
  p.checkData.ContinuousRest = b.continuousRest;
  p.checkData.S1_simple = b.s1_simple;
  p.checkData.S1_complex = b.s1_complex;
  p.checkData.s1 = b.s1;
  // The complex record is optional. What goes in it is a copy of the working for output; the
  // capacity below does not depend on it.
  if (ComplexCombinationDataClass* cx = pc.complex()) {
    auto& d = cx->complexData;
    d.Lay = b.Lay;
    d.MLocCrit = b.MLocCrit;
    d.S1E61 = b.S1E61;
    d.S1E63 = b.S1E63;
    d.S1C9 = b.S1C9;
    d.S1C9Fail = b.S1C9Fail;
    d.S1E66 = b.S1E66;
    d.H1[0] = b.g;  // the end-moment factor of the segment's critical moment, for the report
    d.H2 = b.coefficients.H2;
    d.H3 = b.coefficients.H3;
    d.Yo = b.heights.Yo;
    d.Yh = b.heights.Yh;
    d.LD = in.segmentLeft;
    d.HD = in.segmentRight;
    d.LM = in.momentLeft;
    d.HM = in.momentRight;
    d.LoadAppliedTensionFace = in.loadOnTensionFace;
  }
  // At a reaction the record's K12Bend is left untouched, and the moment product formed later
  // takes the value that is already there.
  if (!data.FindReactionAtDistance(p.distance())) pc.combData.K12Bend = b.K12Bend;
}

// Column stability: the restraint lengths times G13, S2 and S3, k12 about
// both axes away from a reaction.
void UpdateTimberColumnStability(VeskCompMemberClass& m, LoadAxisTypeSet axis, VeskCompCheckPointClass& p, int c,
                                 double axial, const WorkStressSaveDataType& f) {
  SpanMaterialDataClass& r = *p.spanMaterialData;
  VeskCompCalculationDataClass& data = *AxisCalculationData(m, axis);
  CheckPointCombinationDataClass& pc = *p.GetCombinationData(c);
  // Has to come first, because the two lengths below are read from the restraint distances it
  // works out for the point.
  UpdateColumnRestraintLengths(m, axis, p);
  double lx = p.checkData.restraintDistanceColX * p.GetRestraintG13(lat_XAxis);
  double ly = p.checkData.restraintDistanceColY * p.GetRestraintG13(lat_YAxis);
  // Sums the spans up to and including the point's own: in the second of spans of 3000 and 4000
  // mm, spanEnd is 7000.
  double spanEnd = 0;
  for (int i = 1; i <= p.spanIndex(); ++i)
    if (const VeskCompMemberSpanClass* s = m.GetMemberSpan(i)) spanEnd += s->spanLength();
  const bool reaction = data.FindReactionAtDistance(p.distance()) != nullptr;
  // At the member's start, or at a reaction on the end of the span, there is no free length to
  // buckle, so both lengths become 0.
  if (p.distance() == 0 || (reaction && std::fabs(p.distance() - spanEnd) < 1e-6)) lx = ly = 0;
  p.checkData.LX = lx;
  p.checkData.LY = ly;
  TimberCompressionInput in;
  in.limitState = m.useLS();
  in.axial = axial;
  // The compression check works in the axes of the design, so for the Y axis the two lengths
  // change places. LX and LY on the point keep the member's own axes.
  in.lengthX = axis == lat_XAxis ? lx : ly;
  in.lengthY = axis == lat_XAxis ? ly : lx;
  in.loadRatio = pc.GetLoadRatio(at_Axial);
  const TimberCheckFactors k = StabilityFactors(m);
  const TimberCompressionResult col = TimberCompressionCapacity(r, StabilityStrengths(f, r), k, in);
  pc.combData.RhoC = col.RhoC;
  p.checkData.s2 = col.s2;
  p.checkData.s3 = col.s3;
  // At a reaction the slenderness values are stored but K12X and K12Y are not, so the record keeps
  // the ones it had.
  if (Halted() || reaction) return;
  const CalcNotchDataClass* notch = PointNotch(p, c);
  const bool notchAside = notch && !notch->notchData.InMiddleThird && k.code != mct_NewZealand;
  pc.combData.K12X = notchAside ? 1.0 : col.K12X;
  pc.combData.K12Y = col.K12Y;
}

// The bending modulus of all pieces at the point (mm3), one count for both
// design methods: the net section at a notch, then at a hole, the round
// section, else the plain one. The hole's net modulus already holds the
// pieces laid side by side that the hole crosses.
double TimberPointModulus(const VeskCompCheckPointClass& p, int c) {
  const SpanMaterialDataClass& r = *p.spanMaterialData;
  // The order of these tests is the rule: a notch record hides a hole, and a hole hides the round
  // section. For the hole, 4 pieces with 2 side by side multiply Zexx by 2, not 4.
  if (const CalcNotchDataClass* n = PointNotch(p, c)) return Pieces(r) * n->notchData.Zxx;
  if (p.pointData.HasHole && r.spanData.Zexx > 0)
    return r.spanData.Zexx * Pieces(r) / std::max(r.basicData.NumHoriLams, 1);
  if (r.basicData.RoundTimber) return Pieces(r) * p.checkData.RoundZxx;
  return Pieces(r) * r.basicData.Zxx;
}

void UpdateTimberCapacities(const VeskCompMemberClass& m, LoadAxisTypeSet axis, VeskCompCheckPointClass& p, int c,
                            const WorkStressSaveDataType& f, const WorkStressSaveDataType& phi) {
  const SpanMaterialDataClass& r = *p.spanMaterialData;
  CheckPointCombinationDataClass& pc = *p.GetCombinationData(c);
  auto& d = pc.combData;
  // Reads the K products stored for this combination. They must be set before this method runs, as
  // must K12X and K12Y.
  const auto kp = [&](ActionTypeSet t) { return pc.GetKprod(t); };
  const CalcNotchDataClass* notch = PointNotch(p, c);
  if (m.useLS()) {
    // Limit state capacities are forces for all pieces together: MPa times mm2 over 1000 gives kN,
    // and MPa times mm3 over 1e6 gives kNm.
    const double area = Pieces(r) * r.basicData.CSA;
    d.Fco = kp(at_Axial) * phi.F_c * f.F_c * area / 1000;
    d.Ft = kp(at_AxialT) * phi.F_t * f.F_t * area / 1000;
    // Dividing by 1500 takes two thirds of the area as well as turning N into kN. One piece of 90
    // x 240 is 21600 mm2, and at 3 MPa after factors it carries 43.2 kN.
    d.Fbs = kp(at_Shear) * phi.F_s * f.F_s * area / 1500;
    // Stays a stress in MPa, with no area in it, even under limit state.
    d.Fjs = kp(at_JntShear) * phi.F_sj * f.F_sj;
    d.Ftp = kp(at_Shear) * f.F_tp;
    if (notch && notch->notchData.ApplyFcx) d.Fco *= notch->notchData.Fcx;
    if (notch && notch->notchData.ApplyFtx) d.Ft *= notch->notchData.Ftx;
    if (r.basicData.RoundTimber) {
      const double eff = axis == lat_XAxis ? r.spanData.EffectiveDepth : r.spanData.EffectiveWidth;
      // The smaller of the width and the effective size for the axis is taken as the diameter.
      // With 200 mm the first term is 23.56, so each MPa of factored strength is worth 23.56 kN a
      // piece.
      const double dia = std::min(r.basicData.Width, eff);
      // phi Vd of a circle: 3/4 of the area at f's.
      d.Fbs = std::fabs(3 * std::numbers::pi * dia * dia / 16000) * phi.F_s * f.F_s * kp(at_Shear) * Pieces(r);
    }
    if (p.pointData.HasHole && r.spanData.Zexx > 0) p.checkData.RoundZxx = r.spanData.Zexx;
    // A 90 x 240 piece has a modulus of 864000 mm3, so 20 MPa after factors gives 17.28 kNm.
    d.Fbx = kp(at_Moment) * phi.F_b * f.F_b * TimberPointModulus(p, c) / 1e6;
    // Both buckling capacities start from Fco, so the notch reductions above have to be made
    // before this. Fc is the weaker axis.
    d.Fcx = d.K12X * d.Fco;
    d.Fcy = d.K12Y * d.Fco;
    d.Fc = std::min(d.Fcx, d.Fcy);
    return;
  }
  // Under working stress the same fields take allowable stresses in place of forces. They may only
  // be compared with values from the design value methods below, which switch units in the same
  // way.
  TimberWorkingStressProducts w;
  w.moment = kp(at_Moment);
  w.shear = kp(at_Shear);
  w.axial = kp(at_Axial);
  w.axialT = kp(at_AxialT);
  w.jointShear = kp(at_JntShear);
  const TimberWorkingStressAllowables a = TimberWorkingStressCapacities(f, w, d.K12X, d.K12Y);
  d.Fco = a.Fco;
  d.Ft = a.Ft;
  d.Fbs = a.Fbs;
  d.Fjs = a.Fjs;
  d.Ftp = a.Ftp;
  d.Fbx = a.Fbx;
  d.Fcx = a.Fcx;
  d.Fcy = a.Fcy;
  d.Fc = a.Fc;
}

// Design values: forces under limit state, stresses under working stress.
double TimberAxialDesignValue(const VeskCompMemberClass& m, const VeskCompCheckPointClass& p, int c, double axial) {
  if (m.useLS()) return std::fabs(axial);
  const SpanMaterialDataClass& r = *p.spanMaterialData;
  double area = Pieces(r) * r.basicData.CSA;
  // A notch's net area is taken before a hole's. A hole takes its depth times width out of the
  // area of each piece, so a 60 x 90 hole in a 90 x 240 piece leaves 21600 - 5400 = 16200 mm2.
  if (const CalcNotchDataClass* n = PointNotch(p, c))
    area = Pieces(r) * n->notchData.Area;
  else if (p.holeData())
    area = Pieces(r) * (r.basicData.CSA - p.holeData()->holeData.Depth * p.holeData()->holeData.Width);
  return TimberWorkingAxialStress(axial, area);
}

double TimberShearDesignValue(const VeskCompMemberClass& m, const VeskCompCheckPointClass& p, int c, double shear) {
  if (m.useLS()) return std::fabs(shear);
  const SpanMaterialDataClass& r = *p.spanMaterialData;
  // Round timber hands over a diameter with an area of 0, other sections an area with a diameter
  // of 0; the zero argument shows which shape is meant.
  if (r.basicData.RoundTimber)
    return TimberWorkingShearStress(shear, 0, std::min(r.designDepth(), r.basicData.Width));
  const CalcNotchDataClass* n = PointNotch(p, c);
  return TimberWorkingShearStress(shear, n ? n->notchData.Area : Pieces(r) * r.basicData.CSA, 0);
}

double TimberBendingDesignValue(const VeskCompMemberClass& m, const VeskCompCheckPointClass& p, int c,
                                double moment) {
  if (m.useLS()) return std::fabs(moment);
  return TimberWorkingBendingStress(moment, TimberPointModulus(p, c));
}

double KTableProduct(const SpanMaterialDataClass& r, int c) {
  // Multiplies the whole K row of the combination. One entry left at 0 makes the product 0, and a
  // curved capacity worked out with it falls away too.
  double product = 1;
  for (int k = 1; k <= SpanMaterialDataClass::KFactors; ++k) product *= r.GetK(c, k);
  return product;
}

// The cope record of the point for the combination, when the point has one.
CalcCopeDataClass* PointCope(const VeskCompCheckPointClass& p, int c) {
  if (!p.pointData.HasCope) return nullptr;
  const CheckPointCombinationDataClass* pc = CombinationOf(&p, c);
  return pc ? pc->copeData() : nullptr;
}

// The point's hole when it passes through the member's width: the first
// applied hole over the point, as the point was given its hole.
const VeskCompMemberHoleClass* HoleThroughWidth(const VeskCompMemberClass& m, const VeskCompCheckPointClass& p) {
  for (int i = 1; i <= m.numberOfMemberHoles(); ++i) {
    const VeskCompMemberHoleClass* h = m.GetMemberHole(i);
    // The first applied hole at this distance settles the answer. If it runs another way the
    // result is nullptr, even when a later hole at the same place would pass through the width.
    if (h && h->toApply() && h->IsHoleOnDistance(p.distance())) return h->holeType() == ht_AlongZ ? h : nullptr;
  }
  return nullptr;
}

// The chords either side of a hole carry bending in the member's plane of
// a rectangular section; holes along the member or down through it are net
// sections only.
bool HoleChordsApply(LoadAxisTypeSet axis, const VeskCompCheckPointClass& p) {
  return axis == lat_XAxis && p.holeData() && p.spanMaterialData && !p.spanMaterialData->basicData.RoundTimber;
}

// The point's hole record from the member's hole; a round hole is taken as
// its enclosing square.
void UpdateTimberHoleData(const VeskCompMemberClass& m, VeskCompCheckPointClass& p) {
  const VeskCompMemberHoleClass* hole = HoleThroughWidth(m, p);
  HoleDataClass* record = p.holeData();
  // Without a hole through the width, or without a record to fill, the point is left as it is.
  if (!hole || !record) return;
  HoleDataSaveDataType& hd = record->holeData;
  for (int i = 1; i <= m.numberOfMemberHoles(); ++i)
    if (m.GetMemberHole(i) == hole) hd.HoleNum = i;
  hd.RoundHole = hole->isCircle();
  hd.HoleCenterLocation = hole->actualPositionX();
  // Tells a point at the hole's centre from one elsewhere along its width; the tolerance absorbs
  // rounding in the positions.
  hd.HoleCenter = std::fabs(p.distance() - hd.HoleCenterLocation) < 1e-6;
  hd.Depth = hole->depth();
  hd.Width = hd.RoundHole ? hd.Depth : hole->width();
  hd.Y = hole->actualPositionY();
  const double D = p.spanMaterialData->basicData.Depth;
  // Depth left over the full depth: a 100 mm hole in a 300 mm member gives 0.67. A section without
  // depth gives 0 instead of a division by 0.
  hd.ReducedAreaRatio = D > 1e-6 ? (D - hd.Depth) / D : 0;
}

// Design strengths (MPa) for the chords at a hole: phi k f' under limit
// state, the allowable stresses under working stress.
TimberHoleChordResult CheckTimberHoleChords(const VeskCompMemberClass& m, const VeskCompCheckPointClass& p, int c,
                                            double n, double v, double mo, const WorkStressSaveDataType& f,
                                            const WorkStressSaveDataType& phi) {
  const SpanMaterialDataClass& r = *p.spanMaterialData;
  const CheckPointCombinationDataClass& pc = *p.GetCombinationData(c);
  const auto& d = pc.combData;
  const HoleDataSaveDataType& hd = p.holeData()->holeData;
  TimberHoleChordInput in;
  in.depth = r.basicData.Depth;
  in.breadth = r.basicData.Width;
  in.pieces = Pieces(r);
  in.holeDepth = hd.Depth;
  in.holeLength = hd.Width;
  in.holeCentre = hd.Y;
  in.shear = v;
  in.moment = mo;
  in.axial = n;
  // The limit state capacities in combData are forces for the whole section, so the chord
  // strengths are built again as stresses. Under working stress those fields already hold stresses
  // and are passed on.
  if (m.useLS()) {
    in.fb = pc.GetKprod(at_Moment) * phi.F_b * f.F_b;
    in.ft = pc.GetKprod(at_AxialT) * phi.F_t * f.F_t;
    in.fc = pc.GetKprod(at_Axial) * phi.F_c * f.F_c;
    in.fs = pc.GetKprod(at_Shear) * phi.F_s * f.F_s;
  } else {
    in.fb = d.Fbx;
    in.ft = d.Ft;
    in.fc = d.Fco;
    in.fs = d.Fbs;
  }
  // Comes from the column stability step, which must have run for this point and combination.
  in.rhoC = d.RhoC;
  in.code = m.materialCodeType();
  in.remainsGreen = r.spanData.TimberRemainsGreen;
  return TimberHoleChordCheck(in);
}

// The cope check from the point's cope record; g40 by the cut depth when
// the cope is checked as a notch.
double CheckTimberCope(CalcCopeDataClass& cope, const SpanMaterialDataClass& r,
                       CheckPointCombinationDataSaveDataType& d, double vStar, double v, double mo) {
  auto& k = cope.copeData;
  TimberCopeInput in;
  in.depthLeft = k.Depth;
  in.sectionDepth = r.basicData.Depth;
  in.onTop = k.ApplyOnTop;
  in.area = k.Area;
  in.modulus = k.Zxx;
  in.grossArea = Pieces(r) * r.basicData.CSA;
  in.shear = v;
  in.moment = mo;
  in.shearDesign = vStar;
  in.Fbs = d.Fbs;
  in.Fjs = d.Fjs;
  // Set to 1 before the factor is asked for, so a value from an earlier combination does not stay
  // in the record.
  k.g40 = 1;
  // The check runs twice. The first pass only tells whether the cope counts as a notch; if it
  // does, g40 is worked out, and the second pass below gives the ratio with it.
  in.g40 = TimberCopeCheck(in).checkedAsNotch ? GetCopeFactorG40(cope, r.designDepth()) : 1.0;
  const TimberCopeResult out = TimberCopeCheck(in);
  k.CheckedAsNotch = out.checkedAsNotch;
  k.g40 = in.g40;
  // Only one of the two fields is written, depending on how the cope was checked. The caller
  // clears MV_check beforehand, so an old value cannot pass for this one.
  if (out.checkedAsNotch)
    d.MV_check = out.MV_check;
  else
    d.FbsCope = out.FbsCope;
  return out.ratio;
}

// The bending capacity of a curved member of one span, in Fbx's units; 0
// where the shape sets no limit.
// The shape of a member of one span that is curved, tapered or pitched.
const CurvedBeamDataClass* MemberCurve(const VeskCompMemberClass& m) {
  if (m.numberOfMemberSpans() != 1) return nullptr;
  const VeskCompMemberSpanClass* span = m.GetMemberSpan(1);
  const VeskCompMaterialDataClass* material = span ? span->materialData() : nullptr;
  const MemberSpanTimberDataClass* timber = material ? material->timberData() : nullptr;
  const CurvedBeamDataClass* curved = timber ? timber->curvedBeamData() : nullptr;
  // A gap anywhere in the chain above, or a type of cbt_None, gives nullptr, which callers read as
  // a straight member.
  return curved && curved->curvedBeamType() != cbt_None ? curved : nullptr;
}

double TimberCurvedBeamCapacity(const VeskCompMemberClass& m, const SpanMaterialDataClass& r, double kProduct,
                                const WorkStressSaveDataType& f, const WorkStressSaveDataType& phi) {
  const CurvedBeamDataClass* curved = MemberCurve(m);
  // The caller has to read 0 as no limit from the shape, not as a member without strength.
  if (!curved) return 0;
  return TimberCurvedMomentCapacity(m.useLS(), curved->GetMomentCapacity(r, f.F_b), kProduct, phi.F_b, Pieces(r),
                                    r.basicData.Zxx);
}

// LVL, cross-laminated and SST spans need no shear check within 1.5 D of a
// support, plus the length of the bearing that carries the reaction on the
// span's side.
bool InSupportShearZone(const VeskCompMemberClass& m, LoadAxisTypeSet axis, const VeskCompCheckPointClass& p,
                        int c) {
  const SpanMaterialDataClass& r = *p.spanMaterialData;
  const TimberType kind = r.spanData.TypeOfTimber;
  if (kind != LVL && kind != MCL && kind != SST) return false;
  // A point with a cut or a haunch gets no relief, even right beside a support.
  if (p.pointData.HasNotch || p.pointData.HasCope || p.pointData.HasHole || p.pointData.HasHaunch) return false;
  const VeskCompMemberSpanClass* span = m.GetMemberSpan(p.spanIndex());
  if (!span) return false;
  const VeskCompCalculationDataClass& data = *AxisCalculationData(m, axis);
  for (const bool start : {true, false}) {
    const double at = start ? span->IOnLength() : span->JOnLength();
    const VeskCompMemberSupportClass* support = m.FindMemberSupportOnDistance(at);
    // A free end carries no reaction, so it gives no zone around it.
    if (!support || support->supportType() == mst_Free) continue;
    // A depth of 300 gives 450 mm. With 50 mm of bearing on the span's side the zone grows to 500,
    // so a point 480 mm from the support needs no shear check.
    double zone = 1.5 * r.basicData.Depth;
    if (const VeskCompMemberRigidDataClass* rd = m.FindMemberRigidDataOnDistance(axis == lat_XAxis, at)) {
      const CalcMemberRigidDataClass* calc = data.FindMemberRigidDataAtDistance(at);
      const CombCalcMemberRigidDataClass* cc = calc ? calc->GetCombData(c) : nullptr;
      // The upper bearing counts only when the combination's record says the reaction acts
      // upwards; without a record the lower one is taken.
      const VeskCompMemberBearingClass* b = cc && cc->upApplied() ? rd->bearingUp() : rd->bearingDown();
      if (b && b->toApply()) {
        // At the start of the span the bearing reaches into it to the right, at the end to the
        // left. A length that is not a number adds nothing, as it would spoil the comparison
        // below.
        const double l = start ? b->rightLength() : b->leftLength();
        if (std::isfinite(l)) zone += l;
      }
    }
    if (std::fabs(p.distance() - at) < zone) return true;
  }
  return false;
}

// A check the route does not make here keeps the member from a plain pass.
void MarkTimberNotChecked(const VeskCompMemberClass& m, LoadAxisTypeSet axis, VeskCompCalculationDataClass& data,
                          const VeskCompCheckPointClass& p, int c) {
  const auto mark = [&](bool when, const char* what) {
    if (when) data.MarkNotChecked(QString::fromLatin1(what));
  };
  mark(p.pointData.HasHole && HoleThroughWidth(m, p) && !HoleChordsApply(axis, p),
       "Timber hole checks not run");
  mark(p.pointData.HasCope && !PointCope(p, c), "Timber cope checks not run");
  mark(p.pointData.HasNotch && !PointNotch(p, c), "Timber notch checks not run");
  // A shape whose capacity comes to nothing (no formula for it, or no
  // radial tension strength) has not been checked, not passed.
  const CurvedBeamDataClass* curve = MemberCurve(m);
  // Asking for not greater than 0 also catches a capacity that is not a number, which a test for 0
  // or less would let through.
  mark(curve && !(curve->GetMomentCapacity(*p.spanMaterialData, SpanStresses(data, p.spanIndex()).F_b) > 0),
       "Curved timber beam checks not run");
}

// An action or a capacity that is not a number leaves its check unmade:
// the member lists it, and the check reads "not checked", never 0.00.
void MarkRatioNotWorkedOut(VeskCompCalculationDataClass& data) {
  data.MarkNotChecked(QString::fromLatin1(kTimberRatioNotWorkedOut));
}

void SetRatio(VeskCompCheckPointClass& p, ActionTypeSet type, int c, double ratio) {
  // When the combination has no record the ratio is dropped without a sign.
  if (InternalActionsCombinationDataClass* a = CombinationOf(p.SetInternalAction(type), c)) a->setCheckRatio(ratio);
}

void CheckTimberStrength(VeskCompMemberClass& m, LoadAxisTypeSet axis, VeskCompCheckPointClass& p, int c,
                         const double (&actions)[kActionTypeCount]) {
  SpanMaterialDataClass& r = *p.spanMaterialData;
  CheckPointCombinationDataClass& pc = *p.GetCombinationData(c);
  auto& d = pc.combData;
  const WorkStressSaveDataType& f = SpanStresses(*AxisCalculationData(m, axis), p.spanIndex());
  for (ActionTypeSet t : {at_Axial, at_Moment, at_Shear, at_Combined, at_Notch}) p.SetInternalAction(t);
  const double n = actions[at_Axial], v = actions[at_Shear], mo = actions[at_Moment];
  // Every ratio below is set through this: one that is not a number is a
  // check not made. The member lists it and the point keeps the ratio of a
  // check without a result, counted as failing, never 0 as a pass.
  VeskCompCalculationDataClass& axisData = *AxisCalculationData(m, axis);
  // Within this method the lambda hides the function of the same name, which is why it calls that
  // one by its full name.
  const auto SetRatio = [&](VeskCompCheckPointClass& point, ActionTypeSet type, int comb, double ratio) {
    if (!std::isfinite(ratio)) MarkRatioNotWorkedOut(axisData);
    timber_check_point::SetRatio(point, type, comb, std::isfinite(ratio) ? ratio : kNoResultCheckRatio);
  };

  double nStar = 0, axialRatio = 0;
  if (d.CheckAxial) {
    // Negative n is compression. Tension leaves the ratio at 0 for now: it is compared with Ft
    // further down when no moment is checked, and otherwise enters through the combined check.
    nStar = TimberAxialDesignValue(m, p, c, n);
    if (n < 0) axialRatio = std::fabs(d.Fc) <= 1e-12 && std::fabs(d.Ft) > 1e-12
                                ? TimberCheckRatio(nStar, d.RhoC * d.Ft)
                                : TimberCheckRatio(nStar, d.Fc);
    SetRatio(p, at_Axial, c, axialRatio);
  }
  // Switching the flag off also skips the cope check and the notch's shear entry below, which sit
  // in the same branch. A hole can still be checked through the moment or axial flag.
  if (d.CheckShear && InSupportShearZone(m, axis, p, c)) d.CheckShear = false;
  const VeskCompMemberSpanClass* span = m.GetMemberSpan(p.spanIndex());
  // Within 0.001 of the member's start or of the span's end the cope is not checked and the notch
  // gets no shear entry.
  const bool inside = p.distance() > 0.001 && span && p.distance() < span->JOnLength() - 0.001;
  bool shearFormed = false;
  double shearRatio = 0;
  // Cleared before use, because the cope check writes it only on one of its paths and the hole
  // check takes the larger of it and its own ratio.
  d.MV_check = 0;
  if (d.CheckShear) {
    const double vStar = TimberShearDesignValue(m, p, c, v);
    shearRatio = TimberCheckRatio(vStar, d.Fbs);
    shearFormed = true;
    if (inside) {
      if (CalcCopeDataClass* cope = PointCope(p, c))
        shearRatio = std::max(shearRatio, CheckTimberCope(*cope, r, d, vStar, v, mo));
      // Under working stress this is the shear stress the notch check goes on to use. Under limit
      // state it is a force for the moment, and the notch check replaces it with a stress on the
      // net area.
      if (CalcNotchDataClass* notch = PointNotch(p, c)) notch->notchData.Fs_n = std::fabs(vStar);
    }
  }
  // The chords beside a hole carry the moment and axial force as well as
  // the shear, so they are checked whatever acts there.
  if (p.pointData.HasHole && HoleChordsApply(axis, p) && HoleThroughWidth(m, p) &&
      (d.CheckShear || d.CheckMoment || d.CheckAxial)) {
    UpdateTimberHoleData(m, p);
    const TimberHoleChordResult chords = CheckTimberHoleChords(
        m, p, c, n, v, mo, f, SpanCapacityFactors(*AxisCalculationData(m, axis), p.spanIndex()));
    p.holeData()->holeData.BasicVierendeelStress = chords.stress;
    d.MV_check = std::max(d.MV_check, chords.ratio);
    shearRatio = std::max(shearRatio, d.MV_check);
    shearFormed = true;
  }
  // One shear ratio stands for the worst of plain shear, cope and hole chords. It is written only
  // when at least one of them was formed, so a skipped check leaves no fresh 0.
  if (shearFormed) SetRatio(p, at_Shear, c, shearRatio);

  const double C = KTableProduct(r, c);
  double mStar = 0, momentRatio = 0;
  if (d.CheckMoment) {
    mStar = TimberBendingDesignValue(m, p, c, mo);
    const double curved =
        TimberCurvedBeamCapacity(m, r, C, f, SpanCapacityFactors(*AxisCalculationData(m, axis), p.spanIndex()));
    // Lowered in the record and not in a local, so that the combined check below also works with
    // the curved capacity. A curved value of 0 means no limit and is passed over.
    if (curved > 0 && curved < d.Fbx) d.Fbx = curved;
    momentRatio = TimberCheckRatio(mStar, d.Fbx);
    SetRatio(p, at_Moment, c, momentRatio);
  }

  TimberCombinedResult combined;
  if (d.CheckMoment && d.CheckAxial) {
    if (m.useLS()) {
      // The combined check takes the result types of the single checks, so these are filled again
      // from the stored capacities instead of being worked out a second time.
      TimberBendingResult b;
      b.Fbx = d.Fbx;
      b.K12Bend = d.K12Bend;  // Cl 3.5.1(a) takes phi M with k12 = 1
      TimberCompressionResult col;
      col.Fcx = d.Fcx;
      col.Fcy = d.Fcy;
      TimberTensionResult t;
      t.Ft = d.Ft;
      // nStar is a magnitude, so the direction is put back here: compression goes in negative,
      // tension positive.
      combined = TimberCombinedRatio(r, b, col, t, mStar, n < 0 ? -nStar : (n > 0 ? nStar : 0));
    } else {
      TimberWorkingStressAllowables a;
      a.Fbx = d.Fbx;
      a.Fcx = d.Fcx;
      a.Fcy = d.Fcy;
      a.Ft = d.Ft;
      // The ratio of tension to bending strength, 0 when there is no bending strength to divide
      // by. If the combination applies the system factor to bending, it is divided out again
      // below.
      double ratio = std::fabs(f.F_b) > 1e-12 ? f.F_t / f.F_b : 0;
      const VeskCompLoadCombinationDataClass* comb =
          AxisCalculationData(m, axis)->LCCollection()->GetLoadCombination(c);
      const double ksys = r.GetKsysS(c);
      if (comb && comb->GetApplySysFactor(st_Bend) && std::fabs(ksys) > 1e-12) ratio /= ksys;
      combined = TimberWorkingStressCombinedRatio(a, mStar, nStar, n, ratio);
    }
  } else if (d.CheckAxial && n >= 0) {
    // Reached only in tension with no moment to check. The capacity fields Fcx and Fcy take the
    // tension capacity too, so later readers find Ft there.
    axialRatio = TimberCheckRatio(nStar, d.Ft);
    d.Fcx = d.Fcy = d.Ft;
    SetRatio(p, at_Axial, c, axialRatio);
  }
  // Without both actions there is no interaction to check (Cl 3.5): the
  // axial or bending check alone is the check, and no combined ratio is
  // recorded under another name.
  if (!std::isfinite(combined.ratio)) {
    SetRatio(p, at_Combined, c, combined.ratio);
  } else if (InternalActionsCombinationDataClass* a = CombinationOf(p.GetIntAct(at_Combined), c)) {
    a->setCheckRatio(combined.ratio);
    a->combData.SF1 = combined.SF1;
    a->combData.SF2 = combined.SF2;
  }

  // Runs after the shear check, whose entry in the notch record it uses under working stress, and
  // whatever the check flags say.
  if (CalcNotchDataClass* notch = PointNotch(p, c)) {
    TimberNotchActions in;
    in.axial = n;
    in.shear = v;
    in.moment = mo;
    in.axialStress = nStar;
    in.K12X = d.K12X;
    in.Fjs = d.Fjs;
    in.F_sj = f.F_sj;
    in.kProduct = C;
    in.pieces = std::max(r.basicData.NumberOfLams, 1);
    in.limitState = m.useLS();
    CheckTimberNotch(*notch, in);
    SetRatio(p, at_Notch, c, notch->notchData.f_F);
  }
}

void CheckTimberPointDeflection(VeskCompMemberClass& m, LoadAxisTypeSet axis, const VeskSystemDataClass* settings,
                                VeskCompCheckPointClass& p, int c, double deflectionLimit, double ratioLimit) {
  VeskCompCalculationDataClass& data = *AxisCalculationData(m, axis);
  const VeskCompLoadCaseCollectionClass& lc = *data.LCCollection();
  SpanMaterialDataClass& r = *p.spanMaterialData;
  InternalActionsClass* deflect = p.SetInternalAction(at_Deflect);
  const VeskCompMemberSpanClass* span = m.GetMemberSpan(p.spanIndex());
  TimberDeflectionInput in;
  in.j6 = r.spanData.j6;
  in.j9 = r.spanData.J9;
  in.roundTimber = r.basicData.RoundTimber;
  in.ksysD = r.GetKsysD(c);
  in.span = span ? span->spanLength() : 0;
  // In such a frame a single span is not the length that deflects, so the design length at the
  // point replaces it unless local deflection was asked for.
  if (m.memberType() == mt_CompFrameAltGeo && !m.compData.CheckLocalDeflection)
    in.span = m.DesignLengthOnDistance(axis != lat_XAxis, p.distance());
  in.absoluteLimit = deflectionLimit;
  in.ratioLimit = ratioLimit;
  in.preCamber = m.canApplyPreCamber() && r.spanData.ApplyPreCamber;
  in.camberRadius = r.spanData.CamberRatio;
  in.distance = p.distance();
  in.memberLength = m.memberLength();
  std::vector<int> cases;
  const std::vector<double> factors = CombinationCaseFactors(lc, c, m.desStr2());
  for (int i = 1; i <= lc.numberOfLoadCases(); ++i) {
    // Load cases count from 1 and the factors from 0, hence i - 1.
    const double factor = factors[size_t(i - 1)];
    const InternalActionsLoadCaseDataClass* lcd =
        i <= deflect->numberOfLoadCaseData() ? deflect->GetLoadCaseData(i) : nullptr;
    // Cases that add nothing are left out. The list cases therefore keeps the number of each one
    // taken, in step with in.cases, so that the results can be handed back to the right load case.
    if (factor == 0 || !lcd) continue;
    const InternalActionsLoadCaseCombinationDataClass* lcc = CombinationOf(lcd, c);
    in.cases.push_back({lcd->applied(), lcc ? lcc->shearDef() : 0, factor, GetLoadCaseCreepFactor(m, lc, p, c, i)});
    cases.push_back(i);
  }
  TimberDeflectionResult out = CheckTimberDeflection(in);
  // From the second combination on, the option takes the deflection of combination 1 off the
  // result. Combination 1 must have been designed at this point beforehand, or there is nothing
  // valid to take off.
  const bool liveAdjust = c >= 2 && !DeadLoadOnlyHeading(m, c) && m.compData.LiveLoadDeflectionOnly;
  const VeskRoundingClass* round = settings ? settings->distanceRound() : nullptr;
  for (std::size_t k = 0; k < cases.size(); ++k) {
    InternalActionsLoadCaseDataClass* lcd = deflect->GetLoadCaseData(cases[k]);
    InternalActionsLoadCaseCombinationDataClass* lcc = CombinationOf(lcd, c);
    if (!lcc) continue;
    const TimberDeflectionLoadCase& t = in.cases[k];
    double value = k < out.caseValues.size() ? out.caseValues[k] : 0;
    if (liveAdjust)
      if (const InternalActionsLoadCaseCombinationDataClass* first = CombinationOf(lcd, 1))
        value -= first->resultValue();
    lcc->setResultValue(value);
    // A j6 of 0 is read as 1, which avoids a division by 0 in the text.
    const double j6 = std::fabs(in.j6) > 1e-12 ? in.j6 : 1.0;
    // The shear part is added as it stands and only the applied part is divided by j6: 0.4 + 6 /
    // 0.8 = 7.9, which the text then shows times the load factor and the creep factor.
    const double base = t.shearDef + t.applied / j6;
    QString text = (round ? round->GetString(base) : QString::number(base, 'f', 2)) + QStringLiteral(" x ") +
                   QString::number(t.factor, 'f', 2) + QStringLiteral(" x ") + QString::number(t.creep, 'f', 1);
    if (in.roundTimber) text += QStringLiteral(" x ") + QString::number(in.j9, 'f', 2);
    lcc->setResultString(text);
    lcc->keepFiniteResult();
  }
  InternalActionsCombinationDataClass* a = CombinationOf(deflect, c);
  if (!a) return;
  double delta = out.deflection;
  // The largest camber over all calls for this span material is kept, so it only rises here.
  if (std::fabs(out.preCamberDef) > 0) r.spanData.MaxDLCamber = std::max(r.spanData.MaxDLCamber, std::fabs(out.preCamberDef));
  a->combData.PreCamberDef = out.preCamberDef;
  // Results are stored with the opposite sign to the deflection being checked: a delta of 5 is
  // kept as -5 and turned back below.
  a->setResultValue(-delta);
  // Looks the point up by its address. If it is not in this axis's list the index stays 0, and the
  // point's own value is used instead of the combined one.
  int index = 0;
  for (int i = 1; i <= data.numberOfCheckPoints() && !index; ++i)
    if (data.GetCheckPoint(i) == &p) index = i;
  double result = index ? GetCombinationCheckPointDeflection(m, axis, index, c) : -delta;
  // Both values carry the stored sign: -12 less -5 gives -7, and delta becomes 7.
  if (liveAdjust)
    if (const InternalActionsCombinationDataClass* first = CombinationOf(deflect, 1)) result -= first->resultValue();
  a->setResultValue(result);
  delta = -result;
  // The mm limit counts as much as span / ratio: the lesser governs.
  const SpanDeflectionCheck made = CheckSpanDeflection(delta, deflectionLimit, in.span, ratioLimit);
  const double spanRatio = made.spanRatio, check = made.made ? made.checkRatio : kNoResultCheckRatio;
  // Both limits must be set for the check to count. Otherwise the deflection stays in the result
  // value, but the ratios are 0 and the critical values are not touched.
  const bool formed = std::fabs(deflectionLimit) > 1e-6 && std::fabs(ratioLimit) > 1e-6;
  if (!made.made) {
    // Nothing that is not a number leaves the check.
    delta = 0;
    a->setResultValue(0);
    if (formed) data.MarkNotChecked(QString::fromLatin1(kDeflectionNotWorkedOut));
  }
  a->combData.Deflection = formed ? delta : 0;
  // Measured against the mm limit alone, so 6 mm of 10 gives 0.6. The check ratio below also takes
  // in the limit by span.
  a->combData.DeflectionRatio = formed ? delta / deflectionLimit : 0;
  a->setCheckRatio(formed ? check : 0);
  if (!formed) return;
  CalculationCombinationDataClass* comb = c <= data.numberOfCombinationData() ? data.GetCombinationData(c) : nullptr;
  CriticalValuesClass* critical = comb ? comb->maxCriticalValues() : nullptr;
  if (!critical) return;
  auto& v = critical->criticalData;
  // Magnitudes are compared but the signed values are stored, so the direction of the worst
  // deflection is kept.
  if (std::fabs(a->combData.DeflectionRatio) > std::fabs(v.MaxDeflectionRatio)) {
    v.MaxDeflection = delta;
    v.MaxDeflectionRatio = a->combData.DeflectionRatio;
  }
  // Kept apart from the maximum above, since the worst check ratio and the worst share of the mm
  // limit can come from different points.
  if (v.MaxCheckRatio < check && check > 1e-12) {
    v.MaxSpanDeflectionRatio = spanRatio;
    v.MaxCheckRatio = check;
  }
}

}  // namespace timber_check_point

void UpdateTimberSpanFactors(VeskCompMemberClass& member, VeskCompCalculationDataClass& data, LoadAxisTypeSet axis,
                             int span) {
  using namespace timber_check_point;
  // If a record of the span is missing, nothing is filled and no error is raised; only a missing
  // grade halts the calculation.
  SpanMaterialDataClass* r = SpanMaterialRecord(data, span);
  BasicWorkStressClass* stresses = data.GetBasicWS(span);
  CapacityFactorsClass* factors = data.GetCapacityFactors(span);
  if (!r || !stresses || !factors) return;
  const VeskCompMemberSpanClass* s = member.GetMemberSpan(span);
  const VeskCompMaterialDataClass* material = s ? s->materialData() : nullptr;
  const MemberSpanTimberDataClass* timber = material ? material->timberData() : nullptr;
  const TimberGradeClass* grade = timber ? timber->materialGrade() : nullptr;
  if (!grade) {
    // Without the grade's strengths every capacity would be 0.
    RegisterInputError(icc_CalculationHalted, QStringLiteral("Span %1 has no timber grade to design with.\r\n"
                                                             "Calculation Process Halted")
                                                  .arg(span));
    return;
  }
  TimberSpanStressInput in;
  in.limitState = member.useLS();
  in.inGrade = r->basicData.UseInGrade;
  in.softwood = r->basicData.SoftWood;
  in.structuralApplication = r->basicData.StructuralApplication;
  // Breadth and depth follow the axis of bending: a 90 x 240 section is 90 wide and 240 deep about
  // X, and 240 wide and 90 deep about Y.
  in.breadth = axis == lat_XAxis ? r->basicData.Width : r->basicData.Depth;
  in.depth = axis == lat_XAxis ? r->basicData.Depth : r->basicData.Width;
  // Writes the two records of the span that the checks at its points read, so this must run for a
  // span before any of its points is designed.
  UpdateTimberSpanStresses(*grade, timber->material(), in, stresses->workStressData, factors->workStressData);
}

void UpdateTimberCheckPointFactors(VeskCompMemberClass& member, LoadAxisTypeSet axis, VeskCompCheckPointClass& point,
                                   int c, double moment) {
  using namespace timber_check_point;
  // Returns without a sign when the point has no material or the combination no record.
  SpanMaterialDataClass* r = point.spanMaterialData;
  CheckPointCombinationDataClass* pc = CombinationOf(&point, c);
  if (!r || !pc) return;
  VeskCompCalculationDataClass& data = *AxisCalculationData(member, axis);
  const WorkStressSaveDataType& f = SpanStresses(data, point.spanIndex());
  const WorkStressSaveDataType& phi = SpanCapacityFactors(data, point.spanIndex());
  // Stability comes before the K products because they take K12Bend, K12X and K12Y from the
  // record, and the capacities at the end need the products. The sign of the moment matters here,
  // as it decides the compression edge.
  UpdateTimberBeamStability(member, axis, point, c, moment, f);
  if (Halted()) return;
  SetTimberModificationFactors(member, data, *r, point, c);
  UpdateTimberColumnStability(member, axis, point, c, GetCombinationAction(member, at_Axial, data, point, c), f);
  if (Halted()) return;
  CalcNotchDataClass* notch = PointNotch(point, c);
  if (notch) {
    const VeskCompMemberSpanClass* span = member.GetMemberSpan(point.spanIndex());
    // Adds up the spans before the point's own, so that x is measured from the start of its span.
    // In a span of 6000 the middle third runs from 2000 to 4000, both ends included.
    double start = 0;
    for (int i = 1; i < point.spanIndex(); ++i) start += member.GetMemberSpan(i)->spanLength();
    const double length = span ? span->spanLength() : 0, x = point.distance() - start;
    notch->notchData.InMiddleThird = x >= length / 3 && x <= 2 * length / 3;
  }
  const VeskCompLoadCaseCollectionClass& lc = *data.LCCollection();
  const VeskCompLoadCombinationDataClass* comb = lc.GetLoadCombination(c);
  TimberProductContext ctx;
  // The joint's duration factor is separate from the beam's k1 in the K table, though both follow
  // the same duration combination.
  ctx.k1Joint = lc.GetK1Joint(DurationCombination(member, c), member.desStr1());
  ctx.K12X = pc->combData.K12X;
  ctx.K12Y = pc->combData.K12Y;
  ctx.K12Bend = pc->combData.K12Bend;
  ctx.notchInMiddleThird = notch && notch->notchData.InMiddleThird;
  const std::pair<ActionTypeSet, StressTypeSet> kinds[] = {
      {at_Moment, st_Bend},   {at_Shear, st_Shear},      {at_Axial, st_Comp},
      {at_AxialT, st_Tens},   {at_JntShear, st_JntShr},  {at_Notch, st_Notch},
      {at_FastenerBearing, st_BoltJnt}};
  // Each action gets its own product, since the factors differ by kind of stress. Whether the
  // system factor applies is also asked for each stress, so the flag in ctx must be set anew on
  // each turn.
  for (const auto& [action, stress] : kinds) {
    ctx.applySystemFactor = comb && comb->GetApplySysFactor(stress);
    pc->SetKprod(action, TimberKFactorProduct(*r, stress, member.useLS(), c, ctx));
    if (Halted()) return;
  }
  // Without a positive product there would be no bending capacity to divide by. The capacities
  // below are still formed; the caller learns of the halt from Halted().
  if (pc->GetKprod(at_Moment) <= 0)
    RegisterInputError(icc_CalculationHalted,
                       QStringLiteral("While determining the stiffness modifier, K was found to be 0 (zero)"));
  UpdateTimberCapacities(member, axis, point, c, f, phi);
}

void DesignTimberCheckPoint(VeskCompMemberClass& member, LoadAxisTypeSet axis, const VeskSystemDataClass* settings,
                            int c, VeskCompCheckPointClass& point, bool checkDeflection, double deflectionLimit,
                            double ratioLimit) {
  using namespace timber_check_point;
  CheckPointCombinationDataClass* pc = CombinationOf(&point, c);
  if (!point.spanMaterialData || !pc || Halted()) return;
  VeskCompCalculationDataClass& data = *AxisCalculationData(member, axis);
  MarkTimberNotChecked(member, axis, data, point, c);
  // Indexed by action type, so one array serves the flags, the strength checks and the critical
  // values. Types not fetched here stay 0.
  double actions[kActionTypeCount] = {};
  bool notANumber[kActionTypeCount] = {};
  for (ActionTypeSet t : {at_Axial, at_Shear, at_Moment, at_Deflect}) {
    point.SetInternalAction(t);
    double v = GetCombinationAction(member, t, data, point, c);
    // The load ratio has to be stored before the stability step, which reads it for moment and
    // axial force.
    UpdateCombinationLoadRatio(member, t, data, point, c);
    if (!std::isfinite(v)) {
      MarkRatioNotWorkedOut(data);
      // Carrying on with 0 lets the other checks at this point run. The flag makes sure that the
      // ratio is put right after them.
      notANumber[t] = true;
      v = 0;
    }
    // Tiny remainders from the analysis count as no action: a shear of 0.015 kN becomes 0 and is
    // not checked.
    const double floor = t == at_Axial || t == at_Shear ? 0.02 : 0.01;
    if (std::fabs(v) < floor) v = 0;
    actions[t] = v;
  }
  // The flags sit in the combination record because the strength check reads them there and may
  // switch the shear one off.
  pc->combData.CheckAxial = std::fabs(actions[at_Axial]) > 0.02;
  pc->combData.CheckShear = std::fabs(actions[at_Shear]) > 0.02;
  pc->combData.CheckMoment = std::fabs(actions[at_Moment]) > 0.01;
  UpdateTimberCheckPointFactors(member, axis, point, c, actions[at_Moment]);
  if (Halted()) return;
  CheckTimberStrength(member, axis, point, c, actions);
  if (Halted()) return;
  // An action that is not a number has no check here: its ratio is the one
  // of a check without a result, never the 0 of no action.
  for (ActionTypeSet t : {at_Axial, at_Shear, at_Moment})
    if (notANumber[t]) SetRatio(point, t, c, kNoResultCheckRatio);
  // Nor is the combined check made without both of its actions.
  if (notANumber[at_Axial] || notANumber[at_Moment]) SetRatio(point, at_Combined, c, kNoResultCheckRatio);
  // Independent of the strength checks: it runs only when asked for and when the axis data wants
  // deflection at this point.
  if (checkDeflection && data.CheckDeflectionAtPoint(&point))
    CheckTimberPointDeflection(member, axis, settings, point, c, deflectionLimit, ratioLimit);
  if (Halted()) return;
  // Has to be last, so that the maxima take in every ratio set above, including those of checks
  // without a result.
  UpdateCheckPointCriticalValues(member, data, point, c, actions);
}

void CheckTimberNotch(CalcNotchDataClass& notch, const TimberNotchActions& in) {
  auto& n = notch.notchData;
  n.K12min = in.K12X;
  n.Pb_n = in.moment;
  n.Pc_n = in.axial;
  n.Fc_n = in.axialStress;
  n.Ps_n = in.shear;
  // The notch closes when it lies on the compression edge: on top under a positive moment, at the
  // bottom under a negative one. A zero moment counts as not closing.
  n.Closing = (in.moment > 0 && n.ApplyOnTop) || (in.moment < 0 && !n.ApplyOnTop);
  const int pieces = std::max(in.pieces, 1);
  const double an = pieces * n.Area, zn = pieces * n.Zxx;
  // Six times the mean shear stress, with kN turned into N: 10 kN on 15000 mm2 gives 4 MPa. Under
  // working stress Fs_n stays as the shear check left it.
  if (in.limitState && an > 0) n.Fs_n = std::fabs(in.shear) * 6000 / an;
  // The bending stress at the net section under both design methods.
  n.Fb_n = zn > 1e-6 ? std::fabs(in.moment) * 1e6 / zn : (std::fabs(in.moment) > 1e-12 ? 9999.0 : 0.0);
  n.Fsj_b = n.g40 * in.F_sj;
  // Slender compression adds a bending stress that grows as K12X falls and is 0 at 0.5, so there
  // is no jump at the limit. With 30 kN on 15000 mm2 and K12X = 0.3 it is 2 x 0.4 = 0.8 MPa.
  if (in.axial < 0 && in.K12X < 0.5 && an > 0) {
    // Compression stress on the net area, kN to N.
    n.Fbf = std::fabs(in.axial * 1000 / an * (1 - 2 * in.K12X));
    // The larger of the two counts; they are not added.
    n.Fb_n = std::max(n.Fb_n, n.Fbf);
  }
  n.Fb_Fs = n.Fs_n + n.Fb_n;
  // The K product is divided by the notch record's k9 for the mouth strength. A k9 of 0 gives a
  // strength of 0 instead of a division by 0.
  n.FS_BMouth = std::fabs(n.k9) > 1e-12 ? n.Fsj_b * n.g50 * in.kProduct / n.k9 : 0;
  double f;
  if (n.g40 * in.F_sj == 0)
    f = 1e-05;
  else if (n.NotchType == nt_Birdsmouth)
    f = TimberCheckRatio(n.Fb_Fs, n.FS_BMouth);
  else
    f = TimberCheckRatio(n.Fb_Fs, in.Fjs * n.g40);
  // Only rises: the record keeps the worst ratio of the calls made on it.
  n.f_F = std::max(n.f_F, f);
}

namespace timber_check_point {

double MomentRatio(const VeskCompBasicCheckPointClass& p, int c) {
  const InternalActionsClass* a = p.GetIntAct(at_Moment);
  const InternalActionsCombinationDataClass* ac = CombinationOf(a, c);
  // A point without a moment record gives 0, which the pairing below treats as no bending about
  // that axis.
  return ac ? ac->checkRatio() : 0;
}

void SetBiaxialRatio(VeskCompMemberClass& m, VeskCompCalculationDataClass& data, VeskCompCheckPointClass& p, int c,
                     double ratio) {
  SetRatio(p, at_BiAxial, c, ratio);
  double actions[kActionTypeCount] = {};
  // The actions are fetched again because the update of the critical values needs them beside the
  // new ratio.
  for (ActionTypeSet t : {at_Axial, at_Shear, at_Moment, at_Deflect}) actions[t] = GetCombinationAction(m, t, data, p, c);
  UpdateCheckPointCriticalValues(m, data, p, c, actions);
}

}  // namespace timber_check_point

void DesignTimberBiaxialBending(VeskCompMemberClass& member, int span) {
  using namespace timber_check_point;
  VeskCompCalculationDataClass& x = *member.calculationDataX();
  VeskCompCalculationDataClass& y = *member.calculationDataY();
  // With no points on one of the axes there is nothing to pair.
  if (x.numberOfCheckPoints() == 0 || y.numberOfCheckPoints() == 0) return;
  const VeskCompLoadCaseCollectionClass& lcx = *x.LCCollection();
  const VeskCompLoadCaseCollectionClass& lcy = *y.LCCollection();
  std::vector<SteelAxisCombination> yCombinations;
  // Every combination goes in, applied or not, so that an entry's place in the list stays one less
  // than its combination number.
  for (int q = 1; q <= lcy.numberOfLoadCombinations(); ++q) {
    const VeskCompLoadCombinationDataClass* comb = lcy.GetLoadCombination(q);
    yCombinations.push_back({comb->appliedAxis(), QString::number(static_cast<int>(comb->loadLabel()))});
  }
  std::vector<VeskCompCheckPointClass*> yPoints;
  for (int i = 1; i <= y.numberOfCheckPoints(); ++i)
    if (y.GetCheckPoint(i)->spanIndex() == span) yPoints.push_back(y.GetCheckPoint(i));
  for (int p = 1; p <= lcx.indexOfLastAppliedLoadCombination(); ++p) {
    const VeskCompLoadCombinationDataClass* comb = lcx.GetLoadCombination(p);
    if (!comb || !comb->appliedAxis()) continue;
    // The two axes number their combinations separately, so they are matched by load label. The
    // place found counts from 0; adding 1 makes it a combination number, and a result below 1
    // means no match.
    const int q = SteelPairedCombination(yCombinations, QString::number(static_cast<int>(comb->loadLabel()))) + 1;
    if (q < 1) continue;
    // The Y moment ratio along the span, for X points without a Y partner.
    std::vector<SteelAxisPointValue> yRatios;
    for (const VeskCompCheckPointClass* yp : yPoints) yRatios.push_back({yp->distance(), MomentRatio(*yp, q)});
    for (int i = 1; i <= x.numberOfCheckPoints(); ++i) {
      VeskCompCheckPointClass* xp = x.GetCheckPoint(i);
      const CheckPointCombinationDataClass* pcx = CombinationOf(xp, p);
      if (xp->spanIndex() != span || !xp->GetIntAct(at_Moment) || !xp->spanMaterialData || !pcx) continue;
      // A Y point at the same distance is preferred. Without one, the ratio is read from the Y
      // values along the span, and only the X point is given the result.
      VeskCompCheckPointClass* partner = nullptr;
      for (VeskCompCheckPointClass* yp : yPoints)
        if (std::fabs(yp->distance() - xp->distance()) <= 1e-6) partner = yp;
      const double rx = MomentRatio(*xp, p);
      const double ry = partner ? MomentRatio(*partner, q) : SteelValueAtDistance(yRatios, xp->distance());
      // Bending about one axis alone is already covered by its own check, so no biaxial ratio is
      // recorded.
      if (std::fabs(rx) <= 1e-6 || std::fabs(ry) <= 1e-6) continue;
      const double n = GetCombinationAction(member, at_Axial, x, *xp, p);
      double ratio = rx + ry;
      // Under compression the larger of two sums replaces the plain one. With rx = 0.5, ry = 0.4
      // and axial ratios of 0.2 on Fcy and 0.1 on Fcx they are 0.25 + 0.4 + 0.2 = 0.85 and 0.16 +
      // 0.5 + 0.1 = 0.76, so 0.85 is taken.
      if (n < 0) {
        const CheckPointCombinationDataSaveDataType& d = pcx->combData;
        const double nStar = TimberAxialDesignValue(member, *xp, p, n);
        ratio = std::max(rx * rx + ry + TimberCheckRatio(nStar, d.Fcy), ry * ry + rx + TimberCheckRatio(nStar, d.Fcx));
      }
      SetBiaxialRatio(member, x, *xp, p, ratio);
      // The partner gets the same ratio under its own combination number q, so both axes show the
      // check.
      if (partner) SetBiaxialRatio(member, y, *partner, q, ratio);
    }
  }
}

int TimberDurationCombination(const VeskCompMemberClass& member, int c) {
  // Combination 1 always stands for itself. A later one whose heading is dead load only takes the
  // duration of combination 1; the rest keep their own.
  return c > 1 && timber_check_point::DeadLoadOnlyHeading(member, c) ? 1 : c;
}

double TimberJointK1(const VeskCompMemberClass& member, const VeskCompLoadCaseCollectionClass& cases, int c) {
  return cases.GetK1Joint(TimberDurationCombination(member, c), member.desStr1());
}
