#pragma once
// A stand-in for the beam/column model editor until the module's own form
// lands: the beam/column folder and model class, files through the shared
// default-model file steps, the mark written as a one-mark model file.
#include <QDir>

#include "ModelFormsTestSupport.h"
#include "VeskDefaultModelFiles.h"
#include "VeskExceptions.h"
#include "VeskMemberModelEditor.h"

namespace model_forms_test {

class TestCompMemberModelEditor : public TFormVeskMemberModelEditor {
 public:
  using TFormVeskMemberModelEditor::TFormVeskMemberModelEditor;
  VeskDefaultModelFiles files() { return VeskDefaultModelFiles(GetDefaultModelFolder(), QStringLiteral(".3NBM")); }
  void Ok() { ActionOKExecute(); }

 protected:
  QString GetDefaultModelFolder() override {
    return CompFolderOf(veskModel(), veskSystemData());
  }
  bool SaveMemberAsModelFile(const QString& name, QString& problem) override {
    const QString path = files().ModelFile(name);
    if (path.isEmpty() || !currentMark()) return false;
    if (!files().CreateTheFolder(problem)) return false;
    auto model = NewBeamModel(nullptr);
    VeskMemberClass* mark = model->CreateAndAddMember(false);
    currentMark()->PastePropertiesTo(mark, true);
    try {
      model->VeskBaseModelClass::SaveToFile(path, nullptr);
    } catch (const std::exception& e) {
      problem = QString::fromUtf8(e.what());
      return false;
    }
    return true;
  }
  bool CopyModelBitmap(VeskMemberModelClass& model, const QString& source, const QString& name,
                       QString& problem) override {
    if (!files().CopyModelBitmap(model, source, name, problem)) return false;
    if (QFileInfo(source).isFile()) model.setMemberBitmapOrg(QFileInfo(source).completeBaseName());
    return true;
  }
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
  void UpdateModelFromMember(VeskMemberModelClass& model) override {
    if (auto* comp = dynamic_cast<VeskCompMemberModelClass*>(&model)) comp->setNumberOfSpans(1);
  }
};

}  // namespace model_forms_test
