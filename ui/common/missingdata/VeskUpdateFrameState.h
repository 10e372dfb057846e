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

// The state the bracing and connection presenters keep alike: the items
// listed with their captions and icons, the current one, the counts, the
// same-data list, the boxes, lists and ticks of up to three levels, and
// the rules of listing them.
template <class Item>
class PresenterState : public Presenter {
 public:
  const QStringList& itemCaptions() const override { return p_ItemCaptions; }
  const std::vector<bool>& itemMissing() const override { return p_ItemMissing; }
  int currentIndex() const override { return p_Current; }
  const Item* currentItem() const {
    return p_Current >= 0 && p_Current < int(p_Items.size()) ? &p_Items[size_t(p_Current)] : nullptr;
  }
  bool hasCurrentItem() const override { return currentItem() != nullptr; }
  QString countText() const override { return p_CountText; }
  QString currentCaption() const override { return p_CurrentCaption; }
  bool applyToAll() const override { return p_ApplyToAll; }
  bool applyToAllEnabled() const override { return p_ApplyToAllEnabled; }
  const QStringList& sameCaptions() const override { return p_SameCaptions; }
  QString sameCountText() const override { return p_SameCountText; }
  const Edit& edit(int level) const override { return p_Edits[level]; }
  const List& list(int level) const override { return p_Lists[level]; }
  const Tick& tick(int level) const override { return p_Ticks[level]; }
  bool canUpdate() const override { return p_CanUpdate; }

  void SelectItem(int index) override {
    if (index < 0 || index >= int(p_Items.size())) return;
    p_Current = index;
    ShowCurrentItem();
  }
  void SetApplyToAll(bool checked) override {
    p_ApplyToAll = checked;
    RefreshSameDataList();
  }

 protected:
  virtual void ShowCurrentItem() = 0;
  virtual void RefreshSameDataList() = 0;

  // Lists the items missing names in update mode, the others in replace
  // mode; the first becomes current.
  template <class Missing, class Caption, class Icon>
  void ListItems(const std::vector<Item>& all, bool replaceMode, Missing missing, Caption caption, Icon icon,
                 const QString& infix, const QString& singular, const QString& plural) {
    p_Items.clear();
    p_ItemCaptions.clear();
    p_ItemMissing.clear();
    p_Current = -1;
    for (const Item& item : all) {
      if (missing(item) == replaceMode) continue;
      p_Items.push_back(item);
      p_ItemCaptions << caption(item);
      p_ItemMissing.push_back(icon(item));
    }
    if (!p_Items.empty()) p_Current = 0;
    p_CountText = CountText(int(p_Items.size()), infix, singular, plural);
  }
  // The shown item's boxes and ticks start afresh; without an item both
  // panels stand empty and disabled (true then).
  bool ClearForNoItem() {
    for (int l = 0; l < 3; ++l) {
      p_Edits[l] = Edit{};
      p_Ticks[l] = Tick{};
    }
    if (currentItem()) return false;
    for (List& l : p_Lists) {
      l.Clear();
      l.enabled = false;
    }
    p_ApplyToAllEnabled = false;
    RefreshSameDataList();
    p_CanUpdate = false;
    return true;
  }
  // The current item, and with apply-to-all every other the test takes.
  template <class Same, class Caption>
  void ListSame(const std::vector<Item>& all, Same same, Caption caption, const QString& singular,
                const QString& plural) {
    p_SameCaptions.clear();
    if (const Item* item = currentItem())
      for (const Item& other : all)
        if (other == *item || (p_ApplyToAll && same(other, *item))) p_SameCaptions << caption(other);
    p_SameCountText = CountText(int(p_SameCaptions.size()), QString(), singular, plural);
  }

  std::vector<Item> p_Items;
  QStringList p_ItemCaptions;
  std::vector<bool> p_ItemMissing;
  int p_Current = -1;
  QString p_CountText, p_CurrentCaption, p_SameCountText;
  QStringList p_SameCaptions;
  bool p_ApplyToAll = true;
  bool p_ApplyToAllEnabled = false;
  Edit p_Edits[3]{};
  List p_Lists[3]{};
  Tick p_Ticks[3]{};
  bool p_CanUpdate = false;
};

}  // namespace update_frame
