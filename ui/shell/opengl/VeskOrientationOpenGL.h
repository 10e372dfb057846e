#pragma once
// The small axis cross beside a 3D view that shows which way its camera
// looks: three arrows, X red, Y blue, Z teal, with their letters.
#include <QFrame>

#include <memory>

#include "VeskObject.h"
#include "VeskSelectableObject.h"

class TVeskOpenGL;
class TVeskOpenGLWidget;
class VeskSolidLineClass;
class VeskSystemDataClass;

class TFrameVeskOrientationOpenGL : public QFrame {
  Q_OBJECT
 public:
  explicit TFrameVeskOrientationOpenGL(QWidget* owner = nullptr);
  ~TFrameVeskOrientationOpenGL() override;

  VeskSystemDataClass* veskSystemData() const { return p_VeskSystemData; }
  void setVeskSystemData(VeskSystemDataClass* value) { p_VeskSystemData = value; }
  TColor backgroundColour() const { return p_BackgroundColour; }
  void setBackgroundColour(TColor value);
  bool reset() const { return p_Reset; }
  void setReset(bool value);

  TVeskOpenGLWidget* GL3DOrientationWidget() const { return p_Widget; }
  TVeskOpenGL& GL3DOrientation();
  VeskSolidLineClass& arrowX() const { return *p_ArrowX; }
  VeskSolidLineClass& arrowY() const { return *p_ArrowY; }
  VeskSolidLineClass& arrowZ() const { return *p_ArrowZ; }

  // Turns the cross camera like the main camera: view point at the origin,
  // eye 6 units away in the main camera's direction from view point to eye.
  void UpdateCameraParameters(const TVeskOpenGL& mainView);
  void GL3DOrientationMakeModel(int mode, int& listStart, int& numberOfLists);

 private:
  VeskSystemDataClass* p_VeskSystemData = nullptr;  // not owned
  TColor p_BackgroundColour = 0;
  bool p_Reset = false;
  TVeskOpenGLWidget* p_Widget = nullptr;
  std::unique_ptr<VeskSolidLineClass> p_ArrowX, p_ArrowY, p_ArrowZ;
};
