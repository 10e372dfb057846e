/*
 * Fills the bracing dialog table with launchers that open an item's dialog on the plan editor.
 * They share one template: the dialog is built, a lambda hands it the thing to edit, the job data
 * is loaded, and the dialog runs modally. What to edit comes from the editor's present state, such
 * as the bracing model's current pipe, the pointer's label item or the current drawing plane. The
 * launcher's result tells the table whether the dialog ended in OK.
 */
#include "VeskBracingItemDialogs.h"

#include "VeskBracingDialogLaunchers.h"
#include "VeskBracingModel.h"
#include "VeskCommonDraftInputEditor.h"
#include "VeskDraftBlockingEditor.h"
#include "VeskDraftNodeEditor.h"
#include "VeskDraftNotesEditor.h"
#include "VeskDraftSpanSelector.h"
#include "VeskPipeEditor.h"

namespace {

// The dialog on the editor's job, modal; true on OK.
template <class Dialog, class Set>
bool RunItemDialog(TFrameVeskCommonDraftInputEditor& editor, Set set) {
  Dialog dialog(&editor);
  // Without an item nothing is shown, and the caller gets the same false as for a Cancel.
  if (!set(dialog)) return false;
  // The item goes in before the job data, so a dialog that fills its controls from here on finds
  // it.
  dialog.InitialiseData(editor.veskJob(), editor.jobModel(), editor.settings());
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace

void RegisterVeskBracingItemDialogs() {
  RegisterBracingDialog(VeskBracingDialogSet::PipeProperties, [](TFrameVeskCommonDraftInputEditor& editor, int) {
    return RunItemDialog<TFormVeskPipeEditor>(editor, [&](TFormVeskPipeEditor& d) {
      VeskBracingModelClass* m = editor.GetBracingModel();
      d.setPipe(m ? m->currentPipe() : nullptr);
      // Asking the dialog for its pipe covers both a job without a bracing model and a model
      // without a current pipe.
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
      // There is no single item here, so the plane alone decides whether the dialog opens.
      return editor.GetCurrentDrawingPlane() != nullptr;
    });
  });
  RegisterBracingDialog(VeskBracingDialogSet::NotesProperties, [](TFrameVeskCommonDraftInputEditor& editor, int) {
    return RunItemDialog<TFormVeskDraftNotesEditor>(editor, [&](TFormVeskDraftNotesEditor& d) {
      VeskBracingModelClass* m = editor.GetBracingModel();
      d.setDraftNotes(m ? m->currentDraftNotes() : nullptr);
      return d.draftNotes() != nullptr;
    });
  });
  RegisterBracingDialog(VeskBracingDialogSet::LeaderLineProperties, [](TFrameVeskCommonDraftInputEditor& editor, int) {
    return RunItemDialog<TFormVeskDraftLeaderLineEditor>(editor, [&](TFormVeskDraftLeaderLineEditor& d) {
      VeskBracingModelClass* m = editor.GetBracingModel();
      VeskDraftNotesClass* notes = m ? m->currentDraftNotes() : nullptr;
      // Its number within the note: the current leader line's number mod 1000.
      d.setDraftLeaderLine(notes ? notes->GetLeaderLine(editor.state().selectedItem(pik_LeaderLine) % 1000) : nullptr);
      return d.draftLeaderLine() != nullptr;
    });
  });
  RegisterBracingDialog(VeskBracingDialogSet::TranslateLabel, [](TFrameVeskCommonDraftInputEditor& editor, int) {
    return RunItemDialog<TFormVeskBracingTranslateLabelEditor>(editor, [&](TFormVeskBracingTranslateLabelEditor& d) {
      d.setVeskObject(editor.pointer().labelItem());
      return d.veskObject() != nullptr;
    });
  });
  RegisterBracingDialog(VeskBracingDialogSet::BlockingProperties, [](TFrameVeskCommonDraftInputEditor& editor, int) {
    return RunItemDialog<TFormVeskDraftBlockingEditor>(editor, [&](TFormVeskDraftBlockingEditor& d) {
      VeskBracingModelClass* m = editor.GetBracingModel();
      d.setDraftBlocking(m ? m->currentBlocking() : nullptr);
      d.setDrawingPlane(editor.GetCurrentDrawingPlane());
      return d.draftBlocking() != nullptr;
    });
  });
}
