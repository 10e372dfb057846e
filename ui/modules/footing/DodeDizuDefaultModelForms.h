#pragma once
// The footing module's default-model forms: "Save default model" of the
// current footing, "Edit/Delete default models" and "Select default models"
// on the footing folder of the job's country (one ".3FOT" model file of one
// footing a model, its picture beside it), and the rows of the imports of
// default models, descriptions and notes.
#include <memory>

#include "VeskMemberModelsEditor.h"
#include "VeskModuleMemberModelEditor.h"

class DodeDizuModelClass;

class TFormDodeDizuMemberModelEditor : public TFormVeskModuleMemberModelEditor {
  Q_OBJECT
 public:
  using TFormVeskModuleMemberModelEditor::TFormVeskModuleMemberModelEditor;

 protected:
  QString ModelExtension() const override { return QStringLiteral(".3FOT"); }
  QString GetDefaultModelFolder() override;
  // The current footing written as a footing model of its own holding that
  // one footing, on the default soils, into the country's folder.
  bool SaveMemberAsModelFile(const QString& name, QString& problem) override;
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

// "Select default models" on the footing models: the model the user
// checked and confirmed, none on Cancel.
VeskMemberModelClass* SelectFootDefaultModel(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model,
                                             VeskSystemDataClass* settings);
// The footing folder of default models of a job model's country.
QString FootDefaultModelsFolderOf(IVeskJobModel* model, VeskSystemDataClass* settings);
// The footing model of a default model's file in that folder, read for a
// mark: none when the model has no file there. False when the file cannot
// be read, which the user is told each time.
bool ReadFootDefaultModel(const VeskMemberModelClass& memberModel, IVeskJobModel* model,
                          VeskSystemDataClass* settings, std::unique_ptr<DodeDizuModelClass>& loaded);
void RegisterFootDefaultModelForms();
