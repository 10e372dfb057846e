#pragma once
// "Extend object": how far a framing span, construction line or wall is
// lengthened (or, negative, shortened) at its start and at its end, with
// the ends' old and new positions, the old and new length and a preview.
// It changes nothing in the plan: the plan editor reads the ends' moves
// after OK. Remembers nothing.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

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

class TFormVeskBracingExtendObjectEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskBracingExtendObjectEditor(QWidget* parent = nullptr);
  ~TFormVeskBracingExtendObjectEditor() override;

  void setVeskObject(VeskObjectClass* object) { p_Object = object; }
  void setDrawingPlane(VeskDrawingPlaneClass* plane) { p_Plane = plane; }
  void setBracingModel(VeskBracingModelClass* model) { p_Model = model; }
  // After OK: the global moves of the start and the end, and whether their
  // points move with them.
  TPoint3D IOffset() const { return p_IOffset; }
  TPoint3D JOffset() const { return p_JOffset; }
  bool IMove() const { return p_IMove; }
  bool JMove() const { return p_JMove; }
  // The ends and length as they would be now.
  const VeskExtendedEnds& extended() const { return p_Ends; }

  void InitialiseControls() override;

  QLineEdit* ebCurrent[2][3] = {};
  QLineEdit* ebNew[2][3] = {};
  TVeskCalcEdit* ebIExtension = nullptr;
  TVeskCalcEdit* ebJExtension = nullptr;
  QLineEdit* ebCurrentLength = nullptr;
  QLineEdit* ebNewLength = nullptr;
  QCheckBox* chbMoveI = nullptr;
  QCheckBox* chbMoveJ = nullptr;
  TVeskPaintBoxView* pbMain = nullptr;

 protected:
  // The 3D dialog: global positions, plain number entries, no preview.
  TFormVeskBracingExtendObjectEditor(QWidget* parent, bool global);
  void ActionOKExecute() override;
  void done(int result) override;

 private:
  void Build();
  VeskBracingModelClass* model() const;
  void Compute();
  void Paint();
  void MarkEnds(bool on);

  const bool p_Global;
  VeskObjectLink<VeskObjectClass> p_Object;
  VeskObjectLink<VeskDrawingPlaneClass> p_Plane;
  VeskBracingModelClass* p_Model = nullptr;
  TPoint3D p_Start{}, p_End{};
  double p_Length = 0;
  double p_DStart = 0, p_DEnd = 0;
  GeometryEntryValues p_Values;
  VeskExtendedEnds p_Ends;
  TPoint3D p_IOffset{}, p_JOffset{};
  bool p_IMove = false, p_JMove = false;
  bool p_Initialised = false;
};
