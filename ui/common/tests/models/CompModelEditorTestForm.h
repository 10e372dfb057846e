#pragma once
// A stand-in for the beam/column model editor until the module's own form
// lands: the beam/column folder and model class, files through the shared
// default-model file steps, the mark written as a one-mark model file.
#include <QDir>

#include "ModelFormsTestSupport.h"
#include "VeskDefaultModelFiles.h"
#include "VeskExceptions.h"
#include "VeskModuleMemberModelEditor.h"

namespace model_forms_test {

class TestCompMemberModelEditor : public TFormVeskModuleMemberModelEditor {
 public:
  using TFormVeskModuleMemberModelEditor::TFormVeskModuleMemberModelEditor;
  void Ok() { ActionOKExecute(); }

 protected:
  QString ModelExtension() const override { return QStringLiteral(".3NBM"); }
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
  void UpdateModelFromMember(VeskMemberModelClass& model) override {
    if (auto* comp = dynamic_cast<VeskCompMemberModelClass*>(&model)) comp->setNumberOfSpans(1);
  }
};

}  // namespace model_forms_test
