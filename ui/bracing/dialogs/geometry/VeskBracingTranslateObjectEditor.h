#pragma once
// "Translate object": how far a point, framing span, construction line or
// wall moves on the current drawing plane, typed as X and Y with their
// directions or as a distance square to the object, with the ends' old and
// new positions and a preview. It changes nothing in the plan: the plan
// editor reads the offset after OK and moves every selected object of the
// kind. The entries are remembered in the bracing settings, also on Cancel.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointF>
#include <QRadioButton>

#include "VeskBaseEditor.h"
#include "VeskGeometryDialogFields.h"
#include "VeskGeometryTypes.h"
#include "VeskObjectLink.h"
#include "VeskPlanGeometryDialogRules.h"

class TVeskCalcEdit;
class TVeskPaintBoxView;
class VeskBracingModelClass;
class VeskDrawingPlaneClass;
class VeskObjectClass;

class TFormVeskBracingTranslateObjectEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskBracingTranslateObjectEditor(QWidget* parent = nullptr);
  ~TFormVeskBracingTranslateObjectEditor() override;

  // Set before InitialiseData.
  void setVeskObject(VeskObjectClass* object) { p_Object = object; }
  void setDrawingPlane(VeskDrawingPlaneClass* plane) { p_Plane = plane; }
  void setBracingModel(VeskBracingModelClass* model) { p_Model = model; }
  // After OK: the move in plane coordinates (3D: global), and whether the
  // start's and end's points move with it.
  QPointF offset() const { return p_Offset; }
  TPoint3D offset3D() const { return p_Offset3D; }
  bool IMove() const { return p_IMove; }
  bool JMove() const { return p_JMove; }
  bool multipleMode() const { return p_Multiple; }

  void InitialiseControls() override;

  QGroupBox* gbStart = nullptr;
  QGroupBox* gbEnd = nullptr;
  // Current and new positions of the start [0] and the end [1]: X, Y, Z.
  QLineEdit* ebCurrent[2][3] = {};
  QLineEdit* ebNew[2][3] = {};
  TVeskCalcEdit* ebOffsetX = nullptr;
  TVeskCalcEdit* ebOffsetY = nullptr;
  TVeskCalcEdit* ebOffsetZ = nullptr;
  QCheckBox* chbMovePerpendicular = nullptr;
  TVeskCalcEdit* ebDistance = nullptr;
  QLabel* lbDistance = nullptr;
  QLabel* lbDistanceUnit = nullptr;
  QGroupBox* gbDirection = nullptr;
  QGroupBox* gbUpDown = nullptr;
  QRadioButton* rbUp = nullptr;
  QRadioButton* rbDown = nullptr;
  QRadioButton* rbLeft = nullptr;
  QRadioButton* rbRight = nullptr;
  QCheckBox* chbMoveI = nullptr;
  QCheckBox* chbMoveJ = nullptr;
  TVeskPaintBoxView* pbMain = nullptr;

 protected:
  // The 3D dialog: global X, Y, Z, no directions, nothing remembered.
  TFormVeskBracingTranslateObjectEditor(QWidget* parent, bool global);
  void ActionOKExecute() override;
  void done(int result) override;

 private:
  void Build();
  VeskBracingModelClass* model() const;
  bool isPoint() const;
  void ApplyPerpendicularState();
  void Compute();
  void ShowPositions();
  void Paint();
  void MarkEnds(bool on);

  const bool p_Global;
  VeskObjectLink<VeskObjectClass> p_Object;
  VeskObjectLink<VeskDrawingPlaneClass> p_Plane;
  VeskBracingModelClass* p_Model = nullptr;
  // The object's global ends (a point: both the point).
  TPoint3D p_Start{}, p_End{};
  GeometryEntryValues p_Values;
  VeskTranslateEntries p_Entries;
  double p_Z = 0;
  QPointF p_Offset;
  TPoint3D p_Offset3D{};
  bool p_IMove = false, p_JMove = false;
  bool p_Multiple = false;
  bool p_Initialised = false;
};
