#pragma once
// The 3D view that module windows and dialogs embed to show one drawable
// object: the view with its orientation cross, the 3D toolbar, a selection
// window for picture export, "Save Picture..." and a solid/outline switch
// bound to the user's settings.
#include <QFrame>

#include <functional>
#include <memory>

#include "VeskDrawingToolbars.h"
#include "VeskObject.h"
#include "VeskOpenGL.h"

class QMenu;
class QRadioButton;
class QToolButton;
class TFrameVeskOrientationOpenGL;
class TVeskOpenGLWidget;
class TVeskSelectionBevel;
class VeskSystemDataClass;

class TFrameVeskOpenGLViewer : public QFrame {
  Q_OBJECT
 public:
  explicit TFrameVeskOpenGLViewer(QWidget* owner = nullptr);
  ~TFrameVeskOpenGLViewer() override;

  // ---- properties ----
  VeskObjectClass* drawingObject() const { return p_DrawingObject; }
  void setDrawingObject(VeskObjectClass* value);
  VeskSystemDataClass* veskSystemData() const { return p_VeskSystemData; }
  void setVeskSystemData(VeskSystemDataClass* value);
  bool outlineModel() const { return p_OutlineModel; }
  void setOutlineModel(bool value) { p_OutlineModel = value; }
  std::function<void(TFrameVeskOpenGLViewer* sender)> onDblClickPicture;
  MoveModeType cameraMoveType() const;
  void setCameraMoveType(MoveModeType value);
  void setListedOpenGLModes(OpenGLModeTypes modes);
  TVeskOpenGL& openGLControl();

  // ---- controls ----
  TVeskOpenGLWidget* oglMain() const { return p_OglMain; }
  TVeskSelectionBevel* cbvSelectWindow() const { return p_CbvSelectWindow; }
  TFrameVeskOrientationOpenGL* FrameOrientationOpenGLControl() const { return p_FrameOrientation; }
  QWidget* PanelSavePicture() const { return p_PanelSavePicture; }
  QToolButton* btnPicture() const { return p_BtnPicture; }
  TFrameVeskOpenGLToolBar* FrameOpenGLToolBar() const { return p_FrameToolBar; }
  QWidget* PanelModel() const { return p_PanelModel; }
  QRadioButton* rbSolidModel() const { return p_RbSolidModel; }
  QRadioButton* rbOutlineModel() const { return p_RbOutlineModel; }

  // ---- operations ----
  void DoOnShow();
  void RefreshBackgroundColour();
  // Fits the camera to the object (afresh when initialize) unless an eye
  // point was just given, then repaints.
  void Refresh3DView(bool initialize);
  // The same camera relation to the object as the other view has; the next
  // Refresh3DView leaves it in place.
  void SetEyePoint(const TVeskOpenGL& otherView);
  void DoOnFontChanged();
  void SetOpenGLPopUpMenu(QMenu* menu);
  void ResetOpenGLMainMode();
  void SelectOpenGLMainWindow();
  void ChangeOpenGLMainMode();
  void FitViewToObject();
  void UpdateViewToObject();
  double objectDiagonal() const { return p_Diagonal; }
  bool eyePointSet() const { return p_EyePointSet; }

  // "Save Picture...": asks for the file name, then SavePictureToFile.
  void btnPictureClick();
  // Writes the picture of the view, or of the selection window when it is
  // shown, to the file; the format follows the extension. False when there
  // is nothing to draw, no picture could be taken or the file could not be
  // written.
  bool SavePictureToFile(const QString& fileName);

  void oglMainMakeModel(int mode, int& listStart, int& numberOfLists);
  void oglMainDblClick();
  void rbSolidModelClick();
  void FrameResize();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  bool Drawable() const { return p_DrawingObject != nullptr; }
  void UpdateActions();
  void ShowToolPanels();
  QColor ViewBackground() const;

  VeskObjectClass* p_DrawingObject = nullptr;        // not owned
  VeskSystemDataClass* p_VeskSystemData = nullptr;   // not owned
  bool p_OutlineModel = false;
  bool p_EyePointSet = false;
  double p_Diagonal = 0.0;
  QMenu* p_PopupMenu = nullptr;  // not owned

  TVeskOpenGLWidget* p_OglMain = nullptr;
  TVeskSelectionBevel* p_CbvSelectWindow = nullptr;
  TFrameVeskOrientationOpenGL* p_FrameOrientation = nullptr;
  QWidget* p_PanelSavePicture = nullptr;
  QToolButton* p_BtnPicture = nullptr;
  TFrameVeskOpenGLToolBar* p_FrameToolBar = nullptr;
  QWidget* p_PanelModel = nullptr;
  QRadioButton* p_RbSolidModel = nullptr;
  QRadioButton* p_RbOutlineModel = nullptr;
  std::unique_ptr<IVeskOpenGLToolBarView> p_ToolBarView;
};
