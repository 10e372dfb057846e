#pragma once
// The load groups of the current footing mark: added, copied, deleted,
// named and ticked in one grid, with the loads of the selected group shown
// below; the load editor and the eccentricity editor open on the selected
// group. The mark is snapshot as the dialog opens: Cancel puts back every
// group as it was, also what the dialogs opened from here confirmed.
#include <functional>

#include "DodeDizuLoadCollection.h"
#include "VeskBaseEditor.h"
#include "VeskCellGrid.h"
#include "VeskPendingEditCommand.h"

class DodeDizuMemberClass;
class QLabel;
class QTabWidget;
class VeskCompModelClass;

class TFormDodeDizuLoadCollectionEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormDodeDizuLoadCollectionEditor(QWidget* parent = nullptr);
  ~TFormDodeDizuLoadCollectionEditor() override;

  void InitialiseControls() override;

  enum GroupColumn { gc_Apply = 1, gc_Name, gc_Count };

  QLabel* lblLoadGroups = nullptr;
  TVeskCellGrid* sgLoadGroups = nullptr;
  QPushButton* btnAdd = nullptr;
  QPushButton* btnCopy = nullptr;
  QPushButton* btnDelete = nullptr;
  QPushButton* btnAddLoad = nullptr;
  QPushButton* btnEccentricity = nullptr;
  QTabWidget* PageControl = nullptr;
  QWidget* tsMemberLoads = nullptr;
  QWidget* tsAdditionalLoads = nullptr;
  TVeskCellGrid* sgMemberLoads = nullptr;
  TVeskCellGrid* sgAdditionalLoads = nullptr;

  void ActionAddExecute() { AddGroup(false); }
  void ActionCopyExecute() { AddGroup(true); }
  void ActionDeleteExecute();
  void ActionAddLoadExecute();
  void ActionEccentricityExecute();
  void UpdateActions();

  DodeDizuMemberClass* footing() const;
  VeskCompModelClass* compModel() const;
  DodeDizuLoadCollectionClass* GroupOfRow(int row) const;
  DodeDizuLoadCollectionClass* selectedGroup() const { return GroupOfRow(sgLoadGroups->currentRow()); }
  // The groups again with the first selected, and the loads of it; after
  // a child dialog the reactions are read again first.
  void FillGroupGrid();
  void FillLoadGrids();
  void RefreshAfterChild();

  // The eccentricity editor, run modally over this dialog on the mark's
  // current group (the selected one) with the tab's load kind; without one
  // "Eccentricity" stays disabled.
  std::function<int(TFormDodeDizuLoadCollectionEditor& owner, LoadEditorTypeSet editorType)> runEccentricityEditor;

 protected:
  void done(int result) override;

 private:
  void AddGroup(bool copy);
  void FillGroupRow(int row);
  TVeskCellVerdict CheckGroupCell(const TVeskCellEdit& edit);
  LoadEditorTypeSet tabType() const;
  QPushButton* MakeButton(const QString& caption, const char* name);

  VeskPendingEditCommand p_ModuleStep;
};
