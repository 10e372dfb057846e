#pragma once
// The wind module's default-model forms: "Save default model" of the
// current wind mark, "Edit/Delete default models" and "Select default
// models" on the wind folder of the job's country (one ".3WND" model file
// of one mark a model, its picture beside it).
#include "VeskMemberModelsEditor.h"
#include "VeskModuleMemberModelEditor.h"

class TFormViviDaviMemberModelEditor : public TFormVeskModuleMemberModelEditor {
  Q_OBJECT
 public:
  using TFormVeskModuleMemberModelEditor::TFormVeskModuleMemberModelEditor;

 protected:
  QString ModelExtension() const override { return QStringLiteral(".3WND"); }
  QString GetDefaultModelFolder() override;
  // The current wind mark written as a wind model of its own holding that
  // one mark, into the country's folder.
  bool SaveMemberAsModelFile(const QString& name, QString& problem) override;
};

class TFormViviDaviMemberModelsEditor : public TFormVeskMemberModelsEditor {
  Q_OBJECT
 public:
  using TFormVeskMemberModelsEditor::TFormVeskMemberModelsEditor;

 protected:
  std::unique_ptr<TFormVeskMemberModelEditor> CreateMemberModelEditor() override;
  void DeleteRemovedModelFiles() override;
  VeskSystemCommonDataClass* GetModuleSettings() override;
  QString GetDefaultModelFolder() override;
  std::unique_ptr<VeskCommonBaseModelClass> LoadModelFile(VeskMemberModelClass* model) override;
};

// "Select default models" on the wind models: the model the user checked
// and confirmed, none on Cancel.
VeskMemberModelClass* SelectWindDefaultModel(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model,
                                             VeskSystemDataClass* settings);
// The wind folder of default models of a job model's country.
QString WindDefaultModelsFolderOf(IVeskJobModel* model, VeskSystemDataClass* settings);
// The wind models file of a default model in that folder read, none when
// the folder has no such file; raises on a file that cannot be read.
class ViviDaviModelClass;
std::unique_ptr<ViviDaviModelClass> LoadWindDefaultModel(IVeskJobModel* model, VeskSystemDataClass* settings,
                                                         const QString& name);
void RegisterWindDefaultModelForms();
