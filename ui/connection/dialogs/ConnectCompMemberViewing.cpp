/*
 * Shows a beam/column member in a viewer registered from outside and turns what the user selected
 * there into a span and a reaction number. The member's own selection flags carry the choice both
 * ways: they are cleared, set to the starting span and support, read after the viewer closes, and
 * cleared again.
 */
#include "ConnectCompMemberViewing.h"

#include <QDialog>

#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompSupport.h"
#include "VeskModel.h"

namespace {

// Built on first use, so registering is possible even while other static objects are being set up;
// it is empty until then.
TConnectCompMemberViewerRunner& Runner() {
  static TConnectCompMemberViewerRunner runner;
  return runner;
}

void ClearSelections(VeskCompMemberClass& member) {
  member.SetSpansSelected(false);
  member.SetSupportsSelected(false);
}

}  // namespace

void RegisterConnectCompMemberViewer(TConnectCompMemberViewerRunner runner) { Runner() = std::move(runner); }
bool HasConnectCompMemberViewer() { return bool(Runner()); }

bool ViewCompMemberSpanAndReaction(QWidget* owner, VeskModelClass* job, VeskSystemDataClass* settings,
                                   const QString& mark, int& span, int& reaction) {
  VeskCommonBaseModelClass* comp = job ? job->compModel() : nullptr;
  auto* member = comp ? dynamic_cast<VeskCompMemberClass*>(comp->GetMemberByMarkName(mark)) : nullptr;
  if (!member || !Runner()) return false;
  ClearSelections(*member);
  if (span >= 1 && span <= member->numberOfMemberSpans()) member->setCurrentMemberSpan(member->GetMemberSpan(span));
  member->SetSpanSelected(true, span > 0 ? span : 1);
  // A reaction number and a support index can differ, so it is translated here and back again at
  // the end; no index means no support is selected.
  if (const int index = member->GetSupportIndex(reaction); index > 0) member->SetSupportSelected(true, index);
  const bool ok = Runner()(owner, job, job, settings, member) == QDialog::Accepted;
  int chosenSpan = 0, chosenSupport = 0;
  for (int i = 1; ok && i <= member->numberOfMemberSpans() && !chosenSpan; ++i)
    if (const VeskCompMemberSpanClass* s = member->GetMemberSpan(i); s && s->selected()) chosenSpan = i;
  for (int i = 1; ok && i <= member->numberOfMemberSupports() && !chosenSupport; ++i)
    if (const VeskCompMemberSupportClass* s = member->GetMemberSupport(i); s && s->selected()) chosenSupport = i;
  ClearSelections(*member);
  // Without a support chosen nothing changes.
  if (!ok || !chosenSupport) return false;
  span = chosenSpan;
  reaction = member->GetSupportNumber(chosenSupport);
  return true;
}
