#pragma once
// "Create multiple ... editor": a row of parallel walls, framing spans or
// construction lines across the area the items selected before it opened
// bound, by origin, spacing, angle, direction and count (or filling the
// area), with a preview of the row. It changes nothing but the selection,
// the marks of the bounding items and, while open, the plane's point
// display: the opener makes the row after OK, as one command.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

#include <array>

#include "ParallelLayout.h"
#include "VeskBaseEditor.h"
#include "VeskNumberEntry.h"
#include "VeskBracingConstants.h"
#include "VeskBracingSpanGroup.h"
#include "VeskObjectLink.h"

class TVeskCalcEdit;
class TVeskPaintBoxView;
class VeskBracingModelClass;
class VeskDrawingPlaneClass;

class TFormVeskBracingCreateObjectsEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskBracingCreateObjectsEditor(QWidget* parent = nullptr);
  ~TFormVeskBracingCreateObjectsEditor() override;

  void setBracingModel(VeskBracingModelClass* model) { p_Model = model; }
  void setDrawingPlane(VeskDrawingPlaneClass* plane) { p_Plane = plane; }
  void setDraftElementType(DraftElementTypeSet kind) { p_Kind = kind; }
  // The row as the model makes it.
  const CreateNewItemDataType& request() const { return p_Request; }
  const ParallelLayoutType& layout() const { return p_Layout; }

  QLineEdit* ebOriginX = nullptr;
  QLineEdit* ebOriginY = nullptr;
  QLineEdit* ebSpacing = nullptr;
  TVeskCalcEdit* ebAngle = nullptr;
  QRadioButton* rbFillIn = nullptr;
  QRadioButton* rbUser = nullptr;
  QSpinBox* sebNumberOf = nullptr;
  QCheckBox* chbUserDescription = nullptr;
  QLineEdit* ebDescription = nullptr;
  QCheckBox* chbAddEndItem = nullptr;
  QLineEdit* ebMinimumOffset = nullptr;
  QLabel* lbMinimumOffsetUnit = nullptr;
  // In the order of DirectionTypeSet.
  std::array<QRadioButton*, 6> rbDirection{};
  TVeskPaintBoxView* pbMain = nullptr;

  void InitialiseControls() override;
  void done(int result) override;

 private:
  VeskBracingModelClass* model() const;
  void ShowValues();
  void FollowRules();
  // Leaving a whole-number edit: a number of its rule is stored, anything
  // else is told and the stored value shown again.
  void Leave(QLineEdit* edit, const TVeskNumberRule& rule, double& stored);
  void LeaveAngle();

  VeskBracingModelClass* p_Model = nullptr;
  VeskObjectLink<VeskDrawingPlaneClass> p_Plane;
  DraftElementTypeSet p_Kind = det_DraftSpan;
  CreateNewItemDataType p_Request;
  ParallelLayoutType p_Layout;
  double p_OriginX = 0, p_OriginY = 0;
  bool p_ShowNode = false;
  bool p_ShowNodeKept = false;
};
