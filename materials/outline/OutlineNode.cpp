/*
 * Moves, draws and stores the corner points of a section outline. Coordinate changes go through
 * setX and setY, which mark the object as modified and ask for a recalculation and a redraw;
 * Translate relies on them. RestoreIt and RestoreAttribute write the coordinates straight into the
 * record instead, so loading them raises none of these flags here. Drawing leaves the disc and its
 * click area to DrawOutlineNodeDisc and then writes the number.
 */
#include "OutlineNode.h"

#include <cmath>

#include "VeskDrawRoutines.h"
#include "VeskPaintBox.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(OutlineNodeClass, VeskSelectableObjectClass)

OutlineNodeClass::OutlineNodeClass(VeskObjectClass* parent) : VeskSelectableObjectClass(parent) {}

// An unchanged value returns before the flags are set, so entering the same X again starts no
// recalculation.
void OutlineNodeClass::setX(std::int32_t value) {
  if (value == outlineNodeData.X) return;
  outlineNodeData.X = value;
  SetModified();
  SetToCalculate();
  SetToRedraw();
}

void OutlineNodeClass::setY(std::int32_t value) {
  if (value == outlineNodeData.Y) return;
  outlineNodeData.Y = value;
  SetModified();
  SetToCalculate();
  SetToRedraw();
}

// An offset of (0, 5) leaves X alone, and only setY raises the flags.
void OutlineNodeClass::Translate(const QPoint& offset) {
  setX(X() + offset.x());
  setY(Y() + offset.y());
}

void OutlineNodeClass::SaveIt(VeskMemoryStream& stream) {
  VeskSelectableObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, outlineNodeData);
}

void OutlineNodeClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskSelectableObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, outlineNodeData, "OutlineNodeClass");
}

void OutlineNodeClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskSelectableObjectClass::SaveXMLAttributes(attributes);
  attributes.AddInteger(QStringLiteral("SaveNumber"), saveNumber());
  attributes.AddInteger(QStringLiteral("X"), outlineNodeData.X);
  attributes.AddInteger(QStringLiteral("Y"), outlineNodeData.Y);
}

// The names must match those written by SaveXMLAttributes.
void OutlineNodeClass::RestoreAttribute(const QString& name, const QString& value) {
  // Matched exactly: these names are the file's own.
  if (name == u"SaveNumber")
    setSaveNumber(XMLTextToInteger(value));
  else if (name == u"X")
    outlineNodeData.X = XMLTextToInteger(value);
  else if (name == u"Y")
    outlineNodeData.Y = XMLTextToInteger(value);
  else
    VeskSelectableObjectClass::RestoreAttribute(name, value);
}

// ---------------------------------------------------------------------------
// Drawing

void DrawOutlineNodeDisc(TVeskPaintBox& pb, double x, double y, TColor fill, std::int32_t id, int listIndex) {
  TVeskCanvas& canvas = pb.canvas();
  const TVeskPen oldPen = canvas.pen();
  const TVeskBrush oldBrush = canvas.brush();
  VeskFaceClass circle(nullptr);
  // The radius is turned from pixels into a world length, so the disc keeps its screen size at any
  // zoom.
  AddArcPointsToFace(circle, false, false, x, y, 0, 360, pb.CanvasToWorldDistanceX(6), false, 10);
  // Takes the id and list index for clicks; the polygon below, through the same points, is then
  // painted over it.
  DrawFaceOnPaintBox(pb, true, circle, id, listIndex, nullptr);
  TVeskPen pen = oldPen;
  pen.Color = clWhite;
  canvas.setPen(pen);
  canvas.setBrush(TVeskBrush{fill, bsSolid});
  QList<TPointF> points;
  for (const auto& p : circle.points()) points << TPointF{p->X(), p->Y()};
  pb.DPolygon(points);
  canvas.setBrush(oldBrush);
  canvas.setPen(oldPen);
}

void OutlineNodeClass::DrawOutlineToPaintBox(TVeskPaintBox& pb, VeskObjectClass* /*selectedObject*/,
                                             const TVeskDrawSettings& settings) {
  // Clicks go by number(), while the text shows saveNumber().
  if (selected() || settings.ShowNode)
    DrawOutlineNodeDisc(pb, X(), Y(), selected() ? settings.SelectedColor : clBlack, number(), GetClickListIndex());
  if (settings.ShowNodeNumber) {
    const double u = -pb.CanvasToWorldDistanceY(std::round(settings.PixelsPerInch));
    pb.DTextOut(X() + 3 * u, Y() - 5 * u, QString::number(saveNumber()));
  }
}
