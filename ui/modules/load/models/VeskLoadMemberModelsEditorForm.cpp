#include "VeskLoadMemberModelsEditorForm.h"

#include "VeskLoadSystemData.h"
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
  if (!problems.isEmpty()) ShowMessageDialog(this, nullptr, problems, helpKeyword);
}

VeskSystemCommonDataClass* TFormVeskLoadMemberModelsEditor::GetModuleSettings() {
  return veskSystemData() ? veskSystemData()->loadSystemData() : nullptr;
}
