#include "VeskBracingPolygonEditor.h"

#include "VeskBracingEditorsCommand.h"
#include "VeskBracingModel.h"
#include "VeskBracingSpanGroup.h"
#include "VeskEditorsCommand.h"

TFormVeskBracingPolygonEditor::TFormVeskBracingPolygonEditor(QWidget* parent)
    : TFormVeskDraftOutlineEditor(0, false, parent) {
  setObjectName(QStringLiteral("FormVeskBracingPolygonEditor"));
  setWindowTitle(QStringLiteral("Vesk polygon editor"));
  helpKeyword = QStringLiteral("Polygon_Editor");
}

TFormVeskBracingPolygonEditor::~TFormVeskBracingPolygonEditor() = default;

VeskBracingCommonGroupClass* TFormVeskBracingPolygonEditor::outline() const { return p_Outline.get(); }

void TFormVeskBracingPolygonEditor::InitialiseControls() {
  // A scratch outline of the dialog's own, never in the plan.
  p_Outline = std::make_unique<VeskBracingFlooringClass>(plan());
  p_Made = 0;
  TFormVeskDraftOutlineEditor::InitialiseControls();
  const int kind = p_Kind == det_DraftSpan ? urest_DraftSpans : p_Kind == det_ConstructionSpan ? urest_ConstructionSpans : 0;
  if (kind && plan()) {
    auto* job = dynamic_cast<VeskObjectClass*>(veskModel());
    undoController().DoCommand(std::make_unique<VeskBracingEditorsCommand>(job, kind), undoLimit())->SetUndoValue(job);
  }
}

void TFormVeskBracingPolygonEditor::DrawPlan(TVeskPaintBox& box) {
  if (VeskBracingModelClass* m = plan()) m->DrawOnPlanePolygon(box, veskSystemData(), p_Outline.get(), drawingPlane());
}

void TFormVeskBracingPolygonEditor::ActionOKExecute() {
  if (VeskBracingModelClass* m = plan(); m && p_Outline)
    p_Made = draft_group_rules::CreatePolygonOf(*m, *p_Outline, p_Kind, veskSystemData());
  accept();
}
