#pragma once
// The footing module's rows of the default-model tables: "Edit/Delete
// default models" on the footing folder of the job's country (one ".3FOT"
// model file of one footing a model, its picture beside it), and the
// imports of default models, descriptions and notes.
#include "VeskMemberModelsEditor.h"
#include "VeskModuleMemberModelEditor.h"

class TFormDodeDizuMemberModelEditor : public TFormVeskModuleMemberModelEditor {
  Q_OBJECT
 public:
  using TFormVeskModuleMemberModelEditor::TFormVeskModuleMemberModelEditor;

 protected:
  QString ModelExtension() const override { return QStringLiteral(".3FOT"); }
  QString GetDefaultModelFolder() override;
};

class TFormDodeDizuMemberModelsEditor : public TFormVeskMemberModelsEditor {
  Q_OBJECT
 public:
  using TFormVeskMemberModelsEditor::TFormVeskMemberModelsEditor;

 protected:
  std::unique_ptr<TFormVeskMemberModelEditor> CreateMemberModelEditor() override;
  void DeleteRemovedModelFiles() override;
  VeskSystemCommonDataClass* GetModuleSettings() override;
  QString GetDefaultModelFolder() override;
  // The model's footing read back, for the details viewer.
  std::unique_ptr<VeskCommonBaseModelClass> LoadModelFile(VeskMemberModelClass* model) override;
};

// The footing folder of default models of a job model's country.
QString FootDefaultModelsFolderOf(IVeskJobModel* model, VeskSystemDataClass* settings);
void RegisterFootDefaultModelForms();
