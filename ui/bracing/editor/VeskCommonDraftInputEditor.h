#pragma once
// The plan editor both plan module windows embed: the floors, planes,
// points, walls, framing spans, lines, pipes and blocking of the job's plan
// in grids, the plan of the current drawing plane, its 3D view and the
// validation report, the boxes of an element being drawn, and every edit
// recorded as one undo command. Never shown itself: the bracing window
// embeds TFrameVeskBracingInputEditor, the framing-plan window
// TFrameVeskDraftInputEditor.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointF>
#include <QPushButton>
#include <QTabWidget>

#include <functional>

#include "VeskBracingDialogLaunchers.h"
#include "VeskInputEditor.h"
#include "VeskPlanEditorState.h"
#include "VeskUndoRedoEditType.h"

class QKeyEvent;
class TFrameVeskOpenGLViewer;
class TFrameVeskPaintBoxToolBar;
class TVeskCellGrid;
class TVeskPaintBoxView;
class VeskBracingFloorDataClass;
class VeskBracingModelClass;
class VeskDrawingPlaneClass;

class TFrameVeskCommonDraftInputEditor : public TFrameVeskInputEditor {
  Q_OBJECT
 public:
  explicit TFrameVeskCommonDraftInputEditor(QWidget* parent = nullptr);
  ~TFrameVeskCommonDraftInputEditor() override;

  // ---- the plan ----
  VeskBracingModelClass* GetBracingModel() const;
  // The plane (floor) of the selected row of its grid; none without one.
  VeskDrawingPlaneClass* GetCurrentDrawingPlane() const;
  VeskBracingFloorDataClass* GetCurrentFloor() const;
  // A current plane that is a floor plane.
  bool canImportData() const;
  VeskPlanEditorState& state() { return p_State; }

  // ---- recording ----
  // Every edit of the plan goes through here (or RecordFlag): one command
  // on the module window's undo controller, the settings' undo depth. The
  // edit answers whether it changed anything. An edit that raises puts the
  // plan back, leaves no command and is told. True when recorded.
  bool RecordEdit(VeskUndoRedoEditTypeSet kind, const std::function<bool(VeskBracingModelClass&)>& edit);
  bool RecordFlag(VeskUndoRedoEditTypeSet kind, bool value);

  // ---- dialogs ----
  // Opens a dialog of the table over the dimmed window and records what it
  // changed on OK as one command; Cancel records nothing. The dimmer and
  // the cursor are released however the dialog ends. False when the dialog
  // is not plugged in or did not close with OK.
  bool RunDialog(VeskBracingDialogSet dialog, int option = 0);

  // ---- the input editor's operations ----
  void InitialiseData(VeskObjectClass* job, IVeskJobModel* model, VeskSystemDataClass* settings) override;
  void RefreshControls() override;
  void ShowFrame() override;
  void DoOnUndoRedo() override;
  void CalculateVeskModel(bool confirm, bool refresh) override;
  // Every floor in turn behind a progress window; a floor that raises is
  // told ("Failed to calculate floor " and its name) and the next goes on.
  // False when the input stopped it or the user cancelled.
  int CalculateAllMarks() override;
  void FormKeyUp(int key, bool shift, bool ctrl, bool alt) override;
  // Shown after a calculation, after a floor was edited and on showing;
  // the bracing editor shows the current floor's results.
  virtual void RefreshResults() {}

  // ---- refresh entry points ----
  void RedrawPlan();
  void RefreshActiveInputGrid();
  void RefreshValidationReport();
  void FillWallDefinitions();

  // ---- drawing an element point by point ----
  // The boxes take the end from the start point (plane millimetres).
  void BeginOffsetEntry(const QPointF& start);
  void EndOffsetEntry();
  bool drawing() const { return p_StartLine; }
  QPointF endPointActual() const { return p_EndPointActual; }
  // A key of the editor or its plan (the window forwards its own): true
  // when the editor took it.
  bool HandleKeyPress(QKeyEvent* event);

  // ---- controls ----
  QTabWidget* pcMain = nullptr;
  QWidget* tsBracing = nullptr;
  QWidget* tsComp = nullptr;
  // The beam/column marks of the plan's framing spans stand here.
  QFrame* FrameVeskBracingCompMemberEditorSlot = nullptr;
  QTabWidget* pcInput = nullptr;
  TVeskCellGrid* StringGridFloors = nullptr;
  TVeskCellGrid* StringGridPlanes = nullptr;
  TVeskCellGrid* StringGridPoints = nullptr;
  TVeskCellGrid* StringGridWalls = nullptr;
  TVeskCellGrid* StringGridSpans = nullptr;
  TVeskCellGrid* StringGridLines = nullptr;
  TVeskCellGrid* StringGridPipes = nullptr;
  TVeskCellGrid* StringGridBlocking = nullptr;
  QCheckBox* chbShowOutLineBelow = nullptr;
  QCheckBox* chbShowOutLineAbove = nullptr;
  QFrame* PanelInputBottom = nullptr;
  QTabWidget* pcDrawing = nullptr;
  QWidget* ts2DView = nullptr;
  QWidget* ts3DView = nullptr;
  QWidget* tsValidationReport = nullptr;
  QPushButton* ButtonStartPoint = nullptr;
  QPushButton* ButtonFinishWall = nullptr;
  QLineEdit* ebStartX = nullptr;
  QLineEdit* ebStartY = nullptr;
  QComboBox* cbWallDefinitions = nullptr;
  QLineEdit* ebOffsetX = nullptr;
  QLineEdit* ebOffsetY = nullptr;
  QLineEdit* ebDistance = nullptr;
  QLineEdit* ebAngle = nullptr;
  QLineEdit* ebRotationAngle = nullptr;
  TVeskPaintBoxView* pbMain = nullptr;
  TFrameVeskPaintBoxToolBar* FramePaintBoxToolBar = nullptr;
  TFrameVeskOpenGLViewer* FrameOpenGLViewer = nullptr;
  TVeskCellGrid* StringGridErrors = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Runs a recording; a failed edit is told (the plan is back as it was).
  bool Recorded(const std::function<bool()>& record);
  void BuildInputPages();
  void BuildDrawingPages();
  void FillGrids();
  // The grids, the wall definitions and the outline boxes from the plan.
  void ShowPlanData();
  QLineEdit* Box(PlanOffsetBox box) const;
  void OffsetBoxChanged(PlanOffsetBox box);
  void SyncOffsetBoxes(PlanOffsetBox changed);
  void RouteKey(const PlanKeyRoute& route);
  void OutlineToggled(VeskUndoRedoEditTypeSet kind, bool on);
  void RotationAngleLeft();

  VeskPlanEditorState p_State;
  bool p_StartLine = false;
  bool p_Zoomed = false;
  bool p_CalcError = false;
  QPointF p_StartPointActual;
  QPointF p_EndPointActual;
  bool p_Syncing = false;
};
