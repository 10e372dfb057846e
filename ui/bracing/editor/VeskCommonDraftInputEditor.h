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
#include <QHash>
#include <QLineEdit>
#include <QPointF>
#include <QPushButton>
#include <QTabWidget>

#include <deque>
#include <map>
#include <vector>
#include <functional>
#include <memory>

#include "VeskBracingCADBatch.h"
#include "VeskBracingDialogLaunchers.h"
#include "VeskCellGrid.h"
#include "VeskInputEditor.h"
#include "VeskObjectLink.h"
#include "VeskPlanCopyPasteActions.h"
#include "VeskPlanDrawActions.h"
#include "VeskPlanDrawingRules.h"
#include "VeskPlanEditorState.h"
#include "VeskPlanItemActions.h"
#include "VeskPlanPointActions.h"
#include "VeskPlanPointerRules.h"
#include "VeskUndoRedoEditType.h"

class QAction;
class QDialog;
class QKeyEvent;
class QMenu;
class QTimer;
class TFormVeskBracingViewOptionsEditor;
class TFrameScaleSettings;
class TFrameVeskBracingCompMemberEditor;
enum class PlanConversion;
struct PlanConvertContext;
class VeskSettingsScales;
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
  VeskPlanPointerRules& pointer() { return p_Pointer; }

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
  // Library dialogs: the edit of a dialog that may change the bracing
  // library as well as the plan, one command whose Undo and Redo give both
  // back, the library's file with them.
  bool RecordLibraryEdit(const std::function<bool(VeskBracingModelClass&)>& edit);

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

  // ---- printing ----
  // The drawing of the current floor or plane, or of every one marked, to
  // the printer or to PDF; then the plan is redrawn.
  bool PrintDrawing(BracingCadLayout drawing, bool toPrinter, bool printAll);
  // The entry's drawings as CAD files into the job's folder under the
  // module's name part; the questions go to cadPrompts where set.
  BracingCADOutcome SaveDrawingsToCAD(const BracingCadEntry& entry, const QString& module);
  BracingCADPrompts cadPrompts;
  // The current floor's or plane's layout previewed on its page, modally.
  void PrintFloorPreview();
  void PrintPlanePreview();
  void PrintPreviewItem(VeskBracingFloorDataClass* floor, VeskDrawingPlaneClass* plane);

  // ---- refresh entry points ----
  // The one refresh every edit ends with: the 2D plan repainted, or the 3D
  // view rebuilt 10 ms later (once for any number of calls before); the
  // model viewer follows.
  void RedrawPlan();
  void RefreshActiveInputGrid();
  void RefreshValidationReport();
  // The walls grid's rows yellow for a wall that is not valid, else in
  // their own colours.
  void RecolourWallRows();
  void FillWallDefinitions();
  // The 3D view's rebuilds so far.
  int rebuilds3D() const { return p_Rebuilds3D; }
  bool page2D() const;

  // ---- the grids ----
  // The object of a grid's data row; none for the placeholder row.
  VeskObjectClass* RowObject(const TVeskCellGrid* grid, int row) const;
  // A typed point waits for the apply action.
  bool pointsChanged() const { return p_PointsChanged; }
  // "Intersect" waits for the next plane chosen.
  bool intersectArmed() const { return p_IntersectPlane; }
  void setPointsChanged(bool value) { p_PointsChanged = value; }
  // One whole-plan command of the sort code; the grids and the plan follow.
  bool SortModelItems(int code);

  // ---- views ----
  // Shows the one view options window on the current plane.
  void SetViewOptions();
  TFormVeskBracingViewOptionsEditor* viewOptions() const;
  // Inverts the display flag of the 3D menu's item when toggle is set and
  // writes its caption ("Show" while off, "Hide" while on).
  void ToggleViewOption(QAction* item, bool toggle);
  void UpdateViewMenus2D();
  void UpdateViewMenus3D();
  void ApplyBackgroundColour();
  QAction* ViewMenuItem(const QString& name) const;

  // ---- drawing an element point by point ----
  // The boxes take the end from the start point (plane millimetres).
  void BeginOffsetEntry(const QPointF& start);
  void EndOffsetEntry();
  bool drawing() const { return p_StartLine; }
  QPointF endPointActual() const { return p_EndPointActual; }
  VeskPlanDrawingRules& drawingRules() { return p_Drawing; }
  // The creation actions' starts: the first point clicked (a first wall at
  // the plane origin), an item's middle, the current point.
  void StartDrawing(DraftElementTypeSet kind, bool continuous);
  void StartDrawingFromMiddle(DraftElementTypeSet kind, bool continuous);
  void StartDrawingFromCurrentPoint(DraftElementTypeSet kind, bool continuous);
  // The start defined on the current wall, construction line or (any other
  // kind) framing span in the start-point dialog.
  void StartDrawingFromItemPoint(DraftElementTypeSet kind, bool continuous);
  // A row of items of the kind in the create multiple dialog; true when
  // made (one command).
  bool CreateMultiple(DraftElementTypeSet kind);
  void FinishDrawing();
  // The element up to the end the boxes give (Enter in a box).
  void CreateDrawnElement();
  // The creation action of the name ("ActionCreateWallContinuous", ..).
  QAction* drawAction(const QString& name) const { return p_DrawActions.value(name); }
  // Every creation action's update rule, in one pass; run 0 ms after each
  // event batch of the plan and after each change of state.
  void updateActions();
  // ---- points, planes and floors ----
  // A point at the current item's middle or where the two selected items
  // of the kind cross, made current on the point tab; one command when made.
  void AddPointAtMiddle(DraftElementTypeSet kind);
  void AddPointAtIntersection(DraftElementTypeSet kind);
  // Points at the locations the new points editor gives along the current
  // item of the kind, one command.
  void AddPointsAtLocations(DraftElementTypeSet kind);
  // The point grid's typed positions, one command; the grid follows the plan.
  void ApplyPoints();
  void ResetPoints();
  // The current plane or floor, under their rules; one command each.
  // The floor data editor: add (0), copy (1) or edit (2) the current floor;
  // a new level gets its floor plane, made current.
  void EditFloor(int editing);
  // The drawing plane editor: add (0), copy (1) or edit (2) the current plane.
  void EditPlane(int editing);
  void DeleteCurrentPlane();
  void DeleteCurrentFloor();
  // The two selected points measured on the current plane.
  void MeasureDistance();
  // A dimension between the two selected points, or the current one edited,
  // in the dimension editor (three or more points in a row: theirs at once).
  void EditDimension(bool edit);
  // A plane through the current construction line or framing span, defined
  // in its dialog; one command when made.
  void AddPlaneForItem(DraftElementTypeSet kind);
  // The wall intersection editor on the current wall point.
  void EditWallIntersections();
  VeskPlanPointActions& pointActions() { return p_Points; }
  // ---- geometric edits: translate, extend, break, merge, swap, mirror, top heights, end cuts ----
  // The entry of the name ("ActionTranslateWall", ..); enabled and
  // captioned by its rule each time its menu shows or this runs.
  QAction* geometryAction(const QString& name) const;
  void updateGeometryActions();
  class VeskPlanGeometryActions& geometryActions();
  // The dialogs on the current item of the kind, in the plane or in 3D:
  // every selected item of the kind moved or lengthened, one command.
  void TranslateItem(DraftElementTypeSet kind, bool in3D);
  void ExtendItem(DraftElementTypeSet kind, bool in3D);
  // The next click on the plan picks the target: one command then.
  void ArmExtendTo(DraftElementTypeSet kind, ExtendObjectTypeSet type);
  void ArmTranslateToPoint();
  // An armed extend or translate put away (Escape): nothing recorded.
  void CancelGeometryMode();
  void BreakItem(DraftElementTypeSet kind);
  void MergeItems(DraftElementTypeSet kind);
  void SwapItemEnds(DraftElementTypeSet kind);
  void MirrorItems(DraftElementTypeSet kind, bool createNew);
  void SetTopWallHeight(WallPlaneTypeSet side);
  void SendDraftSpanToBack();
  // The end conditions dialog of the current span or pipe; its OK one command.
  void EditEndCuts(bool pipe);
  void LineUpPoints();
  void BuildGeometryActions();
  std::shared_ptr<struct PlanGeometryParts> p_GeometryParts;

  // The alignment items of the 2D and 3D span menus ticked for the current span.
  void CheckSpanAlignmentMenus();
  void CheckAlignmentItems(bool horizontal, int value);
  // A key of the editor or its plan (the window forwards its own): true
  // when the editor took it.
  bool HandleKeyPress(QKeyEvent* event);

  // ---- beam/column marks and conversions ----
  // The marks panel on the "Comp" tab and the "Convert to" entries of the
  // item menus; each conversion one command, a refused one none.
  TFrameVeskBracingCompMemberEditor* FrameVeskBracingCompMemberEditor = nullptr;
  void BuildCompMarks();
  void InitialiseCompMarks();
  void ShowCompMarks();
  // After Undo and Redo: the spans' designed flags from the marks, the list.
  void RefreshCompMarks();
  bool ConvertItems(PlanConversion conversion);
  PlanConvertContext convertContext() const;
  QAction* compMarkAction(const QString& name) const;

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
  TFrameScaleSettings* FrameScaleSettings2D = nullptr;
  TFrameScaleSettings* FrameScaleSettings3D = nullptr;
  // The 3D view's scaling panel.
  QFrame* Panel3DScaling = nullptr;
  QMenu* ppm3DDraw = nullptr;
  // The grids' sort menus.
  QMenu* ppmFloors = nullptr;
  QMenu* ppmPlanes = nullptr;
  QMenu* ppmInputWalls = nullptr;
  QMenu* ppmInputSpans = nullptr;
  QMenu* ppmInputLines = nullptr;
  // Its caption follows the current plane; its work plugs in with the
  // view actions.
  QAction* ActionFillWallColor = nullptr;
  // The menu the last right click on the plan chose (shown when it has entries).
  PlanPopupMenu lastPopup() const { return p_LastPopup; }
  // The 3D view's menu for the next right press, chosen by what is current
  // as the press comes; the last chosen.
  void Choose3DMenu();
  PlanPopupMenu last3DPopup() const { return p_Last3DPopup; }

  // ---- items: delete, properties and view commands ----
  // The selected items of the kind deleted (refusals and the question
  // first), one command.
  void DeleteItems(PlanItemKind kind);
  // The current item's dialog of the kind (wall, span, point, pipe,
  // blocking, notes, leader line, span group); its OK and the spreading to
  // the other selected items one command. True on OK.
  bool EditItemProperties(PlanItemKind kind);
  void SelectAllWalls();
  void ClearItemSelection();
  void SetDefaultWallDefinition();
  // The span selection dialog on the current plane.
  bool SelectSpansByDescription();
  // The commands' enabling, as their menus show.
  void UpdateItemActions();
  QAction* itemAction(const QString& name) const { return p_ItemActions.value(name); }
  VeskPlanItemActions& itemRules() { return *p_ItemRules; }

 private:
  void BuildItemActions();
  // Submenus open beside their parents, their cascades kept on one side.
  void KeepSubmenusBeside();
  void SyncItemRules();
  QHash<QString, QAction*> p_ItemActions;
  std::unique_ptr<VeskPlanItemActions> p_ItemRules;

 public:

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
  // A box left or entered with a text that cannot be read: told why, and it
  // shows its last value again (the end point kept it); false when none is.
  bool RefuseUnreadOffset();
  void RouteKey(const PlanKeyRoute& route);
  void OutlineToggled(VeskUndoRedoEditTypeSet kind, bool on);
  void RotationAngleLeft();
  void BindPointer();
  // The pointer rules on the plan, plane, floor and mode of now.
  void SyncPointer();
  void Rebuild3D();
  void DrawingPageChanged();
  void InputPageChanged();
  void FillGrid(TVeskCellGrid* grid);
  void FloorRowChosen(int row);
  void PlaneRowChosen(int row);
  void ItemRowChosen(TVeskCellGrid* grid, int row);
  TVeskCellGrid* GridOf(PlanItemKind kind) const;
  void ActivateTab(PlanItemKind kind);
  void FocusRow(TVeskCellGrid* grid, const VeskObjectClass* object);
  TVeskCellVerdict PointCellEdited(const TVeskCellEdit& edit);
  TVeskCellVerdict DescriptionEdited(TVeskCellGrid* grid, const TVeskCellEdit& edit);
  QMenu* SortMenu(TVeskCellGrid* grid, const char* name, const std::vector<std::pair<QString, int>>& keys);
  void BuildViewMenus();
  void BuildDrawActions();
  void BuildPointActions();
  void SyncPointActions();
  // The point made current by a point action: its tab, row and the plan.
  void ShowCurrentPoint(int point);
  QAction* DrawAction(QMenu* menu, const QString& name, const QString& caption, PlanDrawAction rule,
                      std::function<void()> execute);
  void ScheduleActionUpdate();
  // The dialog shown modally over the dimmed window; the dimmer goes
  // however it ends. Its result.
  int ModalOverDimmer(QDialog& dialog);
  // The boxes, the band and the plan after a step of the drawing.
  void DrawingStepped();
  void DrawClick(const QPointF& world);
  void DrawMove(TShiftState shift, const QPointF& world);
  void PlaceViewOptions();

  VeskPlanEditorState p_State;
  VeskPlanPointerRules p_Pointer{p_State};
  // The object of each data row, per grid; links, so that an undo that
  // replaces the plan's objects leaves none dangling.
  std::map<const TVeskCellGrid*, std::deque<VeskObjectLink<VeskObjectClass>>> p_RowObjects;
  bool p_PointsChanged = false;
  bool p_IntersectPlane = false;
  bool p_Initialize3DView = true;
  int p_Rebuilds3D = 0;
  QTimer* p_Rebuild3DTimer = nullptr;
  QTimer* Timer1 = nullptr;
  std::unique_ptr<VeskSettingsScales> p_Scales;
  PlanPopupMenu p_LastPopup = PlanPopupMenu::None;
  PlanPopupMenu p_Last3DPopup = PlanPopupMenu::Draw3D;
  // The span menus' alignment items: [vertical][left/top, centre, right/bottom][3D],
  // kept at build time since every pointer move ticks them.
  QAction* p_AlignmentItems[2][3][2] = {};
  bool p_Filling = false;
  bool p_StartLine = false;
  bool p_Zoomed = false;
  bool p_CalcError = false;
  PlanOffsetBox p_ErrorBox = PlanOffsetBox::X;  // the box of p_CalcError
  QPointF p_StartPointActual;
  QPointF p_EndPointActual;
  bool p_Syncing = false;
  VeskPlanDrawingRules p_Drawing{p_State};
  VeskPlanPointActions p_Points{p_State};
  QHash<QString, QAction*> p_DrawActions;
  QHash<QAction*, PlanDrawAction> p_DrawRules;
  QTimer* p_ActionTimer = nullptr;
  QWidget* p_BandOverlay = nullptr;

  // ---- copy and paste (VeskCommonDraftInputEditorCopyPaste.cpp) ----
  void BuildCopyPasteActions();
  // The rules on the plan, settings, plane and floor of now.
  void SyncCopyPasteActions();
  void UpdateCopyPasteActions();
  void RunCopyPasteAction(PlanCopyPaste action);
  VeskPlanCopyPasteActions p_CopyPaste{p_State};
  QHash<QAction*, PlanCopyPaste> p_CopyPasteRules;
};
