/*
 * Shows one frame span's section size, end nodes and length, and lists the frame alternatives that
 * hold a span of the same name. The constructor only adds the section row to the base dialog's
 * own. InitialiseControls writes the texts, reaching the member list through the frame model's
 * parent.
 */
#include "VeskCompFrameMemberSpanViewer.h"

#include "VeskCommonBaseModel.h"
#include "VeskCompFrameModel.h"
#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"

TFormVeskCompFrameMemberSpanViewer::TFormVeskCompFrameMemberSpanViewer(QWidget* parent)
    : TFormVeskSpanDetailsViewer(parent) {
  setObjectName(QStringLiteral("FormVeskCompFrameMemberSpanViewer"));
  setWindowTitle(QStringLiteral("Frame member span details viewer"));
  lbSectionSize = AddValueRow(QStringLiteral("Frame Section Size: "), QStringLiteral("lbSectionSize"));
}

void TFormVeskCompFrameMemberSpanViewer::InitialiseControls() {
  TFormVeskSpanDetailsViewer::InitialiseControls();
  // With no span each text is set to empty, so nothing from an earlier fill stays.
  const VeskNodeClass* n1 = frameMemberSpan ? frameMemberSpan->INode() : nullptr;
  const VeskNodeClass* n2 = frameMemberSpan ? frameMemberSpan->JNode() : nullptr;
  lbSectionSize->setText(frameMemberSpan ? frameMemberSpan->sectionSize() : QString());
  lbSpanNodes->setText(n1 && n2 ? NodesText(n1->name(), n1->point(), n2->name(), n2->point()) : QString());
  lbSpanLength->setText(frameMemberSpan ? DistanceText(frameMemberSpan->spanLength()) : QString());
  QStringList lines;
  // A missing frame model or parent model leaves the list empty, and SetUsedBy still receives it.
  const auto* model = frameModel ? frameModel->GetParent<VeskCommonBaseModelClass>() : nullptr;
  if (frameMemberSpan && model)
    for (const auto& m : model->memberList()) {
      const auto* cm = dynamic_cast<const VeskCompMemberClass*>(m.get());
      if (!cm || cm->memberType() != mt_CompFrameAltGeo) continue;
      if (const VeskCompMemberSpanClass* s = cm->GetMemberSpanByNameAndFrameModel(frameMemberSpan->name(), frameModel))
        lines << cm->markName() + QStringLiteral(" - ") + s->name();
    }
  SetUsedBy(lines);
}
