#pragma once
// Saving the current beam/column mark as a default model, and editing a
// model: the generic form's steps on the beam/column folder of the job's
// material code, one ".3NBM" model file a model (a beam/column model of
// one mark) with its picture beside it. Every path is one file-name
// component inside that folder; a step that fails says which file and why
// and the generic form keeps the library as it was.
#include "VeskDefaultModelFiles.h"
#include "VeskMemberModelEditor.h"

class TFormVeskCompMemberModelEditor : public TFormVeskMemberModelEditor {
  Q_OBJECT
 public:
  using TFormVeskMemberModelEditor::TFormVeskMemberModelEditor;

  VeskDefaultModelFiles files();
  // OK as its button does it.
  void Ok() { ActionOKExecute(); }

 protected:
  bool SaveMemberAsModelFile(const QString& name, QString& problem) override;
  bool CopyModelBitmap(VeskMemberModelClass& model, const QString& source, const QString& name,
                       QString& problem) override;
  bool RenameModelFile(const QString& oldName, const QString& newName, QString& problem) override;
  bool RenameModelBitmap(VeskMemberModelClass& model, const QString& oldPicture, const QString& newName,
                         QString& problem) override;
  bool DeleteModelFile(const QString& oldPicture, QString& problem) override;
  bool DeleteReplacedModelFile(const QString& replacedName, const QString& newName, QString& problem) override;
  QString GetDefaultModelFolder() override;
  void UpdateModelFromMember(VeskMemberModelClass& model) override;
  std::unique_ptr<TFormVeskMemberModelGroupEditor> CreateModelGroupEditor() override;
};

// The beam/column default-model folder of a job model: Australian or New
// Zealand by its material code, under the settings' database folder.
QString CompDefaultModelsFolderOf(IVeskJobModel* model, VeskSystemDataClass* settings);
