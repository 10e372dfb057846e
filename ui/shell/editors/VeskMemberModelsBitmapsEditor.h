#pragma once
// "Default models bitmap editor": per group of the module's default member
// models, the models whose picture lies outside the database folder; "Save"
// gathers the ticked ones there under the model's name. OK saves the models.
#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>

#include "VeskBaseEditor.h"

class VeskCommonModelCollectionClass;
class VeskMemberModelClass;
class VeskMemberModelGroupClass;
class VeskSystemDataClass;

// Writes the module's default-model collection file of the job's material
// code when the collection is modified (saving kind 2), making the folder
// when it is missing. A failure is shown naming the file and the reason;
// false then.
bool SaveMemberModelsWithProgress(QWidget* owner, VeskCommonModelCollectionClass* collection,
                                  VeskSystemDataClass* settings);

class TFormVeskMemberModelsBitmapsEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskMemberModelsBitmapsEditor(QWidget* parent = nullptr);

  void setVeskModel(IVeskJobModel* model) override;
  void InitialiseControls() override;

  QComboBox* tcbModelGroup = nullptr;
  QTableWidget* StringGrid = nullptr;
  QPushButton* btnSave = nullptr;
  QPushButton* btnSelectAll = nullptr;
  QPushButton* btnUnselectAll = nullptr;
  QPushButton* btnSortAsc = nullptr;
  QPushButton* btnSortDes = nullptr;

  QString destinationFolder() const { return p_Folder; }
  VeskMemberModelGroupClass* currentGroup() const;
  int numberOfListedModels() const { return p_Listed.size(); }
  void ActionSaveExecute();
  void SelectAll(bool state);
  // Orders the chosen group's models by name (0 ascending, 1 descending),
  // kept in the settings for the next time.
  void ActionSortExecute(int key);
  void UpdateButtons();

 protected:
  void ActionOKExecute() override;

 private:
  void FillGroups(VeskMemberModelGroupClass* group, int depth);
  void FillList();
  VeskCommonModelCollectionClass* p_Collection = nullptr;
  QList<VeskMemberModelGroupClass*> p_Groups;
  QList<VeskMemberModelClass*> p_Listed;
  QString p_Folder;
  bool p_Filling = false;
};
