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
#include <optional>

#include "ParallelLayout.h"
#include "VeskBaseEditor.h"
#include "VeskNumberEntry.h"
#include "VeskBracingConstants.h"
#include "VeskBracingSpanGroup.h"
#include "VeskDraftGroupRules.h"
#include "VeskObjectLink.h"
#include "VeskPlanEditorState.h"

class QAction;
class QMenu;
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
  // The plan's menus: "Set as origin position" on a point, the two angles on
  // a construction line, framing span or wall.
  QMenu* ppmPoint = nullptr;
  QMenu* ppmSpan = nullptr;
  QAction* MenuItemSetOrigin = nullptr;
  QAction* MenuItemSpanAngle = nullptr;
  QAction* MenuItemPerpendicularAngle = nullptr;

  // The item of the kind picked on the plan (point, construction line,
  // framing span, wall); -1 for none.
  int currentItem(PlanItemKind kind) const;
  // The menu a right press gives now, its items enabled by their rules;
  // none without a current item.
  QMenu* MenuNow();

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
  // A left click on the plan: on a point, construction line, framing span
  // or wall it becomes the one selected and current of its kind.
  void PlanClicked(int list, int id);
  void ForgetCurrentItems();
  void SetOriginAtPoint();
  void SetAngleOfItem(double added);

  VeskBracingModelClass* p_Model = nullptr;
  VeskObjectLink<VeskDrawingPlaneClass> p_Plane;
  DraftElementTypeSet p_Kind = det_DraftSpan;
  CreateNewItemDataType p_Request;
  ParallelLayoutType p_Layout;
  double p_OriginX = 0, p_OriginY = 0;
  std::optional<draft_group_rules::PointsShown> p_PointsShown;
  int p_CurrentPoint = -1, p_CurrentLine = -1, p_CurrentSpan = -1, p_CurrentWall = -1;
};
