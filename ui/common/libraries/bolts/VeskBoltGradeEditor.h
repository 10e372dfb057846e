#pragma once
// Edits the bolt grades of the bolt library in one grid: name, bolting
// category, tensile and yield strength. OK checks every grade; the library
// is saved only when this is the outermost editor (opened from the bolt
// group editor, that editor's OK saves, and its Cancel throws our edits
// away too).
#include <QMenu>
#include <QPushButton>

#include "VeskCellGrid.h"
#include "VeskConnectionLibraryDialog.h"
#include "VeskTreatmentEditor.h"

class VeskBoltGradeClass;

class TFormVeskBoltGradeEditor : public TFormVeskConnectionLibraryDialog {
  Q_OBJECT
 public:
  explicit TFormVeskBoltGradeEditor(QWidget* parent = nullptr);

  // Written before InitialiseData: the grade whose row is current on
  // opening; read: the grade of the current row.
  VeskBoltGradeClass* boltGrade() const;
  void setBoltGrade(VeskBoltGradeClass* grade) { p_Preset = grade; }

  TVeskCellGrid* StringGrid = nullptr;
  QPushButton *btnAdd = nullptr, *btnCopy = nullptr, *btnDelete = nullptr, *btnSort = nullptr, *btnSpellCheck = nullptr;
  QMenu* ppmSort = nullptr;
  QAction* sortActions[3] = {};
  QAction* ActionEditBoltGradeListOrder = nullptr;
  VeskGridSpelling spelling = VeskGridSpelling::Live();

  void InitialiseControls() override;
  void AddGrade(bool copy);
  void DeleteGrade();
  // 0 by name ascending, 1 descending, 2 in the user's order.
  void SortGrades(int order);
  void EditBoltGradeListOrder();
  void SpellCheckGrid();
  // The grid's check of one edited cell: applies an accepted value.
  TVeskCellVerdict CheckCell(const TVeskCellEdit& edit);
  // The OK checks (spelling, every grade, close anyway); true to close.
  bool CheckBeforeClose();
  void UpdateActions();

 protected:
  void ActionOKExecute() override;
  void RetakeItems() override;

 private:
  void FillGrid(const VeskBoltGradeClass* current);
  void FillRow(int row);
  VeskBoltGradeClass* GradeOfRow(int row) const;
  int DisplayOrder() const;
  VeskBoltGradeClass* p_Preset = nullptr;
  QString p_HeldName;
};
