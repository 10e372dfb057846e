#include "ConnectYieldLineForms.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "ConnectDesignSupport.h"
#include "ZoziRuvururCalculationRecord.h"

namespace {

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
  QString name;
  double leff = 0;
};

FormPattern Least(std::initializer_list<FormPattern> patterns) {
  FormPattern least = *patterns.begin();
  for (const FormPattern& p : patterns)
    if (p.leff < least.leff) least = p;
  return least;
}

QString Mm(double v) { return Fmt(2, v); }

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
  FormPattern cp, nc;
  FormPattern least() const { return nc.leff < cp.leff ? nc : cp; }
};

}  // namespace

const ConnectFormLimit* ConnectFormLimits(int& count) {
  count = int(std::size(kFormLimits));
  return kFormLimits;
}

double ConnectAlphaM(double m, double e) {
  return std::min(connect_form_limits::kAlphaLeast * m, 4 * m + 1.25 * e);
}

ConnectTStubLengths ConnectFlangeTStub::Bare() const {
  ConnectTStubLengths out;
  const bool end = e1 > 0;
  // A row alone; the row nearest the column's end also by the end.
  const RowPatterns inner{{QStringLiteral("2 pi m"), 2 * M_PI * m}, {QStringLiteral("4m + 1.25e"), 4 * m + 1.25 * e}};
  RowPatterns outer = inner;
  if (end) {
    outer.cp = Least({inner.cp, {QStringLiteral("pi m + 2e1"), M_PI * m + 2 * e1}});
    outer.nc = Least({inner.nc, {QStringLiteral("2m + 0.625e + e1"), 2 * m + 0.625 * e + e1}});
  }
  if (rows != 2) {
    const FormPattern least = outer.least();
    out.mode1 = least.leff;
    out.mode2 = outer.nc.leff;
    out.governs = QStringLiteral("the row alone, ") + least.name;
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
  RowPatterns groupOuter = groupInner;
  if (end) {
    groupOuter.cp = Least({groupInner.cp, {QStringLiteral("2e1 + p"), 2 * e1 + p}});
    groupOuter.nc = Least({groupInner.nc, {QStringLiteral("e1 + 0.5p"), e1 + 0.5 * p}});
  }
  const FormPattern alone = Sum(outer.least(), inner.least());
  const FormPattern groupCp = Sum(groupOuter.cp, groupInner.cp), groupNc = Sum(groupOuter.nc, groupInner.nc);
  const FormPattern group = groupNc.leff < groupCp.leff ? groupNc : groupCp;
  const bool groupGoverns = group.leff < alone.leff;
  out.mode1 = std::min(alone.leff, group.leff);
  out.mode2 = std::min(outer.nc.leff + inner.nc.leff, groupNc.leff);
  out.governs = groupGoverns ? QStringLiteral("the rows as one group, ") + group.name
                             : QStringLiteral("each row alone, ") + alone.name;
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

ConnectTStubLengths ConnectFlangeTStub::Stiffened() const {
  ConnectTStubLengths out;
  const bool end = e1 > 0;
  const double am = ConnectAlphaM(m, e);
  const RowPatterns inner{{QStringLiteral("2 pi m"), 2 * M_PI * m}, {QStringLiteral("alpha m"), am}};
  RowPatterns outer = inner;
  if (end) {
    outer.cp = Least({inner.cp, {QStringLiteral("pi m + 2e1"), M_PI * m + 2 * e1}});
    // The end's pattern never lifts the row above its own; a length below
    // nothing is no pattern, and the end row then adds nothing.
    outer.nc = Least({inner.nc, {QStringLiteral("e1 + alpha m - (2m + 0.625e)"), std::max(0.0, e1 + am - (2 * m + 0.625 * e))}});
  }
  const FormPattern first = outer.least();
  const FormPattern both = rows == 2 ? Sum(first, inner.least()) : first;
  out.mode1 = both.leff;
  out.mode2 = outer.nc.leff + (rows == 2 ? inner.nc.leff : 0);
  out.governs = (rows == 2 ? QStringLiteral("each row beside the stiffener, ") : QStringLiteral("the row beside the stiffener, ")) +
                both.name;
  out.lines << QStringLiteral("alpha m = min(4.45 m, 4m + 1.25e) = ") + Mm(am) +
                   QStringLiteral(" mm (the least curve of EN 1993-1-8 Fig. 6.11; the chart is not read)");
  out.lines << (rows == 2 ? QStringLiteral("Each row beside the stiffener: ") : QStringLiteral("The row beside the stiffener: ")) +
                   Listed({inner.cp, inner.nc}) +
                   (end ? QStringLiteral(", the end row ") + Listed({outer.cp, outer.nc}) : QString()) + QStringLiteral(" mm");
  return out;
}

ConnectTStubLengths ConnectExtensionRow(double mx, double ex, double e, double g, double bp, bool lone) {
  ConnectTStubLengths out;
  if (lone) {
    const FormPattern cp{QStringLiteral("pi mx"), M_PI * mx};
    const FormPattern nc = Least({{QStringLiteral("2mx + 0.625ex"), 2 * mx + 0.625 * ex}, {QStringLiteral("0.5bp"), 0.5 * bp}});
    const FormPattern least = Least({cp, nc});
    out.mode1 = least.leff;
    out.mode2 = nc.leff;
    out.governs = least.name;
    out.lines << QStringLiteral("Lone bolt: ") +
                     Listed({cp, {QStringLiteral("2mx + 0.625ex"), 2 * mx + 0.625 * ex}, {QStringLiteral("0.5bp"), 0.5 * bp}}) +
                     QStringLiteral(" mm");
    return out;
  }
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
  out.mode1 = least.leff;
  out.mode2 = nc.leff;
  out.governs = least.name;
  out.lines << QStringLiteral("Yield line effective length = min(") +
                   Listed({cps[0], cps[1], cps[2], ncs[0], ncs[1], ncs[2], ncs[3]}) + QStringLiteral(") = ") +
                   Mm(least.leff) + QStringLiteral(" mm: ") + least.name + QStringLiteral(" governs");
  return out;
}

ConnectTStubLengths ConnectInnerRow(double m1, double e) {
  ConnectTStubLengths out;
  const FormPattern cp{QStringLiteral("2 pi m"), 2 * M_PI * m1};
  const FormPattern nc{QStringLiteral("alpha m"), ConnectAlphaM(m1, e)};
  const FormPattern least = Least({cp, nc});
  out.mode1 = least.leff;
  out.mode2 = nc.leff;
  out.governs = least.name;
  out.lines << QStringLiteral("Inner bolt row: leff = min(2 pi m = ") + Mm(cp.leff) + QStringLiteral(", alpha m = min(4.45 m, 4m + 1.25e) = ") +
                   Mm(nc.leff) + QStringLiteral(") = ") + Mm(least.leff) + QStringLiteral(" mm: ") + least.name +
                   QStringLiteral(" governs (alpha: the least curve of EN 1993-1-8 Fig. 6.11; the chart is not read)");
  return out;
}
