/*
 * Runs each block through a private cursor. The action total from the summary picks the axial
 * factors and decides whether some kinds get any working, a switch on the kind then calls the
 * writer, and the caller's cursor finally moves below the longer of the two columns. The writers
 * draw at the cursor they are handed and return whether a blank line should close the block.
 * Measuring goes through the same routine as drawing, so a layout change reaches both passes.
 */
#include "TimberCheckDispatch.h"

#include <algorithm>

#include "ActionDistribution.h"
#include "TimberBearingTexts.h"
#include "TimberCombinedTexts.h"
#include "TimberFactorList.h"
#include "TimberMemberTexts.h"
#include "TimberNotchText.h"
#include "VeskCompCheckPoint.h"
#include "VeskSystemData.h"

namespace {

// Kinds refused here go straight to their working with a total of 0. The biaxial and fastener
// kinds keep the summary although they list no factors.
bool HasSummary(ActionTypeSet k) {
  return !(k == at_Combined || k == at_ShearAndBending || k == at_SupportBearing || k == at_SupportCrushing ||
           k == at_Dynamic || k == at_Notch);
}

// For these four the working stands to the right of the factor list, and a total of exactly 0 ends
// the block after the summary.
bool SideBySide(ActionTypeSet k) { return k == at_Axial || k == at_Shear || k == at_Moment || k == at_Deflect; }

double CheckSummary(TReportCursor& rc, const VeskCompMemberClass& member, LoadAxisTypeSet axis, int combination,
               ActionTypeSet kind, const VeskCompBasicCheckPointClass& point, VeskSystemDataClass& settings) {
  const ActionDistributionData data =
      GatherActionDistribution(member, axis, combination, kind, nullptr, point, settings, false);
  return DrawActionDistribution(rc, data, true, true, settings);
}

}  // namespace

void PrepareMeasuringCursor(TReportCursor& measuring, const TReportCursor& page) {
  measuring.rect = page.rect;
  measuring.columns = page.columns;
}

void MeasureTimberChecks(TReportCursor& measuring, const TReportCursor& page, TReportCursor& scratch,
                         const VeskCompMemberClass& member, int combination, ActionTypeSet kind,
                         const VeskCompBasicCheckPointClass& basicPoint, const VeskCompCheckPointClass& point,
                         LoadAxisTypeSet axis, VeskSystemDataClass& settings, const TimberCheckServices& services) {
  PrepareMeasuringCursor(measuring, page);
  const bool shown = settings.systemData.ShowDesignMethod;
  WriteTimberChecks(measuring, scratch, member, combination, kind, basicPoint, point, axis, settings, services);
  settings.systemData.ShowDesignMethod = shown;
}

void WriteTimberChecks(TReportCursor& rc, TReportCursor& scratch, const VeskCompMemberClass& member, int combination,
                       ActionTypeSet kind, const VeskCompBasicCheckPointClass& basicPoint,
                       const VeskCompCheckPointClass& point, LoadAxisTypeSet axis, VeskSystemDataClass& settings,
                       const TimberCheckServices& services) {
  if (kind >= at_Section) return;
  const TVeskRect caller = rc.rect;
  TReportCursor work(rc.canvas);
  work.columns = rc.columns;
  // The rect starts with no width or height, so the extent that builds up belongs to this block
  // and not to what the caller drew before.
  work.rect.Create(caller.Left, caller.Top, 0, 0);
  work.rect.p_Tab = 0;

  double total = 0;
  if (HasSummary(kind)) total = CheckSummary(work, member, axis, combination, kind, basicPoint, settings);
  if (kind == at_BiAxial) {
    scratch.rect.Create(0, 0, 0, 0);
    scratch.rect.p_Tab = 0;
    // Nothing of the scratch summary reaches the page, not even its header flag.
    const bool shown = settings.systemData.ShowDesignMethod;
    total = std::max(total, CheckSummary(scratch, member, axis, combination, at_Axial, basicPoint, settings));
    settings.systemData.ShowDesignMethod = shown;
  }
  // Both values are kept because the rect is reused for the columns: summaryEnd is the common top
  // of factors and working, summaryRight enters the final width.
  const int summaryEnd = work.rect.Top, summaryRight = work.rect.Right;
  work.rect.Right = work.rect.Left;
  TVeskRect out = rc.rect;

  if (SideBySide(kind) && total == 0) {
    MergeReportExtent(out, work.rect);
    DrawBlankReportLine(work);
    out.Top = work.rect.Top;
    rc.rect = out;
    rc.columns = work.columns;
    return;
  }
  work.rect.Right = 0;
  double designK = 1.0;
  // Kinds with factors of their own; the others list none (and show no message).
  const bool listed = kind == at_Axial || kind == at_Shear || kind == at_Moment || kind == at_Deflect;
  // A positive axial total is tension: +12 lists the at_AxialT factors, -12 stays with at_Axial.
  if (listed)
    designK = DrawKlist(work, member, settings, axis, point, kind == at_Axial && total > 0 ? at_AxialT : kind,
                        combination, cft_None, 0.0, 0.0, false);
  MergeReportExtent(out, work.rect);
  const int factorEnd = work.rect.Top;
  // Going back up puts the working beside the factors: with the summary ending at 100 and the list
  // at 240, the working starts at 100 again.
  work.rect.Top = summaryEnd;
  if (SideBySide(kind)) work.rect.Left = work.rect.Right;
  work.rect.Right = work.rect.Bottom = 0;

  const CalcTextContext ctx{member, axis, combination, settings, point};
  bool close = false;
  switch (kind) {
    case at_Axial: close = WriteTimberAxialText(work, ctx, total, factorEnd); break;
    case at_Shear: close = WriteTimberShearText(work, ctx, designK, total, factorEnd); break;
    case at_Moment: close = WriteTimberBendingText(work, ctx, designK, total); break;
    case at_Deflect: close = services.deflection ? services.deflection(work, total) : false; break;
    case at_Combined: close = WriteTimberCombinedText(work, ctx); break;
    case at_BiAxial: close = WriteTimberBiaxialText(work, ctx, total); break;
    case at_SupportBearing: close = WriteTimberSupportBearingText(work, ctx); break;
    case at_SupportCrushing: close = WriteTimberSupportCrushingText(work, ctx); break;
    case at_FastenerBearing: close = WriteTimberFastenerBearingText(work, ctx); break;
    case at_Dynamic: close = services.vibration ? services.vibration(work) : false; break;
    case at_Notch: close = WriteTimberNotchText(work, ctx); break;
    default: break;
  }
  MergeReportExtent(out, work.rect);
  if (close) DrawBlankReportLine(work);
  // The next block must clear both columns: working down to 200 beside factors down to 240 gives
  // 240. Without a factor list factorEnd equals summaryEnd.
  const int end = std::max(work.rect.Top, factorEnd);
  work.rect.Top = work.rect.Bottom = end;
  work.rect.Right = std::max({work.rect.Right, summaryRight, out.Right});
  work.rect.Left = caller.Left;
  work.rect.p_Tab = 0;
  rc.rect = work.rect;
  rc.columns = work.columns;
}
