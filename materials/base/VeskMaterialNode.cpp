/*
 * Holds one pickable point in nodeData, moves it in the section plane, draws it and saves it.
 * Coordinates are stored as float while the arithmetic runs in double, and both movements store
 * their results through the setters.
 */
#include "VeskMaterialNode.h"

#include <cmath>

#include "VeskDrawRoutines.h"
#include "VeskMaths.h"
#include "VeskPaintBox.h"

VESK_CLASS_IMPL(VeskMaterialNodeClass, VeskSelectableObjectClass)

VeskMaterialNodeClass::VeskMaterialNodeClass(VeskObjectClass* parent) : VeskSelectableObjectClass(parent) {}

void VeskMaterialNodeClass::setX(double value) {
  // Compares after narrowing to float; a double such as 0.1 would otherwise always differ from its
  // stored form.
  if (nodeData.Point.X != float(value)) nodeData.Point.X = float(value);
}

void VeskMaterialNodeClass::setY(double value) {
  if (nodeData.Point.Y != float(value)) nodeData.Point.Y = float(value);
}

void VeskMaterialNodeClass::setZ(double value) {
  if (nodeData.Point.Z != float(value)) nodeData.Point.Z = float(value);
}

void VeskMaterialNodeClass::Translate(const TPoint3D& p) {
  setX(double(X()) + p.X);
  setY(double(Y()) + p.Y);
  setZ(double(Z()) + p.Z);
}

void VeskMaterialNodeClass::RotateZ(double angle) {
  const double x = X(), y = Y();
  // Goes through radius and angle, both taken before setX overwrites the point. Turning (10, 0) by
  // 90 gives radius 10 and angle 90, so (0, 10).
  const double r = std::sqrt(x * x + y * y);
  const double a = AngleOfVector(y, x) + angle;
  setX(r * CosDeg(a));
  setY(r * SinDeg(a));
}

void VeskMaterialNodeClass::DrawTo(TVeskPaintBox& pb, const TVeskDrawSettings& settings,
                                   VeskObjectClass* selectedObject, VeskCADDataClass* cadData) {
  VeskSelectableObjectClass::DrawTo(pb, settings, selectedObject, cadData);
  TVeskCanvas& canvas = pb.canvas();
  const TVeskPen oldPen = canvas.pen();
  const TVeskBrush oldBrush = canvas.brush();
  VeskFaceClass circle(nullptr);
  // The pixel radius is converted to world units, so the dot keeps its screen size at any zoom.
  AddArcPointsToFace(circle, false, false, X(), Y(), 0, 360, pb.CanvasToWorldDistanceX(6), false, 10);
  DrawFaceOnPaintBox(pb, true, circle, number(), GetClickListIndex(), nullptr);
  TColor fill = clBlack;
  switch (nodeData.NodeState) {
    case nst_INode: fill = 0x0000FF; break;  // red
    case nst_JNode: fill = 0xFF0000; break;  // blue
    // Only a node without an end state shows selection; first and last nodes keep their colours.
    case nst_None: fill = selected() ? settings.SelectedColor : clBlack; break;
  }
  TVeskPen pen = oldPen;
  pen.Color = clWhite;
  canvas.setPen(pen);
  TVeskBrush brush = oldBrush;
  brush.Color = fill;
  brush.Style = bsSolid;
  canvas.setBrush(brush);
  QList<TPointF> points;
  for (const auto& p : circle.points()) points << TPointF{p->X(), p->Y()};
  pb.DPolygon(points);
  // Puts back the caller's brush and pen, as the canvas is shared with later drawing.
  canvas.setBrush(oldBrush);
  canvas.setPen(oldPen);
}

void VeskMaterialNodeClass::SaveIt(VeskMemoryStream& stream) {
  VeskSelectableObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, nodeData);
}

void VeskMaterialNodeClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskSelectableObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, nodeData, "VeskMaterialNodeClass");
}
