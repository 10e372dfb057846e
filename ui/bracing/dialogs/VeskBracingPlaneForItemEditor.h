#pragma once
// "Define plane for item": a named drawing plane through a framing span,
// construction line or a line of the current wall, its origin at the red
// (first) or blue (second) end, its x axis along the item and turned about
// it by the rotation (90: square to the plane it was drawn on). The ends
// are marked red and blue while it is open.
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

#include "VeskBaseEditor.h"
#include "VeskBracingConstants.h"
#include "VeskObjectLink.h"

class TVeskPaintBoxView;
class VeskBracingModelClass;
class VeskDrawingPlaneClass;
class VeskObjectClass;

class TFormVeskBracingPlaneForItemEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskBracingPlaneForItemEditor(QWidget* parent = nullptr);
  ~TFormVeskBracingPlaneForItemEditor() override;

  void setBracingModel(VeskBracingModelClass* model) { p_Model = model; }
  void setDraftElementType(DraftElementTypeSet kind) { p_Kind = kind; }
  void setElementNumber(int number) { p_Number = number; }
  void setDrawingPlane(VeskDrawingPlaneClass* plane);
  VeskDrawingPlaneClass* drawingPlane() const;
  // The plane made on OK; none before.
  VeskDrawingPlaneClass* madePlane() const;

  QLineEdit* ebPlaneName = nullptr;
  QRadioButton* rbRed = nullptr;
  QRadioButton* rbBlue = nullptr;
  QSpinBox* sebRotation = nullptr;
  TVeskPaintBoxView* pbMain = nullptr;

  void InitialiseControls() override;
  void done(int result) override;

 protected:
  void ActionOKExecute() override;

 private:
  VeskBracingModelClass* model() const;
  VeskObjectClass* Element() const;
  void LeaveName();
  void SetEndMarks(bool on);

  VeskBracingModelClass* p_Model = nullptr;
  VeskObjectLink<VeskDrawingPlaneClass> p_Plane;
  VeskObjectLink<VeskDrawingPlaneClass> p_Made;
  DraftElementTypeSet p_Kind = det_DraftSpan;
  int p_Number = -1;
  QString p_Name;
};
