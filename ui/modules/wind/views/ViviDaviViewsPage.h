#pragma once
// The views of one wind building, a page of its own that the wind window
// and the load window share: on "2DView" the side view over the plan on the
// left, the end view over the north point on the right, all three at one
// millimetre scale; on "3DView" the building in the 3D viewer. The views
// are drawn again 10 ms after a page change or a resize, the 3D background
// 1000 ms after it is switched.
#include <QLabel>
#include <QTabWidget>
#include <QTimer>
#include <functional>

class QMenu;
class TFrameVeskOpenGLViewer;
class TVeskPaintBoxView;
class VeskSystemDataClass;
class ViviDaviMemberClass;

class TFrameViviDaviViewsPage : public QWidget {
  Q_OBJECT
 public:
  explicit TFrameViviDaviViewsPage(QWidget* parent = nullptr);
  ~TFrameViviDaviViewsPage() override;

  void setSettings(VeskSystemDataClass* settings);
  // The building shown (none shows empty views); a new building fits the
  // 3D view afresh.
  void setMark(ViviDaviMemberClass* mark);
  ViviDaviMemberClass* mark() const { return p_Mark; }

  // The three views at the smallest of their own fitting scales, repainted,
  // and the 3D view refreshed.
  void RefreshDrawings();
  void RefreshOpenGLView();
  void RefreshBackgroundColour();
  // "Show Background" of the 3D menu: flips the setting; the viewer takes
  // the colour again when the background timer fires.
  void MenuItemShowClick();
  // The north point: hidden when one terrain set serves every direction.
  void ShowNorthPoint();
  // Runs the pending single-shot timers at once (tests).
  void FlushTimers();

  // A click on wall 1 to 4 (A to D) of the plan.
  std::function<void(int wallId)> onWallClicked;

  QTabWidget* pcViews = nullptr;
  QWidget* ts2DView = nullptr;
  QWidget* ts3DView = nullptr;
  TVeskPaintBoxView* pbSideView = nullptr;
  TVeskPaintBoxView* pbPlanView = nullptr;
  TVeskPaintBoxView* pbEndView = nullptr;
  QLabel* lblNorth = nullptr;
  QLabel* imgNorthPoint = nullptr;
  QWidget* PanelNorthPoint = nullptr;
  TFrameVeskOpenGLViewer* FrameOpenGLViewer = nullptr;
  QMenu* ppm3DView = nullptr;
  QAction* MenuItemShowBackground = nullptr;
  QTimer Timer1;  // the views, 10 ms
  QTimer Timer2;  // the 3D background, 1000 ms

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void LayOut2D();
  void ShowBackgroundCaption();
  void Paint(TVeskPaintBoxView* view, int which);

  VeskSystemDataClass* p_Settings = nullptr;
  ViviDaviMemberClass* p_Mark = nullptr;
  bool p_Initialize3DView = true;
};
