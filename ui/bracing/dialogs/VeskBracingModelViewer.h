#pragma once
// "Model viewer": the plan in 3D beside the bracing window, modeless. It
// opens where and as large as it was closed, and tells its owner when it
// closes itself.
#include <QWidget>

#include <functional>

class QCloseEvent;
class TFrameVeskOpenGLViewer;
class VeskBracingModelClass;
class VeskSystemDataClass;

class TFormVeskBracingModelViewer : public QWidget {
  Q_OBJECT
 public:
  explicit TFormVeskBracingModelViewer(QWidget* owner = nullptr);
  ~TFormVeskBracingModelViewer() override;

  VeskBracingModelClass* veskBracingModel() const { return p_Model; }
  void setVeskBracingModel(VeskBracingModelClass* model);
  VeskSystemDataClass* veskSystemData() const { return p_Settings; }
  void setVeskSystemData(VeskSystemDataClass* settings);
  std::function<void(TFormVeskBracingModelViewer* sender)> onFormClose;

  // The model drawn again; the camera fits it on the first display only.
  void RefreshDrawings();
  // The window's place and size into the bracing settings.
  void SaveFormProperties();

  TFrameVeskOpenGLViewer* FrameOpenGLViewer = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  VeskBracingModelClass* p_Model = nullptr;
  VeskSystemDataClass* p_Settings = nullptr;
  bool p_FirstDisplay = true;
};
