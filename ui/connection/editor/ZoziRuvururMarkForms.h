#pragma once
// The connection's mark and default-model forms: "Create new mark" (from a
// default model of the job's country when one is chosen), "Copy current
// mark", "Save default model" of the current member and "Edit/Delete
// default models", over the folder ZoziRuvururDefaultModels/Australia or
// NewZealand of the database, one ".3CON" file of one member a model.
// Each mark form records its new member as one add-mark step.
#include "VeskCopyCurrentMember.h"
#include "VeskCreateNewMember.h"
#include "VeskMemberModelsEditor.h"
#include "VeskModuleMemberModelEditor.h"

class ZoziRuvururMemberClass;
class ZoziRuvururModelClass;

// The connection default models' folder of a job model's country.
QString ConnectDefaultModelsFolderOf(IVeskJobModel* model, VeskSystemDataClass* settings);

class TFormZoziRuvururCreateNewMember : public TFormVeskCreateNewMember {
  Q_OBJECT
 public:
  explicit TFormZoziRuvururCreateNewMember(QWidget* parent = nullptr);
  void setVeskModel(IVeskJobModel* model) override;

 protected:
  bool CreateMark() override;
  bool hasMemberModelsEditor() const override;
  VeskMemberModelClass* ChooseDefaultModel() override;

 private:
  // The chosen model's file read into loaded (left empty without a file);
  // false when the file cannot be read.
  bool ReadDefaultModelFile(std::unique_ptr<ZoziRuvururModelClass>& loaded);
  ZoziRuvururModelClass* p_ConnectModel = nullptr;
};

class TFormZoziRuvururCopyCurrentMember : public TFormVeskCopyCurrentMember {
  Q_OBJECT
 public:
  explicit TFormZoziRuvururCopyCurrentMember(QWidget* parent = nullptr);
  void setVeskModel(IVeskJobModel* model) override;
  ZoziRuvururMemberClass* copiedMember() const { return p_Copy; }
  void ActionOKExecute() override;

 protected:
  bool CreateMark() override;

 private:
  ZoziRuvururModelClass* p_ConnectModel = nullptr;
  ZoziRuvururMemberClass* p_Copy = nullptr;
};

class TFormZoziRuvururMemberModelEditor : public TFormVeskModuleMemberModelEditor {
  Q_OBJECT
 public:
  using TFormVeskModuleMemberModelEditor::TFormVeskModuleMemberModelEditor;

 protected:
  QString ModelExtension() const override { return QStringLiteral(".3CON"); }
  QString GetDefaultModelFolder() override;
  // The current member written as a connection model of its own holding
  // that one member, into the country's folder.
  bool SaveMemberAsModelFile(const QString& name, QString& problem) override;
};

class TFormZoziRuvururMemberModelsEditor : public TFormVeskMemberModelsEditor {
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
