#pragma once
// The bearing grid: the support points of one bending axis of the current
// mark with the bearings of one set (down or up) and their web stiffeners.
// What the grid allows and writes is VeskCompBearingGridRules; the grid
// edits the mark directly, under the snapshot of the bearing dialog.
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QVector>

#include <memory>

#include "VeskBaseEmptyEditor.h"
#include "VeskCellGrid.h"
#include "VeskCompBearingGridRules.h"

class VeskCompMemberClass;
class VeskCompMemberRigidDataClass;

class TFrameVeskCompMemberRigidSingleDataEditor : public TFrameVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFrameVeskCompMemberRigidSingleDataEditor(QWidget* parent = nullptr);
  ~TFrameVeskCompMemberRigidSingleDataEditor() override;

  bool xSet = true;
  bool upData = false;

  void setVeskModel(IVeskJobModel* model) override;
  void RefreshControls() override;
  void ShowFrame() override;

  VeskCompBearingGridRules& rules() { return *p_Rules; }
  VeskCompMemberRigidDataClass* PointOfRow(int row) const;
  VeskCompMemberRigidDataClass* CurrentPoint() const;
  void RebuildRows();
  void UpdateActions();
  // The headings of the length and width columns for the current row.
  void UpdateHeadings();

  TVeskCellGrid* StringGrid = nullptr;
  QPushButton *btnAdd = nullptr, *btnCopy = nullptr, *btnDelete = nullptr, *btnInsert = nullptr,
              *btnClear = nullptr, *btnCopyTo = nullptr;
  QAction *ActionAddNew = nullptr, *ActionCopyCurrent = nullptr, *ActionDeleteCurrent = nullptr,
          *ActionInsertNew = nullptr, *ActionClearAll = nullptr, *ActionApplySameValueToAll = nullptr,
          *ActionApplySameValueToAllSupports = nullptr;
  QMenu* PopupMenu = nullptr;
  // A distance written back re-sorts the points at once; the rows follow
  // 100 ms later, each keeping its own point meanwhile.
  QTimer* Timer1 = nullptr;

 private:
  void FillRow(int row, VeskCompMemberRigidDataClass* point);
  TVeskCellVerdict CellCommitted(const TVeskCellEdit& edit);
  void ButtonPressed(int row, int column);
  void FocusDistance(int row, VeskCompMemberRigidDataClass* point);
  bool Confirm(const QString& subject);
  void ActionAddNewExecute();
  void ActionCopyCurrentExecute();
  void ActionInsertNewExecute();
  void ActionDeleteCurrentExecute();
  void ActionClearAllExecute();
  void ApplySameValueToAll(bool onlySameType);
  void CopyToOtherSet();
  QStringList StiffenerItems(VeskCompMemberRigidDataClass* point, int column) const;

  VeskCompMemberClass* p_Member = nullptr;
  QVector<VeskCompMemberRigidDataClass*> p_Rows;  // the point of each row as last built
  std::unique_ptr<VeskCompBearingGridRules> p_Rules;
};
