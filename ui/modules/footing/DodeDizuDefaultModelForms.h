#pragma once
// The footing module's rows of the default-model tables: "Edit/Delete
// default models" on the footing folder of the job's country (one ".3FOT"
// model file of one footing a model, its picture beside it), and the
// imports of default models, descriptions and notes.
#include "VeskDefaultModelFiles.h"
#include "VeskMemberModelEditor.h"
#include "VeskMemberModelsEditor.h"

class TFormDodeDizuMemberModelEditor : public TFormVeskMemberModelEditor {
  Q_OBJECT
 public:
  using TFormVeskMemberModelEditor::TFormVeskMemberModelEditor;
  VeskDefaultModelFiles files();

 protected:
  bool CopyModelBitmap(VeskMemberModelClass& model, const QString& source, const QString& name,
                       QString& problem) override;
  bool RenameModelFile(const QString& oldName, const QString& newName, QString& problem) override;
  bool RenameModelBitmap(VeskMemberModelClass& model, const QString& oldPicture, const QString& newName,
                         QString& problem) override;
  bool DeleteModelFile(const QString& oldPicture, QString& problem) override;
  bool DeleteReplacedModelFile(const QString& replacedName, const QString& newName, QString& problem) override;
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
