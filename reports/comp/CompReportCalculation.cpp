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
    // As Design designs it (one its entries' checks refuse is held, not
    // designed, with the window's message); the window's mark keeps the
    // results it shows, any other mark is designed afresh.
    model.DesignMember(nullptr, member, run.settings, &member != model.currentMember() || !member.calculated());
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
    const QString entry = NotDesignedLine(member.markNameOptional(), out.reason);
    if (!run.notCalculated->contains(entry)) run.notCalculated->append(entry);
  }
  return out;
}
