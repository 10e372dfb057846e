#pragma once
// "Define new point(s)": where new points go along a wall, construction
// line, framing span, draft line or a line of the current wall, as a
// distance or ratio from its red (first) or blue (second) end, or a number
// of points dividing it evenly; given back as the locations text of ratios
// from the red end. Shows the element on its drawing plane, or in 3D the
// current wall or the whole plan. Edits nothing but the end marks of the
// 2D view while open.
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>

#include "VeskBaseEditor.h"
#include "VeskBracingConstants.h"
#include "VeskObjectLink.h"
#include "VeskPlanPointPlacement.h"

class QMenu;
class QTimer;
class TFrameVeskOpenGLViewer;
class TVeskCalcEdit;
class TVeskPaintBoxView;
class VeskBracingModelClass;
class VeskDrawingPlaneClass;

// The view the dialog shows: the element on the drawing plane, the current
// wall in 3D, the whole plan in 3D.
enum NewPointsEditorTypeSet { npet_Span, npet_Wall, npet_Model };

class TFormVeskBracingNewPointsEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskBracingNewPointsEditor(QWidget* parent = nullptr);
  ~TFormVeskBracingNewPointsEditor() override;

  void setBracingModel(VeskBracingModelClass* model) { p_Model = model; }
  void setDraftElementType(DraftElementTypeSet kind) { p_Kind = kind; }
  void setElementNumber(int number) { p_Number = number; }
  void setDrawingPlane(VeskDrawingPlaneClass* plane);
  void setEditType(NewPointsEditorTypeSet type) { p_EditType = type; }
  NewPointsEditorTypeSet editType() const { return p_EditType; }
  // "0.2500 0.5000 0.7500" on OK; empty otherwise.
  QString locations() const { return p_Locations; }

  QRadioButton* rbDistance = nullptr;
  QRadioButton* rbRatio = nullptr;
  QRadioButton* rbNumberOf = nullptr;
  QRadioButton* rbRed = nullptr;
  QRadioButton* rbBlue = nullptr;
  QStackedWidget* pcOffset = nullptr;
  TVeskCalcEdit* ebDistance = nullptr;
  TVeskCalcEdit* ebRatio = nullptr;
  QSpinBox* sebNumberOf = nullptr;
  QLabel* lbDistanceRange = nullptr;
  QLabel* lbRatioRange = nullptr;
  TVeskPaintBoxView* pbMain = nullptr;
  // The 3D kinds' view and its menu of display flags ("Show"/"Hide").
  TFrameVeskOpenGLViewer* FrameOpenGLViewer = nullptr;
  QMenu* ppm3D = nullptr;
  // The 3D view's rebuilds so far (10 ms after a flag flips).
  int rebuilds3D() const { return p_Rebuilds3D; }

  void InitialiseControls() override;
  void done(int result) override;

 protected:
  void ActionOKExecute() override;

 private:
  VeskBracingModelClass* model() const;
  VeskObjectClass* Element() const;
  void SetEndMarks(bool on);
  void Build3DMenu();
  // Writes the item's caption from its flag, flipping the flag first when asked.
  void ShowFlag(QAction* item, bool flip);

  VeskBracingModelClass* p_Model = nullptr;
  VeskObjectLink<VeskDrawingPlaneClass> p_Plane;
  DraftElementTypeSet p_Kind = det_None;
  int p_Number = -1;
  VeskPlanPointPlacement p_Place;
  QString p_Locations;
  NewPointsEditorTypeSet p_EditType = npet_Span;
  QTimer* p_Rebuild3D = nullptr;
  int p_Rebuilds3D = 0;
};
