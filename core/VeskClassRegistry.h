#pragma once
// The class registry: class names and small identifiers to constructible
// classes. Identifiers follow registration order and live only for one run.
#include <QHash>
#include <QString>
#include <atomic>
#include <memory>
#include <vector>

class VeskObjectClass;
using VeskObjectFactory = VeskObjectClass* (*)(VeskObjectClass* parent);

// What the registry knows of one class: its name, its base and its virtual
// constructor. Each persistent class has exactly one (see VESK_CLASS).
struct VeskClassInfo {
  const char* className;
  const VeskClassInfo* base;
  VeskObjectFactory create;  // none for classes that are never built alone
  mutable std::int32_t classID = 0;  // set by the first registration
  // The size of the last copy made of an object of the class, so the next
  // one reserves its room at once instead of growing by doubling.
  mutable std::atomic<qsizetype> lastCopySize{0};

  bool InheritsFrom(const VeskClassInfo& other) const {
    for (const VeskClassInfo* c = this; c; c = c->base)
      if (c == &other) return true;
    return false;
  }
};

// One registry entry.
struct VeskObjectClassReferenceClass {
  std::int32_t classID;
  QString classText;  // upper-cased class name
  const VeskClassInfo* classReference;
};

enum ClassRegistrySortOrderType { _soID = 0, _soName = 1 };

class TClassRegistryListClass {
 public:
  // The process-wide registry, created on first use.
  static TClassRegistryListClass& Instance();

  // Adds a class; its identifier is the number of entries so far plus 1.
  // Duplicate names are kept; a name lookup finds the first registered.
  std::int32_t Add(const VeskClassInfo& info);
  const VeskClassInfo* Find(std::int32_t id) const;
  const VeskClassInfo* Find(const QString& name) const;
  const VeskClassInfo* Find(QLatin1StringView name) const;
  const VeskObjectClassReferenceClass* GetItem(int index) const;  // 0-based
  int count() const { return int(p_Entries.size()); }

 private:
  std::vector<VeskObjectClassReferenceClass> p_Entries;
  QHash<QString, int> p_ByName;  // upper-cased name -> first index
};

// Upper-cases the letters a to z only; names compare that way.
QString VeskUpperAscii(QStringView text);
bool VeskSameText(QStringView a, QStringView b);
