/*
 * Turns the factors a timber check used into printed lines and returns the design factor the check
 * goes on with. An action maps to a stress type, which gives a row of slots, and each slot taken
 * yields a label and a value; TimberListedFactors stops there, while DrawKlist draws the rows and
 * the results below them. DrawSupportKlist feeds values stored with a support to DrawFactorColumn
 * instead. The listed values are for reading: the product comes ready from the combination data,
 * the caller or the support. All drawing moves one shared cursor, whose tab must be back at 0
 * afterwards.
 */
#include "TimberFactorList.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "CalcDetailText.h"
#include "VeskTextUtils.h"
#include "CheckPointCombinationData.h"
#include "SpanMaterialData.h"
#include "VeskCompBasicCheckPoint.h"
#include "VeskCompCalculationData.h"
#include "VeskCompLoadCaseCollection.h"
#include "ReactionBearingData.h"
#include "VeskCompLoadCombinationData.h"
#include "VeskCompMember.h"
#include "VeskSystemData.h"
#include "VeskTimberCheckPoint.h"  // TimberJointK1
#include "VeskTimberFactorProduct.h"
#include "VeskTimberFactorRules.h"
#include "WorkStress.h"

namespace {

using NZRow = std::array<int, 8>;

// Label numbers of New Zealand members by stress type (enumeration order);
// 0 leaves the engine's own number.
constexpr NZRow kNZKlistLabels[] = {
    {1, 0, 0, 5, 8},              // st_Bend
    {1, 2, 4, 5, 6, 11},          // st_Tens
    {1, 0, 0, 4, 5},              // st_Shear
    {1, 2, 4, 5, 6, 112, 212},    // st_Comp
    {1, 4, 6, 7},                 // st_CompPerp
    {1, 2, 4, 5, 6, 12},          // st_JntShr
    {},                           // st_Deflect
    {},                           // st_Static
    {},                           // st_Dynamic
    {1, 2, 6},                    // st_Cpar
    {1, 4, 6, 9},                 // st_Notch
    {101},                        // st_BoltJnt
    {101},                        // st_NailJnt
    {101},                        // st_ScrewJnt
    {1, 24},                      // st_TensPerp
    {101},                        // st_NailPlate
};

// Codes from 100 up carry an offset, so that separate slots can print the same number: 112 and 212
// both give 12, and 101 gives 1. The test for 200 has to come first, or 212 would print as 112.
QString LabelNumber(int code) {
  if (code >= 200) return QString::number(code - 200);
  if (code >= 100) return QString::number(code - 100);
  return QString::number(code);
}

// The value the engine's product took for the code (VeskTimberFactorProduct).
double FactorValue(int code, StressTypeSet stress, const SpanMaterialDataClass& span,
                   const CheckPointCombinationDataClass* comb, const VeskCompBasicCheckPointClass& point,
                   const VeskCompLoadCaseCollectionClass* cases, const VeskCompMemberClass& member, int lComb,
                   double k7) {
  const auto& s = span.spanData;
  // Missing combination or notch data counts as a notch outside the middle third, so the test
  // below then yields 1.
  const bool notchInMiddleThird = comb && comb->notchData() && comb->notchData()->notchData.InMiddleThird;
  // Joint shear and notch checks feel bending stability when the notch lies in the middle third of
  // the span; elsewhere the factor is exactly 1.0. DrawKlist compares with 1.0 and then prints
  // "Design k" rather than a separate kN line.
  if ((code == kTimberSlotK12Bend || code == kTimberSlotK12X) && (stress == st_JntShr || stress == st_Notch) &&
      !notchInMiddleThird)
    return 1.0;
  // k1 of joints, and a bearing's k1, as the engine takes them.
  if (code == kTimberSlotJointK1 || (code == 1 && stress == st_CompPerp))
    return cases ? TimberJointK1(member, *cases, lComb) : 0;
  // Without combination data the stability factors fall back to 1, which leaves a product
  // unchanged. The joint k1 above falls back to 0 instead, and DrawKlist reports that as a zero
  // factor.
  if (code == kTimberSlotK12X) return comb ? comb->combData.K12X : 1;
  if (code == kTimberSlotK12Y) return comb ? comb->combData.K12Y : 1;
  // LVL and glulam drying in service take a k4 of their own in shear and tension. Both limits are
  // strict: an EMC of exactly 15 or a moisture of exactly 25 goes on to the general GetK value, as
  // do the other stress types.
  if (code == 4 && (s.IsLVL || s.IsGLUELAM) && s.Moisture < 25 && s.EMC > 15 &&
      (stress == st_Shear || stress == st_Tens))
    return s.K4_Tens_Shear;
  if (code == kTimberSlotK12Bend) return comb ? comb->combData.K12Bend : 1;
  if (code == 9 && point.pointData.HasNotch && comb && comb->notchData()) return comb->notchData()->notchData.k9;
  // k7 depends on the bearing length, so the caller supplies it; the span's own table is not
  // asked.
  if (code == 7) return k7;
  if (code == 11 && stress == st_Tens) return s.K11_Tens;
  // The general lookup comes last. Each special case above must return before it, or the list
  // would show a value other than the one the check took.
  return span.GetK(lComb, code);
}

// Qt reports -1 for the kind of size a font was not set with, so one of the two branches applies.
// A 12 point font gives 9.6 and so 10, an 11 point font 8.8 and so 9. The floor of 1 is there
// because Qt refuses sizes of 0 or less.
QFont ListFont(const TVeskCanvas& canvas) {
  QFont f = canvas.font();
  // 80 per cent, rounded to the nearest whole size (halves to even).
  if (f.pointSizeF() > 0)
    f.setPointSizeF(std::max(1.0, std::nearbyint(f.pointSizeF() * 0.8)));
  else if (f.pixelSize() > 0)
    f.setPixelSize(std::max(1, int(std::nearbyint(f.pixelSize() * 0.8))));
  return f;
}

// The last line again at its own place, underlined, closes the list.
void CloseFactorLines(TReportCursor& rc, const QString& lastText, const QString& lastAlign, int lastTop,
                      int lastBottom) {
  // An empty text means that no factor line was drawn, so there is nothing to underline and the
  // cursor stays where it is.
  if (lastText.isEmpty()) return;
  // Taken before anything is redrawn: the list's real lower end, from which the cursor goes on.
  const int below = std::max(rc.rect.Top, rc.rect.Bottom);
  // The redraw works on a copy of the rectangle, so it lands on the old line without moving the
  // report's cursor. What it brings back is the right edge, in case the underlined text reaches
  // further.
  TVeskRect again = rc.rect;
  again.Top = lastTop;
  again.Bottom = lastBottom;
  VeskDrawTextClass item(nullptr);
  item.SetData(lastText, lastAlign);
  item.setUnderline(true);
  DrawTextLine(rc.canvas, rc.columns, again, item, nullptr);
  rc.rect.Right = std::max(rc.rect.Right, again.Right);
  // Two units of space keep the underline clear of the next line.
  rc.rect.Top = rc.rect.Bottom = below + 2;
}

// The list written as a column left of the check: it starts from no extent
// and hands the check its right edge, level with the list's top.
void EndFactorColumn(TReportCursor& rc, int startBottom) {
  // The order matters: Left must take the list's right edge before Right is cleared. A list that
  // began at 300 and reached 140 to the right leaves the check starting at Left 140 and Top 300,
  // with Right and Bottom at 0 to be measured afresh.
  rc.rect.p_Tab = 0;
  rc.rect.Top = startBottom;
  rc.rect.Left = rc.rect.Right;
  rc.rect.Right = rc.rect.Bottom = 0;
}

}  // namespace

// The fastener matters for at_FastenerBearing alone. When the result is false, stress keeps the
// value the caller gave it, so it must not be read then.
bool TimberActionStressType(ActionTypeSet action, CompFastenerTypeSet fastener, StressTypeSet& stress) {
  switch (action) {
    case at_Axial: stress = st_Comp; return true;
    case at_Shear: stress = st_Shear; return true;
    case at_Moment: stress = st_Bend; return true;
    case at_Deflect: stress = st_Deflect; return true;
    case at_SupportBearing: stress = st_CompPerp; return true;
    case at_SupportCrushing: stress = st_Cpar; return true;
    case at_Dynamic: stress = st_Dynamic; return true;
    case at_Notch: stress = st_Notch; return true;
    case at_AxialT: stress = st_Tens; return true;
    case at_JntShear: stress = st_JntShr; return true;
    case at_FastenerBearing:
      switch (fastener) {
        case cft_Bolt: stress = st_BoltJnt; break;
        case cft_Nail: stress = st_NailJnt; break;
        case cft_Screw:
        case cft_ScrewG: stress = st_ScrewJnt; break;
        // Fastener bearing without a bolt, nail or screw is listed with the bending factors and
        // still counts as an action with factors.
        default: stress = st_Bend; break;
      }
      return true;
    default: return false;
  }
}

// The stress type's number picks the row, so the table must keep the order of the enumeration.
// Bending at position 3 gives 5 and compression at position 5 gives 112, which prints as 12. A
// value out of range gives 0, the same as a position without a label.
int NZFactorLabel(StressTypeSet stress, int position) {
  const int row = static_cast<int>(stress);
  if (row < 0 || row >= int(std::size(kNZKlistLabels)) || position < 0 || position >= 8) return 0;
  return kNZKlistLabels[row][position];
}

namespace timber_factor_list {

// Codes of the listed factors that are no slot of the engine's product.
constexpr int kRoundTimberCode = 1000;  // + 20, 21 or 22
// Negative codes cannot meet a slot number or the round-timber codes above 1000, so DrawKlist
// tells the three groups apart by plain comparison.
constexpr int kSystemFactorCode = -1;
constexpr int kDeflectionSystemFactorCode = -2;

}  // namespace timber_factor_list

// Collects without drawing, so the shear text can write the same factors into its working line.
// The order is slots, round-timber factors, system factor; a missing span gives an empty list.
std::vector<TakenFactor> TimberListedFactors(const VeskCompMemberClass& member, LoadAxisTypeSet axis,
                                             const VeskCompBasicCheckPointClass& point, ActionTypeSet action,
                                             int lComb, CompFastenerTypeSet fastener, double k7) {
  using namespace timber_factor_list;
  std::vector<TakenFactor> out;
  StressTypeSet stress = st_Bend;
  if (!TimberActionStressType(action, fastener, stress)) return out;
  const VeskCompCalculationDataClass* data = axis == lat_XAxis ? member.calculationDataX() : member.calculationDataY();
  const CheckPointCombinationDataClass* comb = point.GetCombinationData(lComb);
  const SpanMaterialDataClass* span = point.spanMaterialData;
  const VeskCompLoadCaseCollectionClass* cases = data ? data->LCCollection() : nullptr;
  // Deflection skips the strength slots altogether and goes straight to its system factor further
  // down.
  if (stress != st_Deflect && span) {
    const auto codes = TimberFactorSlots(stress, member.useLS());
    for (int pos = 0; pos < 8; ++pos) {
      const int code = codes[pos];
      // An empty slot is passed over without closing the gap, since pos must stay the slot's own
      // position for the New Zealand labels.
      if (code == 0) continue;
      // At a support only k1, k4, k6 and k7 are listed; other slots of the bearing row are
      // dropped.
      if (action == at_SupportBearing && code != 1 && code != 4 && code != 6 && code != 7) continue;
      QString label = LabelNumber(code);
      // A New Zealand label of 0 leaves the slot out; the factors after it
      // still act on the capacity, so the list goes on.
      if (member.materialCodeType() == mct_NewZealand) {
        const int nz = NZFactorLabel(stress, pos);
        if (nz == 0) continue;
        label = LabelNumber(nz);
      }
      // The letter follows the engine's slot and not the label, so a New Zealand label that reads
      // 12 still becomes 12b, 12x or 12y.
      if (code == kTimberSlotK12Bend)
        label += QLatin1Char('b');
      else if (code == kTimberSlotK12X)
        label += QLatin1Char('x');
      else if (code == kTimberSlotK12Y)
        label += QLatin1Char('y');
      // The stored code is the engine's slot even where a New Zealand label is printed. DrawKlist
      // relies on it to recognise k7, the stability factors and the cause of a zero.
      out.push_back({label, FactorValue(code, stress, *span, comb, point, cases, member, lComb, k7), code});
    }
    // Round timber adds k20 to axial, shear, moment and tension. k21 has a separate value for each
    // of compression, bending and tension, and shear takes none; k22 joins for bending in limit
    // state design.
    if (span->basicData.RoundTimber &&
        (action == at_Axial || action == at_Shear || action == at_Moment || action == at_AxialT)) {
      out.push_back({QStringLiteral("20"), span->GetK(lComb, 20), kRoundTimberCode + 20});
      if (action == at_Axial) out.push_back({QStringLiteral("21"), span->spanData.K21Axial, kRoundTimberCode + 21});
      if (action == at_Moment) {
        out.push_back({QStringLiteral("21"), span->spanData.K21Moment, kRoundTimberCode + 21});
        if (member.useLS()) out.push_back({QStringLiteral("22"), span->GetK(lComb, 22), kRoundTimberCode + 22});
      }
      if (action == at_AxialT) out.push_back({QStringLiteral("21"), span->spanData.K21AxialT, kRoundTimberCode + 21});
    }
  }
  const VeskCompLoadCombinationDataClass* combination = cases ? cases->GetLoadCombination(lComb) : nullptr;
  // Deflection takes its system factor in any case, strength only when the load combination
  // applies it to this stress type. Without a combination a strength list therefore ends without
  // one.
  if (span && (stress == st_Deflect || (combination && combination->GetApplySysFactor(stress)))) {
    const bool deflect = stress == st_Deflect;
    out.push_back({deflect ? QStringLiteral("sysD") : QStringLiteral("sys"),
                   deflect ? span->GetKsysD(lComb) : span->GetKsysS(lComb),
                   deflect ? kDeflectionSystemFactorCode : kSystemFactorCode});
  }
  return out;
}

QString TimberStabilityFactorText(double k12) {
  // Four significant figures at most, two places at least: 0.2411, 0.06028.
  const double a = std::fabs(k12);
  // The places follow from the size of the number: for 0.2411 the floor of log10 is -1, which
  // gives 3 + 1 = 4 places, and for 0.06028 it is -2, which gives 5. Zero and non-finite values
  // skip the logarithm, whose result could not be converted to an int. The clamp stops tiny
  // factors at 6 places.
  const int figures = a > 0 && std::isfinite(a) ? 4 - 1 - int(std::floor(std::log10(a))) : 2;
  return KeptDecimalsText(k12, 2, std::clamp(figures, 2, 6));
}

// Counts the characters behind the point, 4 for "0.2411", so that the axial text can start its
// product with exactly the k12 shown here.
int TimberStabilityFactorPlaces(double k12) {
  const QString t = TimberStabilityFactorText(k12);
  const qsizetype point = t.indexOf(QLatin1Char('.'));
  return point < 0 ? 0 : int(t.size() - point - 1);
}

QString TimberBearingDesignFactorText(double design) { return KeptDecimalsText(design, 2, 4); }

double TimberCapacityPhi(const VeskCompMemberClass& member, LoadAxisTypeSet axis,
                         const VeskCompBasicCheckPointClass& point, ActionTypeSet action, bool endGrain) {
  const VeskCompCalculationDataClass* data = axis == lat_XAxis ? member.calculationDataX() : member.calculationDataY();
  const WorkStressClass* phiSet = data ? data->GetCapacityFactors(point.spanIndex()) : nullptr;
  // Without a factor set for the span, phi is 1 and drops out of the product.
  if (!phiSet) return 1.0;
  const auto& f = phiSet->workStressData;
  // Some actions borrow the factor of a related strength: joint shear that of shear, a notch that
  // of bending, crushing and fasteners that of bearing.
  switch (action) {
    case at_Axial: return f.F_c;
    case at_Shear:
    case at_JntShear: return f.F_s;
    case at_Moment:
    case at_Notch: return f.F_b;
    case at_AxialT: return f.F_t;
    case at_SupportBearing: return endGrain ? f.F_c : f.F_p;
    case at_SupportCrushing:
    case at_FastenerBearing: return f.F_p;
    default: return 1.0;
  }
}

double DrawKlist(TReportCursor& rc, const VeskCompMemberClass& member, const VeskSystemDataClass& settings,
                 LoadAxisTypeSet axis, const VeskCompBasicCheckPointClass& point, ActionTypeSet action, int lComb,
                 CompFastenerTypeSet fastener, double k7, double callerProduct, bool asSideColumn,
                 bool endGrain) {
  using namespace timber_factor_list;
  StressTypeSet stress = st_Bend;
  // Kinds without factors get no list (and no message): the check goes on without one.
  if (!TimberActionStressType(action, fastener, stress)) {
    // The tab is reset on this early way out too, or the check's own lines would keep an indent
    // left by an earlier list.
    rc.rect.p_Tab = 0;
    return 0.0;
  }
  TReportCanvasState state(rc.canvas);
  rc.canvas.setFont(ListFont(rc.canvas));
  rc.rect.p_Tab = -5;
  // Must be read before the side column clears Bottom, as EndFactorColumn later sets the check
  // level with it.
  const int startBottom = rc.rect.Bottom;
  // Edges only ever grow by taking the maximum, so an old Right would hide the column's true
  // width; it is cleared first.
  if (asSideColumn) rc.rect.Right = rc.rect.Bottom = 0;

  const CheckPointCombinationDataClass* comb = point.GetCombinationData(lComb);
  const double phi = TimberCapacityPhi(member, axis, point, action, endGrain);
  const auto number = [&](double v) { return RoundedText(settings, VeskRoundingRule::StressRatio, v); };

  QString lastText, lastAlign;
  int lastTop = 0, lastBottom = 0;
  int counted = 0;
  bool zeroFactor = false;
  int zeroCode = 0;
  double k12b = 1, k12x = 1, k12y = 1, ksysD = 1.0;
  // The position is noted before drawing, because DrawReportLine moves the cursor on and
  // CloseFactorLines needs the place where the last line began.
  const auto draw = [&](const QString& text, const QString& align) {
    lastTop = rc.rect.Top;
    lastBottom = rc.rect.Bottom;
    DrawReportLine(rc, text, align);
    lastText = text;
    lastAlign = align;
  };
  const QString eq = QStringLiteral("=");
  for (const TakenFactor& f : TimberListedFactors(member, axis, point, action, lComb, fastener, k7)) {
    // Bearing on the end grain takes no length factor k7 (AS 1720.1 Cl
    // 3.2.6): it is not one of its factors.
    if (endGrain && f.code == 7) continue;
    // System factors are neither counted nor tested for zero. One that opens the list takes the
    // "|=" alignment, which otherwise belongs to the first numbered factor.
    if (f.code == kSystemFactorCode || f.code == kDeflectionSystemFactorCode) {
      if (f.code == kDeflectionSystemFactorCode) ksysD = f.value;
      draw(QStringLiteral("k \u00C8") + f.label + QStringLiteral("\u00C8 = ") + number(f.value),
           counted == 0 ? QStringLiteral("|=") : eq);
      continue;
    }
    if (f.code > kRoundTimberCode) {
      draw(QStringLiteral("k\u00C8") + f.label + QStringLiteral("\u00C8 = ") + number(f.value), eq);
      continue;
    }
    // The three stability factors start at 1, so one that is not listed looks the same as one
    // without effect. They decide below which result lines appear.
    if (f.code == kTimberSlotK12Bend) k12b = f.value;
    if (f.code == kTimberSlotK12X) k12x = f.value;
    if (f.code == kTimberSlotK12Y) k12y = f.value;
    // Only the first zero is kept, so the message at the end names a single factor.
    if (f.value == 0 && !zeroFactor) {
      zeroFactor = true;
      zeroCode = f.code;
    }
    ++counted;
    // A column's k12 prints as its capacity line takes it.
    const bool column = f.code == kTimberSlotK12X || f.code == kTimberSlotK12Y;
    draw(QStringLiteral("k \u00C8") + f.label + QStringLiteral(" \u00C8 = ") +
             (column ? TimberStabilityFactorText(f.value) : number(f.value)),
         counted == 1 ? QStringLiteral("|=") : eq);
  }

  CloseFactorLines(rc, lastText, lastAlign, lastTop, lastBottom);

  double design = 0.0;
  // ksysD stays at 1.0 when no deflection factor was listed. Deflection then has no result lines,
  // and 0 is returned.
  if (!(stress == st_Deflect && ksysD == 1.0)) {
    // Bearing and fastener checks bring their product with them; the others read the one stored
    // for the action, or 0 without combination data.
    switch (stress) {
      case st_CompPerp:
      case st_BoltJnt:
      case st_NailJnt:
      case st_ScrewJnt: design = callerProduct; break;
      case st_Deflect: design = ksysD; break;
      default: design = comb ? comb->GetKprod(action) : 0; break;
    }
    QString align = QStringLiteral("=");
    if (member.useLS()) {
      DrawReportLine(rc, QStringLiteral("Cap Fact \u00D8 = ") + number(phi), align);
      // In limit state the returned factor already contains phi, so a caller must not apply it
      // again. A product of 0.80 with a phi of 0.90 returns 0.72.
      design *= phi;
    }
    rc.rect.p_Tab = 0;
    // The products the engine stored for the capacities are the ones shown.
    if (k12b == 1.0 && k12x == 1.0 && k12y == 1.0)
      DrawReportLine(rc, QStringLiteral("Design k = ") +
                             (stress == st_CompPerp ? TimberBearingDesignFactorText(design) : number(design)),
                     align);
    // The separate products below are printed as stored, without phi.
    if (k12b != 1.0) {
      if (stress == st_JntShr)
        DrawReportLine(rc, QStringLiteral("kN = ") + number(comb ? comb->GetKprod(at_JntShear) : 0), align);
      else
        DrawReportLine(rc, QStringLiteral("k\u00C8bx\u00C8 = ") + number(comb ? comb->GetKprod(at_Moment) : 0),
                       align);
    }
    // The stored axial product leaves out k12, so each axis multiplies its own in: 0.80 with a
    // k12x of 0.50 prints 0.40.
    const double compression = comb ? comb->GetKprod(at_Axial) : 0;
    if (k12x != 1.0) DrawReportLine(rc, QStringLiteral("k\u00C8ax\u00C8 = ") + number(k12x * compression), align);
    if (k12y != 1.0) DrawReportLine(rc, QStringLiteral("k\u00C8ay\u00C8 = ") + number(k12y * compression), align);
    if (zeroFactor) DrawSymbolFontLines(rc, settings, TimberZeroFactorMessage(zeroCode, lComb));
  }
  rc.rect.p_Tab = 0;
  if (asSideColumn) EndFactorColumn(rc, startBottom);
  return design;
}

// Unlike DrawKlist, phi is printed and not multiplied in: design must arrive as the final value,
// and it is returned unchanged.
double DrawFactorColumn(TReportCursor& rc, const VeskSystemDataClass& settings, const std::vector<TakenFactor>& factors,
                        std::optional<double> phi, double design, const QString& note, bool asSideColumn) {
  TReportCanvasState state(rc.canvas);
  rc.canvas.setFont(ListFont(rc.canvas));
  rc.rect.p_Tab = -5;
  const int startBottom = rc.rect.Bottom;
  if (asSideColumn) rc.rect.Right = rc.rect.Bottom = 0;
  const auto number = [&](double v) { return RoundedText(settings, VeskRoundingRule::StressRatio, v); };
  QString lastText, lastAlign;
  int lastTop = 0, lastBottom = 0;
  for (const TakenFactor& f : factors) {
    lastText = QStringLiteral("k \u00C8") + f.label + QStringLiteral(" \u00C8 = ") + number(f.value);
    // Comparing addresses finds the first element even if a later one has equal contents; it needs
    // the loop to run by reference.
    lastAlign = &f == &factors.front() ? QStringLiteral("|=") : QStringLiteral("=");
    lastTop = rc.rect.Top;
    lastBottom = rc.rect.Bottom;
    DrawReportLine(rc, lastText, lastAlign);
  }
  CloseFactorLines(rc, lastText, lastAlign, lastTop, lastBottom);
  const QString align = QStringLiteral("=");
  if (phi) DrawReportLine(rc, QStringLiteral("Cap Fact \u00D8 = ") + number(*phi), align);
  rc.rect.p_Tab = 0;
  DrawReportLine(rc, QStringLiteral("Design k = ") + number(design), align);
  if (!note.isEmpty()) DrawSymbolFontLines(rc, settings, note);
  rc.rect.p_Tab = 0;
  if (asSideColumn) EndFactorColumn(rc, startBottom);
  return design;
}

double DrawSupportKlist(TReportCursor& rc, const VeskCompMemberClass& member, const VeskSystemDataClass& settings,
                        int lComb, const ReactionBearingDataSaveDataType& support, bool asSideColumn) {
  // The support's own factors as the engine stored them with its check.
  std::vector<TakenFactor> factors;
  int zeroCode = 0;
  for (int code : TimberFactorSlots(st_CompPerp, member.useLS())) {
    double value = 0;
    switch (code) {
      case 1: value = support.K1; break;
      case 4: value = support.K4; break;
      case 6: value = support.K6; break;
      case 7: value = support.K7; break;
      // This continue acts on the loop and not on the switch, so an empty slot or one without a
      // stored value leaves no line.
      default: continue;
    }
    // The first zero factor decides the halt text; a later one still gets its line.
    if (value == 0 && zeroCode == 0) zeroCode = code;
    factors.push_back({QString::number(code), value});
  }
  // The support's strength takes no capacity factor beside its own chi; the
  // product is the one the engine judged with, 0 once a zero factor halted it.
  return DrawFactorColumn(rc, settings, factors, member.useLS() ? std::optional<double>(1.0) : std::nullopt,
                          support.Kprod, zeroCode != 0 ? TimberZeroFactorMessage(zeroCode, lComb) : QString(),
                          asSideColumn);
}
