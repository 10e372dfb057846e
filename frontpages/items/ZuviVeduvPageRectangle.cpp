/*
 * Implements the line, the rectangle and the bordered rectangle on top of their scene nodes. The
 * line is edited through two end points, paired by index with its two handles, while the
 * rectangles take their resizing from the common rectangle class. Points and sizes are kept in
 * local space, and hits are measured there after transforming the position.
 */
#include "ZuviVeduvPageRectangle.h"

#include <algorithm>
#include <cmath>

#include "VeskZEZStream.h"
#include "ZuviVeduvMath.h"
#include "VeskMaths.h"

VESK_CLASS_IMPL(ZuviVeduvPageLineClass, ZuviVeduvPageItemClass)
VESK_CLASS_IMPL(ZuviVeduvPageRectangleClass, ZuviVeduvPageCommonRectangleClass)
VESK_CLASS_IMPL(ZuviVeduvPageBorderRectangleClass, ZuviVeduvPageRectangleClass)

ZuviVeduvPageLineClass::ZuviVeduvPageLineClass(VeskObjectClass* parent) : ZuviVeduvPageItemClass(parent) {
  SetNode(std::make_unique<ZuviVeduvSceneLineClass>(this));
  CreateHandles();
}

void ZuviVeduvPageLineClass::CreateHandles() {
  // Both handles share one type, so their order counts: handle 1 follows point 1 and handle 2
  // follows point 2.
  AddHandle(ht_Move);
  AddHandle(ht_Move);
}

void ZuviVeduvPageLineClass::UpdateHandles() {
  for (int i = 1; i <= 2; ++i) {
    ZuviVeduvPageItemHandleClass* h = GetHandle(i);
    const PlanePointClass* p = line()->GetPoint(i);
    // The handles exist before InitNewObject or Read has added points, so either side may be
    // missing.
    if (h && p) h->setWorldPos(TransformLocalToWorld(p->point()));
  }
}

void ZuviVeduvPageLineClass::DoMove(const TPointF& worldPos, TShiftState shift, ZuviVeduvPageItemHandleClass* handle) {
  const int which = handle == GetHandle(1) ? 1 : handle == GetHandle(2) ? 2 : 0;
  PlanePointClass* moved = which ? line()->GetPoint(which) : nullptr;
  // 3 - which gives the opposite end: 2 for 1, and 1 for 2.
  PlanePointClass* other = which ? line()->GetPoint(3 - which) : nullptr;
  if (!handle || !moved) {
    ZuviVeduvPageItemClass::DoMove(worldPos, shift, nullptr);
    SetModified();
    return;
  }
  TPointF p = TransformWorldToLocal(worldPos);
  if ((shift & ssShift) && other) {
    const TPointF d{p.X - other->X(), p.Y - other->Y()};
    // Shift locks the line to the local axis it is nearer to. An offset of 8, 3 from the other end
    // becomes 8, 0, and a tie goes to the vertical.
    if (std::abs(d.Y) >= std::abs(d.X))
      p.X = other->X();
    else
      p.Y = other->Y();
  }
  moved->setPoint(p);
  // The point was changed directly, so the line must be told that its layout no longer holds.
  line()->InvalidateLayout();
  UpdateHandles();
  SetModified();
}

void ZuviVeduvPageLineClass::InitNewObject(const TPointF& position) {
  line()->Translate(position.X, position.Y);
  // Both ends start at the local origin, giving a line of no length at the given position.
  line()->CreateAndAddPoint(0, 0);
  line()->CreateAndAddPoint(0, 0);
  UpdateHandles();
}

double ZuviVeduvPageLineClass::DistSqToPoint(const TPointF& position) {
  const PlanePointClass* a = line()->GetPoint(1);
  const PlanePointClass* b = line()->GetPoint(2);
  // A line with fewer than two points cannot be hit.
  if (!a || !b) return -1;
  return DistSqPointToSegment(TransformWorldToLocal(position), a->point(), b->point());
}

void ZuviVeduvPageLineClass::Read(ZEZReader& reader) {
  ZuviVeduvPageItemClass::Read(reader);
  const std::int32_t n = reader.ReadInteger();
  line()->ClearPoints();
  for (std::int32_t i = 0; i < n; ++i) {
    // Read into a local first, because C++ does not fix the order in which arguments are evaluated
    // and x comes before y in the stream.
    const double x = reader.ReadFloat();
    line()->CreateAndAddPoint(x, reader.ReadFloat());
  }
  line()->pen().setColor(reader.readTColor());
  // The width is optional in the stream and is read just when a real number follows.
  if (NextIsFloat(reader)) line()->pen().setWidth(RoundToInt32(reader.ReadFloat()));
  UpdateHandles();
}

// ---------------------------------------------------------------------------

ZuviVeduvPageRectangleClass::ZuviVeduvPageRectangleClass(VeskObjectClass* parent)
    : ZuviVeduvPageCommonRectangleClass(parent) {
  auto rect = std::make_unique<ZuviVeduvSceneRectangleClass>(this);
  rect->setWidth(10);
  rect->setHeight(10);
  SetNode(std::move(rect));
  CreateHandles();
}

ZEZRect ZuviVeduvPageRectangleClass::GetLocalBounds() {
  return ZEZRect{0, 0, rectangle()->width(), rectangle()->height()};
}

void ZuviVeduvPageRectangleClass::SetBounds(double x, double y, double width, double height) {
  rectangle()->Translate(x, y);
  rectangle()->setWidth(width);
  rectangle()->setHeight(height);
}

// Measures to the outline and not to the area. The centre of a 20 by 10 rectangle is 5 from the
// nearest edge and gives 25, not 0.
double ZuviVeduvPageRectangleClass::DistSqToPoint(const TPointF& position) {
  const TPointF p = TransformWorldToLocal(position);
  const float w = float(rectangle()->width()), h = float(rectangle()->height());
  const TPointF c[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
  double best = -1;
  for (int i = 0; i < 4; ++i) {
    // The remainder joins the last corner back to the first, closing the outline.
    const double d = DistSqPointToSegment(p, c[i], c[(i + 1) % 4]);
    if (best < 0 || d < best) best = d;
  }
  return best;
}

void ZuviVeduvPageRectangleClass::Read(ZEZReader& reader) {
  ZuviVeduvPageItemClass::Read(reader);
  // The values carry no names, so these reads must keep the stream's order.
  rectangle()->pen().setWidth(RoundToInt32(reader.ReadFloat()));
  rectangle()->pen().setColor(reader.readTColor());
  rectangle()->setRadius(reader.ReadFloat());
  rectangle()->setRoundRect(reader.ReadBoolean());
  const double w = reader.ReadFloat();
  rectangle()->setWidth(w);
  rectangle()->setHeight(reader.ReadFloat());
  UpdateHandles();
}

ZuviVeduvPageBorderRectangleClass::ZuviVeduvPageBorderRectangleClass(VeskObjectClass* parent)
    : ZuviVeduvPageRectangleClass(parent) {
  auto rect = std::make_unique<ZuviVeduvSceneBorderRectangleClass>(this);
  rect->setWidth(10);
  rect->setHeight(10);
  // Replaces the plain rectangle node made by the base constructor. The handles made there remain,
  // so they are not created again.
  SetNode(std::move(rect));
}
