/*
 * Writes the timber bearing, fastener connection and support crushing blocks of a calculation
 * report, mostly from results that the checks have already stored. Each block finds the reaction
 * at the check point, confirms the material of the span bearing there, picks the records for the
 * load combination and prints the working line by line. A bearing is reported either as plain
 * timber bearing or as a fastener connection; its bearing type decides which, and the writer it
 * does not belong to declines before drawing. Crushing of the support is a separate block, shared
 * by timber members and members of other materials. The report cursor is the shared state: it
 * carries the position and the column of the equals signs, so the order of the calls is the order
 * on the page.
 */
#include "TimberBearingTexts.h"

#include <algorithm>
#include <cmath>

#include "CalcReaction.h"
#include "CheckPointCombinationData.h"
#include "CombCalcReactionData.h"
#include "Dimension.h"
#include "InternalActions.h"
#include "InternalActionsCombinationData.h"
#include "ReactionBearingData.h"
#include "SpanMaterialData.h"
#include "TimberFactorList.h"
#include "TimberGrade.h"
#include "TimberMaterial.h"
#include "VeskBasePlateTimberData.h"
#include "VeskCompAxialSupportMaterialData.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCheckPoint.h"
#include "VeskCompFastener.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberBearing.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompSupport.h"
#include "VeskCompSupportMaterial.h"
#include "VeskSystemData.h"
#include "VeskTextUtils.h"
#include "WorkStress.h"

namespace {

// The order matters: the connection text indexes this table with the span's joint group, or with
// the plate type less 3. Plate type 3 therefore reads J1, 9 reads JD1 and 14 reads JD6.
const char* const kJointWords[] = {"J1", "J2", "J3", "J4", "J5", "J6", "JD1", "JD2", "JD3", "JD4", "JD5", "JD6"};

// The enumerator's numeric value is the index, so the words must stay in the order of
// CompFastenerTypeSet. A value outside the table gives an empty string instead of reading past its
// end.
QString FastenerWord(CompFastenerTypeSet t) {
  static const char* const words[] = {"None", "Bolt", "Nail", "Screw", "Screw(g)", "Coach Screw", "Pryda Claw Plate"};
  const int i = static_cast<int>(t);
  return i >= 0 && i < 7 ? QString::fromLatin1(words[i]) : QString();
}

// Both frame kinds count, and the answer changes wording only: "Frame Node" for "Support" and
// "Frame Joint load" for "Applied load".
bool FrameMemberReport(const VeskCompMemberClass& m) {
  return m.memberType() == mt_CompFrame || m.memberType() == mt_CompFrameAltGeo;
}

// The span of the axis holding the reaction (nudged to the side it bears on) or the point.
const VeskCompMemberSpanClass* BearingSpan(const CalcTextContext& ctx, const CalcReactionClass* reaction) {
  // The member keeps its spans by axis, so the lookup has to use the list that belongs to the axis
  // of this check. The result may be null, which the callers test for.
  const bool x = ctx.member.usesXLists(ctx.axis);
  if (!reaction) return SpanAtDistance(ctx.member, x, ctx.point.distance());
  // At an inner support two spans meet at the same distance, and the exact value would not say
  // which is meant. A reaction at 3000 aligned left is looked up at 2999.999, and with another
  // alignment at 3000.001.
  const double nudge = reaction->reactionData.HAlignement == ha_Left ? -0.001 : 0.001;
  return SpanAtDistance(ctx.member, x, reaction->distance() + nudge);
}

// A steel column on a timber base plate (the plate the settings give a new
// column) bears with its own section: the page says so, naming the plate.
QString TimberBasePlateLine(const CalcTextContext& ctx) {
  // Each link from support to plate to timber data may be missing, so each pointer is taken only
  // if the one before it exists. An empty result means that there is nothing to say, and the
  // caller then draws no line.
  const VeskCompAxialMemberSupportClass* axial = ctx.member.axialMemberSupport();
  const VeskCompAxialSupportMaterialDataClass* plate = axial ? axial->basePlateMaterialData() : nullptr;
  const VeskBasePlateTimberDataClass* timber = plate ? plate->timber() : nullptr;
  // The test of timber comes before plate->materialType() for a reason: timber is null whenever
  // plate is null, so the plate is not dereferenced in that case.
  if (!ctx.member.canApplyBasePlate() || !timber || plate->materialType() != smt_Timber) return QString();
  return QStringLiteral("Base plate: ") + plate->description() +
         QStringLiteral(", not steel: the column bears with its own section");
}

// Accepts a null span or a span without material data and answers false, so callers can pass the
// result of a lookup straight in.
bool TimberSpan(const VeskCompMemberSpanClass* s) {
  return s && s->materialData() && s->materialData()->spanMaterialType() == smt_Timber;
}

// Width lines of a bearing (one line, or the piece width times laminations).
void WidthLine(TReportCursor& rc, const CalcTextContext& ctx, double w) {
  // The width passed in is the total over the laminations, and the piece width is worked back from
  // it. A total of 90 with 2 laminations reads as 45 x 2 = 90.
  const SpanMaterialDataClass* span = ctx.span();
  const int n = span ? span->basicData.NumberOfLams : 1;
  const auto D = [&](double v) { return ctx.Rule(VeskRoundingRule::Distance, v); };
  // A count of 0 or 1 takes the single line as well, which keeps the division by n below away from
  // zero.
  if (n < 2)
    DrawReportLine(rc, QStringLiteral("Width = ") + D(w) + QStringLiteral(" mm"), QStringLiteral("="));
  else
    DrawReportLine(rc, QStringLiteral("Width (") + KeptRuleText(ctx.settings, VeskRoundingRule::Distance, w / n, 2) +
                           QStringLiteral(" x ") + QString::number(n) + QStringLiteral(") = ") +
                           KeptRuleText(ctx.settings, VeskRoundingRule::Distance, w, 2) + QStringLiteral(" mm"),
                   QStringLiteral("="));
}

// Sets the column of the equals signs from a long label before the lines are drawn, so that the
// shorter ones line up with it. It has to be called ahead of the length, width and area lines;
// called later, it would leave those already drawn at the old column.
void BearingLabelColumn(TReportCursor& rc, const CalcTextContext& ctx) {
  if (ctx.limitState()) {
    // The label carries a Symbol run: measured the way it is drawn.
    VeskDrawTextClass item(nullptr);
    item.SetData(QStringLiteral("Allowable bearing \u00DEf\u00DENp = "), QStringLiteral("|="), kSymbolFont);
    // The measuring works on a copy of the rectangle, so the cursor's own rectangle is not handed
    // over for change; what is kept is the result in rc.columns.
    TVeskRect copy = rc.rect;
    MeasureTextLine(rc.canvas, rc.columns, copy, item);
  } else {
    SetEqualsColumn(rc, QStringLiteral("Allowable bearing stress, F\u00C8p\u00C8 = "));
  }
}

// Limit state: the bearing strength and the allowable force on the area (mm2).
void BearingForceLines(TReportCursor& rc, const CalcTextContext& ctx, const QString& strengthLabel,
                       const QString& forceLabel, double allowableStress, double area) {
  // Stress in MPa is N/mm2, so stress times area in mm2 gives newtons and the factor 0.001 turns
  // them into kN: 10 MPa on 9000 mm2 is 90000 N, shown as 90 kN.
  DrawReportLine(rc, strengthLabel + DecimalsText(2, allowableStress) + QStringLiteral(" MPa"), QStringLiteral("="));
  DrawReportLine(rc, forceLabel + ctx.Rule(VeskRoundingRule::Stress, allowableStress * area * 0.001) +
                         QStringLiteral(" kN"),
                 QStringLiteral("="), kSymbolFont);
}

// Limit state: the strength the check took (F'p across the grain, F'c on
// the end grain), the design factor times it, the force on the area and
// the reaction over it, each line with the places that make it close.
void BearingCapacityLines(TReportCursor& rc, const CalcTextContext& ctx, bool endGrain, double designK, double force,
                          double allowableStress, double area, double ratio) {
  // The strength is looked up by the span index of the check point. If there is no calculation
  // data or no stress record, the strength is shown as 0 rather than the line being left out.
  const VeskCompCalculationDataClass* data = ctx.data();
  const WorkStressClass* ws = data ? data->GetBasicWS(ctx.point.spanIndex()) : nullptr;
  // The end grain bears on f'l where the grade gives it, else on f'c.
  const bool parallel = endGrain && ws && ws->workStressData.F_l > 0;
  const double f = !ws         ? 0
                   : parallel  ? ws->workStressData.F_l
                   : endGrain  ? ws->workStressData.F_c
                               : ws->workStressData.F_p;
  // The subscript follows the same choice as the strength above. The two conditions must change
  // together, or the page would name one strength and print the value of another.
  const QString sub = parallel ? QStringLiteral("l") : endGrain ? QStringLiteral("c") : QStringLiteral("p");
  const QString strength = QStringLiteral("F'\u00C8") + sub + QStringLiteral("\u00C8");
  const QString stress = QStringLiteral("F\u00C8") + sub + QStringLiteral("\u00C8");
  const QString eq = QStringLiteral("=");
  DrawReportLine(rc, strength + QStringLiteral(" = ") + KeptDecimalsText(f, 0, 2) + QStringLiteral(" MPa"), eq);
  // The factor, the strength and the area are fixed as text first, because the closing test below
  // multiplies the numbers as the reader sees them, not the unrounded ones.
  const QString k = TimberBearingDesignFactorText(designK);
  const QString fText = KeptDecimalsText(f, 0, 2);
  const QString areaText = ctx.Rule(VeskRoundingRule::Area, area);
  // The strength, the force and the reaction with the places that close
  // the strength, force and ratio lines.
  const double capacity = allowableStress * area * 0.001;
  // The ratio is the one handed in from the check and is not recomputed. The operands are given
  // enough places to reproduce it, so this line agrees with the verdict, which gets the same
  // value.
  const QString ratioText = ctx.Ratio(ratio);
  const auto places = [&](VeskRoundingRule rule, double v) { return RulePlaces(ctx.settings, rule, v); };
  // The order of this list fixes the indexes used below: 0 is the stress, 1 the reaction without
  // its sign, 2 the capacity. With k 0.8, strength 12 and area 9000 the lines read 0.8 x 12 = 9.6
  // MPa, 9.6 x 9000/1000 = 86.4 kN, and a reaction of 43.2 kN gives 0.5.
  const QStringList shown = ClosingOperandTexts(
      {{allowableStress, 2}, {std::fabs(force), places(VeskRoundingRule::Force, force)},
       {capacity, places(VeskRoundingRule::Force, capacity)}},
      [&](const QStringList& t) {
        const double stressShown = t[0].toDouble(), capacityShown = t[2].toDouble();
        return WorkedValueReads(k.toDouble() * fText.toDouble(), t[0]) &&
               WorkedValueReads(stressShown * areaText.toDouble() / 1000, t[2]) && capacityShown > 0 &&
               ctx.Ratio(t[1].toDouble() / capacityShown) == ratioText;
      });
  DrawReportLine(rc, stress + QStringLiteral(" = Design k x ") + strength + QStringLiteral(" = ") + k + QStringLiteral(" x ") +
                         fText + QStringLiteral(" = ") + shown[0] + QStringLiteral(" MPa"),
                 eq);
  DrawReportLine(rc, QStringLiteral("Allowable bearing force \u00DEf\u00DEN = ") + stress + QStringLiteral(" x A = ") + shown[0] +
                         QStringLiteral(" x ") + areaText + QStringLiteral("/1000 = ") + shown[2] + QStringLiteral(" kN"),
                 eq, kSymbolFont);
  DrawReportLine(rc, QStringLiteral("Reaction / \u00DEf\u00DEN = ") + shown[1] + QStringLiteral(" / ") + shown[2] +
                         QStringLiteral(" = ") + ratioText,
                 eq, kSymbolFont);
}

// Permissible stress: the applied and the allowable bearing stress.
void BearingStressLines(TReportCursor& rc, const CalcTextContext& ctx, double applied, double allowable) {
  // Both values arrive as stresses and are rounded by the same rule, so the reader can compare
  // them directly.
  DrawReportLine(rc, QStringLiteral("Applied bearing stress = ") + ctx.Rule(VeskRoundingRule::Stress, applied) +
                         QStringLiteral(" MPa"),
                 QStringLiteral("="));
  DrawReportLine(rc, QStringLiteral("Allowable bearing stress, F\u00C8p\u00C8 = ") +
                         ctx.Rule(VeskRoundingRule::Stress, allowable) + QStringLiteral(" MPa"),
                 QStringLiteral("="));
}

}  // namespace

QString ReactionValueText(double kN) { return TwoDecimalsBelowText(kN, 10); }

// The connection check reports a geometric failure through the field that otherwise holds the
// ratio, using large whole numbers. Rounding to the nearest integer lets a value such as
// 996.0000001 still find its text. An unknown code gives an empty string, which
// DrawFastenerFailure replaces with a general message.
QString FastenerFailureText(double code) {
  switch (static_cast<int>(std::lround(code))) {
    case 995: return QStringLiteral("Insufficient embedment length or Support material properties not found ");
    case 996: return QStringLiteral("Bolts rows are too close ");
    case 997: return QStringLiteral("Bolts columns are too close ");
    case 998: return QStringLiteral("Bolts rows are too close to end of timber");
    case 999: return QStringLiteral("Bolts rows are too close to edge of timber");
    default: return QString();
  }
}

bool DrawFastenerFailure(TReportCursor& rc, const VeskSystemDataClass& settings, double code) {
  // Ordinary ratios stay below this limit and return false, so the caller goes on to its verdict.
  // Written as a negated comparison, the test also returns false for NaN. A code without its own
  // text, such as 992, is drawn as "Fastener check failed (code 992)".
  if (!(code > 990)) return false;
  const QString failure = FastenerFailureText(code);
  DrawSymbolFontLines(rc, settings,
                      failure.isEmpty() ? QStringLiteral("Fastener check failed (code ") +
                                              QString::number(std::lround(code)) + QLatin1Char(')')
                                        : failure);
  return true;
}

// Builds one sentence in three parts: count and size by fastener type, the joint group it goes
// into, and a note on the grain. It works from the input structure alone and draws nothing.
QString FastenerDescriptionText(const VeskSystemDataClass& settings, const FastenerDescriptionInput& in) {
  const int n = in.count;
  const QString plural = n > 1 ? QStringLiteral("s") : QString();
  // The embedment is what remains of the shank after the side plate: a 35 mm shank through a 2 mm
  // plate leaves 33 mm. The bolt and nail plate wordings do not use it.
  const double embed = in.shankLength - in.plateThickness;
  QString t;
  switch (in.type) {
    case cft_Bolt: {
      long long m = n;
      QString suffix;
      // A single bolt cannot be shared and keeps its count. Four bolts at the end of a simple
      // member read "Using 2 off" with "to each span", while in a continuous position they read
      // "Using 4 off" without it.
      if (!in.continuous && n != 1) {
        // At an end of a simple member each span side takes half the bolts.
        m = RoundedCount(n / 2.0);
        suffix = QStringLiteral(" to each span");
      }
      t = QStringLiteral("Using ") + QString::number(m) + QStringLiteral(" off M") + GeneralNumberText(in.shankDiameter) +
          QLatin1Char(' ') + FastenerWord(in.type) + plural + suffix;
      break;
    }
    case cft_NailPlate: t = FastenerWord(in.type) + QStringLiteral(" with ") + QString::number(n) + QStringLiteral(" Nails"); break;
    // The diameter field is printed as a gauge number here, cut to a whole number, while the
    // default branch prints it as a diameter after the Ø sign.
    case cft_ScrewG:
      t = QStringLiteral("Using ") + QString::number(n) + QLatin1Char('x') +
          QString::number(static_cast<long long>(std::trunc(in.shankDiameter))) + QStringLiteral("g Screw") + plural +
          QStringLiteral(" with ") + RoundedText(settings, VeskRoundingRule::Distance, embed) +
          QStringLiteral(" min embedment");
      break;
    default:
      t = QStringLiteral("Using ") + QString::number(n) + QLatin1Char('x') +
          RoundedText(settings, VeskRoundingRule::Stress, in.shankDiameter) + QStringLiteral("\u00D8") +
          (in.type == cft_Nail ? QStringLiteral(" FH Nails") : in.type == cft_Screw ? QStringLiteral(" Screws") : QString()) +
          QStringLiteral(" with ") + RoundedText(settings, VeskRoundingRule::Distance, embed) +
          QStringLiteral(" min embedment");
      break;
  }
  t += QStringLiteral(" into ") + in.jointWord;
  // Screws of either kind get no grain note. Of the rest, end grain is named for any type, but
  // side grain for nails alone, so a bolt in side grain has no note.
  if (in.type != cft_Screw && in.type != cft_ScrewG) {
    if (in.endGrain)
      t += QStringLiteral(" (into end Grain)");
    else if (in.type == cft_Nail)
      t += QStringLiteral(" (in Side Grain)");
  }
  return t;
}

// Reports a plain timber bearing, at a support if there is a reaction at the point and otherwise
// under a point load. False means that nothing was drawn: each refusal comes before the heading of
// its branch. Keep new tests there too, since a false after a heading would leave a stray title on
// the page.
bool WriteTimberSupportBearingText(TReportCursor& rc, const CalcTextContext& ctx) {
  rc.rect.Right = 0;
  const VeskCompCalculationDataClass* data = ctx.data();
  const CheckPointCombinationDataClass* comb = ctx.comb();
  if (!data || !comb) return false;
  const CalcReactionClass* reaction = data->FindReactionAtDistance(ctx.point.distance());
  if (!TimberSpan(BearingSpan(ctx, reaction))) return false;
  using RR = VeskRoundingRule;
  const auto R = [&](RR r, double v) { return ctx.Rule(r, v); };
  const QString eq = QStringLiteral("=");
  const SpanMaterialDataClass* span = ctx.span();
  const QString grade = QStringLiteral("using specified timber grade = ") + (span ? span->grade() : QString());

  if (reaction) {
    // The rigid data the check took: a support, a user's, a spring or an
    // x-roller at a reaction (a frame's beam bears on those of its nodes).
    const VeskCompMemberBearingClass* bearing = ctx.member.FindMemberBearing(
        ctx.axis, ctx.combination, {mrd_Support, mrd_UserDefined, mrd_Spring, mrd_Xroller}, ctx.point);
    // A bearing made by fasteners is left to WriteTimberFastenerBearingText, which makes the same
    // lookup and accepts only that type. The two tests are opposites, so one bearing is not
    // reported twice.
    if (!bearing || !bearing->toApply() || bearing->bearingType() == bst_Fastener) return false;
    const CombCalcReactionDataClass* rd = reaction->GetCombData(ctx.combination);
    if (!rd) return false;
    DrawUnderlinedHeading(rc, QStringLiteral("Support bearing check "));
    ctx.CriticalLocation(rc);
    const ReactionBearingDataClass* bd = rd->lateralBearing();
    // Under axial load the support after the first bears on the end grain:
    // compression parallel to the grain, as the check took it.
    const bool endGrain = ctx.member.hasAxialLoad() && reaction->number() > 1;
    // End grain switches the record as well as the wording: the length, width, strength and ratio
    // below then come from the axial record instead of the lateral one.
    if (endGrain) {
      DrawReportLine(rc, QStringLiteral("Axial loads Applied - Check Parallel to Grain"));
      bd = rd->axialBearing();
    }
    // The heading is already on the page, so a missing record still ends the block with true.
    if (!bd) return true;
    const auto& b = bd->bearingData;
    // A bearing without load was never worked out: it has no factors to list.
    double designK = 0;
    if (b.CombReact != 0 || b.Ktot != 0)
      designK = DrawKlist(rc, ctx.member, ctx.settings, ctx.axis, ctx.point, at_SupportBearing, ctx.combination,
                          cft_None, b.K7, b.Ktot, true, endGrain);
    DrawReportLine(rc, QStringLiteral("Support R") + QString::number(reaction->number()) + QStringLiteral(", (") +
                           ReactionValueText(b.CombReact) + QStringLiteral(" kN for Load comb.case ") +
                           QString::number(ctx.combination) + QLatin1Char(')'));
    // The support and its reaction are named before this exit, so the reader can still see which
    // reaction was left out of the check.
    if (!reaction->isApplied()) {
      DrawReportLine(rc, QStringLiteral("No Reaction : Not Checked for this loadcase"));
      return true;
    }
    DrawTextWithStyle(rc, QStringLiteral("Check bearing (load applied ") +
                              (endGrain ? QStringLiteral("Parallel") : QStringLiteral("Perp")) +
                              QStringLiteral(" to Grain)"),
                      kStyleUnderline);
    // With no reaction the verdict is given at ratio 0 and the working is skipped; there is no
    // strength or area worth showing, and the factor list may not have been drawn.
    if (b.CombReact == 0) {
      DrawReportLine(rc, QStringLiteral("No significant load for this loadcase"));
      ctx.Verdict(rc, 0, QStringLiteral("section"), QStringLiteral("\u00DE\\\u00DE Stress ratio "));
      return true;
    }
    DrawReportLine(rc, grade);
    // Must follow the unaligned text lines and precede the first line with an equals sign, so that
    // the working below shares one column.
    BearingLabelColumn(rc, ctx);
    DrawReportLine(rc, (endGrain ? QStringLiteral("Bearing length (depth) = ") : QStringLiteral("Bearing length = ")) +
                           WholeNumberText(b.BearingLength) + QStringLiteral(" mm"),
                   eq);
    WidthLine(rc, ctx, b.BearingWidth);
    const double A = b.BearingLength * b.BearingWidth;
    DrawReportLine(rc, QStringLiteral("Bearing area = ") + R(RR::Area, A) + QStringLiteral(" mm^2^"), eq);
    DrawReportLine(rc, QStringLiteral("Applied reaction = ") + R(RR::Force, b.CombReact) + QStringLiteral(" kN"), eq);
    if (ctx.limitState())
      BearingCapacityLines(rc, ctx, endGrain, designK, b.CombReact, b.AllowableBearingStress, A, b.f_F);
    // The verdict takes the ratio stored by the check, the same value that BearingCapacityLines
    // had to reproduce, and does not depend on the rounded figures above.
    ctx.Verdict(rc, b.f_F);
    return true;
  }

  // From here on there is no reaction at the point. Only records for a point load or set by the
  // user are looked for, so a support's bearing cannot be picked up by mistake.
  const VeskCompMemberBearingClass* bearing =
      ctx.member.FindMemberBearing(ctx.axis, ctx.combination, {mrd_PointLoad, mrd_UserDefined}, ctx.point);
  const auto& c = comb->combData;
  const double P = c.PointLoadOriginal;
  // A zero point load also declines: the block is left out here, whereas the support branch prints
  // a note and a verdict at ratio 0.
  if (!bearing || !bearing->toApply() || bearing->bearingType() == bst_Fastener || P == 0) return false;
  const VeskCompFastenerClass* fastener = bearing->fastener();
  DrawUnderlinedHeading(rc, QStringLiteral("Point Load bearing check "));
  // There is no reaction record to supply the two factors, so 1.0 is passed for both.
  DrawKlist(rc, ctx.member, ctx.settings, ctx.axis, ctx.point, at_SupportBearing, ctx.combination,
            fastener ? fastener->fastenerType() : cft_None, 1.0, 1.0, true);
  DrawReportLine(rc, QStringLiteral("(") + ReactionValueText(P) + QStringLiteral("kN Located @ ") +
                         QString::number(static_cast<long long>(std::trunc(ctx.point.distance()))) +
                         QStringLiteral(", Load Case ") + QString::number(ctx.combination) + QLatin1Char(')'));
  DrawTextWithStyle(rc, QStringLiteral("Check bearing stresses (load applied ") + QStringLiteral("Perp") +
                            QStringLiteral(" to Grain)"),
                    kStyleUnderline);
  DrawReportLine(rc, grade);
  BearingLabelColumn(rc, ctx);
  // Length and width come from the bearing's own data here. The support branch takes them from the
  // result stored for the combination instead.
  const double length = bearing->length(), width = bearing->width();
  DrawReportLine(rc, QStringLiteral("Bearing length = ") + WholeNumberText(length) + QStringLiteral(" mm"), eq);
  WidthLine(rc, ctx, width);
  const double area = length * width;
  DrawReportLine(rc, QStringLiteral("Bearing area = ") + R(RR::Area, area) + QStringLiteral(" mm^2^"), eq);
  // The two design methods show different loads: limit state prints the original point load and a
  // force capacity, permissible stress prints the applied load and compares stresses.
  if (ctx.limitState()) {
    DrawReportLine(rc, QStringLiteral("Applied reaction = ") + R(RR::Force, P) + QStringLiteral(" kN"), eq);
    BearingForceLines(rc, ctx, QStringLiteral("F\u00C8p\u00C8 = "),
                      QStringLiteral("Allowable bearing force \u00DEf\u00DENp = "), c.AllowableBearingStress, area);
  } else {
    DrawReportLine(rc, QStringLiteral("Applied reaction = ") + R(RR::Force, c.AppliedPointLoad) + QStringLiteral(" kN"), eq);
    BearingStressLines(rc, ctx, c.AppliedBearingStress, c.AllowableBearingStress);
  }
  // No bearing capacity is a failure, never a ratio of infinity.
  ctx.Verdict(rc, std::fabs(c.AllowableBearingStress) > 1e-12 ? c.AppliedBearingStress / c.AllowableBearingStress
                                                                : 999.0);
  return true;
}

// Finds the fastener bearing at the point and hands it to the connection writer. False means that
// nothing was drawn, either because the span is not timber or because the bearing is missing,
// switched off or of another type.
bool WriteTimberFastenerBearingText(TReportCursor& rc, const CalcTextContext& ctx) {
  rc.rect.Right = 0;
  const VeskCompCalculationDataClass* data = ctx.data();
  if (!data) return false;
  const CalcReactionClass* reaction = data->FindReactionAtDistance(ctx.point.distance());
  if (!TimberSpan(BearingSpan(ctx, reaction))) return false;
  const VeskCompMemberBearingClass* bearing =
      reaction ? ctx.member.FindMemberBearing(ctx.axis, ctx.combination,
                                              {mrd_Support, mrd_UserDefined, mrd_Spring, mrd_Xroller}, ctx.point)
               : ctx.member.FindMemberBearing(ctx.axis, ctx.combination, {mrd_PointLoad, mrd_UserDefined}, ctx.point);
  // The fastener record is tested as well as the bearing type, since the type alone does not prove
  // that the record exists and the connection text is built from it.
  if (!bearing || !bearing->toApply() || bearing->bearingType() != bst_Fastener || !bearing->fastener()) return false;
  WriteTimberFastenerConnectionText(rc, ctx, reaction, *bearing);
  return true;
}

// Writes the whole connection block: factors, description, characteristic capacity, spacing,
// reductions, side plates, then capacity and verdict. The reaction may be null, which means a
// point load; loads and ratio are then read from the point's own combination data. Without a
// fastener or combination data it draws nothing.
void WriteTimberFastenerConnectionText(TReportCursor& rc, const CalcTextContext& ctx, const CalcReactionClass* reaction,
                                       const VeskCompMemberBearingClass& bearing) {
  const VeskCompFastenerClass* F = bearing.fastener();
  const CheckPointCombinationDataClass* comb = ctx.comb();
  if (!F || !comb) return;
  const auto& f = F->fastenerData;
  const CompFastenerTypeSet type = F->fastenerType();
  const bool bolt = type == cft_Bolt, nailPlate = type == cft_NailPlate;
  // Plates on both sides double the count except for bolts, since one bolt serves both plates. Two
  // columns of three rows with two plates are 12 nails but 6 bolts. The same number appears in the
  // description and in the capacity product, so they stay consistent.
  const int n = f.NumberOfColumn * f.NumberOfRow * (f.PlatesBothSides && !bolt ? 2 : 1);
  const bool frame = FrameMemberReport(ctx.member);
  const SpanMaterialDataClass* span = ctx.span();
  using RR = VeskRoundingRule;
  const auto R = [&](RR r, double v) { return ctx.Rule(r, v); };
  const QString eq = QStringLiteral("=");
  const CombCalcReactionDataClass* rd = reaction ? reaction->GetCombData(ctx.combination) : nullptr;
  // Null whenever there is no reaction, no data for this combination or no lateral record. The
  // uses below test it and fall back to other values or leave the line out.
  const ReactionBearingDataClass* lateral = rd ? rd->lateralBearing() : nullptr;

  const QString word = ctx.point.checkData.IsReaction ? (frame ? QStringLiteral("Frame Node") : QStringLiteral("Support"))
                                                      : QStringLiteral("Point Load");
  DrawUnderlinedHeading(rc, word + QStringLiteral(" check (Fastener)"));
  const double designK = DrawKlist(rc, ctx.member, ctx.settings, ctx.axis, ctx.point, at_FastenerBearing,
                                   ctx.combination, type, lateral ? lateral->bearingData.K7 : 1.0,
                                   lateral ? lateral->bearingData.Ktot : 1.0, true);
  if (reaction && lateral) {
    QString v = ReactionValueText(lateral->bearingData.fbear);
    if (nailPlate && !f.LoadInTension) v = QStringLiteral("Apply ") + v;
    DrawReportLine(rc, (frame ? QStringLiteral("Frame Node ") : QStringLiteral("Support ")) + reaction->showString() +
                           QStringLiteral(", (") + v + QStringLiteral(" kN for Load comb.case ") +
                           QString::number(ctx.combination) + QLatin1Char(')'));
  }
  if (nailPlate)
    DrawReportLine(rc, QStringLiteral("Plate orientation = ") + DecimalsText(2, std::fabs(f.NailPlateAngle)) +
                           QStringLiteral("^o^ to load direction") +
                           (f.LoadInTension ? QStringLiteral(" (Tension)") : QStringLiteral(" (Joint in Compression)")));
  FastenerDescriptionInput in;
  in.type = type;
  in.count = n;
  in.shankDiameter = f.ShankDiameter;
  in.shankLength = f.ShankLength;
  in.plateThickness = f.PlateThickness;
  // Only a point at the very end of a member that is not continuous has its bolts divided in the
  // description. On a total length of 6000, a point at 3000 keeps the full count and one at 0 or
  // 6000 is split.
  in.continuous = ctx.member.continuousBeam() ||
                  (ctx.point.distanceOrg() > 0 && ctx.point.distanceOrg() < ctx.member.totalXLength());
  const int plate = static_cast<int>(F->plateType());
  // Plate types 3 to 14 carry a joint group of their own, which takes precedence over the span's.
  // For the others the span's group is used, or index 0 if there is no span. The range test on the
  // next line leaves the word empty for a group outside the table.
  const int joint = plate >= 3 && plate <= 14 ? plate - 3 : (span ? static_cast<int>(span->spanData.JointGroup) : 0);
  in.jointWord = joint >= 0 && joint < 12 ? QString::fromLatin1(kJointWords[joint]) : QString();
  in.endGrain = f.EndGrain;
  DrawReportLine(rc, FastenerDescriptionText(ctx.settings, in));

  if (f.LoadInTension && !nailPlate) {
    // This is the thickness the fastener passes through before it begins to hold: the span's
    // effective width for plate types above 1, the metal plate for the others.
    const double t = plate > 1 ? (span ? span->spanData.EffectiveWidth : 0) : f.PlateThickness;
    if (plate <= 1 && t <= 2.0)
      DrawReportLine(rc, QStringLiteral("Tie with Strap ") + WholeNumberText(f.MinPlateWidth) + QStringLiteral(" x") +
                             DecimalsText(2, t) + QStringLiteral("mm") +
                             (f.PlatesBothSides ? QStringLiteral(" x 2 legs") : QString()));
    // The capacity is shown as length times capacity per millimetre. A 75 mm shank through 45 mm
    // leaves 30 mm, and 1500 N then reads as 30*50 = 1.5 kN. CharCap is in newtons, hence the
    // division by 1000 wherever it is printed.
    const double e = f.ShankLength - t;
    DrawReportLine(rc, QStringLiteral("Fastener in tension / withdrawal"));
    // No embedment leaves no capacity per millimetre to show.
    const long long perMm = std::fabs(e) > 1e-9 ? static_cast<long long>(std::trunc(f.CharCap / e)) : 0;
    DrawReportLine(rc, QStringLiteral("Fastener Characteristic Capacity (Qw) = (") + R(RR::Distance, e) +
                           QLatin1Char('*') + QString::number(perMm) + QStringLiteral(") = ") +
                           R(RR::Force, f.CharCap / 1000) + QStringLiteral(" kN"));
  } else {
    DrawReportLine(rc, QStringLiteral("Fastener Characteristic Capacity (Qsk) = ") + R(RR::Force, f.CharCap / 1000) +
                           QStringLiteral(" kN"));
  }
  DrawReportLine(rc, QStringLiteral("Fastener end & edge Distances = ") + QString::number(f.EndOffset + f.EndDist) +
                         QStringLiteral(", ") + QString::number(f.EdgeOffset) + QStringLiteral(" respectively"));
  // Spacing has a meaning only between at least two rows or columns, so a single one prints
  // nothing.
  if (f.NumberOfRow > 1 && !nailPlate)
    DrawReportLine(rc, QStringLiteral("Fastener Row Spacing = ") + QString::number(f.RowSpacing));
  if (f.NumberOfColumn > 1)
    DrawReportLine(rc, QStringLiteral("Fastener Column Spacing = ") + QString::number(f.ColumnSpacing));
  // A total of 1 means that nothing was reduced and the whole list is dropped. The comparison uses
  // a tolerance because the factors are doubles that may miss 1 by rounding.
  if (std::fabs(f.TotalReduction - 1) > 1e-6) {
    DrawReportLine(rc, QStringLiteral("Fastener reduction Factors :"));
    // Skips a factor that is 1, so the list names just the causes of the reduction. With an edge
    // factor of 0.9 and the others at 1, one line appears under the title.
    const auto factor = [&](double v, const QString& label, const QString& tail = QString()) {
      if (std::fabs(v - 1) > 1e-6) DrawReportLine(rc, label + R(RR::Stress, v) + tail);
    };
    factor(f.RedFactEndDist, QStringLiteral("  End Dist = "));
    factor(f.RedFactEdgeDist, QStringLiteral("  Edge Dist = "));
    factor(f.RedFactThickness, QStringLiteral("  Thickness = "),
           QStringLiteral("  (thickness of ") + R(RR::Distance, span ? span->spanData.EffectiveWidth : 0) +
               QStringLiteral("<10*Fastener Dia)"));
    factor(f.RedFactPpSpace, QStringLiteral("  Perp to Grain Spacing = "));
    factor(f.RedFactPlSpace, QStringLiteral("  Parallel to Grain Spacing = "));
    DrawReportLine(rc, QStringLiteral("Total fastener group reduction factor applied = ") + R(RR::Stress, f.TotalReduction));
  }
  const QString sides = f.PlatesBothSides ? QStringLiteral(" to both sides of member") : QStringLiteral(" to one side");
  // Plywood is tested ahead of the range plate >= 2, so it gets its own wording even if its number
  // lies in that range.
  if (plate == cfpt_Plywood) {
    DrawReportLine(rc, QStringLiteral("with Ply Gusset Plates") +
                           (f.PlatesBothSides ? QStringLiteral("s to both sides of member") : QStringLiteral(" to one side")));
  } else if (plate >= 2) {
    // The general wording stays if there is no reaction, no support at that distance or no
    // material on it. A material that is neither timber nor steel is named as concrete.
    QString support = QStringLiteral("Support Material");
    if (reaction)
      if (const VeskCompMemberSupportClass* s = ctx.member.FindMemberSupportOnDistance(reaction->distance()))
        if (const VeskCompSupportMaterialClass* m = s->material()) {
          switch (m->materialType()) {
            case smt_Timber: support = QStringLiteral("Timber"); break;
            case smt_Steel: support = QStringLiteral("Steel"); break;
            default: support = QStringLiteral("Concrete"); break;
          }
        }
    DrawReportLine(rc, QStringLiteral("Timber to ") + support + sides);
  } else if (f.PlateThickness > 2.0 || nailPlate) {
    DrawReportLine(rc, (nailPlate ? QStringLiteral("Nail plate")
                                  : QStringLiteral("with ") + TwoDecimalsBelowText(f.PlateThickness, 2) +
                                        QStringLiteral(" Thk Metal side plate")) +
                           (f.PlatesBothSides ? QStringLiteral("s to both sides of member") : QStringLiteral(" to one side")));
  } else {
    DrawReportLine(rc, QStringLiteral("Tie with Strap ") + WholeNumberText(f.MinPlateWidth) + QStringLiteral(" x") +
                           DecimalsText(2, f.PlateThickness) + QStringLiteral("mm") +
                           (f.PlatesBothSides ? QStringLiteral(" x 2 legs") : QString()) + QStringLiteral("(Grade ") +
                           QString::number(static_cast<long long>(std::trunc(f.PlateGrade))) + QLatin1Char(')'));
  }
  const auto& c = comb->combData;
  if (ctx.limitState()) {
    // For a point load this field is printed directly as a force in kN, in spite of its name.
    double C = c.AllowableBearingStress;
    if (reaction) {
      const InternalActionsClass* a = ctx.point.GetIntAct(at_FastenerBearing);
      const InternalActionsCombinationDataClass* ad = a ? a->GetCombinationData(ctx.combination) : nullptr;
      const double r = ad ? ad->checkRatio() : 0;
      // At a reaction the capacity is worked back from the stored ratio, so that load, capacity
      // and ratio agree on the page: an Fp of 12 with a ratio of 0.6 gives 20 kN. A ratio of
      // practically zero, or no lateral record, shows 0 and avoids the division.
      C = r > 1e-6 && lateral ? std::fabs(lateral->bearingData.Fp / r) : 0;
    }
    // The braces hold the product behind the capacity: design factor, number of fasteners,
    // characteristic capacity of one in kN, and the group reduction where it is below 1.
    QString cap = QStringLiteral("Allowable  \u00DEf\u00DENp {") + DecimalsText(2, designK) + QLatin1Char('*') +
                  QString::number(n) + QLatin1Char('*') + R(RR::Force, f.CharCap / 1000);
    if (f.TotalReduction < 1) cap += QLatin1Char('*') + R(RR::Stress, f.TotalReduction);
    DrawReportLine(rc, cap + QStringLiteral("} = ") + R(RR::Force, C) + QStringLiteral(" kN"), QStringLiteral("|="),
                   kSymbolFont);
    DrawReportLine(rc, (frame ? QStringLiteral("with Frame Joint load") : QStringLiteral("with Applied load")) +
                           (nailPlate && f.ApplyMinLoad ? QStringLiteral(" (Min Load)") : QString()) + QStringLiteral(" = ") +
                           R(RR::Force, reaction && lateral ? lateral->bearingData.fbear : c.AppliedBearingStress) +
                           QStringLiteral(" kN") +
                           (ctx.member.hasAxialLoad() && c.AppliedBearingStress > 0 ? QStringLiteral(" (Tension)")
                                                                                   : QString()),
                   eq);
    // The stored ratio may be a failure code instead of a ratio. It is tried as a code first,
    // because a verdict on a value such as 998 would print it as a stress ratio. A point load
    // passes 0 and goes straight to the verdict.
    const double code = reaction && lateral ? lateral->bearingData.f_F : 0;
    if (!DrawFastenerFailure(rc, ctx.settings, code)) {
      // The ratio is filed under different action types for a reaction and for a point load, so
      // the key must follow the reaction. If no record is found, the verdict is given at 0.
      const InternalActionsClass* a = ctx.point.GetIntAct(reaction ? at_FastenerBearing : at_PointLoadBearing);
      const InternalActionsCombinationDataClass* ad = a ? a->GetCombinationData(ctx.combination) : nullptr;
      ctx.Verdict(rc, ad ? ad->checkRatio() : 0.0, QStringLiteral("connection"),
                  QStringLiteral("\u00DE\\\u00DE Fastener Stress ratio = "));
    }
  } else if (reaction && lateral) {
    DrawReportLine(rc, QStringLiteral("Applied reaction = ") + R(RR::Force, lateral->bearingData.CombReact) +
                           QStringLiteral(" kN"),
                   eq);
  }
  if (std::fabs(f.TotalReduction - 1) > 1e-6 && !F->errorMessage().isEmpty())
    DrawSymbolFontLines(rc, ctx.settings, F->errorMessage());
  DrawBlankReportLine(rc);
  DrawReportLine(rc, QStringLiteral(" Estimated fastener joint Slip = ") + TwoDecimalsBelowText(f.JointSlip, 50) +
                         QStringLiteral(" mm"));
}

// Fixes the member material to timber; the shared writer below does the work.
bool WriteTimberSupportCrushingText(TReportCursor& rc, const CalcTextContext& ctx) {
  return WriteSupportCrushingText(rc, ctx, smt_Timber);
}

// Reports crushing of the support under the member, for a member of the given material. False
// means that nothing was drawn because calculation data, reaction or combination data is absent.
// True does not promise any output: if neither record passes its gate at the end, the block is
// empty.
bool WriteSupportCrushingText(TReportCursor& rc, const CalcTextContext& ctx, SpanMaterialTypeSet memberMaterial) {
  rc.rect.Right = 0;
  const VeskCompCalculationDataClass* data = ctx.data();
  if (!data) return false;
  const CalcReactionClass* reaction = data->FindReactionAtDistance(ctx.point.distance());
  if (!reaction) return false;
  const bool timberMember = memberMaterial == smt_Timber;
  const VeskCompMemberSpanClass* bearingSpan = BearingSpan(ctx, reaction);
  // If the bearing span is absent or of another material, the block says that no check was made
  // and counts as written, unlike the bearing writers above, which decline.
  if (!bearingSpan || !bearingSpan->materialData() || bearingSpan->materialData()->spanMaterialType() != memberMaterial) {
    DrawUnderlinedHeading(rc, QStringLiteral("Support bearing check "));
    DrawReportLine(rc, QStringLiteral("No check made."));
    DrawReportLine(rc, QStringLiteral("Steel, Concrete or Masonry support specified or uplift occurs at support"));
    DrawReportLine(rc, QStringLiteral("If uplift occurs, adequate tiedown is required to achive structural requirements"));
    return true;
  }
  const CombCalcReactionDataClass* rd = reaction->GetCombData(ctx.combination);
  if (!rd) return false;
  // Shared by the early exit and by the sections, which pass different reactions: the lateral one
  // when the check is switched off, otherwise the one in the section's own record.
  const auto supportLine = [&](double react) {
    DrawReportLine(rc, QStringLiteral("Support R") + QString::number(reaction->number()) + QStringLiteral(", (") +
                           ReactionValueText(react) + QStringLiteral(" kN for Load comb.case ") +
                           QString::number(ctx.combination) + QLatin1Char(')'));
  };
  if (!reaction->isApplied()) {
    DrawUnderlinedHeading(rc, QStringLiteral("Support crushing check "));
    supportLine(rd->lateralBearing() ? rd->lateralBearing()->bearingData.CombReact : 0);
    DrawReportLine(rc, QStringLiteral("No support crushing check carried out at this point (user selected)"));
    return true;
  }
  using RR = VeskRoundingRule;
  const auto R = [&](RR r, double v) { return ctx.Rule(r, v); };
  const QString eq = QStringLiteral("=");
  // Drawing may move the left edge, so the starting value is kept and restored before a second
  // section, which would otherwise begin indented.
  const int startLeft = rc.rect.Left;
  bool written = false;
  const auto section = [&](const QString& heading, const ReactionBearingDataClass* bd, bool axial) {
    // A missing record draws nothing and leaves the written flag alone, so the next section does
    // not start with a needless blank line.
    if (!bd) return;
    if (written) {
      rc.rect.Left = startLeft;
      DrawBlankReportLine(rc);
    }
    written = true;
    const auto& b = bd->bearingData;
    DrawUnderlinedHeading(rc, heading);
    // Under another material the member's record has no timber factors:
    // the support's own, stored with its check, stand.
    if (timberMember)
      DrawKlist(rc, ctx.member, ctx.settings, ctx.axis, ctx.point, at_SupportBearing, ctx.combination, cft_None, b.K7,
                b.Ktot, true);
    else
      DrawSupportKlist(rc, ctx.member, ctx.settings, ctx.combination, b, true);
    supportLine(b.CombReact);
    if (b.CombReact == 0) {
      DrawReportLine(rc, QStringLiteral("Not Checked for this loadcase"));
      for (int i = 0; i < 3; ++i) DrawBlankReportLine(rc);
      // Leaves this section only, not the whole writer; the axial section can still follow after
      // the lateral one had no load.
      return;
    }
    // The orientation the support's check took, with its strength and k7.
    const bool perp = !b.AlongGrain;
    DrawTextWithStyle(rc, QStringLiteral("Check bearing (load applied ") +
                              (perp ? QStringLiteral("Perp") : QStringLiteral("Parallel")) + QStringLiteral(" to Grain)"),
                      kStyleUnderline);
    QString grade;
    // Either lookup may fail, and the line below is then drawn with an empty grade. The grade is
    // the support's own, not that of the member above it.
    if (const VeskCompMemberSupportClass* s = ctx.member.FindMemberSupportOnDistance(reaction->distance()))
      if (const VeskCompSupportMaterialClass* m = s->material()) grade = m->timberGradeName();
    DrawReportLine(rc, QStringLiteral("using specified support timber grade = ") + grade);
    // Limited to the axial section of a member that is not timber, the one case in which a timber
    // base plate might be taken for part of the bearing.
    if (const QString plate = axial && !timberMember ? TimberBasePlateLine(ctx) : QString(); !plate.isEmpty())
      DrawReportLine(rc, plate);
    BearingLabelColumn(rc, ctx);
    DrawReportLine(rc, QStringLiteral("Crush Bearing length = ") + WholeNumberText(b.BearingLength) + QStringLiteral(" mm"),
                   eq);
    WidthLine(rc, ctx, b.BearingWidth);
    // Uses the area stored with the check, not length times width, and the force capacity below is
    // worked from the same value.
    DrawReportLine(rc, QStringLiteral("Bearing area = ") + R(RR::Area, b.BearingArea) + QStringLiteral(" mm^2^"), eq);
    DrawReportLine(rc, QStringLiteral("Applied reaction = ") + R(RR::Force, b.CombReact) + QStringLiteral(" kN"), eq);
    if (ctx.limitState())
      BearingForceLines(rc, ctx, perp ? QStringLiteral("F\u00C8p\u00C8 = ") : QStringLiteral("F\u00C8l\u00C8 = "),
                        QStringLiteral("Allowable crushing force \u00DEf\u00DENp = "), b.AllowableBearingStress,
                        b.BearingArea);
    else
      BearingStressLines(rc, ctx, b.BearingStress, b.AllowableBearingStress);
    ctx.Verdict(rc, b.f_F);
  };
  // A steel member's lateral record holds its web bearing: the support's
  // own record says whether the support was checked.
  const ReactionBearingDataClass* lateralGate = timberMember
                                                    ? static_cast<const ReactionBearingDataClass*>(rd->lateralBearing())
                                                    : rd->supportChrushing();
  // Gate and content can be different records: for a timber member the lateral bearing decides
  // whether the section appears, but the support's own crushing record is what it prints. The
  // section copes with that record being null.
  if (lateralGate && lateralGate->failed())
    section(QStringLiteral("Support crushing check (lateral)"), rd->supportChrushing(), false);
  // The axial record is both gate and content, whatever the member's material. It comes second, so
  // the blank line and the reset of the left edge apply to it if a lateral section was drawn.
  if (rd->axialBearing() && rd->axialBearing()->failed())
    section(QStringLiteral("Support crushing check (axial)"), rd->axialBearing(), true);
  return true;
}
