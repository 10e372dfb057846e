#pragma once
// The user order of one list of the bolt or weld library (the bolts of a
// group, the bolt groups, the bolt grades, the welds), stored as sort
// numbers 1..n. Moves change only the rows shown until OK; the sorts
// reorder the library list itself; any close but OK puts the whole library
// back. Nothing is saved here: the calling editor saves at its own OK.
#include <QPushButton>
#include <QVector>

#include "VeskConnectionLibraryDialog.h"

class TVeskCellGrid;
class VeskObjectClass;

class TFormVeskConnectionListOrderEditor : public TFormVeskConnectionLibraryDialog {
  Q_OBJECT
 public:
  TVeskCellGrid* StringGrid = nullptr;
  QPushButton *btnUp = nullptr, *btnDown = nullptr, *btnSortAsc = nullptr, *btnSortDes = nullptr,
              *btnSortUser = nullptr;

  void InitialiseControls() override;
  void MoveUp() { MoveRow(true); }
  void MoveDown() { MoveRow(false); }
  // 0 by name ascending, 1 descending (numbers by value), 2 by sort number.
  void SortItems(int index);
  void UpdateActions();
  // The items in the order shown.
  const QVector<VeskObjectClass*>& rows() const { return p_Rows; }

 protected:
  struct Texts {
    QString caption, heading;
    QString hints[5];  // up, down, ascending, descending, user; empty: none
  };
  TFormVeskConnectionListOrderEditor(QWidget* parent, const Texts& texts);

  // The list ordered, 1-based as the library keeps it.
  virtual int undoKind() const = 0;
  virtual int Count() const = 0;
  virtual VeskObjectClass* At(int i) const = 0;
  virtual void Sort(int index) = 0;
  virtual void SetSortNumber(VeskObjectClass* item, int number) = 0;
  // The list's order setting, applied at OK.
  virtual int DisplayOrder() const = 0;

  void ActionOKExecute() override;

 private:
  void Fill();
  void FillGrid(int current);
  void MoveRow(bool up);
  QVector<VeskObjectClass*> p_Rows;
};
