#include "ConnectPlateChecks.h"

#include <algorithm>
#include <cmath>

#include "BoltBottomData.h"
#include "BoltTopData.h"
#include "CapPlateColumnData.h"
#include "CapPlateRafterData.h"
#include "ColumnEndPlateData.h"
#include "ColumnSteelData.h"
#include "ConnectCapacities.h"
#include "ConnectDesignGuard.h"
#include "ConnectDesignSupport.h"
#include "RafterCapPlateData.h"
#include "RafterEndPlateData.h"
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

// The yield-line patterns of the bolt pair on a plate's extension, as
// effective lengths of a T-stub whose capacity is leff tp^2 fyp / mx (EN
// 1993-1-8 Table 6.6, the row outside the tension flange): circular 2 pi mx,
// pi mx + g, pi mx + 2e; non-circular 4 mx + 1.25 ex, e + 2 mx + 0.625 ex,
// 0.5 bp, 0.5 g + 2 mx + 0.625 ex. mx is the form's own lever, ex the row's
// end distance, e its side distance, g the gauge, bp the plate width.
struct ExtensionRow {
  double mx = 0, ex = 0, e = 0, g = 0, bp = 0;
  double lengths[7] = {};
  int governing = 5;  // 0.5 bp: the full-width form
  double leff() const { return lengths[governing]; }
};

const char* const kExtensionPatterns[7] = {"2 pi mx",          "pi mx + g",   "pi mx + 2e",
                                           "4mx + 1.25ex",     "e + 2mx + 0.625ex", "0.5bp",
                                           "0.5g + 2mx + 0.625ex"};

ExtensionRow ExtensionRowOf(double mx, double ex, double g, double bp) {
  ExtensionRow x;
  x.mx = mx;
  x.ex = std::max(ex, 0.0);
  x.g = g;
  x.bp = bp;
  x.e = std::max((bp - g) / 2, 0.0);
  const double l[7] = {2 * M_PI * mx,       M_PI * mx + g,       M_PI * mx + 2 * x.e,       4 * mx + 1.25 * x.ex,
                       x.e + 2 * mx + 0.625 * x.ex, 0.5 * bp, 0.5 * g + 2 * mx + 0.625 * x.ex};
  std::copy(l, l + 7, x.lengths);
  for (int i = 0; i < 7; ++i)
    if (l[i] < x.lengths[x.governing]) x.governing = i;
  return x;
}

// A pair of bolts in the extension, beyond the flange: the patterns hold.
// A centre bolt beside the pair is taken to add nothing.
bool PairOutside(BoltCountTypeSet t) {
  return t == bct_TwoOutside || t == bct_Three || t == bct_Four || t == bct_Five;
}

// The bolts of a tension group its plate's form counts: a centre bolt
// beside a pair adds nothing.
int CountedBolts(BoltCountTypeSet t) {
  switch (t) {
    case bct_One:
      return 1;
    case bct_TwoOutside:
    case bct_TwoInside:
    case bct_Three:
      return 2;
    case bct_Four:
    case bct_Five:
      return 4;
    default:
      return 0;
  }
}

// A circular fan around a bolt is a mechanism whatever its radius: hinges
// of mp = fyp tp^2 / 4 both ways collapse at 2 pi (mp + mp) = pi fyp tp^2.
// No pattern of the plate carries more than the fans of its bolts.
double FanCapacity(double fyp, double tp, int bolts) { return 0.9 * M_PI * fyp * tp * tp * bolts; }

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
  const BoltDataClass* G = r.DesignMoment > 0 ? static_cast<const BoltDataClass*>(joint->boltTopData())
                                              : static_cast<const BoltDataClass*>(joint->boltBottomData());
  if (!G->bolt()) return;
  const double w = P->width(), tp = P->thickness(), fyp = P->yieldStress(), d = G->bolt()->diameter();
  double e = G->offSet() - d / 2;
  // Each bolt row beside the flange gives the plate two yield lines,
  // 2 x 0.9 fyp w tp^2 / 4 over e; rows on both sides of the flange (four or
  // five bolts) carry the force twice over. Bolts set beside the flange
  // (e <= 0) lever across to the plate's side edge on the same yield lines.
  const BoltCountTypeSet t = G->boltCountType();
  const bool bothSides = t == bct_Four || t == bct_Five;
  const double factor = bothSides ? 0.9 : 0.45;  // printed with the capacity
  // The width the yield lines run: less one hole where they cross the bolts.
  double width = w;
  const bool extension = e > 0 && PairOutside(t);
  if (e <= 0) {
    e = (w - G->gauge()) / 2;
    width = w - d;
  }
  // A gauge as wide as the plate leaves no lever: that holds the joint, never
  // a capacity of the wrong sign.
  double C = ConnectDivide(factor * fyp * width * tp * tp, e > 0 ? e : 0, "end plate lever");
  // The extension's pair may yield on a shorter pattern than the full width:
  // the least one holds. The row inside the flange keeps its full width or
  // its own two fans, 2 pi mx, the shorter.
  // The alpha m pattern beside the flange (EN 1993-1-8 Fig. 6.11) is not taken: its chart is not at hand.
  const double ex = r.DesignMoment > 0 ? P->plateData.TopEndEdgeDistance : P->plateData.BottomEndEdgeDistance;
  const ExtensionRow row = ExtensionRowOf(e, ex, G->gauge(), width);
  const double inside = bothSides ? std::min(0.5 * width, row.lengths[0]) : 0;
  if (extension && row.governing != 5)
    C = std::min(C, ConnectDivide(0.9 * fyp * (row.leff() + inside) * tp * tp, e, "end plate lever"));
  const int counted = CountedBolts(t);
  const double fans = FanCapacity(fyp, tp, counted);
  const double form = C;
  // Where the circle already governs the fans only equal it.
  const bool fansGovern = counted > 0 && fans < C * (1 - 1e-9);
  if (fansGovern) C = fans;
  ratio = std::fabs(ConnectDivide(r.ColumnFlangeTensLoad_NTF, C, "end plate flexure capacity"));
  if (resultType != crt_EndPlateFlexure) return;
  auto line = [&](const QString& x) { record->CreateAndAddResultInfo(crt_EndPlateFlexure, x); };
  line(columnPlate ? QStringLiteral("Column End Plate Flexure Capacity :\r\n") : QStringLiteral("End Plate Flexure Capacity :\r\n"));
  line(PlateLine(P));
  line(QStringLiteral("Yield Stress  =  ") + QString::number(P->yieldStress()) + QStringLiteral(" Mpa"));
  line(QStringLiteral("Applied Load N =  ") + Fmt(0, std::fabs(r.ColumnFlangeTensLoad_NTF) / 1000) + QStringLiteral(" kN"));
  if (extension) {
    line(QStringLiteral("Extension bolt row: mx = ") + Fmt(2, 1, row.mx, 10) + QStringLiteral(" mm, ex = ") +
         Fmt(2, 1, row.ex, 10) + QStringLiteral(" mm, e = ") + Fmt(2, 1, row.e, 10) + QStringLiteral(" mm, g = ") +
         Fmt(2, 1, row.g, 10) + QStringLiteral(" mm, bp = ") + Fmt(2, 1, row.bp, 10) + QStringLiteral(" mm"));
    QString l = QStringLiteral("Yield line effective length = min(");
    for (int i = 0; i < 7; ++i)
      l += (i ? QStringLiteral(", ") : QString()) + QString::fromLatin1(kExtensionPatterns[i]) + QStringLiteral(" = ") +
           Fmt(2, 1, row.lengths[i], 10);
    line(l + QStringLiteral(") = ") + Fmt(2, 1, row.leff(), 10) + QStringLiteral(" mm: ") +
         QString::fromLatin1(kExtensionPatterns[row.governing]) + QStringLiteral(" governs"));
    if (bothSides)
      line(QStringLiteral("Inner bolt row: leff = min(0.5bp = ") + Fmt(2, 1, 0.5 * width, 10) +
           QStringLiteral(", 2 pi mx = ") + Fmt(2, 1, row.lengths[0], 10) + QStringLiteral(") = ") +
           Fmt(2, 1, inside, 10) + QStringLiteral(" mm"));
  }
  QString a = QStringLiteral("Allowable capacity = ");
  if (extension && row.governing != 5) {
    a += QStringLiteral("0.9 * ") +
         (bothSides ? QStringLiteral("(") + Fmt(2, 1, row.leff(), 10) + QStringLiteral(" + ") + Fmt(2, 1, inside, 10) +
                          QStringLiteral(")")
                    : Fmt(2, 1, row.leff(), 10)) +
         QStringLiteral(" * ") + Fmt(2, 1, tp, 10) + QStringLiteral("^2 * ") + Fmt(0, fyp) + QStringLiteral(" / (") +
         Fmt(2, 1, e, 10) + QStringLiteral("*1000) = ") + Fmt(0, form / 1000) + QStringLiteral(" kN");
  } else {
    a += QString::number(factor) + QStringLiteral(" * ") + Fmt(2, 1, width, 10) + QStringLiteral(" * ") +
         Fmt(2, 1, tp, 10) + QStringLiteral("^2 * ");
    if (e > 0)
      a += Fmt(0, fyp) + QStringLiteral(" / (") + Fmt(2, 1, e, 10) + QStringLiteral("*1000) = ") +
           Fmt(0, form / 1000) + QStringLiteral(" kN");
  }
  line(a);
  if (fansGovern)
    line(QStringLiteral("Circular fans: 0.9 * pi * ") + QString::number(counted) +
         (counted == 1 ? QStringLiteral(" bolt * ") : QStringLiteral(" bolts * ")) + Fmt(2, 1, tp, 10) +
         QStringLiteral("^2 * ") + Fmt(0, fyp) + QStringLiteral(" /1000 = ") + Fmt(0, C / 1000) +
         QStringLiteral(" kN governs"));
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
