// The plan editor's library dialogs: their edit recorded with the library.
#include "BracingEditRecording.h"
#include "VeskCommonDraftInputEditor.h"
#include "VeskInputEditorCore.h"
#include "VeskSystemData.h"

bool TFrameVeskCommonDraftInputEditor::RecordLibraryEdit(const std::function<bool(VeskBracingModelClass&)>& edit) {
  return Recorded([&] {
    const QString folder = settings() ? settings()->dataBaseSystemPath() : QString();
    return RecordBracingLibraryEdit(VeskModuleUndoController(), jobModel(), UndoRedoCopiesOf(settings()), folder, edit) !=
           nullptr;
  });
}
