#pragma once
// Small frames that windows embed next to their drawing surfaces: one steers
// the zoom and pan of a 2D paint box, the other chooses the mouse mode and
// the zoom of a 3D view.
#include <QFrame>

#include <cstdint>
#include <functional>

class QAction;
class QMenu;
class QToolButton;
class TVeskPaintBox;

class TFrameVeskPaintBoxToolBar : public QFrame {
  Q_OBJECT
 public:
  explicit TFrameVeskPaintBoxToolBar(QWidget* owner = nullptr);

  TVeskPaintBox* paintBox() const { return p_PaintBox; }
  void setPaintBox(TVeskPaintBox* value) { p_PaintBox = value; }
  std::function<void(TFrameVeskPaintBoxToolBar* sender)> onResetMode;

  QToolButton* btnZoomIn() const { return p_BtnZoomIn; }
  QToolButton* btnZoomOut() const { return p_BtnZoomOut; }
  QToolButton* btnRestore() const { return p_BtnRestore; }
  QToolButton* btnSelect() const { return p_BtnSelect; }

  // Each of these leaves the zoom-window mode first.
  void ZoomIn();
  void ZoomOut();
  void StopZoom();
  void MoveLeft();
  void MoveRight();
  void MoveTop();
  void MoveBottom();
  void StopMove();
  void btnRestoreClick();
  void btnSelectClick();
  // When "Zoom Select" is down: back to the search state and the button up.
  void CancelZoomSelect();

 private:
  TVeskPaintBox* p_PaintBox = nullptr;  // not owned
  QToolButton* p_BtnZoomIn = nullptr;
  QToolButton* p_BtnZoomOut = nullptr;
  QToolButton* p_BtnRestore = nullptr;
  QToolButton* p_BtnSelect = nullptr;
};

// The modes a 3D toolbar can offer; the order is the bit order of a set.
enum OpenGLModeType : std::uint8_t {
  mt_Select,
  mt_Spin,
  mt_InOut,
  mt_InOutFast,
  mt_Translate,
  mt_Reset,
  mt_SelectWindow,
};
using OpenGLModeTypes = std::uint8_t;
inline constexpr int NumberOfOpenGLModeTypes = 7;
constexpr OpenGLModeTypes OpenGLModeBit(OpenGLModeType mode) { return OpenGLModeTypes(1u << mode); }

// The camera move modes the toolbar sets.
enum class VeskToolBarMoveMode : std::uint8_t { None, Spin, InOut };

// What the 3D toolbar needs of the view it steers.
class IVeskOpenGLToolBarView {
 public:
  virtual ~IVeskOpenGLToolBarView() = default;
  virtual void setCameraMoveMode(VeskToolBarMoveMode mode) = 0;
  virtual double cameraDistance() const = 0;
  virtual void setCameraDistance(double distance) = 0;
  virtual void RepaintView() = 0;
};

class TFrameVeskOpenGLToolBar : public QFrame {
  Q_OBJECT
 public:
  static constexpr int ButtonSize = 24;

  explicit TFrameVeskOpenGLToolBar(QWidget* owner = nullptr);

  IVeskOpenGLToolBarView* openGLControl() const { return p_OpenGLControl; }
  void setOpenGLControl(IVeskOpenGLToolBarView* value) { p_OpenGLControl = value; }
  // Each button visible when its mode is in the set; the frame is 24 pixels
  // wide per mode.
  void setListedOpenGLModes(OpenGLModeTypes modes);

  QWidget* tbMain() const { return p_TbMain; }
  QToolButton* button(OpenGLModeType mode) const { return p_Buttons[mode]; }
  QAction* ActionSelect = nullptr;
  QAction* ActionRotate = nullptr;
  QAction* ActionInOut = nullptr;
  QAction* ActionTranslate = nullptr;
  QAction* ActionReset = nullptr;         // handled by the embedding frame
  QAction* ActionSelectWindow = nullptr;  // handled by the embedding frame
  QMenu* ppmZoomInOut() const { return p_PpmZoomInOut; }

  void ActionSelectExecute();
  void ActionRotateExecute();
  void ActionInOutExecute();
  // Shows the zoom menu at the mouse position.
  void btnInOutFastClick();
  // Camera distance x (1 + tag / 100), then a repaint.
  void SubMenuItemZoomClick(int tag);
  void DoOnShow();

 private:
  IVeskOpenGLToolBarView* p_OpenGLControl = nullptr;  // not owned
  QWidget* p_TbMain = nullptr;
  QToolButton* p_Buttons[NumberOfOpenGLModeTypes] = {};
  QMenu* p_PpmZoomInOut = nullptr;
};
