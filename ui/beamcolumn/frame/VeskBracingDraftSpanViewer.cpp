/*
 * Fills the details form for one draft span by asking the plan for its nodes and length, then
 * searching the job's members for the span's name. The plan and the span number are read when
 * InitialiseControls runs, so they must be set by then.
 */
#include "VeskBracingDraftSpanViewer.h"

#include "CompFramingPlan.h"
#include "FrameEditorParts.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompModel.h"

TFormVeskBracingDraftSpanViewer::TFormVeskBracingDraftSpanViewer(QWidget* parent)
    : TFormVeskSpanDetailsViewer(parent) {
  setObjectName(QStringLiteral("FormVeskBracingDraftSpanViewer"));
  setWindowTitle(QStringLiteral("Draft span details viewer"));
}

void TFormVeskBracingDraftSpanViewer::InitialiseControls() {
  TFormVeskSpanDetailsViewer::InitialiseControls();
  // Span numbers run from 1, so 0 and a number past the plan's count both give empty texts and an
  // empty list.
  const bool known = plan && draftSpan >= 1 && draftSpan <= plan->numberOfDraftSpans();
  lbSpanNodes->setText(known ? NodesText(plan->DraftSpanNodeName(draftSpan, 1), plan->DraftSpanNodePoint(draftSpan, 1),
                                         plan->DraftSpanNodeName(draftSpan, 2), plan->DraftSpanNodePoint(draftSpan, 2))
                             : QString());
  lbSpanLength->setText(known ? DistanceText(plan->DraftSpanLength(draftSpan)) : QString());
  QStringList lines;
  VeskCompModelClass* model = frame_ui::CompModelOfJob(veskModel());
  if (known && model) {
    const QString name = plan->DraftSpanName(draftSpan);
    for (const auto& m : model->memberList()) {
      const auto* cm = dynamic_cast<const VeskCompMemberClass*>(m.get());
      if (!cm || cm->memberType() != mt_CompDraft) continue;
      // The member's own span at the place the draft span has in its list.
      const int at = int(cm->spanList().split(QLatin1Char(' '), Qt::SkipEmptyParts).indexOf(name)) + 1;
      // An absent name gives -1 + 1 = 0 and the member is skipped. In "D1 D4 D7" the name D4 gives
      // 2.
      if (at < 1) continue;
      const VeskCompMemberSpanClass* s = cm->GetMemberXYSpan(true, at);
      lines << cm->markName() + QStringLiteral(" - ") + (s ? s->name() : QString());
    }
  }
  SetUsedBy(lines);
}
