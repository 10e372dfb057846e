/*
 * Checks axial force, shear, moment, web holes and punching at single points of I-joist,
 * webbed-beam and cross-laminated spans, and supplies the helpers the member steps share. Each
 * point check gathers its data in a PointContext, has StartPointCheck set the restraint lengths
 * and K12Bend, works out its ratios and ends in FinishPointCheck. PrepareIBeamHoles must come
 * before the point checks so that points know their holes. StoreIJoistReinforcementValues must
 * come after them because it picks the critical combination from their ratios. Halts are tested
 * between steps.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "AxisCombinationActions.h"
#include "CalcMemberRigidData.h"
#include "DesignCheckDispatch.h"
#include "ManufacturedBeamChecks.h"
#include "ManufacturedDesign.h"
#include "ManufacturedDesignSupport.h"
#include "ManufacturedRestraintLengths.h"
#include "ManufacturedServiceability.h"
#include "MemberRestraintSegments.h"
#include "TimberCrossLamResults.h"
#include "MemberSpanTimberData.h"
#include "TimberWebbedBeamCode.h"
#include "TimberWebbedBeamResults.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberHole.h"
#include "VeskCompMemberRigidData.h"
#include "VeskCompMemberBearing.h"
#include "VeskCompMemberSpan.h"
#include "VeskInputCheck.h"
#include "VeskSystemData.h"
#include "VeskTimberFactorRules.h"
#include "WorkStress.h"

namespace manufactured_design {

bool Halted() { return InputErrorCodes.Contains(icc_CalculationHalted); }

void MarkAxisNotChecked(VeskCompCalculationDataClass& data, const char* what) {
  data.MarkNotChecked(QString::fromLatin1(what));
}

VeskCompCalculationDataClass& AxisData(const VeskCompMemberClass& m, LoadAxisTypeSet axis) {
  // Any axis other than lat_XAxis gives the Y data. The pointer is followed without a test, so the
  // member's axis data must exist before any helper here is used.
  return *(axis == lat_XAxis ? m.calculationDataX() : m.calculationDataY());
}

const MemberSpanTimberDataClass* SpanTimber(const VeskCompMemberClass& m, int span) {
  // Each link may be missing, and the first one that is gives null. Callers have to allow for a
  // span without timber.
  const VeskCompMemberSpanClass* s = m.GetMemberSpan(span);
  const VeskCompMaterialDataClass* material = s ? s->materialData() : nullptr;
  return material ? material->timberData() : nullptr;
}

std::vector<double> SpanLengths(const VeskCompMemberClass& m) {
  std::vector<double> out;
  // Span i lands at index i - 1, with cantilevers included, so the list's size equals the member's
  // number of spans.
  for (int i = 1; i <= m.numberOfMemberSpans(); ++i) out.push_back(m.GetMemberSpan(i)->spanLength());
  return out;
}

// h of the shear rule: the section's d, or its depth when it has none.
double SectionDepth(const SpanMaterialDataClass& r) { return r.spanData.d != 0 ? r.spanData.d : r.basicData.Depth; }

// The code's capacities for the member's design method.
const ManufacturedPropertiesRecord* CodeProperties(const VeskCompMemberClass& m, const TimberDataClass* t) {
  const ManufacturedCodeClass* code = t ? t->materialCode() : nullptr;
  // Without timber or a code there are no capacities, and the callers turn the null into a
  // capacity of 0.
  if (!code) return nullptr;
  return m.markDesignMethod() == dmt_LimitState ? &code->limitStateData() : &code->workingStressData();
}

// What every point check of one span reads for one combination.
struct PointContext {
  VeskCompMemberClass& member;
  LoadAxisTypeSet axis;
  VeskCompCalculationDataClass& data;
  VeskCompCheckPointClass& point;
  // A reference, so values written through it land in the span's shared record and not in a copy.
  // Other points that use the same record see them too.
  SpanMaterialDataClass& r;
  const TimberDataClass* timber;
  const TimberMaterialClass* material;
  const CommonManufacturedCodeClass* code;  // none for a panel
  int c;
  double K1 = 0;  // the load-duration factor of the combination
  double K = 0;   // the capacity factor
  double N = 0, V = 0, M = 0;
};

// Gathers the records, factors and actions that the check of one point needs for combination c.
// The caller must have made sure that point.spanMaterialData is set, because it is followed here
// without a test.
PointContext MakeContext(VeskCompMemberClass& member, LoadAxisTypeSet axis, VeskCompCheckPointClass& point, int c) {
  VeskCompCalculationDataClass& data = AxisData(member, axis);
  const MemberSpanTimberDataClass* t = SpanTimber(member, point.spanIndex());
  PointContext x{member,
                 axis,
                 data,
                 point,
                 *point.spanMaterialData,
                 t,
                 t ? t->material() : nullptr,
                 t ? dynamic_cast<const CommonManufacturedCodeClass*>(t->materialCode()) : nullptr,
                 c};
  x.K1 = data.LCCollection()->GetK1Beam(c, member.desStr1());
  x.K = x.material && x.material->useK1() && t ? t->ManK1(member.useLS(), x.K1) : x.K1;
  x.N = GetCombinationAction(member, at_Axial, data, point, c);
  x.V = GetCombinationAction(member, at_Shear, data, point, c);
  x.M = GetCombinationAction(member, at_Moment, data, point, c);
  return x;
}

CheckPointCombinationDataClass* Combination(const VeskCompBasicCheckPointClass& p, int c) {
  // Combinations count from 1. Zero and numbers past the last record give null, so callers can
  // pass any c and test the result once.
  return c >= 1 && c <= p.numberOfCombinationData() ? p.GetCombinationData(c) : nullptr;
}

void SetRatio(VeskCompBasicCheckPointClass& p, ActionTypeSet type, int c, double ratio) {
  if (InternalActionsCombinationDataClass* a = p.SetInternalAction(type)->GetCombinationData(c))
    a->setCheckRatio(ratio);
}

double RatioOf(const VeskCompBasicCheckPointClass& p, ActionTypeSet type, int c) {
  // Reads without creating anything: a missing action or combination counts as a ratio of 0, which
  // lets the callers take a maximum without further tests.
  const InternalActionsClass* a = p.GetIntAct(type);
  const InternalActionsCombinationDataClass* ac =
      a && c <= a->numberOfCombinationData() ? a->GetCombinationData(c) : nullptr;
  return ac ? ac->checkRatio() : 0;
}

// The working-stress record of the span: the product's modulus and bending
// strength; compression is the product's published capacity.
void UpdateSpanWorkStress(PointContext& x, double yMod) {
  // Runs at the start of each point check because UpdateHoggingK12 later reads F_b from this
  // record. A span without timber gets a bending strength of 0.
  BasicWorkStressClass* ws = x.data.GetBasicWS(x.point.spanIndex());
  if (!ws) return;
  ws->workStressData.Y_mod = yMod;
  ws->workStressData.F_c = 1;
  ws->workStressData.F_b = x.timber ? x.timber->ManF_B(x.member.useLS()) : 0;
}

// Describes the point's place relative to the reinforced cantilever. The capacity, the web
// stiffness and the choice of the critical combination all start from this input, so they agree on
// where the region ends.
ReinforcedCantileverInput CantileverRegion(const PointContext& x) {
  ReinforcedCantileverInput in;
  in.reinforced = x.r.spanData.ReinForceCant;
  in.leftCantilever = x.member.isCantileverLeft(x.member.usesXLists());
  in.rightCantilever = x.member.isCantileverRight();
  in.spanLengths = SpanLengths(x.member);
  in.spanIndex = x.point.spanIndex();
  in.distance = x.point.distance();
  return in;
}

IJoistReinforcement ReinforcementInput(const PointContext& x) {
  const SpanDataSaveDataType& s = x.r.spanData;
  IJoistReinforcement in;
  in.K1 = x.K1;
  // Without a manufactured code the depths keep their default values, and the ply and nail values
  // still come from the span record.
  if (x.code) {
    in.codeDepth = x.code->depth();
    in.flangeDepthMin = x.code->flangeDepthMin();
    in.webDepth = x.code->webDepth();
  }
  in.noofPly = s.noofPly;
  in.thickply = s.thickply;
  in.phiNail = s.PhiNail;
  in.phiPly = s.PhiPly;
  in.qNail = s.QNail;
  in.k13Ply = s.K13Ply;
  in.k14Ply = s.K14Ply;
  in.k16Ply = s.K16Ply;
  in.k17Ply = s.K17Ply;
  in.k19Ply = s.K19Ply;
  in.fbPly = s.FbPly;
  in.zxPly = s.ZxPly;
  in.eply = s.Eply;
  in.basicFsply = s.BasicFsply;
  in.g61 = s.G61;
  in.g19 = s.G19;
  in.cantileverLength = ReinforcedCantileverLength(CantileverRegion(x));
  return in;
}

// kNm; 0 outside the reinforced region. With store, writes the nail and
// ply values the report prints and the cantilever deflection factor reads;
// they depend on the combination's K1, so only the span's critical
// combination stores them (StoreIJoistReinforcementValues).
double ReinforcementCapacity(PointContext& x, bool store = false) {
  // The region test comes first, so a point outside it neither gains capacity nor overwrites
  // stored values, even with store set.
  if (!InReinforcedCantileverRegion(CantileverRegion(x))) return 0;
  const IJoistReinforcement in = ReinforcementInput(x);
  const IJoistReinforcementMoments m = CalculateIJoistReinforcementMoments(in);
  if (store) {
    x.r.spanData.CapacityNail = m.capacityNail;
    x.r.spanData.NumNails = m.numNails;
    x.r.spanData.MNail = m.mNail;
    x.r.spanData.MPly = m.mPly;
  }
  // The moment has to pass through both the nails and the ply, so the weaker one governs: with 6
  // for the nails and 4.5 for the ply, 4.5 is returned.
  return std::min(m.mNail, m.mPly);
}

// kN; 0 outside the reinforced region. With store, writes the ply and nail
// values the report prints beside the added shear.
double ReinforcementWebStiffness(PointContext& x, bool store = false) {
  if (!InReinforcedCantileverRegion(CantileverRegion(x))) return 0;
  const IJoistReinforcement in = ReinforcementInput(x);
  if (store) {
    // The breakdown is needed for the stored values alone; the returned stiffness is worked out
    // from the same input on its own.
    const IJoistReinforcementShear v = CalculateIJoistReinforcementShear(in);
    SpanDataSaveDataType& s = x.r.spanData;
    s.SPly = v.sPly;
    s.K12Ply = v.k12Ply;
    s.Fsply = v.fsPly;
    s.TotalShearOfNails = v.nails;
    s.NumNails = ReinforcementNailCount(in.cantileverLength);
  }
  return GetIJoistReinforcementWebStiffness(in);
}

// Decides whether shear is judged at this point, from its distance to the supports and the depth
// h. The flanged sections pass SectionDepth, while a panel passes its design thickness.
bool ShearRulePasses(const PointContext& x, double h) {
  ManufacturedShearRuleInput in;
  in.isSpecial = x.point.pointData.IsSpecial;
  in.reactionAtDistance = x.data.FindReactionAtDistance(x.point.distance()) != nullptr;
  in.distance = x.point.distance();
  in.memberLength = x.member.memberLength();
  in.spanIndex = x.point.spanIndex();
  in.spanLengths = SpanLengths(x.member);
  in.h = h;
  return ManufacturedShearChecked(in);
}

// LBtop, LBbot, LX and LY of the point from the member's restraints.
void SetFlangeRestraintLengths(PointContext& x) {
  VeskCompCheckPointClass& p = x.point;
  RestraintLengthInput in;
  in.frameModel = x.member.frameModel() != nullptr;
  in.totalXLength = x.member.totalXLength();
  in.spanLengths = SpanLengths(x.member);
  in.spanIndex = p.spanIndex();
  in.reactionAtPoint = x.data.FindReactionAtDistance(p.distance()) != nullptr;
  // Fills the distances to the restraints before and after the point, with 1 for the top flange
  // and 2 for the bottom one.
  x.member.SetBatLocations(1, p.distance(), false, in.topBefore, in.topAfter);
  x.member.SetBatLocations(2, p.distance(), false, in.bottomBefore, in.bottomAfter);
  in.restraintDistanceColX = p.checkData.restraintDistanceColX;
  in.restraintDistanceColY = p.checkData.restraintDistanceColY;
  in.g13X = p.GetRestraintG13(lat_XAxis);
  in.g13Y = p.GetRestraintG13(lat_YAxis);
  // The G13 values go in as they stand and the results are written back, so the outcome replaces
  // the input. LBtop and LBbot set here are read by the K12 steps, which therefore have to follow.
  const RestraintLengthResult out = SetCheckPointRestraintLengths(in);
  p.checkData.LBtop = out.LBtop;
  p.checkData.LBbot = out.LBbot;
  p.checkData.LX = out.LX;
  p.checkData.LY = out.LY;
  p.SetRestraintG13(lat_XAxis, out.g13X);
  p.SetRestraintG13(lat_YAxis, out.g13Y);
}

// K12Bend of a hogging point: the bottom flange in compression buckles over
// its restraint segment, cut at the reactions that hold it (over a
// reaction, the longer side).
void UpdateHoggingK12(PointContext& x, CheckPointCombinationDataClass& pc, double k) {
  const RestraintSegmentResult seg = GetRestraintSegmentMoments(x.member, x.axis, x.point, true, false, x.c);
  // Set before the halt test, so that a halted search still leaves the point with a factor of its
  // own for this combination.
  pc.combData.K12Bend = ManufacturedK12Bend(k, x.M);
  if (seg.halted) return;
  const double at = x.point.distance();
  const std::vector<double> reactions = AppliedReactionPositions(x.data);
  // The segment is cut at the nearest reaction on each side. With a segment from 1000 to 9000, the
  // point at 5000 and reactions at 3000, 5000 and 8000, left becomes 3000 and right 8000, giving
  // lengths of 2000 and 3000. The reaction at the point itself cuts neither side because of the
  // 1e-6 margin.
  double left = seg.first.left, right = std::min(seg.first.right, x.member.memberLength());
  for (double reaction : reactions) {
    if (reaction < at - 1e-6 && reaction > left) left = reaction;
    if (reaction > at + 1e-6 && reaction < right) right = reaction;
  }
  IJoistHoggingStabilityInput in;
  in.k = k;
  in.lay = ReactionHeldLength(seg.first, at, reactions);
  in.segmentLeft = at - left;
  in.segmentRight = right - at;
  in.moment = x.M;
  // A side without length has no second end to take a moment from, so the point's own moment
  // stands in for it.
  in.momentLeft = in.segmentLeft > 0 ? SegmentLineMoment(x.member, x.axis, x.c, left, 0) : x.M;
  in.momentRight = in.segmentRight > 0 ? SegmentLineMoment(x.member, x.axis, x.c, right, 4) : x.M;
  in.supportTorsion = x.point.checkData.SupportTorsion;
  in.eIxx = x.r.basicData.EIxx;
  in.eIyy = x.r.spanData.EIyy;
  in.gJ = x.r.spanData.GJxx;
  in.depth = SectionDepth(x.r);
  const BasicWorkStressClass* ws = x.data.GetBasicWS(x.point.spanIndex());
  // A missing or zero bending strength is replaced by 1, so the material constant is always worked
  // out from a positive one.
  const double fb = ws && ws->workStressData.F_b > 0 ? ws->workStressData.F_b : 1;
  in.rho = TimberMaterialConstantRho(x.member.useLS(), true, static_cast<int>(x.r.spanData.Moisture),
                                     x.r.basicData.YMod, fb, pc.GetLoadRatio(at_Moment));
  in.newZealand = x.member.materialCodeType() == mct_NewZealand;
  const IJoistHoggingStabilityResult out = IJoistHoggingK12(in);
  // The length is rounded for the record alone. The factor above was worked out from the unrounded
  // one.
  pc.combData.Lcomp = std::round(in.lay);
  pc.combData.Ltens = x.point.checkData.LBtop;
  pc.combData.Rho = in.rho;
  pc.combData.K12Bend = out.K12Bend;
  // Without the section's stiffnesses the flange's factor is not known.
  if (!out.workedOut) MarkAxisNotChecked(x.data, kNegativeK12NotWorkedOut);
}

// K12Bend of the point. A negative moment without a tabulated factor is
// judged at the peak of the hogging region, over the restraint spacings of
// the reference point; the factor there needs the sawn-timber stability
// routine, so until it is worked out the axis is marked and 1 is used.
void UpdateManufacturedK12(PointContext& x, VeskCompCheckPointClass*& reference) {
  CheckPointCombinationDataClass* pc = Combination(x.point, x.c);
  if (!pc) return;
  const int spans = x.member.numberOfMemberSpans();
  const int stabilityCase = ManufacturedStabilityCase(spans, x.member.isCantileverLeft(x.member.usesXLists()));
  // A factor of 0 stands for a material that has none tabulated for this arrangement of spans, and
  // it is also what a span without material gives.
  const double k = x.material ? x.material->GetK12(stabilityCase) : 0;
  // A panel has no compression flange to buckle and takes no k12, so its
  // hogging never waits for a stability factor.
  const bool panel = x.timber && x.timber->timberMCL();
  // Three ways lead on from here. Hogging without a tabulated factor takes the peak search,
  // hogging of a flanged section with one takes the stability calculation, and sagging points,
  // panels and the rest use the tabulated factor directly.
  if (k == 0 && x.M < 0 && !panel) {
    std::vector<VeskCompCheckPointClass*> points;
    std::vector<double> moments;
    for (int i = 1; i <= x.data.numberOfCheckPoints(); ++i) {
      VeskCompCheckPointClass* q = x.data.GetCheckPoint(i);
      // Looks from this point onwards within its own span. The two lists grow together, so an
      // index into the moments is also an index into the points.
      if (q->spanIndex() != x.point.spanIndex() || q->distance() < x.point.distance()) continue;
      points.push_back(q);
      moments.push_back(GetCombinationAction(x.member, at_Moment, x.data, *q, x.c));
    }
    // A peak that is not found gives a negative index, which is raised to 0 so that the first
    // point of the list is used.
    const int peakIndex = std::max(0, ManufacturedNegativeMomentPeak(moments));
    VeskCompCheckPointClass* peak = points.empty() ? &x.point : points[static_cast<std::size_t>(peakIndex)];
    const double peakMoment = moments.empty() ? x.M : moments[static_cast<std::size_t>(peakIndex)];
    // The reference left by an earlier point supplies the restraint spacings. It has to be read
    // before it is replaced by the new peak further down.
    const VeskCompCheckPointClass* ref = reference ? reference : &x.point;
    if (CheckPointCombinationDataClass* peakData = Combination(*peak, x.c)) {
      // Under a negative moment the bottom flange is in compression and the top one in tension, so
      // the two lengths swap places with the sign.
      peakData->combData.Lcomp = peakMoment < 0 ? ref->checkData.LBbot : ref->checkData.LBtop;
      peakData->combData.Ltens = peakMoment < 0 ? ref->checkData.LBtop : ref->checkData.LBbot;
      if (ComplexCombinationDataClass* complex = peakData->complex())
        complex->complexData.LoadAppliedTensionFace = (peakMoment < 0) != (ref->checkData.LBtop > ref->checkData.LBbot);
      peakData->combData.K12Bend = 1;
    }
    // Handed back to the caller through the reference parameter, so the next point checked with it
    // starts from this peak.
    reference = peak;
    pc->combData.K12Bend = 1;
    MarkAxisNotChecked(x.data, kNegativeK12NotWorkedOut);
  } else if (x.M < 0 && x.code && !panel) {
    // A flanged section.
    UpdateHoggingK12(x, *pc, k);
  } else {
    pc->combData.K12Bend = ManufacturedK12Bend(k, x.M);
  }
}

// The common start of the three point checks; false when halted.
bool StartPointCheck(PointContext& x, VeskCompCheckPointClass*& reference, double yMod) {
  if (Halted()) return false;
  // The order counts here: the bending strength and the flange lengths must be stored before
  // UpdateManufacturedK12 reads them. The combination must also be free of a halt before ratios
  // are written, hence the test at the end.
  UpdateSpanWorkStress(x, yMod);
  UpdateColumnRestraintLengths(x.member, x.axis, x.point);
  SetFlangeRestraintLengths(x);
  UpdateManufacturedK12(x, reference);
  return !Halted();
}

// The hole check of an I-joist or webbed-beam web, done by the first point
// of each hole; the hole ratio joins the target action's ratio.
void CheckWebHole(PointContext& x, double webStiffness, ActionTypeSet target) {
  VeskCompCheckPointClass& p = x.point;
  HoleDataClass* hole = p.pointData.HasHole ? p.holeData() : nullptr;
  HoleStressesClass* stress = hole ? hole->GetHoleStress(x.c) : nullptr;
  // A maximum shear other than 0 shows that an earlier point of the same hole has already done the
  // check for this combination. This relies on the points being visited by rising distance and on
  // the hole records starting at 0.
  if (!stress || stress->stressData.ShearMax != 0) return;
  const bool round = hole->holeData.RoundHole;
  double vmax = std::fabs(x.V), vc = x.V, mc = x.M;
  std::vector<VeskCompCheckPointClass*> inHole{&p};
  for (int i = 1; i <= x.data.numberOfCheckPoints(); ++i) {
    VeskCompCheckPointClass* q = x.data.GetCheckPoint(i);
    if (q->distance() <= p.distance()) continue;
    // Points of the hole follow one another, so the first one without a hole ends it.
    if (!q->pointData.HasHole || !q->holeData()) break;
    const double v = GetCombinationAction(x.member, at_Shear, x.data, *q, x.c);
    vmax = std::max(vmax, std::fabs(v));
    if (!round) {
      vc = v;
      mc = GetCombinationAction(x.member, at_Moment, x.data, *q, x.c);
    }
    inHole.push_back(q);
  }
  for (VeskCompCheckPointClass* q : inHole)
    if (HoleStressesClass* s = q->holeData()->GetHoleStress(x.c)) {
      // Each point of the hole gets the maximum, and that is what makes the later points return at
      // once.
      s->stressData.ShearMax = vmax;
      if (!round) {
        s->stressData.ShearAtCenter = vc;
        s->stressData.MomentAtCenter = mc;
      }
    }
  const int n = x.r.basicData.NumberOf;
  HoleStressesSaveDataType& s = stress->stressData;
  // The reinforcement's share is added to the factored shear capacity before the hole takes its
  // part away. With a capacity of 20, K = 0.8, a stiffness of 4 and an area ratio of 0.6, it is
  // (16 + 4) x 0.6 = 12.
  s.ReducedAllowableShear =
      ((x.timber ? x.timber->ManShearMax(n) : 0) * x.K + webStiffness) * hole->holeData.ReducedAreaRatio;
  s.AllowableVierendeelStress = hole->holeData.BasicVierendeelStress * x.K1;
  IBeamHoleStressInput in;
  in.section.Depth = hole->holeData.Depth;
  in.section.Width = hole->holeData.Width;
  in.section.Y = hole->holeData.Y;
  in.section.Yt = hole->holeData.Yt;
  in.section.InertiaN = hole->holeData.InertiaN;
  in.section.InertiaT = hole->holeData.InertiaT;
  in.section.ReducedAreaRatio = hole->holeData.ReducedAreaRatio;
  in.round = round;
  in.combinedHeading =
      x.member.headings().GetCombinedHeading(x.c);
  in.shearMax = s.ShearMax;
  in.shearAtCenter = s.ShearAtCenter;
  in.momentAtCenter = s.MomentAtCenter;
  in.reducedAllowableShear = s.ReducedAllowableShear;
  in.allowableVierendeelStress = s.AllowableVierendeelStress;
  const IBeamHoleStressResult out = CheckIBeamHole(in);
  s.VierendeelStress = out.vierendeelStress;
  if (CheckPointCombinationDataClass* pc = Combination(p, x.c)) {
    pc->combData.HoleShear = out.holeShear;
    pc->combData.HoleVierendeel = out.holeVierendeel;
  }
  // The hole ratio is kept beside the shear ratio, never in place of a
  // larger one.
  SetRatio(p, target, x.c, std::max(RatioOf(p, target, x.c), out.ratio));
  CalculationCombinationDataClass* comb =
      x.c <= x.data.numberOfCombinationData() ? x.data.GetCombinationData(x.c) : nullptr;
  if (SingleCriticalValuesClass* max = comb ? comb->maxCriticalValues() : nullptr;
      max && out.ratio > max->criticalData.CheckRatio) {
    max->criticalData.CombNumber = x.c;
    max->criticalData.CheckRatio = out.ratio;
    comb->setActionType(at_Hole);
  }
}

void FinishPointCheck(const PointContext& x) {
  if (Halted()) return;
  // The deflection entry stays 0 here, since it is supplied by the separate deflection step, which
  // updates the critical values again with all four actions.
  double values[kActionTypeCount] = {};
  values[at_Axial] = x.N;
  values[at_Shear] = x.V;
  values[at_Moment] = x.M;
  UpdateCheckPointCriticalValues(x.member, x.data, x.point, x.c, values);
}

// The code's moment capacity of one piece for the design method.
double CodeMomentCapacity(const PointContext& x) {
  const ManufacturedPropertiesRecord* props = CodeProperties(x.member, x.timber);
  return props ? props->MomentMax : 0;
}

void PrepareActions(VeskCompCheckPointClass& point, bool axial) {
  // The webbed beam passes false because its check gives no axial ratio.
  if (axial) point.SetInternalAction(at_Axial);
  for (ActionTypeSet t : {at_Shear, at_Moment, at_Deflect}) point.SetInternalAction(t);
}

double PointReinforcementWebStiffness(VeskCompMemberClass& member, LoadAxisTypeSet axis, VeskCompCheckPointClass& point,
                                      int c) {
  if (!point.spanMaterialData) return 0;
  // Goes through a full context so that the bearing check gets the stiffness for its own
  // combination's K1. Store is left off, so asking for it does not disturb the values kept for the
  // report.
  PointContext x = MakeContext(member, axis, point, c);
  return ReinforcementWebStiffness(x);
}

}  // namespace manufactured_design

// Keeps the reinforcement values of one span for its critical combination. It reads the moment and
// shear ratios of the points, so the point checks of all combinations have to be finished first.
void StoreIJoistReinforcementValues(VeskCompMemberClass& member, LoadAxisTypeSet axis, int span) {
  using namespace manufactured_design;
  if (Halted()) return;
  VeskCompCalculationDataClass& data = AxisData(member, axis);
  const VeskCompLoadCaseCollectionClass* lc = data.LCCollection();
  if (!lc) return;
  // The combination with the largest moment or shear ratio inside the
  // reinforced region; the first applied one while nothing acts there.
  int critical = 0;
  // Starts below zero so that a ratio of 0 is enough to choose the first applied combination.
  double worst = -1;
  for (int k = 1; k <= data.numberOfCheckPoints(); ++k) {
    VeskCompCheckPointClass* p = data.GetCheckPoint(k);
    if (p->spanIndex() != span || !p->spanMaterialData || !p->spanMaterialData->spanData.ReinForceCant) continue;
    for (int c = 1; c <= lc->indexOfLastSetLoadCombination(); ++c) {
      if (!lc->GetLoadCombination(c) || !lc->GetLoadCombination(c)->appliedAxis() || !Combination(*p, c)) continue;
      PointContext x = MakeContext(member, axis, *p, c);
      // The region depends on the point's place and not on the combination, so once one
      // combination finds the point outside, the others need not be tried.
      if (!InReinforcedCantileverRegion(CantileverRegion(x))) break;
      const double ratio = std::max(RatioOf(*p, at_Moment, c), RatioOf(*p, at_Shear, c));
      // On equal ratios the earlier combination stays: with 0.4, 0.9 and 0.9 for combinations 2, 3
      // and 4, combination 3 is chosen.
      if (ratio > worst) {
        worst = ratio;
        critical = c;
      }
    }
  }
  if (critical == 0) return;
  // Every record the region's points read gets them.
  for (int k = 1; k <= data.numberOfCheckPoints(); ++k) {
    VeskCompCheckPointClass* p = data.GetCheckPoint(k);
    if (p->spanIndex() != span || !p->spanMaterialData || !p->spanMaterialData->spanData.ReinForceCant ||
        !Combination(*p, critical))
      continue;
    PointContext x = MakeContext(member, axis, *p, critical);
    ReinforcementCapacity(x, true);
    ReinforcementWebStiffness(x, true);
  }
}

// Gives the check points that lie in an applied hole of this span the hole's section values, which
// CheckWebHole and ManufacturedShearStiffness read later. The check points must already exist,
// since this step looks them up and adds none.
void PrepareIBeamHoles(VeskCompMemberClass& member, VeskCompCalculationDataClass& data, int span) {
  using namespace manufactured_design;
  const MemberSpanTimberDataClass* t = SpanTimber(member, span);
  const auto* code = t ? dynamic_cast<const CommonManufacturedCodeClass*>(t->materialCode()) : nullptr;
  const SpanMaterialDataClass* r = SpanMaterialRecord(data, span);
  for (int h = 1; h <= member.numberOfMemberHoles(); ++h) {
    const VeskCompMemberHoleClass* hole = member.GetMemberHole(h);
    if (!hole || !hole->toApply()) continue;
    const double centre = hole->actualPositionX(), w = hole->width();
    // The hole's edges are tied to the check points found there. A centre of 2000 and a width of
    // 300 look for points at 1850 and 2150, and if either is missing the hole is passed over.
    const VeskCompBasicCheckPointClass* left = data.CheckPointOnDistanceInd(false, centre - w / 2);
    const VeskCompBasicCheckPointClass* right = data.CheckPointOnDistanceInd(false, centre + w / 2);
    if (!left || !right) continue;
    for (int i = 1; i <= data.numberOfCheckPoints(); ++i) {
      VeskCompCheckPointClass* p = data.GetCheckPoint(i);
      // The points found at the edges belong to the hole as well, and the 1e-6 margin keeps
      // rounding from dropping them.
      if (p->spanIndex() != span || p->distance() < left->distance() - 1e-6 || p->distance() > right->distance() + 1e-6)
        continue;
      // Each point gets its own values. Where two holes reach the same point, the later hole's
      // values stand.
      HoleDataClass* d = p->CreateHoleData();
      p->pointData.HasHole = true;
      HoleDataSaveDataType& hd = d->holeData;
      hd.RoundHole = hole->shapeType() == est_Circle;
      hd.HoleCenterLocation = centre;
      hd.HoleCenter = std::fabs(p->distance() - centre) < 1e-6;
      hd.HoleNum = h;
      IBeamHoleInput in;
      in.round = hd.RoundHole;
      in.d = hole->depth();
      in.w = w;
      if (code) {
        in.webThick = code->webThick();
        in.flangeDepthMin = code->flangeDepthMin();
        in.flangeWidth = code->flangeWidth();
        in.webDepth = code->webDepth();
        in.yMod = code->Y_Mod();
      }
      in.manEI = t ? t->manEI() : 0;
      // Without a span record the hole is worked out for a single piece.
      in.numberOf = r ? r->basicData.NumberOf : 1;
      const IBeamHoleSection s = SetIBeamHoleSection(in);
      hd.Depth = s.Depth;
      hd.Width = s.Width;
      hd.ReducedAreaRatio = s.ReducedAreaRatio;
      hd.Y = s.Y;
      hd.InertiaN = s.InertiaN;
      hd.InertiaT = s.InertiaT;
      hd.Yt = s.Yt;
      // Set for limit state design alone; otherwise the field keeps the value it had.
      if (member.useLS() && t && t->material()) hd.BasicVierendeelStress = t->material()->limitStateData.F_t_web;
    }
  }
}

// Checks one I-joist point for combination c. The ratios come from CheckIBeamAtPoint, and the hole
// check then joins its ratio to the shear ratio.
void DesignIBeamAtPoint(VeskCompMemberClass& member, LoadAxisTypeSet axis, const VeskSystemDataClass*,
                        VeskCompCheckPointClass*& reference, VeskCompCheckPointClass& point, int c) {
  using namespace manufactured_design;
  if (Halted() || !point.spanMaterialData) return;
  PointContext x = MakeContext(member, axis, point, c);
  if (!StartPointCheck(x, reference, x.code ? x.code->Y_Mod() : 0)) return;
  PrepareActions(point, true);
  CheckPointCombinationDataClass* pc = Combination(point, c);
  if (!pc) return;
  const int n = x.r.basicData.NumberOf;
  const int application = x.r.basicData.StructuralApplication;
  // Worked out once and used twice, for the point's shear capacity and again for the reduced
  // capacity at a hole.
  const double webStiffness = ReinforcementWebStiffness(x);
  if (Halted()) return;

  IBeamPointInput in;
  in.N = x.N;
  in.V = x.V;
  in.M = x.M;
  // This is the capacity of one piece, and numberOf is passed beside it, whereas shearMax below is
  // already asked for n pieces.
  in.Mcap = CodeMomentCapacity(x);
  in.depth = x.code ? x.code->depth() : 0;
  in.numberOf = n;
  in.chiBending = x.timber ? x.timber->ManChiBending(application) : 0;
  in.chiShear = x.timber ? x.timber->ManChiShear(application) : 0;
  in.K1 = x.K1;
  in.K = x.K;
  in.K12X = pc->combData.K12X;
  // StartPointCheck has just set this for the same combination, so the input cannot be filled any
  // earlier.
  in.K12Bend = pc->combData.K12Bend;
  in.shearMax = x.timber ? x.timber->ManShearMax(n) : 0;
  in.reinforcementCapacity = ReinforcementCapacity(x);
  in.reinforcementWebStiffness = webStiffness;
  in.shearRulePasses = ShearRulePasses(x, SectionDepth(x.r));
  const IBeamPointResult out = CheckIBeamAtPoint(in);
  if (out.checkAxial) x.r.spanData.EffectiveDepth = in.depth;
  // Compression takes K12X, which the column stability routine works out.
  if (out.checkAxial && x.N < 0) MarkAxisNotChecked(x.data, kColumnK12NotWorkedOut);
  pc->combData.CheckAxial = out.checkAxial;
  pc->combData.CheckShear = out.checkShear;
  pc->combData.CheckMoment = out.checkMoment;
  pc->combData.MaxResidualMoment = out.maxResidualMoment;
  SetRatio(point, at_Axial, c, out.axialRatio);
  SetRatio(point, at_Shear, c, out.shearRatio);
  SetRatio(point, at_Moment, c, out.momentRatio);
  if (Halted()) return;
  CheckWebHole(x, webStiffness, at_Shear);
  FinishPointCheck(x);
}

// Checks one webbed-beam point for combination c. Shear and moment are worked out here directly,
// and a hole's ratio goes to the combined action instead of the shear.
void DesignWebbedBeamAtPoint(VeskCompMemberClass& member, LoadAxisTypeSet axis, const VeskSystemDataClass*,
                             VeskCompCheckPointClass*& reference, VeskCompCheckPointClass& point, int c) {
  using namespace manufactured_design;
  if (Halted() || !point.spanMaterialData) return;
  PointContext x = MakeContext(member, axis, point, c);
  if (!StartPointCheck(x, reference, x.code ? x.code->Y_Mod() : 0)) return;
  PrepareActions(point, false);
  CheckPointCombinationDataClass* pc = Combination(point, c);
  if (!pc) return;
  x.r.basicData.Complex = true;
  const int n = x.r.basicData.NumberOf;
  const int application = x.r.basicData.StructuralApplication;
  const double webStiffness = ReinforcementWebStiffness(x);
  if (Halted()) return;
  const double chiShear = x.timber ? x.timber->ManChiShear(application) : 0;
  const double chiBending = x.timber ? x.timber->ManChiBending(application) : 0;
  // With no shear, or where the shear rule does not ask for a check, the stored shear ratio is
  // left as it was.
  if (ShearRulePasses(x, SectionDepth(x.r)) && x.V != 0) {
    // The duration factor applies to the beam's own shear and not to the reinforcement's share.
    // With 30, K = 0.8 and a stiffness of 6 the capacity is 30, and a chi of 0.9 brings it to 27.
    const double capacity = (x.timber ? x.timber->ManShearMax(n) : 0) * x.K + webStiffness;
    SetRatio(point, at_Shear, c, ManufacturedCapacityRatio(x.V, chiShear * capacity));
  }
  const auto* webbed = dynamic_cast<const TimberWebbedBeamCodeClass*>(x.code);
  // The shear stiffness, and a calculated code's capacity, come from the
  // beam's worked-out results.
  if (!pc->webbedBeamResults) MarkAxisNotChecked(x.data, kWebbedBeamResultsMissing);
  // A calculated code takes its moment capacity from the point's results, so without them the
  // moment check is left out. This also keeps the branch below from following a null pointer.
  const bool noCapacity = webbed && webbed->applyCalculated() && !pc->webbedBeamResults;
  if (std::fabs(x.M) > 1e-6 && !noCapacity) {
    // The capacity of one piece has three sources: the point's results for a calculated code, the
    // code's own results for the design method for another webbed-beam code, and the tabulated
    // moment for the rest.
    double capacity = CodeMomentCapacity(x);
    if (webbed && webbed->applyCalculated()) {
      capacity = pc->webbedBeamResults->resultsData.MomentMax;
    } else if (webbed) {
      const TimberWebbedBeamResultsClass* results =
          member.markDesignMethod() == dmt_LimitState ? webbed->limitStateResults() : webbed->workingStressResults();
      capacity = results ? results->resultsData.MomentMax : 0;
    }
    // The reinforcement is counted once while the beam's capacity is counted for each piece. With
    // K12Bend 0.9, chi 0.8, a reinforcement of 5, two pieces of 10 and K1 = 0.8, the capacity is
    // 0.9 x 0.8 x 25 x 0.8 = 14.4.
    SetRatio(point, at_Moment, c,
             ManufacturedCapacityRatio(
                 x.M, pc->combData.K12Bend * chiBending * (ReinforcementCapacity(x) + n * capacity) * x.K1));
  }
  if (Halted()) return;
  CheckWebHole(x, webStiffness, at_Combined);
  FinishPointCheck(x);
}

// Checks one point of a cross-laminated panel for combination c, including the punching of a point
// load through it. The capacities are not worked out here but read from the panel's results for
// the combination, which must already be there.
void DesignCrossLamTimberAtPoint(VeskCompMemberClass& member, LoadAxisTypeSet axis, const VeskSystemDataClass*,
                                 VeskCompCheckPointClass*& reference, VeskCompCheckPointClass& point, int c) {
  using namespace manufactured_design;
  if (Halted() || !point.spanMaterialData) return;
  PointContext x = MakeContext(member, axis, point, c);
  CheckPointCombinationDataClass* pc = Combination(point, c);
  const TimberCrossLamResultsClass* R = pc ? pc->crossLamResults : nullptr;
  if (!R) {
    // Without the panel's worked-out capacities nothing can be checked.
    MarkAxisNotChecked(x.data, kCrossLamResultsMissing);
    return;
  }
  if (!StartPointCheck(x, reference, x.r.basicData.YMod)) return;
  PrepareActions(point, true);
  x.r.basicData.Complex = true;
  const TimberCrossLamResultsSaveDataType& res = R->resultsData;
  const int application = x.r.basicData.StructuralApplication;

  CrossLamPointInput in;
  in.N = x.N;
  in.V = x.V;
  in.M = x.M;
  in.yAxis = axis == lat_YAxis;
  in.useK1 = x.material && x.material->useK1();
  in.manK1 = x.timber ? x.timber->ManK1(member.useLS(), x.K1) : 0;
  in.chiShear = x.timber ? x.timber->ManChiShear(application) : 0;
  in.chiBending = x.timber ? x.timber->ManChiBending(application) : 0;
  in.K1 = x.K1;
  in.designWidth = res.DesignWidth;
  in.maxAllowShearPerp = res.MaxAllowShear_Perp;
  in.maxAllowShearY = res.MaxAllowShear_y;
  in.maxAxialX = res.MaxAxial_x;
  in.maxAllowMomentY = res.MaxAllowmoment_y;
  in.maxAllowMomNegX = res.MaxAllowMom_Neg_x;
  in.maxAllowMomPosX = res.MaxAllowMom_pos_x;
  in.shearRulePasses = ShearRulePasses(x, res.DesignThickness);
  const CrossLamPointResult out = CheckCrossLamAtPoint(in);
  SetRatio(point, at_Axial, c, out.axialRatio);
  SetRatio(point, at_Shear, c, out.shearRatio);
  SetRatio(point, at_Moment, c, out.momentRatio);

  // Punching of a point load through the panel under its bearing.
  const double P = pc->combData.PointLoadOriginal;
  // A rigid record is looked for where the point carries a load, and it is found by the point's
  // distanceOrg. Other points leave bearing null and skip the punching check.
  const VeskCompMemberRigidDataClass* rigid =
      point.pointData.HasLoad ? member.FindMemberRigidDataOnDistance(member.usesXLists(), point.distanceOrg())
                              : nullptr;
  const VeskCompMemberBearingClass* bearing = nullptr;
  if (rigid && rigid->rigidDataType() == mrd_PointLoad) {
    const CalcMemberRigidDataClass* result = x.data.FindMemberRigidDataAtDistance(point.distanceOrg());
    const CombCalcMemberRigidDataClass* rc = result ? result->GetCombData(c) : nullptr;
    // The load's direction in this combination decides which side bears. Without a record for the
    // combination the downward bearing is taken.
    if (result) bearing = rc && rc->upApplied() ? rigid->bearingUp() : rigid->bearingDown();
  }
  if (bearing && bearing->toApply() && std::fabs(P) > 1e-6) {
    CrossLamPunchingInput pin;
    pin.P = P;
    pin.bearingWidth = bearing->width();
    pin.bearingLength = bearing->length();
    pin.rectangularBearing = bearing->bearingType() != 0;
    pin.numberOf = x.r.basicData.NumberOf;
    pin.width = x.r.basicData.Width;
    pin.maxAllowShearPerp = res.MaxAllowShear_Perp;
    const CrossLamPunchingResult punch = CheckCrossLamPunching(pin);
    // A load splits the member's check points, so those just before and just after it get the same
    // punching values. The first entry is the point's own distance unchanged, which is why the
    // exact comparison below works.
    for (double d : {point.distance(), point.distance() - 0.001, point.distance() + 0.001}) {
      VeskCompBasicCheckPointClass* q = d == point.distance() ? &point : x.data.CheckPointOnDistanceInd(false, d);
      CheckPointCombinationDataClass* qc = q ? Combination(*q, c) : nullptr;
      if (!qc) continue;
      qc->combData.AppliedPointLoad = P;
      qc->combData.CheckPunchingShear = punch.checkPunchingShear;
      qc->combData.ShearPerimLength = punch.shearPerimLength;
      qc->combData.PunchingCapacity = punch.punchingCapacity;
    }
    // The ratio goes to the loaded point alone; its neighbours carry the values without a ratio.
    // It is stored before FinishPointCheck updates the point's critical values.
    SetRatio(point, at_PointLoadBearing, c, punch.ratio);
    point.checkData.K7 = x.r.GetK(c, 7);
  }
  FinishPointCheck(x);
}
