#pragma once
// A small floating window showing the picture of the running module's
// current mark, stretched to the window, with its path in a status bar. It
// stays square, and keeps its place and size per module.
#include <QImage>
#include <QLabel>
#include <QStatusBar>

#include "VeskBaseEmptyEditor.h"

class VeskLastScreenPositionClass;
class VeskMemberClass;

// The picture of a mark as stored in the job: a relative path is taken in
// the job's folder. Only a raster picture ReadRasterPicture takes is read
// (never a device, a FIFO, a folder or an SVG picture), refusing pictures
// needing more than allocationLimitMB to hold; anything else gives no
// picture.
QImage ReadMemberPicture(const QString& storedPath, const QString& jobFolder, int allocationLimitMB = 128);

class TVeskMemberPictureSurface : public QWidget {
  Q_OBJECT
 public:
  using QWidget::QWidget;
  QImage picture;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

class TFormVeskMemberBitmapViewer : public TFormVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFormVeskMemberBitmapViewer(QWidget* parent = nullptr);

  TVeskMemberPictureSurface* pbMemberBitmap = nullptr;
  QStatusBar* sbFileName = nullptr;
  QLabel* lbFileName = nullptr;
  // Where relative picture paths are found; the settings' last data folder
  // when empty.
  QString jobFolder;

  Q_INVOKABLE void RefreshData();
  Q_INVOKABLE void SaveFormProperties();
  // The running module's position record, none for a module without one.
  VeskLastScreenPositionClass* positionRecord() const;

 signals:
  void onFormClose(QWidget* sender);

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  VeskMemberClass* currentMember() const;
  bool p_Squaring = false;
};
