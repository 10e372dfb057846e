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
  // The model's file for the details viewer; none when it cannot be read.
  std::unique_ptr<VeskCommonBaseModelClass> LoadModelFile(VeskMemberModelClass* model) override;
};

// The load module's row of the imports ("VESKload"): its library, its
// ".3NLD" model files and no note import.
void RegisterLoadImportRow();
