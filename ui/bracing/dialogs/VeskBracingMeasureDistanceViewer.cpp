/*
 * Measures between two selected nodes in the axes of a drawing plane and shows the result in
 * read-only boxes. MeasureSelectedPoints does the arithmetic and needs no dialog; ShowMeasurement
 * calls it and writes the boxes. The dialog keeps no copy of the numbers: they are taken on each
 * show event, so the model and plane have to be set before it is shown, or ShowMeasurement called
 * again after a change.
 */
#include "VeskBracingMeasureDistanceViewer.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

#include "VeskBracingModel.h"
#include "VeskDraftNode.h"
#include "VeskDrawingPlane.h"
#include "VeskMessageForm.h"
#include "VeskPlanPointGroups.h"

VeskPlanMeasurement MeasureSelectedPoints(const VeskBracingModelClass& model, VeskDrawingPlaneClass* plane) {
  VeskPlanMeasurement r;
  std::vector<int> picked;
  // Nodes are numbered from 1, and the search stops at the second selected one: with nodes 3, 7
  // and 9 selected, 3 and 7 are measured and 9 is ignored.
  for (int i = 1; i <= model.numberOfNodes() && picked.size() < 2; ++i)
    if (model.GetNode(i)->selected()) picked.push_back(i);
  if (picked.size() < 2 || !plane) return r;
  const TPointF a = plane->GlobalToLocal(model.GetNode(picked[0])->point());
  const TPointF b = plane->GlobalToLocal(model.GetNode(picked[1])->point());
  r.measured = true;
  r.first = picked[0];
  r.second = picked[1];
  r.a = QPointF(a.X, a.Y);
  r.b = QPointF(b.X, b.Y);
  r.xOffset = std::fabs(r.a.x() - r.b.x());
  r.yOffset = std::fabs(r.a.y() - r.b.y());
  // Local points (1000, 2000) and (4000, 6000) give offsets 3000 and 4000 and the distance 5000.
  // The offsets carry no sign, so the order of the two nodes does not change them.
  r.distance = std::hypot(r.xOffset, r.yOffset);
  return r;
}

namespace {

// Adding 0.0 turns the negative zero that rounding makes of, say, -0.4 into plain zero, so the box
// reads "0" and not "-0".
QString RoundedMillimetres(double value) { return QString::number(std::round(value) + 0.0, 'f', 0); }

}  // namespace

TFormVeskBracingMeasureDistanceViewer::TFormVeskBracingMeasureDistanceViewer(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FormVeskBracingMeasureDistanceViewer"));
  setWindowTitle(QStringLiteral("Measure distance"));
  // A fixed border and only the system menu.
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  auto* v = new QVBoxLayout(this);
  AddPlanPointGroups(this, v, QStringLiteral(" Current position "), QStringLiteral("X (mm)"), QStringLiteral("Y (mm)"),
                     {gbFirst, gbSecond, ebX1, ebY1, ebX2, ebY2});
  auto* result = new QFormLayout;
  ebXOffset = ReadOnlyNumberBox(this, "ebXOffset");
  ebYOffset = ReadOnlyNumberBox(this, "ebYOffset");
  ebDistance = ReadOnlyNumberBox(this, "ebDistance");
  result->addRow(QStringLiteral("X offset (mm)"), ebXOffset);
  result->addRow(QStringLiteral("Y offset (mm)"), ebYOffset);
  result->addRow(QStringLiteral("Distance (mm)"), ebDistance);
  v->addLayout(result);
  btnClose = new QPushButton(QStringLiteral("&Close"), this);
  btnClose->setObjectName(QStringLiteral("btnClose"));
  btnClose->setDefault(true);
  connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btnClose);
  v->addLayout(buttons);
}

void TFormVeskBracingMeasureDistanceViewer::ShowMeasurement() {
  const VeskPlanMeasurement m =
      p_Model ? MeasureSelectedPoints(*p_Model, p_Plane.get()) : VeskPlanMeasurement{};
  // Fewer than two points: nothing measured, nothing shown as a length.
  gbFirst->setTitle(m.measured ? QStringLiteral(" Node %1 ").arg(m.first) : QStringLiteral(" Current position "));
  gbSecond->setTitle(m.measured ? QStringLiteral(" Node %1 ").arg(m.second) : QStringLiteral(" Current position "));
  // Each value is rounded on its own, so the boxes may differ by a millimetre: offsets of 10.4 and
  // 10.4 show as 10 and 10, their distance of 14.7 as 15.
  const auto show = [&](QLineEdit* e, double value) { e->setText(m.measured ? RoundedMillimetres(value) : QString()); };
  show(ebX1, m.a.x());
  show(ebY1, m.a.y());
  show(ebX2, m.b.x());
  show(ebY2, m.b.y());
  show(ebXOffset, m.xOffset);
  show(ebYOffset, m.yOffset);
  show(ebDistance, m.distance);
}

void TFormVeskBracingMeasureDistanceViewer::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  PlaceFormOnMainMonitor(this, VeskMainWindow(), 4, Qt::WindowNoState, parentWidget());
  ShowMeasurement();
}
