#pragma once
// "Edit/Delete default models" and "Select default models": the module's
// default member models as a tree of groups and models with the
// highlighted model's picture. Edit mode checks, deletes and edits models;
// select mode lets the user check exactly one, which the caller applies.
// The dialog snapshots the default-model library when it opens: any close
// but OK brings back what it removed, and the removed models' files are
// deleted only on OK.
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>

#include <memory>

#include "VeskBaseEditor.h"
#include "VeskMemberModelEditor.h"

class VeskCommonBaseModelClass;
class VeskCommonModelCollectionClass;
class VeskMemberModelClass;
class VeskMemberModelGroupClass;
class VeskSystemCommonDataClass;
class TFormVeskMemberDetailsViewer;

class TFormVeskMemberModelsEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskMemberModelsEditor(QWidget* parent = nullptr);
  ~TFormVeskMemberModelsEditor() override;

  FormEditModeTypeSet editModeType() const { return p_EditModeType; }
  void setEditModeType(FormEditModeTypeSet mode) { p_EditModeType = mode; }
  // The checked model (select mode: what the caller applies after OK).
  VeskMemberModelClass* veskMemberModel() const { return p_VeskMemberModel; }
  const QStringList& deleteList() const { return p_DeleteList; }
  bool viewMemDetails() const { return p_ViewMemDetails; }

  void setVeskModel(IVeskJobModel* model) override;
  void InitialiseControls() override;

  QTreeWidget* tvMain = nullptr;
  QLabel* ieView = nullptr;
  QStatusBar* sbFileName = nullptr;
  QLabel* sbFileNamePanel = nullptr;
  QCheckBox* chbSaveBitmapToJobDir = nullptr;
  QLabel* PanelNote = nullptr;
  QPushButton* btnFullCollapse = nullptr;
  QPushButton* btnFullExpand = nullptr;
  QPushButton* btnSelectAll = nullptr;
  QPushButton* btnUnselectAll = nullptr;
  QPushButton* btnEdit = nullptr;
  QPushButton* btnDelete = nullptr;
  QPushButton* btnViewDetails = nullptr;
  QMenu* ppmMain = nullptr;
  QAction* miShowName = nullptr;
  QAction* miShowNameDescription = nullptr;
  QAction* miShowDescription = nullptr;

  void RefreshModelTree();
  // The node of a group or model, none when it is not listed.
  QTreeWidgetItem* NodeOf(const VeskObjectClass* object) const;
  void Highlight(const VeskObjectClass* object);
  VeskObjectClass* highlightedObject() const;
  // A click on the node's check mark or Space over it.
  void ToggleNodeState(QTreeWidgetItem* node);
  void SelectAll(bool state);
  void SetMemberModelTitle(int title);
  void ActionDeleteExecute();
  void ActionEditExecute();
  void ShowModelBitmap();
  void ToggleDetailsViewer();
  void UpdateActions();

 protected:
  virtual std::unique_ptr<TFormVeskMemberModelEditor> CreateMemberModelEditor();
  // Deletes the files of the models named in the delete list (the base
  // has no module folder and deletes nothing).
  virtual void DeleteRemovedModelFiles() {}
  virtual VeskSystemCommonDataClass* GetModuleSettings();
  virtual QString GetDefaultModelFolder();
  virtual bool IncludeModelGroup(VeskMemberModelGroupClass*) { return true; }
  virtual bool IncludeMemberModel(VeskMemberModelClass*) { return true; }
  // The model file of the model read by the module's loader, for the
  // details viewer; none when it has none or cannot be read.
  virtual std::unique_ptr<VeskCommonBaseModelClass> LoadModelFile(VeskMemberModelClass* model);
  void ActionOKExecute() override;
  void done(int result) override;

 private:
  void TakeSnapshot();
  void AddModelGroupNode(QTreeWidgetItem* parent, VeskMemberModelGroupClass* group);
  void RefreshStateIcons();
  void StoreTreeState();
  void RestoreTreeState();
  void ApplyNodeState(QTreeWidgetItem* node, bool state);
  void RefreshDetailsViewer();
  void CloseDetailsViewer();
  QString NodeText(const VeskMemberModelClass* model);

  VeskCommonModelCollectionClass* p_CommonModelCollection = nullptr;
  VeskMemberModelClass* p_VeskMemberModel = nullptr;
  QString p_TopItemName;
  QString p_SelectItemName;
  bool p_ViewMemDetails = false;
  QStringList p_DeleteList;
  FormEditModeTypeSet p_EditModeType = fem_Edit;
  std::unique_ptr<VeskCommonBaseModelClass> p_ShownModelFile;
  bool p_Filling = false;
};
