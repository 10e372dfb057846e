#include "CompReportCalculation.h"

#include "VeskCompMember.h"
#include "VeskCompModel.h"
#include "VeskInputCheck.h"
#include "VeskMessages.h"
#include "VeskReportPage.h"
#include "VeskReportSummaryItem.h"

namespace {

// Keeps the calculation's errors and notes; questions go on to the service
// that was in force.
class CalculationMessages : public VeskMessageService {
 public:
  CalculationMessages() : p_Previous(InstallVeskMessageService(this)) {}
  ~CalculationMessages() override { InstallVeskMessageService(p_Previous); }
  CalculationMessages(const CalculationMessages&) = delete;
  CalculationMessages& operator=(const CalculationMessages&) = delete;

  void showError(const QString& text) override { Keep(text); }
  void showInformation(const QString& text) override { Keep(text); }
  bool askYesNo(const QString& text, bool defaultYes) override { return Previous().askYesNo(text, defaultYes); }
  int showDialog(const VeskMessageRequest& request) override {
    // A box with OK alone tells and asks nothing.
    if (request.Buttons == mbOK) {
      Keep(request.Text);
      return VeskDefaultAnswer(request);
    }
    return Previous().showDialog(request);
  }
  const QString& first() const { return p_First; }

 private:
  VeskMessageService& Previous() { return p_Previous ? *p_Previous : VeskHeadlessMessages(); }
  void Keep(const QString& text) {
    if (p_First.isEmpty()) p_First = text.trimmed();
  }
  VeskMessageService* p_Previous = nullptr;
  QString p_First;
};

}  // namespace

CompReportCalculation CalculateMemberForReport(TReportRun& run, VeskCompModelClass& model,
                                               VeskCompMemberClass& member) {
  CompReportCalculation out;
  {
    CalculationMessages messages;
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
