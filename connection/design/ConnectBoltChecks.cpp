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

// The group carrying the shear: the bottom one under a moment.
const BoltDataClass* ShearGroup(const ConnectBoltInput& in) {
  if (in.capPlate || std::fabs(in.M) > 1e-6) return in.bottom;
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

ConnectCleatBolts ConnectCleatBoltsOf(const BoltDataClass* b) {
  ConnectCleatBolts g;
  g.b = b;
  if (!b || !b->bolt()) return g;
  g.rows = std::max(0, int(b->numberOfRow()));
  g.cols = std::max(0, int(b->numberOfColumn()));
  g.pitch = b->boltSpacing();
  g.gauge = b->gauge();
  g.top = b->topOffSet();
  g.side = b->sideOffSet();
  g.df = Diameter(b);
  g.dh = HoleDiameter(b);
  return g;
}

ConnectBoltInput ConnectBoltInputOf(const ZoziRuvururMemberClass* member, const ZoziRuvururJointClass* joint,
                                    const ZoziRuvururCalculationRecordClass* record) {
  ConnectBoltInput in;
  in.V = record->recordData.DesignShear / 1000;
  in.M = record->recordData.DesignMoment / 1e6;
  const bool simple = joint->jointType() == jt_Simple;
  in.simpleCircular = simple && joint->columnEndPlateData()->plateShape() == pst_Circle;
  in.capPlate = joint->needCapPlate();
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
  const ConnectSection column = ConnectSectionOf(member->columnSteelDataToApply());
  if (joint->jointType() == jt_Flange && column.isI())
    in.clamped = ConnectBoltInput::Clamped::ColumnFlange;
  else if (joint->jointType() == jt_ApexSquare || joint->jointType() == jt_ApexEqual)
    in.clamped = ConnectBoltInput::Clamped::ColumnEndPlate;
  // The plies the bolts in shear bear on.
  if (joint->connectionType() == ct_EndPlate && !in.simpleCircular) {
    const BoltDataClass* g = ShearGroup(in);
    auto platePly = [&](const QString& name, const EndPlateDataClass* p) {
      ConnectBearingPly ply;
      ply.name = name;
      ply.tp = p->thickness();
      ply.fup = p->tensileStrength();
      ply.ae = EndPlateBearingDistance(joint, p, g, in.V);
      in.plies.push_back(ply);
    };
    platePly(QStringLiteral("End plate"), plate);
    // The bolts of an apex joint go through the column end plate as well.
    if (joint->jointType() == jt_ApexSquare || joint->jointType() == jt_ApexEqual)
      platePly(QStringLiteral("Column end plate"), joint->columnEndPlateData());
    if (joint->jointType() == jt_Flange || joint->jointType() == jt_Web) {
      const ConnectSection c = ConnectSectionOf(member->columnSteelDataToApply());
      const bool flange = joint->jointType() == jt_Flange;
      // The column runs on: no end.
      in.plies.push_back(SectionPly(flange ? QStringLiteral("Column flange") : QStringLiteral("Column web"),
                                    flange ? c.tf : c.tw, c, -1));
    }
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
  // The bolts pry on whichever T-stub they clamp: they take no prying only
  // where every T-stub of both sides fails by its bolts first (mode 3 of EN
  // 1993-1-8 Table 6.2), or develops none; a plate whose flexure was never
  // checked may be flexible, and a part no check works out pries.
  r.IsStiffBasePlate = in.plateFlexureChecked && r.EndPlateTStub.boltsFirst && [&] {
    switch (in.clamped) {
      case ConnectBoltInput::Clamped::ColumnFlange: return r.ColumnFlangeTStub.boltsFirst;
      case ConnectBoltInput::Clamped::ColumnEndPlate: return r.ColumnEndPlateTStub.boltsFirst;
      case ConnectBoltInput::Clamped::Unknown: break;
    }
    return false;
  }();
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
  // What the ratio took, for the page to close with its own numbers.
  r.PryingFactor = f;
  r.BoltGroupTension = T;
  r.BoltsInTension = n;
  r.BoltTensionCapacity = ntf;
  r.BoltLeverDepth = r.BoltLever = 0;
  if (T > 0 && std::fabs(T - (in.M < 0 ? -r.ColumnFlangeTensLoad_NTF : r.ColumnFlangeTensLoad_NTF)) > 1e-6) {
    r.BoltLeverDepth = dp;
    r.BoltLever = G->boltCountType() == bct_TwoInside ? L - G->offSet() : L;
  }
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

bool ConnectFrictionGroup(const BoltDataClass* b) {
  return b && b->bolt() && b->boltGroup() && b->boltGroup()->boltGrade() &&
         b->boltGroup()->boltGrade()->boltingType() == bt_TF;
}

namespace {

// One friction group's slip ratio written to the record (the largest so
// far) with its line; false when Nti is not known for its size.
bool GroupSlip(const BoltDataClass* g, double shear, double tension, int interfaces,
               ZoziRuvururCalculationRecordClass* record, bool lines, const QString& name) {
  auto& r = record->recordData;
  const double ratio = BoltSlipRatio(Diameter(g), g->bolt()->holeOversize(), shear, tension, interfaces);
  if (ratio < 0) return false;
  r.BoltSlip = std::max(r.BoltSlip, ratio);
  if (lines) {
    const double Nti = BoltInstallationTension(Diameter(g));
    record->CreateAndAddResultInfo(
        crt_BoltShear, name + QStringLiteral(" friction bolts (Cl 9.3.3): ") + Fmt(2, 1, shear / 1000, 10) +
                           QStringLiteral(" kN a bolt on ") + QString::number(interfaces) +
                           QStringLiteral(" interface") + (interfaces > 1 ? QStringLiteral("s") : QString()) +
                           QStringLiteral(", Nti = ") + Fmt(0, Nti / 1000) +
                           QStringLiteral(" kN, PhiVsf = 0.7 x 0.35 x nei x Nti x kh") +
                           (tension > 0 ? QStringLiteral(", tension ") + Fmt(2, 1, tension / 1000, 10) +
                                              QStringLiteral(" kN on 0.7 Nti")
                                        : QString()) +
                           QStringLiteral(": slip f/F = ") + Fmt(2, 1, ratio, 2));
  }
  return true;
}

}  // namespace

void CheckConnectBoltSlip(const ConnectBoltInput& in, ZoziRuvururCalculationRecordClass* record,
                          ConnectResultTypeSet resultType) {
  auto& r = record->recordData;
  r.BoltSlip = 0;
  r.BoltSlipChecked = false;
  if (in.simpleCircular) return;
  const BoltDataClass* S = ShearGroup(in);
  if (!ConnectFrictionGroup(S)) {
    r.BoltSlipChecked = true;
    return;
  }
  const int n = S->numberOfBolts();
  if (n <= 0) return;
  // The tension the group carries as well: its own when it is the tension
  // group, the bolt tension check's force a bolt.
  const BoltDataClass* T = in.M < 0 ? in.bottom : in.top;
  const double tension = S == T ? r.BoltTension * BoltTensionCapacity(S) : 0.0;
  r.BoltSlipChecked = GroupSlip(S, std::fabs(in.V) * 1000 / n, tension, 1, record, resultType == crt_BoltShear,
                                QStringLiteral("Shear group"));
}

namespace {

using CleatGroup = ConnectCleatBolts;

// The largest bolt force of the group under V (N) acting e (mm) from its
// centroid, by the elastic method: V/n down, and V e r / Ip about the
// centroid. A single bolt, or a group with no polar moment, takes V/n.
double EccentricBoltForce(const CleatGroup& g, double V, double e) {
  const int n = g.count();
  double Ip = 0;
  for (int i = 0; i < g.rows; ++i)
    for (int k = 0; k < g.cols; ++k) {
      const double x = (k - (g.cols - 1) / 2.0) * g.gauge, y = (i - (g.rows - 1) / 2.0) * g.pitch;
      Ip += x * x + y * y;
    }
  const double direct = ConnectDivide(std::fabs(V), n, "cleat bolt count");
  if (Ip <= 1e-9) return direct;
  double worst = 0;
  for (int i = 0; i < g.rows; ++i)
    for (int k = 0; k < g.cols; ++k) {
      const double x = (k - (g.cols - 1) / 2.0) * g.gauge, y = (i - (g.rows - 1) / 2.0) * g.pitch;
      const double m = std::fabs(V) * e / Ip;
      worst = std::max(worst, std::hypot(direct + m * std::fabs(x), m * y));
    }
  return worst;
}

// ae of the cleat leg: the lowest row to the cleat's bottom end under a
// downward shear (the top row to its top end under an upward one), or the
// next row, plus df/2.
double CleatEndDistance(const CleatGroup& g, double cleatLength, double V) {
  const double last = g.top + std::max(0, g.rows - 1) * g.pitch;
  double clear = V >= 0 ? cleatLength - last - g.dh / 2 : g.top - g.dh / 2;
  if (g.rows > 1) clear = std::min(clear, g.pitch - g.dh);
  return std::max(0.0, clear + g.df / 2);
}

struct CleatSide {
  double shear = 0, bearing = 0, force = 0, capacity = 0;
};

// One leg's bolts: the largest bolt force on its planes, and its bearing on
// each ply (a ply of a cleat takes its share of the bolt's force).
CleatSide CheckCleatSide(const CleatGroup& g, double force, int planes, const std::vector<ConnectBearingPly>& plies,
                         const std::vector<double>& shares) {
  CleatSide s;
  s.force = force;
  s.capacity = planes * BoltShearCapacity(g.b);
  s.shear = ConnectDivide(force, s.capacity, "cleat bolt shear capacity");
  for (size_t i = 0; i < plies.size(); ++i) {
    const ConnectBearingPly& p = plies[i];
    const double ae = p.ae < 0 ? 3.2 * g.df : p.ae;
    s.bearing = std::max(s.bearing, ConnectDivide(force * shares[i], PlyBearingCapacity(g.df, p.tp, p.fup, ae),
                                                  "ply bearing capacity"));
  }
  return s;
}

}  // namespace

bool CheckConnectCleatBolts(const ZoziRuvururMemberClass* member, const ZoziRuvururJointClass* joint,
                            ZoziRuvururCalculationRecordClass* record, ConnectResultTypeSet resultType) {
  auto& r = record->recordData;
  const CleatSteelDataClass* cleat = joint->cleatSteelData();
  const bool simple = joint->jointType() == jt_Simple;
  const int cleats = (cleat->applyLeftSide() ? 1 : 0) + (cleat->applyRightSide() ? 1 : 0);
  const double V = r.DesignShear;  // N
  const ConnectSection leg = ConnectSectionOf(cleat);
  const ConnectSection column = ConnectSectionOf(member->columnSteelDataToApply());
  const ConnectSection rafter = ConnectSectionOf(joint->rafterSteelDataToApply());
  const CleatGroup col = ConnectCleatBoltsOf(joint->boltTopData()), raf = ConnectCleatBoltsOf(joint->boltBottomData());
  const bool columnBolts = !cleat->weldToColumn(), rafterBolts = !simple && !cleat->weldToRafter();
  auto usable = [](const CleatGroup& g) { return g.count() > 0 && g.df > 0 && BoltShearCapacity(g.b) > 0; };
  if (cleats <= 0 || (columnBolts && !usable(col)) || (rafterBolts && !usable(raf))) return false;
  r.BoltShear = r.BoltBearing = r.CleatColumnBoltShear = r.CleatColumnBoltBearing = r.CleatLegShear = 0;
  r.BoltBearingNotChecked = false;
  r.TopBoltInTension = r.BottomBoltInTension = false;
  const bool lines = resultType == crt_BoltShear || resultType == crt_BoltBearing;
  auto line = [&](const QString& x) { record->CreateAndAddResultInfo(resultType, x); };
  if (lines) line(QStringLiteral("Cleat Bolt Check (") + QString::number(cleats) + QStringLiteral(" cleat") +
                  (cleats > 1 ? QStringLiteral("s") : QString()) + QStringLiteral(")\r\n"));
  CleatSide c, f;
  if (columnBolts) {
    // Each cleat's column leg holds its own rows and columns, one plane a bolt.
    const int n = cleats * col.count();
    const double force = ConnectDivide(std::fabs(V), n, "cleat bolt count");
    const bool onFlange = joint->jointType() == jt_Flange;
    // The column holds these bolts while the rafter pulls the cleat the way
    // of the shear: the cleat bears towards its other end.
    std::vector<ConnectBearingPly> plies{
        SectionPly(QStringLiteral("Cleat"), leg.tf, leg, CleatEndDistance(col, cleat->cleatLength(), -V))};
    std::vector<double> shares{1.0};
    if (column.isSet) {
      plies.push_back(SectionPly(onFlange ? QStringLiteral("Column flange") : QStringLiteral("Column web"),
                                 onFlange ? column.tf : column.tw, column, -1));
      // Bolts through a column web hold a cleat each side.
      shares.push_back(!onFlange && cleats > 1 ? 2.0 : 1.0);
    }
    c = CheckCleatSide(col, force, 1, plies, shares);
    if (simple) {
      r.BoltShear = c.shear;
      r.BoltBearing = c.bearing;
    } else {
      r.CleatColumnBoltShear = c.shear;
      r.CleatColumnBoltBearing = c.bearing;
    }
    if (lines) {
      line(QStringLiteral("Column side: ") + QString::number(n) + QStringLiteral(" bolts of ") + Fmt(0, col.df) +
           QStringLiteral(" mm, ") + Fmt(2, 1, force / 1000, 10) + QStringLiteral(" kN a bolt on PhiVf = ") +
           Fmt(2, 1, c.capacity / 1000, 100) + QStringLiteral(" kN: f/F = ") + Fmt(2, 1, c.shear, 2));
      line(QStringLiteral("Column side ply bearing f/F = ") + Fmt(2, 1, c.bearing, 2));
    }
  }
  if (rafterBolts) {
    // The rafter's group hangs the rafter off the cleat: its centroid lies
    // e from the column face, where the cleat takes the reaction.
    const double e = raf.side + raf.centroidFromFirst();
    const double force = EccentricBoltForce(raf, V, e);
    std::vector<ConnectBearingPly> plies{
        SectionPly(QStringLiteral("Cleat"), leg.tf, leg, CleatEndDistance(raf, cleat->cleatLength(), V))};
    std::vector<double> shares{1.0 / cleats};
    if (rafter.isSet) {
      plies.push_back(SectionPly(QStringLiteral("Rafter web"), rafter.tw, rafter, -1));
      shares.push_back(1.0);
    }
    f = CheckCleatSide(raf, force, cleats, plies, shares);
    r.BoltShear = f.shear;
    r.BoltBearing = f.bearing;
    if (lines) {
      line(QStringLiteral("Rafter side: ") + QString::number(raf.count()) + QStringLiteral(" bolts of ") +
           Fmt(0, raf.df) + QStringLiteral(" mm in ") + QString::number(cleats) + QStringLiteral(" shear plane") +
           (cleats > 1 ? QStringLiteral("s") : QString()) + QStringLiteral(", eccentricity e = ") + Fmt(1, e) +
           QStringLiteral(" mm (Cl 9.4.1)"));
      line(QStringLiteral("Largest bolt force ") + Fmt(2, 1, force / 1000, 10) + QStringLiteral(" kN on PhiVf = ") +
           Fmt(2, 1, f.capacity / 1000, 100) + QStringLiteral(" kN: f/F = ") + Fmt(2, 1, f.shear, 2));
      line(QStringLiteral("Rafter side ply bearing f/F = ") + Fmt(2, 1, f.bearing, 2));
    }
  }
  // Friction bolts of either leg must not slip: one interface a column bolt,
  // one a cleat for the rafter's.
  r.BoltSlip = 0;
  r.BoltSlipChecked = true;
  if (columnBolts && ConnectFrictionGroup(col.b))
    r.BoltSlipChecked = GroupSlip(col.b, c.force, 0, 1, record, resultType == crt_BoltShear, QStringLiteral("Column side")) && r.BoltSlipChecked;
  if (rafterBolts && ConnectFrictionGroup(raf.b))
    r.BoltSlipChecked =
        GroupSlip(raf.b, f.force, 0, cleats, record, resultType == crt_BoltShear, QStringLiteral("Rafter side")) && r.BoltSlipChecked;
  // Each cleat's leg across its length in shear yield (Cl 5.11.4), its share
  // of the shear.
  const double legCapacity = PlateShearYieldCapacity(leg.fy, cleat->cleatLength(), leg.tf);
  r.CleatLegShear = ConnectDivide(std::fabs(V) / cleats, legCapacity, "cleat leg shear capacity");
  if (lines) {
    line(QStringLiteral("Cleat leg shear yield: 0.9 x 0.6 x ") + Fmt(0, leg.fy) + QStringLiteral(" x ") +
         Fmt(0, cleat->cleatLength()) + QStringLiteral(" x ") + Fmt(1, leg.tf) + QStringLiteral(" = ") +
         Fmt(2, 1, legCapacity / 1000, 100) + QStringLiteral(" kN: f/F = ") + Fmt(2, 1, r.CleatLegShear, 2));
    line(QStringLiteral("\r\nResulting stress ratio f/F = ") +
         Fmt(2, 1, std::max({c.shear, c.bearing, f.shear, f.bearing, r.CleatLegShear}), 2));
  }
  return true;
}
