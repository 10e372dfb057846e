#pragma once
// The slab module's default-model forms: "Save default model" of the
// current slab and "Edit/Delete default models" on the slab folder of the
// job's country (one ".3BDK" model file of one slab a model, its picture
// beside it), and "Select default models" of the slab models.
#include "VeskMemberModelsEditor.h"
#include "VeskModuleMemberModelEditor.h"

class TFormZudoVevezoMemberModelEditor : public TFormVeskModuleMemberModelEditor {
  Q_OBJECT
 public:
  using TFormVeskModuleMemberModelEditor::TFormVeskModuleMemberModelEditor;

 protected:
  QString ModelExtension() const override { return QStringLiteral(".3BDK"); }
  QString GetDefaultModelFolder() override;
  // The current slab written as a slab model of its own holding that one
  // slab, into the country's folder.
  bool SaveMemberAsModelFile(const QString& name, QString& problem) override;
};

class TFormZudoVevezoMemberModelsEditor : public TFormVeskMemberModelsEditor {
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

class VeskMemberModelClass;
class VeskObjectClass;
class VeskSystemDataClass;
class ZudoVevezoModelClass;

// The slab folder of default models of a job model's country: "NewZealand/"
// for material code 1, "Australia/" otherwise.
QString DidudiDefaultModelsFolderOf(IVeskJobModel* model, VeskSystemDataClass* settings);
// The slab model file of a default model, read; none when the model's name
// gives no file of the folder or there is none. Throws as the reader does.
std::unique_ptr<ZudoVevezoModelClass> ReadDidudiDefaultModel(IVeskJobModel* model, VeskSystemDataClass* settings,
                                                             const VeskMemberModelClass& memberModel);
// "Select default models" on the slab models: the model the user checked
// and confirmed, none on Cancel.
VeskMemberModelClass* SelectDidudiDefaultModel(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model,
                                               VeskSystemDataClass* settings);
// A new or changed slab's picture from its default model: the model's own,
// or a copy named after the mark in the job's folder when the model asks
// for one. A mark name that gives no file there copies nothing and is told.
QString DidudiDefaultModelPicture(QObject* owner, const VeskMemberModelClass& memberModel, const QString& mark,
                                  VeskSystemDataClass* settings);
void RegisterZudoVevezoDefaultModelForms();
