#pragma once
// "Measure distance": where the first two selected points of the plan lie
// on a drawing plane, and their offsets and distance there, in whole
// millimetres. Changes nothing.
#include <QDialog>
#include <QPointF>

#include "VeskObjectLink.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class VeskBracingModelClass;
class VeskDrawingPlaneClass;

// The first two selected points in the plan's order, on the plane (its
// normal's component dropped); measured is false with fewer than two.
struct VeskPlanMeasurement {
  bool measured = false;
  int first = -1, second = -1;
  QPointF a, b;
  double xOffset = 0, yOffset = 0, distance = 0;
};
VeskPlanMeasurement MeasureSelectedPoints(const VeskBracingModelClass& model, VeskDrawingPlaneClass* plane);

class TFormVeskBracingMeasureDistanceViewer : public QDialog {
  Q_OBJECT
 public:
  explicit TFormVeskBracingMeasureDistanceViewer(QWidget* parent = nullptr);

  void setBracingModel(VeskBracingModelClass* model) { p_Model = model; }
  void setDrawingPlane(VeskDrawingPlaneClass* plane) { p_Plane = plane; }
  // The values of the model and plane of now.
  void ShowMeasurement();

  QGroupBox* gbFirst = nullptr;
  QGroupBox* gbSecond = nullptr;
  QLineEdit* ebX1 = nullptr;
  QLineEdit* ebY1 = nullptr;
  QLineEdit* ebX2 = nullptr;
  QLineEdit* ebY2 = nullptr;
  QLineEdit* ebXOffset = nullptr;
  QLineEdit* ebYOffset = nullptr;
  QLineEdit* ebDistance = nullptr;
  QPushButton* btnClose = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  VeskBracingModelClass* p_Model = nullptr;
  VeskObjectLink<VeskDrawingPlaneClass> p_Plane;
};
