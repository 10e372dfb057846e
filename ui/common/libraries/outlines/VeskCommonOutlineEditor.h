#pragma once
// The outline editor: one section outline (a main outline or a hole) as a
// standard shape from its parameters or as user-drawn nodes and edges, in
// two grids, a 2D view where edges are drawn, and a 3D view of the section.
// It edits the outline in place under one snapshot of the concrete
// library's current material, which holds the outline; any close but OK
// puts the material back.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>

#include <memory>

#include "CommonOutline.h"
#include "VeskLibraryDialog.h"
#include "VeskNumberEntry.h"
#include "VeskOutlineEdgeDrawing.h"

class ConcreteMaterialClass;
class ConcreteMaterialSizeClass;
class QMenu;
class TFrameVeskOpenGLViewer;
class TFrameVeskPaintBoxToolBar;
class TVeskCellGrid;
class TVeskOutlineView;
class VeskCommonMaterialDataClass;

class TFormVeskCommonOutlineEditor : public TFormVeskLibraryDialog {
  Q_OBJECT
 public:
  explicit TFormVeskCommonOutlineEditor(QWidget* parent = nullptr);
  ~TFormVeskCommonOutlineEditor() override;

  // The section the 3D view draws; may be none.
  VeskCommonMaterialDataClass* materialData = nullptr;
  CommonOutlineClass* outline() const { return p_Outline; }
  virtual void SetOutline(CommonOutlineClass* value);

  void InitialiseControls() override;
  void UndoUnconfirmedChanges() override;
  virtual void RefreshGrids();
  void RefreshViews();
  // The 2D view fitted to the outline again (at zoom 1).
  void FitView();

  // ---- commands, as the buttons and menus run them ----
  void SelectOutlineType(OutlineTypeSet type);
  void ParameterExit(QLineEdit* box);
  void LinkPointExit(QLineEdit* box);
  void ActionApplyPoints();
  void ActionResetPoints();
  void ActionApplyEdges();
  void ActionResetEdges();
  void ActionDeleteEdge();
  void ActionBreakEdgeAtMiddle();
  void ActionBreakEdgeAtLocation();
  void ActionSelectAllEdges();
  void ActionStartNewEdge();
  void ActionStartNewEdgeFromNode();
  void ActionFinishDrawing();
  void ActionSetAsFirstPoint();
  void ActionSetAsLinkPoint();
  void ActionRenumber();
  void ActionSortNodesAndEdges();
  void ActionClearZeroLengthEdges();
  void ActionClearAllEdges();
  // "Import CAD": a DXF chosen in the CAD file selector, its ticked layers
  // read into the outline's imported shape.
  void ActionImportCAD();
  // "Add shape": the imported shape placed in its dialog, then added.
  void ActionAddShape();
  // Every imported line becomes an edge, the shape's link point on the
  // outline's; a point beyond the limit is told and nothing is added.
  void AddShapeFromImportData();
  // A node or an edge made current as a click on it does (1-based).
  void SelectNode(int node);
  void SelectEdge(int edge, bool addToSelection = false);
  void ClearSelection();
  void RotationAngleExit();
  // "Show Coordinate System", "Show Points", "Show Point Numbers": the
  // caption by the setting ("Show" while off, "Hide" while on), and the
  // setting flipped.
  QString ShowHideCaption(const QString& what) const;
  void ToggleShown(const QString& what);
  // A drawing box typed into, as its change event reads it.
  void DrawingBoxEdited(VeskDrawingBox box);

  int currentNodeNumber() const { return p_CurrentNodeNumber; }
  int currentEdgeNumber() const { return p_CurrentEdgeNumber; }
  bool nodesChanged() const { return p_NodesChanged; }
  bool edgeChanged() const { return p_EdgeChanged; }
  // Whether the commands may run now.
  bool edgeCommandsEnabled() const;
  bool breakAtLocationEnabled() const;
  VeskOutlineEdgeDrawing& drawing() { return *p_Drawing; }

  // Text boxes by their names, for the tests and the layout.
  QLineEdit* box(const char* name) const;
  // A held zoom or pan key still stepping on its tick.
  bool heldKeyStepping() const { return p_HeldKeyTimer.isActive(); }

  QTabWidget* pcLeft = nullptr;
  QWidget* tsNodes = nullptr;
  QWidget* tsEdges = nullptr;
  TVeskCellGrid* StringGridNodes = nullptr;
  TVeskCellGrid* StringGridEdges = nullptr;
  QPushButton* btnApplyPoints = nullptr;
  QPushButton* btnResetPoints = nullptr;
  QPushButton* btnApplyEdges = nullptr;
  QPushButton* btnResetEdges = nullptr;
  QLineEdit* ebEdgePointX1 = nullptr;
  QLineEdit* ebEdgePointY1 = nullptr;
  QLineEdit* ebEdgePointX2 = nullptr;
  QLineEdit* ebEdgePointY2 = nullptr;
  QComboBox* cbOutlineType = nullptr;
  QStackedWidget* pcOutline = nullptr;
  QLineEdit* ebDepthR = nullptr;
  QLineEdit* ebWidthR = nullptr;
  QLineEdit* ebDepthC = nullptr;
  QLineEdit* ebDepthT = nullptr;
  QLineEdit* ebWidthT = nullptr;
  QLineEdit* ebDepthP = nullptr;
  QSpinBox* sebSegments = nullptr;
  QCheckBox* chbApplyOutside = nullptr;
  QLineEdit* ebLinkPointX = nullptr;
  QLineEdit* ebLinkPointY = nullptr;
  QPushButton* btnImportCAD = nullptr;
  QPushButton* btnAddShape = nullptr;
  QTabWidget* pcMain = nullptr;
  QWidget* TabSheet2DView = nullptr;
  QWidget* TabSheet3DView = nullptr;
  TVeskOutlineView* pbMain = nullptr;
  TFrameVeskPaintBoxToolBar* FramePaintBoxToolBar = nullptr;
  TFrameVeskOpenGLViewer* FrameOpenGLViewer = nullptr;
  QWidget* PanelLeft = nullptr;
  QPushButton* ButtonStartPoint = nullptr;
  QPushButton* ButtonFinishWall = nullptr;
  QLineEdit* ebStartX = nullptr;
  QLineEdit* ebStartY = nullptr;
  QLineEdit* ebRotationAngle = nullptr;
  QLineEdit* ebOffsetX = nullptr;
  QLineEdit* ebOffsetY = nullptr;
  QLineEdit* ebDistance = nullptr;
  QLineEdit* ebAngle = nullptr;

 protected:
  void ActionOKExecute() override;
  void RetakeItems() override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The outline's checks for OK, with their messages.
  virtual bool ValidateOutline();
  // The material and the size that hold the outline, when it lies in a
  // concrete library.
  ConcreteMaterialSizeClass* OwningSize() const;
  TVeskEntryTeller Teller() const;
  // The page shown in the left page control changed.
  virtual void LeftPageChanged();
  void RefreshNodesGrid();
  void RefreshEdgesGrid();
  void UpdateActions();
  void FillDrawingBoxes();
  bool DrawingBoxFocused() const;

  CommonOutlineClass* p_Outline = nullptr;
  std::unique_ptr<VeskOutlineEdgeDrawing> p_Drawing;
  int p_CurrentEdgeNumber = -1;
  int p_CurrentNodeNumber = -1;
  bool p_NodesChanged = false;
  bool p_EdgeChanged = false;
  bool p_Initialize3DView = true;
  bool p_DoubleClick = false;
  // What RetakeItems looks the outline up by.
  QString p_SizeName;
  bool p_MaterialDataIsSize = false;

 private:
  void BuildLayout();
  void ShowParameters();
  void ViewClicked(int listIndex, int id, bool shift);
  void ViewMousePress(const QPoint& pixel, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
  void PaintView();
  void ShowMenu(const QPoint& pixel);
  QLineEdit* NumberBox(QWidget* parent, const char* name);
  // A zoom or pan key: one step now and one every tick while it is held.
  bool IsHeldKey(int key, Qt::KeyboardModifiers modifiers) const;
  void StepHeldKey();
  void StopHeldKey();
  void NodesGridLeft();
  QTimer p_HeldKeyTimer;
  int p_HeldKey = 0;
  bool* ShownSetting(const QString& what) const;
  int p_Muted = 0;
};

// The rule of a node coordinate, typed or drawn: whole millimetres within
// the drawing limit.
TVeskNumberRule OutlineCoordinateRule(const QString& quantity);
