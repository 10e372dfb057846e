/*
 * Runs the new-mark and copy-mark forms as modal dialogs and registers them, with the module's
 * import row, in the shared tables. Both ways of opening the new-mark form end in RunNewMemberForm
 * and differ in whether an editor is passed. The launchers reduce the result to true or false, so
 * the copy launcher passes the user's choice about alternatives back through the editor.
 */
#include "VeskCompMarkForms.h"

#include "VeskCompCopyCurrentMember.h"
#include "VeskCompCreateNewMember.h"
#include "VeskCompInputEditor.h"
#include "VeskCompMember.h"
#include "VeskCompCommonModelCollection.h"
#include "VeskCompModel.h"
#include "VeskModuleImportRows.h"

namespace {
VeskCompMemberClass* RunNewMemberForm(QWidget* owner, TFrameVeskCompInputEditor* editor, VeskObjectClass* job,
                                      IVeskJobModel* model, VeskSystemDataClass* settings,
                                      VeskCompMemberClass* lastMark, MemberTypeSet kind) {
  TFormVeskCompCreateNewMember dialog(owner);
  // The form's InitialiseControls reads the editor, last mark and kind to set up its controls, so
  // they are set before InitialiseData.
  dialog.editor = editor;
  dialog.setLastVeskMember(lastMark);
  dialog.setMemberType(kind);
  dialog.InitialiseData(job, model, settings);
  if (dialog.exec() != QDialog::Accepted) return nullptr;
  return dialog.lastCompMember();
}
}  // namespace

VeskCompMemberClass* RunCompCreateNewMemberForm(TFrameVeskCompInputEditor& editor, VeskCompMemberClass* lastMark,
                                                MemberTypeSet kind) {
  return RunNewMemberForm(&editor, &editor, editor.veskJob(), editor.jobModel(), editor.settings(), lastMark, kind);
}

VeskCompMemberClass* RunCompCreateNewMemberFormOver(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model,
                                                    VeskSystemDataClass* settings, VeskCompMemberClass* lastMark,
                                                    MemberTypeSet kind) {
  // Without an editor the form disables its Models button and ModelsClick returns at once.
  return RunNewMemberForm(owner, nullptr, job, model, settings, lastMark, kind);
}

VeskCompMemberClass* RunCompCopyCurrentMemberForm(TFrameVeskCompInputEditor& editor, VeskCompMemberClass* source,
                                                  bool& copyAlternative) {
  // Cleared first, so the caller reads false whenever null is returned for a missing source or
  // Cancel.
  copyAlternative = false;
  if (!source) return nullptr;
  TFormVeskCompCopyCurrentMember dialog(&editor);
  dialog.setVeskMember(source);
  dialog.InitialiseData(editor.veskJob(), editor.jobModel(), editor.settings());
  if (dialog.exec() != QDialog::Accepted) return nullptr;
  copyAlternative = dialog.copyAlternative();
  return dynamic_cast<VeskCompMemberClass*>(dialog.copiedMember());
}

VeskCompDialogLauncher CompNewMemberLauncher() {
  return [](TFrameVeskCompInputEditor& editor, VeskCompMemberClass* mark) {
    return RunCompCreateNewMemberForm(editor, mark) != nullptr;
  };
}

VeskCompDialogLauncher CompCopyMemberLauncher() {
  return [](TFrameVeskCompInputEditor& editor, VeskCompMemberClass* mark) {
    bool copyAlternative = false;
    const bool ok = RunCompCopyCurrentMemberForm(editor, mark, copyAlternative) != nullptr;
    // Written after Cancel as well, with false, so a choice from an earlier copy does not linger
    // in the editor.
    editor.copyAlternativeChosen = copyAlternative;
    return ok;
  };
}

void RegisterCompMarkForms() {
  RegisterCompDialog(VeskCompDialogSet::NewMember, CompNewMemberLauncher());
  RegisterCompDialog(VeskCompDialogSet::CopyMember, CompCopyMemberLauncher());
  // The imports of default models, descriptions and notes.
  VeskModuleImportRow row{&CompModuleLibraryNames(), QStringLiteral(".3NBM"), true, {}};
  // A function and not a model: each call hands the caller a new empty model that belongs to no
  // job.
  row.newModel = [] { return std::unique_ptr<VeskCommonBaseModelClass>(std::make_unique<VeskCompModelClass>(nullptr)); };
  RegisterModuleImportRow(QStringLiteral("VESKcomp"), row);
}
