#include "SteelLimitStateDesign.h"

#include <algorithm>
#include <cmath>

#include "AxisCombinationActions.h"
#include "SpanMaterialData.h"
#include "MemberRestraintSegments.h"
#include "SteelActionCapacity.h"
#include "SteelColdFormedCompression.h"
#include "SteelMemberCapacity.h"
#include "SteelResultNotes.h"
#include "SteelRouteSupport.h"
#include "SteelSectionCapacity.h"
#include "VeskCompCalculationData.h"
#include "VeskCompLoadCombinationData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberBearing.h"
#include "VeskCompMemberRestraint.h"
#include "VeskCompMemberRigidData.h"
#include "VeskCompMemberSpan.h"
#include "VeskInputCheck.h"

namespace steel_limit_state_design {

// The combination's strength system factor on a capacity of the stress
// kind, when the combination applies it.
double SystemFactor(const VeskCompCalculationDataClass& data, const SpanMaterialDataClass& m, int c,
                    StressTypeSet stress) {
  const VeskCompLoadCombinationDataClass* comb = data.LCCollection()->GetLoadCombination(c);
  if (!comb || !comb->GetApplySysFactor(stress)) return 1;
  return m.GetKsysS(c);
}

QChar RestraintLetter(const VeskCompMemberClass& m, LoadAxisTypeSet axis, double distance, bool topCompressed) {
  const VeskCompMemberRestraintClass* r = m.GetRestraintOnDistance(axis == lat_YAxis ? 2 : 1, distance);
  if (!r) return u'U';
  const MemberRestraintTypeSet critical = topCompressed ? r->topType() : r->bottomType();
  const MemberRestraintTypeSet other = topCompressed ? r->bottomType() : r->topType();
  // The critical flange held laterally and the other flange held too: the
  // cross-section cannot twist, so it is fully restrained (AS 4100 Cl
  // 5.4.2.1).
  const bool otherHeld = other == mrt_Full || other == mrt_Partial || other == mrt_Lateral;
  switch (critical) {
    case mrt_Full: return u'F';
    case mrt_Partial: return u'P';
    case mrt_Lateral: return otherHeld ? u'F' : u'L';
    default: return u'U';
  }
}

// The point's AS 4100 records; a point made without the steel records (its
// span's material not known when it was built) gets a scratch one.
CheckPointSteelProperties4100SaveDataType& PointRecord(VeskCompCheckPointClass& point,
                                                      CheckPointSteelProperties4100SaveDataType& scratch) {
  return point.steelData4100() ? point.steelData4100()->steelData : scratch;
}

CombinationSteelProperties4100Class& CombinationRecord(CheckPointCombinationDataClass& r) {
  return r.steelData4100() ? *r.steelData4100() : *r.CreateSteelData4100();
}

// AS/NZS 4600 Cl 3.4 of one member over the column lengths and the length
// it may twist over, its workings kept on the point's axial record (x, y
// and the torsional z) and what it leaves out listed.
ColdFormedCompressionCapacity ColdFormedMemberCompression(VeskCompMemberClass& member, LoadAxisTypeSet axis,
                                                          VeskCompCheckPointClass& point,
                                                          const SpanMaterialDataClass& m, double LeX, double LeY) {
  const ColdFormedCompressionCapacity cc =
      CalculateColdFormedCompression(m, LeX, LeY, TwistRestraintLength(member, point.distance()));
  if (!cc.notMade.isEmpty()) MarkSteelNotChecked(member, axis, cc.notMade);
  if (AxialResultClass* A = point.axialResult(); A && cc.made) {
    A->axialData.Fy = SteelWebYield(m);
    A->axialData.Aeff = std::min(cc.x.Ae, cc.y.Ae);
    const struct {
      LoadAxisTypeSet axis;
      double Le, r, foc, lambdaC, fn;
    } rows[] = {{lat_XAxis, LeX, cc.rx, cc.x.foc, cc.x.lambdaC, cc.x.fn},
                {lat_YAxis, LeY, cc.ry, cc.y.foc, cc.y.lambdaC, cc.y.fn},
                {lat_ZAxis, cc.Lez, cc.r01, cc.foz, 0, 0}};
    for (const auto& row : rows) {
      A->SetLe(row.axis, row.Le);
      A->Setr(row.axis, row.r);
      A->SetFoc(row.axis, row.foc);
      A->SetLamc(row.axis, row.lambdaC);
      A->Setfn(row.axis, row.fn);
    }
  }
  return cc;
}

}  // namespace steel_limit_state_design

double SteelColumnLength(const VeskCompCheckPointClass& point, LoadAxisTypeSet axis) {
  // A factor that was never set counts as 1 (the full length), never as no
  // length at all.
  const double g = point.GetRestraintG13(axis);
  const double l = axis == lat_YAxis ? point.checkData.restraintDistanceColY : point.checkData.restraintDistanceColX;
  return (g > 1e-6 ? g : 1.0) * l;
}

double ElasticBucklingLoad(const VeskCompCheckPointClass& point, const SpanMaterialDataClass& m,
                           LoadAxisTypeSet axis) {
  const double Le = SteelColumnLength(point, axis);
  const double I = axis == lat_YAxis ? m.spanData.Iyy : m.Ixx();
  return Le > 0 ? M_PI * M_PI * m.basicData.YMod * I / (Le * Le) / 1000 : 0;
}

SteelDesignActions SteelCombinationActions(const VeskCompMemberClass& member, const VeskCompCalculationDataClass& data,
                                           const VeskCompBasicCheckPointClass& point, int c) {
  SteelDesignActions a;
  a.N = GetCombinationAction(member, at_Axial, data, point, c);
  a.V = GetCombinationAction(member, at_Shear, data, point, c);
  a.M = GetCombinationAction(member, at_Moment, data, point, c);
  a.deflection = GetCombinationAction(member, at_Deflect, data, point, c);
  return a;
}

int GetPiecesAtCheckPoint(const VeskCompMemberClass&, const VeskCompBasicCheckPointClass& point) {
  return point.spanMaterialData ? std::max(1, point.spanMaterialData->basicData.NumberOf) : 1;
}

bool SteelPointOverSupport(const VeskCompMemberClass& member, const VeskCompCalculationDataClass& data,
                           const VeskCompBasicCheckPointClass& point, int c) {
  const double d = point.distance();
  if (data.FindReactionAtDistance(d)) return true;
  const VeskCompMemberSpanClass* span = member.GetMemberSpan(point.spanIndex());
  if (!span) return false;
  const bool xLists = &data == member.calculationDataX();
  // The bearing at a node is the upper one when the combination lifts it.
  const auto applied = [&](double at) -> const VeskCompMemberBearingClass* {
    const VeskCompMemberRigidDataClass* rd = member.FindMemberRigidDataOnDistance(xLists, at);
    if (!rd) return nullptr;
    const CalcMemberRigidDataClass* calc = data.FindMemberRigidDataAtDistance(at);
    const CombCalcMemberRigidDataClass* cc = calc ? calc->GetCombData(c) : nullptr;
    const VeskCompMemberBearingClass* b = cc && cc->upApplied() ? rd->bearingUp() : rd->bearingDown();
    return b && b->toApply() ? b : nullptr;
  };
  if (const VeskCompMemberBearingClass* b = applied(span->IOnLength()); b && d < span->IOnLength() + b->rightLength())
    return true;
  if (const VeskCompMemberBearingClass* b = applied(span->JOnLength()); b && d > span->JOnLength() - b->leftLength())
    return true;
  return false;
}

double SteelColdFormedCombinedRatio(const SteelColdFormedCombinedInput& in) {
  if (std::abs(in.N) <= 1e-9) return SteelActionRatio(in.M, in.phiB * in.Mb);
  if (in.N > 0) return std::min(SteelActionRatio(in.N, in.phiT * in.Nt) + SteelActionRatio(in.M, in.phiB * in.Ms),
                                kSteelNoCapacity);
  const double n = SteelActionRatio(in.N, in.phiC * in.Nc);
  const double m = SteelActionRatio(in.M, in.phiB * in.Mb);
  if (n <= 0.15) return std::min(n + m, kSteelNoCapacity);
  // alpha_n = 1 - N*/Ne; a member at or past its buckling load has no capacity.
  const double alphaN = 1 - SteelRatioOrZero(std::abs(in.N), in.Ne);
  const double amplified = alphaN > 1e-6 ? SteelActionRatio(in.Cm * in.M, in.phiB * in.Mb * alphaN) : kSteelNoCapacity;
  const double section = SteelActionRatio(in.N, in.phiC * in.Ns) + m;
  return std::min(std::max(n + amplified, section), kSteelNoCapacity);
}

void CalculateSteelLimitStateCapacities(VeskCompMemberClass& member, LoadAxisTypeSet axis, int c,
                                        const SteelDesignActions& a, VeskCompCheckPointClass& point) {
  using namespace steel_limit_state_design;
  if (!point.spanMaterialData) return;
  const SpanMaterialDataClass& m = *point.spanMaterialData;
  CheckPointCombinationDataClass* R = point.GetCombinationData(c);
  if (!R) return;
  VeskCompCalculationDataClass& data = SteelAxisData(member, axis);
  CombinationSteelProperties4100SaveDataType& C = CombinationRecord(*R).steelData;
  CheckPointSteelProperties4100SaveDataType scratch;
  CheckPointSteelProperties4100SaveDataType& P = PointRecord(point, scratch);
  const SteelType kind = m.spanData.TypeOfSteel;
  const bool aboutX = axis != lat_YAxis, coldFormed = ColdFormedSteelKind(kind);
  const double fy = SteelFlangeYield(m);
  const LoadAxisTypeSet other = aboutX ? lat_YAxis : lat_XAxis;

  const bool topCompressed = a.M >= 0;
  const RestraintSegmentResult segments = SteelPointSegments(member, axis, point, c, topCompressed);
  if (segments.halted || SteelRouteHalted()) return;

  // Moment: section slenderness, full lateral restraint and member capacity.
  double Ms = SteelSectionMomentCapacity(m, axis), Mb = Ms;
  bool compact = true;
  C.FLR = false;
  if (std::abs(a.M) > 1e-6) {
    const RestraintSegment& s = segments.first;
    const double Lcomp = s.right - s.left;
    R->combData.Lcomp = Lcomp;
    R->combData.Ltens = segments.second.right - segments.second.left;
    R->SetBtnLeft(at_Moment, s.left);
    R->SetBtnRight(at_Moment, s.right);
    const SteelSectionSlenderness sl = CalculateSectionSlenderness(m, axis, std::abs(a.M) > 0.01, s.right < 100);
    if (!sl.fault.isEmpty()) return SteelRouteHalt(sl.fault);
    P.RSG = sl.RSG;
    P.LES_F = sl.LES_F;
    P.LES_W = sl.LES_W;
    P.d_tF = sl.d_tF;
    P.D_tW = sl.d_tW;
    P.lamef = sl.lamef;
    P.lamew = sl.lamew;
    P.PL = std::int32_t(std::lround(sl.PL));
    P.YL = std::int32_t(std::lround(sl.YL));
    P.lams = sl.lams;
    P.Ze = sl.Ze;
    (aboutX ? P.Zexx : P.Zeyy) = sl.Ze;
    compact = sl.compactness == 'C';

    const SegmentMoments& mo = segments.firstMoments;
    SteelRestraintSegment seg;
    seg.Lcomp = Lcomp;
    seg.LTens = R->combData.Ltens;
    seg.restraint = QString(RestraintLetter(member, axis, s.left, topCompressed)) +
                    RestraintLetter(member, axis, s.right, topCompressed);
    seg.Ml = mo[0];
    seg.M2 = mo[1];
    seg.M3 = mo[2];
    seg.M4 = mo[3];
    seg.Mr = mo[4];
    seg.Mm = mo[5];
    // Table 5.6.3(2): the flange the combination's governing load acts on.
    R->combData.LoadHeightType = CombinationLoadHeight(member, data, point, c, true).value_or(lht_Center);
    seg.loadAtTop = R->combData.LoadHeightType == lht_Top;
    // Where the load acts, not where the point is: a load between the ends
    // bends the segment's moments off the straight line between them.
    seg.loadAtSegmentEnd = !SteelSegmentHasTransverseLoad(seg);
    const double d = point.distance();
    seg.supportAtPoint = member.FindMemberSupportOnDistance(d) != nullptr;
    R->combData.Mm = seg.Mm;
    C.Ml = seg.Ml;
    C.M2 = seg.M2;
    C.M3 = seg.M3;
    C.M4 = seg.M4;
    C.Mr = seg.Mr;
    C.LBatLoc = s.left;
    C.RBatLoc = s.right;

    // Cl 5.3.2.4 for a segment with F or P restraints at both ends, beta_m
    // from its load and end moments; any other segment is checked by Cl 5.6.
    P.Betam = SteelBetaM(m, seg);
    SteelLateralRestraint flr = SteelFullLateralRestraint(m, axis, Lcomp, P.Betam);
    if (!SteelSegmentEndsRestrained(seg)) flr = SteelLateralRestraint{};
    C.FLR = flr.FLR;
    C.FLRChkCalcValue = flr.FLRChkCalcValue;
    CombinationRecord(*R).setFLRcondition(flr.FLRcondition);
    CombinationRecord(*R).setRestraintStr(seg.restraint);
    // A segment needs a full or partial restraint at one end at least (AS
    // 4100 Cl 5.4.1, Cl 5.6.1 and 5.6.2): one without (UU, LU, UL) has no
    // member moment capacity, and the member is not designed.
    if (!SteelSegmentHasHeldEnd(seg))
      return SteelRouteHalt(SteelSegmentWithoutHeldEndText(seg, axis, s.left, s.right));

    const SteelMemberMoment mm = SteelMemberMomentCapacity(m, axis, seg, flr.FLR);
    if (!mm.fault.isEmpty()) return SteelRouteHalt(mm.fault);
    Ms = mm.Ms;
    Mb = mm.Mb;
    C.Ms = mm.Ms;
    C.Om = mm.Om;
    C.Om1 = mm.Om1;
    C.Om2 = mm.Om2;
    C.Kt = mm.Kt;
    C.Kl = mm.Kl;
    C.Kr = mm.Kr;
    C.Le = mm.Le;
    C.Moa = mm.Moa;
    C.Os = mm.Os;
    C.Mb_oh1 = mm.MbProduct;
    C.Mob = mm.Mob;
    C.Osoh = mm.OsFreeEnd;
    C.Mb_oh2 = mm.MbFreeEnd;
    if (coldFormed) {
      C.LSB_L = std::max(mm.Le, 1.0);
      C.LSB_My = mm.Ms;
      C.LSB_Mod = mm.Moa;
      C.LSB_Lamba_d = mm.Os;
      C.LSB_Mc = mm.Mb;
    }
  }
  (aboutX ? C.Ms_x : C.Ms_y) = Ms;
  (aboutX ? C.Ms_y : C.Ms_x) = SteelSectionMomentCapacity(m, other);
  (aboutX ? R->combData.Mbx : R->combData.Mby) = Mb;
  (aboutX ? R->combData.Mby : R->combData.Mbx) = aboutX ? C.Ms_y : C.Ms_x;
  const double bend = SystemFactor(data, m, c, st_Bend);
  R->combData.Fbx = R->combData.Mbx * bend;
  R->combData.Fby = R->combData.Mby * bend;

  // Shear (Cl 5.11); holes in the web reduce its depth about x.
  if (std::abs(a.V) > 1e-6) {
    const double D = m.basicData.Depth;
    const double effWebDepth = aboutX ? D - member.TotalHoleDepthOnDistance(point.distance()) : D;
    const SteelShearCapacity sh = CalculateSteelShearCapacity(m, axis, effWebDepth);
    point.checkData.EffWebDepth = effWebDepth;
    point.checkData.WebShearArea = sh.Aw;
    P.d_t_t_ratio = sh.d_t_t_ratio;
    P.Vw = sh.Vw;
    P.Vb = sh.Vb;
    P.Vv = sh.Vv;
    P.Ov = sh.Ov;
    R->combData.Fbs = sh.Vv * SystemFactor(data, m, c, st_Shear);
  }

  // Axial force (Cl 6.3.3 and 7.2; AS/NZS 4600 Cl 3.4 and 3.2).
  P.Ns = SteelSquashLoad(m);
  P.Kf = coldFormed ? 1.0 : SteelFormFactor(m);
  // A kf neither set nor worked out is never taken as 1: the compression
  // check cannot be made.
  if (a.N < -1e-9 && P.Kf <= 0)
    return SteelRouteHalt(QStringLiteral(
        "The form factor kf of this steel section has not been set and cannot be worked out for its kind.\r\n"
        "Set kf for the grade before continuing."));
  if (a.N < -1e-9) {
    const double LeX = SteelColumnLength(point, lat_XAxis), LeY = SteelColumnLength(point, lat_YAxis);
    // An angle buckles about its minor principal axis: its least radius
    // bounds both, as in working stress.
    double rx = m.spanData.Rxx, ry = m.spanData.ryy;
    if ((kind == EA || kind == UA) && m.spanData.Rmin > 0) {
      rx = std::min(rx, m.spanData.Rmin);
      ry = std::min(ry, m.spanData.Rmin);
    }
    if (coldFormed) {
      ColdFormedCompressionCapacity cc;
      if (kind != LSB)
        cc = ColdFormedMemberCompression(member, axis, point, m, LeX, LeY);
      else
        MarkSteelNotChecked(member, axis,
                            QStringLiteral("Flexural-torsional buckling of a hollow-flange section in compression "
                                           "not checked"));
      const double n = std::max(1, m.basicData.NumberOf);
      // Without the section's model, what the record allows: flexural
      // buckling alone, the rest listed as not checked.
      P.Ncx = cc.made ? cc.x.Nc * n : CalculateCompressionCapacity4600(m, LeX, m.spanData.Rxx);
      P.Ncy = cc.made ? cc.y.Nc * n : CalculateCompressionCapacity4600(m, LeY, m.spanData.ryy);
      P.Nc = cc.made ? cc.Nc * n : std::min(P.Ncx, P.Ncy);
    } else {
      P.Bb = SteelAlphaB(kind, P.Kf, m.spanData.ResidualStressType);
      const SteelCompressionCapacity cx = CalculateCompressionCapacity4100(LeX, fy, rx, P.Bb, P.Ns, P.Kf);
      const SteelCompressionCapacity cy = CalculateCompressionCapacity4100(LeY, fy, ry, P.Bb, P.Ns, P.Kf);
      P.lamnx = cx.lamn, P.Bax = cx.alphaA, P.lamx = cx.lam, P.etax = cx.eta, P.Xix = cx.xi, P.Bcx = cx.alphaC;
      P.lamny = cy.lamn, P.Bay = cy.alphaA, P.Lamy = cy.lam, P.etay = cy.eta, P.Xiy = cy.xi, P.Bcy = cy.alphaC;
      P.Ncx = cx.Nc;
      P.Ncy = cy.Nc;
      // N* <= phi Nc for buckling about each principal axis (AS 4100 Cl 6.1,
      // 6.3.3): the lesser governs, angles too.
      P.Nc = std::min(P.Ncx, P.Ncy);
    }
    R->combData.Fco = P.Nc * SystemFactor(data, m, c, st_Comp);
  } else if (a.N > 1e-9) {
    P.Atens = m.spanData.CSA * std::max(1, m.basicData.NumberOf);
    P.Nt = SteelTensionCapacity(m);
    R->combData.Fco = P.Nt * SystemFactor(data, m, c, st_Tens);
  }

  // Shear with bending (Cl 5.12.3), on one member's moment.
  const int pieces = GetPiecesAtCheckPoint(member, point);
  const double phiM = m.spanData.PhiMoment, phiV = m.spanData.PhiShear;
  C.CheckShearBending = std::abs(a.M) > 0.01 && std::abs(a.V) > 0.02;
  C.Vvm = C.VvmFact = C.LSB_V_oVs = C.LSB_MV_oMV = 0;
  if (C.CheckShearBending && SteelPointOverSupport(member, data, point, c)) C.CheckShearBending = false;
  if (C.CheckShearBending) {
    const SteelShearBendingCheck sb = CheckSteelShearBending(coldFormed, a.V, std::abs(a.M) / pieces, phiV, P.Vv, phiM, Ms);
    C.Vvm = sb.Vvm;
    C.VvmFact = sb.factor;
    C.LSB_V_oVs = sb.shearRatio;
    C.LSB_MV_oMV = sb.ratio;
    CombinationRecord(*R).SetLSB_M_oMs(c, sb.momentRatio);
  }

  // Axial force with bending (Cl 8.3, 8.4): the reduced capacities under
  // any axial force, so a point the moment does not reach still states the
  // capacity it would have.
  C.Mrx = C.Mry = C.Mox = C.Moy = 0;
  if (std::abs(a.N) > 1e-6 && !coldFormed) {
    const bool compression = a.N < 0;
    const double phiN = compression ? m.spanData.Phicomp : m.spanData.PhiTens;
    const double Mr = SteelReducedSectionCapacity(m, axis, Ms, std::abs(a.N), compression,
                                                  phiN * (compression ? P.Ns : P.Nt), compact);
    double Mo = Mr;
    if (compression) {
      // In-plane member capacity (Cl 8.4.2.2) with the buckling load in the
      // plane of bending; out of plane (Cl 8.4.4.1) with Ncy.
      const double Ni = aboutX ? P.Ncx : P.Ncy;
      const double Mi = phiN * Ni > 0 ? std::max(0.0, Ms * (1 - std::abs(a.N) / (phiN * Ni))) : 0;
      Mo = Mi;
      if (!C.FLR) Mo = std::min(Mo, SteelOutOfPlaneCapacity(Mb, Mr, a.N, true, phiN * P.Ncy));
    } else if (!C.FLR) {
      Mo = SteelOutOfPlaneCapacity(Mb, Mr, a.N, false, phiN * P.Nt);
    }
    (aboutX ? C.Mrx : C.Mry) = Mr;
    (aboutX ? C.Mox : C.Moy) = Mo;
  }
}

void CheckSteelLimitStateRatios(VeskCompMemberClass& member, LoadAxisTypeSet axis, int c,
                                VeskCompCheckPointClass& point, const SteelDesignActions& a) {
  using namespace steel_limit_state_design;
  if (!point.spanMaterialData) return;
  const SpanMaterialDataClass& m = *point.spanMaterialData;
  CheckPointCombinationDataClass* R = point.GetCombinationData(c);
  if (!R) return;
  const VeskCompCalculationDataClass& data = SteelAxisData(member, axis);
  const CombinationSteelProperties4100SaveDataType& C = CombinationRecord(*R).steelData;
  CheckPointSteelProperties4100SaveDataType scratch;
  const CheckPointSteelProperties4100SaveDataType& P = PointRecord(point, scratch);
  const bool aboutX = axis != lat_YAxis;
  const int pieces = GetPiecesAtCheckPoint(member, point);
  const double phiM = m.spanData.PhiMoment;
  const SteelType kind = m.spanData.TypeOfSteel;

  bool over = false;
  if (std::abs(a.V) > 1e-6) {
    R->combData.CheckShear = true;
    over = SteelPointOverSupport(member, data, point, c);
    point.checkData.ShearOverSupport = over;
    if (!over) SetSteelRatio(point, at_Shear, c, SteelActionRatio(a.V, R->combData.Fbs * m.spanData.PhiShear));
  }
  double momentRatio = 0;
  if (std::abs(a.M) > 1e-6) {
    // A member without moment capacity fails its check (999), never passes it.
    const double Mb = aboutX ? R->combData.Fbx : R->combData.Fby;
    momentRatio = SteelActionRatio(a.M, Mb * phiM * pieces);
    SetSteelRatio(point, at_Moment, c, momentRatio);
  }
  double axialRatio = 0;
  if (std::abs(a.N) > 1e-6) {
    R->combData.AxialStrain = GetCombinationAxialShortening(member, data, point, c);
    const double phi = a.N < 0 ? m.spanData.Phicomp : m.spanData.PhiTens;
    axialRatio = SteelActionRatio(a.N, R->combData.Fco * phi);
    SetSteelRatio(point, at_Axial, c, axialRatio);
  }
  if (C.CheckShearBending && !over) SetSteelRatio(point, at_ShearAndBending, c, C.LSB_MV_oMV);
  if (std::abs(a.N) > 1e-6 && std::abs(a.M) > 1e-6) {
    double ratio = 0;
    if (ColdFormedSteelKind(kind)) {
      SteelColdFormedCombinedInput in;
      in.N = a.N / pieces;
      in.M = a.M / pieces;
      in.Nc = P.Nc / pieces;
      in.Ns = P.Ns / pieces;
      in.Nt = P.Nt / pieces;
      in.Mb = aboutX ? R->combData.Fbx : R->combData.Fby;
      in.Ms = aboutX ? C.Ms_x : C.Ms_y;
      // The buckling load in the plane of bending.
      in.Ne = ElasticBucklingLoad(point, m, aboutX ? lat_XAxis : lat_YAxis);
      in.phiC = m.spanData.Phicomp;
      in.phiT = m.spanData.PhiTens;
      in.phiB = phiM;
      ratio = SteelColdFormedCombinedRatio(in);
    } else {
      const double Mr = aboutX ? C.Mrx : C.Mry, Mo = aboutX ? C.Mox : C.Moy;
      ratio = SteelCombinedRatio(a.M / pieces, phiM, Mr, Mo);
    }
    SetSteelRatio(point, at_Combined, c, ratio);
  }
}

void DesignSteelLimitStateCheckPoint(VeskCompMemberClass& member, LoadAxisTypeSet axis,
                                     const VeskSystemDataClass* settings, int c, VeskCompCheckPointClass& point,
                                     bool checkDeflection, double deflectionLimit, double ratioLimit) {
  VeskCompCalculationDataClass& data = SteelAxisData(member, axis);
  for (ActionTypeSet type : {at_Axial, at_Shear, at_Moment, at_Deflect}) point.SetInternalAction(type);
  const SteelDesignActions a = SteelCombinationActions(member, data, point, c);
  CalculateSteelLimitStateCapacities(member, axis, c, a, point);
  if (SteelRouteHalted()) return;
  AddSteelLimitStateNotes(member, c, point, a);
  CheckSteelLimitStateRatios(member, axis, c, point, a);
  FinishSteelCheckPoint(member, axis, settings, c, point, a, checkDeflection, deflectionLimit, ratioLimit);
}
