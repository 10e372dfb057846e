/*
 * Routes a steel check to the writer that prints its working. Control runs from the action
 * summary, whose total decides whether an axial, shear, moment or deflection block goes on at all,
 * to one switch for limit state or another for permissible stress. The writers' true or false
 * travels back as the wish for a closing blank line. A measuring pass runs the same path on
 * another cursor, so measured and drawn lines come from one piece of code.
 */
#include "SteelCheckDispatch.h"

#include "ActionDistribution.h"
#include "AxisCombinationActions.h"
#include "SpanMaterialData.h"
#include "SteelAxialText.h"
#include "SteelBearingTexts.h"
#include "SteelBendingText.h"
#include "SteelBiaxialText.h"
#include "SteelCombinedTexts.h"
#include "SteelProperties.h"
#include "SteelReportText.h"
#include "SteelShearText.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCheckPoint.h"
#include "VeskCompMember.h"
#include "VeskSystemData.h"

namespace {

// The kinds listed get no summary, so total stays 0 for them; that zero does not stop them,
// because EndsWithoutAction leaves them out.
bool HasSteelSummary(ActionTypeSet k) {
  return !(k == at_Combined || k == at_ShearAndBending || k == at_BiAxial || k == at_SupportBearing || k == at_Dynamic);
}

// Each kind here also passes HasSteelSummary, so a total of 0 was returned by a drawn summary and
// is not just the starting value.
bool EndsWithoutAction(ActionTypeSet k) { return k == at_Axial || k == at_Shear || k == at_Moment || k == at_Deflect; }

bool LimitStateSteelCheck(TReportCursor& rc, const CalcTextContext& ctx, ActionTypeSet kind, double total,
                          const VeskCompBasicCheckPointClass* other, int otherCombination, const SteelCheckServices& services) {
  switch (kind) {
    case at_Axial: return WriteSteelAxialText(rc, ctx, total);
    case at_Shear: return WriteSteelShearText(rc, ctx);
    case at_Moment: return WriteSteelBendingText(rc, ctx);
    // An empty std::function tests as false, so a service that was not supplied is never called,
    // which would throw std::bad_function_call.
    case at_Deflect: return services.deflection ? services.deflection(rc, total) : false;
    case at_Combined: {
      const VeskCompCalculationDataClass* d = ctx.data();
      // N keeps its sign, which later picks tension or compression. Missing calculation data gives
      // 0, and WriteSteelCombinedText then writes nothing and returns false.
      const double N = d ? GetCombinationAction(ctx.member, at_Axial, *d, ctx.point, ctx.combination) : 0;
      return WriteSteelCombinedText(rc, ctx, N, other);
    }
    case at_ShearAndBending: return WriteSteelShearBendingText(rc, ctx);
    case at_BiAxial: return WriteSteelBiaxialText(rc, ctx, other, otherCombination);
    case at_SupportBearing: return WriteSteelSupportBearingText(rc, ctx);
    case at_WebBuckle: return WriteSteelPointLoadBearingText(rc, ctx);
    case at_SupportCrushing: return WriteSteelSupportCrushingText(rc, ctx);
    case at_Dynamic: return services.vibration ? services.vibration(rc) : false;
    default: return false;
  }
}

// Web buckling and support crushing have no case here and give false. Moment takes total here,
// unlike its limit-state writer.
bool PermissibleSteelCheck(TReportCursor& rc, const CalcTextContext& ctx, ActionTypeSet kind, double total,
                           const SteelCheckServices& services) {
  switch (kind) {
    case at_Axial: return WriteSteelAxialAS1250Text(rc, ctx, total);
    case at_Shear: return WriteSteelShearAS1250Text(rc, ctx);
    case at_Moment: return WriteSteelBendingAS1250Text(rc, ctx, total);
    case at_Deflect: return services.deflection ? services.deflection(rc, total) : false;
    case at_Combined: return WriteSteelCombinedAS1250Text(rc, ctx);
    case at_ShearAndBending: return WriteSteelShearBendingAS1250Text(rc, ctx);
    case at_BiAxial: return WriteSteelBiaxialAS1250Text(rc, ctx);
    case at_SupportBearing: return WriteSteelSupportBearingAS1250Text(rc, ctx);
    case at_Dynamic: return services.vibration ? services.vibration(rc) : false;
    default: return false;
  }
}

// Kinds a permissible-stress check reaches that have working of their own.
bool HasPermissibleWriter(ActionTypeSet k) {
  // Keep this list in step with the cases of PermissibleSteelCheck: a kind added only there would
  // never be reached.
  return k == at_Axial || k == at_Shear || k == at_Moment || k == at_Deflect || k == at_Combined ||
         k == at_ShearAndBending || k == at_BiAxial || k == at_SupportBearing || k == at_Dynamic;
}

}  // namespace

void WriteSteelChecks(TReportCursor& rc, const VeskCompMemberClass& member, int combination, ActionTypeSet kind,
                      const VeskCompCheckPointClass& point, const VeskCompBasicCheckPointClass* other, int otherCombination,
                      LoadAxisTypeSet axis, VeskSystemDataClass& settings, const SteelCheckServices& services) {
  // Relies on the order of the enumeration: at_Section and the kinds after it draw nothing, and
  // the cursor is left as it was.
  if (kind >= at_Section) return;
  rc.rect.Right = rc.rect.Left;
  double total = 0;
  if (HasSteelSummary(kind)) {
    const ActionDistributionData data =
        GatherActionDistribution(member, axis, combination, kind, other, point, settings, false);
    total = DrawActionDistribution(rc, data, false, true, settings);
  }
  rc.rect.p_Tab = 0;
  // An idle check still moves down by one text height, which leaves a gap below the summary, and
  // no working or verdict follows.
  if (EndsWithoutAction(kind) && total == 0) {
    rc.rect.Top += rc.canvas.TextHeight(QStringLiteral("H"));
    return;
  }
  const CalcTextContext ctx{member, axis, combination, settings, point};
  bool close = false;
  if (member.useLS()) {
    close = LimitStateSteelCheck(rc, ctx, kind, total, other, otherCombination, services);
  } else {
    const SteelType t = PointSteelType(ctx);
    if (t == ZPR || t == CPR || t == TH) {
      // No AS 1250 working for these sections: the moment coefficient alone.
      const SteelPropertiesClass* s = point.steelData();
      DrawReportLine(rc, QStringLiteral("Moment Co-efficient, C\u00C8m\u00C8 = ") + Dp(2, s ? s->steelData.Cm : 0));
      close = true;
    } else if (HasPermissibleWriter(kind)) {
      close = PermissibleSteelCheck(rc, ctx, kind, total, services);
    }
  }
  if (close) DrawBlankReportLine(rc);
}

void MeasureSteelChecks(TReportCursor& measuring, const TReportCursor& page, const VeskCompMemberClass& member,
                        int combination, ActionTypeSet kind, const VeskCompCheckPointClass& point,
                        const VeskCompBasicCheckPointClass* other, int otherCombination, LoadAxisTypeSet axis,
                        VeskSystemDataClass& settings, const SteelCheckServices& services) {
  measuring.rect = page.rect;
  measuring.columns = page.columns;
  // The settings are shared by reference with the drawing pass, so a change made to the flag while
  // measuring would otherwise carry over into it.
  const bool shown = settings.systemData.ShowDesignMethod;
  WriteSteelChecks(measuring, member, combination, kind, point, other, otherCombination, axis, settings, services);
  settings.systemData.ShowDesignMethod = shown;
}
