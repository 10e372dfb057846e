#pragma once
// The bars of one side of a bar group: their names, their steel ("...")
// and where they lie. The bars of the bottom, left, top and right sides are
// laid out by the group; only their names and steel are edited here.
#include <QMenu>

#include <functional>

#include "VeskBaseEmptyEditor.h"
#include "VeskCellGrid.h"

class LongitudinalBarClass;
class VeskCompReinforcementDataClass;

class TFrameVeskCompReinforcementBarEditor : public TFrameVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFrameVeskCompReinforcementBarEditor(QWidget* parent = nullptr);

  VeskCompReinforcementDataClass* reinforcementData() const { return p_Data; }
  void setReinforcementData(VeskCompReinforcementDataClass* data) { p_Data = data; }
  // The owner's redraw.
  std::function<void()> onRefresh;
  void RefreshControls() override;
  // Selects the row of the bar (a bar clicked in the drawing).
  void SetGridSelection(const LongitudinalBarClass* bar);
  LongitudinalBarClass* selectedBar() const;
  // The selected bar's steel on every bar of the side, the group's bars
  // laid out again.
  void ApplySameMaterialToAll();
  // The bar material dialog on a row's bar.
  void EditBarMaterial(int row);

  TVeskCellGrid* StringGrid = nullptr;
  QMenu* ppmProperties = nullptr;
  QAction* ActionApplySameMaterialToAll = nullptr;

  enum { gc_Number = 0, gc_Name = 1, gc_Properties = 2, gc_X = 3, gc_Y = 4 };

 protected:
  virtual bool positionsEditable() const { return false; }
  void FillRows();
  void Refresh() {
    if (onRefresh) onRefresh();
  }
  VeskCompReinforcementDataClass* p_Data = nullptr;

 private:
  TVeskCellVerdict CheckCell(const TVeskCellEdit& edit);
};
