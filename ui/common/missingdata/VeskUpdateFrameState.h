#pragma once
// What every repair presenter shows, whatever the library it maps names
// onto: a name box (missing ones marked), a library list with its
// preselection, a replace tick, and the rules of names and counts the
// frames share.
#include <algorithm>
#include <numeric>
#include <vector>

#include <QString>
#include <QStringList>

class QIcon;
class VeskObjectClass;

namespace update_frame {

struct Edit {
  QString text;
  QString caption;
  bool missing = false;  // yellow edit, red label
  bool visible = false;
};

struct List {
  QStringList names;
  std::vector<VeskObjectClass*> objects;
  int selected = -1;
  bool enabled = false;
  QString label;
  QString text() const { return selected >= 0 && selected < names.size() ? names[selected] : QString(); }
  VeskObjectClass* object() const {
    return selected >= 0 && selected < int(objects.size()) ? objects[selected] : nullptr;
  }
  void Add(VeskObjectClass* object, const QString& name) {
    names << name;
    objects.push_back(object);
  }
  void Clear() {
    names.clear();
    objects.clear();
    selected = -1;
  }
  // Selects the entry of that object; false when the list lacks it.
  bool SelectObject(const VeskObjectClass* object) {
    if (!object) return false;
    for (int i = 0; i < int(objects.size()); ++i)
      if (objects[size_t(i)] == object) {
        selected = i;
        return true;
      }
    return false;
  }
};

struct Tick {
  bool visible = false;
  bool enabled = false;
  bool checked = false;
};

// Library names are compared ignoring the case of letters.
inline bool SameName(const QString& a, const QString& b) {
  return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

inline int IndexOfName(const QStringList& names, const QString& name) {
  for (int i = 0; i < names.size(); ++i)
    if (SameName(names[i], name)) return i;
  return -1;
}

// A library list shows its names in order (letter case aside, the
// library's order between equal names), whatever the library's order.
inline void SortByName(List& l) {
  std::vector<size_t> order(l.objects.size());
  std::iota(order.begin(), order.end(), size_t(0));
  std::stable_sort(order.begin(), order.end(), [&l](size_t a, size_t b) {
    return l.names[qsizetype(a)].compare(l.names[qsizetype(b)], Qt::CaseInsensitive) < 0;
  });
  QStringList names;
  std::vector<VeskObjectClass*> objects;
  for (const size_t i : order) {
    names << l.names[qsizetype(i)];
    objects.push_back(l.objects[i]);
  }
  l.names = names;
  l.objects = objects;
}

// A count and its words: exactly one takes the singular, 0 the plural.
inline QString CountText(int n, const QString& infix, const QString& singular, const QString& plural) {
  return QString::number(n) + infix + (n == 1 ? singular : plural);
}

// The mark state icon of lists and tabs: 3 for missing library data, 1
// otherwise; none without the program's image lists.
QIcon MarkIcon(bool missing);

}  // namespace update_frame
