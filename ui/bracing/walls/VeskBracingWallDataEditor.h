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

  VeskBracingWallDataClass* currentWallData() const { return p_CurrentWallData; }
  // The walls edited with the current one (the plan's selected walls);
  // more than one is the multiple mode.
  void setSelectedWalls(const QList<VeskBracingWallDataClass*>& walls) { p_Selected = walls; }
  bool doMultiple() const { return p_Rules.multiple(); }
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
  // on the "Studs" page the span menu; none otherwise.
  void ShowElevationMenu();
  // The span and point actions of the menus, on the current span or point.
  void DeleteCurrentSpan();
  void AddStudFromPoint(DirectionTypeSet direction);
  void AddPointsAtLocation();
  void CopySpanProperties();
  // The copied span's chosen properties onto the selected spans.
  void PasteSpanProperties();
  // One description for every selected span.
  void EditSpanDescription();
  // A new point at the current span's middle, selected and current.
  void AddPointAtSpanMiddle();
  // The wall's framing members: all, or those of the current span's
  // description or kind.
  void SelectAllSpans();
  void SelectAllSpansByDescription();
  void SelectAllSpansByType();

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
  // Recalculates the plan's floors after an element changed.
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
  void Build3DMenu();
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
};
