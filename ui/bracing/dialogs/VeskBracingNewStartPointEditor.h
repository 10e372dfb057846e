#pragma once
// "Define new wall start point": a point at a distance or ratio along a
// wall, construction line or framing span, or points chosen among those
// lying on it: the start of a new element, or the points an element is
// broken at. The element's ends are marked red and blue while it is open,
// and unmarked however it closes.
#include <QPushButton>
#include <QTableWidget>

#include "VeskBracingNewPointEditor.h"
#include "VeskNode.h"

enum DefinePointTypeSet { dpt_StartPoint, dpt_BreakPoint };

class TFormVeskBracingNewStartPointEditor : public TFormVeskBracingNewPointEditor {
  Q_OBJECT
 public:
  explicit TFormVeskBracingNewStartPointEditor(QWidget* parent = nullptr);
  ~TFormVeskBracingNewStartPointEditor() override;

  void setDefinePointType(DefinePointTypeSet type) { p_Type = type; }
  SelectPointDataType selectPoint() const { return p_Select; }
  void setSelectPoint(const SelectPointDataType& value) { p_Select = value; }

  QRadioButton* rbPoints = nullptr;
  QTableWidget* StringGridPoints = nullptr;
  QPushButton* btnSelectAll = nullptr;
  QPushButton* btnUnselectAll = nullptr;
  QWidget* PagePoints = nullptr;

  void InitialiseControls() override;
  // Checks the row's point (0-based row), as a click in its check column.
  void CheckRow(int row, bool checked);
  void done(int result) override;

 protected:
  VeskPlanPointPlacement::Dialog dialogKind() const override { return VeskPlanPointPlacement::Dialog::StartPoint; }
  VeskPlanPointPlacement::Using chosenEntry() const override;
  std::vector<bool> checkedPoints() const override;
  void StoreResult(const TPoint3D& point) override;

 private:
  void FillPoints();
  void SetEndMarks(NodeStateTypeSet red, NodeStateTypeSet blue);
  DefinePointTypeSet p_Type = dpt_StartPoint;
  SelectPointDataType p_Select;
  bool p_Filling = false;
  // The points' selected states when it opened, for Cancel.
  std::vector<std::pair<int, bool>> p_Selected;
};
