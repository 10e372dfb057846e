/*
 * Reports how a steel member bears on its support: the timber crushing detail, the web bearing and
 * the fastener connection in limit state, and the rigid bearing check in permissible stress. The
 * writers look up the bearing record and the reaction at the check point, then the reaction's
 * results for the combination, and a missing link ends the block early or turns it into a short
 * note. Strengths and ratios are read from stored results, not judged here. The cursor's left edge
 * is shared by the blocks, so those that may shift it put it back.
 */
#include "SteelBearingTexts.h"

#include <cmath>

#include "CalcReaction.h"
#include "CheckPointCombinationData.h"
#include "CombCalcReactionData.h"
#include "CombinationSteelProperties4100.h"
#include "ReactionBearingData.h"
#include "SpanMaterialData.h"
#include "SteelReportText.h"
#include "SteelShearText.h"
#include "TimberBearingTexts.h"
#include "TimberFactorList.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCheckPoint.h"
#include "VeskCompFastener.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberBearing.h"
#include "VeskCompMemberSpan.h"
#include "VeskSystemData.h"
#include "WebStiffner.h"

namespace {

using RR = VeskRoundingRule;
const QString kSupportHeading = QStringLiteral("Support bearing check ");

// A missing span or a span without material counts as not steel, so callers can pass on a lookup
// result untested.
bool SteelSpan(const VeskCompMemberSpanClass* s) {
  return s && s->materialData() && s->materialData()->spanMaterialType() == smt_Steel;
}

void NotChecked(TReportCursor& rc) {
  DrawReportLine(rc, QStringLiteral("Bearing not checked."));
  DrawReportLine(rc, QStringLiteral("Provide web cleat connection (refer manufactures details)."));
}

// Gives an empty text for a type other than these, and the line it ends then closes without a
// noun. Both screw types read alike, and the plural needs more than one fastener.
QString FastenerKind(CompFastenerTypeSet t, int n) {
  QString k;
  if (t == cft_Bolt) k = QStringLiteral("Bolt");
  if (t == cft_Nail) k = QStringLiteral("Nail");
  if (t == cft_Screw || t == cft_ScrewG) k = QStringLiteral("Screw");
  if (!k.isEmpty() && n > 1) k += QLatin1Char('s');
  return k;
}

// Spacing has a meaning from two items on: 3 at 70 reads "3 rows spaced 70 mm", while a count of 1
// leaves the spacing out. A count of zero or less is worded as one.
QString CountText(int count, int spacing, const QString& one, const QString& many) {
  if (count <= 0) return QStringLiteral("1 ") + one;
  if (count == 1) return QStringLiteral("1 ") + one;
  return QString::number(count) + QLatin1Char(' ') + many + QStringLiteral(" spaced ") + WholeNumberText(spacing) +
         QStringLiteral(" mm");
}

// The timber support under the member: its bearing stress against its
// allowable stress, both as the engine found them with the support's
// check (Rb: its crushing record), beside the support's factors.
void BearingDetail(TReportCursor& rc, const CalcTextContext& ctx, const CalcReactionClass& reaction, double A,
                   const ReactionBearingDataSaveDataType& Rb, BearingShapeTypeSet shape) {
  // Heading first, then the factor list, then the working that goes beside it.
  DrawUnderlinedHeading(rc, kSupportHeading);
  DrawSupportKlist(rc, ctx.member, ctx.settings, ctx.combination, Rb, true);
  // A negative action is marked as uplift and keeps its sign in the printed force.
  DrawReportLine(rc, kSupportHeading + (A < 0 ? QStringLiteral(" (Uplift)") : QString()) + QStringLiteral("  Action = ") + Dp(2, A) +
                         QStringLiteral(" kN"), QStringLiteral("|="));
  const QString eq = QStringLiteral("=");
  DrawReportLine(rc, QStringLiteral(" User defined support material =  Timber"), eq);
  // For a round bearing the stored width is the diameter, and the length isn't printed.
  if (shape == bst_Circle)
    DrawReportLine(rc, QStringLiteral(" Circular bearing of Dia = ") + WholeNumberText(Rb.BearingWidth) + QStringLiteral(" mm"), eq);
  else
    DrawReportLine(rc, QStringLiteral("with bearing length = ") + WholeNumberText(Rb.BearingLength) + QStringLiteral(" and width = ") +
                           WholeNumberText(Rb.BearingWidth) + QStringLiteral(" mm"), eq);
  DrawReportLine(rc, QStringLiteral(" gives a bearing area = ") + WholeNumberText(Rb.BearingArea) + QStringLiteral(" mm^2^"), eq);
  DrawBlankReportLine(rc);
  // F'p = Fp x chi x Kprod as the engine formed it; its ratio stands as
  // judged (a zero strength is a failure there, never a division by 0).
  const double fb = std::fabs(Rb.BearingStress);
  const double F = Rb.AllowableBearingStress;
  DrawReportLine(rc, kSteelTherefore + QStringLiteral("  bearing Stress = ") + Dp(2, fb) + QStringLiteral(" MPa"), QStringLiteral("|="), kSymbolFont);
  DrawReportLine(rc, QStringLiteral("using bearing timber with Fp = ") + Dp(1, reaction.reactionData.GradeFp) + QStringLiteral(" MPa"), eq);
  DrawReportLine(rc, QStringLiteral("ChiFp = ") + Dp(2, reaction.reactionData.GradeChiFp), eq);
  DrawReportLine(rc, QStringLiteral("& Kprod = ") + Dp(2, Rb.Kprod), eq);
  DrawReportLine(rc, kSteelTherefore + QStringLiteral(" Allowable bearing Stress F'p  = ") + Dp(2, F) + QStringLiteral(" MPa"), eq, kSymbolFont);
  // The value after the equals sign is the stored ratio, not the quotient of the two rounded
  // figures, so its last place can differ from a hand calculation. The verdict takes the same
  // ratio.
  DrawReportLine(rc, Dp(2, fb) + QStringLiteral("/") + Dp(2, F) + QStringLiteral(" = ") + Dp(2, Rb.f_F), eq);
  ctx.Verdict(rc, Rb.f_F, QStringLiteral("Support Crushing"));
}

}  // namespace

// Returns false when no applied bearing or no reaction is found here, before anything is drawn.
// Beyond that it returns true, even if the reaction is zero and no text was needed.
bool WriteSteelSupportBearingText(TReportCursor& rc, const CalcTextContext& ctx) {
  const VeskCompMemberBearingClass* B = ctx.member.FindMemberBearing(ctx.axis, ctx.combination, {mrd_Support}, ctx.point);
  if (!B || !B->toApply()) return false;
  // Kept because the detail with its factor list can move the left edge before the web bearing
  // text follows.
  const int L0 = rc.rect.Left;
  const VeskCompCalculationDataClass* data = ctx.data();
  const CalcReactionClass* reaction = data ? data->FindReactionAtDistance(ctx.point.distance()) : nullptr;
  if (!reaction) return false;
  // A support can stand exactly where two spans meet. For one at 3000, a left aligned reaction
  // looks at 2999.999 and another at 3000.001, so the lookup falls clearly to one side of the
  // joint.
  const double nudge = reaction->reactionData.HAlignement == ha_Left ? -0.001 : 0.001;
  const VeskCompMemberSpanClass* probe = SpanAtDistance(ctx.member, ctx.member.usesXLists(ctx.axis), reaction->distance() + nudge);
  // The probe only has to find a span at the support; whether the member is steel is decided by
  // the check point's own span.
  const VeskCompMemberSpanClass* own = ctx.member.GetMemberXYSpan(ctx.member.usesXLists(ctx.axis), ctx.point.spanIndex());
  if (!probe || !SteelSpan(own)) {
    DrawUnderlinedHeading(rc, kSupportHeading);
    NotChecked(rc);
    return true;
  }
  const CombCalcReactionDataClass* rd = reaction->GetCombData(ctx.combination);
  const ReactionBearingDataClass* lateral = rd ? rd->lateralBearing() : nullptr;
  // A missing combination record or lateral result gives 0, so within the test below both pointers
  // are known to exist.
  const double A = lateral ? lateral->combReact() : 0;
  if (A != 0) {
    // Three outcomes: a reaction without an applied support prints the not checked note, one whose
    // lateral and crushing results have both failed prints the timber detail, and any other goes
    // straight to the web bearing text.
    if (!reaction->isApplied())
      NotChecked(rc);
    else if (const ReactionBearingDataClass* support = rd->supportChrushing();
             lateral->failed() && support && support->failed())
      BearingDetail(rc, ctx, *reaction, A, support->bearingData, B->bearingType());
    rc.rect.Left = L0;
    DrawBlankReportLine(rc);
    WriteSteelWebBearingText(rc, ctx);
  }
  // Stands outside the reaction test, so fastener details appear even with a zero reaction, but
  // for the x axis alone.
  if (B->bearingType() == bst_Fastener && ctx.axis == lat_XAxis && B->fastener())
    WriteSteelFastenerTexts(rc, ctx, *B->fastener());
  return true;
}

bool WriteSteelSupportCrushingText(TReportCursor& rc, const CalcTextContext& ctx) {
  // The working stands right of its factor column; the next block starts
  // at the block's own left again.
  const int L0 = rc.rect.Left;
  // The result is held so that the left edge can be put back before returning, whether or not text
  // was written.
  const bool written = WriteSupportCrushingText(rc, ctx, smt_Steel);
  rc.rect.Left = L0;
  return written;
}

// Prints the arrangement of the connection first and its capacity working after it. The capacity
// lines depend on three things settled along the way: the fastener type, whether it is loaded in
// tension and whether the steel is cold-formed.
void WriteSteelFastenerTexts(TReportCursor& rc, const CalcTextContext& ctx, const VeskCompFastenerClass& F) {
  const auto& f = F.fastenerData;
  const CompFastenerTypeSet type = F.fastenerType();
  const int n = f.NumberOfRow * f.NumberOfColumn;
  const bool screw = type == cft_Screw || type == cft_ScrewG;
  const double d = f.ShankDiameter;
  DrawBlankReportLine(rc);
  DrawTextWithStyle(rc, QStringLiteral("Fastener details"), kStyleUnderline);
  QString tryLine = QStringLiteral("Try ") + QString::number(n) + QStringLiteral(" Off ");
  // A screw size above 10 is read as gauge and thread count: 12.24 splits into 12 and 0.24 x 100,
  // giving "12g - 24TPI Tek". Screws up to 10 and other fasteners print a plain diameter, so a 20
  // bolt reads "20 Dia".
  if (screw && d > 10) {
    // A Tek screw's size as gauge.threads: 14.10 is 14 gauge, 10 threads per inch.
    const double gauge = std::trunc(d);
    tryLine += WholeNumberText(gauge) + QStringLiteral("g - ") + WholeNumberText((d - gauge) * 100) + QStringLiteral("TPI Tek ");
  } else {
    tryLine += WholeNumberText(d) + QStringLiteral(" Dia ");
  }
  DrawReportLine(rc, tryLine + FastenerKind(type, n));
  // Two columns and three rows, both at 70, read "2 columns spaced 70 mm by 3 rows spaced 70 mm".
  DrawReportLine(rc, QStringLiteral("(Arranged as ") + CountText(f.NumberOfColumn, f.ColumnSpacing, QStringLiteral("column"), QStringLiteral("columns")) +
                         QStringLiteral(" by ") +
                         (f.NumberOfRow <= 0 ? QStringLiteral(" 1 row")
                                             : CountText(f.NumberOfRow, f.RowSpacing, QStringLiteral("row"), QStringLiteral("rows"))) +
                         QStringLiteral(")"));
  DrawReportLine(rc, QStringLiteral("Min fastener end distance = ") + QString::number(f.EndOffset) + QStringLiteral(" mm"));
  DrawReportLine(rc, QStringLiteral("Min fastener edge distance = ") + QString::number(f.EdgeOffset) + QStringLiteral(" mm"));
  if (f.PlatesBothSides) DrawReportLine(rc, QStringLiteral("Provide plate both sides of web"));
  // Both washer dimensions must be set, or the line would describe a washer of zero size.
  if (type == cft_Bolt && f.WasherDiameter > 0 && f.WasherThickness > 0)
    DrawReportLine(rc, QStringLiteral("With ") + QString::number(f.WasherDiameter) + QStringLiteral(" Dia x ") +
                           QString::number(f.WasherThickness) + QStringLiteral(" thick washers fitted, snug tight"));

  const SpanMaterialDataClass* span = ctx.span();
  const bool coldFormed = IsColdFormedSteel(PointSteelType(ctx));
  DrawBlankReportLine(rc);
  DrawTextWithStyle(rc, QStringLiteral("Fastener calculation details"), kStyleUnderline);
  // Without a span the web thickness prints as 0.00, and the rest of the working still follows.
  DrawReportLine(rc, QStringLiteral("Web Thickness = ") + Dp(2, span ? span->Web_thk() : 0) + QStringLiteral(" & cleat Thickness = ") +
                         Dp(1, f.PlateThickness) + QStringLiteral("mm"));
  // The thickness and diameter ratios are printed for screws not loaded in tension; tension screws
  // get the cleat assumption instead.
  if (screw && f.LoadInTension) {
    DrawReportLine(rc, QStringLiteral("(Fastener assumed to be screwed into cleat - in tension)"));
  } else if (screw) {
    DrawReportLine(rc, QStringLiteral("(NOTE: Head of screw assumed against thinner material)"));
    DrawReportLine(rc, QStringLiteral("Material thickness Ratio = ") + Dp(2, f.ThicknessRatio));
    DrawReportLine(rc, QStringLiteral("Fastener diameter/thickness ratio = ") + Dp(2, f.DiaRatio));
  }
  // Narrower than the screw test above: cft_ScrewG in tension is not treated as pull out and keeps
  // its bearing factor line on cold-formed steel. For pull out the bearing factors are left out.
  const bool pullOut = type == cft_Screw && f.LoadInTension;
  if (pullOut) DrawReportLine(rc, QStringLiteral("Connection defined as screws to be checked for pull out. Ref Eq 5.4.3.2"));
  if (!pullOut && type == cft_Bolt && coldFormed)
    DrawReportLine(rc, QStringLiteral("Bearing connection Modification Factor =") + Dp(2, F.modFactor()) +
                           QStringLiteral(" - AS4600:2005 T5.3.4.2 (A)"), QStringLiteral("|="));
  if (!pullOut && coldFormed) {
    // The table reference depends on the type and stays empty for those without one here.
    QString s;
    if (type == cft_Bolt) s = QStringLiteral(" - Table 5.3.4.2 (B)");
    if (type == cft_Screw) s = QStringLiteral(" - Table 5.3.4.3");
    DrawReportLine(rc, QStringLiteral("Bearing Factor = ") + Dp(2, F.bearingFactor()) + s);
  }
  // The nominal capacity is stored in newtons and divided for print, 8500 becoming 8.50 kN. The
  // total capacity below is printed as stored, so it must already be in kN.
  DrawReportLine(rc, QStringLiteral("with Nominal Capacity of Connector = ") + Dp(2, f.CharCap / 1000) +
                         QStringLiteral(" kN & Capacity Factor = ") + Dp(2, f.CapacityFactor));
  DrawReportLine(rc, QStringLiteral("Total connection Capacity  = ") + Dp(2, f.ConnectCapacity) + QStringLiteral(" kN"));
  const VeskCompCalculationDataClass* data = ctx.data();
  // The ratio is the stored one for fastener bearing in this combination, or 0 without calculation
  // data.
  ctx.Verdict(rc, data ? data->GetAllf_F(ctx.combination, at_FastenerBearing) : 0, QStringLiteral("connection"));
  if (screw) {
    // Has to be created before the font colour is set, so that it holds the canvas as it was
    // before the red.
    TReportCanvasState keep(rc.canvas);
    rc.canvas.setFontColor(ReportColour(ctx.settings, kReportRed));
    DrawReportLine(rc, QStringLiteral("NOTE: Shear & axial capacity of screws must be checked"));
  }
}

// Takes one of three ways once reaction and steel span are found: the rigid bearing check when a
// bearing length is set, the fastener branch when an applied bearing has one, or a note that no
// check was made.
bool WriteSteelSupportBearingAS1250Text(TReportCursor& rc, const CalcTextContext& ctx) {
  const VeskCompCalculationDataClass* data = ctx.data();
  const CalcReactionClass* reaction = data ? data->FindReactionAtDistance(ctx.point.distance()) : nullptr;
  if (!reaction) return false;
  const VeskCompMemberBearingClass* B = ctx.member.FindMemberBearing(ctx.axis, ctx.combination, {mrd_Support}, ctx.point);
  // A fastener counts only if its bearing is applied; otherwise the pointer is null and the last
  // branch is taken.
  const VeskCompFastenerClass* F = B && B->toApply() ? B->fastener() : nullptr;
  if (!SteelSpan(ctx.member.GetMemberXYSpan(ctx.member.usesXLists(ctx.axis), ctx.point.spanIndex()))) return false;
  const CombCalcReactionDataClass* rd = reaction->GetCombData(ctx.combination);
  const ReactionBearingDataClass* Rb = rd ? rd->lateralBearing() : nullptr;
  const QString supportLine = QStringLiteral("Support R") + QString::number(reaction->number()) + QStringLiteral(", Load comb. case (") +
                              QString::number(ctx.combination) + QStringLiteral(")");
  if (Rb && Rb->bearingLength() != 0) {
    // Leaves before the heading is drawn, so nothing is printed for a bearing that isn't applied.
    if (!B || !B->toApply()) return false;
    const auto& r = reaction->reactionData;
    const auto S = [&](double v) { return ctx.Rule(RR::Stress, v); };
    DrawUnderlinedHeading(rc, kSupportHeading);
    DrawReportLine(rc, supportLine);
    DrawReportLine(rc, QStringLiteral("With a rigid bearing length    = ") + Dp(2, Rb->bearingLength()) + QStringLiteral(" mm"));
    // The printed pressure is the stored Fpn; by the formula shown, a yield stress of 320 MPa
    // corresponds to 240 MPa.
    DrawReportLine(rc, QStringLiteral("According to Cl. 5.11.1, F\u00C8p\u00C8 = 0.75F\u00C8y\u00C8 =") + S(r.Fpn) + QStringLiteral(" MPa"));
    const CheckPointCombinationDataClass* comb = ctx.comb();
    // Combination record, steel results or stiffener may each be absent, and W is then null; both
    // tests below allow for that.
    const WebStiffnerClass* W = comb && comb->steelData4100() ? comb->steelData4100()->webStiffner() : nullptr;
    if (W && W->stiffnerData.IsApplied) {
      const auto& w = W->stiffnerData;
      DrawReportLine(rc, QStringLiteral("Reaction exceeds allowable, Web stiffener required."));
      DrawReportLine(rc, QStringLiteral("Using a web stiffener of ") + QString::number(w.NumberOf) + QStringLiteral("/") +
                             WholeNumberText(w.Depth) + QStringLiteral(" x ") + Dp(1, w.Thickness));
      DrawReportLine(rc, QStringLiteral("Analysing web stiffener as a Strut gives F\u00C8ac\u00C8 = ") + S(r.Facw) + QStringLiteral(" MPa"));
      // This allowable pressure belongs to the stiffened web, so it is printed with the stiffener
      // lines and not beside the plain clause value above.
      DrawReportLine(rc, kSteelTherefore + QStringLiteral(" allowable bearing pressure = ") + S(r.Fp) + QStringLiteral(" MPa"),
                     QStringLiteral("="), kSymbolFont);
    }
    // A failed stiffener replaces the verdict, so no ratio is shown. Without a stiffener, or with
    // one that has not failed, the stored bearing ratio is judged.
    if (W && W->stiffnerData.HasFailed)
      DrawReportLine(rc, QStringLiteral("Web stiffener failed"));
    else
      ctx.Verdict(rc, Rb->fbear(), QStringLiteral("connection"));
    return true;
  }
  if (F) {
    DrawReportLine(rc, QStringLiteral("Fasteners applied - show details here (2)"));
    return false;
  }
  // Reached without a usable bearing length and without an applied fastener. It returns true
  // because the heading and the note have been written.
  DrawUnderlinedHeading(rc, kSupportHeading);
  DrawReportLine(rc, supportLine);
  DrawReportLine(rc, QStringLiteral("No bearing check carried out at this point (bearing length not set)"));
  return true;
}
