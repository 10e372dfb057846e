#pragma once
// The footing picture below the footing editor's results: the current
// mark's section on the "2D view " tab, filled with the footing colours and
// brush styles of the settings, and its 3D view on the "3D view " tab, with
// the coordinate system, the dimensions and the background switched from
// the view's pop-up menu.
#include <QAction>
#include <QMenu>
#include <QTabWidget>
#include <QTimer>

#include <functional>
#include <memory>

#include "VeskBaseEmptyEditor.h"

class DodeDizuMemberClass;
class DodeDizuModelClass;
class TFrameVeskOpenGLViewer;
class TFrameVeskPaintBoxToolBar;
class TVeskPaintBoxView;
class DodeDizuMemberScene3D;

class TFrameDodeDizuMemberDrawingEditor : public TFrameVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFrameDodeDizuMemberDrawingEditor(QWidget* parent = nullptr);
  ~TFrameDodeDizuMemberDrawingEditor() override;

  // The base, then the 3D view takes the same settings.
  void setVeskSystemData(VeskSystemDataClass* settings) override;
  // First fill: the 3D view's modes and menu, the menu captions from their
  // settings, the 2D tab shown; the next 3D refresh fits the camera.
  void RefreshControls() override;

  // After every calculation: the tab shown is drawn again; the 3D view fits
  // its camera afresh for another mark than the one it showed last.
  void RefreshDrawings();
  // After the user's colours changed.
  void RefreshBackgroundColour();
  int currentTabIndex() const { return pcDrawings->currentIndex(); }
  // Shows that tab and draws it afresh.
  void setCurrentTabIndex(int index);

  // The 2D surface fitted to the mark and repainted (also the tool bar's
  // reset and the panel's resize).
  void ResetPaintBoxMainMode();
  void pbMainPaint();
  // A display switch of the 3D menu: the setting flipped, the caption
  // follows it, the view redrawn 200 ms later.
  void MenuItemShowClick(QAction* item);
  void Timer1Timer();
  void pcDrawingsChange();

  // The footing model's current mark; none without a footing model.
  DodeDizuMemberClass* currentMark() const;
  bool initialize3DView() const { return p_Initialize3DView; }

  // Raised by a double click on either view; none by default.
  std::function<void(TFrameDodeDizuMemberDrawingEditor* sender)> p_OnDblClickPicture;

  QWidget* PanelDrawing = nullptr;
  QTabWidget* pcDrawings = nullptr;
  QWidget* ts2DDrawing = nullptr;
  QWidget* Panel2DDrawing = nullptr;
  TVeskPaintBoxView* pbMain = nullptr;
  TFrameVeskPaintBoxToolBar* FramePaintBoxToolBar = nullptr;
  QWidget* ts3DDrawing = nullptr;
  QWidget* Panel3DDrawing = nullptr;
  TFrameVeskOpenGLViewer* FrameOpenGLViewer = nullptr;
  QMenu* ppmOpenGL = nullptr;
  QAction* MenuItemShowGlobalCSystem = nullptr;
  QAction* MenuItemShowDimensions = nullptr;
  QAction* MenuItemShowBackground = nullptr;
  QTimer* Timer1 = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  DodeDizuModelClass* footModel() const;
  // The setting a switch of the 3D menu flips; none without settings.
  bool* SwitchFlag(const QAction* item) const;
  void RefreshMenuCaptions();
  void LayOut2DPanel();

  bool p_Initialize3DView = true;
  std::unique_ptr<DodeDizuMemberScene3D> p_Scene3D;
};
