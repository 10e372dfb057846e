#pragma once
// The drawing area of the CAD file editor: a CAD drawing or a picture,
// zoomed about the centre and panned with the mouse (or, with the orbit on,
// a drawing turned in space by it), on a white or black background, with an
// optional grid over the picture and the drawing's axes in a corner.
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
  // The same in plan, as pictures and prints draw it.
  QSizeF planSize() const;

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
  // The orbit: a drag turns the drawing instead of moving it. Switched off,
  // the view is the plan again.
  bool orbit() const { return p_Orbit; }
  void setOrbit(bool on);
  // The direction the drawing is seen from; the plan unless orbited.
  const TVeskCADView& view() const { return p_View; }
  void setView(const TVeskCADView& view);
  // The drawing's x, y and z axes in the lower left corner, as the view
  // turns them.
  bool axes = false;
  // Where the axes start and how long each is drawn, in widget pixels.
  static constexpr int kAxesLength = 40;
  QPoint axesOrigin() const { return QPoint(kAxesLength + 16, height() - kAxesLength - 16); }
  // The rectangle the picture fills on the widget.
  QRectF pictureRect() const;

 signals:
  void cursorMoved(const QPointF& drawingPoint);
  void viewTurned();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void PaintAxes(QPainter& painter) const;
  void wheelEvent(QWheelEvent* event) override;

 private:
  TVeskCADImage* p_Image = nullptr;
  QImage p_Picture;
  double p_Scale = 1;
  QPointF p_Pan;
  bool p_Orbit = false;
  TVeskCADView p_View;
  QList<QPair<double, QPointF>> p_Previous;
  QPoint p_LastMouse;
};
