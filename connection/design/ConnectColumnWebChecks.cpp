#include "ConnectColumnWebChecks.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "BoltBottomData.h"
#include "BoltTopData.h"
#include "ColumnSteelData.h"
#include "ConnectCapacities.h"
#include "ConnectDesignGuard.h"
#include "ConnectYieldLineForms.h"
#include "DoublerPlateTopData.h"
#include "RafterEndPlateData.h"
#include "RafterHaunchSteelData.h"
#include "StiffenerData.h"
#include "VeskBolt.h"
#include "VeskWeld.h"
#include "WeldData.h"
#include "ZoziRuvururCalculationRecord.h"
#include "ZoziRuvururMember.h"

namespace {

constexpr double kSteelE = 200000;  // MPa, AS 4100 Cl 1.4

QString Webs(int f) { return f >= 2 ? QStringLiteral(" webs") : QStringLiteral(" web"); }

QString AppliedToLine(int f, double tw, double dw, double fyw) {
  return QStringLiteral("which is applied to ") + QString::number(f) + Webs(f) + QStringLiteral(" of ") +
         FormatBelowTen(1, tw) + QStringLiteral(" mm and ") + Fmt(0, dw) + QStringLiteral(" mm effective depth and grade of ") +
         Fmt(0, fyw) + QStringLiteral(" MPa");
}

struct WebStiffening {
  double tw = 0;  // the web, or the wall of a section without one
  int k = 2, f = 1;
  double bs = 0, ts = 0, fys = 0;
};

WebStiffening StiffeningOf(const ConnectColumnWebInput& in) {
  WebStiffening s;
  s.tw = in.C.tw != 0 ? in.C.tw : in.C.tf;
  if (in.C.isRectHollow()) {
    s.k = 1;
    s.f = 2;
    s.fys = 250;
    s.ts = 8;
    s.bs = (in.wp - in.C.B) / 2;
  } else {
    s.bs = in.bs;
    s.ts = in.ts;
    s.fys = in.fys;
  }
  return s;
}

// A tension stiffener stands on the side of the moment's tension flange:
// the top pair under M > 0, the bottom pair under M < 0.
bool TensionStiffenerOn(const ConnectColumnWebInput& in) {
  return (in.M > 0 && in.applyTopWeb) || (in.M < 0 && in.applyBottomWeb);
}

// The lever of the bolted column flange, EN 1993-1-8's m = (g - tw)/2 - 0.8
// r from the bolt to where the flange hinges beside the web's root, which
// its T-stub patterns and its own mechanism below both take.
double FlangeLever(const ConnectColumnWebInput& in) { return (in.gauge - in.C.tw) / 2 - 0.8 * in.C.r; }

// The bolted column flange's own yield lines, each half of the flange beside
// the web (a row is the pair astride the web): a line along the web's root m
// from the bolts, lines across the flange u beyond a row and p towards the
// next row or a stiffener, and diagonals from the root line's ends to the
// bolts; each region turns about its own line. A half and a row take mp ((1/u
// + 1/p)(2m + 2e - dh) + (2u + 2p - dh) / m), u = sqrt(m (m + e - dh/2)) the
// least. Two rows with no stiffener between them also yield as one group:
// the flange between them moves with the bolts and the lines between the
// rows go, mp (2 (2m + 2e - dh) / u + (4u + 2 t2 - 2 dh) / m) a half. It
// stands beside the T-stub's patterns, which leave the holes out.
struct FlangeYieldLines {
  double m = 0, e = 0, dh = 0, t2 = 0, u = 0, k = 0;  // k = 0.9 fy tf^2 / 1000: kN for a unit of work / mp
  int rows = 1;
  // A line the holes would make shorter than nothing has no length.
  double across() const { return std::max(0.0, 2 * m + 2 * e - dh); }
  // Row by row, with the lines p from each row on the inner side (kN).
  double rowByRow(double p) const {
    return k * rows / 2.0 *
           ((ConnectDivide(1, u, "flange yield line") + ConnectDivide(1, p, "flange yield line")) * across() +
            ConnectDivide(std::max(0.0, 2 * u + 2 * p - dh), m, "flange bolt lever"));
  }
  double group() const {
    return k / 2 * (2 * ConnectDivide(across(), u, "flange yield line") +
                    ConnectDivide(std::max(0.0, 4 * u + 2 * t2 - 2 * dh), m, "flange bolt lever"));
  }
  // With no stiffener the inner lines stop half way to the other row, or at u.
  double bareInner() const { return rows == 2 ? std::min(t2 / 2, u) : u; }
  // The flange with no stiffener: the rows meet half way, or yield as one.
  double bare() const { return rows == 2 ? std::min(rowByRow(bareInner()), group()) : rowByRow(u); }
  // The rows' spacing the forms' strips span: none for a single row.
  double span() const { return rows == 2 ? t2 : 0; }
};

FlangeYieldLines FlangeYieldLinesOf(const ConnectColumnWebInput& in) {
  const ConnectSection& C = in.C;
  FlangeYieldLines f;
  f.m = FlangeLever(in);
  f.e = (C.B - in.gauge) / 2;
  f.dh = in.holeDiameter;
  f.t2 = in.tfr + 2 * in.offset;
  f.u = std::sqrt(std::max(f.m * (f.m + f.e - f.dh / 2), 0.0));
  f.k = C.tf * C.tf * 0.9 * C.fy / 1000;
  f.rows = in.boltRows == 2 ? 2 : 1;
  return f;
}

// The mechanism as worked, p the inner lines' distance from the rows; two
// rows with no stiffener between them are also worked as one group.
QString FlangeMechanismText(const FlangeYieldLines& f, double p, bool group) {
  QString t = QString::number(f.rows) + (f.rows == 2 ? QStringLiteral(" bolt rows") : QStringLiteral(" bolt row")) +
              QStringLiteral(" (m = ") + Fmt(2, f.m) + QStringLiteral(", e = ") + Fmt(2, f.e) +
              QStringLiteral(", u = ") + Fmt(2, f.u) + QStringLiteral(", p = ") + Fmt(2, p) +
              QStringLiteral(" mm): row by row ") + Fmt(1, f.rowByRow(p)) + QStringLiteral(" kN");
  if (group && f.rows == 2) t += QStringLiteral(", as one group ") + Fmt(1, f.group()) + QStringLiteral(" kN");
  return t;
}

// The bolted column flange worked once for the unstiffened and the flange
// checks: its T-stub (EN 1993-1-8 Table 6.4 bare, 6.5 beside a tension
// stiffener) at the least of Table 6.2's three modes, and its own mechanism
// (a mode 1 that keeps the holes), the lesser; where a stiffener is applied,
// never below the bare flange (a stiffener only holds the flange). Mode 2
// and 3 take the bolts' phi Ntf for Ft,Rd and n = emin <= 1.25 m, emin the
// lesser edge distance of the flange and of the end plate (Fig. 6.8).
// Outside the T-stub's range it gives no capacity.
struct BoltedFlange {
  FlangeYieldLines lines;
  ConnectFlangeTStub tstub;
  ConnectTStubLengths bareLengths, stiffLengths;
  ConnectTStubPlate plate;
  ConnectTStubResult bareTStub, stiffTStub;
  bool stiffened = false;
  double bareLines = 0, bare = 0;  // kN
  double stiffLines = 0, stiffInner = 0, capacity = 0;
  double m2 = 0;  // the bolts' clearance to the stiffener's weld toe
  std::uint32_t outside = 0;
  bool StiffenedGoverns() const { return stiffened && capacity > bare; }
  // What the capacity took, for the record and the page.
  ConnectTStubTaken Taken() const {
    if (StiffenedGoverns())
      return ConnectTStubTakenOf(stiffLengths, stiffTStub,
                                 stiffTStub.capacity <= stiffLines ? ttb_Stiffened : ttb_StiffenedOwnLines, capacity);
    return ConnectTStubTakenOf(bareLengths, bareTStub, bareTStub.capacity <= bareLines ? ttb_TStub : ttb_OwnLines, bare);
  }
};

BoltedFlange BoltedFlangeOf(const ConnectColumnWebInput& in) {
  BoltedFlange b;
  b.lines = FlangeYieldLinesOf(in);
  b.stiffened = TensionStiffenerOn(in);
  ConnectFlangeTStub& t = b.tstub;
  t.rows = b.lines.rows;
  t.m = b.lines.m;
  t.e = b.lines.e;
  t.p = b.lines.t2;
  t.e1 = in.hasColumnEnd ? in.columnEnd : 0;
  // The stiffener sits at the rafter flange between the rows: EN's m2 from
  // its weld toe, 0.8 of the fillet's leg.
  b.m2 = (b.lines.t2 - in.ts) / 2 - 0.8 * in.sw;
  if (!(t.m > 0) || (b.stiffened && !(b.m2 > 0))) b.outside |= cnm_FlangeTStubLever;
  if (!(t.e > 0) || (in.hasColumnEnd && !(in.columnEnd > 0))) b.outside |= cnm_FlangeTStubEdge;
  if (b.outside) return b;
  // emin, the lesser edge distance of the flange and of the end plate.
  const double plateEdge = (in.wp - in.gauge) / 2;
  t.emin = plateEdge > 0 ? std::min(t.e, plateEdge) : t.e;
  b.plate = {in.C.tf, in.C.fy, in.boltTension};
  b.bareLengths = t.Bare();
  b.bareTStub = ConnectTStubResistance(b.bareLengths, b.plate);
  b.bareLines = b.lines.bare();
  b.bare = std::min(b.bareTStub.capacity, b.bareLines);
  b.capacity = b.bare;
  if (b.stiffened) {
    b.stiffLengths = t.Stiffened();
    b.stiffTStub = ConnectTStubResistance(b.stiffLengths, b.plate);
    // The mechanism's lines next to a tension stiffener end at its weld toe.
    b.stiffInner = std::min((b.lines.t2 - in.ts - 2 * in.sw) / 2, b.lines.u);
    b.stiffLines = b.lines.rowByRow(b.stiffInner);
    b.capacity = std::max(b.bare, std::min(b.stiffTStub.capacity, b.stiffLines));
  }
  return b;
}

// The modes a T-stub's least pattern takes, as the page names them.
QString FlangeModes(const ConnectTStubResult& r) {
  QString t;
  for (int i = 0; i < r.modes.size(); ++i)
    t += (i ? QStringLiteral(" + ") : QString()) + ConnectTStubModeName(r.modes[i].governs(), r.modes[i].noPrying);
  return t;
}

// What governs the flange, as the page names it.
QString FlangeGoverns(const BoltedFlange& b) {
  if (b.StiffenedGoverns())
    return b.stiffTStub.capacity <= b.stiffLines ? QStringLiteral("the T-stub beside the stiffener, ") + FlangeModes(b.stiffTStub)
                                                 : QStringLiteral("the yield lines to the stiffener");
  const QString bare = b.bareTStub.capacity <= b.bareLines ? QStringLiteral("the T-stub, ") + FlangeModes(b.bareTStub)
                                                           : QStringLiteral("the flange's own yield lines");
  return b.stiffened ? QStringLiteral("the bare flange (a stiffener never weakens it): ") + bare : bare;
}

// The lines of the flange's T-stub and mechanism.
void FlangeLines(const ConnectColumnWebInput& in, const BoltedFlange& b, const std::function<void(const QString&)>& line) {
  const ConnectSection& C = in.C;
  const ConnectFlangeTStub& t = b.tstub;
  QString head = QStringLiteral("Column flange T-stub (EN 1993-1-8 Table 6.4") +
                 (b.stiffened ? QStringLiteral(", 6.5") : QString()) + QStringLiteral("): m = (g - tw)/2 - 0.8 r = (") +
                 Fmt(1, in.gauge) + QStringLiteral(" - ") + Fmt(1, C.tw) + QStringLiteral(")/2 - 0.8 x ") + Fmt(1, C.r) +
                 QStringLiteral(" = ") + Fmt(2, t.m) + QStringLiteral(" mm, e = (b - g)/2 = ") + Fmt(2, t.e) + QStringLiteral(" mm");
  if (t.rows == 2) head += QStringLiteral(", p = ") + Fmt(2, t.p) + QStringLiteral(" mm");
  if (in.hasColumnEnd) head += QStringLiteral(", e1 = ") + Fmt(2, in.columnEnd) + QStringLiteral(" mm to the column's end");
  if (b.stiffened) head += QStringLiteral(", m2 = ") + Fmt(2, b.m2) + QStringLiteral(" mm to the stiffener's weld toe");
  line(head);
  if (b.outside) {
    for (const QString& name : ConnectChecksNotMadeNames(b.outside)) line(QStringLiteral("Not checked: ") + name);
    return;
  }
  line(QStringLiteral("Modes (Table 6.2): 0.9 fy tf^2 = 0.9 x ") + Fmt(0, C.fy) + QStringLiteral(" x ") + Fmt(1, C.tf) +
       QStringLiteral("^2; n = min(emin, 1.25 m) = ") + Fmt(2, t.n()) + QStringLiteral(" mm (emin = ") + Fmt(2, t.emin) +
       QStringLiteral(" mm); Ft,Rd = PhiNtf = ") + Fmt(2, b.plate.Ft / 1000) + QStringLiteral(" kN a bolt"));
  const auto tstub = [&](const ConnectTStubLengths& l, const ConnectTStubResult& r) {
    for (const QString& x : l.lines) line(x);
    for (const QString& x : ConnectTStubModeLines(l, b.plate)) line(x);
    line(QStringLiteral("T-stub: the least of its patterns = ") + Fmt(1, r.capacity) + QStringLiteral(" kN"));
  };
  if (b.stiffened) line(QStringLiteral("Bare flange:"));
  tstub(b.bareLengths, b.bareTStub);
  line(QStringLiteral("Flange yield lines (its own mechanism): ") + FlangeMechanismText(b.lines, b.lines.bareInner(), true));
  if (b.stiffened) {
    line(QStringLiteral("Beside the tension stiffener:"));
    tstub(b.stiffLengths, b.stiffTStub);
    line(QStringLiteral("Flange yield lines to the tension stiffener: ") + FlangeMechanismText(b.lines, b.stiffInner, false));
  }
}

// The k tension stiffeners (one on a channel) with their fillets along both
// sides of each outstand (kN): the lesser of the welds and the plates in
// yield; 0 without a tension stiffener or a weld type.
double TensionStiffenerCapacity(const ConnectColumnWebInput& in, int& k, double& Lw) {
  k = in.C.kind == CH ? 1 : 2;
  Lw = TensionStiffenerOn(in) ? 2 * k * in.bs : 0;
  if (!in.stiffenerWeldType || Lw <= 0) return 0;
  const double Cw = Lw * FilletWeldCapacityPerMm(in.phiw, in.fuw, in.sw) / 1000;
  const double Cp = 0.9 * k * in.bs * in.ts * in.fys / 1000;
  return std::min(Cw, Cp);
}

// The fillets along both faces of each of the plates' outstands where they
// meet the flange that loads them (N): 0 without a weld type or a size.
double StiffenerWeldCapacity(const ConnectColumnWebInput& in, int plates) {
  if (!in.stiffenerWeldType || in.sw <= 0) return 0;
  return 2 * plates * in.bs * FilletWeldCapacityPerMm(in.phiw, in.fuw, in.sw);
}

// The welds of applied stiffeners under the force they take (N); a weld with
// nothing to work it out with is a check not made.
void CheckStiffenerWelds(const ConnectColumnWebInput& in, ZoziRuvururCalculationRecordClass* record, double force,
                         int plates, double& ratio) {
  const double capacity = StiffenerWeldCapacity(in, plates);
  ratio = 0;
  if (capacity <= 0) {
    record->recordData.ChecksNotMade |= cnm_StiffenerWelds;
    return;
  }
  ratio = ConnectDivide(std::fabs(force), capacity, "stiffener weld capacity");
}

double StiffenedWebCapacity(const ConnectColumnWebInput& in, const WebStiffening& s, double tw, int k) {
  return std::sqrt(in.C.B * tw) * in.C.tf * in.C.fyw * 1.47 + k * s.bs * s.ts * 0.9 * s.fys;
}

}  // namespace

ConnectColumnWebInput ConnectColumnWebInputOf(const ZoziRuvururMemberClass* member, const ZoziRuvururJointClass* joint,
                                              const ZoziRuvururCalculationRecordClass* record) {
  ConnectColumnWebInput in;
  in.C = ConnectSectionOf(member->columnSteelDataToApply());
  const ConnectSection R = ConnectSectionOf(joint->rafterSteelDataToApply());
  in.dr = R.D;
  in.tfr = R.tf;
  in.bfr = R.B;
  in.fyr = R.fy;
  const auto* h = joint->rafterHaunchSteelData();
  if (joint->jointType() != jt_Simple && h->applyHaunch() && h->endDepth() > 0) in.dr += h->endDepth();
  in.wp = joint->rafterEndPlateData()->width();
  // A welded rafter has no end plate to spread the flange force.
  in.tp = joint->connectionType() == ct_Welded ? 0 : joint->rafterEndPlateData()->thickness();
  in.M = record->recordData.DesignMoment / 1e6;
  in.welded = joint->connectionType() == ct_Welded;
  const BoltDataClass* G = in.M < 0 ? static_cast<const BoltDataClass*>(joint->boltBottomData())
                                    : static_cast<const BoltDataClass*>(joint->boltTopData());
  in.hasBolts = !in.welded && G->bolt() && G->numberOfBolts() > 0;
  if (G->bolt()) {
    in.gauge = G->gauge();
    in.offset = G->offSet();
    in.holeDiameter = G->bolt()->diameter() + G->bolt()->holeOversize();
    in.numberOfBolts = G->numberOfBolts();
    in.boltDiameter = G->bolt()->diameter();
    const BoltCountTypeSet t = G->boltCountType();
    in.boltRows = t == bct_Four || t == bct_Five ? 2 : 1;
    in.boltCount = t;
    in.boltTension = BoltTensionCapacity(G);
    // The group's outermost row from the column's end it faces: the top end,
    // the joint's rafter RafterDistance below it, for the top group; the
    // bottom end, the column's length below the top, for the bottom one.
    if (in.hasBolts && joint->jointType() == jt_Flange) {
      const EndPlateDataClass* P = joint->rafterEndPlateData();
      const bool outer = t != bct_TwoInside;
      if (in.M >= 0) {
        in.hasColumnEnd = true;
        in.columnEnd = joint->topBoltsBelowColumnTop();
      } else if (const double L = member->columnSteelData()->columnLength(); L > 0) {
        in.hasColumnEnd = true;
        in.columnEnd = L - (joint->topEnd() + P->depth() -
                            (outer ? P->plateData.BottomEndEdgeDistance : P->plateData.BottomEndEdgeDistance2));
      }
    }
  }
  if (in.welded) {
    in.patchAcross = R.B;
    in.patchAlong = R.tf;
    in.patchIsFlange = true;
  } else if (G->bolt()) {
    const BoltCountTypeSet t = G->boltCountType();
    const bool bothRows = t == bct_Four || t == bct_Five;
    in.patchAcross = (t == bct_One ? 0 : in.gauge) + in.boltDiameter;
    in.patchAlong = (bothRows ? R.tf + 2 * in.offset : 0) + in.boltDiameter;
  }
  const StiffenerDataClass* s = joint->stiffenerData();
  in.bs = s->plateDepth();
  in.ts = s->plateThickness();
  in.fys = s->plateYieldStress();
  in.applyTopWeb = s->applyTopWeb();
  in.applyBottomWeb = s->applyBottomWeb();
  in.applyDiagonalWeb = s->applyDiagonalWeb();
  in.sw = s->weldData()->size();
  if (const VeskWeldClass* w = s->weldData()->weld()) {
    in.stiffenerWeldType = true;
    in.fuw = w->tensileStress();
    in.phiw = WeldCapacityFactor(w);
    in.weldCategory = w->category() == wct_SP ? QStringLiteral("SP") : QStringLiteral("GP");
  }
  const DoublerPlateDataClass* d = joint->doublerPlateTopData();
  in.td = d->thickness();
  in.fyd = d->yieldStress();
  in.applyDoubler = d->toApply();
  return in;
}

void CheckConnectColumnWebTension(const ConnectColumnWebInput& in, ZoziRuvururCalculationRecordClass* record,
                                  ConnectResultTypeSet resultType) {
  auto& r = record->recordData;
  const ConnectSection& C = in.C;
  // The flange force in tension whichever group carries it.
  const double F = std::fabs(r.ColumnFlangeTensLoad_NTF) / 1000;
  const bool lines = resultType == crt_WebTensStiffener;
  auto line = [&](const QString& x) { record->CreateAndAddResultInfo(crt_WebTensStiffener, x); };
  if (in.welded) {
    // Whichever rafter flange is in tension bends the column flange it is
    // welded to: a reversed moment or a bottom joint is checked as well.
    const double Cn = (7 * C.tf * C.tf + in.tfr * (C.tw + 2 * C.r)) * 0.72 * C.fy / 1000;
    if (r.ColumnFlangeTensLoad_NTF == 0 || Cn <= 0) {
      r.ColumnWebTensStiffener = 0;
      return;
    }
    // A tension stiffener pair on that flange carries what the flange
    // cannot, with its welds.
    int k = 0;
    double Lw = 0;
    const double Cs = TensionStiffenerCapacity(in, k, Lw);
    r.ColumnWebTensStiffener = std::fabs(F / (Cn + Cs));
    if (!lines) return;
    line(QStringLiteral("Column Web Tension Stiffener Capacity :\r\n"));
    line(QStringLiteral("Applied flange Tension Load = ") + FormatBelowTen(2, F) + QStringLiteral(" kN"));
    line(QStringLiteral("with Capcity Factor = 0.9, Allowable Load = ") + FormatBelowTen(2, Cn) + QStringLiteral(" kN"));
    if (Cs > 0)
      line(QStringLiteral("with ") + QString::number(k) + QStringLiteral(" tension stiffeners and their welds: ") +
           FormatBelowTen(2, Cs) + QStringLiteral(" kN more"));
    line(QStringLiteral("Resultant stress ratio f/F = ") + FormatBelowTen(2, r.ColumnWebTensStiffener) + QStringLiteral("\r\n"));
    return;
  }
  if (!in.hasBolts) {
    r.ColumnWebTensStiffener = 0;
    if (lines) line(QStringLiteral("Column Web Tension Stiffener Capacity :\r\n"));
    return;
  }
  const BoltedFlange b = BoltedFlangeOf(in);
  if (b.outside) {
    // Outside the T-stub's range the flange has no capacity to read.
    r.ColumnWebTensStiffener = 0;
    r.ColumnFlangeNotChecked = true;
    r.ChecksNotMade |= b.outside;
    if (!lines) return;
    line(QStringLiteral("Column Web Tension Stiffener Capacity :\r\n"));
    FlangeLines(in, b, line);
    return;
  }
  const FlangeYieldLines& f = b.lines;
  const double g = in.gauge, dh = f.dh, e = f.e, m = f.m, n = (in.wp - g) / 2, t2 = f.span();
  const double mp = f.k;
  const double A = ConnectDivide(4 * F * n, (m + n) * in.numberOfBolts, "column flange yield lines") +
                   ConnectDivide(mp * ((m + e) * M_PI + 0.5 * t2), m + n, "column flange yield lines");
  const double B = mp * (ConnectDivide(2 * e + t2 - dh, m, "column flange bolt lever") + M_PI);
  // Neither form closes its own pattern; the bare flange's least bounds them,
  // the one value the flange check takes where no stiffener stands in.
  const double u = std::min({A, B, b.bare});
  r.ColumnWebTensStiffener = r.ColumnFlangeTensLoad_NTF != 0 ? std::fabs(ConnectDivide(F, u, "column flange capacity")) : 0;
  if (!lines) return;
  line(QStringLiteral("Column Web Tension Stiffener Capacity :\r\n"));
  line(QStringLiteral("Applied flange Tension Load = ") + FormatBelowTen(2, F) + QStringLiteral(" kN"));
  line(QStringLiteral("Unstiffened flange: A = ") + Fmt(1, A) + QStringLiteral(" kN, B = ") + Fmt(1, B) +
       QStringLiteral(" kN, the bare flange's least ") + Fmt(1, b.bare) + QStringLiteral(" kN (") +
       (b.bareTStub.capacity <= b.bareLines ? QStringLiteral("its T-stub") : QStringLiteral("its own yield lines")) +
       QStringLiteral("), m = ") + Fmt(2, m) + QStringLiteral(" mm"));
  line(QStringLiteral("Allowable Load = ") + FormatBelowTen(2, u) + QStringLiteral(" kN"));
  line(QStringLiteral("Resultant stress ratio f/F = ") + FormatBelowTen(2, r.ColumnWebTensStiffener) + QStringLiteral("\r\n"));
}

void CheckConnectColumnWebCompression(const ConnectColumnWebInput& in, ZoziRuvururCalculationRecordClass* record,
                                      ConnectResultTypeSet resultType) {
  auto& r = record->recordData;
  const ConnectSection& C = in.C;
  const WebStiffening s = StiffeningOf(in);
  const double tw = s.tw;
  const double l = C.tf + C.r;
  const double dw = C.D - 2 * l;
  // Web buckling 0.9 x 24 tw^3 sqrt(E fyw) / dw (N, E = 200000 MPa) and the
  // web bearing yield of Cl 5.13.3, phi 1.25 bbf tw fyw, the rafter flange's
  // force dispersed 1:2.5 through the column flange and 1:1 through the end
  // plate (Cl 5.13.1): bbf = tfr + 5 tfc + 2 tp, the root radii not counted.
  const double buckling = ConnectDivide(0.9 * 24 * tw * tw * tw * std::sqrt(kSteelE * C.fyw), dw, "column web depth");
  const double bbf = in.tfr + 5 * C.tf + 2 * in.tp;
  const double Cu = s.f * std::min(buckling, 0.9 * 1.25 * bbf * tw * C.fyw);
  r.ColumnWebCompStiffener = std::fabs(ConnectDivide(r.ColumnFlangeCompLoad_Nfc, Cu, "column web capacity"));
  r.ColumnWebCompStiffenerRequired = r.ColumnWebCompStiffener >= 1;
  double Cs = 0;
  if (r.ColumnWebCompStiffenerRequired && in.applyBottomWeb) {
    Cs = StiffenedWebCapacity(in, s, tw, s.k);
    r.ColumnWebCompStiffener = ConnectDivide(std::fabs(r.ColumnFlangeCompLoad_Nfc), s.f * Cs, "stiffened web capacity");
    // Their welds to the loaded flange take the share the stiffeners are
    // given, at most the flange force.
    const double share = std::min(std::fabs(r.ColumnFlangeCompLoad_Nfc), s.f * s.k * s.bs * s.ts * 0.9 * s.fys);
    CheckStiffenerWelds(in, record, share, s.f * s.k, r.CompStiffenerWelds);
  }
  if (resultType != crt_WebCompStiffener) return;
  auto line = [&](const QString& x) { record->CreateAndAddResultInfo(crt_WebCompStiffener, x); };
  line(QStringLiteral("Column Web Compression Stiffener Capacity :\r\n"));
  line(QStringLiteral("Applied compressive load on flange = ") + FormatBelowTen(2, std::fabs(r.ColumnFlangeCompLoad_Nfc) / 1000) +
       QStringLiteral(" kN"));
  line(AppliedToLine(s.f, tw, dw, C.fyw));
  line(QStringLiteral("Allowable unstiffened web load = ") + FormatBelowTen(2, Cu / 1000) + QStringLiteral(" kN"));
  if (r.ColumnWebCompStiffenerRequired) {
    line(QStringLiteral(" So web stiffeners required"));
    if (Cs > 0)
      line(QStringLiteral(" Using ") + QString::number(s.k) + QStringLiteral("  ") + Fmt(0, s.bs) + QStringLiteral(" x ") +
           Fmt(0, s.ts) + QStringLiteral(" MSF stiffeners of ") + Fmt(0, s.fys) + QStringLiteral(" MPa allowable Web load = ") +
           FormatBelowTen(2, s.f * Cs / 1000) + QStringLiteral(" kN") + QStringLiteral("\r\n"));
  }
  line(QStringLiteral("Resultant stress ratio f/F = ") + FormatBelowTen(2, r.ColumnWebCompStiffener) + QStringLiteral("\r\n"));
}

void CheckConnectColumnWebShear(const ConnectColumnWebInput& in, ZoziRuvururCalculationRecordClass* record,
                                ConnectResultTypeSet resultType) {
  auto& r = record->recordData;
  const ConnectSection& C = in.C;
  const WebStiffening s = StiffeningOf(in);
  const double tw = s.tw;
  const double dw = C.D - 2 * C.tf;
  const double slender = ConnectDivide(dw, tw, "column web thickness") * std::sqrt(C.fyw / 250);
  const double av = std::pow(ConnectDivide(82, slender, "column web slenderness"), 2);
  // The panel takes the force of the flange at the column's end: the top
  // flange's where the column stops at the joint, whose sign the moment and
  // the axial force set. Which flange that is the design does not know, so
  // the panel takes the larger (the smaller is short of it by the axial
  // force in a knee under M > 0 with tension, or M < 0 with compression).
  const double V = std::max(std::fabs(r.ColumnFlangeCompLoad_Nfc), std::fabs(r.ColumnFlangeTensLoad_NTF));
  const double Cv = av < 1 ? 0 : 0.54 * C.fyw * tw * dw / 1000;
  r.ColumnWebDiagStiffener = Cv != 0 ? V / 1000 / Cv : 999;
  r.ColumnWebDiagStiffenerRequired = r.ColumnWebDiagStiffener >= 1;
  // An applied diagonal stiffener carries the panel shear the web cannot:
  // the excess V* - phiVw is the horizontal part of its force along the
  // panel's diagonal (the web depth dw across, the rafter flanges' lever up).
  // Welded to the web along its length it yields rather than buckles: the
  // pair (one plate on a channel) carries 0.9 As fys.
  r.DiagonalStiffenerApplied = in.applyDiagonalWeb;
  r.DiagonalStiffenerForce = r.DiagonalStiffener = 0;
  double strutCapacity = 0, strutLength = 0;
  if (in.applyDiagonalWeb) {
    const double height = in.dr - in.tfr;
    strutLength = std::hypot(dw, height);
    const double excess = std::max(0.0, V - Cv * 1000);
    r.DiagonalStiffenerForce = ConnectDivide(excess * strutLength, dw, "column web depth");
    strutCapacity = 0.9 * (C.kind == CH ? 1 : 2) * s.bs * s.ts * s.fys;
    r.DiagonalStiffener = ConnectDivide(r.DiagonalStiffenerForce, strutCapacity, "diagonal stiffener capacity");
    // Each end's welds to the flange take the strut force.
    CheckStiffenerWelds(in, record, r.DiagonalStiffenerForce, C.kind == CH ? 1 : 2, r.DiagStiffenerWelds);
  }
  if (r.ColumnWebDiagStiffenerRequired && in.applyBottomWeb)
    r.ColumnWebCompStiffener = ConnectDivide(std::fabs(r.ColumnFlangeCompLoad_Nfc),
                                             s.f * StiffenedWebCapacity(in, s, tw, 2), "stiffened web capacity");
  if (resultType != crt_WebDiagStiffener) return;
  auto line = [&](const QString& x) { record->CreateAndAddResultInfo(crt_WebDiagStiffener, x); };
  line(QStringLiteral("Column Web Diagonal Stiffener Capacity :\r\n"));
  line(QStringLiteral("Applied Shear load = ") + FormatBelowTen(2, V / 1000) + QStringLiteral(" kN"));
  line(AppliedToLine(s.f, tw, dw, C.fyw));
  line(QStringLiteral("using Alpha_v = (82 / ((d_wc/t_wc * sqrt(f_ywc/250))^2 = ") + FormatBelowTen(2, av) +
       (av >= 1 ? QStringLiteral(" >= 1") : QStringLiteral(" < 1")));
  line(QStringLiteral("so, PhiVa = 0.9 * 0.6 * f_ywc * Awc = ") + FormatBelowTen(2, Cv) + QStringLiteral(" kN"));
  line(QStringLiteral("gives Allowable unstiffened web load = ") + FormatBelowTen(2, Cv * s.f) + QStringLiteral(" kN"));
  line(QStringLiteral("\r\n") + QStringLiteral("Resultant stress ratio f/F = ") + FormatBelowTen(2, r.ColumnWebDiagStiffener));
  if (!in.applyDiagonalWeb) return;
  line(QStringLiteral("\r\nDiagonal stiffener: ") + Fmt(0, s.bs) + QStringLiteral(" x ") + Fmt(0, s.ts) +
       QStringLiteral(" of ") + Fmt(0, s.fys) + QStringLiteral(" MPa, ") + Fmt(0, strutLength) +
       QStringLiteral(" mm long"));
  line(QStringLiteral("Strut force = (V* - PhiVw) / cos theta = ") + FormatBelowTen(2, r.DiagonalStiffenerForce / 1000) +
       QStringLiteral(" kN, PhiNc = ") + FormatBelowTen(2, strutCapacity / 1000) + QStringLiteral(" kN"));
  line(QStringLiteral("Resultant stress ratio f/F = ") + FormatBelowTen(2, r.DiagonalStiffener));
  if (r.ChecksNotMade & cnm_StiffenerWelds)
    line(QStringLiteral("The stiffener welds are not checked: the stiffener weld has no weld type or size."));
  else
    line(QStringLiteral("End welds: 2 x ") + QString::number(C.kind == CH ? 1 : 2) + QStringLiteral(" x ") + Fmt(0, s.bs) +
         QStringLiteral(" mm of ") + Fmt(0, in.sw) + QStringLiteral(" mm fillet (Cl 9.7.3.10) = ") +
         FormatBelowTen(2, StiffenerWeldCapacity(in, C.kind == CH ? 1 : 2) / 1000) +
         QStringLiteral(" kN, stress ratio f/F = ") + FormatBelowTen(2, r.DiagStiffenerWelds));
}

void CheckConnectRegionOverlap(const ConnectColumnWebInput& in, ZoziRuvururCalculationRecordClass* record,
                               ConnectResultTypeSet resultType) {
  auto& r = record->recordData;
  const ConnectSection& C = in.C;
  const double yieldForce = ConnectDivide(std::fabs(r.ColumnFlangeCompLoad_Nfc) + std::fabs(r.ColumnFlangeTensLoad_NTF),
                                          0.9 * C.fyw * C.tw, "column web yield");
  r.WebTension = ConnectDivide(yieldForce, in.dr - in.tfr, "rafter depth less flange");
  if (resultType != crt_WebTension) return;
  auto line = [&](const QString& x) { record->CreateAndAddResultInfo(crt_WebTension, x); };
  line(QStringLiteral("Region Overlap Check :\r\n"));
  line(QStringLiteral("Web Thickness = ") + Fmt(1, C.tw) + QStringLiteral(" mm"));
  line(QStringLiteral("Yield Stress = ") + Fmt(0, C.fyw) + QStringLiteral(" MPa"));
  line(QStringLiteral("\r\nResulting stress ratio f/F = ") + Fmt(2, 1, r.WebTension, 2));
}

void CheckConnectColumnFlangeTension(const ConnectColumnWebInput& in, ZoziRuvururCalculationRecordClass* record,
                                     ConnectResultTypeSet resultType) {
  auto& r = record->recordData;
  const ConnectSection& C = in.C;
  const double F = std::fabs(r.ColumnFlangeTensLoad_NTF) / 1000;
  // The group on the tension side of the moment: the bottom one under M < 0.
  if (in.hasBolts) {
    const BoltedFlange b = BoltedFlangeOf(in);
    r.TensionStiffenerApplied = b.stiffened;
    auto webLine = [&](const QString& x) {
      if (resultType == crt_WebTension) record->CreateAndAddResultInfo(crt_WebTension, x);
    };
    webLine(QStringLiteral("Column Web Tension Stiffener Capacity :\r\n"));
    webLine(QStringLiteral("Applied Moment at Joint = ") + Fmt(2, in.M) + QStringLiteral(" kN.m"));
    webLine(QStringLiteral("Applied Flange Tension = ") + Fmt(1, F) + QStringLiteral(" kN"));
    webLine(QStringLiteral("Bolt Dia = ") + Fmt(1, in.boltDiameter) + QStringLiteral(", Bolt Gauge = ") + Fmt(1, in.gauge) +
            QStringLiteral(", Offset = ") + Fmt(1, in.offset));
    if (resultType == crt_WebTension) FlangeLines(in, b, webLine);
    r.ColumnFlangeTStub = ConnectTStubTaken{};
    if (b.outside) {
      // Outside the T-stub's range the flange is not checked, never passed.
      r.StiffenedColTensFlange = 0;
      r.DoublePlatesRequired = false;
      r.ColumnFlangeNotChecked = true;
      r.ChecksNotMade |= b.outside;
      return;
    }
    const double Cf = b.capacity;
    r.StiffenedColTensFlange = ConnectDivide(F, Cf, "column flange capacity");
    r.ColumnFlangeTStub = b.Taken();
    const double unstiffened = r.StiffenedColTensFlange;
    if (r.TensionStiffenerApplied) {
      r.DoublePlatesRequired = r.StiffenedColTensFlange >= 1;
      // The stiffeners' welds take what the bare flange cannot.
      const double bare = r.ColumnWebTensStiffener > 0 ? F / r.ColumnWebTensStiffener : 0;
      CheckStiffenerWelds(in, record, std::max(0.0, F - bare) * 1000, C.kind == CH ? 1 : 2, r.TensStiffenerWelds);
    }
    webLine(QStringLiteral("Flange Tension Capacity = ") + Fmt(1, Cf) + QStringLiteral(" kN: ") + FlangeGoverns(b));
    webLine(QStringLiteral("\r\nResulting stress ratio f/F = ") + Fmt(2, 1, unstiffened, 2));
    // A doubler plate counts only when it is applied.
    if (!(r.DoublePlatesRequired && in.applyDoubler)) return;
    // The T-stub with backing plates (EN 1993-1-8 6.2.4.3, Table 6.2) over
    // the unstiffened flange's effective lengths (Table 6.4): mode 1 (4 Mpl
    // + 2 Mbp) / m; the backing plates do not hold the hinge at the web's
    // root, so modes 2 and 3 stand as the flange's own. A doubler never
    // weakens what the stiffened flange carries.
    ConnectTStubPlate backed = b.plate;
    backed.tbp = in.td;
    backed.fybp = in.fyd;
    const ConnectTStubResult doubled = ConnectTStubResistance(b.bareLengths, backed);
    const double Cd = std::max(Cf, doubled.capacity);
    r.StiffenedColTensFlange = ConnectDivide(F, Cd, "doubled flange capacity");
    if (Cd > Cf) r.ColumnFlangeTStub = ConnectTStubTakenOf(b.bareLengths, doubled, ttb_Doubler, Cd);
    if (resultType != crt_ColTensionFlange) return;
    auto line = [&](const QString& x) { record->CreateAndAddResultInfo(crt_ColTensionFlange, x); };
    line(QStringLiteral("Doubler Plate :\r\n"));
    line(QStringLiteral("Thickness = ") + Fmt(1, in.td) + QStringLiteral(" mm"));
    line(QStringLiteral("Yield Stress = ") + Fmt(0, in.fyd) + QStringLiteral(" MPa"));
    line(QStringLiteral("The bare flange's T-stubs with the doubler behind (EN 1993-1-8 6.2.4.3): mode 1 (4 Mpl,1 + 2 Mbp) / "
                        "m, Mbp = 0.25 x 0.9 x ") +
         Fmt(0, in.fyd) + QStringLiteral(" x ") + Fmt(1, in.td) +
         QStringLiteral("^2 Sum leff,1; modes 2 and 3, which the doubler does not hold, the flange's own"));
    for (const QString& x : ConnectTStubModeLines(b.bareLengths, backed)) line(x);
    line(QStringLiteral("Flange + Doubler plate Tension Capacity = ") + Fmt(1, Cd) + QStringLiteral(" kN: ") +
         (Cd > Cf ? QStringLiteral("the T-stub with the doubler, ") + FlangeModes(doubled)
                  : QStringLiteral("the stiffened flange's, which the doubler does not raise")));
    line(QStringLiteral("\r\nResulting stress ratio f/F = ") + Fmt(2, 1, r.StiffenedColTensFlange, 2));
    return;
  }
  // The tension stiffeners on the tension flange's side (the compression
  // side's pair is no help here).
  int k = 1;
  double Lw = 0;
  const double Cs = TensionStiffenerCapacity(in, k, Lw);
  if (Lw > 0) r.StiffenerWeldCheckFail = false;
  // Cl 5.13.3 style bearing length through the column flange: t_fr + 5 (t_fc + s + r_c).
  const double length = in.tfr + 5 * (C.tf + in.sw + C.r);
  const double Ct = 0.9 * C.fy * C.tw * length / 1000;
  const double cap = std::max(Ct, Cs);
  r.StiffenedColTensFlange = ConnectDivide(F, cap, "column web tension capacity");
  if (resultType != crt_ColTensionFlange) return;
  auto line = [&](const QString& x) { record->CreateAndAddResultInfo(crt_ColTensionFlange, x); };
  line(QStringLiteral("Column Web Tension Capacity :\r\n"));
  line(QStringLiteral("Applied Flange Tension Load = ") + Fmt(2, F) + QStringLiteral(" kN"));
  line(QStringLiteral("Web Yield Stress = ") + Fmt(0, C.fy) + QStringLiteral(" MPa"));
  line(QStringLiteral("Flange Thickness = ") + Fmt(1, C.tf) + QStringLiteral(" Fillet Radius = ") + Fmt(1, C.r));
  line(QStringLiteral("Tension Length along Web = ") + Fmt(1, length) + QStringLiteral(" mm"));
  if (Lw > 0) {
    line(QStringLiteral(" Web stiffener required in tension region (") + QString::number(k) + QStringLiteral(" of ") +
         Fmt(0, in.stiffenerWeldType ? in.bs : 0) + QStringLiteral(" x ") + Fmt(0, in.ts) + QStringLiteral(" stiffeners)"));
    line(QStringLiteral(" Weld all round with ") + Fmt(0, in.sw) + QStringLiteral("mm ") + in.weldCategory +
         QStringLiteral(" Fillet weld ( Phi = ") + FormatBelowTen(1, in.phiw) + QStringLiteral(")"));
  }
  line(QStringLiteral("Allowable ") + (Lw > 0 ? QStringLiteral("Stiffener|Weld ") : QStringLiteral("Web ")) +
       QStringLiteral("tensile Load = ") + Fmt(1, cap) + QStringLiteral(" kN"));
  line(QStringLiteral("\r\nResulting stress ratio f/F = ") + Fmt(2, 1, r.StiffenedColTensFlange, 2));
}

namespace {

// The web's range as the chord-face forms were published for it: a welded
// flange is a transverse plate, a bolt patch a rigid brace on the face.
struct WebBendingRange {
  double b0 = 0, beta = 0, eta = 0, aspect = 0, slender = 0;
  std::uint32_t outside = 0;
};

WebBendingRange WebBendingRangeOf(const ConnectColumnWebInput& in) {
  using namespace connect_form_limits;
  const ConnectSection& C = in.C;
  WebBendingRange w;
  w.b0 = C.D - 2 * C.tf;
  w.beta = ConnectDivide(in.patchAcross, w.b0, "clear column web depth");
  w.eta = in.patchAlong / w.b0;
  w.aspect = w.beta > 0 ? w.eta / w.beta : 0;
  w.slender = ConnectDivide(w.b0, C.tw, "column web thickness");
  if (in.patchIsFlange) {
    if (!(w.beta >= kPlateBetaLow && w.beta <= kPlateBetaHigh)) w.outside |= cnm_WebPlateBeta;
  } else {
    if (!(w.beta >= kPatchBetaLow && w.beta <= kPatchBetaHigh)) w.outside |= cnm_WebPatchBeta;
    if (!(w.aspect >= kPatchAspectLow && w.aspect <= kPatchAspectHigh)) w.outside |= cnm_WebPatchAspect;
  }
  if (!(w.slender <= kFaceSlenderness)) w.outside |= cnm_WebSlenderness;
  if (!(C.fyw > 0 && C.fyw <= kFaceYield)) w.outside |= cnm_WebYield;
  return w;
}

// The group whose bolts pull the web: the bottom one under M < 0.
QString PullingGroup(const ConnectColumnWebInput& in) { return in.M < 0 ? QStringLiteral("Bottom") : QStringLiteral("Top"); }

}  // namespace

void CheckConnectColumnWebBending(const ConnectColumnWebInput& in, ZoziRuvururCalculationRecordClass* record,
                                  ConnectResultTypeSet resultType) {
  auto& r = record->recordData;
  r.ColumnWebBending = r.ColumnWebBendingCapacity = 0;
  r.ColumnWebBendingBy = wbb_None;
  const ConnectSection& C = in.C;
  // The force on the tension side of the moment; none pulls at or below 0.
  const double F = (in.M < 0 ? -r.ColumnFlangeTensLoad_NTF : r.ColumnFlangeTensLoad_NTF) / 1000;  // kN
  const WebBendingRange w = WebBendingRangeOf(in);
  const double b0 = w.b0, beta = w.beta, eta = w.eta;
  const double phi = 0.9;
  const bool lone = !in.patchIsFlange && in.boltCount == bct_One;
  // The method's own factors, as the face of a hollow column takes them: the
  // yield at most 0.8 fu, the resistance cut to 0.9 above 355 MPa, and the
  // chord-stress function Qf = (1 - n)^(0.6 - 0.5 beta) of the column's own
  // stress at the web, the lesser (compressed) one. The rafter's shear goes
  // down the column, n = V* / (A fy); its moment bends the column about its
  // minor axis, whose neutral plane the web is, and adds nothing there.
  const double fy0 = C.fu > 0 ? std::min(C.fyw, 0.8 * C.fu) : C.fyw;
  const double Cf = fy0 > 355 ? 0.9 : 1.0;
  const double n = r.DesignShear == 0 ? 0.0 : ConnectDivide(std::fabs(r.DesignShear), C.A * C.fy, "column area");
  const double Qf = n < 1 ? std::pow(1 - n, 0.6 - 0.5 * std::min(beta, 1.0)) : 0;
  const double mp4 = phi * fy0 * C.tw * C.tw;  // N: phi fy tw^2 = 4 phi mp
  // The patch's mechanism: hinges along both flanges, along the patch and
  // across the web sqrt(a b0 / 2) beyond its ends, a = b0 (1 - beta) / 2.
  const double patch = beta < 1 ? mp4 / (1 - beta) * (2 * eta + 4 * std::sqrt(1 - beta)) : 0;
  const double plate = beta < 1 / 0.9 ? mp4 * (2 + 2.8 * beta) / std::sqrt(1 - 0.9 * beta) : 0;
  // A point load's fan, 2 pi (mp + mp), is the least it carries on a plate
  // with no free edge near it, whatever the web's other limits; the bolts'
  // fans together, one a bolt (small enough not to meet), are a mechanism
  // the rigid patch's form can stand above where the patch is large.
  const double fan = M_PI * mp4;
  const int bolts = std::max(1, in.numberOfBolts);
  const double fans = fan * bolts;
  double capacity = 0;  // kN
  if (lone) {
    capacity = Cf * Qf * (w.outside ? fan : std::min(fan, patch)) / 1000;
    r.ColumnWebBendingBy = wbb_LoneFan;
  } else if (!w.outside) {
    const double least = in.patchIsFlange ? plate : std::min(patch, fans);
    capacity = Cf * Qf * least / 1000;
    r.ColumnWebBendingBy = in.patchIsFlange ? wbb_Plate : fans < patch ? wbb_Fans : wbb_Patch;
  }
  // Outside the forms' range no capacity is known, but a yield-line
  // mechanism is an upper bound: one whose load stands below the action
  // proves the web fails, by at least their ratio. The bound takes the
  // mechanism's own load (no Qf, which would only lower it).
  double bound = 0;
  int boundBy = wbb_None;
  if (!lone && w.outside && F > 0) {
    const bool byFans = !in.patchIsFlange && (fans < patch || !(patch > 0));
    bound = Cf * (byFans ? fans : patch) / 1000;
    boundBy = byFans ? wbb_FailsByFans : wbb_FailsByPatch;
  }
  if (capacity <= 0 && bound > 0 && bound < F) {
    capacity = bound;
    r.ColumnWebBendingBy = boundBy;
  }
  const bool checked = capacity > 0 || (r.ColumnWebBendingBy != wbb_None && Qf <= 0);
  if (!checked) {
    r.ColumnWebBendingBy = wbb_None;
    r.ChecksNotMade |= w.outside;
  }
  r.ColumnWebBendingCapacity = capacity;
  // A column already at its capacity leaves the web nothing.
  r.ColumnWebBending = !checked || !(F > 0)   ? 0.0
                       : capacity > 0         ? ConnectDivide(F, capacity, "column web bending capacity")
                                              : kUnformedStressRatio;
  if (resultType != crt_ColTensionFlange) return;
  auto line = [&](const QString& x) { record->CreateAndAddResultInfo(crt_ColTensionFlange, x); };
  line(QStringLiteral("Column Web Bending (yield lines) :\r\n"));
  line(QStringLiteral("Applied Tension pulling the web = ") + Fmt(2, 1, std::max(0.0, F), 10) + QStringLiteral(" kN"));
  line(QStringLiteral("Web ") + Fmt(1, C.tw) + QStringLiteral(" mm of ") + Fmt(0, C.fyw) +
       QStringLiteral(" MPa, clear depth b0 = ") + Fmt(1, b0) + QStringLiteral(" mm (b0/tw = ") + Fmt(1, w.slender) +
       QStringLiteral("); loaded ") + Fmt(1, in.patchAcross) + QStringLiteral(" mm across by ") + Fmt(1, in.patchAlong) +
       QStringLiteral(" mm along"));
  line(QStringLiteral("beta = ") + Fmt(3, beta) + QStringLiteral(", eta = ") + Fmt(3, eta) +
       (in.patchIsFlange ? QStringLiteral(": PhiN = 0.9 fy tw^2 (2 + 2.8 beta) / sqrt(1 - 0.9 beta), for 0.5 <= beta <= 0.85")
                         : QStringLiteral(", eta/beta = ") + Fmt(3, w.aspect) +
                               QStringLiteral(": PhiN = 0.9 fy tw^2 / (1 - beta) (2 eta + 4 sqrt(1 - beta)), for 0.25 <= "
                                              "beta <= 0.85 and 0.5 <= eta/beta <= 2")) +
       QStringLiteral(", b0/tw <= 40, fy <= 460 MPa"));
  line(QStringLiteral("fy0 = min(fy, 0.8 fu) = ") + Fmt(0, fy0) + QStringLiteral(" MPa, Cf = ") + Fmt(1, Cf) +
       QStringLiteral("; n = V* / (A fy) = ") + Fmt(1, std::fabs(r.DesignShear) / 1000) + QStringLiteral(" kN / (") +
       Fmt(0, C.A) + QStringLiteral(" mm2 x ") + Fmt(0, C.fy) + QStringLiteral(") = ") + Fmt(3, n) +
       QStringLiteral(", Qf = (1 - n)^(0.6 - 0.5 beta) = ") + Fmt(3, Qf) +
       QStringLiteral(" (the rafter's moment bends the column about its minor axis and leaves the web unstressed)"));
  for (const QString& name : ConnectChecksNotMadeNames(w.outside)) line(QStringLiteral("Outside the form's range: ") + name);
  const QString factors = QStringLiteral(" x Cf x Qf = ");
  if (!w.outside) {
    if (in.patchIsFlange)
      line(QStringLiteral("plate: 0.9 x ") + Fmt(0, fy0) + QStringLiteral(" x ") + Fmt(1, C.tw) + QStringLiteral("^2 x (2 + 2.8 x ") +
           Fmt(3, beta) + QStringLiteral(") / ") + Fmt(3, std::sqrt(1 - 0.9 * beta)) + QStringLiteral(" = ") +
           Fmt(2, 1, plate / 1000, 100) + QStringLiteral(" kN") + factors + Fmt(2, 1, Cf * Qf * plate / 1000, 100) +
           QStringLiteral(" kN"));
    else
      line(QStringLiteral("patch: 0.9 x ") + Fmt(0, fy0) + QStringLiteral(" x ") + Fmt(1, C.tw) + QStringLiteral("^2 / ") +
           Fmt(3, 1 - beta) + QStringLiteral(" x (2 x ") + Fmt(3, eta) + QStringLiteral(" + 4 x ") +
           Fmt(3, std::sqrt(1 - beta)) + QStringLiteral(") = ") + Fmt(2, 1, patch / 1000, 100) + QStringLiteral(" kN") +
           factors + Fmt(2, 1, Cf * Qf * patch / 1000, 100) + QStringLiteral(" kN"));
  }
  const QString fansText = QString::number(bolts) + QStringLiteral(" x 0.9 x pi x ") + Fmt(0, fy0) + QStringLiteral(" x ") +
                           Fmt(1, C.tw) + QStringLiteral("^2 = ") + Fmt(2, 1, fans / 1000, 100) + QStringLiteral(" kN");
  if (lone)
    line(QStringLiteral("A lone bolt's point-load fan: 0.9 x 4 pi mp = 0.9 x pi x ") + Fmt(0, fy0) + QStringLiteral(" x ") +
         Fmt(1, C.tw) + QStringLiteral("^2 = ") + Fmt(2, 1, fan / 1000, 100) + QStringLiteral(" kN") +
         (capacity * 1000 >= Cf * Qf * fan - 1e-6 ? QStringLiteral(" governs") : QString()));
  else if (!in.patchIsFlange && !w.outside && fans < patch)
    line(QStringLiteral("The bolts' point-load fans, ") + fansText + QStringLiteral(", govern"));
  if (r.ColumnWebBendingBy == wbb_FailsByFans || r.ColumnWebBendingBy == wbb_FailsByPatch) {
    line(QStringLiteral("A yield-line mechanism bounds what the web carries from above: ") +
         (r.ColumnWebBendingBy == wbb_FailsByFans
              ? QStringLiteral("the bolts' point-load fans, ") + fansText
              : QStringLiteral("the patch's own mechanism, ") + Fmt(2, 1, patch / 1000, 100) + QStringLiteral(" kN")) +
         (Cf < 1 ? QStringLiteral(" x Cf 0.9") : QString()) + QStringLiteral(", below the ") + Fmt(2, 1, F, 100) +
         QStringLiteral(" kN pulling it: the web fails by at least ") + Fmt(2, F / capacity));
  }
  if (!checked) {
    line(QStringLiteral("\r\nNot checked: the web's forms hold only within their range, and no mechanism's load stands below "
                        "the action (the bolts' fans ") +
         Fmt(2, 1, Cf * fans / 1000, 100) + QStringLiteral(" kN)."));
    return;
  }
  line(QStringLiteral("PhiN = ") + Fmt(2, 1, capacity, 100) + QStringLiteral(" kN"));
  line(QStringLiteral("\r\nResulting stress ratio f/F = ") + Fmt(2, 1, r.ColumnWebBending, 2));
}

QString ConnectWebBendingLabel(const ZoziRuvururCalculationRecordSaveDataType& r) {
  const QString kN = QStringLiteral(", ") + Fmt(1, r.ColumnWebBendingCapacity) + QStringLiteral(" kN");
  switch (r.ColumnWebBendingBy) {
    case wbb_Patch: return QStringLiteral("the patch's form") + kN;
    case wbb_Plate: return QStringLiteral("the plate's form") + kN;
    case wbb_Fans: return QStringLiteral("the bolts' fans") + kN;
    case wbb_LoneFan: return QStringLiteral("the lone bolt's fan") + kN;
    case wbb_FailsByFans: return QStringLiteral("outside the forms' range, fails by the bolts' fans") + kN;
    case wbb_FailsByPatch: return QStringLiteral("outside the forms' range, fails by the patch's mechanism") + kN;
    default: return {};
  }
}

QStringList ConnectWebBendingChanges(const ConnectColumnWebInput& in, std::uint32_t outside) {
  using namespace connect_form_limits;
  QStringList out;
  if (!outside) return out;
  const WebBendingRange w = WebBendingRangeOf(in);
  const QString group = PullingGroup(in);
  const double d = in.boltDiameter;
  if (outside & cnm_WebPatchAspect) {
    if (in.boltRows != 2)
      out << QStringLiteral("two rows of ") + group +
                 QStringLiteral(" bolts astride the rafter flange (Number off Four or Five), so that the patch's "
                                "length over its width, eta/beta, is at least 0.5: one row's is d / (g + d) < 0.5 "
                                "for any gauge");
    else if (w.aspect > kPatchAspectHigh)
      out << QStringLiteral("a ") + group + QStringLiteral(" bolt gauge of at least ") +
                 QString::number(std::ceil(in.patchAlong / kPatchAspectHigh - d)) +
                 QStringLiteral(" mm, so that eta/beta is at most 2");
    else
      out << QStringLiteral("a ") + group + QStringLiteral(" bolt gauge of at most ") +
                 QString::number(std::floor(in.patchAlong / kPatchAspectLow - d)) +
                 QStringLiteral(" mm, so that eta/beta is at least 0.5");
  }
  if (outside & cnm_WebPatchBeta)
    out << (w.beta < kPatchBetaLow ? QStringLiteral("a ") + group + QStringLiteral(" bolt gauge of at least ") +
                                         QString::number(std::ceil(kPatchBetaLow * w.b0 - d)) + QStringLiteral(" mm")
                                   : QStringLiteral("a ") + group + QStringLiteral(" bolt gauge of at most ") +
                                         QString::number(std::floor(kPatchBetaHigh * w.b0 - d)) + QStringLiteral(" mm")) +
               QStringLiteral(", so that beta is within 0.25 to 0.85 of the clear web ") + Fmt(1, w.b0) + QStringLiteral(" mm");
  if (outside & cnm_WebPlateBeta)
    out << QStringLiteral("a rafter whose flange is ") + QString::number(std::ceil(kPlateBetaLow * w.b0)) +
               QStringLiteral(" to ") + QString::number(std::floor(kPlateBetaHigh * w.b0)) +
               QStringLiteral(" mm wide (beta 0.5 to 0.85 of the clear web), or a bolted end plate");
  if (outside & cnm_WebSlenderness)
    out << QStringLiteral("a column whose web is at least ") + Fmt(1, w.b0 / kFaceSlenderness) +
               QStringLiteral(" mm thick (b0/tw at most 40)");
  if (outside & cnm_WebYield) out << QStringLiteral("a column grade of fy at most 460 MPa");
  return out;
}

ConnectFaceLimits ConnectColumnFaceLimits(const ConnectColumnWebInput& in) {
  ConnectFaceLimits l;
  const ConnectSection& C = in.C;
  const double t0 = C.tf > 0 ? C.tf : C.tw;
  l.slenderness = t0 > 0 ? C.B / t0 : 0;
  l.beta = C.B > 0 ? in.bfr / C.B : 0;
  using namespace connect_form_limits;
  if (!(l.slenderness > 0 && l.slenderness <= kFaceSlenderness)) l.outside |= cnm_FaceSlenderness;
  if (!(l.beta >= kPlateBetaLow && l.beta <= kPlateBetaHigh)) l.outside |= cnm_FaceWidthRatio;
  if (!(C.fy > 0 && C.fy <= kFaceYield) || !(in.fyr > 0 && in.fyr <= kFaceYield)) l.outside |= cnm_FaceYield;
  return l;
}

double ConnectFaceYield(const ConnectSection& C) { return C.fu > 0 ? std::min(C.fy, 0.8 * C.fu) : C.fy; }

double ConnectFaceEffectiveWidth(const ConnectColumnWebInput& in) {
  const ConnectSection& C = in.C;
  const double t0 = C.tf > 0 ? C.tf : C.tw;
  const double slender = ConnectDivide(C.B, t0, "column wall thickness");
  return std::min(in.bfr, 10 / slender * ConnectDivide(ConnectFaceYield(C) * t0, in.fyr * in.tfr, "rafter flange") * in.bfr);
}

void CheckConnectColumnFace(const ConnectColumnWebInput& in, ZoziRuvururCalculationRecordClass* record,
                            ConnectResultTypeSet resultType) {
  auto& r = record->recordData;
  const ConnectSection& C = in.C;
  const double phi = 0.9;
  const double b0 = C.B, t0 = C.tf > 0 ? C.tf : C.tw, b1 = in.bfr, t1 = in.tfr;
  const double F = std::max(std::fabs(r.ColumnFlangeTensLoad_NTF), std::fabs(r.ColumnFlangeCompLoad_Nfc)) / 1000;  // kN
  const ConnectFaceLimits limits = ConnectColumnFaceLimits(in);
  r.ColumnFaceYield = r.ColumnFaceWidth = 0;
  r.ColumnFaceChecked = limits.outside == 0;
  r.ChecksNotMade |= limits.outside;
  auto line = [&](const QString& x) {
    if (resultType == crt_ColTensionFlange) record->CreateAndAddResultInfo(crt_ColTensionFlange, x);
  };
  line(QStringLiteral("Column Face under the Rafter Flanges (transverse plates on an RHS face, CIDECT Design Guide 3, "
                      "2nd edition 2009, and ISO 14346:2013) :\r\n"));
  line(QStringLiteral("Flange force on the face = ") + Fmt(2, 1, F, 100) + QStringLiteral(" kN"));
  line(QStringLiteral("Face b0 = ") + Fmt(1, b0) + QStringLiteral(" mm, t0 = ") + Fmt(1, t0) + QStringLiteral(" mm of ") +
       Fmt(0, C.fy) + QStringLiteral(" MPa; rafter flange ") + Fmt(1, b1) + QStringLiteral(" x ") + Fmt(1, t1) +
       QStringLiteral(" mm of ") + Fmt(0, in.fyr) + QStringLiteral(" MPa"));
  if (limits.outside) {
    // Outside the range the forms were drawn from they promise nothing.
    for (const QString& name : ConnectChecksNotMadeNames(limits.outside))
      line(QStringLiteral("Not checked: ") + name + QStringLiteral(" (b0/t0 = ") + Fmt(1, limits.slenderness) +
           QStringLiteral(", beta = ") + Fmt(3, limits.beta) + QStringLiteral(")"));
    return;
  }
  const double slender = limits.slenderness, beta = limits.beta;
  // The yield the forms take is at most 0.8 fu, and above 355 MPa their
  // resistances are cut to 0.9.
  const double fy0 = ConnectFaceYield(C);
  const double Cf = fy0 > 355 ? 0.9 : 1.0;
  // The column's own stress at the joint: its axial load, the rafter's
  // shear carried down it, and the joint's moment, on its section capacity;
  // a compressed face, the lesser Qf.
  const double n = ConnectDivide(std::fabs(r.DesignShear), C.A * C.fy, "column area") +
                   ConnectDivide(std::fabs(r.DesignMoment), C.Ze * 1000 * C.fy, "column section modulus");
  const double C1 = 0.6 - 0.5 * beta;
  const double Qf = n < 1 ? std::pow(1 - n, C1) : 0;
  const double bending = Cf * phi * fy0 * t0 * t0 * (2 + 2.8 * beta) / std::sqrt(1 - 0.9 * beta) * Qf / 1000;
  const bool punches = b1 <= b0 - 2 * t0;
  const double bep = std::min(b1, 10 / slender * b1);
  const double punching = punches ? Cf * phi * fy0 * t0 * (2 * t1 + 2 * bep) / std::sqrt(3.0) / 1000 : 0;
  const double face = punches ? std::min(bending, punching) : bending;
  const double beff = ConnectFaceEffectiveWidth(in);
  const double width = Cf * phi * in.fyr * t1 * beff / 1000;
  // A column already at its capacity leaves the face nothing.
  r.ColumnFaceYield = face > 0 ? ConnectDivide(F, face, "column face capacity") : kUnformedStressRatio;
  r.ColumnFaceWidth = ConnectDivide(F, width, "rafter flange effective width");
  line(QStringLiteral("fy0 = min(fy, 0.8 fu) = ") + Fmt(0, fy0) + QStringLiteral(" MPa, Cf = ") + Fmt(1, Cf) +
       QStringLiteral("; n = V* / (A fy) + M* / (Ze fy) = ") + Fmt(1, std::fabs(r.DesignShear) / 1000) +
       QStringLiteral(" kN / (") + Fmt(0, C.A) + QStringLiteral(" mm2 x ") + Fmt(0, C.fy) + QStringLiteral(") + ") +
       Fmt(2, std::fabs(r.DesignMoment) / 1e6) + QStringLiteral(" kN m / (") + Fmt(1, C.Ze) + QStringLiteral("e3 mm3 x ") +
       Fmt(0, C.fy) + QStringLiteral(") = ") + Fmt(3, n) + QStringLiteral(", Qf = (1 - n)^(0.6 - 0.5 beta) = ") + Fmt(3, Qf));
  line(QStringLiteral("beta = ") + Fmt(3, beta) +
       QStringLiteral(": face bending PhiN = Cf 0.9 fy0 t0^2 (2 + 2.8 beta) / sqrt(1 - 0.9 beta) Qf = ") +
       Fmt(2, 1, bending, 100) + QStringLiteral(" kN"));
  if (punches)
    line(QStringLiteral("punching shear PhiN = Cf 0.9 fy0 t0 (2 t1 + 2 be,p) / sqrt 3, be,p = ") + Fmt(1, bep) +
         QStringLiteral(" mm: ") + Fmt(2, 1, punching, 100) + QStringLiteral(" kN"));
  line(QStringLiteral("Resulting stress ratio f/F = ") + Fmt(2, 1, r.ColumnFaceYield, 2));
  line(QStringLiteral("\r\nRafter flange effective width beff = 10 / (b0 / t0) x fy0 t0 / (fy1 t1) x b1 = ") + Fmt(1, beff) +
       QStringLiteral(" mm: PhiN = Cf 0.9 fy1 t1 beff = ") + Fmt(2, 1, width, 100) + QStringLiteral(" kN"));
  line(QStringLiteral("Resulting stress ratio f/F = ") + Fmt(2, 1, r.ColumnFaceWidth, 2));
}
