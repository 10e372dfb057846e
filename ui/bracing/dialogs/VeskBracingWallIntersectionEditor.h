#pragma once
// "Wall intersection editor": the intersections of one wall point, a row
// for each pair of walls meeting there, with whether the row applies and
// the lock of each wall's outside and inside face, beside a plan of the
// floor's walls on which another wall point may be picked. It works under
// its own snapshot of the points; Cancel puts every point visited back.
// The walls are shown in detail while it is open.
#include <QPushButton>

#include "VeskBaseEditor.h"
#include "VeskBracingSystemData.h"
#include "VeskObjectLink.h"

class TFrameVeskPaintBoxToolBar;
class TVeskCellGrid;
class TVeskPaintBoxView;
class VeskBracingIntersectionClass;
class VeskBracingModelClass;
class VeskBracingNodeClass;
class VeskDrawingPlaneClass;

class TFormVeskBracingWallIntersectionEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskBracingWallIntersectionEditor(QWidget* parent = nullptr);
  ~TFormVeskBracingWallIntersectionEditor() override;

  void setBracingModel(VeskBracingModelClass* model) { p_Model = model; }
  void setDrawingPlane(VeskDrawingPlaneClass* plane);
  VeskBracingNodeClass* wallPoint() const;
  void setWallPoint(VeskBracingNodeClass* point);

  // The grid's columns after the row number.
  enum Column { colApply = 1, colFirst, colFirstOut, colFirstIn, colSecond, colSecondOut, colSecondIn };
  TVeskCellGrid* StringGrid = nullptr;
  QPushButton* btnReset = nullptr;
  TVeskPaintBoxView* pbMain = nullptr;
  TFrameVeskPaintBoxToolBar* FramePaintBoxToolBar = nullptr;

  void InitialiseControls() override;
  void done(int result) override;
  // The wall point picked on the plan (the point's number in the plan).
  void PickPoint(int number);
  // The intersections rebuilt from the walls meeting at the point, the
  // floor calculated.
  void btnResetClick();

 protected:
  void ActionOKExecute() override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  VeskBracingModelClass* model() const;
  VeskBracingIntersectionClass* RowIntersection(int row) const;
  void FillGrid();
  void RowClicked(int row, int column);

  VeskBracingModelClass* p_Model = nullptr;
  VeskObjectLink<VeskDrawingPlaneClass> p_Plane;
  VeskObjectLink<VeskBracingNodeClass> p_Point;
  ShowWallAsTypeSet p_ShowWallAs = swat_WallDetails;
  bool p_ShowWallAsKept = false;
  bool p_Fit = true;
};
