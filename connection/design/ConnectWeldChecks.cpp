/*
 * Checks the welds that join a member or haunch to an end plate or column, as demand over
 * capacity, and puts the ratios in the case's calculation record. Weld inputs are first gathered
 * from member, joint and record; GetWebMomentRatio then splits the moment between web and flange
 * welds, and the flange and web checks both work from that split. The all-round and haunch checks
 * work out their own demand. The design actions and flange forces must be in the record before
 * these functions run, as they are read from it and not derived here. Ratios are stored whatever
 * result type is asked for, while text lines are written just for the matching type.
 */
#include "ConnectWeldChecks.h"

#include <cmath>

#include "ColumnEndPlateData.h"
#include "ColumnHaunchSteelData.h"
#include "ColumnSteelData.h"
#include "ConnectColumnWebChecks.h"
#include "ConnectCapacities.h"
#include "ConnectDesignGuard.h"
#include "RafterHaunchSteelData.h"
#include "RafterSteelData.h"
#include "VeskMaths.h"
#include "VeskWeld.h"
#include "WeldData.h"
#include "ZoziRuvururCalculationRecord.h"
#include "ZoziRuvururMember.h"

namespace {

// Null for absent weld data as well as for data with no weld type set. The checks below return
// false on that null before they touch the record.
const VeskWeldClass* WeldType(const WeldDataClass* w) { return w ? w->weld() : nullptr; }

// Anything but a full strength butt weld, a missing type included, reads as a fillet.
QString WeldStyleText(const VeskWeldClass* w) {
  return w && w->style() == wst_FSButt ? QStringLiteral("Butt Weld") : QStringLiteral("Fillet Weld");
}

// The weld data itself must not be null here; the callers have already returned if it was.
QString UsingLine(const WeldDataClass* data, double phi) {
  const VeskWeldClass* w = WeldType(data);
  return QStringLiteral("Using a ") + QString::number(data->size()) + QStringLiteral("mm ") + WeldStyleText(w) +
         QStringLiteral(" of ") + Fmt(2, 0, w ? w->tensileStress() : 0, 1) + QStringLiteral(" MPa and a capacity factor of ") +
         Fmt(1, phi) + QStringLiteral("  (") + data->weldName() + QStringLiteral(")");
}

// The fillet run along one flange: its outer face, and inside the flange
// the two outstands, which stop at the web and its root radii (one radius
// on a channel). A hollow section or flat has its one face.
double FlangeWeldRun(const ConnectSection& S, double b) {
  // b is passed apart from S because a CHS comes in with an equivalent width, not its own S.B.
  if (S.isHollow() || S.kind == MSF) return b;
  // With B = b = 200, tw = 8 and r = 10 the inside run is 200 - 8 - 20 = 172, so 372 mm in all. A
  // channel with B = 75, tw = 6 and r = 10 gives 59 inside and 134 mm in all.
  const double inner = S.kind == CH ? S.B - S.tw - S.r : S.B - S.tw - 2 * S.r;
  // A narrow flange with large radii would give a negative inside run; it counts as none and must
  // not shorten the outer one.
  return b + std::max(0.0, inner);
}

}  // namespace

// Gathers what the flange and web weld checks need for one side of the joint. The record must
// already hold the case's design moment and shear, so build a new input for each case.
ConnectWeldInput ConnectWeldInputOf(const ZoziRuvururMemberClass* member, const ZoziRuvururJointClass* joint,
                                    const ZoziRuvururCalculationRecordClass* record, bool columnSide) {
  ConnectWeldInput in;
  const bool simple = joint->jointType() == jt_Simple;
  in.S = ConnectSectionOf(simple || columnSide ? member->columnSteelDataToApply() : joint->rafterSteelDataToApply());
  // The flange of the section in force, whether linked or not.
  in.T = in.S.tf;
  // A hollow section may carry its wall thickness in tw alone, so that stands in for a missing
  // flange thickness.
  if (in.S.isHollow() && in.T < 1e-6) in.T = in.S.tw;
  // A flat has no flange: a quarter of its width is taken as one, 25 mm for a width of 100.
  // GetWebMomentRatio reads S.tf instead, so this affects just the butt weld capacity and the
  // printed area.
  if (in.S.kind == MSF) in.T = in.S.B / 4;
  if (simple) {
    const ColumnSteelDataClass* c = member->columnSteelData();
    // A simple joint is cut at the column's crop angle for its own end, and the angle is used in
    // full. The haunch fields keep their defaults.
    in.angle = joint->positionType() == pt_Bottom ? c->bottomCropAngle() : c->topCropAngle();
    in.flangeWeld = joint->toApplyColFlangeWeld();
    in.webWeld = joint->toApplyColWebWeld();
    in.flange = c->flangeWeldData();
    in.web = c->webWeldData();
  } else if (columnSide) {
    // The weld data belongs to the member's column, but whether each weld is applied is set by the
    // joint, so two joints on one column can differ.
    const ColumnSteelDataClass* c = member->columnSteelData();
    in.angle = joint->rafterSteelData()->rafterAngle();
    in.halfAngle = true;
    const auto* h = joint->columnHaunchSteelData();
    // An applied haunch without depth counts as no haunch.
    in.addHaunch = h->applyHaunch() && h->endDepth() > 0;
    in.haunchDepth = h->endDepth();
    in.flangeWeld = joint->toApplyColFlangeWeld();
    in.webWeld = joint->toApplyColWebWeld();
    in.flange = c->flangeWeldData();
    in.web = c->webWeldData();
  } else {
    in.angle = joint->rafterSteelData()->rafterAngle();
    // At an apex the two rafters share the angle, so each is cut at half of it; other joints cut
    // the rafter at the full angle.
    in.halfAngle = joint->jointType() == jt_ApexSquare || joint->jointType() == jt_ApexEqual;
    const auto* h = joint->rafterHaunchSteelData();
    in.addHaunch = h->applyHaunch() && h->endDepth() > 0;
    in.haunchDepth = h->endDepth();
    in.flangeWeld = joint->toApplyRafterFlangeWeld();
    in.webWeld = joint->toApplyRafterWebWeld();
    in.flange = joint->rafterSteelData()->flangeWeldData();
    in.web = joint->rafterSteelData()->webWeldData();
  }
  // A rafter welded straight to a rectangular hollow column pulls on a flexible face. faceRun then
  // carries one of two answers to the flange weld check: a positive length caps the working run,
  // and -1 says the face forms do not apply and the check cannot be made.
  if (!simple && !columnSide && joint->jointType() == jt_Flange && joint->connectionType() == ct_Welded) {
    const ConnectColumnWebInput face = ConnectColumnWebInputOf(member, joint, record);
    if (face.C.isRectHollow())
      in.faceRun = ConnectColumnFaceLimits(face).outside ? -1 : 2 * ConnectFaceEffectiveWidth(face);
  }
  // Looks at the column even when the input is for the rafter; it alters the report's wording, not
  // the ratio.
  in.columnIsMSF = ConnectSectionOf(member->columnSteelDataToApply()).kind == MSF;
  in.applyMomentSetting = ConnectSettingsOf(member).ApplyMoment;
  // From N.mm to kN.m, and on the next line from N to kN. The web weld check relies on these
  // units.
  in.M = record->recordData.DesignMoment / 1e6;
  in.V = record->recordData.DesignShear / 1000;
  return in;
}

// Finds the web's share Kmw of the moment from the second moments of area of the applied welds.
// For D = 400, B = 200, tf = 12, tw = 8, no radius and no angle: hw = 376, Iw = 35.4e6, If =
// 180.7e6 and Kmw = 0.164, so the flange welds take 0.836. For an open section, web welds alone
// give 1 and flange welds alone give 0.
ConnectWebMomentRatio GetWebMomentRatio(const ConnectWeldInput& in) {
  const ConnectSection& S = in.S;
  double D = S.D, tf = S.tf;
  if (S.isHollow() && tf < 1e-6) tf = S.tw;
  double b = S.B;
  const double t = S.isHollow() ? tf : S.tw;
  // A tube is treated as a square of equal perimeter, each side a quarter of the circumference:
  // 131.9 mm for D = 168.
  if (S.kind == CHS) b = M_PI * D / 4;
  if (in.addHaunch) D += in.haunchDepth;
  const double theta = in.halfAngle ? in.angle / 2 : in.angle;
  // A skew cut lengthens the web on the plate: a clear depth of 376 mm cut at 30 degrees becomes
  // 434 mm.
  double hw = ConnectDivide(D - 2 * tf, CosDeg(theta), "cosine of the joint angle");
  if (S.kind == CHS) hw = b;
  double Iw = 0, If = 0;
  ConnectWebMomentRatio out;
  if (in.webWeld) {
    // Web plus the two root fillets (area 0.8584 r2 at hw/2 - 0.223 r).
    const double arm = hw / 2 - 0.223 * S.r;
    Iw = t * hw * hw * hw / 12 + 0.8584 * S.r * S.r * arm * arm;
    // Set just when the web weld is applied, so hw is a length of weld and not merely the depth of
    // the web. CheckConnectWebWeld divides by it.
    out.hw = hw;
  }
  if (in.flangeWeld) {
    if (S.kind != CHS) {
      const double arm = D / 2 - tf / 2;
      If = 2 * (b * tf * tf * tf / 12 + b * tf * arm * arm);
    } else {
      const double arm = 0.82 * b / 2;
      If = 2 * (b * tf * tf * tf / 12 + b * tf * arm * arm);
      Iw = 2 * (tf * b * b * b / 12 + tf * b * b);
    }
  }
  // With neither weld applied there is nothing to share the moment. The flange weld check then
  // multiplies its force by 9998, so a loaded joint shows a huge ratio and not a pass.
  out.Kmw = std::fabs(Iw + If) > 1e-6 ? Iw / (Iw + If) : 9999;
  return out;
}

// Returns false, with the record untouched, when the flange weld has no type; true means the check
// was made or was recorded as not made.
bool CheckConnectFlangeWeld(const ConnectWeldInput& in, ZoziRuvururCalculationRecordClass* record,
                            ConnectResultTypeSet resultType) {
  auto& r = record->recordData;
  const VeskWeldClass* w = WeldType(in.flange);
  if (!w) return false;
  const ConnectSection& S = in.S;
  double b = S.B;
  if (S.kind == CHS) b = M_PI * b / 4;
  const ConnectWebMomentRatio k = GetWebMomentRatio(in);
  // The flange welds take what the web does not: at Kmw = 0.164 a flange force of 500 kN leaves
  // 418 kN.
  const double F = std::fabs((1 - k.Kmw) * r.ColumnFlangeTensLoad_NTF);
  const double phi = WeldCapacityFactor(w);
  if (in.faceRun < 0) {
    // Outside the face forms' range nothing says how much of the run works.
    r.FlangeWeld = 0;
    // The zero ratio above is no pass by itself; this flag is what tells it from a weld without
    // load, so the two must be set together.
    r.ChecksNotMade |= cnm_FaceFlangeWelds;
    if (resultType == crt_FlangeWeld)
      record->CreateAndAddResultInfo(crt_FlangeWeld, QStringLiteral("Flange Weld\r\nNot checked: ") +
                                                         ConnectChecksNotMadeNames(cnm_FaceFlangeWelds).join(QString()));
    return true;
  }
  // On a hollow face only 2 beff of the run carries the flange force.
  const double run = in.faceRun > 0 ? std::min(FlangeWeldRun(S, b), in.faceRun) : FlangeWeldRun(S, b);
  // A butt weld is as strong as the flange it joins: 200 mm by 12 mm at 300 MPa gives 0.9 * 200 *
  // 300 * 12 = 648 kN. A fillet's strength goes by its run and size.
  const double C = w->style() == wst_FSButt ? S.B * 0.9 * S.fy * in.T
                                            : run * FilletWeldCapacityPerMm(phi, w->tensileStress(), in.flange->size());
  r.FlangeWeld = std::fabs(ConnectDivide(F, C, "flange weld capacity"));
  if (resultType != crt_FlangeWeld) return true;
  const QString P = in.columnIsMSF ? QString() : QStringLiteral("Flange ");
  auto line = [&](const QString& t) { record->CreateAndAddResultInfo(crt_FlangeWeld, t); };
  const double ntf = std::fabs(r.ColumnFlangeTensLoad_NTF) / 1000;
  line(QStringLiteral("Flange Weld\r\n"));
  line(QStringLiteral("Applied ") + P + QStringLiteral(" Tension Load = ") + Fmt(2, 1, ntf, 100) + QStringLiteral(" kN"));
  if (!in.columnIsMSF)
    line((S.kind == CHS || S.kind == MSF ? QStringLiteral("Effective ") : QString()) + P + QStringLiteral("Width = ") +
         Fmt(0, b) + QStringLiteral("mm") + QStringLiteral(" & Thickness = ") + Fmt(2, 1, in.T, 20) + QStringLiteral("mm") +
         QStringLiteral(" => CSA = ") + Fmt(0, b * in.T) + QStringLiteral(" mm^2"));
  line(QStringLiteral("Web Ratio Kmw := ") + Fmt(2, 0, k.Kmw, 2));
  // The setting chooses the wording alone; the moment printed is the record's either way.
  if (in.applyMomentSetting)
    line(QStringLiteral("Minimum applied moment = ") + Fmt(2, r.DesignMoment / 1e6) +
         QStringLiteral(" kN.m (Ref AS4100  Cl. 9.1.4)"));
  else
    line(QStringLiteral("Applied moment used = ") + Fmt(2, r.DesignMoment / 1e6) + QStringLiteral(" kN.m"));
  line(P + QStringLiteral(" Yield Stress  =  ") + Fmt(0, S.fy) + QStringLiteral(" Mpa"));
  line(QStringLiteral("Applied weld Shear  Ns =  ") + Fmt(2, 1, F / 1000, 10) + QStringLiteral(" kN"));
  line(UsingLine(in.flange, phi));
  if (w->style() != wst_FSButt)
    line(QStringLiteral("Fillet weld length = ") + Fmt(1, run) + QStringLiteral(" mm") +
         (in.faceRun > 0 ? QStringLiteral(" (at most 2 beff = ") + Fmt(1, in.faceRun) +
                               QStringLiteral(" mm on the hollow face)")
                         : QString()));
  line(QStringLiteral("Gives a weld capacity of ") + Fmt(2, 1, C / 1000, 100) + QStringLiteral(" kN"));
  line(QStringLiteral("\r\nResulting stress ratio f/F = ") + Fmt(2, 1, r.FlangeWeld, 2));
  return true;
}

// Works in kN per mm of weld, with shear along the web and bending across it. Returns false, with
// the record untouched, when the web weld has no type.
bool CheckConnectWebWeld(const ConnectWeldInput& in, ZoziRuvururCalculationRecordClass* record,
                         ConnectResultTypeSet resultType) {
  auto& r = record->recordData;
  const VeskWeldClass* w = WeldType(in.web);
  if (!w) return false;
  const ConnectSection& S = in.S;
  const double t = S.tw == 0 && S.isHollow() ? S.tf : S.tw;
  const ConnectWebMomentRatio k = GetWebMomentRatio(in);
  // The design actions already hold the Cl 9.1.4 minimum.
  const double Mw = std::fabs(in.M);
  // Two fillets share the shear: 100 kN over hw = 376 is 0.133 kN/mm on each.
  const double ns = ConnectDivide(in.V / 2, k.hw, "web weld length");
  // The web's share Kmw M on the fillets either side of the web, each of
  // elastic modulus hw^2 / 6: nt = Kmw M / (2 hw^2 / 6).
  const double nt = ConnectDivide(3 * 1000 * Mw * k.Kmw, k.hw * k.hw, "web weld length");
  // The two act at right angles, so they add as vectors: 0.133 and 0.278 give 0.309 kN/mm.
  const double nr = std::sqrt(ns * ns + nt * nt);
  const double phi = WeldCapacityFactor(w);
  const double C = FilletWeldCapacityPerMm(phi, w->tensileStress(), in.web->size()) / 1000;  // kN/mm
  r.WebWeld = ConnectDivide(nr, C, "web weld capacity");
  if (resultType != crt_WebWeld) return true;
  auto line = [&](const QString& x) { record->CreateAndAddResultInfo(crt_WebWeld, x); };
  line(QStringLiteral("Web Weld\r\n"));
  line(QStringLiteral("Applied Moment Load = ") + Fmt(2, 1, std::fabs(in.M), 100) + QStringLiteral(" kNm"));
  line(QStringLiteral("Applied Shear Load = ") + Fmt(2, 1, std::fabs(in.V), 100) + QStringLiteral(" kN"));
  line(QStringLiteral("Web Yield Stress  =  ") + Fmt(0, S.fy) + QStringLiteral(" Mpa"));
  line(QStringLiteral("Web Depth = ") + Fmt(1, 0, k.hw, 200) + QStringLiteral("mm & Thickness = ") + Fmt(2, 1, t, 20) +
       QStringLiteral("mm"));
  line(QStringLiteral("Web Ratio Kmw := ") + Fmt(2, 0, k.Kmw, 2));
  line(QStringLiteral("Applied weld Shear    Ns =  ") + Fmt(2, 1, std::fabs(ns), 10) + QStringLiteral(" kN/mm"));
  line(QStringLiteral("Applied weld Tension  Nt =  ") + Fmt(2, 1, std::fabs(nt), 10) + QStringLiteral(" kN/mm"));
  line(UsingLine(in.web, phi));
  line(QStringLiteral("Gives a weld capacity of ") + Fmt(2, 1, C, 100) + QStringLiteral(" kN/mm"));
  line(QStringLiteral("\r\nResulting stress ratio f/F = ") + Fmt(2, 1, r.WebWeld, 2));
  return true;
}

// The section is the one in force, but on a simple joint the choice of weld below goes by the
// column's own section.
ConnectAllRoundWeldInput ConnectAllRoundWeldInputOf(const ZoziRuvururMemberClass* member,
                                                    const ZoziRuvururJointClass* joint) {
  ConnectAllRoundWeldInput in;
  const bool simple = joint->jointType() == jt_Simple;
  in.S = ConnectSectionOf(simple ? member->columnSteelDataToApply() : joint->rafterSteelDataToApply());
  in.circularPlate = simple && joint->columnEndPlateData()->plateShape() == pst_Circle;
  if (!simple) {
    in.weld = joint->rafterSteelData()->flangeWeldData();
  } else {
    const ColumnSteelDataClass* own = member->columnSteelData();
    const SteelType kind = ConnectSectionOf(own).kind;
    // A round section has no separate flange, so its ring of weld is held in the web weld data.
    // The casts give both branches one pointer type.
    in.weld = kind == CHS || kind == RB ? static_cast<const WeldDataClass*>(own->webWeldData())
                                        : static_cast<const WeldDataClass*>(own->flangeWeldData());
  }
  return in;
}

// Stores its ratio in the same FlangeWeld field as CheckConnectFlangeWeld, so whichever of the two
// runs last for a record decides it. Returns false, with the record untouched, when the weld has
// no type.
bool CheckConnectAllRoundWeld(const ConnectAllRoundWeldInput& in, ZoziRuvururCalculationRecordClass* record,
                              ConnectResultTypeSet resultType) {
  auto& r = record->recordData;
  const VeskWeldClass* w = WeldType(in.weld);
  if (!w) return false;
  const ConnectSection& S = in.S;
  const double s = in.weld->size(), fu = w->tensileStress();
  const double phi = WeldCapacityFactor(w);
  // Lowers the strength of fillets alone; neither butt capacity below uses it, though the factor
  // is printed for both.
  const double kc = w->category() == wct_SP ? 1.0 : 0.75;
  const bool butt = w->style() == wst_FSButt;
  const double t = S.tw <= 1e-6 ? S.tf : S.tw;
  r.MinFlangeWeldSize = in.weld->size();
  double m = 0, C = 0, Zw = 0;
  if (in.circularPlate) {
    // The weld ring on the tube face (radius D/2) as a thin ring of throat
    // tt: modulus pi r^2 tt, under the design moment and axial force.
    const double radius = S.D / 2, tt = s / std::sqrt(2.0);
    Zw = M_PI * radius * radius * tt;
    m = std::fabs(r.DesignMoment);
    if (butt) {
      // A complete penetration weld is as strong as the tube.
      C = 0.9 * S.fy * S.Z * 1000;
      r.FlangeWeld = ConnectDivide(m, C, "tube section modulus") +
                     ConnectDivide(std::fabs(r.DesignAxial), 0.9 * S.fy * S.A, "tube area");
    } else {
      // Per mm of ring: N/(2 pi r) + M/(pi r^2), with the shear V/(pi r) across.
      const double along = ConnectDivide(std::fabs(r.DesignAxial), 2 * M_PI * radius, "weld ring radius") +
                           ConnectDivide(m, M_PI * radius * radius, "weld ring radius");
      const double across = ConnectDivide(std::fabs(r.DesignShear), M_PI * radius, "weld ring radius");
      const double perMm = kc * FilletWeldCapacityPerMm(phi, fu, s);
      r.FlangeWeld = ConnectDivide(std::hypot(along, across), perMm, "weld capacity");
      // The moment the ring could carry alone, for the report. The ratio also counts axial force
      // and shear, so it can exceed the printed moment over this capacity.
      C = perMm * M_PI * radius * radius;
    }
  } else {
    const double hw = S.D - 2 * S.tf;
    const double arm = hw / 2 - 0.223 * S.tf;
    const double Iw = hw * hw * hw * t / 12 + 0.8584 * S.tf * S.tf * arm * arm;
    const double If = S.D * S.tf * S.tf * S.tf / 12 + 2 * S.D * S.tf * std::pow(S.D / 2 - S.tf / 2, 2);
    m = (1 - ConnectDivide(Iw, Iw + If, "weld group inertia")) * r.ColumnFlangeTensLoad_NTF;
    // The flange force crosses the flange: its weld runs along the width.
    const double run = S.isRectHollow() ? S.B : 2 * S.D;
    C = butt ? 0.9 * S.fy * S.D * S.tf : run * kc * FilletWeldCapacityPerMm(phi, fu, s);
    r.FlangeWeld = std::fabs(ConnectDivide(m, C, "weld capacity"));
  }
  if (resultType != crt_FlangeWeld) return true;
  auto line = [&](const QString& x) { record->CreateAndAddResultInfo(crt_FlangeWeld, x); };
  line(QStringLiteral("Weld Check\r\n"));
  line(QStringLiteral("Try ") + Fmt(2, 1, s, 2) + QStringLiteral(" mm ") +
       (butt ? QStringLiteral("FS Butt") : QStringLiteral("Fillet")) +
       (in.circularPlate ? QStringLiteral(" all round ") + Fmt(2, 1, S.D, 10) + QStringLiteral(" CHS") : QString()) +
       QStringLiteral(" for an applied Moment of ") + Fmt(2, 1, m / 1e6, 100) + QStringLiteral(" kNm"));
  line(QStringLiteral("Z weld  = ") + Fmt(2, 1, Zw, 100) + QStringLiteral(" mm^3"));
  line(QStringLiteral("Weld capacity factor = ") + Fmt(2, 1, phi, 100));
  line(QStringLiteral("Weld category factor = ") + Fmt(2, 1, kc, 100));
  line(QStringLiteral("Weld Yield Strenth    = ") + Fmt(2, 1, fu, 100) + QStringLiteral(" MPa"));
  line(QStringLiteral("gives Weld capacity = ") + Fmt(2, 1, C / 1e6, 100) + QStringLiteral(" kNm"));
  line(QStringLiteral("\r\nResulting stress ratio f/F = ") + Fmt(2, 1, r.FlangeWeld, 2));
  return true;
}

// Checks the two fillets along a haunch against the flange force it passes on. onColumn picks both
// the ratio field and the way the force is chosen.
bool CheckConnectHaunchWeld(const HaunchSteelDataClass* h, bool onColumn, ZoziRuvururCalculationRecordClass* record,
                            ConnectResultTypeSet resultType) {
  auto& r = record->recordData;
  double& ratio = onColumn ? r.ColumnHaunchWeld : r.RafterHaunchWeld;
  // Cleared before the early return, so a haunch without a usable weld leaves no ratio from an
  // earlier run.
  ratio = 0;
  const WeldDataClass* w = h->webWeldData();
  if (!w || !w->weld() || w->size() <= 0) return false;
  // Under M >= 0 the rafter's bottom flange is the one in compression.
  const bool tensionSide = (r.DesignMoment < 0) == h->applyBottom();
  const double T = std::fabs(r.ColumnFlangeTensLoad_NTF), C = std::fabs(r.ColumnFlangeCompLoad_Nfc);
  // On the rafter, a bottom haunch takes the compression force under M >= 0 and the tension force
  // under M < 0; a top haunch the reverse. On the column the larger force is used whatever the
  // side.
  const double F = onColumn ? std::max(T, C) : tensionSide ? T : C;
  // One fillet on each side of the web: a 600 mm haunch has 1200 mm of weld, so 480 kN is 400
  // N/mm, and a weld good for 800 N/mm gives a ratio of 0.5.
  const double Lw = 2.0 * h->haunchLength();
  const double phi = WeldCapacityFactor(w->weld());
  const double perMm = FilletWeldCapacityPerMm(phi, w->weld()->tensileStress(), w->size());
  ratio = ConnectDivide(F, Lw * perMm, "haunch weld capacity");
  // Reported under the web weld's type, so these lines share its section of the report; the blank
  // line that opens the title sets them apart.
  if (resultType != crt_WebWeld) return true;
  auto line = [&](const QString& x) { record->CreateAndAddResultInfo(crt_WebWeld, x); };
  line(onColumn ? QStringLiteral("\r\nHaunch to Column Weld\r\n") : QStringLiteral("\r\nHaunch to Rafter Weld\r\n"));
  line(QStringLiteral("Haunch flange force = ") + Fmt(2, 1, F / 1000, 100) + QStringLiteral(" kN along 2 x ") +
       QString::number(h->haunchLength()) + QStringLiteral(" mm of ") + QString::number(w->size()) +
       QStringLiteral(" mm fillet (") + w->weldName() + QStringLiteral("), PhiVw = ") + Fmt(3, perMm / 1000) +
       QStringLiteral(" kN/mm"));
  line(QStringLiteral("Resulting stress ratio f/F = ") + Fmt(2, 1, ratio, 2));
  return true;
}
