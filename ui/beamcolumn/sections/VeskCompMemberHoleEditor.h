#pragma once
// The holes of the current mark: listed, added, copied, deleted, named,
// labelled, applied, turned and shaped in one grid; a row's "..." opens
// its properties. The member is snapshot as the dialog opens: Cancel puts
// every hole back, OK checks the holes together (the user may close
// anyway) and leaves one member step on the window's stack.
#include "VeskCellGrid.h"
#include "VeskCompSectionDataEditor.h"

class QPushButton;
class VeskCompMemberHoleClass;

class TFormVeskCompMemberHoleEditor : public TFormVeskCompSectionDataEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompMemberHoleEditor(QWidget* parent = nullptr);
  ~TFormVeskCompMemberHoleEditor() override;

  void InitialiseControls() override;

  TVeskCellGrid* StringGrid = nullptr;
  QPushButton* btnAdd = nullptr;
  QPushButton* btnCopy = nullptr;
  QPushButton* btnDelete = nullptr;

  // Grid columns.
  enum Column { ColApply = 1, ColName, ColSource, ColType, ColShape, ColProperties, ColLabel, ColumnCount };

  void ActionAddExecute() { AddHole(false); }
  void ActionCopyExecute() { AddHole(true); }
  void ActionDeleteExecute();
  // The hole of a grid row (0-based); none on the empty row.
  VeskCompMemberHoleClass* HoleOfRow(int row) const;
  int CurrentRow() const;
  void UpdateActions();
  // The row's properties dialog (the "..." button), over this dialog.
  void EditProperties(int row);

 protected:
  void showEvent(QShowEvent* event) override;
  void ActionOKExecute() override;

 private:
  void FillRows();
  void FillRow(int row);
  void AddHole(bool copy);
  TVeskCellVerdict CheckCell(const TVeskCellEdit& edit);
};

struct VeskCompDialogHost;
bool RunCompMemberHoleEditor(const VeskCompDialogHost& host, VeskCompMemberClass* mark);
