#pragma once
// "Member model group editor": the tree of named groups the module's
// default member models are filed in. Every edit changes the collection at
// once; OK saves it to the default-model folder, any other close puts the
// collection back as it was when the dialog opened (new objects: an opener
// holding a group or model finds it again by name).
#include <QAction>
#include <QPushButton>
#include <QTreeWidget>

#include "VeskBaseEditor.h"

class VeskCommonModelCollectionClass;
class VeskMemberModelGroupClass;

class TFormVeskMemberModelGroupEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskMemberModelGroupEditor(QWidget* parent = nullptr);

  void setVeskModel(IVeskJobModel* model) override;
  void InitialiseControls() override;
  VeskCommonModelCollectionClass* collection() const { return p_Collection; }

  QTreeWidget* StringGrid = nullptr;
  QPushButton* btnAdd = nullptr;
  QPushButton* btnCopy = nullptr;
  QPushButton* btnDelete = nullptr;
  QPushButton* btnSortAsc = nullptr;
  QPushButton* btnSortDes = nullptr;
  QPushButton* btnFullCollapse = nullptr;
  QPushButton* btnFullExpand = nullptr;
  QPushButton* btnSpellCheck = nullptr;
  QAction* ActionAddOnSameLevel = nullptr;
  QAction* ActionAddOnLevelBelow = nullptr;

  VeskMemberModelGroupClass* selectedGroup() const;
  void SelectGroup(VeskMemberModelGroupClass* group);
  void AddOnSameLevel();
  void AddOnLevelBelow();
  void CopyGroup();
  void DeleteGroup();
  // 0 ascending, 1 descending, every level by natural order of the names.
  void SortGroups(int index);
  // The typed name of the group: trimmed, not empty, not that of another
  // group of the same level (ignoring case). A refusal is shown and the old
  // name stays.
  bool RenameGroup(VeskMemberModelGroupClass* group, const QString& text);
  void RefillGroupGrid(VeskMemberModelGroupClass* select);
  // Every group's name through the spelling dialog; a corrected name is
  // taken as corrected, without the name checks.
  void SpellCheckNames(bool explicitCheck);
  void UpdateActions();

 protected:
  // The group's parent group, or none for a top-level group.
  static VeskMemberModelGroupClass* ParentGroupOf(const VeskMemberModelGroupClass* group);
  virtual VeskMemberModelGroupClass* CreateGroupBelow();
  virtual VeskMemberModelGroupClass* CreateGroupBeside();
  void ActionOKExecute() override;

 private:
  QList<VeskMemberModelGroupClass*> GroupsInOrder() const;
  void AddGroupRow(QTreeWidgetItem* parent, VeskMemberModelGroupClass* group, int& number);
  QTreeWidgetItem* ItemOf(const VeskMemberModelGroupClass* group) const;
  VeskCommonModelCollectionClass* p_Collection = nullptr;
  bool p_Filling = false;
};
