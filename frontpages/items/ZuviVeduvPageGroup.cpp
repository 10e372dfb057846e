/*
 * Keeps the child items of a page group in two places at once: the owning list p_ChildrenList and
 * the scene group that draws their nodes. Adding, removing and reordering change both, so that
 * they hold the same children in the same order. Children come in through AddChild, or through
 * RestoreObject, which fills only the list and needs a later FixUp to connect the nodes. Searches,
 * image handling and saving run through the list and reach nested groups by recursion.
 */
#include "ZuviVeduvPageGroup.h"

#include "VeskMessageDialogs.h"
#include "VeskZEZStream.h"
#include "ZuviVeduvKeepModified.h"
#include "ZuviVeduvPageItemVisitor.h"

VESK_CLASS_IMPL(ZuviVeduvPageGroupClass, ZuviVeduvPageCommonRectangleClass)
VESK_CLASS_IMPL(ZuviVeduvPageLayerClass, ZuviVeduvPageGroupClass)

const VeskClassInfo* LegacyPageItemClass(const QString& name) {
  // The comparison uses the name passed in, not the replaced one, so a name is translated at most
  // once; a name not in the table is looked up as it stands.
  static const struct {
    const char* old;
    const char* now;
  } renames[] = {{"ZEZEditFormLayer", "ZuviVeduvPageLayerClass"},  {"ZEZEditFormLine", "ZuviVeduvPageLineClass"},
                 {"ZEZEditFormGroup", "ZuviVeduvPageGroupClass"},  {"ZEZEditFormImage", "ZuviVeduvPageImageClass"},
                 {"ZEZEditFormReportTable", "ZuviVeduvPageTableClass"}, {"ZEZEditFormField", "ZuviVeduvPageTextClass"},
                 {"ZEZEditFormRect", "ZuviVeduvPageRectangleClass"}};
  QString className = name;
  for (const auto& r : renames)
    if (VeskSameText(name, QString::fromLatin1(r.old))) className = QString::fromLatin1(r.now);
  const VeskClassInfo* info = VeskObjectClass::GetClassReferenceByName(className);
  // Callers create an object from the result and take it as a page item, so a class that cannot be
  // created or is no page item gives null.
  if (!info || !info->create || !info->InheritsFrom(ZuviVeduvPageItemClass::StaticClassInfo())) return nullptr;
  return info;
}

ZuviVeduvPageGroupClass::ZuviVeduvPageGroupClass(VeskObjectClass* parent) : ZuviVeduvPageCommonRectangleClass(parent) {
  // The scene group must exist before the rest of the class uses groupNode().
  SetNode(std::make_unique<ZuviVeduvSceneGroupClass>(this));
  CreateHandles();
}

ZuviVeduvPageGroupClass::~ZuviVeduvPageGroupClass() {
  // The scene group lets go of the child nodes before the children they come from are destroyed.
  groupNode()->ClearChildrenList();
  p_ChildrenList.Clear();
}

void ZuviVeduvPageGroupClass::CreateLists() {
  ZuviVeduvPageCommonRectangleClass::CreateLists();
  // The node is tested because the lists can be set up while there is no scene group yet.
  if (node()) groupNode()->ClearChildrenList();
  p_ChildrenList.Clear();
}

// Ownership is released here and taken up again by the list in the other overload.
void ZuviVeduvPageGroupClass::AddChild(std::unique_ptr<ZuviVeduvPageItemClass> child) { AddChild(child.release()); }

ZuviVeduvPageItemClass* ZuviVeduvPageGroupClass::AddChild(ZuviVeduvPageItemClass* child) {
  if (!child) return nullptr;
  // List positions start at 1 and 0 means not found, so a child already in the list is not given a
  // second owner.
  if (p_ChildrenList.IndexOf(child) == 0) p_ChildrenList.Add(std::unique_ptr<ZuviVeduvPageItemClass>(child));
  child->setParent(this);
  child->Setowner(owner());
  groupNode()->AddChild(child->node());
  SetModified();
  return child;
}

// The caller receives ownership, and letting the result go deletes the item. An item that is not a
// direct child gives null and changes nothing.
std::unique_ptr<ZuviVeduvPageItemClass> ZuviVeduvPageGroupClass::RemoveChild(ZuviVeduvPageItemClass* child) {
  const int i = p_ChildrenList.IndexOf(child);
  if (i == 0) return nullptr;
  auto taken = p_ChildrenList.Extract(i);
  taken->setParent(nullptr);
  // The item is still alive in taken, so its node can be unhooked from the scene after it has left
  // the list.
  groupNode()->RemoveChild(taken->node());
  SetModified();
  return taken;
}

void ZuviVeduvPageGroupClass::DeleteAllChildren() {
  // The nodes leave the scene first, since clearing the list destroys the items that supply them.
  for (const auto& c : p_ChildrenList) groupNode()->RemoveChild(c->node());
  p_ChildrenList.Clear();
}

// Searches depth first: a child's own name is tested, then everything inside it, before the next
// child. With a group G holding X, followed by another X, the one inside G is found.
ZuviVeduvPageItemClass* ZuviVeduvPageGroupClass::GetChildByName(const QString& name) const {
  for (const auto& c : p_ChildrenList) {
    if (VeskSameText(c->name(), name)) return c.get();
    if (auto* g = dynamic_cast<ZuviVeduvPageGroupClass*>(c.get()))
      if (ZuviVeduvPageItemClass* found = g->GetChildByName(name)) return found;
  }
  return nullptr;
}

void ZuviVeduvPageGroupClass::ClearChildrenNames() {
  for (const auto& c : p_ChildrenList) c->ClearName();
}

void ZuviVeduvPageGroupClass::MoveToBack(ZuviVeduvPageItemClass* child) {
  const int i = p_ChildrenList.IndexOf(child);
  // 0 is not a child and 1 is already at the back, so neither marks the group as modified.
  if (i <= 1) return;
  p_ChildrenList.Move(i, 1);
  groupNode()->MoveToBack(child->node());
  SetModified();
}

void ZuviVeduvPageGroupClass::MoveToFront(ZuviVeduvPageItemClass* child) {
  const int i = p_ChildrenList.IndexOf(child);
  if (i == 0) return;
  // The last position is the front: of 4 children, the one at 2 moves to 4, and those at 3 and 4
  // become 2 and 3.
  p_ChildrenList.Move(i, p_ChildrenList.count());
  groupNode()->MoveToFront(child->node());
  SetModified();
}

ZEZRect ZuviVeduvPageGroupClass::GetLocalBounds() { return groupNode()->GetBoundingBox(); }

// Only the position is used; the size follows from the children, as GetLocalBounds takes it from
// the scene group's box.
void ZuviVeduvPageGroupClass::SetBounds(double x, double y, double /*width*/, double /*height*/) {
  groupNode()->SetTranslate(x, y);
}

void ZuviVeduvPageGroupClass::DoMove(const TPointF& worldPos, TShiftState shift, ZuviVeduvPageItemHandleClass* handle) {
  if (handle) return;  // groups are only moved whole
  ZuviVeduvPageCommonRectangleClass::DoMove(worldPos, shift, nullptr);
}

double ZuviVeduvPageGroupClass::DistSqToPoint(const TPointF& position) {
  // A negative result means no distance. Children returning -1, 9 and 4 give 4, while an empty
  // group gives -1.
  double best = -1;
  for (const auto& c : p_ChildrenList) {
    const double d = c->DistSqToPoint(position);
    if (d >= 0 && (best < 0 || d < best)) best = d;
  }
  return best;
}

void ZuviVeduvPageGroupClass::Setowner(QObject* value) {
  ZuviVeduvPageCommonRectangleClass::Setowner(value);
  for (const auto& c : p_ChildrenList) c->Setowner(value);
}

void ZuviVeduvPageGroupClass::ClearImages() {
  ZuviVeduvKeepModified keep(*this);
  for (const auto& c : p_ChildrenList) c->ClearImages();
}

void ZuviVeduvPageGroupClass::FixUpImages() {
  ZuviVeduvKeepModified keep(*this);
  for (const auto& c : p_ChildrenList) c->FixUpImages();
}

void ZuviVeduvPageGroupClass::Accept(ZuviVeduvPageItemVisitorClass& visitor) { visitor.Apply(this); }

void ZuviVeduvPageGroupClass::Read(ZEZReader& reader) {
  ZuviVeduvPageItemClass::Read(reader);
  // A count of zero or less reads no children, but the handles are still updated.
  const std::int32_t n = reader.ReadInteger();
  for (std::int32_t i = 0; i < n; ++i) {
    const QString className = reader.ReadString();
    const VeskClassInfo* info = LegacyPageItemClass(className);
    if (!info) {
      // Without an object to read the unknown item's data, the start of the next child cannot be
      // found, so reading stops. The children read so far stay in the group.
      ShowMessageDialog(nullptr, nullptr, InvalidObjectReferencedMessage(className));
      break;
    }
    auto object = VeskObjectClass::CreateInstance(*info, this);
    auto child = TakeAs<ZuviVeduvPageItemClass>(object);
    child->Read(reader);  // a child that fails is freed on the way out
    AddChild(std::move(child));
  }
  UpdateHandles();
}

void ZuviVeduvPageGroupClass::SaveItObjects(VeskMemoryStream& stream) {
  // The children go out before the base class's own objects, the same order as in SaveXMLObjects.
  for (const auto& c : p_ChildrenList) c->SaveIt(stream);
  ZuviVeduvPageCommonRectangleClass::SaveItObjects(stream);
}

void ZuviVeduvPageGroupClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  for (const auto& c : p_ChildrenList) c->SaveToXML(writer);
  ZuviVeduvPageCommonRectangleClass::SaveXMLObjects(writer, progress);
}

void ZuviVeduvPageGroupClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child && child->IsA(ZuviVeduvPageItemClass::StaticClassInfo())) {
    auto item = TakeAs<ZuviVeduvPageItemClass>(child);
    item->setParent(this);
    // The node is not connected here and the owner is not passed on, unlike in AddChild; FixUp
    // later adds the node to the scene group.
    p_ChildrenList.Add(std::move(item));
  } else {
    // Anything that is not a page item, null included, is left to the base class.
    ZuviVeduvPageCommonRectangleClass::RestoreObject(std::move(child));
  }
}

void ZuviVeduvPageGroupClass::FixUp() {
  ZuviVeduvPageCommonRectangleClass::FixUp();
  ZuviVeduvKeepModified keep(*this);
  for (const auto& c : p_ChildrenList) {
    c->setParent(this);
    // The child's node joins the scene group before the child's own FixUp runs, so a nested group
    // is already in place when it connects its children.
    groupNode()->AddChild(c->node());
    c->FixUp();
  }
}

void ZuviVeduvPageGroupClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  ZuviVeduvPageCommonRectangleClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<ZuviVeduvPageGroupClass*>(target);
  // A target that is not a group has received the base class's properties and gets no children.
  if (!t) return;
  for (const auto& c : p_ChildrenList) {
    // Each copy is made from the child's own class, so lines, texts and nested groups keep their
    // type. The copies are added to whatever children the target already has.
    auto object = VeskObjectClass::CreateInstance(c->ClassInfo(), t);
    auto copy = TakeAs<ZuviVeduvPageItemClass>(object);
    // Children keep their names whatever copyName says; that choice concerns only the group
    // itself.
    c->PastePropertiesTo(copy.get(), true);
    t->AddChild(std::move(copy));
  }
}
