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

// An Update's call: in replace mode the present names swapped, in update
// mode the missing ones mapped, on every item with the same data or on the
// one shown; the descriptor holds the four calls.
template <class Descriptor, class Model, class Item, class Names, class Flags>
void RunUpdateCall(const Descriptor& d, Model& model, const Item& item, const Names& current, const Names& missing,
                   const Names& newNames, const Flags& flags, bool replaceMode, bool applyToAll) {
  if (replaceMode) {
    if (applyToAll)
      d.replaceAll(model, current, newNames, flags);
    else
      d.replaceOne(item, current, newNames, flags);
  } else if (applyToAll) {
    d.updateAll(model, current, missing, newNames);
  } else {
    d.updateOne(item, current, missing, newNames);
  }
}

// The mark state icon of lists and tabs: 3 for missing library data, 1
// otherwise; none without the program's image lists.
QIcon MarkIcon(bool missing);

// What a repair frame of names in up to three levels (an item; a group and
// its item; a group, its item and the item's size) mirrors and hands the
// user's actions to; the bracing and connection presenters answer it.
class Presenter {
 public:
  virtual ~Presenter() = default;
  virtual int levels() const = 0;
  virtual bool replaceMode() const = 0;
  virtual const QStringList& itemCaptions() const = 0;
  virtual const std::vector<bool>& itemMissing() const = 0;
  virtual int currentIndex() const = 0;
  virtual bool hasCurrentItem() const = 0;
  virtual QString countText() const = 0;
  virtual QString currentCaption() const = 0;
  virtual QString applyToAllCaption() const = 0;
  virtual bool applyToAll() const = 0;
  virtual bool applyToAllEnabled() const = 0;
  virtual const QStringList& sameCaptions() const = 0;
  virtual QString sameCountText() const = 0;
  virtual const Edit& edit(int level) const = 0;
  virtual const List& list(int level) const = 0;
  virtual const Tick& tick(int level) const = 0;
  // A name box's caption while no item is shown.
  virtual QString plainCaption(int level) const = 0;
  virtual bool canUpdate() const = 0;

  virtual void SelectItem(int index) = 0;  // 0-based in the item list
  virtual void Choose(int level, int index) = 0;
  virtual void SetReplaceTick(int level, bool checked) = 0;
  virtual void SetApplyToAll(bool checked) = 0;
  virtual void Update() = 0;
};

}  // namespace update_frame
