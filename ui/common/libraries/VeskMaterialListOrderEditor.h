#pragma once
// The user order of the materials of one library, stored as sort numbers
// 1..n. Moves change only the list shown until OK; the sorts reorder the
// library itself; any close but OK puts the library's order back.
#include <QPushButton>
#include <QVector>

#include <functional>

#include "VeskLibraryDialog.h"

class QBoxLayout;
class TVeskCellGrid;
class VeskMaterialClass;

// The row of buttons under a list-order grid: Up, Down, the two name sorts
// and the user order (hints in that order; empty: none), none a default
// button; each runs act with its place (0 up, 1 down, 2 + the sort index).
void AddListOrderButtons(QWidget* panel, QBoxLayout* layout, const QStringList& hints, QPushButton*& up,
                         QPushButton*& down, QPushButton*& ascending, QPushButton*& descending, QPushButton*& user,
                         const std::function<void(int)>& act);

class VeskMaterialListOrder {
 public:
  explicit VeskMaterialListOrder(VeskLibraryOfFamily library) : p_Library(library) {}

  // The rows in the library's list order.
  void Fill();
  const QVector<VeskMaterialClass*>& rows() const { return p_Rows; }
  bool canMoveUp(int row) const { return row > 0 && row < p_Rows.size(); }
  bool canMoveDown(int row) const { return row >= 0 && row + 1 < p_Rows.size(); }
  bool canSort() const { return p_Rows.size() > 1; }
  // The new row of the moved material.
  int MoveUp(int row);
  int MoveDown(int row);
  // 0 by name ascending, 1 descending (numbers by value), 2 by sort number.
  void Sort(int index);
  // Each row's material takes its row number (from 1) as sort number; the
  // library is sorted by them.
  void WriteOrder();

 private:
  VeskLibraryOfFamily p_Library;
  QVector<VeskMaterialClass*> p_Rows;
};

class TFormVeskMaterialListOrderEditor : public TFormVeskLibraryDialog {
  Q_OBJECT
 public:
  explicit TFormVeskMaterialListOrderEditor(QWidget* parent = nullptr);

  TVeskCellGrid* StringGrid = nullptr;
  QPushButton* btnUp = nullptr;
  QPushButton* btnDown = nullptr;
  QPushButton* btnSortAsc = nullptr;
  QPushButton* btnSortDes = nullptr;
  QPushButton* btnSortUser = nullptr;

  void InitialiseControls() override;
  void MoveUp();
  void MoveDown();
  void SortMaterials(int index);
  void UpdateActions();
  const VeskMaterialListOrder& order() const { return p_Order; }

 protected:
  void ActionOKExecute() override;
  void DisableEdits() override;
  void RetakeItems() override { FillGrid(); }

 private:
  void FillGrid();
  void FillRow(int row);
  void MoveRow(bool up);
  VeskMaterialListOrder p_Order{VeskLibraryOfFamily(nullptr, smt_Timber)};
};
