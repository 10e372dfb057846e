#pragma once
// The list of the load module's default models and their groups; a model
// removed here loses its file at OK.
#include "VeskLoadMemberModelEditorForm.h"

class TFormVeskLoadMemberModelsEditor : public TFormVeskMemberModelsEditor {
  Q_OBJECT
 public:
  using TFormVeskMemberModelsEditor::TFormVeskMemberModelsEditor;

 protected:
  std::unique_ptr<TFormVeskMemberModelEditor> CreateMemberModelEditor() override;
  void DeleteRemovedModelFiles() override;
  VeskSystemCommonDataClass* GetModuleSettings() override;
  QString GetDefaultModelFolder() override;
};
