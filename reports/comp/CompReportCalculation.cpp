#include "CompReportCalculation.h"

#include "VeskCompMember.h"
#include "VeskCompModel.h"
#include "VeskInputCheck.h"
#include "VeskMessages.h"
#include "VeskReportPage.h"
#include "VeskReportSummaryItem.h"

CompReportCalculation CalculateMemberForReport(TReportRun& run, VeskCompModelClass& model,
                                               VeskCompMemberClass& member) {
  CompReportCalculation out;
  {
    VeskKeptMessages messages;
    if (&member != model.currentMember()) member.SetToCalculate();
    ClearInputErrors();
    model.CalculateMember(nullptr, &member, true, false, run.settings, nullptr);
    out.calculated = member.calculated();
    out.reason = messages.first();
  }
  if (out.calculated) {
    out.reason.clear();
    return out;
  }
  // The engine's texts name the mark; the page names it already.
  const QString mark = member.markNameOptional() + QStringLiteral(": ");
  if (out.reason.startsWith(mark)) out.reason = out.reason.mid(mark.size()).trimmed();
  if (out.reason.isEmpty()) out.reason = QStringLiteral("The calculation stopped on the member's input.");
  if (run.notCalculated) {
    const QString entry = mark + out.reason;
    if (!run.notCalculated->contains(entry)) run.notCalculated->append(entry);
  }
  return out;
}
