#include "VeskBracingItemDialogs.h"

#include "VeskBracingDialogLaunchers.h"
#include "VeskBracingModel.h"
#include "VeskCommonDraftInputEditor.h"
#include "VeskDraftNodeEditor.h"
#include "VeskDraftSpanSelector.h"
#include "VeskPipeEditor.h"

namespace {

// The dialog on the editor's job, modal; true on OK.
template <class Dialog, class Set>
bool RunItemDialog(TFrameVeskCommonDraftInputEditor& editor, Set set) {
  Dialog dialog(&editor);
  if (!set(dialog)) return false;
  dialog.InitialiseData(editor.veskJob(), editor.jobModel(), editor.settings());
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace

void RegisterVeskBracingItemDialogs() {
  RegisterBracingDialog(VeskBracingDialogSet::PipeProperties, [](TFrameVeskCommonDraftInputEditor& editor, int) {
    return RunItemDialog<TFormVeskPipeEditor>(editor, [&](TFormVeskPipeEditor& d) {
      VeskBracingModelClass* m = editor.GetBracingModel();
      d.setPipe(m ? m->currentPipe() : nullptr);
      return d.pipe() != nullptr;
    });
  });
  RegisterBracingDialog(VeskBracingDialogSet::PointProperties, [](TFrameVeskCommonDraftInputEditor& editor, int) {
    return RunItemDialog<TFormVeskDraftNodeEditor>(editor, [&](TFormVeskDraftNodeEditor& d) {
      VeskBracingModelClass* m = editor.GetBracingModel();
      d.setDraftNode(m ? m->currentDraftNode() : nullptr);
      d.setDrawingPlane(editor.GetCurrentDrawingPlane());
      return d.draftNode() != nullptr;
    });
  });
  RegisterBracingDialog(VeskBracingDialogSet::SelectSpansByDescription, [](TFrameVeskCommonDraftInputEditor& editor, int) {
    return RunItemDialog<TFormVeskDraftSpanSelector>(editor, [&](TFormVeskDraftSpanSelector& d) {
      d.setDrawingPlane(editor.GetCurrentDrawingPlane());
      return editor.GetCurrentDrawingPlane() != nullptr;
    });
  });
}
