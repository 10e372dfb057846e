/*
 * Keeps the state of one repair frame and the rules for what may be chosen, ticked and updated,
 * with the descriptor supplying the items and the model calls. SetModel comes first, then Refresh
 * lists the items and shows the current one. Showing runs from the name boxes to the library
 * lists, the control states, the same-data list and p_CanUpdate, and later steps read what earlier
 * ones set. Choose and SetReplaceTick redo the later part of that chain, and Update changes the
 * model and starts again from the item list.
 */
#include "VeskConnectUpdateDataPresenter.h"

#include "MatchMissingSteelMaterial.h"
#include "SteelMaterial.h"
#include "SteelMaterialGrade.h"
#include "SteelMaterialSize.h"
#include "VeskBolt.h"
#include "VeskBoltCollection.h"
#include "VeskBoltGroup.h"
#include "VeskBoltLength.h"
#include "VeskMaterialCollection.h"
#include "VeskSteelMaterialCollection.h"
#include "VeskTextUtils.h"
#include "VeskWeld.h"
#include "VeskWeldCollection.h"

// The descriptor is held by reference and has to outlive the presenter; the functions that hand
// out descriptors keep them in static storage.
VeskConnectUpdateDataPresenter::VeskConnectUpdateDataPresenter(const VeskConnectUpdateDescriptor& descriptor,
                                                               bool replaceMode)
    : d(descriptor), p_ReplaceMode(replaceMode) {}

void VeskConnectUpdateDataPresenter::SetModel(ZoziRuvururModelClass* model, VeskBoltCollectionClass* bolts,
                                              VeskMaterialCollectionClass* materials, VeskWeldCollectionClass* welds) {
  // Only stores the pointers, and nothing shown changes until Refresh. A null model gives no
  // items, and a null library leaves its lists empty.
  p_Model = model;
  p_Bolts = bolts;
  p_Materials = materials;
  p_Welds = welds;
}

// ---- the user's actions ----

void VeskConnectUpdateDataPresenter::Refresh() {
  // Update repeats the two steps below by itself without coming through here, so it leaves the
  // tick as the user set it.
  p_ApplyToAll = true;
  RefreshAvailableList();
  ShowCurrentItem();
}

void VeskConnectUpdateDataPresenter::RefreshAvailableList() {
  ListItems(p_Model ? d.items(*p_Model) : std::vector<VeskConnectUpdateItem>{}, p_ReplaceMode, d.hasMissing,
            d.listCaption, d.iconMissing, p_ReplaceMode ? QString() : QStringLiteral(" faulty"), d.countSingular,
            d.countPlural);
}

void VeskConnectUpdateDataPresenter::ShowCurrentItem() {
  const VeskConnectUpdateItem* item = currentItem();
  p_CurrentCaption = item ? d.topCaption(*item) : d.noItem;
  // Everything after this dereferences item, so the empty case has to leave here.
  if (ClearForNoItem()) return;
  const VeskConnectNames current = d.current(*item);
  const VeskConnectNames missing = d.missing(*item);
  for (int l = 0; l < levels(); ++l) {
    Edit& e = p_Edits[l];
    // Each box is styled afresh: a present name never keeps an earlier
    // item's missing colours.
    e.visible = true;
    // A slot with a missing name shows that name in place of the current one, and FillList and
    // RecordMatch later search by this text. With missing names {"", "M20", ""} only the second
    // box is marked; the first and third show their current names.
    e.missing = !p_ReplaceMode && IsNotBlank(missing.slot[l]);
    e.text = e.missing ? missing.slot[l] : current.slot[l];
    e.caption = e.missing ? d.missingCaptions[l] : d.editCaptions[l];
    p_Ticks[l].visible = p_ReplaceMode;
  }
  UpdateReplaceCheckBoxes();
  // Runs from the top level down, because each list is filled from the object chosen in the list
  // above it and matched against the box texts set in the loop before.
  for (int l = 0; l < levels(); ++l) FillList(l, true);
  UpdateControlStates();
  RefreshSameDataList();
  p_CanUpdate = CheckHasMissingData();
}

void VeskConnectUpdateDataPresenter::Choose(int level, int index) {
  if (!currentItem() || level < 0 || level >= levels()) return;
  List& l = p_Lists[level];
  if (index < 0 || index >= l.names.size()) return;
  l.selected = index;
  // Recorded before the lower lists are refilled, since FillList looks up the remembered
  // replacements again. Choosing a group (level 0) then fills the bolts by name only and the
  // lengths with the full preselection; choosing a bolt (level 1) refills just the lengths, by
  // name only.
  RecordMatch(level);
  // A new group or material brings its own bolts or sizes; a new bolt or
  // size its own lengths or grades, taken by the shown name alone.
  for (int below = level + 1; below < levels(); ++below) FillList(below, below > level + 1);
  UpdateControlStates();
  p_CanUpdate = CheckHasMissingData();
}

void VeskConnectUpdateDataPresenter::SetReplaceTick(int level, bool checked) {
  if (!p_ReplaceMode || !currentItem() || level < 0 || level >= levels()) return;
  if (level < 2 && level < levels()) {
    // A tick takes the slots below it along; unticked, the flags held
    // before come back.
    if (checked) {
      p_Temp = p_Same;
      for (int l = level; l < 3; ++l) p_Same.slot[l] = true;
    } else {
      p_Same = p_Temp;
    }
  } else {
    p_Same.slot[level] = checked;
  }
  // The flags decide the boxes, which lists are open, which items count as the same and whether
  // Update is allowed, so all four are worked out again.
  UpdateReplaceCheckBoxes();
  UpdateControlStates();
  RefreshSameDataList();
  p_CanUpdate = CheckHasMissingData();
}

void VeskConnectUpdateDataPresenter::Update() {
  const VeskConnectUpdateItem* item = currentItem();
  if (item && p_Model && p_CanUpdate) {
    // The item and its names are copied before the call, because the call changes the model data
    // they are read from.
    const VeskConnectUpdateItem target = *item;
    const VeskConnectNames current = d.current(target);
    const VeskConnectNames missing = d.missing(target);
    const VeskConnectNames newNames = NewNames();
    update_frame::RunUpdateCall(d, *p_Model, target, current, missing, newNames, p_Same, p_ReplaceMode, p_ApplyToAll);
    if (!p_ReplaceMode && onRepaired) onRepaired();
  }
  // The items are listed anew from the model, since a repaired item may no longer have missing
  // names. This also runs when no update was allowed.
  RefreshAvailableList();
  ShowCurrentItem();
}

VeskConnectNames VeskConnectUpdateDataPresenter::NewNames() const {
  VeskConnectNames n;
  // Slots beyond levels() stay empty, so a weld yields its name and two empty strings.
  for (int l = 0; l < levels(); ++l) n.slot[l] = p_Lists[l].text();
  return n;
}

// ---- lists ----

void VeskConnectUpdateDataPresenter::FillList(int level, bool preselect) {
  List& l = p_Lists[level];
  l.Clear();
  l.label = d.listLabels[level];
  const VeskConnectUpdateItem* item = currentItem();
  if (!item) return;
  // Without a choice in the list above, this is null, the casts below fail and the list stays
  // empty. A group without a choice therefore empties both the bolts and the lengths.
  VeskObjectClass* above = level > 0 ? p_Lists[level - 1].object() : nullptr;
  switch (d.library) {
    case VeskConnectLibrary::Bolts:
      if (level == 0 && p_Bolts) {
        // Library entries are numbered from 1 and null ones are skipped, so a position in the list
        // must not be turned into a library number; use the object stored with the name.
        for (int i = 1; i <= p_Bolts->numberOfBoltGroups(); ++i)
          if (VeskBoltGroupClass* g = p_Bolts->GetBoltGroup(i)) l.Add(g, g->name());
      } else if (auto* g = dynamic_cast<VeskBoltGroupClass*>(above); g && level == 1) {
        for (int i = 1; i <= g->numberOfBolts(); ++i)
          if (VeskBoltClass* b = g->GetBolt(i)) l.Add(b, b->name());
      } else if (auto* b = dynamic_cast<VeskBoltClass*>(above); b && level == 2) {
        // A length is shown as its size in whole millimetres.
        for (int i = 1; i <= b->numberOfBoltLengths(); ++i)
          if (VeskBoltLengthClass* len = b->GetBoltLength(i)) l.Add(len, QString::number(len->size()));
      }
      break;
    case VeskConnectLibrary::Steel:
      if (level == 0 && p_Materials && p_Materials->steelCollection()) {
        VeskSteelMaterialCollectionClass* steel = p_Materials->steelCollection();
        for (int i = 1; i <= steel->numberOfMaterials(); ++i)
          if (SteelMaterialClass* m = steel->GetMaterial(i); m && (!d.offered || d.offered(m))) l.Add(m, m->name());
      } else if (auto* m = dynamic_cast<SteelMaterialClass*>(above); m && level == 1) {
        for (int i = 1; i <= m->numberOfSizes(); ++i)
          if (SteelMaterialSizeClass* s = m->GetSize(i)) l.Add(s, s->name());
      } else if (auto* s = dynamic_cast<SteelMaterialSizeClass*>(above); s && level == 2) {
        for (int i = 1; i <= s->numberOfGrades(); ++i)
          if (SteelMaterialGradeClass* g = s->GetGrade(i); g && g->isSet()) l.Add(g, g->name());
      }
      break;
    case VeskConnectLibrary::Welds:
      if (level == 0 && p_Welds)
        for (int i = 1; i <= p_Welds->numberOfWelds(); ++i)
          if (VeskWeldClass* w = p_Welds->GetWeld(i)) l.Add(w, w->name());
      break;
  }
  // Has to come before any selection, because selected is an index into the sorted names. The
  // lower levels keep the library's order.
  if (level == 0) update_frame::SortByName(l);
  if (l.names.isEmpty()) return;
  if (preselect && l.SelectObject(d.linked(*item, level))) return;
  if (preselect) {
    // Looked up without creating entries, so merely showing an item adds nothing to the library. A
    // lower level needs its own entry under the top one, and counts only when the top entry has a
    // replacement too. If selected is still below 0 afterwards, the prefix search decides.
    MatchMissingClass* top = FindTopMatch(false);
    if (top && IsNotBlank(top->replName())) {
      const MatchMissingClass* entry = level == 0 ? top : FindSubMatch(top, level, p_Edits[level].text, false);
      if (entry && IsNotBlank(entry->replName())) l.selected = update_frame::IndexOfName(l.names, entry->replName());
    }
  }
  // indexOf gives -1 when no name fits, which leaves the list without a choice.
  if (l.selected < 0) l.selected = l.names.indexOf(FindListItemByPrefix(p_Edits[level].text.trimmed(), l.names));
}

void VeskConnectUpdateDataPresenter::UpdateControlStates() {
  const VeskConnectUpdateItem* item = currentItem();
  if (!item) return;
  const VeskConnectNames missing = d.missing(*item);
  bool missingSet = false;
  for (int l = 0; l < levels(); ++l) {
    missingSet = missingSet || IsNotBlank(missing.slot[l]);
    // In update mode a list is locked when its slot has a library object and no missing name. With
    // group and bolt linked and only the length missing, just the third list is open. In replace
    // mode the tick alone opens it.
    p_Lists[l].enabled = p_ReplaceMode ? p_Same.slot[l] : !d.linked(*item, l) || IsNotBlank(missing.slot[l]);
  }
  p_ApplyToAllEnabled = p_ReplaceMode || missingSet;
}

void VeskConnectUpdateDataPresenter::UpdateReplaceCheckBoxes() {
  // Replacing a group (or material) replaces its bolt (or size) and length
  // (or grade) too: the implied ticks show checked and disabled.
  for (int l = 0; l < levels(); ++l) {
    // A box looks only at the slot directly above it: with flags {false, true, true} the second
    // box stays enabled and the third is locked.
    p_Ticks[l].enabled = l == 0 || !p_Same.slot[l - 1];
    p_Ticks[l].checked = p_Same.slot[l];
  }
}

void VeskConnectUpdateDataPresenter::RefreshSameDataList() {
  const VeskConnectUpdateItem* item = currentItem();
  const VeskConnectNames current = item ? d.current(*item) : VeskConnectNames{};
  ListSame(
      item && p_Model ? d.items(*p_Model) : std::vector<VeskConnectUpdateItem>{},
      [&](const VeskConnectUpdateItem& other, const VeskConnectUpdateItem& shown) {
        // Update mode compares the missing names of two items. Replace mode compares the other
        // item with the shown item's current names and passes the ticks along, which is why a
        // changed tick needs this list rebuilt.
        return p_ReplaceMode ? d.sameForReplacement(other, current, p_Same) : d.sameMissing(other, shown);
      },
      d.sameCaption, d.sameSingular, d.samePlural);
}

bool VeskConnectUpdateDataPresenter::CheckHasMissingData() const {
  const VeskConnectUpdateItem* item = currentItem();
  if (!item) return false;
  bool filled = true;
  for (int l = 0; l < levels(); ++l) filled = filled && IsNotBlank(p_Lists[l].text());
  // An update needs a choice in every list, including the levels whose own name is not missing.
  if (!p_ReplaceMode) return d.hasMissing(*item) && filled;
  // Letter case counts here: a replacement may only change the case.
  bool changed = false;
  // Only ticked slots count as changes: with {false, false, true} and the same length still
  // chosen, nothing has changed and Update stays off.
  for (int l = 0; l < levels() && !changed; ++l) changed = p_Same.slot[l] && p_Lists[l].text() != p_Edits[l].text;
  return changed && (filled || d.library == VeskConnectLibrary::Welds);
}

// ---- the library's match entries ----

MatchMissingClass* VeskConnectUpdateDataPresenter::FindTopMatch(bool create) const {
  // The key is the text of the first box: the missing name if there is one in update mode,
  // otherwise the current name. With create set, the library may gain an entry although this
  // method is const.
  const QString name = p_Edits[0].text;
  if (!IsNotBlank(name)) return nullptr;
  switch (d.library) {
    case VeskConnectLibrary::Bolts: return p_Bolts ? p_Bolts->FindMatchMissingBoltGroup(name, create) : nullptr;
    case VeskConnectLibrary::Steel:
      return p_Materials && p_Materials->steelCollection()
                 ? p_Materials->steelCollection()->FindMatchMissingMaterial(name, create)
                 : nullptr;
    case VeskConnectLibrary::Welds: return p_Welds ? p_Welds->FindMatchMissingWeld(name, create) : nullptr;
  }
  return nullptr;
}

MatchMissingClass* VeskConnectUpdateDataPresenter::FindSubMatch(MatchMissingClass* top, int level,
                                                                const QString& name, bool create) {
  if (!top || !IsNotBlank(name)) return nullptr;
  // Level 1 means the bolt or size and any other level the length or grade, so level 0 must not be
  // passed. A weld entry passes neither cast and gives null.
  if (auto* group = dynamic_cast<MatchMissingBoltGroupClass*>(top))
    return level == 1 ? static_cast<MatchMissingClass*>(group->FindMatchMissingBolt(name, create))
                      : group->FindMatchMissingLength(name, create);
  if (auto* steel = dynamic_cast<MatchMissingSteelMaterialClass*>(top))
    return level == 1 ? static_cast<MatchMissingClass*>(steel->FindMatchMissingSize(name, create))
                      : steel->FindMatchMissingGrade(name, create);
  return nullptr;
}

// A choice is remembered in the library under the name shown, in either
// mode: a name replaced here and missing from a later job offers the same
// replacement there.
void VeskConnectUpdateDataPresenter::RecordMatch(int level) {
  if (!p_Lists[level].object()) return;
  // A bolt or length is remembered only under a group already remembered.
  const bool createTop = level == 0 || d.library == VeskConnectLibrary::Steel;
  MatchMissingClass* top = FindTopMatch(createTop);
  if (!top) return;
  // The top entry takes the first list's choice even when a lower level was chosen. Picking a size
  // thus records its material as well; without that the size could sit under an entry with a blank
  // replacement, which FillList ignores.
  top->setReplName(p_Lists[0].text());
  if (level == 0) return;
  if (MatchMissingClass* sub = FindSubMatch(top, level, p_Edits[level].text, true))
    sub->setReplName(p_Lists[level].text());
}
