/*
 * Keeps what visible items share: a cached local box, a transform relative to the group, a pen and
 * a border. A layout change only sets a dirty flag on the node and its enclosing groups; the next
 * GetBoundingBox asks CalcBoundingBox and stores the answer. Page positions come from chaining the
 * transforms from the outermost group down to the node. State is saved both as a binary stream and
 * as XML, with pen, border and transform as child objects, and RestoreObject puts such objects
 * back in their places.
 */
#include "ZuviVeduvSceneNode.h"

#include <algorithm>
#include <cmath>

#include "VeskTextUtils.h"
#include "VeskXMLWriter.h"
#include "VeskZEZStream.h"
#include "ZuviVeduvDeviceContext.h"
#include "ZuviVeduvMath.h"
#include "ZuviVeduvSceneDrawVisitor.h"
#include "ZuviVeduvSceneGroup.h"

VESK_CLASS_IMPL(ZuviVeduvSceneNodeBorderClass, VeskObjectClass)
VESK_CLASS_IMPL(ZuviVeduvSceneNodeClass, VeskObjectClass)
VESK_CLASS_IMPL(ZuviVeduvSceneDrawableClass, ZuviVeduvSceneNodeClass)

// ---------------------------------------------------------------------------

ZuviVeduvSceneNodeBorderClass::ZuviVeduvSceneNodeBorderClass(VeskObjectClass* parent)
    : VeskObjectClass(parent), p_Pen(ZuviVeduvPenClass::CreatePen(this, 0, 1)) {}

// The owner is marked modified only by a real change; a difference of up to 1e-6 does not count.
void ZuviVeduvSceneNodeBorderClass::setRadius(double value) {
  if (std::abs(value - borderData.Radius) <= 1e-6) return;
  borderData.Radius = value;
  SetModified();
}

void ZuviVeduvSceneNodeBorderClass::setRoundRect(bool value) {
  if (value == borderData.RoundRect) return;
  borderData.RoundRect = value;
  SetModified();
}

// The node leaves an unchanged border out of its XML, so 10 and false here must match the defaults
// in the save record and in SaveXMLAttributes. If they drifted apart, a skipped border would come
// back with other values.
bool ZuviVeduvSceneNodeBorderClass::hasChanged() const {
  return VeskObjectClass::hasChanged() || p_Pen->hasChanged() || std::abs(borderData.Radius - 10) > 1e-6 ||
         borderData.RoundRect;
}

// Draws from the origin of the caller's own space, so the node's transform must already be in
// effect on the device context.
void ZuviVeduvSceneNodeBorderClass::DrawBox(ZuviVeduvDeviceContextClass& dc, double width, double height) const {
  if (borderData.RoundRect)
    dc.DrawRoundRectangle(0, 0, width, height, borderData.Radius, *p_Pen);
  else
    dc.DrawRectangle(0, 0, width, height, *p_Pen);
}

// The pen goes before the base's objects; this order is part of the stream's layout.
void ZuviVeduvSceneNodeBorderClass::SaveItObjects(VeskMemoryStream& stream) {
  p_Pen->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

void ZuviVeduvSceneNodeBorderClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, borderData);
}

void ZuviVeduvSceneNodeBorderClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, borderData, "ZuviVeduvSceneNodeBorderClass");
}

void ZuviVeduvSceneNodeBorderClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  attributes.AddRealIfNot(QStringLiteral("Radius"), borderData.Radius, 10);
  attributes.AddBooleanIfNot(QStringLiteral("RoundRect"), borderData.RoundRect, false);
}

// Writes the pen even when it is unchanged, unlike the node, which skips its own pen in that case.
void ZuviVeduvSceneNodeBorderClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  p_Pen->SaveToXML(writer);
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

void ZuviVeduvSceneNodeBorderClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"Radius"))
    borderData.Radius = XMLTextToReal(value);
  else if (VeskSameText(name, u"RoundRect"))
    borderData.RoundRect = XMLTextToBoolean(value);
  else
    VeskObjectClass::RestoreAttribute(name, value);
}

// A restored pen replaces the one made by the constructor, which is freed. Null and other kinds go
// to the base, so p_Pen stays set.
void ZuviVeduvSceneNodeBorderClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child && child->IsA(ZuviVeduvPenClass::StaticClassInfo()))
    p_Pen = TakeAs<ZuviVeduvPenClass>(child);
  else
    VeskObjectClass::RestoreObject(std::move(child));
}

void ZuviVeduvSceneNodeBorderClass::FixUp() {
  VeskObjectClass::FixUp();
  p_Pen->FixUp();
}

// Goes through the setters, so a target that already has the same radius and rounding is not
// marked modified by them.
void ZuviVeduvSceneNodeBorderClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  if (auto* t = dynamic_cast<ZuviVeduvSceneNodeBorderClass*>(target)) {
    t->setRadius(borderData.Radius);
    t->setRoundRect(borderData.RoundRect);
    p_Pen->PastePropertiesTo(t->p_Pen.get(), true);
    t->p_Pen->setStyle(p_Pen->style());
  }
}

// ---------------------------------------------------------------------------

ZuviVeduvSceneNodeClass::ZuviVeduvSceneNodeClass(VeskObjectClass* parent)
    : VeskObjectClass(parent),
      p_Pen(ZuviVeduvPenClass::CreatePen(this, 0, 1)),
      p_Border(std::make_unique<ZuviVeduvSceneNodeBorderClass>(this)),
      // Without a parent, so that moving the node does not mark it modified.
      p_Transform(std::make_unique<ZuviVeduvMatrix32Class>(nullptr)) {}

// The group lists its children by plain pointer; without this call it would keep one to a freed
// node. The parent link is still readable here because the base class is destroyed after this
// body.
ZuviVeduvSceneNodeClass::~ZuviVeduvSceneNodeClass() {
  if (ZuviVeduvSceneGroupClass* g = group()) g->ForgetChild(this);
}

// Null when there is no parent or the parent is something other than a group, which is how the
// walks up the tree find their end.
ZuviVeduvSceneGroupClass* ZuviVeduvSceneNodeClass::group() const {
  return dynamic_cast<ZuviVeduvSceneGroupClass*>(parent());
}

// The flag is cleared before the calculation, so a call that comes back to this node meanwhile
// gets the stored box instead of recursing. A false answer from CalcBoundingBox stores the empty
// box. While the flag is clear, the stored box is returned as it is, even one that came from a
// file.
ZEZRect ZuviVeduvSceneNodeClass::GetBoundingBox() {
  if (nodeData.BoundsDirty) {
    nodeData.BoundsDirty = false;
    ZEZRect box = boundingBox();
    setBoundingBox(CalcBoundingBox(box) ? box : EmptyCCRect());
  }
  return boundingBox();
}

bool ZuviVeduvSceneNodeClass::CalcBoundingBox(ZEZRect& /*box*/) { return false; }

// All four corners are needed because a rotation can make any of them the extreme one. A box 4
// wide and 2 high, turned by 90 degrees, comes out 2 wide and 4 high.
void ZuviVeduvSceneNodeClass::GetTransformedBoundingBox(ZEZRect& box) {
  const ZEZRect local = GetBoundingBox();
  if (!IsValidCCRect(local)) return;
  const double xs[4] = {local.X, local.X + local.Width, local.X + local.Width, local.X};
  const double ys[4] = {local.Y, local.Y, local.Y + local.Height, local.Y + local.Height};
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  for (int i = 0; i < 4; ++i) {
    double x = xs[i], y = ys[i];
    p_Transform->TransformPoint(x, y);
    // The first corner seeds the limits. Starting from the zeros above would stretch a box
    // spanning 10 to 14 down to 0.
    if (i == 0) {
      minX = maxX = x;
      minY = maxY = y;
    } else {
      minX = std::min(minX, x), maxX = std::max(maxX, x);
      minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
  }
  box = ZEZRect{minX, minY, maxX - minX, maxY - minY};
}

// Recurses to the outermost group, which assigns its matrix, and each level on the way back
// prepends its own so that it acts on a point first. What the caller passed in is overwritten.
// With a group moved by (10, 0) and a node in it by (5, 0), the node's origin lands at (15, 0).
void ZuviVeduvSceneNodeClass::GetLocalToWorld(ZuviVeduvMatrix32Class& transform) const {
  if (ZuviVeduvSceneGroupClass* g = group()) {
    g->GetLocalToWorld(transform);
    transform.Multiply(*p_Transform, mot_Prepend);
  } else {
    transform.AssignMatrix(*p_Transform);
  }
}

// A group's box depends on its children, so the mark climbs to every enclosing group; it stops at
// the first parent that is no group. Nothing is calculated here, so several changes in a row cost
// one calculation at the next GetBoundingBox.
void ZuviVeduvSceneNodeClass::InvalidateLayout() {
  nodeData.BoundsDirty = true;
  for (ZuviVeduvSceneGroupClass* g = group(); g; g = g->group()) g->nodeData.BoundsDirty = true;
}

// The matrix takes radians: 90 degrees becomes about 1.5708.
void ZuviVeduvSceneNodeClass::UpdateRotationAngle(double degrees) {
  p_Transform->Rotate(degrees * M_PI / 180.0);
  InvalidateLayout();
}

void ZuviVeduvSceneNodeClass::Accept(ZuviVeduvSceneNodeVisitorClass& visitor) { visitor.Apply(this); }

// Derived classes call this first and then read their own fields, since the transform and the box
// lead each node's data in the file.
void ZuviVeduvSceneNodeClass::Read(ZEZReader& reader) {
  p_Transform->Read(reader);
  ZEZRect box;
  ReadCCRect(reader, box);
  setBoundingBox(box);
}

void ZuviVeduvSceneNodeClass::setShowBorder(bool value) {
  if (value == nodeData.ShowBorder) return;
  nodeData.ShowBorder = value;
  SetModified();
}

// Pen, border, transform, then the base's objects: changing the order changes the stream.
void ZuviVeduvSceneNodeClass::SaveItObjects(VeskMemoryStream& stream) {
  p_Pen->SaveIt(stream);
  p_Border->SaveIt(stream);
  p_Transform->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

void ZuviVeduvSceneNodeClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, nodeData);
}

void ZuviVeduvSceneNodeClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, nodeData, "ZuviVeduvSceneNodeClass");
}

void ZuviVeduvSceneNodeClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  // Writes the cached box as it stands; saving does not trigger a calculation.
  attributes.Add(QStringLiteral("BoundingBox"), FourRealsToStr(boundingBox()));
  attributes.AddBooleanIfNot(QStringLiteral("ShowBorder"), nodeData.ShowBorder, false);
}

// A pen or border left out here comes back as the constructor made it. The transform is always
// written.
void ZuviVeduvSceneNodeClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  if (p_Pen->hasChanged()) p_Pen->SaveToXML(writer);
  if (p_Border->hasChanged()) p_Border->SaveToXML(writer);
  p_Transform->SaveToXML(writer);
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

void ZuviVeduvSceneNodeClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"BoundingBox"))
    setBoundingBox(ParseFourReals(value));
  else if (VeskSameText(name, u"ShowBorder"))
    nodeData.ShowBorder = XMLTextToBoolean(value);
  else
    VeskObjectClass::RestoreAttribute(name, value);
}

// Each object replaces the constructor's one and is tied to this node, since it was created
// elsewhere. The transform is the exception: it gets no parent, as in the constructor, so moving a
// loaded node does not mark it modified either.
void ZuviVeduvSceneNodeClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (!child) return;
  if (child->IsA(ZuviVeduvPenClass::StaticClassInfo())) {
    p_Pen = TakeAs<ZuviVeduvPenClass>(child);
    p_Pen->setParent(this);
  } else if (child->IsA(ZuviVeduvSceneNodeBorderClass::StaticClassInfo())) {
    p_Border = TakeAs<ZuviVeduvSceneNodeBorderClass>(child);
    p_Border->setParent(this);
  } else if (child->IsA(ZuviVeduvMatrix32Class::StaticClassInfo())) {
    p_Transform = TakeAs<ZuviVeduvMatrix32Class>(child);
    p_Transform->setParent(nullptr);
  } else {
    VeskObjectClass::RestoreObject(std::move(child));
  }
}

void ZuviVeduvSceneNodeClass::FixUp() {
  VeskObjectClass::FixUp();
  p_Transform->FixUp();
  p_Pen->FixUp();
  p_Border->FixUp();
}

// A target that is no scene node gets only the base's properties. The box is copied as cached,
// without its dirty flag, so a target already marked dirty still calculates its own.
void ZuviVeduvSceneNodeClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<ZuviVeduvSceneNodeClass*>(target);
  if (!t) return;
  t->nodeData.Row = nodeData.Row;
  t->nodeData.Column = nodeData.Column;
  t->setBoundingBox(boundingBox());
  t->setShowBorder(nodeData.ShowBorder);
  t->setDrawBoundingBox(nodeData.DrawBoundingBox);
  p_Pen->PastePropertiesTo(t->p_Pen.get(), true);
  t->p_Pen->setStyle(p_Pen->style());
  p_Border->PastePropertiesTo(t->p_Border.get(), true);
  p_Transform->PastePropertiesTo(t->p_Transform.get(), true);
}

// Same text as the base's version, but here the argument is a drawable pointer, so overload
// resolution can choose another Apply. Removing it would send drawables down the plain node path.
void ZuviVeduvSceneDrawableClass::Accept(ZuviVeduvSceneNodeVisitorClass& visitor) { visitor.Apply(this); }
