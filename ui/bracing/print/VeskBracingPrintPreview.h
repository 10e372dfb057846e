#pragma once
// "Floor data preview": a floor or plane layout rendered on its page at
// the screen's resolution, in a scroll box, rendered again after a resize.
#include <QDialog>
#include <QImage>
#include <QPoint>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>

class VeskBracingFloorDataClass;
class VeskBracingModelClass;
class VeskDrawingPlaneClass;
class VeskModelClass;
class VeskSystemDataClass;

// The page surface: the rendered page at its own size.
class TBracingPreviewPage : public QWidget {
  Q_OBJECT
 public:
  explicit TBracingPreviewPage(QWidget* parent) : QWidget(parent) {}
  void setPage(const QImage* page);
  QPoint cursorPoint;  // the last click on the page

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  const QImage* p_Page = nullptr;
};

class TFormVeskBracingPrintPreview : public QDialog {
  Q_OBJECT
 public:
  explicit TFormVeskBracingPrintPreview(QWidget* parent = nullptr);
  ~TFormVeskBracingPrintPreview() override;

  // The floor or the plane (one of them) of the model to preview.
  void setPrintItem(VeskBracingFloorDataClass* floor, VeskDrawingPlaneClass* plane);
  // Fills the controls: renders the page.
  void InitialiseData(VeskBracingModelClass* model, VeskModelClass* jobModel, VeskSystemDataClass* settings);
  void Render();
  const QImage& screenBitmap() const { return ScreenBitMap; }

  QScrollArea* sbMain = nullptr;
  TBracingPreviewPage* pbResults = nullptr;
  QPushButton* btnClose = nullptr;
  QPushButton* btnPrint = nullptr;
  QTimer* Timer1 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void done(int result) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  VeskBracingModelClass* p_Model = nullptr;
  VeskModelClass* p_JobModel = nullptr;
  VeskSystemDataClass* p_Settings = nullptr;
  VeskBracingFloorDataClass* p_Floor = nullptr;
  VeskDrawingPlaneClass* p_Plane = nullptr;
  QImage ScreenBitMap;
  bool SetScreen = true;
};
