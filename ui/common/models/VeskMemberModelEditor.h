#pragma once
// "Save default model" / "Edit default model": saves the current mark as a
// named default model in a group, or edits a model's name, group,
// description, picture and notes. The form holds the name rules and the
// order of the steps; the module's form does the file work in the
// operations below, each answering whether it succeeded. A model file that
// could not be written adds or replaces no model, a model file that could
// not be renamed keeps the old name, and the message names the file and
// the reason.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include <functional>

#include "VeskBaseEditor.h"

class VeskCommonModelCollectionClass;
class VeskMemberClass;
class VeskMemberModelClass;
class VeskMemberModelGroupClass;
class TFormVeskMemberModelGroupEditor;

enum FormEditModeTypeSet : int { fem_Create = 0, fem_Copy = 1, fem_CreateFirst = 2, fem_Edit = 3, fem_Select = 4 };

class TFormVeskMemberModelEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskMemberModelEditor(QWidget* parent = nullptr);

  VeskMemberModelClass* veskMemberModel() const { return p_MemberModel; }
  void setVeskMemberModel(VeskMemberModelClass* model) { p_MemberModel = model; }
  FormEditModeTypeSet editModeType() const { return p_EditMode; }
  void setEditModeType(FormEditModeTypeSet mode) { p_EditMode = mode; }
  // Called after the group editor opened from here was cancelled.
  std::function<void()> onModelGroupsCancel;

  void setVeskModel(IVeskJobModel* model) override;
  void InitialiseControls() override;
  VeskCommonModelCollectionClass* collection() const { return p_Collection; }
  VeskMemberClass* currentMark() const { return p_Mark; }

  QComboBox* tcbModelGroup = nullptr;
  QPushButton* btnModelGroup = nullptr;
  QLineEdit* ebModelName = nullptr;
  QLineEdit* ebModelDescription = nullptr;
  QLineEdit* ebLogoFileName = nullptr;
  QPushButton* btnLogoFileName = nullptr;
  QCheckBox* chbSaveBitmapToDatabaseDir = nullptr;
  QLabel* ieView = nullptr;
  QTextEdit* rebNotes = nullptr;
  QPushButton* btnSpellCheck = nullptr;

  VeskMemberModelGroupClass* selectedGroup() const;
  void SelectGroup(VeskMemberModelGroupClass* group);
  // As picked in the file dialog.
  void PickPicture(const QString& file);
  // The trimmed name: not empty, no character a file name cannot hold, and
  // unique over the collection (ignoring case); a new model may replace a
  // model of that name when the user agrees. Refusals are shown.
  bool ValidateModelName(const QString& name);
  void UpdateActions();
  void btnModelGroupClick();
  // The group editor opened from here closed with OK, which wrote the
  // collection whatever this dialog does next.
  bool collectionWritten() const { return p_CollectionWritten; }

 protected:
  // The module's file work (the base writes no model file, so it refuses a
  // new model; the other steps do nothing and succeed). problem names the
  // file and the reason of a failure.
  virtual bool SaveMemberAsModelFile(const QString& name, QString& problem);
  virtual bool CopyModelBitmap(VeskMemberModelClass& model, const QString& source, const QString& name,
                               QString& problem);
  virtual bool RenameModelFile(const QString& oldName, const QString& newName, QString& problem);
  virtual bool RenameModelBitmap(VeskMemberModelClass& model, const QString& oldPicture, const QString& newName,
                                 QString& problem);
  // Deletes the model's former picture from the folder.
  virtual bool DeleteModelFile(const QString& oldPicture, QString& problem);
  // Deletes the model file of a model replaced under another spelling of
  // its name, so no file is left that no model refers to.
  virtual bool DeleteReplacedModelFile(const QString& replacedName, const QString& newName, QString& problem);
  virtual QString GetDefaultModelFolder();
  virtual VeskMemberModelClass* CreateMemberModel();
  virtual void UpdateModelFromMember(VeskMemberModelClass& model);
  virtual std::unique_ptr<TFormVeskMemberModelGroupEditor> CreateModelGroupEditor();
  void ActionOKExecute() override;

 private:
  void FillModelGroupTree();
  void FillGroups(VeskMemberModelGroupClass* group, int depth);
  void ShowModelData();
  void ShowModelBitmap();
  bool EditModel();
  bool SaveNewModel();
  void Report(const QString& problem);
  // Name, description and notes in one sequence.
  void SpellCheckFields(bool explicitCheck);
  VeskCommonModelCollectionClass* p_Collection = nullptr;
  VeskMemberClass* p_Mark = nullptr;
  VeskMemberModelClass* p_MemberModel = nullptr;
  VeskMemberModelClass* p_Replaced = nullptr;
  FormEditModeTypeSet p_EditMode = fem_Create;
  QList<VeskMemberModelGroupClass*> p_Groups;
  QString p_PickedPicture;
  bool p_PictureChanged = false;
  bool p_CollectionWritten = false;
};
