/*
 * Keeps classes in registration order and finds them by number or by name. Names are folded to
 * upper case both when stored and when looked up, so case does not matter for a to z.
 */
#include "VeskClassRegistry.h"

QString VeskUpperAscii(QStringView text) {
  QString r(text.size(), Qt::Uninitialized);
  QChar* d = r.data();
  for (qsizetype i = 0; i < text.size(); ++i) {
    char16_t c = text[i].unicode();
    d[i] = QChar(c >= u'a' && c <= u'z' ? char16_t(c - 32) : c);
  }
  return r;
}

bool VeskSameText(QStringView a, QStringView b) {
  if (a.size() != b.size()) return false;
  // Folding never changes the length, so the size test above is enough to reject early, and no
  // copies are made.
  for (qsizetype i = 0; i < a.size(); ++i) {
    char16_t x = a[i].unicode(), y = b[i].unicode();
    if (x == y) continue;
    if (x >= u'a' && x <= u'z') x = char16_t(x - 32);
    if (y >= u'a' && y <= u'z') y = char16_t(y - 32);
    if (x != y) return false;
  }
  return true;
}

TClassRegistryListClass& TClassRegistryListClass::Instance() {
  static TClassRegistryListClass registry;
  return registry;
}

std::int32_t TClassRegistryListClass::Add(const VeskClassInfo& info) {
  // Identifier n sits at index n - 1, which Find relies on, so entries must not be removed or
  // reordered. The address of info is kept, so it must outlive the registry.
  const std::int32_t id = std::int32_t(p_Entries.size()) + 1;
  QString upper = VeskUpperAscii(QString::fromLatin1(info.className));
  p_Entries.push_back({id, upper, &info});
  if (!p_ByName.contains(upper)) p_ByName.insert(upper, int(p_Entries.size()) - 1);
  return id;
}

const VeskClassInfo* TClassRegistryListClass::Find(std::int32_t id) const {
  if (id < 1 || id > std::int32_t(p_Entries.size())) return nullptr;
  return p_Entries[size_t(id - 1)].classReference;
}

const VeskClassInfo* TClassRegistryListClass::Find(const QString& name) const {
  auto it = p_ByName.constFind(VeskUpperAscii(name));
  return it == p_ByName.constEnd() ? nullptr : p_Entries[size_t(*it)].classReference;
}

const VeskClassInfo* TClassRegistryListClass::Find(QLatin1StringView name) const {
  return Find(QString(name));
}

// The pointer goes into a vector, so a later Add can invalidate it.
const VeskObjectClassReferenceClass* TClassRegistryListClass::GetItem(int index) const {
  if (index < 0 || index >= count()) return nullptr;
  return &p_Entries[size_t(index)];
}
