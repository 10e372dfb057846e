#include "CompReportCalculation.h"

#include "VeskCompMember.h"
#include "VeskCompMemberChecks.h"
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
    // Its entries checked first, as Design checks them (the model's own
    // calculation of a mark leaves that to its window): one they refuse is
    // held, not designed, with the window's message.
    const QString refusal = CompMemberDesignRefusal(member, run.settings);
    if (!refusal.isEmpty()) {
      member.SetToCalculate();
      member.setNotDesignedReason(refusal);
    } else {
      // The window's mark keeps the results it shows; any other mark is
      // designed afresh, on what it read: nothing designed from it changes.
      const VeskCommonBaseModelClass::DesignUnsetHold same(&model, VeskCommonBaseModelClass::DesignUnsetHold::Ignore);
      if (&member != model.currentMember() || !member.calculated()) member.SetToCalculate();
      ClearInputErrors();
      model.CalculateMember(nullptr, &member, true, false, run.settings, nullptr);
    }
    out.calculated = member.calculated();
    out.reason = member.notDesignedReason().isEmpty() ? messages.first() : member.notDesignedReason();
  }
  if (out.calculated) {
    out.reason.clear();
    return out;
  }
  // The engine's texts name the mark; the page names it already.
  const QString mark = member.markNameOptional() + QStringLiteral(": ");
  if (out.reason.startsWith(mark)) out.reason = out.reason.mid(mark.size()).trimmed();
  if (out.reason.trimmed().isEmpty()) out.reason = QStringLiteral("The calculation stopped on the member's input.");
  if (run.notCalculated) {
    // One line in the closing box; the page keeps the message's lines.
    const QString entry = mark + out.reason.simplified();
    if (!run.notCalculated->contains(entry)) run.notCalculated->append(entry);
  }
  return out;
}
