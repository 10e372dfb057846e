#pragma once
// What the span group, flooring and polygon dialogs share: a plan of the
// drawing plane's wall lines on which an outline is traced, each corner
// where two picked lines cross, and its menu to add, delete, clear and
// reorder the outline's points. The plan's own recalculation setting is as
// before however the dialog closes.
#include <QAction>
#include <QMenu>
#include <QTabWidget>

#include <optional>

#include "VeskBaseEditor.h"
#include "VeskDraftGroupRules.h"
#include "VeskObjectLink.h"

class TFrameVeskPaintBoxToolBar;
class TVeskPaintBox;
class TVeskPaintBoxView;
class VeskBracingCommonGroupClass;
class VeskBracingModelClass;
class VeskDraftLineClass;
class VeskDraftNodeClass;
class VeskDrawingPlaneClass;

class TFormVeskDraftOutlineEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  ~TFormVeskDraftOutlineEditor() override;

  VeskDrawingPlaneClass* drawingPlane() const { return p_Plane.get(); }
  void setDrawingPlane(VeskDrawingPlaneClass* plane) { p_Plane = plane; }
  void setVeskModel(IVeskJobModel* model) override;
  void InitialiseControls() override;
  void done(int result) override;

  TVeskPaintBoxView* pbMain = nullptr;
  TFrameVeskPaintBoxToolBar* FramePaintBoxToolBar = nullptr;
  // The left panel's tabs; none in the polygon dialog.
  QTabWidget* pcMain = nullptr;
  QMenu* ppmDraw = nullptr;
  QAction* ActionAddNode = nullptr;
  QAction* ActionDeleteNode = nullptr;
  QAction* ActionClearAll = nullptr;  // none in the polygon dialog
  QAction* ActionSetAsFirstNode = nullptr;
  QAction* ActionSetAsOrigin = nullptr;  // the span group's only
  QAction* ActionFinish = nullptr;

  // As a click on the plan does.
  void PickLine(VeskDraftLineClass* line);
  void PickNode(VeskDraftNodeClass* node);
  // The pointer moved to a point of the plane while adding points.
  void HoverAt(double x, double y);
  void AddNode();
  void DeleteNode();
  void ClearAll();
  void SetAsFirstNode();
  void Finish();
  bool adding() const { return p_Tracer && p_Tracer->adding(); }
  VeskDraftNodeClass* pickedNode() const { return p_Node.get(); }
  // Enables the menu's entries for the state now.
  void UpdateActions();

 protected:
  enum MenuPart { WithClearAll = 1, WithOrigin = 2 };
  TFormVeskDraftOutlineEditor(int menuParts, bool withTabs, QWidget* parent);
  VeskBracingModelClass* plan() const;
  virtual VeskBracingCommonGroupClass* outline() const = 0;
  virtual void DrawPlan(TVeskPaintBox& box) = 0;
  // The world rectangle on opening: the outline's on the plane, or none
  // (fitted to the plane).
  virtual bool FitsOutlineOnOpening() const { return true; }
  virtual void AfterClearAll() {}
  virtual void SetAsOrigin() {}
  void resizeEvent(QResizeEvent* event) override;
  void Redraw();
  QWidget* LeftPanel = nullptr;

 private:
  void PlanClicked(int button, bool shift, int list, int thing);

  VeskObjectLink<VeskDrawingPlaneClass> p_Plane;
  VeskObjectLink<VeskDraftNodeClass> p_Node;
  VeskObjectLink<VeskDraftLineClass> p_Hover;
  std::optional<draft_group_rules::OutlineTracer> p_Tracer;
  std::optional<draft_group_rules::CalculateSelfPaused> p_Paused;
  bool p_NothingClicked = false;
  bool p_Fit = true;
};
