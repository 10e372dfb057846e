/*
 * Supplies the calculation writers with results at one check point, number texts and side-by-side
 * layout. The layout helpers work on the cursor's rectangle: Top and Left say where to draw next,
 * Right and Bottom gather the extent drawn so far. A new column therefore starts with a cleared
 * extent that is merged back afterwards, so the order of saving, clearing and merging matters.
 * WriteCrossingMemberProperties follows that pattern within one block, while
 * GetLiveLoadShearDeflection only sums stored load case results.
 */
#include "CalcDetailText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "AxisCombinationActions.h"
#include "CheckPointCombinationData.h"
#include "CommonCrossingData.h"
#include "InternalActions.h"
#include "InternalActionsLoadCaseCombinationData.h"
#include "InternalActionsLoadCaseData.h"
#include "SpanMaterialData.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCheckPoint.h"
#include "VeskCompMember.h"
#include "VeskCommonMaterialData.h"
#include "VeskCompMemberSpan.h"
#include "VeskDrawRoutines.h"
#include "VeskSystemData.h"
#include "VeskTextUtils.h"

const VeskCompCalculationDataClass* CalcTextContext::data() const {
  return axis == lat_XAxis ? member.calculationDataX() : member.calculationDataY();
}

const CheckPointCombinationDataClass* CalcTextContext::comb() const { return point.GetCombinationData(combination); }

const SpanMaterialDataClass* CalcTextContext::span() const { return point.spanMaterialData; }

bool CalcTextContext::limitState() const { return member.useLS(); }

bool CalcTextContext::newZealand() const { return member.materialCodeType() == mct_NewZealand; }

QString CalcTextContext::Rule(VeskRoundingRule rule, double value) const { return RoundedText(settings, rule, value); }

QString CalcTextContext::Ratio(double ratio) const {
  // A limit that is zero, negative or not finite falls back to 1.0.
  const double limit = member.allowableStress();
  return CheckRatioText(settings.stressRatioRound(), ratio, std::isfinite(limit) && limit > 0 ? limit : 1.0);
}

void CalcTextContext::CriticalLocation(TReportCursor& rc) const {
  DrawCriticalLocationText(rc, point.distance(), member.isColumn(), settings.systemData.ShowCritical);
}

void CalcTextContext::Verdict(TReportCursor& rc, double ratio, const QString& capacity, const QString& prefix) const {
  DrawCheckResultLine(rc, member, ratio, capacity, prefix, settings);
}

QString GeneralNumberText(double value) {
  if (!std::isfinite(value)) return QStringLiteral("0");
  // Fifteen significant digits first, then the shortest text of that value.
  char digits[64];
  // 0.1 + 0.2 is held as 0.30000000000000004; fifteen digits bring it back to 0.3. snprintf and
  // strtod both follow the C locale, so its decimal separator cancels out, and to_chars ignores
  // the locale.
  std::snprintf(digits, sizeof digits, "%.15g", value);
  const double v = std::strtod(digits, nullptr);
  char out[64];
  const double a = std::fabs(v);
  // Plain notation from 0.00001 to below 1e15, so 450 doesn't become 4.5e+02; zero is tested apart
  // because it fails the lower bound.
  const auto fmt = (a == 0 || (a >= 1e-5 && a < 1e15)) ? std::chars_format::fixed : std::chars_format::scientific;
  const auto r = std::to_chars(out, out + sizeof out, v, fmt);
  return QString::fromLatin1(out, int(r.ptr - out));
}

QString TwoDecimalsBelowText(double value, double threshold) { return FormatFloatDecimals(2, 1, value, threshold); }

long long RoundedCount(double value) {
  // The bound keeps the cast within long long; NaN and infinity have no defined result there. In
  // the default rounding mode 2.5 gives 2 and 3.5 gives 4.
  if (!std::isfinite(value) || std::fabs(value) > 1e15) return 0;
  return static_cast<long long>(std::nearbyint(value));
}

void MergeReportExtent(TVeskRect& cursor, const TVeskRect& other) {
  cursor.Right = std::max(cursor.Right, other.Right);
  cursor.Bottom = std::max(cursor.Bottom, other.Bottom);
}

void StartNextReportColumn(TVeskRect& column, const TVeskRect& block, const TVeskCanvas& canvas, double factor) {
  column.Top = block.Top;
  // Uses the old Right, so it comes before Right is cleared. With Right 400, an "H" 21 wide and
  // factor 1.5, the offset 31.5 is cut to 31 and Left becomes 431. A caller that needs the old
  // extent merges it first.
  column.Left = column.Right + static_cast<std::int32_t>(std::trunc(canvas.TextWidth(QStringLiteral("H")) * factor));
  column.Right = 0;
  column.Bottom = 0;
}

TReportCursor StartSectionBlock(TReportCursor& rc, VeskCommonMaterialDataClass& section, double rotation) {
  rc.rect.Bottom = 0;
  const int ppi = rc.canvas.pixelsPerInch();
  TVeskRect box;
  box.Create(rc.rect.Left, rc.rect.Top, rc.rect.Left + ScaleByResolution(200, ppi),
             rc.rect.Top + ScaleByResolution(350, ppi));
  section.DrawCrossSection(rc.canvas, box, rotation, false, nullptr);
  MergeReportExtent(rc.rect, box);
  // The text cursor starts with an extent of its own, so what is written through it doesn't widen
  // or lengthen rc until the caller merges the two.
  TReportCursor text(rc.canvas);
  text.columns = rc.columns;
  text.rect.Create(box.Right + rc.canvas.TextWidth(QStringLiteral("W")) / 2 + 5, box.Top, 0, 0);
  text.rect.Bottom = box.Top;
  text.rect.p_Tab = 0;
  return text;
}

void SetEqualsColumn(TReportCursor& rc, const QString& label) {
  VeskDrawTextClass item(nullptr);
  item.SetData(label, QStringLiteral("|="));
  // Measuring moves the copy and leaves the real cursor in place, while rc.columns is passed
  // itself and keeps the position for later lines.
  TVeskRect copy = rc.rect;
  MeasureTextLine(rc.canvas, rc.columns, copy, item);
}

void AdvanceLineFraction(TReportCursor& rc, int divisor) {
  // A divisor of zero or less counts as 1, a full line. A height of 41 over 4 moves 10 units.
  rc.rect.Top += rc.canvas.TextHeight(QStringLiteral("H")) / std::max(1, divisor);
}

const VeskCompMemberSpanClass* SpanAtDistance(const VeskCompMemberClass& member, bool xAxis, double distance) {
  double start = 0;
  for (int i = 1; i <= member.GetNumberOfMemberXYSpans(xAxis); ++i) {
    const VeskCompMemberSpanClass* s = member.GetMemberXYSpan(xAxis, i);
    if (!s) continue;
    const double end = start + s->spanLength();
    // The tolerance absorbs rounding in the summed lengths. With spans of 3000 and 4000, a
    // distance of 3000 belongs to the first, 3001 to the second and 7001 to none.
    if (distance >= start - 1e-6 && distance <= end + 1e-6) return s;
    start = end;
  }
  return nullptr;
}

namespace {

QString CrossingLocationName(CrossingLocationTypeSet t) {
  switch (t) {
    case clt_EdgeBeam: return QStringLiteral("Edge beam");
    case clt_SecondBeam: return QStringLiteral("Second beam from edge");
    default: return QStringLiteral("Middle beam");
  }
}

}  // namespace

void WriteCrossingMemberProperties(TReportCursor& rc, const VeskCompMemberClass& member,
                                   const CommonCrossingDataClass* crossing) {
  DrawTextWithStyle(rc, QStringLiteral("Crossing Member Properties"), kStyleBold);
  if (!crossing) return;
  const int blockTop = rc.rect.Top, savedLeft = rc.rect.Left, savedRight = rc.rect.Right;
  // Cleared so that Right measures the first column alone, since the second is placed from it;
  // savedRight brings the caller's extent back at the end.
  rc.rect.Right = 0;
  const bool gLoad = member.hasGLoad();
  SetEqualsColumn(rc, gLoad ? QStringLiteral("Location = ") : QStringLiteral("Spacing = "));
  const auto& d = crossing->setData;
  const SpanMaterialTypeSet type = crossing->spanMaterialType();
  const bool modulus = crossing->useModulas();
  const auto line = [&](const QString& text) { DrawReportLine(rc, text, QStringLiteral("=")); };
  if (!modulus && type == smt_Timber)
    line(QStringLiteral("Material = ") + d.TimberMaterialName.ToString() + QStringLiteral("  ") +
         d.TimberGradeName.ToString());
  else if (!modulus && type == smt_Steel)
    line(QStringLiteral("Material = ") + d.SteelMaterialName.ToString() + QStringLiteral("  ") +
         d.SteelMaterialSizeName.ToString());
  int firstBottom = 0, firstRight = 0;
  // Runs once, between the two columns: it records where the first ended, then returns to
  // blockTop. With Right at 500 and a "W" 24 wide, the second column starts at 572.
  const auto secondColumn = [&] {
    firstRight = rc.rect.Right;
    firstBottom = std::max(rc.rect.Top, rc.rect.Bottom);
    rc.rect.Left = rc.rect.Right + 3 * rc.canvas.TextWidth(QStringLiteral("W"));
    rc.rect.Bottom = 0;
    rc.rect.Top = blockTop;
  };
  const auto stiffness = [&] {
    if (!modulus && crossing->manufacturedCode())
      line(QStringLiteral("EI \u00C8xx\u00C8 = ") + WholeNumberText(crossing->EIxx() / 1e6) +
           QStringLiteral("x10^6(kN.mm^2)"));
    else
      line(QStringLiteral("Modulas = ") + WholeNumberText(crossing->YMod()) + QStringLiteral(" MPa"));
  };
  const auto location = [&] {
    if (gLoad)
      DrawReportLine(rc, QStringLiteral("Location = ") + CrossingLocationName(crossing->locationType()),
                     QStringLiteral("|="));
  };
  const QString depth = QStringLiteral("  Depth = ") + QString::number(d.Depth) + QStringLiteral("mm");
  bool drawn = false;
  // With useModulas on, even a steel crossing member takes this layout, and its material line
  // above is left out.
  if (modulus || type == smt_Timber) {
    location();
    // Members as wide as their spacing, such as 450 at 450, leave no gap, so width and spacing
    // aren't listed. The comparison is exact: 449 at 450 prints both.
    if (d.Width == crossing->spacing()) {
      line(QStringLiteral("applied as sheet or T&G flooring"));
      secondColumn();
      stiffness();
      line(depth);
    } else {
      stiffness();
      secondColumn();
      line(depth);
      line(QStringLiteral("Spacing = ") + QString::number(crossing->spacing()) + QStringLiteral("mm"));
      line(QStringLiteral("Width = ") + QString::number(d.Width) + QStringLiteral("mm"));
    }
    drawn = true;
  } else if (type == smt_Steel) {
    location();
    line(QStringLiteral("Spacing = ") + QString::number(crossing->spacing()) + QStringLiteral("mm"));
    secondColumn();
    line(QStringLiteral("I \u00C8xx\u00C8 = ") + DecimalsText(2, crossing->Ixx()) + QStringLiteral("mm"));
    line(QStringLiteral("E (Ymod) = ") + WholeNumberText(crossing->YMod()) + QStringLiteral(" MPa"));
    drawn = true;
  }
  if (!drawn) {  // concrete without a modulus: the heading alone
    rc.rect.Left = savedLeft;
    rc.rect.Right = std::max(rc.rect.Right, savedRight);
    return;
  }
  const int secondRight = rc.rect.Right, secondBottom = std::max(rc.rect.Top, rc.rect.Bottom);
  rc.rect.Left = savedLeft;
  rc.rect.Right = std::max({savedRight, firstRight, secondRight});
  // Later text must clear the longer column: ends at 620 and 580 put both Top and Bottom at 620.
  rc.rect.Top = rc.rect.Bottom = std::max(firstBottom, secondBottom);
}

double GetLiveLoadShearDeflection(const VeskCompMemberClass& member, const VeskCompBasicCheckPointClass& point,
                                  const VeskCompCalculationDataClass& data, int combination) {
  const VeskCompLoadCaseCollectionClass* cases = data.LCCollection();
  const InternalActionsClass* deflect = point.GetIntAct(at_Deflect);
  if (!cases || !deflect) return 0;
  double total = 0, longTerm = 0;
  for (int lc = 1; lc <= cases->numberOfLoadCases(); ++lc) {
    const double factor = cases->GetCF(combination, lc, member.desStr2());
    if (factor == 0) continue;
    const InternalActionsLoadCaseDataClass* caseData = deflect->GetLoadCaseData(lc);
    const InternalActionsLoadCaseCombinationDataClass* c = caseData ? caseData->GetCombinationData(combination) : nullptr;
    if (!c) continue;
    const double creep = GetLoadCaseCreepFactor(member, *cases, point, combination, lc);
    const double term = c->shearDef() * factor * creep;
    total += term;
    // A term enlarged by creep is taken out again whole: 4.0 at creep 2 and 1.05 at creep 1 total
    // 5.05, and 1.05 is returned.
    if (creep > 1) longTerm += term;
  }
  return total - longTerm;
}
