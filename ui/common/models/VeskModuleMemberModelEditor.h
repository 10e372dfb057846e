#pragma once
// The model editor's file steps on a module's default-model folder: each
// model one file of the module's extension with its picture beside it, and
// every path one file-name component inside that folder. A module gives its
// folder and extension.
#include <functional>

#include "VeskDefaultModelFiles.h"
#include "VeskMemberModelEditor.h"

class TFormVeskModuleMemberModelEditor : public TFormVeskMemberModelEditor {
  Q_OBJECT
 public:
  using TFormVeskMemberModelEditor::TFormVeskMemberModelEditor;

  VeskDefaultModelFiles files() { return VeskDefaultModelFiles(GetDefaultModelFolder(), ModelExtension()); }

 protected:
  virtual QString ModelExtension() const = 0;
  // The current mark (there is one) written under name as a model file of
  // its own: the path one file name inside the folder, the folder made when
  // missing; write gets the path without the extension its writer adds.
  // False, with the problem, when any step fails.
  bool SaveMarkModelFile(const QString& name, bool hasMark, const QString& markWords,
                         const std::function<void(const QString& base)>& write, QString& problem);
  // The copied picture keeps the name it came under.
  bool CopyModelBitmap(VeskMemberModelClass& model, const QString& source, const QString& name,
                       QString& problem) override;
  bool RenameModelFile(const QString& oldName, const QString& newName, QString& problem) override {
    return files().RenameModelFile(oldName, newName, problem);
  }
  bool RenameModelBitmap(VeskMemberModelClass& model, const QString& oldPicture, const QString& newName,
                         QString& problem) override {
    return files().RenameModelBitmap(model, oldPicture, newName, problem);
  }
  bool DeleteModelFile(const QString& oldPicture, QString& problem) override {
    return files().DeletePictureFile(oldPicture, problem);
  }
  bool DeleteReplacedModelFile(const QString& replacedName, const QString& newName, QString& problem) override {
    return files().DeleteReplacedModelFile(replacedName, newName, problem);
  }
};
