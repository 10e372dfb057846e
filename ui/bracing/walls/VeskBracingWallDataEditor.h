#pragma once
// "Edit wall N properties": one wall of the plan (its face, make-up,
// plaster, loads, nominal fastener and the heights of its four edges) or,
// with several walls selected, the properties they share. The wall's
// elevation and its 3D view stand above the properties; the grids of its
// panels, openings and studs join the grids page. Cancel, and closing the
// window, put the plan's points and spans and the wall with its elements
// back as they were when it opened.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSize>
#include <QTabWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "VeskBaseEditor.h"
#include "VeskPaintBox.h"
#include "VeskWallEditRules.h"
#include "VeskWallStudsRules.h"

class QMenu;
class TFrameVeskBracingWallEdgeEditor;
class TFrameVeskBracingWallStudsGrid;
class TFrameVeskBracingWallVoidGrid;
class TFrameVeskOpenGLViewer;
class TFormVeskBracingWallViewOptionsEditor;
class TVeskCellGrid;
class TVeskFocusLabels;
class TVeskPaintBoxView;
class VeskBracingCommonDataCollectionClass;
class VeskBracingModelClass;
class VeskBracingWallDataClass;
class VeskBracingWallEdgeClass;
struct VeskBracingModelSaveDataType;

class TFormVeskBracingWallDataEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskBracingWallDataEditor(QWidget* parent = nullptr);
  ~TFormVeskBracingWallDataEditor() override;

  void setVeskModel(IVeskJobModel* model) override;
  void setVeskSystemData(VeskSystemDataClass* settings) override;
  void InitialiseControls() override;
  void done(int result) override;
  // Cancel, Escape or the close button: with changes made, asks first
  // (the settings' ConfirmToCancel), then puts everything back.
  void reject() override;

  VeskBracingWallDataClass* currentWallData() const { return p_CurrentWallData; }
  // The walls edited with the current one (the plan's selected walls);
  // more than one is the multiple mode.
  void setSelectedWalls(const QList<VeskBracingWallDataClass*>& walls) { p_Selected = walls; }
  bool doMultiple() const { return p_Rules.multiple(); }
  // Opened from the framing-plan window: no "Bracings" page, "Openings"
  // first. Set before InitialiseData.
  void setFramingPlanModule(bool value) { p_FramingPlan = value; }
  bool framingPlanModule() const { return p_FramingPlan; }
  const VeskWallEditRules& rules() const { return p_Rules; }
  // Opens the points editor of an edge; true after OK (tests replace it).
  std::function<bool(VeskBracingWallEdgeClass* edge, bool isTopEdge)> openEdgePoints;

  void ValidateWall();
  void RefreshDrawings();

  // ---- the elevation (the "2D View " tab) ----
  // A click on item n of a click list: panels, openings, spans, points and
  // wall lines are picked, one by a plain click, more with Shift.
  void ElevationClicked(TMouseButton button, TShiftState shift, int list, int n);
  void ElevationNothingClicked(TMouseButton button, TShiftState shift);
  // Panels or openings selected on their page follow a drag of the left
  // button; the drag starts past 2 pixels.
  void ElevationMouseDown(TMouseButton button, int x, int y);
  void ElevationMouseMove(TShiftState shift, int x, int y);
  void ElevationMouseUp();
  const wall_studs_rules::ElevationCurrent& elevationCurrent() const { return p_Elevation; }
  // The right button's menu: the points menu with a current point, else
  // the wall line menu with a current wall line, else the span menu on the
  // "Studs" page or the elevation menu on the panels' and openings' pages.
  void ShowElevationMenu();
  // A key on the panels' or openings' page or the elevation, with some of
  // the page's elements selected: Ctrl with an arrow moves the selected,
  // unlocked ones by 100 mm, Delete deletes them. True when it acted.
  bool ElementKey(int key, Qt::KeyboardModifiers modifiers);
  // The entries of that menu; false where none is offered.
  bool FillElevationMenu(QMenu& menu);
  // The elevation menu's actions on the selected panels or openings of
  // the page shown.
  void LockSelectedElements(bool lock);
  void SpaceSelectedElements(bool inWindow);
  void SelectAllElements();
  // "Select in area": the next window drawn selects spans on the face.
  void StartAreaSelect(ZoomSelectTypeSet type);
  void AreaSelected();
  // The span and point actions of the menus, on the current span or point
  // (or, for a kind of det_WallLine, on the current wall line).
  void DeleteCurrentSpan();
  void AddStudFromPoint(DirectionTypeSet direction);
  void AddPointsAtLocation(DraftElementTypeSet kind = det_DraftSpan);
  void AddPlaneForItem(DraftElementTypeSet kind);
  void MeasureDistance();
  void EditSpanEndCuts();
  // Every selected span to the alignment (0 to 2: left, centre, right or
  // top, centre, bottom).
  void SetSpansAlignment(bool horizontal, int value);
  void CopySpanProperties();
  // The copied span's chosen properties onto the selected spans.
  void PasteSpanProperties();
  // One description for every selected span.
  void EditSpanDescription();
  // A new point at the current span's (or wall line's) middle, selected
  // and current.
  void AddPointAtSpanMiddle(DraftElementTypeSet kind = det_DraftSpan);
  // The wall's framing members: all, or those of the current span's
  // description or kind.
  void SelectAllSpans();
  void SelectAllSpansByDescription();
  void SelectAllSpansByType();

  // "Set view options...": the view options window of the wall's drawing
  // plane, made on first use and kept until the editor goes; its choices
  // go back to the user's settings as the editor closes.
  void ShowViewOptions();
  TFormVeskBracingWallViewOptionsEditor* viewOptions() const { return p_ViewOptions; }

  // ---- the 3D view ----
  // "Set top wall height": the face's top edge to the plan's current
  // drawing plane; offered while the plane shows in 3D and the editor came
  // from the 3D view. Refused with "Wall height can not be changed.", the
  // wall as it was.
  bool CanSetTopWallHeight() const;
  bool SetTopWallHeight(WallPlaneTypeSet face);
  // The general pop-up menu of the 3D view: show switches, the top height
  // of a face, clearing the selection.
  QMenu* popup3D = nullptr;
  // The 3D view's span menu, offered while a span is current.
  QMenu* popupSpan3D = nullptr;
  // A pick in the 3D view (the name of the object's display list): only
  // spans count; Shift adds to the selection.
  void Pick3D(TShiftState shift, int name);
  // The menu the right button opens in 3D.
  void Choose3DMenu();
  // "Clear selection": no current item of any kind, nothing selected.
  void ClearElevationSelection();
  void EditSpanProperties();
  void EditSpansEndCuts();
  // The locations the new points editor gives for the current span; none
  // after Cancel (tests answer in its place).
  std::function<std::optional<QString>()> chooseLocations;

  // ---- controls ----
  QTabWidget* pcGrids = nullptr;  // the panels, openings and studs grids
  TFrameVeskBracingWallVoidGrid* FrameBracings = nullptr;
  TFrameVeskBracingWallVoidGrid* FrameOpenings = nullptr;
  TFrameVeskBracingWallStudsGrid* FrameStuds = nullptr;
  // Works out again every floor the wall stands on and shows the panels'
  // forces; Cancel puts every wall's and floor's results back as they were.
  void RecalculateWallFloors();
  QTabWidget* pcDrawing = nullptr;
  QWidget* ts2DView = nullptr;
  QWidget* ts3DView = nullptr;
  QWidget* tsValidationReport = nullptr;
  TVeskPaintBoxView* pbMain = nullptr;
  TFrameVeskOpenGLViewer* FrameOpenGLViewer = nullptr;
  TVeskCellGrid* StringGridErrors = nullptr;
  QComboBox* cbWallPlane = nullptr;
  QComboBox* cbWallDefinitions = nullptr;
  QComboBox* cbApplyPlaster = nullptr;
  QComboBox* cbLoadBearing = nullptr;
  QLineEdit* ebWallWeight = nullptr;
  QLineEdit* ebRoofandFloorLoad = nullptr;
  QComboBox* cbApplyFastener = nullptr;
  QComboBox* cbFastenerGroup = nullptr;
  QComboBox* cbFastener = nullptr;
  QComboBox* cbFastenerType = nullptr;
  QLineEdit* ebFastenerSpacing = nullptr;
  QLabel* lbFastenerSpacingUnit = nullptr;
  QLabel* lbWallWeightUnit = nullptr;
  QLabel* lbRoofandFloorLoadUnit = nullptr;
  QCheckBox* chbIsSupportWall = nullptr;
  QCheckBox* chbTransparent = nullptr;
  QTabWidget* pcEdges = nullptr;
  // Top out, Top in, Bot out, Bot in.
  std::array<TFrameVeskBracingWallEdgeEditor*, 4> FrameEdges{};

 protected:
  void ActionOKExecute() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The plan's points and spans with the wall and its elements, as saved.
  QByteArray WallSnapshot() const;
  QByteArray p_OpenedWith;
  struct KeptResults;
  void KeepResults();
  void RestoreKeptResults();
  void Build3DMenu();
  void BuildSpan3DMenu();
  void AddSpanMenuItems(QMenu& menu, bool in3D);
  TFrameVeskBracingWallVoidGrid* shownVoidGrid() const;
  int CurrentElementNumber(DraftElementTypeSet kind) const;
  VeskBracingModelClass* bracingModel() const { return p_BracingModel; }
  void FillWallControls();
  void FillWallPlaneCombo();
  void FillFastenerCombo();
  void EnableFastenerControls();
  void BlankDifferingControls();
  void ShowWallValue(int property);
  int PropertyOf(const QObject* control) const;
  void ComboChosen(QComboBox* combo, int index);
  void EditLeft(QLineEdit* edit);
  void EdgeChanged();
  VeskBracingModelClass* p_BracingModel = nullptr;
  // The plan's own record (its counters of new points and spans) as it
  // opened: the wall snapshot does not hold it.
  std::unique_ptr<VeskBracingModelSaveDataType> p_ModelData;
  VeskBracingCommonDataCollectionClass* p_CommonDataCollection = nullptr;
  VeskBracingWallDataClass* p_CurrentWallData = nullptr;
  QList<VeskBracingWallDataClass*> p_Selected;
  VeskWallEditRules p_Rules;
  TVeskFocusLabels* p_FocusLabels = nullptr;
  bool p_Filling = false;
  bool p_Initialize3DView = true;
  QSize p_FittedSize;
  // An edit typed at since it was entered.
  bool p_Typed = false;
  wall_studs_rules::ElevationCurrent p_Elevation;
  QPoint p_MousePoint;
  bool p_MouseDown = false;
  bool p_NothingClicked = false;
  bool p_FramingPlan = false;
  ZoomSelectTypeSet p_ZoomSelectType = zst_None;
  TFormVeskBracingWallViewOptionsEditor* p_ViewOptions = nullptr;
  std::unique_ptr<KeptResults> p_KeptResults;
};
