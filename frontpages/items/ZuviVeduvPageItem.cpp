/*
 * Gives page items their common behaviour: an owned scene node, a list of handles, moving,
 * rotation, saving and restoring. Positions pass between world and local space through the node's
 * matrix, and the rectangle class turns a dragged handle into new bounds with it. Handles hold
 * world positions computed earlier, so code that changes the node or the bounds has to call
 * UpdateHandles afterwards. Restoring fills itemData first, and FixUp later carries the
 * design-view flag over to the node.
 */
#include "ZuviVeduvPageItem.h"

#include <algorithm>
#include <cmath>

#include "VeskXMLWriter.h"
#include "VeskZEZStream.h"
#include "ZuviVeduvMath.h"
#include "ZuviVeduvPageItemVisitor.h"
#include "ZuviVeduvSceneGroup.h"

VESK_CLASS_IMPL(ZuviVeduvPageItemHandleClass, VeskObjectClass)
VESK_CLASS_IMPL(ZuviVeduvPageItemClass, VeskObjectClass)
VESK_ABSTRACT_CLASS_IMPL(ZuviVeduvPageCommonRectangleClass, ZuviVeduvPageItemClass)

IZuviVeduvPageContext* FindPageContext(const VeskObjectClass* object) {
  // The search starts at the parent, so an object that is itself a context does not find itself.
  // The nearest context above wins, and a null object gives null.
  for (VeskObjectClass* p = object ? object->parent() : nullptr; p; p = p->parent())
    if (auto* context = dynamic_cast<IZuviVeduvPageContext*>(p)) return context;
  return nullptr;
}

bool NextIsFloat(ZEZReader& reader) { return reader.NextValue() == vaExtended; }

namespace {
// One value per thread, so pages read on different threads do not disturb each other's version.
thread_local int t_PageLayoutReadVersion = 0;
}
int PageLayoutReadVersion() { return t_PageLayoutReadVersion; }
// Keeps the earlier version and puts it back on destruction, so readers may nest: with version 2
// inside version 3, the value returns to 3 when the inner one ends.
ZuviVeduvPageLayoutReadVersion::ZuviVeduvPageLayoutReadVersion(int version) : p_Was(t_PageLayoutReadVersion) {
  t_PageLayoutReadVersion = version;
}
ZuviVeduvPageLayoutReadVersion::~ZuviVeduvPageLayoutReadVersion() { t_PageLayoutReadVersion = p_Was; }

std::unique_ptr<ZuviVeduvPageItemHandleClass> ZuviVeduvPageItemHandleClass::CreateHandle(HandleTypeSet type) {
  auto handle = std::make_unique<ZuviVeduvPageItemHandleClass>(nullptr);
  handle->p_Type = type;
  return handle;
}

// ---------------------------------------------------------------------------

ZuviVeduvPageItemClass::ZuviVeduvPageItemClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  // A plain node, so that the item has one from the start; derived constructors replace it with
  // their own kind through SetNode.
  p_SceneNode = std::make_unique<ZuviVeduvSceneNodeClass>(this);
}

ZuviVeduvPageItemClass::~ZuviVeduvPageItemClass() {
  p_HandleList.Clear();
  p_SceneNode.reset();
}

// Takes ownership of the new node, which must not be null, and gives it the old node's place in a
// scene group if there was one.
void ZuviVeduvPageItemClass::SetNode(std::unique_ptr<ZuviVeduvSceneNodeClass> node) {
  ZuviVeduvSceneGroupClass* group = p_SceneNode ? p_SceneNode->group() : nullptr;
  // The group refers to the node by plain pointer, so the old node has to leave before the
  // assignment below destroys it.
  if (group) group->RemoveChild(p_SceneNode.get());
  p_SceneNode = std::move(node);
  p_SceneNode->setParent(this);
  if (group) group->AddChild(p_SceneNode.get());
}

bool ZuviVeduvPageItemClass::AcceptsNode(const ZuviVeduvSceneNodeClass& node) const {
  // The current node sets the kind: its own class or one derived from it is accepted.
  return p_SceneNode && node.IsA(p_SceneNode->ClassInfo());
}

void ZuviVeduvPageItemClass::CreateLists() {
  VeskObjectClass::CreateLists();
  // The constructors of the derived items have already added handles, so without clearing there
  // would be two sets.
  p_HandleList.Clear();
  CreateHandles();
}

ZuviVeduvPageItemHandleClass* ZuviVeduvPageItemClass::AddHandle(HandleTypeSet type) {
  return p_HandleList.Add(ZuviVeduvPageItemHandleClass::CreateHandle(type));
}

void ZuviVeduvPageItemClass::RemoveHandle(ZuviVeduvPageItemHandleClass* handle) { p_HandleList.Remove(handle); }

ZuviVeduvPageItemHandleClass* ZuviVeduvPageItemClass::GetHandleByType(HandleTypeSet type) const {
  // Returns the first match. Items with several handles of one type, such as the line with two of
  // ht_Move, must tell them apart by index.
  for (const auto& h : p_HandleList)
    if (h->handleType() == type) return h.get();
  return nullptr;
}

TPointF ZuviVeduvPageItemClass::TransformLocalToWorld(const TPointF& in) const {
  // The matrix is fetched anew at each call, so the result follows the node's present place,
  // including the groups above it.
  ZuviVeduvMatrix32Class m(nullptr);
  p_SceneNode->GetLocalToWorld(m);
  double x = in.X, y = in.Y;
  m.TransformPoint(x, y);
  return TPointF{float(x), float(y)};
}

TPointF ZuviVeduvPageItemClass::TransformWorldToLocal(const TPointF& in) const {
  ZuviVeduvMatrix32Class m(nullptr);
  p_SceneNode->GetLocalToWorld(m);
  double x = in.X, y = in.Y;
  m.InvTransformPoint(x, y);
  return TPointF{float(x), float(y)};
}

void ZuviVeduvPageItemClass::Setowner(QObject* value) { p_Owner = value; }

void ZuviVeduvPageItemClass::Accept(ZuviVeduvPageItemVisitorClass& visitor) { visitor.Apply(this); }

void ZuviVeduvPageItemClass::DoMove(const TPointF& worldPos, TShiftState /*shift*/,
                                    ZuviVeduvPageItemHandleClass* handle) {
  // The base class can move an item just as a whole. Derived classes that resize by handle
  // override this and pass null when they want a plain move.
  if (handle) return;
  p_SceneNode->SetTranslate(worldPos.X, worldPos.Y);
  UpdateHandles();
  SetModified();
}

void ZuviVeduvPageItemClass::Read(ZEZReader& reader) {
  p_SceneNode->transform().Read(reader);
  // Stored only: the matrix read above already holds the turn.
  if (NextIsFloat(reader)) itemData.RotationAngle = reader.ReadFloat();
}

void ZuviVeduvPageItemClass::setRotationAngle(double value) {
  if (value == itemData.RotationAngle) return;
  // The node is turned by the difference, because its transform already holds the old angle: going
  // from 30 to 45 passes 15.
  p_SceneNode->UpdateRotationAngle(value - itemData.RotationAngle);
  itemData.RotationAngle = value;
  UpdateHandles();
  SetModified();
}

void ZuviVeduvPageItemClass::setShowFieldName(bool value) {
  // The node's flag and the content are refreshed even when the value is the same, while
  // ShowFieldNameChanged runs just on a real change.
  p_SceneNode->setDrawBoundingBox(value);
  if (value != itemData.ShowFieldName) {
    itemData.ShowFieldName = value;
    ShowFieldNameChanged();
  }
  RefreshContent();
}

ZuviVeduvPageVariableClass* ZuviVeduvPageItemClass::rootVariable() const {
  IZuviVeduvPageContext* context = FindPageContext(this);
  return context ? context->rootVariable() : nullptr;
}

void ZuviVeduvPageItemClass::SaveItObjects(VeskMemoryStream& stream) {
  p_SceneNode->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

void ZuviVeduvPageItemClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, itemData);
}

void ZuviVeduvPageItemClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  // Fills the fields without touching the node; FixUp brings the node into line with
  // ShowFieldName.
  ReadSaveRecord(stream, itemData, "ZuviVeduvPageItemClass");
}

void ZuviVeduvPageItemClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  // An angle within 1e-6 of zero is left out, and a missing attribute leaves the field at its
  // default of 0.
  if (std::abs(itemData.RotationAngle) > 1e-6) attributes.AddReal(QStringLiteral("RotationAngle"), itemData.RotationAngle);
  attributes.AddBooleanIfNot(QStringLiteral("ShowFieldName"), itemData.ShowFieldName, false);
}

void ZuviVeduvPageItemClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  p_SceneNode->SaveToXML(writer);
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

void ZuviVeduvPageItemClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"RotationAngle"))
    itemData.RotationAngle = XMLTextToReal(value);
  else if (VeskSameText(name, u"ShowFieldName"))
    itemData.ShowFieldName = XMLTextToBoolean(value);
  else
    VeskObjectClass::RestoreAttribute(name, value);
}

void ZuviVeduvPageItemClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // Only a node of the item's own kind takes the place of its node: a file
  // that gives a text item a picture node would break what the item expects.
  if (child && child->IsA(ZuviVeduvSceneNodeClass::StaticClassInfo()) &&
      AcceptsNode(static_cast<const ZuviVeduvSceneNodeClass&>(*child)))
    SetNode(TakeAs<ZuviVeduvSceneNodeClass>(child));
  else
    VeskObjectClass::RestoreObject(std::move(child));
}

void ZuviVeduvPageItemClass::FixUp() {
  VeskObjectClass::FixUp();
  // The flag was restored straight into itemData, so the node has to be told before its own FixUp
  // and before the content is refreshed.
  p_SceneNode->setDrawBoundingBox(itemData.ShowFieldName);
  p_SceneNode->FixUp();
  RefreshContent();
}

void ZuviVeduvPageItemClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<ZuviVeduvPageItemClass*>(target);
  // A target that is no page item gets the base class properties and nothing more.
  if (!t) return;
  t->setRotationAngle(itemData.RotationAngle);
  t->setShowFieldName(itemData.ShowFieldName);
  p_SceneNode->PastePropertiesTo(t->p_SceneNode.get(), copyName);
}

// ---------------------------------------------------------------------------

void ZuviVeduvPageCommonRectangleClass::CreateHandles() {
  for (HandleTypeSet t : {ht_TopLeft, ht_Top, ht_TopRight, ht_Left, ht_Right, ht_BottomLeft, ht_Bottom, ht_BottomRight})
    AddHandle(t);
}

// Each place is transformed on its own, so the handles stay on the corners and edge middles of a
// turned rectangle. Handle types the item does not have are skipped.
void ZuviVeduvPageCommonRectangleClass::UpdateHandles() {
  if (!node()) return;
  const ZEZRect b = GetLocalBounds();
  const double x = b.X, y = b.Y, w = b.Width, h = b.Height;
  const struct {
    HandleTypeSet type;
    double x, y;
  } places[] = {{ht_TopLeft, x, y},          {ht_Top, x + w / 2, y},         {ht_TopRight, x + w, y},
                {ht_Left, x, y + h / 2},      {ht_Right, x + w, y + h / 2},   {ht_BottomLeft, x, y + h},
                {ht_Bottom, x + w / 2, y + h}, {ht_BottomRight, x + w, y + h}};
  for (const auto& p : places)
    if (ZuviVeduvPageItemHandleClass* handle = GetHandleByType(p.type))
      handle->setWorldPos(TransformLocalToWorld(TPointF{float(p.x), float(p.y)}));
}

void ZuviVeduvPageCommonRectangleClass::DoMove(const TPointF& worldPos, TShiftState shift,
                                               ZuviVeduvPageItemHandleClass* handle) {
  const HandleTypeSet type = handle ? handle->handleType() : ht_Move;
  if (!handle || type == ht_Move) {
    // Null is passed on purpose, since the base class ignores a move that comes with a handle.
    ZuviVeduvPageItemClass::DoMove(worldPos, shift, nullptr);
    return;
  }
  // The drag is worked out in local space, where the rectangle's sides lie along the axes even
  // when the item is turned.
  const TPointF local = TransformWorldToLocal(worldPos);
  const ZEZRect b = GetLocalBounds();
  // The edges a handle does not touch keep their values. On a 20 by 10 box, ht_Left dragged to
  // local x 30 gives left 30 and right 20, which becomes x 20 and width 10.
  double left = b.X, top = b.Y, right = b.X + b.Width, bottom = b.Y + b.Height;
  switch (type) {
    case ht_TopLeft: left = local.X, top = local.Y; break;
    case ht_Top: top = local.Y; break;
    case ht_TopRight: right = local.X, top = local.Y; break;
    case ht_Right: right = local.X; break;
    case ht_BottomRight: right = local.X, bottom = local.Y; break;
    case ht_Bottom: bottom = local.Y; break;
    case ht_BottomLeft: left = local.X, bottom = local.Y; break;
    case ht_Left: left = local.X; break;
    default: break;
  }
  // Dragging an edge past the opposite one flips the rectangle.
  SetBounds(std::min(left, right), std::min(top, bottom), std::abs(right - left), std::abs(bottom - top));
  // The SetBounds overrides for pictures and rectangles leave the handles alone, so they are
  // refreshed after it.
  UpdateHandles();
  SetModified();
}

void ZuviVeduvPageCommonRectangleClass::InitNewObject(const TPointF& position) {
  // Starts at 10 by 10; GetNewObjectDefaultHandle names the bottom right handle for sizing it
  // further.
  SetBounds(position.X, position.Y, 10, 10);
  UpdateHandles();
}

double ZuviVeduvPageCommonRectangleClass::DistSqToPoint(const TPointF& position) {
  return DistSqPointToRect(TransformWorldToLocal(position), GetLocalBounds());
}
