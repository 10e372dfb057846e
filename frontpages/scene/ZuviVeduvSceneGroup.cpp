/*
 * Keeps an ordered list of child nodes and each child's parent link in step with it. The list
 * itself only refers to nodes; those built by Read are also owned by the group through
 * p_ReadChildren. Bounds are combined from the children.
 */
#include "ZuviVeduvSceneGroup.h"

#include <algorithm>

#include "VeskMessageDialogs.h"
#include "VeskZEZStream.h"
#include "ZuviVeduvMath.h"
#include "ZuviVeduvSceneDrawVisitor.h"

VESK_CLASS_IMPL(ZuviVeduvSceneGroupClass, ZuviVeduvSceneNodeClass)

QString InvalidObjectReferencedMessage(const QString& detail) {
  return QStringLiteral("Invalid object referenced in file. ") + detail;
}

ZuviVeduvSceneGroupClass::ZuviVeduvSceneGroupClass(VeskObjectClass* parent) : ZuviVeduvSceneNodeClass(parent) {}

ZuviVeduvSceneGroupClass::~ZuviVeduvSceneGroupClass() {
  // Links are cut before p_ReadChildren frees its nodes, so none of them is destroyed while
  // pointing at this group. Nodes owned elsewhere live on without a parent.
  for (ZuviVeduvSceneNodeClass* c : p_Children)
    if (c->parent() == this) c->setParent(nullptr);
  p_Children.clear();
  p_ReadChildren.clear();
}

void ZuviVeduvSceneGroupClass::CreateLists() {
  ZuviVeduvSceneNodeClass::CreateLists();
  p_Children.clear();
}

bool ZuviVeduvSceneGroupClass::HasChild(const ZuviVeduvSceneNodeClass* child) const {
  return std::find(p_Children.begin(), p_Children.end(), child) != p_Children.end();
}

void ZuviVeduvSceneGroupClass::AddChild(ZuviVeduvSceneNodeClass* child) {
  // Null, the group itself and a node already listed are ignored, so a child never stands in the
  // list twice.
  if (!child || child == this || HasChild(child)) return;
  if (ZuviVeduvSceneGroupClass* old = child->group()) old->ForgetChild(child);
  p_Children.push_back(child);
  child->setParent(this);
  InvalidateLayout();
}

void ZuviVeduvSceneGroupClass::RemoveChild(ZuviVeduvSceneNodeClass* child) {
  if (!child || !HasChild(child)) return;
  child->setParent(nullptr);
  ForgetChild(child);
  InvalidateLayout();
}

void ZuviVeduvSceneGroupClass::ForgetChild(ZuviVeduvSceneNodeClass* child) {
  p_Children.erase(std::remove(p_Children.begin(), p_Children.end(), child), p_Children.end());
}

// The first place is the back, as the draw visitor paints it first. From a, b, c, moving c to the
// back gives c, a, b; moving a to the front instead gives b, c, a.
void ZuviVeduvSceneGroupClass::MoveToBack(ZuviVeduvSceneNodeClass* child) {
  auto it = std::find(p_Children.begin(), p_Children.end(), child);
  if (it == p_Children.end() || it == p_Children.begin()) return;
  p_Children.erase(it);
  p_Children.insert(p_Children.begin(), child);
}

void ZuviVeduvSceneGroupClass::MoveToFront(ZuviVeduvSceneNodeClass* child) {
  auto it = std::find(p_Children.begin(), p_Children.end(), child);
  if (it == p_Children.end()) return;
  p_Children.erase(it);
  p_Children.push_back(child);
}

ZuviVeduvSceneNodeClass* ZuviVeduvSceneGroupClass::GetChild(int i) const {
  return i >= 1 && i <= numberOfChildren() ? p_Children[std::size_t(i - 1)] : nullptr;
}

bool ZuviVeduvSceneGroupClass::CalcBoundingBox(ZEZRect& box) {
  // An empty group returns false and leaves box untouched.
  if (p_Children.empty()) return false;
  box = EmptyCCRect();
  for (ZuviVeduvSceneNodeClass* c : p_Children) {
    ZEZRect childBox = EmptyCCRect();
    c->GetTransformedBoundingBox(childBox);
    UnionCCRect(box, box, childBox);
  }
  return true;
}

void ZuviVeduvSceneGroupClass::Accept(ZuviVeduvSceneNodeVisitorClass& visitor) { visitor.Apply(this); }

void ZuviVeduvSceneGroupClass::Read(ZEZReader& reader) {
  ZuviVeduvSceneNodeClass::Read(reader);
  ClearChildrenList();
  const std::int32_t count = reader.ReadInteger();
  for (std::int32_t i = 0; i < count; ++i) {
    const QString className = reader.ReadString();
    // The stored name picks the class: only scene nodes may stand here.
    const VeskClassInfo* info = VeskObjectClass::GetClassReferenceByName(className);
    // Refuses an unknown name, a class that is no scene node and one that cannot be created.
    // Reading stops there because the length of the refused object is not known, so the next child
    // cannot be found; children read earlier stay.
    if (!info || !info->InheritsFrom(ZuviVeduvSceneNodeClass::StaticClassInfo()) || !info->create) {
      ShowMessageDialog(nullptr, nullptr, InvalidObjectReferencedMessage(className));
      break;
    }
    auto object = VeskObjectClass::CreateInstance(*info, nullptr);
    auto node = TakeAs<ZuviVeduvSceneNodeClass>(object);
    node->Read(reader);  // a failing child is freed with its pointer
    // Added only after its Read succeeded, and before the move below, which empties node but
    // leaves the object at the same address.
    AddChild(node.get());
    p_ReadChildren.push_back(std::move(node));
  }
}
