#pragma once
// The drawing area of the CAD file editor: a CAD drawing or a picture,
// zoomed about the centre and panned with the mouse, on a white or black
// background, with an optional grid over the picture.
#include <QImage>
#include <QList>
#include <QPointF>
#include <QWidget>

#include "VeskCADData.h"

class TVeskCADNavigator : public QWidget {
  Q_OBJECT
 public:
  explicit TVeskCADNavigator(QWidget* parent = nullptr);

  // One of the two, or none; the caller keeps it while it is shown.
  void setImage(TVeskCADImage* image);
  void setPicture(const QImage& picture);
  void Clear();
  bool isEmpty() const { return !p_Image && p_Picture.isNull(); }
  TVeskCADImage* image() const { return p_Image; }
  const QImage& picture() const { return p_Picture; }
  // The size of what is shown: drawing units, or pixels of a picture.
  QSizeF contentSize() const;

  double scale() const { return p_Scale; }
  void setScale(double scale);  // 1: fitted to the window
  void ZoomIn() { setScale(p_Scale * 2); }
  void ZoomOut() { setScale(p_Scale * 0.5); }
  void ZoomPrevious();
  void Fit();

  TVeskCADRenderOptions options;
  QColor background = Qt::white;
  bool grid = false;
  int columns = 20;
  // The rectangle the picture fills on the widget.
  QRectF pictureRect() const;

 signals:
  void cursorMoved(const QPointF& drawingPoint);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  TVeskCADImage* p_Image = nullptr;
  QImage p_Picture;
  double p_Scale = 1;
  QPointF p_Pan;
  QList<QPair<double, QPointF>> p_Previous;
  QPoint p_LastMouse;
};
