/*
 * Holds what a repair frame shows and decides when Update is allowed. Refresh lists the items,
 * ShowCurrentItem derives the edits, ticks and library lists from the current one, and Choose and
 * SetReplaceTick change that state until Update applies it and lists the items again. What differs
 * between walls, panels, openings and fasteners comes from the descriptor's functions and texts.
 * p_CanUpdate is worked out last in each step, because it reads the lists, edits and ticks set
 * before it.
 */
#include "VeskBracingUpdateDataPresenter.h"

#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingFastener.h"
#include "VeskBracingModel.h"
#include "VeskTextUtils.h"

// The descriptor is kept by reference, so it must outlive the presenter.
VeskBracingUpdateDataPresenter::VeskBracingUpdateDataPresenter(const VeskBracingUpdateDescriptor& descriptor,
                                                               bool replaceMode)
    : d(descriptor), p_ReplaceMode(replaceMode) {}

// Only stores the pointer; the lists still show the former model until Refresh is called.
void VeskBracingUpdateDataPresenter::SetModel(VeskBracingModelClass* model) { p_Model = model; }

VeskBracingCommonDataCollectionClass* VeskBracingUpdateDataPresenter::library() const {
  return p_Model ? p_Model->bracingLibrary() : nullptr;
}

bool& VeskBracingUpdateDataPresenter::Flag(VeskBracingReplaceFlags& flags, Level level) const {
  // A kind without fasteners has one level and one flag, so the level is ignored. Otherwise level
  // 0 is the group and level 1 the fastener. The result refers into the flags passed in, so they
  // must outlive its use.
  if (!d.fasteners) return flags.item;
  return level == lvItem ? flags.group : flags.fastener;
}

QString VeskBracingUpdateDataPresenter::NameOf(const VeskBracingNames& names, Level level) const {
  if (!d.fasteners) return names.item;
  return level == lvItem ? names.group : names.fastener;
}

// ---- the user's actions ----

void VeskBracingUpdateDataPresenter::Refresh() {
  // Reset here and not in Update, so a user who clears the tick keeps it cleared from one repair
  // to the next.
  p_ApplyToAll = true;
  RefreshAvailableList();
  ShowCurrentItem();
}

void VeskBracingUpdateDataPresenter::RefreshAvailableList() {
  ListItems(p_Model ? d.items(*p_Model) : std::vector<VeskBracingUpdateItem>{}, p_ReplaceMode, d.hasMissing,
            d.listCaption, d.hasMissing, p_ReplaceMode ? d.countInfixReplace : d.countInfixUpdate, d.countSingular,
            d.countPlural);
}

void VeskBracingUpdateDataPresenter::ShowCurrentItem() {
  const VeskBracingUpdateItem* item = currentItem();
  p_CurrentCaption = item ? d.currentCaption(*item) : d.noItem;
  // The lines below dereference item, so this return has to stay ahead of them.
  if (ClearForNoItem()) return;
  // The full set of flags for this kind, which SetReplaceTick copies when level 0 is ticked.
  // p_Same is left alone here, so ticks set for one item still stand when the next is shown.
  p_Different = d.fasteners ? VeskBracingReplaceFlags{false, true, true} : VeskBracingReplaceFlags{true, false, false};
  const VeskBracingNames current = d.current(*item);
  const VeskBracingNames missing = d.missing(*item);
  for (int l = 0; l < levels(); ++l) {
    Edit& e = p_Edits[l];
    const QString missingName = NameOf(missing, Level(l));
    // Each box is styled afresh: a present name never keeps an earlier
    // item's missing colours.
    e.visible = true;
    e.missing = !p_ReplaceMode && IsNotBlank(missingName);
    e.text = e.missing ? missingName : NameOf(current, Level(l));
    e.caption = e.missing ? d.missingCaptions[l] : d.editCaptions[l];
    p_Ticks[l].visible = p_ReplaceMode;
  }
  UpdateReplaceCheckBoxes();
  // The edits must be filled by now: the preselection looks up remembered choices and name
  // prefixes by their text.
  FillLibraryList();
  RefreshSameDataList();
  p_CanUpdate = CheckHasMissingData();
}

void VeskBracingUpdateDataPresenter::Choose(int level, int index) {
  if (!currentItem() || level < 0 || level >= levels()) return;
  List& l = p_Lists[level];
  if (index < 0 || index >= l.names.size()) return;
  l.selected = index;
  RecordMatch(Level(level));
  // A different group offers different fasteners, so the second list is rebuilt along with its
  // preselection. Choosing a fastener leaves the group list as it is.
  if (d.fasteners && level == lvItem) FillFastenerList();
  UpdateControlStates();
  p_CanUpdate = CheckHasMissingData();
}

void VeskBracingUpdateDataPresenter::SetReplaceTick(int level, bool checked) {
  if (!p_ReplaceMode || !currentItem() || level < 0 || level >= levels()) return;
  if (level == lvItem) {
    // The whole record: the group's tick takes its fastener with it.
    if (checked) {
      // The earlier ticks are kept so that unticking can bring them back. With only the fastener
      // ticked, ticking the group sets both flags, and unticking it returns to the fastener alone.
      p_Temp = p_Same;
      p_Same = p_Different;
    } else {
      p_Same = p_Temp;
    }
  } else {
    p_Same.fastener = checked;
  }
  UpdateReplaceCheckBoxes();
  UpdateControlStates();
  // The ticks decide which names an item must share to count as the same, so the list is built
  // again after each change.
  RefreshSameDataList();
  p_CanUpdate = CheckHasMissingData();
}

void VeskBracingUpdateDataPresenter::Update() {
  const VeskBracingUpdateItem* item = currentItem();
  if (item && p_Model && p_CanUpdate) {
    // The item is copied and its names are read before the call, so the call works from the state
    // the user saw even as it changes the model.
    const VeskBracingUpdateItem target = *item;
    const VeskBracingNames current = d.current(target);
    const VeskBracingNames missing = d.missing(target);
    const VeskBracingNames newNames = NewNames();
    update_frame::RunUpdateCall(d, *p_Model, target, current, missing, newNames, p_Same, p_ReplaceMode, p_ApplyToAll);
    // Runs before the lists are rebuilt, so a handler that reads this presenter still finds the
    // item just repaired.
    if (!p_ReplaceMode && onRepaired) onRepaired();
  }
  // Done even when nothing could be updated, which brings the display back into line with the
  // model.
  RefreshAvailableList();
  ShowCurrentItem();
}

VeskBracingNames VeskBracingUpdateDataPresenter::NewNames() const {
  // The fields are item, group and fastener in that order, and those that do not apply to the kind
  // stay empty.
  if (!d.fasteners) return {p_Lists[lvItem].text(), QString(), QString()};
  return {QString(), p_Lists[lvItem].text(), p_Lists[lvFastener].text()};
}

// ---- lists ----

void VeskBracingUpdateDataPresenter::FillLibraryList() {
  List& l = p_Lists[lvItem];
  l.Clear();
  l.label = d.listLabels[lvItem];
  const VeskBracingUpdateItem* item = currentItem();
  VeskBracingCommonDataCollectionClass* lib = library();
  if (item && lib) {
    if (d.fasteners) {
      for (int i = 1; i <= lib->numberOfFastenerGroups(); ++i)
        if (VeskBracingFastenerGroupClass* g = lib->GetFastenerGroup(i)) l.Add(g, g->name());
    } else {
      d.libraryItems(*lib, l);
    }
    update_frame::SortByName(l);
  }
  // The item's own link first, then the choice remembered for the shown
  // name, then the nearest name by prefix.
  if (item && !l.names.isEmpty() && !l.SelectObject(d.linked(*item, lvItem))) {
    if (const MatchMissingClass* entry = FindMatch(false); entry && IsNotBlank(entry->replName()))
      l.selected = update_frame::IndexOfName(l.names, entry->replName());
    if (l.selected < 0) l.selected = l.names.indexOf(FindListItemByPrefix(p_Edits[lvItem].text.trimmed(), l.names));
  }
  // Has to follow the group's preselection, because the fasteners offered are those of the
  // selected group.
  if (d.fasteners) FillFastenerList();
  UpdateControlStates();
}

void VeskBracingUpdateDataPresenter::FillFastenerList() {
  List& l = p_Lists[lvFastener];
  // Without a group no fastener is offered: the last group's would stay
  // there to be taken for another group.
  l.Clear();
  l.label = d.listLabels[lvFastener];
  const VeskBracingUpdateItem* item = currentItem();
  auto* group = dynamic_cast<VeskBracingFastenerGroupClass*>(p_Lists[lvItem].object());
  if (!item || !group) return;
  for (int i = 1; i <= group->numberOfFasteners(); ++i)
    if (VeskBracingFastenerClass* f = group->GetFastener(i)) l.Add(f, f->name());
  update_frame::SortByName(l);
  if (l.names.isEmpty() || l.SelectObject(d.linked(*item, lvFastener))) return;
  // The remembered fastener is kept under the entry of the shown group name, so the same fastener
  // name can have a different replacement in another group. Both entries need a replacement name
  // before it is used.
  if (MatchMissingfastenerGroupClass* entry = FindGroupMatch(false); entry && IsNotBlank(entry->replName()))
    if (const MatchMissingClass* sub = entry->FindMatchMissingFastener(p_Edits[lvFastener].text, false);
        sub && IsNotBlank(sub->replName()))
      l.selected = update_frame::IndexOfName(l.names, sub->replName());
  // The nearest name by prefix is tried only when neither the link nor a remembered choice
  // selected a row.
  if (l.selected < 0) l.selected = l.names.indexOf(FindListItemByPrefix(p_Edits[lvFastener].text.trimmed(), l.names));
}

void VeskBracingUpdateDataPresenter::UpdateControlStates() {
  const VeskBracingUpdateItem* item = currentItem();
  if (!item) return;
  const VeskBracingNames missing = d.missing(*item);
  // In replace mode a list is open only when its level is ticked. In update mode it is open when
  // the item has no link at that level or its name there is missing, so an intact group stays
  // fixed while its missing fastener is chosen.
  for (int l = 0; l < levels(); ++l)
    p_Lists[l].enabled = p_ReplaceMode ? Flag(p_Same, Level(l))
                                       : !d.linked(*item, l) || IsNotBlank(NameOf(missing, Level(l)));
  p_ApplyToAllEnabled = p_ReplaceMode || d.missingHoldsKind(*item);
}

void VeskBracingUpdateDataPresenter::UpdateReplaceCheckBoxes() {
  p_Ticks[lvItem].enabled = true;
  p_Ticks[lvItem].checked = Flag(p_Same, lvItem);
  if (!d.fasteners) return;
  // A new group brings its own fasteners: its fastener goes with it.
  p_Ticks[lvFastener].enabled = !p_Same.group;
  p_Ticks[lvFastener].checked = p_Same.fastener;
}

void VeskBracingUpdateDataPresenter::RefreshSameDataList() {
  const VeskBracingUpdateItem* item = currentItem();
  const VeskBracingNames current = item ? d.current(*item) : VeskBracingNames{};
  ListSame(
      item && p_Model ? d.items(*p_Model) : std::vector<VeskBracingUpdateItem>{},
      [&](const VeskBracingUpdateItem& other, const VeskBracingUpdateItem& shown) {
        // Replace mode compares the other item's names with the shown ones under the ticked flags;
        // update mode compares what the two items are missing.
        return p_ReplaceMode ? d.sameForReplacement(other, current, p_Same) : d.sameMissing(other, shown);
      },
      d.listCaption, d.sameSingular, d.samePlural);
}

bool VeskBracingUpdateDataPresenter::CheckHasMissingData() const {
  const VeskBracingUpdateItem* item = currentItem();
  if (!item) return false;
  bool filled = true;
  // Each level needs a chosen name, so a group without a chosen fastener cannot be applied.
  for (int l = 0; l < levels(); ++l) filled = filled && IsNotBlank(p_Lists[l].text());
  if (!p_ReplaceMode) return d.missingHoldsKind(*item) && filled;
  bool changed = false;
  // Flag needs a modifiable record and this method is const, so it works on a copy.
  VeskBracingReplaceFlags same = p_Same;
  // One ticked level with a new name is enough. With the group ticked, keeping the same group but
  // choosing another fastener counts as a change, while choosing both names as shown does not.
  for (int l = 0; l < levels() && !changed; ++l)
    changed = Flag(same, Level(l)) && !update_frame::SameName(p_Lists[l].text(), p_Edits[l].text);
  return changed && filled;
}

// ---- the library's match entries ----

MatchMissingClass* VeskBracingUpdateDataPresenter::FindMatch(bool create) const {
  // For fasteners the entry found is the group's; the fastener's own entry hangs below it. With
  // create false, looking for a preselection asks for no new entry.
  if (d.fasteners) return FindGroupMatch(create);
  VeskBracingCommonDataCollectionClass* lib = library();
  const QString name = p_Edits[lvItem].text;
  return lib && IsNotBlank(name) ? lib->FindMatchMissingData(name, create) : nullptr;
}

MatchMissingfastenerGroupClass* VeskBracingUpdateDataPresenter::FindGroupMatch(bool create) const {
  VeskBracingCommonDataCollectionClass* lib = library();
  const QString name = p_Edits[lvItem].text;
  return lib && IsNotBlank(name) ? lib->FindMatchMissingFastenerData(name, create) : nullptr;
}

// A choice for a missing name is remembered in the library, as the beam/
// column frames do: replace mode swaps present names, and remembering them
// would preselect a replacement nobody chose for a later job.
void VeskBracingUpdateDataPresenter::RecordMatch(Level level) {
  if (p_ReplaceMode || !p_Lists[level].object()) return;
  MatchMissingClass* entry = FindMatch(true);
  if (!entry) return;
  // Written for a fastener choice too, so the group entry names the group from which the fastener
  // was taken.
  entry->setReplName(p_Lists[lvItem].text());
  if (level != lvFastener) return;
  auto* group = dynamic_cast<MatchMissingfastenerGroupClass*>(entry);
  const QString name = p_Edits[lvFastener].text;
  if (MatchMissingClass* sub = group && IsNotBlank(name) ? group->FindMatchMissingFastener(name, true) : nullptr)
    sub->setReplName(p_Lists[lvFastener].text());
}
