/*
 * Reduces a member's calculated results to the worst ratio of each check kind per axis, and turns
 * these into the failure lists, texts and coloured lines of the printed verdict. WorstOfAxis is
 * the shared source: the failed checks, the sorted results of an axis, the governing-check lines
 * and the named combinations are all built from it. Ratios are compared with the one value from
 * Limit, and a ratio equal to it passes. Nothing is stored between calls, so each function reads
 * the member's results again and depends on the calculation being finished first.
 */
#include "CompCheckVerdict.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

#include "ActionTypeTexts.h"
#include "CalculationCombinationData.h"
#include "CriticalValues.h"
#include "InternalActions.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCheckPoint.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCombinationData.h"
#include "VeskCompMember.h"
#include "VeskDesignVerdict.h"
#include "VeskSystemData.h"

namespace comp_check_verdict {

// Any axis other than lat_YAxis reads the X data. The result may be null, so callers test it
// before use.
const VeskCompCalculationDataClass* VerdictAxisData(const VeskCompMemberClass& m, LoadAxisTypeSet axis) {
  return axis == lat_YAxis ? m.calculationDataY() : m.calculationDataX();
}

bool IsBearingKind(ActionTypeSet t) {
  return t == at_SupportBearing || t == at_WebBuckle || t == at_SupportCrushing || t == at_FastenerBearing ||
         t == at_AxialSupportCrushing || t == at_PointLoadBearing;
}

// An infinite or NaN ratio becomes 999 so that it ranks as a failure; a NaN left as it is would
// lose every > comparison and drop out unseen. CompCheckResultText prints ratios above 900 as
// "fail" and relies on this value being higher.
double Finite(double v) { return std::isfinite(v) ? v : 999.0; }

// The worst ratio of each kind on one axis, over its applied combinations.
void WorstOfAxis(const VeskCompMemberClass& m, LoadAxisTypeSet axis, std::vector<CompCheckResult>& worst) {
  const VeskCompCalculationDataClass* data = VerdictAxisData(m, axis);
  const VeskCompLoadCaseCollectionClass* cases = data ? data->LCCollection() : nullptr;
  if (!cases) return;
  // One slot per action type, indexed by the enum value, so the several sources read below compete
  // for the same entry.
  std::vector<CompCheckResult> kinds(kActionTypeCount);
  for (int t = 0; t < kActionTypeCount; ++t) {
    kinds[size_t(t)].axis = axis;
    kinds[size_t(t)].type = ActionTypeSet(t);
  }
  // The sign is dropped, and the strict > keeps the earliest combination on a tie: 0.8 under
  // combination 2 and again under 5 stays with 2. A kind whose ratios are all zero keeps
  // combination 0 and is left out at the end.
  const auto take = [&](ActionTypeSet t, double ratio, int c) {
    CompCheckResult& k = kinds[size_t(t)];
    ratio = Finite(std::fabs(ratio));
    if (ratio > k.ratio) k.ratio = ratio, k.combination = c;
  };
  const int n = cases->numberOfLoadCombinations();
  // Combinations are numbered from 1, which leaves 0 free to mean that none was found.
  for (int c = 1; c <= n; ++c) {
    const VeskCompLoadCombinationDataClass* lc = cases->GetLoadCombination(c);
    if (!lc || !lc->appliedAxis()) continue;
    for (int t = 0; t < kActionTypeCount; ++t) take(ActionTypeSet(t), data->GetAllf_F(c, ActionTypeSet(t)), c);
    // The combination data can be shorter than the list of load combinations, so the index is
    // checked before the call.
    const CalculationCombinationDataClass* cd = c <= data->numberOfCombinationData() ? data->GetCombinationData(c) : nullptr;
    if (cd) {
      for (int t = 0; t < kActionTypeCount; ++t)
        if (const CriticalValuesClass* v = cd->GetCriticalValues(ActionTypeSet(t))) take(ActionTypeSet(t), v->checkRatio(), c);
    }
    // The support checks are made at the supports, which the critical
    // values pass over: read each point's own ratios.
    bool bearingFound = false;
    for (int i = 1; i <= data->numberOfCheckPoints(); ++i) {
      const VeskCompCheckPointClass* p = data->GetCheckPoint(i);
      for (int t = 0; p && t < kActionTypeCount; ++t) {
        if (!IsBearingKind(ActionTypeSet(t))) continue;
        const InternalActionsClass* a = p->GetIntAct(ActionTypeSet(t));
        if (!a || c > a->numberOfCombinationData()) continue;
        const double r = a->GetCombinationData(c)->checkRatio();
        if (std::fabs(r) > 0) bearingFound = true;
        take(ActionTypeSet(t), r, c);
      }
    }
    // The combination's own bearing ratio is a fallback for when no check point gave a nonzero
    // one. It is filed under the combination's action type if that is a bearing kind, otherwise
    // under at_SupportBearing, so a moment, say, is never credited with a bearing ratio.
    if (cd && !bearingFound && cd->bearingRatio() > 0)
      take(IsBearingKind(cd->actionType()) ? cd->actionType() : at_SupportBearing, cd->bearingRatio(), c);
  }
  for (const CompCheckResult& k : kinds)
    if (k.combination > 0) worst.push_back(k);
}

// A limit that is zero, negative or not finite falls back to 1.0, so the comparisons always have a
// usable positive bound.
double Limit(const VeskCompMemberClass& m) {
  const double a = m.allowableStress();
  return std::isfinite(a) && a > 0 ? a : 1.0;
}

}  // namespace comp_check_verdict

std::vector<CompCheckResult> GatherCompFailedChecks(const VeskCompMemberClass& member) {
  using namespace comp_check_verdict;
  std::vector<CompCheckResult> failed;
  if (!member.calculated()) return failed;
  const double limit = Limit(member);
  for (LoadAxisTypeSet axis : {lat_XAxis, lat_YAxis}) {
    std::vector<CompCheckResult> worst;
    WorstOfAxis(member, axis, worst);
    const VeskCompCalculationDataClass* data = VerdictAxisData(member, axis);
    // Reset for each axis, so a deflection failure about X does not hide one flagged about Y.
    bool deflection = false;
    for (const CompCheckResult& k : worst) {
      if (k.ratio <= limit) continue;
      failed.push_back(k);
      deflection = deflection || k.type == at_Deflect;
    }
    // A span/deflection ratio below its limit fails the deflection check
    // whatever delta over its limit gives.
    if (data && data->summary().DeflectionExceeded && !deflection) {
      auto it = std::find_if(worst.begin(), worst.end(), [](const CompCheckResult& k) { return k.type == at_Deflect; });
      // The entry keeps its ratio even though that is within the limit: with a limit of 1.0 and a
      // worst deflection ratio of 0.85, the failure is listed with 0.85. Without a deflection
      // entry it gets ratio 0 and the axis's critical combination.
      CompCheckResult k = it != worst.end() ? *it : CompCheckResult{axis, at_Deflect, 0, data->criticalComb()};
      failed.push_back(k);
    }
  }
  // The stable sort leaves equal ratios in gathering order, X before Y and then by action type. A
  // flagged deflection within the limit sorts after the checks that exceed it.
  std::stable_sort(failed.begin(), failed.end(),
                   [](const CompCheckResult& a, const CompCheckResult& b) { return a.ratio > b.ratio; });
  return failed;
}

std::vector<CompCheckResult> GatherCompCheckResults(const VeskCompMemberClass& member, LoadAxisTypeSet axis) {
  std::vector<CompCheckResult> worst;
  if (!member.calculated()) return worst;
  comp_check_verdict::WorstOfAxis(member, axis, worst);
  std::stable_sort(worst.begin(), worst.end(),
                   [](const CompCheckResult& a, const CompCheckResult& b) { return a.ratio > b.ratio; });
  return worst;
}

QString CompCheckResultText(const VeskCompMemberClass& member, const CompCheckResult& check,
                            const VeskSystemDataClass& settings) {
  QString text = ActionTypeName(check.type);
  if (check.axis == lat_YAxis) text += QStringLiteral(" about Y-Y");
  text += QStringLiteral(" f/F = ") +
          (check.ratio > 900 ? QStringLiteral("fail")
                              : CheckRatioText(settings.rounding(VeskRoundingRule::StressRatio), check.ratio,
                                               comp_check_verdict::Limit(member)));
  // Combination 0 means none is known, and the text then ends after the ratio.
  if (check.combination > 0)
    text += QStringLiteral(" from ") + CombinationHeading(member, check.axis, check.combination);
  return text;
}

QStringList CompChecksNotMade(const VeskCompMemberClass& member) {
  // The member keeps the list with its status (also after a reopen); the
  // axes' lists are those of a calculation in hand.
  QStringList out = member.checksNotMade();
  // The member's own entries come first, then those of X and Y that are not yet listed. An axis
  // without data adds nothing.
  for (const VeskCompCalculationDataClass* d : {member.calculationDataX(), member.calculationDataY()})
    for (const QString& s : d ? d->notFullyChecked : QStringList())
      if (!out.contains(s)) out << s;
  return out;
}

namespace comp_check_verdict {

void VerdictLine(TReportCursor& rc, const QString& text, int points, int styles, TColor colour,
                 const QString& alignment = QString()) {
  TReportCanvasState keep(rc.canvas);
  QFont f = rc.canvas.font();
  // A points value of 0 keeps the current font size. The resize comes before the styles, which are
  // applied to the resized font.
  if (points != 0) f = ResizedReportFont(rc.canvas, f, points);
  rc.canvas.setFont(WithReportStyles(f, styles));
  rc.canvas.setFontColor(colour);
  DrawReportLine(rc, text, alignment);
}

}  // namespace comp_check_verdict

void DrawCompVerdict(TReportCursor& rc, const VeskSystemDataClass& settings, const VeskCompMemberClass& member,
                     const QString& size, bool passes, const QString& notCalculatedReason) {
  using namespace comp_check_verdict;
  const TColor red = ReportColour(settings, kReportRed);
  const TColor green = ReportColour(settings, kReportGreen);
  const VeskVerdict verdict = CompMemberVerdict(member, passes);
  if (verdict == VeskVerdict::NotDesigned) VerdictLine(rc, NotAnalysedText(member.isColumn(), false), 3, kStyleBold, red);
  QStringList failures;
  if (verdict == VeskVerdict::NotAdequate) {
    for (const CompCheckResult& k : GatherCompFailedChecks(member))
      failures << QStringLiteral("Fails ") + CompCheckResultText(member, k, settings);
    // The verdict follows passes, not the ratios gathered here, so a member can fail with no check
    // over its limit; this line still gives a reason.
    if (failures.isEmpty()) failures << QStringLiteral("Fails a check of the member");
  }
  const QString forMark = size + QStringLiteral(" for ") + member.markNameOptional();
  for (const VeskVerdictLine& line :
       VerdictLines(verdict, forMark, failures, CompChecksNotMade(member), notCalculatedReason))
    VerdictLine(rc, line.text, line.headline ? 3 : 0, line.bold ? kStyleBold : 0, line.adopt ? green : red,
                line.headline ? QStringLiteral("|:") : QString());
}

VeskVerdict CompMemberVerdict(const VeskCompMemberClass& member, bool passes) {
  // An uncalculated member is settled here, whatever passes says, so DecideVerdict is always told
  // that the member is calculated.
  if (!member.calculated()) return VeskVerdict::NotDesigned;
  return DecideVerdict(true, !passes, CompChecksNotMade(member));
}

void DrawCompChecksNotMade(TReportCursor& rc, const VeskSystemDataClass& settings, const VeskCompMemberClass& member) {
  using namespace comp_check_verdict;
  if (!member.calculated()) return;
  const QStringList notMade = CompChecksNotMade(member);
  if (notMade.isEmpty()) return;
  const TColor red = ReportColour(settings, kReportRed);
  VerdictLine(rc, QString::fromLatin1(kChecksNotMadeCaption), 0, kStyleBold, red);
  for (const QString& s : notMade) VerdictLine(rc, QStringLiteral("    ") + s, 0, 0, red);
}

std::vector<int> CompNamedCombinations(const VeskCompMemberClass& member, LoadAxisTypeSet axis) {
  const std::vector<CompCheckResult> results = GatherCompCheckResults(member, axis);
  const double limit = comp_check_verdict::Limit(member);
  std::vector<int> named;
  // The first result is the worst and is named even when it passes. With limit 1.0 and ratios 1.2
  // (combination 3), 1.1 (1), 1.05 (3) and 0.8 (2), the result is 1, 3.
  for (size_t i = 0; i < results.size(); ++i)
    if ((i == 0 || results[i].ratio > limit) && results[i].combination > 0) named.push_back(results[i].combination);
  std::sort(named.begin(), named.end());
  // unique removes adjacent duplicates only, so the sort must come first.
  named.erase(std::unique(named.begin(), named.end()), named.end());
  return named;
}

void DrawCompGoverningChecks(TReportCursor& rc, const VeskSystemDataClass& settings, const VeskCompMemberClass& member,
                             LoadAxisTypeSet axis) {
  using namespace comp_check_verdict;
  const std::vector<CompCheckResult> results = GatherCompCheckResults(member, axis);
  if (results.empty()) return;
  const double limit = Limit(member);
  const TColor red = ReportColour(settings, kReportRed);
  // The colour in use on entry, kept for a governing check that passes.
  const TColor normal = rc.canvas.fontColor();
  const CompCheckResult& governing = results.front();
  VerdictLine(rc, QStringLiteral("Governing check : ") + CompCheckResultText(member, governing, settings), 0, kStyleBold,
              governing.ratio > limit ? red : normal);
  // Starts at 1 because the governing check has already been printed.
  for (size_t i = 1; i < results.size(); ++i)
    if (results[i].ratio > limit)
      VerdictLine(rc, QStringLiteral("Also fails : ") + CompCheckResultText(member, results[i], settings), 0, kStyleBold,
                  red);
  DrawBlankReportLine(rc);
}
