#pragma once
// The load module's default-model forms: a load mark saved as a load model
// file (".3NLD") of one mark in the load folder of the job's country, its
// picture beside it, and the list of those models.
#include "VeskMemberModelsEditor.h"
#include "VeskModuleMemberModelEditor.h"

class TFormVeskLoadMemberModelEditor : public TFormVeskModuleMemberModelEditor {
  Q_OBJECT
 public:
  using TFormVeskModuleMemberModelEditor::TFormVeskModuleMemberModelEditor;

 protected:
  QString ModelExtension() const override { return QStringLiteral(".3NLD"); }
  QString GetDefaultModelFolder() override;
  // The current mark written as a load model of its own holding that one
  // mark; the folder is made when missing.
  bool SaveMemberAsModelFile(const QString& name, QString& problem) override;
};

// The load folder of default models of a job model's country:
// "VeskLoadDefaultModels/NewZealand/" or ".../Australia/".
QString LoadDefaultModelsFolderOf(IVeskJobModel* model, VeskSystemDataClass* settings);
