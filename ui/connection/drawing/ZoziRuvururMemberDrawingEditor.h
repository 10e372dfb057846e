#pragma once
// The connection editor's joint drawing: the current joint's two
// dimensioned 2D views on one page, the whole member in 3D on the other,
// with the 3D view's pop-up menu switching parts of the member on and off.
#include <QMenu>
#include <QTabWidget>
#include <QTimer>

#include <functional>
#include <memory>

#include "VeskBaseEmptyEditor.h"

class TFormZoziRuvururViewOptionsEditor;
class TFrameVeskOpenGLViewer;
class TFrameVeskPaintBoxToolBar;
class TVeskPaintBoxView;
class ZoziRuvururJointClass;
class ZoziRuvururMemberClass;
class ZoziRuvururModelClass;
class ZoziRuvururMemberScene3D;

class TFrameZoziRuvururMemberDrawingEditor : public TFrameVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFrameZoziRuvururMemberDrawingEditor(QWidget* parent = nullptr);
  ~TFrameZoziRuvururMemberDrawingEditor() override;

  void setVeskSystemData(VeskSystemDataClass* settings) override;
  void RefreshControls() override;
  // The page shown drawn afresh; the 3D view is refitted only when asked.
  void RefreshDrawings();
  void RefreshBackgroundColour();
  int currentTabIndex() const { return pcDrawings->currentIndex(); }
  // Shows the page (0 2D, 1 3D); the 3D view is refitted once.
  void setCurrentTabIndex(int index);
  void ResetPaintBoxMainMode();
  // Flips the item's setting and its Show/Hide caption; the 3D view is
  // redrawn 10 ms later.
  void MenuItemShowClick(QAction* item);
  // The process's one view options window, shown beside the frame; its
  // ticks redraw this frame at once.
  void ShowViewOptionsEditor();
  bool viewOptionsShown() const { return p_ViewOptionsShown; }
  // Whether the 3D view draws anything, and refits on its next refresh.
  bool drawsMember() const;
  bool refitPending() const { return p_Refit; }

  ZoziRuvururMemberClass* currentMember() const;
  ZoziRuvururJointClass* currentJoint() const;

  // A double click on either picture, unless the frame is being filled.
  std::function<void()> onDblClickPicture;

  QWidget* PanelDrawing = nullptr;
  QTabWidget* pcDrawings = nullptr;
  QWidget *ts2DDrawing = nullptr, *ts3DDrawing = nullptr;
  QWidget *Panel2DDrawing = nullptr, *Panel3DDrawing = nullptr;
  TVeskPaintBoxView* pbMain = nullptr;
  TFrameVeskPaintBoxToolBar* FramePaintBoxToolBar = nullptr;
  TFrameVeskOpenGLViewer* FrameOpenGLViewer = nullptr;
  QMenu* ppmOpenGL = nullptr;
  QTimer* Timer1 = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  ZoziRuvururModelClass* connectModel() const;
  bool* SwitchFlag(const QAction* item) const;
  void RefreshMenuCaptions();
  void pbMainPaint();
  void LayOut2DPanel();

  std::unique_ptr<ZoziRuvururMemberScene3D> p_Scene3D;
  bool p_Refit = true;
  bool p_ViewOptionsShown = false;
};
