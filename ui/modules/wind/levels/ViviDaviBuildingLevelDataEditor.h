#pragma once
// The level grid of an enclosed wind building, embedded by the wind input
// editor: name, height and floor height of each storey and its drawing
// colour. The frame never recalculates: after each accepted change it
// raises onRefreshDrawing (a value or colour) and onValidateAndRefresh (a
// level added, copied or deleted, a height or floor height), and each
// change is one undo step of the wind window.
#include <QPushButton>
#include <functional>

#include "VeskBaseEmptyEditor.h"

class TVeskCellGrid;
class ViviDaviBuildingDataClass;
class ViviDaviBuildingLevelDataClass;
class ViviDaviMemberClass;

class TFrameViviDaviBuildingLevelDataEditor : public TFrameVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  using Event = std::function<void(TFrameViviDaviBuildingLevelDataEditor* sender)>;
  explicit TFrameViviDaviBuildingLevelDataEditor(QWidget* parent = nullptr);

  // The mark whose levels are edited (the wind model's current mark); set
  // before RefreshData.
  ViviDaviMemberClass* windMember = nullptr;
  Event onRefreshDrawing;
  Event onValidateAndRefresh;

  void RefreshControls() override;
  void ShowFrame() override;

  void ActionAddExecute();
  void ActionCopyExecute();
  void ActionDeleteExecute();
  // A new colour for the level of a row (the colour cell's double click);
  // an invalid colour is a cancelled choice.
  void SetLevelColour(int row, const QColor& colour);
  void UpdateActions();

  TVeskCellGrid* StringGrid = nullptr;
  QPushButton *btnAdd = nullptr, *btnCopy = nullptr, *btnDelete = nullptr;

 private:
  ViviDaviBuildingDataClass* Building() const;
  ViviDaviBuildingLevelDataClass* LevelOfRow(int row) const;
  void FillGrid(int select);
  void FillRow(int row, const ViviDaviBuildingLevelDataClass& level);
  // Runs change as one undo step of the current mark on the window's stack.
  void Record(const std::function<void()>& change);
  static void Raise(const Event& event, TFrameViviDaviBuildingLevelDataEditor* sender);
};
