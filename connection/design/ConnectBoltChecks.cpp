#include "ConnectBoltChecks.h"

#include <algorithm>
#include <cmath>

#include "BoltBottomData.h"
#include "BoltTopData.h"
#include "CleatSteelData.h"
#include "ColumnEndPlateData.h"
#include "ConnectCapacities.h"
#include "ConnectDesignGuard.h"
#include "ConnectDesignSupport.h"
#include "RafterEndPlateData.h"
#include "RafterHaunchSteelData.h"
#include "RafterSteelData.h"
#include "VeskBolt.h"
#include "VeskBoltGrade.h"
#include "VeskBoltGroup.h"
#include "VeskMaths.h"
#include "ZoziRuvururCalculationRecord.h"
#include "ZoziRuvururMember.h"

namespace {

double Diameter(const BoltDataClass* b) { return b && b->bolt() ? b->bolt()->diameter() : 0; }
double HoleDiameter(const BoltDataClass* b) {
  return b && b->bolt() ? b->bolt()->diameter() + b->bolt()->holeOversize() : 0;
}
double Fub(const BoltDataClass* b) {
  return b && b->boltGroup() && b->boltGroup()->boltGrade() ? b->boltGroup()->boltGrade()->tensileStrength() : 0;
}
QString GradeName(const BoltDataClass* b) {
  return b && b->boltGroup() && b->boltGroup()->boltGrade() ? b->boltGroup()->boltGrade()->name() : QString();
}

bool OuterRow(BoltCountTypeSet t) { return t != bct_None && t != bct_TwoInside; }
bool InnerRow(BoltCountTypeSet t) { return t == bct_TwoInside || t == bct_Four || t == bct_Five; }

// The group carrying the shear: the bottom one under a moment or on a cleat.
const BoltDataClass* ShearGroup(const ConnectBoltInput& in) {
  if (in.capPlate || std::fabs(in.M) > 1e-6 || in.cleat) return in.bottom;
  return in.top;
}

// ae on the end plate: the clear distance from each hole of the group in
// shear to the plate end or the next hole in the direction the bolt pushes
// the plate (towards its bottom end under a negative shear), plus df/2.
double EndPlateBearingDistance(const ZoziRuvururJointClass* joint, const EndPlateDataClass* plate,
                               const BoltDataClass* group, double V) {
  const auto& d = plate->plateData;
  struct Row {
    double at;
    bool inGroup;
  };
  std::vector<Row> rows;
  const BoltDataClass* top = joint->boltTopData();
  const BoltDataClass* bottom = joint->boltBottomData();
  if (top->bolt()) {
    if (OuterRow(top->boltCountType())) rows.push_back({double(d.TopEndEdgeDistance), group == top});
    if (InnerRow(top->boltCountType())) rows.push_back({double(d.TopEndEdgeDistance2), group == top});
  }
  if (bottom->bolt()) {
    if (InnerRow(bottom->boltCountType())) rows.push_back({double(d.Depth - d.BottomEndEdgeDistance2), group == bottom});
    if (OuterRow(bottom->boltCountType())) rows.push_back({double(d.Depth - d.BottomEndEdgeDistance), group == bottom});
  }
  const double dh = HoleDiameter(group), df = Diameter(group);
  const bool down = V < 0;
  double ae = -1;
  for (const Row& r : rows) {
    if (!r.inGroup) continue;
    double clear = down ? d.Depth - r.at - dh / 2 : r.at - dh / 2;
    for (const Row& o : rows) {
      const double gap = down ? o.at - r.at : r.at - o.at;
      if (gap > 1e-6) clear = std::min(clear, gap - dh);
    }
    // A hole past the end has no ply left to bear on: 0, never the "no end" mark.
    const double a = std::max(0.0, clear + df / 2);
    ae = ae < 0 ? a : std::min(ae, a);
  }
  return ae;
}

// A ply of a section: its fu, or its fy where the grade gives no fu.
ConnectBearingPly SectionPly(const QString& name, double tp, const ConnectSection& s, double ae) {
  ConnectBearingPly p;
  p.name = name;
  p.tp = tp;
  p.fuFromFy = s.fu <= 0;
  p.fup = p.fuFromFy ? s.fy : s.fu;
  p.ae = ae;
  return p;
}

}  // namespace

ConnectBoltInput ConnectBoltInputOf(const ZoziRuvururMemberClass* member, const ZoziRuvururJointClass* joint,
                                    const ZoziRuvururCalculationRecordClass* record) {
  ConnectBoltInput in;
  in.V = record->recordData.DesignShear / 1000;
  in.M = record->recordData.DesignMoment / 1e6;
  const bool simple = joint->jointType() == jt_Simple;
  in.simpleCircular = simple && joint->columnEndPlateData()->plateShape() == pst_Circle;
  in.capPlate = joint->needCapPlate();
  in.cleat = joint->connectionType() == ct_Cleat;
  in.top = joint->boltTopData();
  in.bottom = joint->boltBottomData();
  in.pryFactor = ConnectSettingsOf(member).PryFactor;
  if (simple) {
    in.leverDepth = ConnectSectionOf(member->columnSteelDataToApply()).D;
  } else {
    in.leverDepth = ConnectDivide(ConnectSectionOf(joint->rafterSteelDataToApply()).D,
                                  CosDeg(std::fabs(joint->rafterSteelData()->rafterAngle())), "cosine of the rafter angle");
    const auto* h = joint->rafterHaunchSteelData();
    if (h->applyHaunch() && h->endDepth() > 0) in.leverDepth += h->endDepth();
  }
  const EndPlateDataClass* plate = simple ? static_cast<const EndPlateDataClass*>(joint->columnEndPlateData())
                                          : static_cast<const EndPlateDataClass*>(joint->rafterEndPlateData());
  in.plateDepth = plate->depth();
  in.topEndEdge = plate->plateData.TopEndEdgeDistance;
  in.bottomEndEdge = plate->plateData.BottomEndEdgeDistance;
  // The flexure check runs on end plates (not the round base plate) and
  // needs a bolt in the group on the moment's tension side.
  const BoltDataClass* flexureGroup = record->recordData.DesignMoment > 0 ? in.top : in.bottom;
  in.plateFlexureChecked =
      joint->connectionType() == ct_EndPlate && !in.simpleCircular && flexureGroup && flexureGroup->bolt();
  // The plies the bolts in shear bear on.
  if (joint->connectionType() == ct_EndPlate && !in.simpleCircular) {
    const BoltDataClass* g = ShearGroup(in);
    ConnectBearingPly p;
    p.name = QStringLiteral("End plate");
    p.tp = plate->thickness();
    p.fup = plate->tensileStrength();
    p.ae = EndPlateBearingDistance(joint, plate, g, in.V);
    in.plies.push_back(p);
    if (joint->jointType() == jt_ApexSquare || joint->jointType() == jt_ApexEqual) {
      // The bolts go through the column end plate as well.
      const EndPlateDataClass* column = joint->columnEndPlateData();
      ConnectBearingPly c;
      c.name = QStringLiteral("Column end plate");
      c.tp = column->thickness();
      c.fup = column->tensileStrength();
      c.ae = EndPlateBearingDistance(joint, column, g, in.V);
      in.plies.push_back(c);
    }
    if (joint->jointType() == jt_Flange || joint->jointType() == jt_Web) {
      const ConnectSection c = ConnectSectionOf(member->columnSteelDataToApply());
      const bool flange = joint->jointType() == jt_Flange;
      // The column runs on: no end.
      in.plies.push_back(SectionPly(flange ? QStringLiteral("Column flange") : QStringLiteral("Column web"),
                                    flange ? c.tf : c.tw, c, -1));
    }
  }
  if (in.cleat) {
    // The rafter's bolts hang it on the cleat: under a positive shear they
    // bear down towards the cleat's bottom end. Their rows run down the
    // cleat at the side offset and the gauge.
    const CleatSteelDataClass* cleat = joint->cleatSteelData();
    const BoltDataClass* g = in.bottom;
    const ConnectSection leg = ConnectSectionOf(cleat);
    const double dh = HoleDiameter(g), df = Diameter(g);
    const double first = g->sideOffSet(), last = first + std::max(0, g->numberOfColumn() - 1) * g->gauge();
    double clear = in.V >= 0 ? cleat->cleatLength() - last - dh / 2 : first - dh / 2;
    if (g->numberOfColumn() > 1) clear = std::min(clear, g->gauge() - dh);
    in.plies.push_back(SectionPly(QStringLiteral("Cleat"), leg.tf, leg, std::max(0.0, clear + df / 2)));
    const ConnectSection rafter = ConnectSectionOf(joint->rafterSteelDataToApply());
    if (!simple && rafter.isSet)
      in.plies.push_back(SectionPly(QStringLiteral("Rafter web"), rafter.tw, rafter, -1));
  }
  return in;
}

bool ConnectBoltsCheckable(const ConnectBoltInput& in, bool withTension) {
  if (in.simpleCircular) return true;
  auto usable = [](const BoltDataClass* g, double capacity) {
    return g && g->bolt() && g->numberOfBolts() > 0 && capacity > 0;
  };
  const BoltDataClass* S = ShearGroup(in);
  if (!usable(S, BoltShearCapacity(S))) return false;
  const BoltDataClass* T = in.M < 0 ? in.bottom : in.top;
  return !withTension || usable(T, BoltTensionCapacity(T));
}

void CheckConnectBoltShear(const ConnectBoltInput& in, ZoziRuvururCalculationRecordClass* record,
                           ConnectResultTypeSet resultType) {
  if (in.simpleCircular) return;
  auto& r = record->recordData;
  const BoltDataClass* G = ShearGroup(in);
  if (in.capPlate) {
    r.BottomBoltInTension = in.M > 0;
  } else if (G == in.bottom) {
    r.TopBoltInTension = true;
    r.BottomBoltInTension = false;
  } else {
    r.TopBoltInTension = false;
    r.BottomBoltInTension = true;
  }
  const double vf = BoltShearCapacity(G);
  const int n = G->numberOfBolts();
  if (std::fabs(vf) <= 1e-6 || n <= 0) {
    r.BoltShear = 0;
    return;
  }
  r.BoltShear = std::fabs(in.V / n / (vf / 1000));
  if (resultType != crt_BoltShear) return;
  auto line = [&](const QString& x) { record->CreateAndAddResultInfo(crt_BoltShear, x); };
  line(QStringLiteral("Bolt Shear Check\r\n"));
  line(QStringLiteral("Bolt Diameter = ") + Fmt(2, 1, Diameter(G), 10) + QStringLiteral(" mm  ") + QStringLiteral(" of ") +
       Fmt(2, 1, Fub(G), 1000) + QStringLiteral(" MPa (") + GradeName(G) + QStringLiteral(")"));
  line(QStringLiteral("Applied Bolt Group Shear Load ") + Fmt(2, 1, in.V, 100) + QStringLiteral(" kN"));
  line(QStringLiteral("Number of Bolts in Group = ") + QString::number(n));
  line(QStringLiteral("Shear Load per bolt = ") + Fmt(2, 1, in.V / n, 10) + QStringLiteral(" kN"));
  line(QStringLiteral("Allowable Bolt Shear = ") + Fmt(2, 1, vf / 1000, 100));
  line(QStringLiteral("\r\nResulting stress ratio f/F = ") + Fmt(2, 1, r.BoltShear, 2));
}

void CheckConnectBoltBearing(const ConnectBoltInput& in, ZoziRuvururCalculationRecordClass* record,
                             ConnectResultTypeSet resultType) {
  if (in.simpleCircular) return;
  auto& r = record->recordData;
  r.BoltBearing = 0;
  r.BoltBearingNotChecked = false;
  const BoltDataClass* G = ShearGroup(in);
  const int n = G ? G->numberOfBolts() : 0;
  const double df = Diameter(G);
  if (n <= 0 || df <= 0) return;
  const bool lines = resultType == crt_BoltBearing;
  auto line = [&](const QString& x) { record->CreateAndAddResultInfo(crt_BoltBearing, x); };
  if (in.plies.empty()) {
    // No plate or cleat the bolts go through: say so rather than pass.
    r.BoltBearingNotChecked = true;
    if (lines) {
      line(QStringLiteral("Ply Bearing Check\r\n"));
      line(QStringLiteral("Not checked: the joint has no plate or cleat for the bolts to bear on."));
    }
    return;
  }
  const double perBolt = std::fabs(in.V) / n * 1000;  // N
  if (lines) {
    line(QStringLiteral("Ply Bearing Check\r\n"));
    line(QStringLiteral("Bolt Diameter = ") + Fmt(2, 1, df, 10) + QStringLiteral(" mm, Shear Load per bolt = ") +
         Fmt(2, 1, perBolt / 1000, 10) + QStringLiteral(" kN"));
  }
  for (const ConnectBearingPly& p : in.plies) {
    const double ae = p.ae < 0 ? 3.2 * df : p.ae;  // a continuous ply: the 3.2 df limit
    const double cap = PlyBearingCapacity(df, p.tp, p.fup, ae);
    const double ratio = ConnectDivide(perBolt, cap, "ply bearing capacity");
    r.BoltBearing = std::max(r.BoltBearing, ratio);
    if (!lines) continue;
    line(p.name + QStringLiteral(": t = ") + Fmt(1, p.tp) + QStringLiteral(" mm, fu = ") + Fmt(0, p.fup) +
         QStringLiteral(" MPa") + (p.fuFromFy ? QStringLiteral(" (no tensile strength in the grade: fy taken)") : QString()) +
         (p.ae < 0 ? QStringLiteral(", no end") : QStringLiteral(", ae = ") + Fmt(1, p.ae) + QStringLiteral(" mm")));
    line(QStringLiteral("PhiVb = 0.9 * min(3.2 * df * tp * fup, ae * tp * fup) = ") + Fmt(2, 1, cap / 1000, 100) +
         QStringLiteral(" kN, stress ratio f/F = ") + Fmt(2, 1, ratio, 2));
  }
  if (lines) line(QStringLiteral("\r\nResulting stress ratio f/F = ") + Fmt(2, 1, r.BoltBearing, 2));
}

void CheckConnectBoltTension(const ConnectBoltInput& in, ZoziRuvururCalculationRecordClass* record,
                             ConnectResultTypeSet resultType) {
  if (in.simpleCircular) return;
  auto& r = record->recordData;
  const BoltDataClass* G = in.M < 0 ? in.bottom : in.top;
  r.BottomBoltInTension = in.M < 0;
  r.TopBoltInTension = !r.BottomBoltInTension;
  // A plate whose flexure was never checked may be flexible: it pries.
  r.IsStiffBasePlate = in.plateFlexureChecked && std::max(r.EndPlateFlexure, r.ColumnEndPlateFlexure) < 0.2;
  const double ntf = BoltTensionCapacity(G);
  const int n = G ? G->numberOfBolts() : 0;
  r.BoltCombined = 0;
  if (!G || !G->bolt() || ntf <= 0 || n <= 0) {
    r.BoltTension = 0;
    return;
  }
  // The force on the tension side; at or below 0 the plate bears all over
  // and no bolt is in tension.
  double T = in.M < 0 ? -r.ColumnFlangeTensLoad_NTF : r.ColumnFlangeTensLoad_NTF;
  if (T <= 0) {
    r.BoltTension = 0;
    return;
  }
  r.PryingFactor = in.pryFactor;
  double f = r.PryingFactor;
  const double dp = in.leverDepth;
  double L = G->offSet() + dp;
  if (r.IsStiffBasePlate) {
    f = 1;
    L = r.TopBoltInTension ? in.plateDepth - in.topEndEdge : in.plateDepth - in.bottomEndEdge;
  }
  switch (G->boltCountType()) {
    case bct_One:
    case bct_TwoOutside:
    case bct_Three:
      T = std::fabs(L) <= 1e-6 ? 0 : T * dp / L;
      break;
    case bct_TwoInside: {
      // The divisor itself decides: a lever equal to the offset has no arm.
      const double arm = L - G->offSet();
      T = std::fabs(arm) <= 1e-6 ? 0 : T * dp / arm;
      break;
    }
    case bct_Four: f = (f - 1) * 0.5 + 1; break;
    case bct_Five: f = (f - 1) * 0.8 + 1; break;
    case bct_None: break;
  }
  r.BoltTension = std::fabs(ConnectDivide(T * f, n * ntf, "bolt tension capacity"));
  // The group also in shear (a cap plate joint under a negative moment).
  const BoltDataClass* S = ShearGroup(in);
  const double vf = BoltShearCapacity(S);
  if (S == G && vf > 0)
    r.BoltCombined = CombinedShearTensionRatio(std::fabs(in.V) * 1000 / n, vf, std::fabs(T * f) / n, ntf);
  if (resultType != crt_BoltTension) return;
  auto line = [&](const QString& x) { record->CreateAndAddResultInfo(crt_BoltTension, x); };
  const QString title = r.IsStiffBasePlate
                            ? QStringLiteral("  (with Rigid End Plate - No Prying)")
                            : QStringLiteral("  (with Flexible end Plate - with prying. Group Multiplier = ") + Fmt(2, f) +
                                  QStringLiteral(")");
  line(QStringLiteral("Bolt Tension Check ") + title + QStringLiteral("\r\n"));
  line(QStringLiteral("Bolt Diameter = ") + Fmt(2, 1, Diameter(G), 10) + QStringLiteral(" mm  ") + QStringLiteral(" of ") +
       Fmt(2, 1, Fub(G), 1000) + QStringLiteral(" MPa (") + GradeName(G) + QStringLiteral(")"));
  line(QStringLiteral("Bolt Group Centroid lever distance = ") + Fmt(1, L) + QStringLiteral(" mm"));
  const QString A = Fmt(2, 1, std::fabs(T * f / 1000), 100);
  line(QStringLiteral("Applied Bolt Group Tension Load = ") + A + QStringLiteral(" kN"));
  line(QStringLiteral("Number of Bolts in Group = ") + QString::number(n));
  if (r.IsStiffBasePlate) line(QStringLiteral("Considered as stiff base plate "));
  line(QStringLiteral("Average Tension Load per bolt = ") + Fmt(2, 1, std::fabs(T / n / 1000) * f, 10) + QStringLiteral(" kN"));
  const QString B = Fmt(2, 1, std::fabs(ntf * n) / 1000, 100);
  line(QStringLiteral("Total allowable bolt tension for group = ") + B + QStringLiteral(" kN"));
  line(QStringLiteral("\r\nResulting stress ratio f/F = ") + A + QStringLiteral("/") + B + QStringLiteral(" = ") +
       Fmt(2, 1, r.BoltTension, 2));
  if (S == G && vf > 0)
    line(QStringLiteral("Combined shear and tension (V*/PhiVf)^2 + (N*/PhiNtf)^2 = ") + Fmt(2, 1, r.BoltCombined, 2));
}
