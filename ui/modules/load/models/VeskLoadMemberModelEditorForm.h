#pragma once
// The load module's default-model forms: a load mark saved as a load model
// file (".3NLD") of one mark in the load folder of the job's country, its
// picture beside it, and the list of those models.
#include <memory>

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

// The file of the default model named modelName read as a load model into
// loaded: none when the name gives no file of the folder or there is none;
// false when the file cannot be read (the reader has told the user why).
bool ReadLoadDefaultModelFile(IVeskJobModel* model, VeskSystemDataClass* settings, const QString& modelName,
                              std::unique_ptr<class VeskLoadModelClass>& loaded);
