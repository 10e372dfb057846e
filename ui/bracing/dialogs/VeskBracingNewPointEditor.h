#pragma once
// "Define new point": one point at a distance or ratio along a wall,
// construction line, framing span or draft line, measured from its red
// (first) or blue (second) end. Edits nothing: no command is recorded.
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include "VeskBaseEditor.h"
#include "VeskBracingConstants.h"
#include "VeskObjectLink.h"
#include "VeskPlanPointPlacement.h"

class QStackedWidget;
class TVeskCalcEdit;
class TVeskPaintBoxView;
class VeskBracingModelClass;
class VeskDrawingPlaneClass;

class TFormVeskBracingNewPointEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskBracingNewPointEditor(QWidget* parent = nullptr);
  ~TFormVeskBracingNewPointEditor() override;

  void setBracingModel(VeskBracingModelClass* model) { p_Model = model; }
  void setDraftElementType(DraftElementTypeSet kind) { p_Kind = kind; }
  void setElementNumber(int number) { p_Number = number; }
  VeskDrawingPlaneClass* drawingPlane() const { return p_Plane.get(); }
  void setDrawingPlane(VeskDrawingPlaneClass* plane) { p_Plane = plane; }
  // The point on OK, world millimetres.
  TPoint3D startPoint() const { return p_Point; }
  const VeskPlanPointPlacement& placement() const { return p_Place; }

  QRadioButton* rbRed = nullptr;
  QRadioButton* rbBlue = nullptr;
  QRadioButton* rbDistance = nullptr;
  QRadioButton* rbRatio = nullptr;
  QLabel* lbDistance = nullptr;
  QLabel* lbUnit = nullptr;
  QLabel* lbRange = nullptr;
  TVeskCalcEdit* ebDistance = nullptr;
  TVeskPaintBoxView* pbMain = nullptr;
  QWidget* PageDistance = nullptr;

  void InitialiseControls() override;

 protected:
  void ActionOKExecute() override;
  virtual VeskPlanPointPlacement::Dialog dialogKind() const { return VeskPlanPointPlacement::Dialog::NewPoint; }
  virtual VeskPlanPointPlacement::Using chosenEntry() const;
  virtual std::vector<bool> checkedPoints() const { return {}; }
  // The point accepted on OK.
  virtual void StoreResult(const TPoint3D& point) { p_Point = point; }
  // Distance or ratio chosen: the labels, range, format and "0".
  void ShowEntry(VeskPlanPointPlacement::Using entry);
  VeskBracingModelClass* model() const;
  QStackedWidget* p_Pages = nullptr;
  QWidget* p_UsingGroup = nullptr;

 private:
  VeskBracingModelClass* p_Model = nullptr;
  VeskObjectLink<VeskDrawingPlaneClass> p_Plane;
  DraftElementTypeSet p_Kind = det_None;
  int p_Number = -1;
  TPoint3D p_Point{};
  VeskPlanPointPlacement p_Place;
};
