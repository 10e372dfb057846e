/*
 * Draws the plain shapes of a page: rectangles, an outline rectangle that a page can switch on or
 * off, and lines through a list of points. Each shape keeps its geometry in its own space, reports
 * it through CalcBoundingBox and draws with the node's pen. The setters and point edits mark the
 * layout dirty, while loading fills the fields directly. Read takes values from the file strictly
 * in sequence, so its statements must keep their order.
 */
#include "ZuviVeduvSceneRectangle.h"

#include <algorithm>
#include <cmath>

#include "VeskXMLWriter.h"
#include "VeskZEZStream.h"
#include "ZuviVeduvDeviceContext.h"
#include "ZuviVeduvKeepModified.h"

VESK_CLASS_IMPL(ZuviVeduvSceneRectangleClass, ZuviVeduvSceneDrawableClass)
VESK_CLASS_IMPL(ZuviVeduvSceneBorderRectangleClass, ZuviVeduvSceneRectangleClass)
VESK_CLASS_IMPL(ZuviVeduvSceneLineClass, ZuviVeduvSceneDrawableClass)

void ZuviVeduvSceneRectangleClass::setWidth(double value) {
  // Differences of up to 1e-6 count as equal and keep the cached boxes valid.
  if (std::abs(value - rectData.Width) <= 1e-6) return;
  rectData.Width = value;
  InvalidateLayout();
}

void ZuviVeduvSceneRectangleClass::setHeight(double value) {
  if (std::abs(value - rectData.Height) <= 1e-6) return;
  rectData.Height = value;
  InvalidateLayout();
}

// The pen's width is not counted, so a thick outline can reach beyond this box.
bool ZuviVeduvSceneRectangleClass::CalcBoundingBox(ZEZRect& box) {
  box = ZEZRect{0, 0, rectData.Width, rectData.Height};
  return true;
}

void ZuviVeduvSceneRectangleClass::Draw(ZuviVeduvDeviceContextClass& dc) {
  if (rectData.RoundRect)
    dc.DrawRoundRectangle(0, 0, rectData.Width, rectData.Height, rectData.Radius, pen());
  else
    dc.DrawRectangle(0, 0, rectData.Width, rectData.Height, pen());
}

// The pen lies between the radius and the size in the file; moving its line would make each later
// value read from the wrong place.
void ZuviVeduvSceneRectangleClass::Read(ZEZReader& reader) {
  ZuviVeduvSceneDrawableClass::Read(reader);
  rectData.RoundRect = reader.ReadBoolean();
  rectData.Radius = reader.ReadFloat();
  pen().Read(reader);
  rectData.Width = reader.ReadFloat();
  rectData.Height = reader.ReadFloat();
}

void ZuviVeduvSceneRectangleClass::SaveIt(VeskMemoryStream& stream) {
  ZuviVeduvSceneDrawableClass::SaveIt(stream);
  WriteSaveRecord(stream, rectData);
}

void ZuviVeduvSceneRectangleClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  ZuviVeduvSceneDrawableClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, rectData, "ZuviVeduvSceneRectangleClass");
}

// All four are written even at their defaults, unlike the border's radius and rounding.
void ZuviVeduvSceneRectangleClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  ZuviVeduvSceneDrawableClass::SaveXMLAttributes(attributes);
  attributes.AddReal(QStringLiteral("Radius"), rectData.Radius);
  attributes.AddReal(QStringLiteral("Width"), rectData.Width);
  attributes.AddReal(QStringLiteral("Height"), rectData.Height);
  attributes.AddBoolean(QStringLiteral("RoundRect"), rectData.RoundRect);
}

// Fields are set without marking the layout dirty; names not matched here, BoundingBox among them,
// are left to the base classes.
void ZuviVeduvSceneRectangleClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"Radius"))
    rectData.Radius = XMLTextToReal(value);
  else if (VeskSameText(name, u"Width"))
    rectData.Width = XMLTextToReal(value);
  else if (VeskSameText(name, u"Height"))
    rectData.Height = XMLTextToReal(value);
  else if (VeskSameText(name, u"RoundRect"))
    rectData.RoundRect = XMLTextToBoolean(value);
  else
    ZuviVeduvSceneDrawableClass::RestoreAttribute(name, value);
}

// The size goes through the setters, so the target's box and those of its groups are recalculated
// when it differs.
void ZuviVeduvSceneRectangleClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  ZuviVeduvSceneDrawableClass::PastePropertiesTo(target, copyName);
  if (auto* t = dynamic_cast<ZuviVeduvSceneRectangleClass*>(target)) {
    t->setRadius(rectData.Radius);
    t->setWidth(rectData.Width);
    t->setHeight(rectData.Height);
    t->setRoundRect(rectData.RoundRect);
  }
}

// ---------------------------------------------------------------------------

ZuviVeduvSceneBorderRectangleClass::ZuviVeduvSceneBorderRectangleClass(VeskObjectClass* parent)
    : ZuviVeduvSceneRectangleClass(parent) {
  // Lives to the end of the constructor and so spans the three pen changes below.
  ZuviVeduvKeepModified keep(*this);
  pen().setColor(0xFF0000);
  pen().setWidth(2);
  pen().setStyle(psDash);
}

// Looks up the parents for the nearest page that can say whether outlines show; that page decides
// alone, even if another lies further up. With no such page nothing is drawn.
void ZuviVeduvSceneBorderRectangleClass::Draw(ZuviVeduvDeviceContextClass& dc) {
  for (VeskObjectClass* p = parent(); p; p = p->parent())
    if (auto* page = dynamic_cast<IZuviVeduvBorderPage*>(p)) {
      if (page->ShowsBorderOutline()) ZuviVeduvSceneRectangleClass::Draw(dc);
      return;
    }
}

// ---------------------------------------------------------------------------

void ZuviVeduvSceneLineClass::CreateLists() {
  ZuviVeduvSceneDrawableClass::CreateLists();
  p_PointList.Clear();
}

// The list owns the point, so the returned pointer is good only until the points are cleared.
// Coordinates are narrowed to float, which keeps about seven significant digits.
PlanePointClass* ZuviVeduvSceneLineClass::CreateAndAddPoint(double x, double y) {
  auto* point = p_PointList.Add(std::make_unique<PlanePointClass>(this));
  point->setPoint(TPointF{float(x), float(y)});
  InvalidateLayout();
  return point;
}

void ZuviVeduvSceneLineClass::ClearPoints() {
  p_PointList.Clear();
  InvalidateLayout();
}

// The box need not start at the origin: points (10, 20) and (4, 50) give X 4, Y 20, width 6,
// height 30. Without points it returns false and the box becomes empty.
bool ZuviVeduvSceneLineClass::CalcBoundingBox(ZEZRect& box) {
  if (p_PointList.isEmpty()) return false;
  // The list counts from 1. Starting from the first point keeps 0 out of the limits.
  float minX = p_PointList.GetItem(1)->X(), maxX = minX, minY = p_PointList.GetItem(1)->Y(), maxY = minY;
  for (const auto& p : p_PointList) {
    minX = std::min(minX, p->X()), maxX = std::max(maxX, p->X());
    minY = std::min(minY, p->Y()), maxY = std::max(maxY, p->Y());
  }
  // Widened before subtracting, so the difference is not rounded to float again.
  box = ZEZRect{minX, minY, double(maxX) - minX, double(maxY) - minY};
  return true;
}

void ZuviVeduvSceneLineClass::Draw(ZuviVeduvDeviceContextClass& dc) {
  for (int i = 1; i < p_PointList.count(); ++i) {
    const PlanePointClass* a = p_PointList.GetItem(i);
    const PlanePointClass* b = p_PointList.GetItem(i + 1);
    dc.DrawLine(a->X(), a->Y(), b->X(), b->Y(), pen());
  }
}

void ZuviVeduvSceneLineClass::Read(ZEZReader& reader) {
  ZuviVeduvSceneDrawableClass::Read(reader);
  const std::int32_t n = reader.ReadInteger();
  p_PointList.Clear();
  // Runs through n itself, so a stored 2 reads three points and a stored 0 reads one. Each point
  // added marks the layout dirty, so the box read by the base gives way to one calculated from the
  // points.
  for (std::int32_t i = 0; i <= n; ++i) {
    // Read in a statement of its own, because C++ does not fix the order in which two arguments of
    // one call are evaluated, and x comes first in the file.
    const double x = reader.ReadFloat();
    CreateAndAddPoint(x, reader.ReadFloat());
  }
  pen().Read(reader);
}

// Points go ahead of the pen, border and transform, in list order, which is the order the line is
// drawn in.
void ZuviVeduvSceneLineClass::SaveItObjects(VeskMemoryStream& stream) {
  for (const auto& p : p_PointList) p->SaveIt(stream);
  ZuviVeduvSceneDrawableClass::SaveItObjects(stream);
}

void ZuviVeduvSceneLineClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  for (const auto& p : p_PointList) p->SaveToXML(writer);
  ZuviVeduvSceneDrawableClass::SaveXMLObjects(writer, progress);
}

// Points are appended in the order they arrive, so the line keeps its course. The layout is not
// marked dirty, and the restored box stays in use.
void ZuviVeduvSceneLineClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child && child->IsA(PlanePointClass::StaticClassInfo())) {
    auto p = TakeAs<PlanePointClass>(child);
    p->setParent(this);
    p_PointList.Add(std::move(p));
  } else {
    ZuviVeduvSceneDrawableClass::RestoreObject(std::move(child));
  }
}

void ZuviVeduvSceneLineClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  ZuviVeduvSceneDrawableClass::PastePropertiesTo(target, copyName);
  if (auto* t = dynamic_cast<ZuviVeduvSceneLineClass*>(target)) {
    // Clears first, so pasting replaces the target's points instead of extending them. The target
    // makes its own point objects and shares none with this line.
    t->ClearPoints();
    for (const auto& p : p_PointList) t->CreateAndAddPoint(p->X(), p->Y());
  }
}
