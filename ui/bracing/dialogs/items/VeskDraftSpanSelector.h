#pragma once
// "Draft span select by description": one entry for each description of
// the framing spans on the plane (whatever its case), each with a check
// box; OK selects every framing span on the plane whose description is
// checked. Nothing in the plan changes before OK.
#include <QAction>
#include <QPushButton>

#include "VeskBaseEditor.h"
#include "VeskDrawingPlane.h"
#include "VeskObjectLink.h"
#include "VeskObjectList.h"

class TVeskCellGrid;

class TFormVeskDraftSpanSelector : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskDraftSpanSelector(QWidget* parent = nullptr);
  ~TFormVeskDraftSpanSelector() override;

  void setDrawingPlane(VeskDrawingPlaneClass* plane) { p_Plane = plane; }
  const VeskObjectListClass& entries() const { return p_Entries; }
  // Natural order of the descriptions (runs of digits by value).
  void SortEntries(bool ascending);
  void CheckAll(bool checked);

  TVeskCellGrid* StringGrid = nullptr;
  QPushButton* btnSelectAllReports = nullptr;
  QPushButton* btnUnselectAllReports = nullptr;
  QAction* ActionSortAsc = nullptr;
  QAction* ActionSortDes = nullptr;

  void InitialiseControls() override;
  static constexpr int columnDescription = 1;
  static constexpr int columnSelect = 2;

 protected:
  void ActionOKExecute() override;

 private:
  void FillGrid();

  VeskObjectLink<VeskDrawingPlaneClass> p_Plane;
  VeskObjectListClass p_Entries;
};
