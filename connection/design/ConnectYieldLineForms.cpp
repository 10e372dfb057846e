/*
 * Works out the effective lengths of T-stub yield-line patterns from bolt geometry and turns them
 * into capacities. Each length builder returns a list of alternative patterns, each a list of
 * parts that act together, along with the text lines that explain them. ConnectTStubResistance
 * sums the parts within a pattern and keeps the weakest pattern; ConnectTStubTakenOf then copies
 * that result into a small record, from which ConnectTStubLabel later rebuilds its text. Lengths
 * are in mm, while the mode capacities come out in kN. The functions share no changing state, so
 * the only order to keep is lengths, then resistance, then record and label.
 */
#include "ConnectYieldLineForms.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "ConnectDesignGuard.h"
#include "ConnectDesignSupport.h"
#include "ZoziRuvururCalculationRecord.h"

namespace {

// The table has static storage, so the pointer ConnectFormLimits hands out stays valid for the
// whole run.
constexpr ConnectFormLimit kFormLimits[] = {
    // The hollow face under a welded rafter's flanges (transverse plates).
    {cnm_FaceSlenderness, "column face of b0/t0 above 40, outside the hollow-face forms' range"},
    {cnm_FaceWidthRatio, "column face under a flange of b1/b0 outside 0.5 to 0.85, outside the hollow-face forms' range"},
    {cnm_FaceYield, "column face of a yield stress above 460 MPa, outside the hollow-face forms' range"},
    // The bolted column flange's T-stub (EN 1993-1-8 Table 6.4, 6.5).
    {cnm_FlangeTStubLever, "column flange bending with bolts on the root or the stiffener weld, outside the T-stub's range"},
    {cnm_FlangeTStubEdge, "column flange bending with bolts past the flange edge or column end, outside the T-stub's range"},
    // The end plate's T-stubs (Table 6.6).
    {cnm_EndPlateBeside, "end plate bending with bolts beside the flange, which no published pattern covers"},
    {cnm_EndPlateLever, "end plate bending with bolts on the flange or web weld, outside the T-stub's range"},
    {cnm_EndPlateEdge, "end plate bending with bolts past the plate's side or end, outside the T-stub's range"},
    // The column web of a web joint (the chord-face forms).
    {cnm_WebPatchBeta, "column web bending under a bolt patch of beta outside 0.25 to 0.85, outside the form's range"},
    {cnm_WebPatchAspect, "column web bending under a bolt patch of eta/beta outside 0.5 to 2, outside the form's range"},
    {cnm_WebPlateBeta, "column web bending under a welded flange of beta outside 0.5 to 0.85, outside the form's range"},
    {cnm_WebSlenderness, "column web bending of b0/tw above 40, outside the chord-face forms' range"},
    {cnm_WebYield, "column web bending of a yield stress above 460 MPa, outside the chord-face forms' range"},
};

// A pattern as the page names it and its effective length (mm).
struct FormPattern {
  // More than a label: Sum compares names to decide whether two rows take the same pattern, so one
  // formula must be spelt the same way wherever it is used.
  QString name;
  double leff = 0;
};

// The list must not be empty, as the first entry is read unchecked. The strict comparison keeps
// the earlier entry on a tie, so the order of the list decides which name is reported as
// governing.
FormPattern Least(std::initializer_list<FormPattern> patterns) {
  FormPattern least = *patterns.begin();
  for (const FormPattern& p : patterns)
    if (p.leff < least.leff) least = p;
  return least;
}

QString Mm(double v) { return Fmt(2, v); }

// Gives "name = value" pairs without a unit; callers add " mm" once at the end.
QString Listed(std::initializer_list<FormPattern> patterns) {
  QString t;
  for (const FormPattern& p : patterns) t += (t.isEmpty() ? QString() : QStringLiteral(", ")) + p.name + QStringLiteral(" = ") + Mm(p.leff);
  return t;
}

// The sum of two rows' patterns, named once where both rows take the same.
FormPattern Sum(const FormPattern& a, const FormPattern& b) {
  return {a.name == b.name ? QStringLiteral("2 x (") + a.name + QStringLiteral(")") : a.name + QStringLiteral(" + ") + b.name,
          a.leff + b.leff};
}

// A row's circular and non-circular patterns and the least of them.
struct RowPatterns {
  // Kept apart because mode 1 takes the lesser of the two, while mode 2 takes the non-circular
  // length alone.
  FormPattern cp, nc;
  FormPattern least() const { return nc.leff < cp.leff ? nc : cp; }
};

}  // namespace

const ConnectFormLimit* ConnectFormLimits(int& count) {
  count = int(std::size(kFormLimits));
  return kFormLimits;
}

// The second term governs only when e is below 0.36 m, taking the factor as the 4.45 that the
// printed lines state. With m = 30 and e = 40 it is min(133.5, 170) = 133.5; with m = 50 and e =
// 10 it is min(222.5, 212.5) = 212.5.
double ConnectAlphaM(double m, double e) {
  return std::min(connect_form_limits::kAlphaLeast * m, 4 * m + 1.25 * e);
}

// The lever of the prying force. An emin of 0 or less counts as not given and e stands in for it.
// With m = 30 and e = 40 the cap gives 37.5; an emin of 35 would give 35.
double ConnectFlangeTStub::n() const { return std::min(emin > 0 ? emin : e, 1.25 * m); }

namespace {

// The mode 1 pattern supplies both leff1 and the printed name, so the name never describes leff2.
// noPrying is not set here and keeps the struct's default.
ConnectTStubPart Part(ConnectTStubKind kind, const FormPattern& mode1, double leff2, double m, double n, int bolts) {
  ConnectTStubPart p;
  p.kind = kind;
  p.leff1 = mode1.leff;
  p.pattern = mode1.name;
  p.leff2 = leff2;
  p.m = m;
  p.n = n;
  p.bolts = bolts;
  return p;
}

}  // namespace

// One row yields a single pattern; two rows yield two alternatives, the rows apart and the rows as
// a group, and the weaker counts. With m = 30, e = 40 and no end, a row alone takes min(188.5,
// 170) = 170. The circular form governs only once e exceeds about 1.83 m.
ConnectTStubLengths ConnectFlangeTStub::Bare() const {
  ConnectTStubLengths out;
  // An e1 of 0 or less means no column end to consider.
  const bool end = e1 > 0;
  // A row alone; the row nearest the column's end also by the end.
  const RowPatterns inner{{QStringLiteral("2 pi m"), 2 * M_PI * m}, {QStringLiteral("4m + 1.25e"), 4 * m + 1.25 * e}};
  // Only the outer row is shortened by the end; the inner one keeps its own lengths. With m = 30,
  // e = 40 and e1 = 35, circular drops from 188.5 to 164.25 and non-circular from 170 to 120.
  // Taking the least with the inner form means a distant end changes nothing.
  RowPatterns outer = inner;
  if (end) {
    outer.cp = Least({inner.cp, {QStringLiteral("pi m + 2e1"), M_PI * m + 2 * e1}});
    outer.nc = Least({inner.nc, {QStringLiteral("2m + 0.625e + e1"), 2 * m + 0.625 * e + e1}});
  }
  const ConnectTStubKind endKind = end ? tsk_EndRow : tsk_Row;
  // Any count other than 2 is handled as a single row of two bolts.
  if (rows != 2) {
    out.patterns.append({Part(endKind, outer.least(), outer.nc.leff, m, n(), 2)});
    out.lines << QStringLiteral("The row alone: ") + Listed({inner.cp, inner.nc}) +
                     (end ? QStringLiteral(", by the column's end ") + Listed({{QStringLiteral("pi m + 2e1"), M_PI * m + 2 * e1},
                                                                                {QStringLiteral("2m + 0.625e + e1"), 2 * m + 0.625 * e + e1}})
                          : QString()) +
                     QStringLiteral(" mm");
    return out;
  }
  // Two rows p apart, each alone and both as one group: each row's part of
  // the group, pi m + p or 2m + 0.625e + 0.5p, the end row's also by the end.
  const RowPatterns groupInner{{QStringLiteral("pi m + p"), M_PI * m + p},
                               {QStringLiteral("2m + 0.625e + 0.5p"), 2 * m + 0.625 * e + 0.5 * p}};
  // As above, the end can only shorten the outer row's share. With p = 100 and the same numbers,
  // circular goes from 194.25 to 170 and non-circular from 135 to 85.
  RowPatterns groupOuter = groupInner;
  if (end) {
    groupOuter.cp = Least({groupInner.cp, {QStringLiteral("2e1 + p"), 2 * e1 + p}});
    groupOuter.nc = Least({groupInner.nc, {QStringLiteral("e1 + 0.5p"), e1 + 0.5 * p}});
  }
  // A group is wholly circular or wholly non-circular, so like is added to like before the two are
  // compared. Without an end, m = 30, e = 40 and p = 100 give 388.5 and 270; with e1 = 35 they
  // give 364.25 and 220.
  const FormPattern groupCp = Sum(groupOuter.cp, groupInner.cp), groupNc = Sum(groupOuter.nc, groupInner.nc);
  out.patterns.append({Part(endKind, outer.least(), outer.nc.leff, m, n(), 2),
                       Part(tsk_Row, inner.least(), inner.nc.leff, m, n(), 2)});
  // A second entry in patterns, not a further part of the first: the group is an alternative to
  // the separate rows. It carries all 4 bolts as one T-stub.
  out.patterns.append({Part(tsk_Group, groupNc.leff < groupCp.leff ? groupNc : groupCp, groupNc.leff, m, n(), 4)});
  out.lines << QStringLiteral("Each row alone: ") + Listed({inner.cp, inner.nc}) +
                   (end ? QStringLiteral(", the end row by the column's end ") +
                              Listed({{QStringLiteral("pi m + 2e1"), M_PI * m + 2 * e1},
                                      {QStringLiteral("2m + 0.625e + e1"), 2 * m + 0.625 * e + e1}})
                        : QString()) +
                   QStringLiteral(" mm");
  out.lines << QStringLiteral("The rows as one group: circular ") + groupCp.name + QStringLiteral(" = ") + Mm(groupCp.leff) +
                   QStringLiteral(", non-circular ") + groupNc.name + QStringLiteral(" = ") + Mm(groupNc.leff) +
                   QStringLiteral(" mm");
  return out;
}

// No group pattern is built here: the rows on either side of the stiffener are parts of one
// pattern, so their capacities simply add.
ConnectTStubLengths ConnectFlangeTStub::Stiffened() const {
  ConnectTStubLengths out;
  const bool end = e1 > 0;
  const double am = ConnectAlphaM(m, e);
  const RowPatterns inner{{QStringLiteral("2 pi m"), 2 * M_PI * m}, {QStringLiteral("alpha m"), am}};
  RowPatterns outer = inner;
  if (end) {
    // With m = 30, e = 40 and e1 = 35, the non-circular end form is 35 + 133.5 - 85 = 83.5,
    // against 133.5 for the row away from the end.
    outer.cp = Least({inner.cp, {QStringLiteral("pi m + 2e1"), M_PI * m + 2 * e1}});
    // The end's pattern never lifts the row above its own; a length below
    // nothing is no pattern, and the end row then adds nothing.
    outer.nc = Least({inner.nc, {QStringLiteral("e1 + alpha m - (2m + 0.625e)"), std::max(0.0, e1 + am - (2 * m + 0.625 * e))}});
  }
  // A leff of 0 gives a mode 1 of 0, which is how an end row without a valid pattern drops out of
  // the sum.
  QList<ConnectTStubPart> rowsBeside{Part(end ? tsk_EndRow : tsk_Row, outer.least(), outer.nc.leff, m, n(), 2)};
  if (rows == 2) rowsBeside.append(Part(tsk_Row, inner.least(), inner.nc.leff, m, n(), 2));
  out.patterns.append(rowsBeside);
  out.lines << QStringLiteral("alpha m = min(4.45 m, 4m + 1.25e) = ") + Mm(am) +
                   QStringLiteral(" mm (the least curve of EN 1993-1-8 Fig. 6.11; the chart is not read)");
  out.lines << (rows == 2 ? QStringLiteral("Each row beside the stiffener: ") : QStringLiteral("The row beside the stiffener: ")) +
                   Listed({inner.cp, inner.nc}) +
                   (end ? QStringLiteral(", the end row ") + Listed({outer.cp, outer.nc}) : QString()) + QStringLiteral(" mm");
  return out;
}

// The bolts outside the beam flange, where mx and ex run along the extension. For a pair with mx =
// 35, ex = 40, e = 45, g = 100 and bp = 190, the circular least is 199.96 and the non-circular
// least is 0.5bp = 95, which governs.
ConnectTStubLengths ConnectExtensionRow(double mx, double ex, double e, double g, double bp, bool lone) {
  ConnectTStubLengths out;
  const double n = std::min(ex, 1.25 * mx);
  // A single bolt has no gauge, and its lengths use neither g nor e; its part must carry 1 bolt so
  // that mode 3 counts Ft once.
  if (lone) {
    const FormPattern cp{QStringLiteral("pi mx"), M_PI * mx};
    const FormPattern nc = Least({{QStringLiteral("2mx + 0.625ex"), 2 * mx + 0.625 * ex}, {QStringLiteral("0.5bp"), 0.5 * bp}});
    out.patterns.append({Part(tsk_Lone, Least({cp, nc}), nc.leff, mx, n, 1)});
    out.lines << QStringLiteral("Lone bolt: ") +
                     Listed({cp, {QStringLiteral("2mx + 0.625ex"), 2 * mx + 0.625 * ex}, {QStringLiteral("0.5bp"), 0.5 * bp}}) +
                     QStringLiteral(" mm");
    return out;
  }
  // Held in arrays so that the minimum and the printed list use the same values.
  const FormPattern cps[] = {{QStringLiteral("2 pi mx"), 2 * M_PI * mx},
                             {QStringLiteral("pi mx + g"), M_PI * mx + g},
                             {QStringLiteral("pi mx + 2e"), M_PI * mx + 2 * e}};
  const FormPattern ncs[] = {{QStringLiteral("4mx + 1.25ex"), 4 * mx + 1.25 * ex},
                             {QStringLiteral("e + 2mx + 0.625ex"), e + 2 * mx + 0.625 * ex},
                             {QStringLiteral("0.5bp"), 0.5 * bp},
                             {QStringLiteral("0.5g + 2mx + 0.625ex"), 0.5 * g + 2 * mx + 0.625 * ex}};
  const FormPattern cp = Least({cps[0], cps[1], cps[2]});
  const FormPattern nc = Least({ncs[0], ncs[1], ncs[2], ncs[3]});
  const FormPattern least = Least({cp, nc});
  // Mode 2 gets nc even where a shorter circular pattern governs mode 1, so both lengths are
  // printed.
  out.patterns.append({Part(tsk_Outside, least, nc.leff, mx, n, 2)});
  out.lines << QStringLiteral("Yield line effective length = min(") +
                   Listed({cps[0], cps[1], cps[2], ncs[0], ncs[1], ncs[2], ncs[3]}) + QStringLiteral(") = ") +
                   Mm(least.leff) + QStringLiteral(" mm: ") + least.name + QStringLiteral(" governs; mode 2 takes ") +
                   nc.name + QStringLiteral(" = ") + Mm(nc.leff) + QStringLiteral(" mm");
  return out;
}

// For a positive m1, alpha m is at most 4.45 m and stays below 2 pi m, so it governs and modes 1
// and 2 share one length.
ConnectTStubLengths ConnectInnerRow(double m1, double e) {
  ConnectTStubLengths out;
  const FormPattern cp{QStringLiteral("2 pi m"), 2 * M_PI * m1};
  const FormPattern nc{QStringLiteral("alpha m"), ConnectAlphaM(m1, e)};
  const FormPattern least = Least({cp, nc});
  out.patterns.append({Part(tsk_Inside, least, nc.leff, m1, std::min(e, 1.25 * m1), 2)});
  out.lines << QStringLiteral("Inner bolt row: leff = min(2 pi m = ") + Mm(cp.leff) + QStringLiteral(", alpha m = min(4.45 m, 4m + 1.25e) = ") +
                   Mm(nc.leff) + QStringLiteral(") = ") + Mm(least.leff) + QStringLiteral(" mm: ") + least.name +
                   QStringLiteral(" governs (alpha: the least curve of EN 1993-1-8 Fig. 6.11; the chart is not read)");
  return out;
}

// Without bolts only flange yielding counts. Without prying, mode 2 has not been calculated, so it
// must stay out of the minimum.
double ConnectTStubModes::least() const {
  double v = mode1;
  if (bolts) {
    if (!noPrying) v = std::min(v, mode2);
    v = std::min(v, mode3);
  }
  return v;
}

// Ties go to the lower mode. The exact comparison holds because least() returns one of these same
// stored values.
int ConnectTStubModes::governs() const {
  const double v = least();
  if (mode1 <= v) return 1;
  if (bolts && !noPrying && mode2 <= v) return 2;
  return 3;
}

// With fy = 250, t = 20, both lengths 170, m = 30, n = 37.5, two bolts of Ft = 150000 N and no
// backing plate: mode 1 = 15300000 / 30 = 510 kN, mode 2 = (7650000 + 11250000) / 67.5 = 280 kN
// and mode 3 = 300 kN, so mode 2 governs.
ConnectTStubModes ConnectTStubModesOf(const ConnectTStubPart& p, const ConnectTStubPlate& plate) {
  ConnectTStubModes out;
  out.noPrying = p.noPrying;
  // An Ft of 0 switches the bolt modes off; otherwise mode 3 would bring the whole capacity down
  // to 0.
  out.bolts = plate.Ft > 0;
  // 4 Mpl,1 = 0.9 fy t^2 Sum leff,1 (phi 0.9), 2 Mbp = 0.45 fybp tbp^2 Sum leff,1.
  const double mpl1 = 0.9 * plate.fy * plate.t * plate.t * p.leff1;
  const double mbp = 0.45 * plate.fybp * plate.tbp * plate.tbp * p.leff1;
  // Without prying the flange forms half the hinges, so Mpl is halved and the backing plate's
  // share is left out; the 510 kN above would become 255 kN.
  out.mode1 = ConnectDivide(p.noPrying ? mpl1 / 2 : mpl1 + mbp, p.m, "T-stub lever m") / 1000;
  const double sumFt = p.bolts * plate.Ft;
  out.mode3 = sumFt / 1000;
  if (!p.noPrying)
    out.mode2 = ConnectDivide(0.45 * plate.fy * plate.t * plate.t * p.leff2 + p.n * sumFt, p.m + p.n, "T-stub lever m + n") / 1000;
  return out;
}

// Each part takes its own least mode before the sum, so two rows may fail in different modes.
// Continuing the example at p = 100, separate rows give 2 x 280 = 560 kN, while the group of leff
// 270 gives 513.3 kN in mode 2 and is taken.
ConnectTStubResult ConnectTStubResistance(const ConnectTStubLengths& lengths, const ConnectTStubPlate& plate) {
  ConnectTStubResult out;
  for (int i = 0; i < lengths.patterns.size(); ++i) {
    QList<ConnectTStubModes> modes;
    double sum = 0;
    for (const ConnectTStubPart& part : lengths.patterns[i]) {
      modes.append(ConnectTStubModesOf(part, plate));
      sum += modes.last().least();
    }
    // A negative index means nothing is taken yet, so the first pattern is accepted whatever its
    // sum. On a tie the earlier pattern stays.
    if (out.pattern < 0 || sum < out.capacity) {
      out.capacity = sum;
      out.pattern = i;
      out.modes = modes;
    }
  }
  return out;
}

// The capacity is the caller's and is stored as given, not read from the result, since something
// other than the T-stubs may have set it.
ConnectTStubTaken ConnectTStubTakenOf(const ConnectTStubLengths& lengths, const ConnectTStubResult& result,
                                      ConnectTStubTakenBy by, double capacity) {
  ConnectTStubTaken t;
  t.by = by;
  t.capacity = capacity;
  // With no pattern there are no parts to copy; only the source and the capacity are recorded.
  if (result.pattern < 0) return t;
  const QList<ConnectTStubPart>& parts = lengths.patterns[result.pattern];
  bool boltsFirst = !result.modes.isEmpty();
  // The record has room for two parts, which is as many as the builders here put in one pattern.
  for (int i = 0; i < result.modes.size() && i < 2; ++i) {
    const ConnectTStubModes& m = result.modes[i];
    t.parts[i] = {parts[i].kind, m.mode1, m.mode2, m.mode3, m.noPrying};
    t.count = i + 1;
    // Every part must be governed by mode 3. As governs() favours the lower mode on a tie, a
    // flange that yields at the same load does not count as bolts first.
    boltsFirst = boltsFirst && m.bolts && m.governs() == 3;
  }
  // Only the T-stubs themselves in mode 3 leave the bolts unpried.
  t.boltsFirst = boltsFirst && (by == ttb_TStub || by == ttb_Stiffened || by == ttb_Doubler);
  return t;
}

QString ConnectTStubModeName(int mode, bool noPrying) {
  switch (mode) {
    case 1:
      return noPrying ? QStringLiteral("mode 1-2 (flange yields, no prying)") : QStringLiteral("mode 1 (flange yields)");
    case 2:
      return QStringLiteral("mode 2 (bolts fail, flange yields)");
    case 3:
      return QStringLiteral("mode 3 (bolts fail)");
    default:
      return QString();
  }
}

namespace {

QString KindName(std::int32_t kind) {
  switch (kind) {
    case tsk_Row: return QStringLiteral("the row alone");
    case tsk_EndRow: return QStringLiteral("the row nearest the column's end alone");
    case tsk_Group: return QStringLiteral("the rows as one group");
    case tsk_Outside: return QStringLiteral("the pair outside the flange");
    case tsk_Inside: return QStringLiteral("the pair inside the flange");
    case tsk_Lone: return QStringLiteral("the lone bolt");
    default: return QString();
  }
}

QString ModesText(const ConnectTStubModes& m) {
  QString t = QStringLiteral("mode 1 = ") + Fmt(1, m.mode1) + QStringLiteral(" kN");
  if (m.bolts) {
    // The + binds tighter than the ?:, so the whole "mode 2 = ... kN" text belongs to the second
    // branch and is dropped when there is no prying.
    t += m.noPrying ? QStringLiteral(" (2 Mpl,1 / m, no prying)") : QStringLiteral(", mode 2 = ") + Fmt(1, m.mode2) + QStringLiteral(" kN");
    t += QStringLiteral(", mode 3 = ") + Fmt(1, m.mode3) + QStringLiteral(" kN");
  }
  return t + QStringLiteral(": ") + ConnectTStubModeName(m.governs(), m.noPrying) + QStringLiteral(" governs");
}

}  // namespace

// Lists every part of every pattern, not just the governing one. The modes are calculated afresh,
// so the plate must be the one given to ConnectTStubResistance for the figures to agree.
QStringList ConnectTStubModeLines(const ConnectTStubLengths& lengths, const ConnectTStubPlate& plate) {
  QStringList out;
  for (const QList<ConnectTStubPart>& pattern : lengths.patterns)
    for (const ConnectTStubPart& part : pattern) {
      const ConnectTStubModes m = ConnectTStubModesOf(part, plate);
      out << KindName(part.kind).left(1).toUpper() + KindName(part.kind).mid(1) + QStringLiteral(" (EN 1993-1-8 Table 6.2): leff,1 = ") +
                 Mm(part.leff1) + QStringLiteral(" (") + part.pattern + QStringLiteral("), leff,2 = ") + Mm(part.leff2) +
                 QStringLiteral(" mm, m = ") + Mm(part.m) + QStringLiteral(", n = ") + Mm(part.n) + QStringLiteral(" mm, ") +
                 QString::number(part.bolts) + (part.bolts == 1 ? QStringLiteral(" bolt: ") : QStringLiteral(" bolts: ")) +
                 ModesText(m);
    }
  return out;
}

// Empty when nothing was taken. Own yield lines have no modes, so they show just the capacity.
QString ConnectTStubLabel(const ConnectTStubTaken& taken) {
  if (taken.by == ttb_None || taken.count <= 0) return {};
  const QString kN = QStringLiteral(", ") + Fmt(1, taken.capacity) + QStringLiteral(" kN");
  if (taken.by == ttb_OwnLines || taken.by == ttb_StiffenedOwnLines) return QStringLiteral("own yield lines") + kN;
  QStringList modes;
  for (int i = 0; i < taken.count && i < 2; ++i) {
    const ConnectTStubTaken::Part& p = taken.parts[i];
    // Rebuilt from the stored figures so that governs() remains the one place that picks the mode.
    ConnectTStubModes m;
    m.mode1 = p.mode1;
    m.mode2 = p.mode2;
    m.mode3 = p.mode3;
    m.noPrying = p.noPrying;
    // The record does not store this flag, but mode 3 is above 0 exactly when the bolts had a
    // tension capacity.
    m.bolts = p.mode3 > 0;
    modes << (m.governs() == 1 && m.noPrying ? QStringLiteral("1-2") : QString::number(m.governs()));
  }
  QString t = taken.count > 1 ? QStringLiteral("T-stubs") : QStringLiteral("T-stub");
  if (taken.by == ttb_Stiffened) t += QStringLiteral(" beside the stiffener");
  if (taken.by == ttb_Doubler) t += QStringLiteral(" with the doubler");
  // Two parts in different modes read "T-stubs modes 2 and 3"; when they agree, the mode is named
  // once, as "T-stubs mode 2".
  t += modes.size() > 1 && modes[0] != modes[1] ? QStringLiteral(" modes ") + modes.join(QStringLiteral(" and "))
                                                : QStringLiteral(" mode ") + modes.value(0);
  return t + kN;
}
