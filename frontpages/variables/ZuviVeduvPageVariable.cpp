/*
 * Keeps a tree of named values that are reached by dotted paths such as "Client.Name". Each node
 * owns its children through unique_ptr and points back to its parent; AddChild and RemoveChild
 * change both links together. Paths are taken apart one segment at a time: ResolvePath searches
 * downwards by recursion, CreateChildPath adds what is missing, and GetValue and SetValue build on
 * them. The copy functions rebuild a tree node by node.
 */
#include "ZuviVeduvPageVariable.h"

#include <QDate>
#include <QDateTime>
#include <stdexcept>

#include "VeskClassRegistry.h"

// Cuts the path in place: "Client.Name" returns "Client" and leaves "Name". "Client" and "Client."
// both leave an empty rest, so callers treat them alike.
QString SplitFirstName(QString& path) {
  const qsizetype dot = path.indexOf(QLatin1Char('.'));
  if (dot < 0) {
    QString first = path;
    path.clear();
    return first;
  }
  QString first = path.left(dot);
  path = path.mid(dot + 1);
  return first;
}

ZuviVeduvPageVariableClass::ZuviVeduvPageVariableClass(const QString& name, ZuviVeduvPageVariableClass* parent)
    : Name(name) {
  // The parent takes ownership here, which is why a bare new with a parent is enough elsewhere in
  // the code.
  if (parent) parent->AddChild(this);
}

ZuviVeduvPageVariableClass::~ZuviVeduvPageVariableClass() {
  // A variable freed on its own leaves its parent's list first, so the
  // parent does not free it again.
  if (p_Parent) p_Parent->RemoveChild(this);
  // The children are moved to a local list and lose their parent link before they are freed.
  // Otherwise each child's destructor would call RemoveChild on this node while its list is being
  // destroyed.
  std::vector<std::unique_ptr<ZuviVeduvPageVariableClass>> children;
  children.swap(p_Children);
  for (auto& c : children) c->p_Parent = nullptr;
}

void ZuviVeduvPageVariableClass::AddChild(ZuviVeduvPageVariableClass* child) {
  if (!child) return;
  // A child that has a parent is released from it first, so one unique_ptr holds it at a time.
  // Adding a child to its present parent moves it to the end.
  std::unique_ptr<ZuviVeduvPageVariableClass> owned(child->p_Parent ? child->p_Parent->RemoveChild(child) : child);
  owned->p_Parent = this;
  p_Children.push_back(std::move(owned));
}

// Passes ownership to the caller. A child that is not in the list is returned as it came, with its
// parent link unchanged.
ZuviVeduvPageVariableClass* ZuviVeduvPageVariableClass::RemoveChild(ZuviVeduvPageVariableClass* child) {
  for (auto it = p_Children.begin(); it != p_Children.end(); ++it)
    if (it->get() == child) {
      // Release must come before erase, which would otherwise delete the child.
      ZuviVeduvPageVariableClass* c = it->release();
      p_Children.erase(it);
      c->p_Parent = nullptr;
      return c;
    }
  return child;
}

ZuviVeduvPageVariableClass* ZuviVeduvPageVariableClass::GetChild(int i) const {
  if (i < 0 || i >= GetChildCount()) throw std::out_of_range("List index out of bounds");
  return p_Children[std::size_t(i)].get();
}

ZuviVeduvPageVariableClass* ZuviVeduvPageVariableClass::FindChild(const QString& name) const {
  for (const auto& c : p_Children)
    if (VeskSameText(c->Name, name)) return c.get();
  return nullptr;
}

// On failure, found is the deepest node reached and rest the part not resolved: "Client.Fax" with
// only "Client" present gives that node and "Fax". On success rest is empty.
bool ZuviVeduvPageVariableClass::ResolvePath(QString& rest, const ZuviVeduvPageVariableClass*& found,
                                             const QString& path) const {
  QString remainder = path;
  const QString first = SplitFirstName(remainder);
  const ZuviVeduvPageVariableClass* child = FindChild(first);
  if (!child) {
    rest = path;
    found = this;
    return false;
  }
  if (!remainder.isEmpty()) return child->ResolvePath(rest, found, remainder);
  found = child;
  rest.clear();
  return true;
}

ZuviVeduvPageVariableClass* ZuviVeduvPageVariableClass::FindChildPath(const QString& path) const {
  QString rest;
  const ZuviVeduvPageVariableClass* found = nullptr;
  return ResolvePath(rest, found, path) ? const_cast<ZuviVeduvPageVariableClass*>(found) : nullptr;
}

QVariant ZuviVeduvPageVariableClass::GetValue(const QString& childPath) const {
  const ZuviVeduvPageVariableClass* v = FindChildPath(childPath);
  // A missing variable reads as an empty string, whereas one created without a value returns an
  // invalid QVariant.
  return v ? v->Value : QVariant(QString());
}

ZuviVeduvPageVariableClass* ZuviVeduvPageVariableClass::SetValue(const QString& childPath, const QVariant& value,
                                                                 bool autoCreate) {
  ZuviVeduvPageVariableClass* v = autoCreate ? CreateChildPath(childPath) : FindChildPath(childPath);
  if (v) v->Value = value;
  return v;
}

ZuviVeduvPageVariableClass* ZuviVeduvPageVariableClass::CreateChildPath(const QString& childPath) {
  ZuviVeduvPageVariableClass* at = this;
  QString rest = childPath;
  // An empty path skips the loop and returns this node itself, so SetValue with autoCreate then
  // writes to the node it was called on.
  while (!rest.isEmpty()) {
    const QString first = SplitFirstName(rest);
    ZuviVeduvPageVariableClass* next = at->FindChild(first);
    if (!next) next = new ZuviVeduvPageVariableClass(first, at);
    at = next;
  }
  return at;
}

ZuviVeduvPageVariableClass* ZuviVeduvPageVariableClass::CreateChild(const QString& childPath, const QVariant& value,
                                                                    const QString& description) {
  ZuviVeduvPageVariableClass* v = CreateChildPath(childPath);
  v->Value = value;
  v->Description = description;
  return v;
}

QString ZuviVeduvPageVariableClass::FullPath() const {
  if (!p_Parent) return QString();
  QString path = Name;
  // The loop stops at the node without a parent, which keeps the root's name out. For "Name" under
  // "Client" it adds "Client." and ends at the root.
  for (const ZuviVeduvPageVariableClass* a = p_Parent; a && a->p_Parent; a = a->p_Parent)
    path = a->Name + QLatin1Char('.') + path;
  return path;
}

QString ZuviVeduvPageVariableClass::ValueText(const QVariant& value) {
  if (!value.isValid() || value.isNull()) return QString();
  if (value.typeId() == QMetaType::QDate) return value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
  if (value.typeId() == QMetaType::QDateTime) return value.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm"));
  return value.toString();
}

std::unique_ptr<ZuviVeduvPageVariableClass> CopyPageVariables(const ZuviVeduvPageVariableClass& from) {
  auto copy = std::make_unique<ZuviVeduvPageVariableClass>(from.Name);
  RestorePageVariables(*copy, from);
  return copy;
}

// Replaces description, value and children but keeps the name and parent of the target. The old
// children are deleted before the copy is read, so the copy must not lie below the target, and
// pointers to those children end here.
void RestorePageVariables(ZuviVeduvPageVariableClass& to, const ZuviVeduvPageVariableClass& copy) {
  to.Description = copy.Description;
  to.Value = copy.Value;
  while (to.GetChildCount() > 0) delete to.RemoveChild(to.GetChild(to.GetChildCount() - 1));
  for (int i = 0; i < copy.GetChildCount(); ++i) {
    const ZuviVeduvPageVariableClass* child = copy.GetChild(i);
    // The constructor attaches the new node to the target, which owns it from then on; appending
    // keeps the order of the children.
    RestorePageVariables(*new ZuviVeduvPageVariableClass(child->Name, &to), *child);
  }
}
