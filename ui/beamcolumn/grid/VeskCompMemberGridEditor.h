#pragma once
// "Member grid editor": the grid lines set out along the current beam/column
// member on its left or right side, each with a distance and a description.
// The grid edits the member directly; the snapshot taken on opening puts
// the member back when the dialog is cancelled.
#include <QAction>
#include <QPushButton>
#include <QTableWidget>

#include "VeskBaseEditor.h"
#include "VeskGeometryTypes.h"  // HAlignementTypeSet
#include "VeskPendingEditCommand.h"

class VeskCompMemberClass;
class VeskCompMemberGridElementClass;

class TFormVeskCompMemberGridEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  enum Column { gc_Number, gc_Distance, gc_Side, gc_Description, gc_Count };

  explicit TFormVeskCompMemberGridEditor(QWidget* parent = nullptr);

  // Takes the beam/column model's current member; none without one.
  void setVeskModel(IVeskJobModel* model) override;
  void InitialiseControls() override;
  // OK records the member before and after on the module's undo stack.
  void UndoUnconfirmedChanges() override;

  VeskCompMemberClass* currentMember() const { return p_CurrentMember; }
  // The grid line a row holds (rows count from 0); none on an empty row.
  VeskCompMemberGridElementClass* LineOfRow(int row) const;

  void AddLine(HAlignementTypeSet side);
  void CopyLine();
  void DeleteLine();
  void SortLines();
  // ha_Center clears every line, ha_Left or ha_Right those of that side.
  void ClearLines(HAlignementTypeSet side);
  void SpellCheck();
  void UpdateActions();

  QTableWidget* StringGrid = nullptr;
  QPushButton *btnAdd = nullptr, *btnCopy = nullptr, *btnDelete = nullptr, *btnSort = nullptr,
              *btnSpellCheck = nullptr, *btnClear = nullptr;
  QAction *ActionAddRight = nullptr, *ActionAddLeft = nullptr, *ActionCopy = nullptr, *ActionDelete = nullptr,
          *ActionSort = nullptr, *ActionSpellCheck = nullptr, *ActionClearAll = nullptr,
          *ActionClearAllRight = nullptr, *ActionClearAllLeft = nullptr;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FillGrid();
  void FillRow(int row, VeskCompMemberGridElementClass* line);
  // Red, underlined descriptions where a word is misspelt.
  void MarkSpelling();
  void SizeColumns();
  void CellChanged(int row, int column);
  VeskCompMemberClass* p_CurrentMember = nullptr;
  bool p_Filling = false;
  VeskPendingEditCommand p_MemberEdit;
};

// The side a grid line lies on as the grid shows it.
QString GridSideText(HAlignementTypeSet side);
