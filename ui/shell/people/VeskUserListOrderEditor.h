#pragma once
// The order of the users: moved up and down or sorted; OK numbers them in
// the order shown. Any other close brings the old order back.
#include <QTableWidget>

#include "VeskBaseEditor.h"

class VeskSystemDataCollectionClass;

class TFormVeskUserListOrderEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskUserListOrderEditor(QWidget* parent = nullptr);
  VeskSystemDataCollectionClass* veskSystemDataCollection = nullptr;
  void InitialiseControls() override;

  QTableWidget* grid = nullptr;
  QPushButton* btnUp = nullptr;
  QPushButton* btnDown = nullptr;
  QPushButton* btnSortAZ = nullptr;
  QPushButton* btnSortZA = nullptr;
  QPushButton* btnSortUser = nullptr;

  void MoveRow(int by);
  void Sort(int key);
  int selectedRow() const;

 protected:
  void ActionOKExecute() override;

 private:
  void FillGrid();
  void UpdateButtons();
  QList<class VeskUserDataClass*> p_Rows;
};
