#include "ConnectPlateChecks.h"

#include <algorithm>
#include <cmath>

#include "BoltBottomData.h"
#include "BoltTopData.h"
#include "CapPlateColumnData.h"
#include "CapPlateRafterData.h"
#include "ColumnEndPlateData.h"
#include "ColumnSteelData.h"
#include "ConnectBasePlateCheck.h"
#include "ConnectCapacities.h"
#include "ConnectDesignGuard.h"
#include "ConnectDesignSupport.h"
#include "ConnectYieldLineForms.h"
#include "RafterCapPlateData.h"
#include "RafterEndPlateData.h"
#include "RafterHaunchSteelData.h"
#include "ColumnHaunchSteelData.h"
#include "RafterSteelData.h"
#include "VeskBolt.h"
#include "VeskWeld.h"
#include "WeldData.h"
#include "ZoziRuvururCalculationRecord.h"
#include "ZoziRuvururMember.h"

namespace {

const EndPlateDataClass* PlateOf(const ZoziRuvururJointClass* joint, bool columnPlate) {
  if (columnPlate || joint->jointType() == jt_Simple) return joint->columnEndPlateData();
  return joint->rafterEndPlateData();
}

QString PlateLine(const EndPlateDataClass* p) {
  return QStringLiteral("End Plate Width = ") + Fmt(0, p->width()) + QStringLiteral("mm & Thickness = ") +
         Fmt(0, p->thickness()) + QStringLiteral("mm") + QStringLiteral(" => CSA = ") +
         Fmt(0, double(p->thickness()) * p->width()) + QStringLiteral(" mm^2");
}

struct CapSide {
  double weld = 0, bolts = 0, bearing = 0;  // ratios
  bool bolted = false;
};

// The bolts of a side hold the cap plate back from the other side: each
// bears towards the plate's end on its own side, first row at the top
// offset, the next rows a bolt spacing on (Cl 9.3.2.4); the member's flange
// runs on. Both plies take the force of one bolt.
double CapSideBearing(const BoltDataClass* b, double perBolt, double tc, double fuc, double tfMember,
                      double fuMember) {
  const double df = b->bolt()->diameter(), dh = df + b->bolt()->holeOversize();
  double clear = b->topOffSet() - dh / 2;
  if (b->numberOfRow() > 1) clear = std::min(clear, b->boltSpacing() - dh);
  double ratio = ConnectDivide(perBolt, PlyBearingCapacity(df, tc, fuc, clear + df / 2), "cap plate bearing capacity");
  if (tfMember > 0)
    ratio = std::max(ratio, ConnectDivide(perBolt, PlyBearingCapacity(df, tfMember, fuMember, 3.2 * df),
                                          "flange bearing capacity"));
  return ratio;
}

// One side of the cap plate: its fillet weld along both lengths and the
// width, or its bolts in shear (phi Vf) and bearing.
CapSide CheckCapSide(const CapPlateDataClass* side, double wc, double F, const RafterCapPlateDataClass* cap,
                     const ConnectSection& member) {
  CapSide s;
  if (side->weldTo()) {
    const WeldDataClass* wd = side->weldData();
    const VeskWeldClass* w = wd->weld();
    const double run = 2.0 * side->plateLength() + wc;
    const double cap = run * FilletWeldCapacityPerMm(WeldCapacityFactor(w), w ? w->tensileStress() : 0, wd->size());
    s.weld = std::fabs(ConnectDivide(F, cap, "cap plate weld capacity"));
  } else {
    s.bolted = true;
    const BoltDataClass* b = side->boltData();
    const double n = double(b->numberOfRow()) * b->numberOfColumn();
    s.bolts = std::fabs(ConnectDivide(F, n * BoltShearCapacity(b), "cap plate bolt capacity"));
    if (b->bolt()) {
      const double fu = member.fu > 0 ? member.fu : member.fy;
      s.bearing = CapSideBearing(b, std::fabs(ConnectDivide(F, n, "cap plate bolt count")), cap->thickness(),
                                 cap->tensileStrength(), member.tf, fu);
    }
  }
  return s;
}

// EN 1993-1-8's levers start at a fillet's toe, 0.8 a sqrt 2 from the face:
// 0.8 of its leg; a butt weld's, or a weld not applied, at the face.
double WeldToe(const WeldDataClass* w, bool applied) {
  if (!w || !applied || !w->weld() || w->weld()->style() != wst_Fillet) return 0;
  return 0.8 * w->size();
}

// What the plate closes beside the group: the web's thickness and the toes
// of the flange's and the web's welds to the plate. A haunch's flange beside
// the group has welds of its own: the levers then take the faces.
struct PlateMember {
  double tw = 0, flangeToe = 0, webToe = 0;
};

PlateMember PlateMemberOf(const ZoziRuvururJointClass* joint, bool columnPlate, bool bottom) {
  PlateMember p;
  if (columnPlate || joint->jointType() == jt_Simple) {
    const ZoziRuvururMemberClass* m = joint->owningMember();
    if (!m || (joint->jointType() != jt_Simple && joint->columnHaunchSteelData()->applyHaunch() &&
               joint->columnHaunchSteelData()->endDepth() > 0))
      return p;
    // The column's welds are the member's; each joint applies them or not.
    const ConnectCommonSteelDataClass* steel = m->columnSteelData();
    p.tw = ConnectSectionOf(m->columnSteelDataToApply()).tw;
    p.flangeToe = WeldToe(steel->flangeWeldData(), joint->toApplyColFlangeWeld());
    p.webToe = WeldToe(steel->webWeldData(), joint->toApplyColWebWeld());
    return p;
  }
  const RafterHaunchSteelDataClass* h = joint->rafterHaunchSteelData();
  if (h->applyHaunch() && h->endDepth() > 0 && h->applyBottom() == bottom) return p;
  const ConnectCommonSteelDataClass* steel = joint->rafterSteelData();
  p.tw = ConnectSectionOf(joint->rafterSteelDataToApply()).tw;
  p.flangeToe = WeldToe(steel->flangeWeldData(), steel->flangeWeldData()->toApply());
  p.webToe = WeldToe(steel->webWeldData(), steel->webWeldData()->toApply());
  return p;
}

double HoleRow(const CapPlateDataClass* side) {
  const BoltDataClass* b = side->boltData();
  return b->bolt() ? b->numberOfRow() * (b->bolt()->diameter() + b->bolt()->holeOversize()) : 0;
}

}  // namespace

void CheckConnectEndPlateFlexure(const ZoziRuvururJointClass* joint, ZoziRuvururCalculationRecordClass* record,
                                 ConnectResultTypeSet resultType, bool columnPlate) {
  auto& r = record->recordData;
  const EndPlateDataClass* P = PlateOf(joint, columnPlate);
  double& ratio = columnPlate ? r.ColumnEndPlateFlexure : r.EndPlateFlexure;
  bool& notChecked = columnPlate ? r.ColumnEndPlateFlexureNotChecked : r.EndPlateFlexureNotChecked;
  const bool bottom = !(r.DesignMoment > 0);
  const BoltDataClass* G = bottom ? static_cast<const BoltDataClass*>(joint->boltBottomData())
                                  : static_cast<const BoltDataClass*>(joint->boltTopData());
  if (!G->bolt()) return;
  const BoltCountTypeSet t = G->boltCountType();
  // The plate's T-stubs (EN 1993-1-8 Table 6.6): the pair outside the
  // tension flange, mx from the flange weld's toe, and the pair inside it,
  // m from the web weld's toe; a centre bolt beside a pair adds nothing.
  const bool outerRow = t != bct_None && t != bct_TwoInside;
  const bool innerRow = t == bct_TwoInside || t == bct_Four || t == bct_Five;
  if (!outerRow && !innerRow) return;
  const bool lone = t == bct_One;
  const double w = P->width(), tp = P->thickness(), fyp = P->yieldStress(), d = G->bolt()->diameter();
  const double g = G->gauge(), offset = G->offSet();
  const PlateMember pm = PlateMemberOf(joint, columnPlate, bottom);
  const double mx = offset - pm.flangeToe;
  const double m1 = (g - pm.tw) / 2 - pm.webToe;
  const double e = lone ? w / 2 : (w - g) / 2;
  const double ex = bottom ? P->plateData.BottomEndEdgeDistance : P->plateData.TopEndEdgeDistance;
  std::uint32_t outside = 0;
  // Bolts at most half a bolt from the flange stand beside it, where no
  // published pattern holds.
  if (offset - d / 2 <= 0) outside |= cnm_EndPlateBeside;
  if (!(mx > 0) || (innerRow && !(m1 > 0))) outside |= cnm_EndPlateLever;
  if (!(e > 0) || (outerRow && !(ex > 0))) outside |= cnm_EndPlateEdge;
  ratio = 0;
  notChecked = outside != 0;
  r.ChecksNotMade |= outside;
  ConnectTStubTaken& taken = columnPlate ? r.ColumnEndPlateTStub : r.EndPlateTStub;
  taken = ConnectTStubTaken{};
  // The rows' T-stubs side by side, each at the least of Table 6.2's modes,
  // the bolts' phi Ntf their Ft,Rd.
  ConnectTStubLengths rows;
  const ConnectTStubPlate plate{tp, fyp, BoltTensionCapacity(G)};
  ConnectTStubResult C;
  if (!outside) {
    rows.patterns.append(QList<ConnectTStubPart>{});
    const auto add = [&](const ConnectTStubLengths& row) {
      rows.patterns[0] += row.patterns.value(0);
      rows.lines += row.lines;
    };
    if (outerRow) add(ConnectExtensionRow(mx, ex, e, g, w, lone));
    if (innerRow) add(ConnectInnerRow(m1, e));
    // A base plate on concrete takes no prying for its own thickness (EN
    // 1993-1-8 6.2.6.11 (2)): mode 1-2, 2 Mpl,1 / m, and its bolts' mode 3;
    // the anchors keep their prying.
    if (joint->jointType() == jt_Simple && ConnectSupportIsConcrete(joint->suppMaterialType()))
      for (ConnectTStubPart& part : rows.patterns[0]) part.noPrying = true;
    C = ConnectTStubResistance(rows, plate);
    // The force on the group's side, as its bolts take it; at or below 0 the
    // plate bears there and no T-stub is pulled.
    const double T = (r.DesignMoment < 0 ? -r.ColumnFlangeTensLoad_NTF : r.ColumnFlangeTensLoad_NTF) / 1000;
    ratio = T > 0 ? ConnectDivide(T, C.capacity, "end plate flexure capacity") : 0.0;
    taken = ConnectTStubTakenOf(rows, C, ttb_TStub, C.capacity);
  }
  if (resultType != crt_EndPlateFlexure) return;
  auto line = [&](const QString& x) { record->CreateAndAddResultInfo(crt_EndPlateFlexure, x); };
  line(columnPlate ? QStringLiteral("Column End Plate Flexure Capacity :\r\n") : QStringLiteral("End Plate Flexure Capacity :\r\n"));
  line(PlateLine(P));
  line(QStringLiteral("Yield Stress  =  ") + QString::number(P->yieldStress()) + QStringLiteral(" Mpa"));
  line(QStringLiteral("Applied Load N =  ") + Fmt(0, std::fabs(r.ColumnFlangeTensLoad_NTF) / 1000) + QStringLiteral(" kN"));
  QString levers = QStringLiteral("T-stub levers from the welds' toes (EN 1993-1-8 Table 6.6): mx = offset - 0.8 sf = ") +
                   Fmt(1, offset) + QStringLiteral(" - ") + Fmt(2, pm.flangeToe) + QStringLiteral(" = ") + Fmt(2, mx) +
                   QStringLiteral(" mm");
  if (innerRow)
    levers += QStringLiteral(", m = (g - tw)/2 - 0.8 sw = (") + Fmt(1, g) + QStringLiteral(" - ") + Fmt(1, pm.tw) +
              QStringLiteral(")/2 - ") + Fmt(2, pm.webToe) + QStringLiteral(" = ") + Fmt(2, m1) + QStringLiteral(" mm");
  levers += QStringLiteral(", e = ") + Fmt(2, e) + QStringLiteral(" mm");
  if (outerRow) levers += QStringLiteral(", ex = ") + Fmt(2, ex) + QStringLiteral(" mm");
  line(levers);
  if (outside) {
    for (const QString& name : ConnectChecksNotMadeNames(outside)) line(QStringLiteral("Not checked: ") + name);
    return;
  }
  if (outerRow)
    line(QStringLiteral("Extension bolt row: g = ") + Fmt(2, 1, g, 10) + QStringLiteral(" mm, bp = ") + Fmt(2, 1, w, 10) +
         QStringLiteral(" mm"));
  for (const QString& x : rows.lines) line(x);
  line(QStringLiteral("Modes (EN 1993-1-8 Table 6.2): 0.9 fy tp^2 = 0.9 * ") + Fmt(0, fyp) + QStringLiteral(" * ") +
       Fmt(2, 1, tp, 10) + QStringLiteral("^2, Ft,Rd = PhiNtf = ") + Fmt(2, plate.Ft / 1000) +
       QStringLiteral(" kN a bolt; n = min(ex, 1.25 mx) outside the flange, min(e, 1.25 m) inside it"));
  for (const QString& x : ConnectTStubModeLines(rows, plate)) line(x);
  line(QStringLiteral("Allowable capacity = ") + Fmt(1, C.capacity) + QStringLiteral(" kN"));
  line(QStringLiteral("\r\nResulting stress ratio f/F = ") + Fmt(2, 1, ratio, 10));
}

void CheckConnectEndPlateShear(const ZoziRuvururJointClass* joint, ZoziRuvururCalculationRecordClass* record,
                               ConnectResultTypeSet resultType, bool columnPlate) {
  auto& r = record->recordData;
  const EndPlateDataClass* P = PlateOf(joint, columnPlate);
  double& ratio = columnPlate ? r.ColumnEndPlateShear : r.EndPlateShear;
  const double C = PlateShearYieldCapacity(P->yieldStress(), P->width(), P->thickness());
  ratio = std::fabs(ConnectDivide(r.ColumnFlangeTensLoad_NTF, C, "end plate shear capacity"));
  if (resultType != crt_EndPlateShear) return;
  auto line = [&](const QString& x) { record->CreateAndAddResultInfo(crt_EndPlateShear, x); };
  line(columnPlate ? QStringLiteral("Column End Plate Shear Capacity :\r\n") : QStringLiteral("End Plate Shear Capacity :\r\n"));
  line(PlateLine(P));
  line(QStringLiteral("Yield Stress  =  ") + QString::number(P->yieldStress()) + QStringLiteral(" Mpa"));
  line(QStringLiteral("Applied Shear  Ns =  ") + Fmt(0, std::fabs(r.ColumnFlangeTensLoad_NTF) / 1000) + QStringLiteral(" kN"));
  line(QStringLiteral("Allowable shear capacity = 0.9 * 0.6 * ") + Fmt(0, double(P->width()) * P->thickness()) +
       QStringLiteral(" * ") + Fmt(0, P->yieldStress()) + QStringLiteral(" /1000 = ") + Fmt(0, C / 1000) +
       QStringLiteral(" kN"));
  line(QStringLiteral("\r\nResulting stress ratio f/F = ") + Fmt(2, 1, ratio, 10));
}

void CheckConnectCapPlateTension(const ZoziRuvururMemberClass* member, const ZoziRuvururJointClass* joint,
                                 ZoziRuvururCalculationRecordClass* record, ConnectResultTypeSet resultType) {
  auto& r = record->recordData;
  r.CapPlateTension = r.CapPlateColumnWeldShear = r.CapPlateColumnBoltShear = 0;
  r.CapPlateRafterWeldShear = r.CapPlateRafterBoltShear = r.CapPlateBearing = 0;
  if (r.DesignMoment <= 0) return;
  const RafterCapPlateDataClass* cap = joint->rafterCapPlateData();
  const CapPlateDataClass* col = cap->columnData();
  const CapPlateDataClass* raf = cap->rafterData();
  double h = col->weldTo() ? 0 : HoleRow(col);
  if (!raf->weldTo()) h = std::max(h, HoleRow(raf));
  const double wc = cap->width();
  const double Ct = cap->yieldStress() * 0.9 * (wc - h) * cap->thickness();
  const double F = r.ColumnFlangeTensLoad_NTF;
  r.CapPlateTension = std::fabs(ConnectDivide(F, Ct, "cap plate tension capacity"));
  const CapSide c = CheckCapSide(col, wc, F, cap, ConnectSection{});
  r.CapPlateColumnWeldShear = c.weld;
  r.CapPlateColumnBoltShear = c.bolts;
  const CapSide f = CheckCapSide(raf, wc, F, cap, ConnectSectionOf(joint->rafterSteelDataToApply()));
  r.CapPlateBearing = std::max(c.bearing, f.bearing);
  r.CapPlateRafterWeldShear = f.weld;
  r.CapPlateRafterBoltShear = f.bolts;
  const QString column = member->columnSteelData()->description();
  const QString rafter = joint->rafterSteelData()->description();
  const struct {
    ConnectResultTypeSet type;
    QString text;
    bool written;
  } titles[] = {
      {crt_CapPlateTension, QStringLiteral("Cap Plate Tension check\r\n"), true},
      {crt_CapPlateColumnWeldShear, column + QStringLiteral(" Weld (\r\n"), true},
      {crt_CapPlateColumnBoltShear, column + QStringLiteral(" bolts (\r\n"), true},
      {crt_CapPlateRafterWeldShear, rafter + QStringLiteral(" Weld (\r\n"), true},
      {crt_CapPlateRafterBoltShear, rafter + QStringLiteral(" bolts (\r\n"), true},
      {crt_ColumnCapBoltShear, QStringLiteral("Cap Plate bolt shear check\r\n"), c.bolted || f.bolted},
  };
  for (const auto& t : titles)
    if (t.type == resultType && t.written) record->CreateAndAddResultInfo(resultType, t.text);
}
