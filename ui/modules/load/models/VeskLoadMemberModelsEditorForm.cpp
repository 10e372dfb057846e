/*
 * Ties the shared list of default models to the load module: its editor, its folder, its settings
 * and its file reader. It also registers how the imports recognise and create load models.
 */
#include "VeskLoadMemberModelsEditorForm.h"

#include "VeskLoadCommonModelCollection.h"
#include "VeskLoadModel.h"
#include "VeskLoadSystemData.h"
#include "VeskMemberModel.h"
#include "VeskModuleImportRows.h"
#include "VeskMessageDialogs.h"
#include "VeskSystemData.h"

std::unique_ptr<TFormVeskMemberModelEditor> TFormVeskLoadMemberModelsEditor::CreateMemberModelEditor() {
  return std::make_unique<TFormVeskLoadMemberModelEditor>(this);
}

QString TFormVeskLoadMemberModelsEditor::GetDefaultModelFolder() {
  return LoadDefaultModelsFolderOf(veskModel(), veskSystemData());
}

void TFormVeskLoadMemberModelsEditor::DeleteRemovedModelFiles() {
  const QString problems =
      VeskDefaultModelFiles(GetDefaultModelFolder(), QStringLiteral(".3NLD")).DeleteModelFiles(deleteList());
  // Deletion problems are reported but stop nothing: the method returns no result.
  if (!problems.isEmpty()) ShowMessageDialog(this, nullptr, problems, helpKeyword);
}

VeskSystemCommonDataClass* TFormVeskLoadMemberModelsEditor::GetModuleSettings() {
  return veskSystemData() ? veskSystemData()->loadSystemData() : nullptr;
}

std::unique_ptr<VeskCommonBaseModelClass> TFormVeskLoadMemberModelsEditor::LoadModelFile(VeskMemberModelClass* model) {
  std::unique_ptr<VeskLoadModelClass> loaded;
  // An unreadable file and an absent one both end as null, the first here, the second through the
  // empty loaded.
  if (!model || !ReadLoadDefaultModelFile(veskModel(), veskSystemData(), model->name(), loaded)) return nullptr;
  return loaded;
}

// The row stores the address of the library names, so LoadModuleLibraryNames must return an object
// that outlives the row.
void RegisterLoadImportRow() {
  // A load mark becomes a model of one mark, which the module's own reader
  // opens again; the load window offers no note import.
  VeskModuleImportRow row{&LoadModuleLibraryNames(), QStringLiteral(".3NLD"), false, {}};
  row.newModel = [] { return std::unique_ptr<VeskCommonBaseModelClass>(std::make_unique<VeskLoadModelClass>(nullptr)); };
  RegisterModuleImportRow(QStringLiteral("VESKload"), row);
}
