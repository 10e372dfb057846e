/*
 * Writes the checks of one box beam check point from top to bottom on a block cursor, which is
 * handed back to the caller's cursor at the end. Shear and bending follow one pattern: select the
 * point for the action, print its summary, draw the factor list, put the working beside it, then
 * close below whichever is longer. The sections up to the hole check share one text state, so the
 * selection has to come before anything is read from that state for an action.
 */
#include "PlywoodBoxBeamText.h"

#include <algorithm>
#include <vector>

#include "CheckPointCombinationData.h"
#include "ManufacturedCode.h"
#include "ManufacturedTextSupport.h"
#include "MemberSpanTimberData.h"
#include "ServiceabilityTexts.h"
#include "TimberFactorList.h"
#include "VeskCompCheckPoint.h"
#include "VeskCompMember.h"
#include "VeskCompMemberHole.h"
#include "VeskSystemData.h"

namespace {

// The factor list stands left; the working starts right of it, level with
// its top. Returns where the list ends.
int DrawWebbedBeamFactors(TReportCursor& rc, const ManufacturedTextState& s, ActionTypeSet kind) {
  // The top is kept because drawing the column moves it down, and the working has to start level
  // with the list.
  const int top = rc.rect.Top;
  rc.rect.Right = 0;
  // The factors the engine judged the beam with: its k1 (the product's own
  // where the material asks for it), for bending the k12 it applied, and
  // the application factor, which always enters the product.
  const CheckPointCombinationDataClass* pc = s.comb();
  std::vector<TakenFactor> factors;
  double chi = 0, design = 0;
  // Bending multiplies three factors: chi 0.9, k1 0.8 and k12 0.9 give 0.648. Shear has no k12 and
  // takes its own k1 and chi. With no combination record k12 is 1.0 and leaves the product as it
  // is.
  if (kind == at_Moment) {
    const double k12 = pc ? pc->combData.K12Bend : 1.0;
    factors = {{QStringLiteral("1"), s.K1()}, {QStringLiteral("12b"), k12}};
    chi = s.ChiBending();
    design = chi * s.K1() * k12;
  } else {
    factors = {{QStringLiteral("1"), s.CapacityK1()}};
    chi = s.ChiShear();
    design = chi * s.CapacityK1();
  }
  DrawFactorColumn(rc, s.settings, factors, chi, design, QString(), false);
  // The end has to be read before the top is put back, or the list's height is lost to the closing
  // step.
  const int end = rc.rect.Top;
  rc.rect.Top = top;
  rc.rect.Left = rc.rect.Right;
  rc.rect.Right = rc.rect.Bottom = 0;
  rc.rect.p_Tab = 0;
  return end;
}

void CloseWebbedBeamCheck(TReportCursor& rc, int left, bool pointExists, int listEnd = 0) {
  // With the list ending at 400 and the working at 320, the next check starts from 400, so it
  // can't run into the list.
  rc.rect.Top = std::max(rc.rect.Top, listEnd);
  if (pointExists) DrawBlankReportLine(rc);
  DrawBlankReportLine(rc);
  rc.rect.Left = left;
  rc.rect.p_Tab = 0;
}

void WriteWebbedBeamShear(TReportCursor& rc, ManufacturedTextState& s, int left) {
  const bool exists = s.SelectCheckPointForAction(at_Shear) != nullptr;
  // Stays 0 when no list is drawn, which leaves the closing step to go by the working alone.
  int listEnd = 0;
  if (exists) {
    const double V = s.Summary(rc, at_Shear);
    rc.rect.p_Tab = 0;
    if (V != 0) {
      listEnd = DrawWebbedBeamFactors(rc, s, at_Shear);
      s.Context().CriticalLocation(rc);
      WriteManufacturedShearAllowable(rc, s);
      if (s.HasAction(at_Shear)) s.Verdict(rc, s.Ratio(at_Shear));
    }
  }
  CloseWebbedBeamCheck(rc, left, exists, listEnd);
}

void WriteWebbedBeamBending(TReportCursor& rc, ManufacturedTextState& s, int left) {
  const bool exists = s.SelectCheckPointForAction(at_Moment) != nullptr;
  int listEnd = 0;
  if (exists) {
    const double L = s.Summary(rc, at_Moment);
    rc.rect.p_Tab = 0;
    // A summary value of zero ends the check after its summary.
    if (L != 0) {
      listEnd = DrawWebbedBeamFactors(rc, s, at_Moment);
      s.Context().CriticalLocation(rc);
      WriteManufacturedBendingFactors(rc, s, L);
      WriteManufacturedMomentAllowable(rc, s, GetWebbedBeamMomentCapacity(s));
      WriteReinforcementMomentLines(rc, s);
      if (s.HasAction(at_Moment)) s.Verdict(rc, s.Ratio(at_Moment));
    }
  }
  CloseWebbedBeamCheck(rc, left, exists, listEnd);
}

}  // namespace

void WritePlywoodBoxBeamChecks(TReportCursor& rc, const VeskCompMemberClass& member, VeskSystemDataClass& settings,
                               LoadAxisTypeSet axis, const VeskCompCheckPointClass& point,
                               const VeskCompBasicCheckPointClass& basicPoint, int combination,
                               const ManufacturedKindFlags& kinds) {
  TReportCursor block = StartManufacturedBlock(rc);
  ManufacturedTextState s{member, axis, combination, settings, point, basicPoint};
  // This selection decides on the heading alone; the shear writer selects again for itself.
  if (s.SelectCheckPointForAction(at_Shear)) WriteManufacturedHeading(block, s, false);
  WriteWebbedBeamShear(block, s, rc.rect.Left);
  WriteWebbedBeamBending(block, s, rc.rect.Left);
  if (s.SelectCheckPointForAction(at_Deflect)) {
    WriteManufacturedDeflection(block, s, true);
    WriteManufacturedSupports(block, s, true);
    if (const VeskCompMemberHoleClass* hole = ManufacturedReportedHole(s)) {
      DrawBlankReportLine(block);
      DrawUnderlinedHeading(block, QStringLiteral("Hole check "));
      // Starts false so that no verdict follows unless the hole check reports that it drew
      // something.
      bool drawn = false;
      const double ratio = WriteIBeamHoleCheck(block, s, *hole, &drawn);
      // A round hole's ratio stands in its shear line; the others close with the Vierendeel verdict.
      if (drawn && hole->shapeType() != est_Circle) s.Verdict(block, ratio);
      block.rect.p_Tab = 0;
    }
  }
  // Depends on the requested kinds, not on a selected check point, so it can follow a block
  // without deflection.
  if (kinds[at_Dynamic]) {
    DrawBlankReportLine(block);
    DrawVibrationChecks(block, settings, &point, axis, member);
  }
  FinishManufacturedBlock(rc, block);
}
