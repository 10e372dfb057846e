/*
 * Runs the state behind a material repair frame in two modes: update mode fills in names an item
 * lacks, and replace mode swaps names it already has. The descriptor's callbacks read and write
 * the model's items, while the library collections supply the candidates. RefreshAvailableList
 * builds the item list, and ShowCurrentItem derives the edits, ticks, lists and page from the
 * current item. User actions then change one selection or tick and recompute what depends on it,
 * ending in p_CanUpdate wherever the change can affect it. Update hands the chosen names to the
 * descriptor and starts again from the item list. The order matters: edits are filled before the
 * lists, because Preselect reads their text, and the page is set before the checks that ask which
 * levels are in use.
 */
#include "VeskCompUpdateMaterialDataPresenter.h"

#include <algorithm>
#include <numeric>

#include <memory>

#include "ConcreteMaterial.h"
#include "ConcreteMaterialGrade.h"
#include "ConcreteMaterialSize.h"
#include "Dimension.h"
#include "ManufacturedCode.h"
#include "MatchMissingConcreteMaterial.h"
#include "MatchMissingSupportMaterial.h"
#include "MatchMissingTimberMaterial.h"
#include "MemberSpanConcreteData.h"
#include "MemberSpanSteelData.h"
#include "MemberSpanTimberData.h"
#include "SteelMaterial.h"
#include "SteelMaterialGrade.h"
#include "SteelMaterialSize.h"
#include "SteelSupportGrade.h"
#include "TimberGrade.h"
#include "TimberMaterial.h"
#include "TimberTypes.h"
#include "VeskClassRegistry.h"
#include "VeskCompMaterialData.h"
#include "VeskCompModel.h"
#include "VeskConcreteMaterialCollection.h"
#include "VeskDimensionsCollection.h"
#include "VeskMaterialCollection.h"
#include "VeskSteelMaterialCollection.h"
#include "VeskTextUtils.h"
#include "VeskTimberMaterialCollection.h"

namespace {

using P = VeskCompUpdateMaterialDataPresenter;

// One name of a material choice: where the data sets keep it, the record
// flag that replaces it, and the captions of its edit.
struct LevelRow {
  // Member pointers let one loop over the levels read, write and test any of the five names
  // without a switch.
  QString (MaterialDataSetClass::*get)() const;
  void (MaterialDataSetClass::*set)(const QString&);
  bool ReplaceMaterialDataRecord::*flag;
  const char* plain;
  const char* missing;
};
// Indexed by Level, so the rows must keep the order of that enum: kLevelRows[lvGrade] is the third
// row and reaches gradeName and ReplaceGrade. A row out of place would still compile but read and
// write the wrong name.
constexpr LevelRow kLevelRows[P::kLevels] = {
    {&MaterialDataSetClass::materialName, &MaterialDataSetClass::setMaterialName,
     &ReplaceMaterialDataRecord::ReplaceMaterial, "Material name", "Missing material name"},
    {&MaterialDataSetClass::materialCodeName, &MaterialDataSetClass::setMaterialCodeName,
     &ReplaceMaterialDataRecord::ReplaceCode, "Material size", "Missing material size"},
    {&MaterialDataSetClass::gradeName, &MaterialDataSetClass::setGradeName, &ReplaceMaterialDataRecord::ReplaceGrade,
     "Grade", "Missing grade"},
    {&MaterialDataSetClass::depthDimensionName, &MaterialDataSetClass::setDepthDimensionName,
     &ReplaceMaterialDataRecord::ReplaceDepth, "Depth", "Missing depth"},
    {&MaterialDataSetClass::widthDimensionName, &MaterialDataSetClass::setWidthDimensionName,
     &ReplaceMaterialDataRecord::ReplaceWidth, "Width", "Missing width"},
};

// The short type names shown beside the chosen material, in the order of
// the steel and concrete type enumerations (timber uses its own names).
constexpr const char* kSteelTypeCodes[] = {"EA",  "UB",  "UC",  "PFC", "CHS", "RB",  "CFZS", "CFCS", "RHS",
                                           "SHS", "I-T", "UEA", "SPL", "MSF", "TFB", "LSB",  "TH",   "NDF"};
// The same code can sit at a different index than in the steel table: PFC is entry 3 there and
// entry 2 here, so a type value must be looked up in the table of its own material.
constexpr const char* kConcreteTypeCodes[] = {"EA",  "UB",  "PFC", "CHS", "RHS", "SHS", "I-T",
                                              "UEA", "SPL", "MCF", "TFB", "UDO", "NDF"};
// These checks tie the table lengths to the last enumerator, 18 steel and 13 concrete entries.
// They catch a type added without a code, but not two codes in the wrong order.
static_assert(std::size(kSteelTypeCodes) == NotDef + 1);
static_assert(std::size(kConcreteTypeCodes) == ct_NotDef + 1);

// The table size is deduced from the array, so the range check follows the table. A value outside
// it gives an empty string instead of reading past the end.
template <std::size_t N>
QString TypeCode(const char* const (&table)[N], int value) {
  return value >= 0 && value < int(N) ? QString::fromLatin1(table[value]) : QString();
}

using update_frame::IndexOfName;
using update_frame::SameName;
using update_frame::SortByName;

void Add(P::List& list, VeskObjectClass* object, const QString& name) { list.Add(object, name); }
void Clear(P::List& list) { list.Clear(); }

// A null object gives null, as does an object of another material, so callers can pass a selection
// or link without testing it first.
TimberMaterialClass* AsTimber(VeskObjectClass* o) { return dynamic_cast<TimberMaterialClass*>(o); }

}  // namespace

// The descriptor is held by reference and must outlive the presenter. The mode is fixed for the
// presenter's whole life.
VeskCompUpdateMaterialDataPresenter::VeskCompUpdateMaterialDataPresenter(
    const VeskCompUpdateMaterialDescriptor& descriptor, bool replaceMode)
    : d(descriptor), p_ReplaceMode(replaceMode) {}

// Only stores the pointers, without taking ownership. Nothing shown changes until Refresh is
// called, and both objects must stay alive while the presenter uses them.
void VeskCompUpdateMaterialDataPresenter::SetModel(VeskCompModelClass* model, VeskMaterialCollectionClass* libraries) {
  p_Model = model;
  p_Libraries = libraries;
}

// The selected list entry wins; the kept item answers only when no entry is selected. The pointer
// leads into p_Items or p_Kept, so it must not be held across RefreshAvailableList, which rebuilds
// both.
const VeskCompUpdateMaterialItem* VeskCompUpdateMaterialDataPresenter::currentItem() const {
  if (p_Current >= 0 && p_Current < int(p_Items.size())) return &p_Items[p_Current];
  return p_Kept ? &*p_Kept : nullptr;
}

QString VeskCompUpdateMaterialDataPresenter::applyToAllCaption() const {
  return p_ReplaceMode ? d.applyToAllReplace : d.applyToAllUpdate;
}

// Stricter than testing currentItem() alone: the item must also pass the descriptor's present
// test. MissingSet and Linked go through here, so they give null for an item without material
// data.
bool VeskCompUpdateMaterialDataPresenter::HasData() const {
  const VeskCompUpdateMaterialItem* item = currentItem();
  return item && d.present(*item);
}

// A descriptor without this callback shows the kinds even when there is no current item; with the
// callback, an item is required.
bool VeskCompUpdateMaterialDataPresenter::kindsVisible() const {
  const VeskCompUpdateMaterialItem* item = currentItem();
  return !d.kindsVisible || (item && d.kindsVisible(*item));
}

// ---- the user's actions ----

void VeskCompUpdateMaterialDataPresenter::Refresh() {
  // Every full refresh ticks apply-to-all again, whereas the refresh inside Update leaves the
  // user's choice alone.
  p_ApplyToAll = true;
  RefreshAvailableList();
  ShowCurrentItem();
}

void VeskCompUpdateMaterialDataPresenter::RefreshAvailableList() {
  // A frame that keeps its last item shows it again when nothing is listed.
  if (const VeskCompUpdateMaterialItem* shown = currentItem(); shown && d.keepLastItem)
    p_Kept = *shown;
  else
    p_Kept.reset();
  // The current item had to be copied above before this point, since clearing the vector destroys
  // the entry that currentItem() pointed to.
  p_Items.clear();
  p_ItemCaptions.clear();
  p_ItemMissing.clear();
  p_Current = -1;
  if (p_Model)
    for (const VeskCompUpdateMaterialItem& item : d.items(*p_Model)) {
      // Each mode lists the opposite half of the items: update mode (false) skips those with
      // missing false, and replace mode (true) skips those with missing true. An incomplete item
      // therefore has to be repaired before it can be offered for replacement.
      const bool missing = d.hasMissing(item);
      if (missing == p_ReplaceMode) continue;
      // The three containers are parallel: index i means the same item in each, so they must be
      // filled together.
      p_Items.push_back(item);
      p_ItemCaptions << d.listCaption(item);
      p_ItemMissing.push_back(missing);
    }
  // The selection goes to the first entry, also after an Update. The kept item is dropped here, so
  // it survives only while the list is empty.
  if (!p_Items.empty()) {
    p_Current = 0;
    p_Kept.reset();
  }
  const int n = int(p_Items.size());
  p_CountText = update_frame::CountText(n, p_ReplaceMode ? QString() : QStringLiteral(" faulty"), d.countSingular,
                                        d.countPlural);
}

void VeskCompUpdateMaterialDataPresenter::SelectItem(int index) {
  // An index outside the list is ignored and the current item stays as it was.
  if (index < 0 || index >= int(p_Items.size())) return;
  p_Current = index;
  ShowCurrentItem();
}

// Rebuilds everything that depends on the current item, discarding a kind chosen for the previous
// one. Edits come first, then the ticks and lists, and the update check last because it reads them
// all.
void VeskCompUpdateMaterialDataPresenter::ShowCurrentItem() {
  p_SameMaterialType = true;
  const VeskCompUpdateMaterialItem* item = currentItem();
  p_CurrentCaption = item ? d.topCaption(*item) : d.noItem;
  // Starting from blank edits means that a level hidden below keeps an empty text, so match
  // lookups by that text find nothing instead of using a name from an earlier item.
  for (Edit& e : p_Edits) e = Edit{};
  for (Tick& t : p_Ticks) t = Tick{};
  if (!item || !d.present(*item)) {
    // Nothing left to show: the missing names' pages start on timber again.
    if (!item) p_ShownKind = p_ChosenKind = smt_Timber;
    // Without material data the lists are emptied and disabled, and the early return below skips
    // the library entirely.
    for (List& l : p_Lists) {
      Clear(l);
      l.enabled = false;
    }
    p_Page = pgNone;
    p_MaterialTypeText.clear();
    p_ApplyToAllEnabled = false;
    RefreshSameDataList();
    p_CanUpdate = false;
    return;
  }
  p_ShownKind = p_ChosenKind = d.kind(*item);
  // Only the kind of p_SameRMD is renewed, not its flags, so the replace ticks set for one item
  // carry over to the next one selected.
  p_SameRMD.SpanMaterialType = p_DifferentRMD.SpanMaterialType = p_ShownKind;
  // A change to another kind cannot keep any of the old names, so its record replaces all five
  // levels. No user action clears these flags.
  p_DifferentRMD.ReplaceMaterial = p_DifferentRMD.ReplaceCode = p_DifferentRMD.ReplaceGrade =
      p_DifferentRMD.ReplaceDepth = p_DifferentRMD.ReplaceWidth = true;
  MaterialDataSetClass current(nullptr);
  d.currentSet(*item, current);
  const MaterialDataSetClass* missing = MissingSet(p_ShownKind);
  // Which edits the kind shows: timber by its linked material's group.
  std::array<bool, kLevels> shown{true, true, true, false, false};
  if (d.gradeOnly && d.gradeOnly(p_ShownKind)) {
    shown = {false, false, true, false, false};
  } else if (p_ShownKind == smt_Timber) {
    const TimberMaterialClass* m = AsTimber(Linked(smt_Timber, lvMaterial));
    const bool dims = d.dimensions && (!m || !m->manufactured());
    // With dimensions and timberCodes both on, an item without a linked timber shows all five
    // edits. A manufactured link leaves material and code, and any other link leaves material,
    // grade, depth and width.
    shown = {true, d.timberCodes && (!m || m->manufactured()), !m || !m->manufactured(), dims, dims};
  }
  for (int l = 0; l < kLevels; ++l) {
    Edit& e = p_Edits[l];
    e.visible = shown[l];
    if (!e.visible) continue;
    const QString missingName = missing ? (missing->*kLevelRows[l].get)() : QString();
    // Each edit is styled afresh: a present name never keeps an earlier
    // item's missing colours.
    e.missing = !p_ReplaceMode && IsNotBlank(missingName);
    // In update mode a missing name takes the place of the current one, so the edit text doubles
    // as the key under which Preselect and RecordMatch look up remembered choices.
    e.text = e.missing ? missingName : (current.*kLevelRows[l].get)();
    e.caption = QString::fromLatin1(e.missing ? kLevelRows[l].missing : kLevelRows[l].plain);
    if (l == lvCode && p_ShownKind == smt_Timber)
      e.caption = e.missing ? QStringLiteral("Missing manufactured code") : QStringLiteral("Manufactured code");
    // Ticks belong to replace mode. For steel, the grade tick appears only if the descriptor asks
    // for it, since the size tick already sets the grade flag.
    p_Ticks[l].visible = p_ReplaceMode && (l != lvGrade || p_ShownKind != smt_Steel || d.steelGradeTick);
  }
  UpdateReplaceCheckBoxes();
  FillLibraryList();
  RefreshSameDataList();
  p_CanUpdate = CheckHasMissingData();
}

// Selects a library material and rebuilds the lists below it. An index outside the list changes
// nothing.
void VeskCompUpdateMaterialDataPresenter::ChooseMaterial(int index) {
  List& l = p_Lists[lvMaterial];
  if (!currentItem() || index < 0 || index >= l.names.size()) return;
  l.selected = index;
  // Recorded before the detail lists are filled, because Preselect looks for remembered sizes and
  // grades under this material's match entry.
  RecordMatch(lvMaterial);
  FillMaterialDetailLists();
  UpdateControlStates();
  p_CanUpdate = CheckHasMissingData();
}

// Handles every level except the material, which has ChooseMaterial because it changes the page
// and all the detail lists.
void VeskCompUpdateMaterialDataPresenter::ChooseDetail(Level level, int index) {
  List& l = p_Lists[level];
  if (!currentItem() || level == lvMaterial || index < 0 || index >= l.names.size()) return;
  l.selected = index;
  if (level == lvCode && p_ChosenKind != smt_Timber) {
    // A new steel or concrete size brings its own grades.
    FillGradesOfSize();
    // Only the size is recorded. The grade picked below is a suggestion by prefix and is not
    // remembered until the user chooses one.
    RecordMatch(lvCode);
    List& grades = p_Lists[lvGrade];
    if (grades.selected < 0 && p_ChosenKind == p_ShownKind)
      grades.selected = grades.names.indexOf(FindListItemByPrefix(p_Edits[lvGrade].text, grades.names));
    UpdateControlStates();
  } else {
    RecordMatch(level);
  }
  p_CanUpdate = CheckHasMissingData();
}

// Ticking the material replaces every level, so the flags are swapped as a whole. With only the
// grade ticked, ticking the material saves that record and sets all five; unticking it brings back
// the grade alone.
void VeskCompUpdateMaterialDataPresenter::SetReplaceTick(Level level, bool checked) {
  if (!p_ReplaceMode || !currentItem()) return;
  if (level == lvMaterial) {
    if (checked) {
      p_TempRMD = p_SameRMD;
      p_SameRMD = p_DifferentRMD;
    } else {
      p_SameRMD = p_TempRMD;
    }
  } else {
    p_SameRMD.*kLevelRows[level].flag = checked;
    // A steel grade belongs to its size, so both flags move together, in either direction.
    if (level == lvCode && p_ChosenKind == smt_Steel) p_SameRMD.ReplaceGrade = checked;
  }
  UpdateReplaceCheckBoxes();
  UpdateControlStates();
  // The record decides which other items count as having the same data, so a changed tick can
  // lengthen or shorten this list.
  RefreshSameDataList();
  p_CanUpdate = CheckHasMissingData();
}

void VeskCompUpdateMaterialDataPresenter::ChooseKind(SpanMaterialTypeSet kind) {
  if (!p_ReplaceMode || !currentItem()) return;
  p_ChosenKind = kind;
  // Must be set before the lists are filled: it selects the active record, and LevelEnabled opens
  // every list when the kinds differ.
  p_SameMaterialType = kind == p_ShownKind;
  FillLibraryList();
  UpdateReplaceCheckBoxes();
  RefreshSameDataList();
  p_CanUpdate = CheckHasMissingData();
}

void VeskCompUpdateMaterialDataPresenter::SetApplyToAll(bool checked) {
  p_ApplyToAll = checked;
  // Only the list of affected items depends on this tick; whether Update is possible does not.
  RefreshSameDataList();
}

void VeskCompUpdateMaterialDataPresenter::Update() {
  const VeskCompUpdateMaterialItem* item = currentItem();
  if (item && d.present(*item) && p_Model && p_CanUpdate) {
    // The item and its names are copied before any callback writes to the model, so the values
    // compared against do not depend on the item being changed.
    const VeskCompUpdateMaterialItem target = *item;
    MaterialDataSetClass current(nullptr), missing(nullptr), newSet(nullptr);
    d.currentSet(target, current);
    if (MaterialDataSetClass* m = MissingSet(p_ShownKind)) m->PastePropertiesTo(&missing, true);
    BuildNewSet(newSet);
    if (p_ReplaceMode) {
      const ReplaceMaterialDataRecord record = activeRecord();
      if (p_ApplyToAll)
        d.replaceAll(*p_Model, current, newSet, record);
      else
        d.replaceOne(target, current, newSet, record);
    } else if (p_ApplyToAll) {
      d.updateAll(*p_Model, current, missing, newSet);
    } else {
      d.updateOne(target, current, missing, newSet);
    }
  }
  // Runs even when nothing was written. After a repair, an item that is now complete drops out of
  // the update list.
  RefreshAvailableList();
  ShowCurrentItem();
}

// ---- lists ----


void VeskCompUpdateMaterialDataPresenter::FillLibraryList() {
  // Fills the top list for the chosen kind and then everything beneath it, so one call is enough
  // after a change of item or kind.
  List& l = p_Lists[lvMaterial];
  Clear(l);
  if (gradeOnly()) {
    // The library's support grades, whatever material: no material list.
    for (int lv = lvCode; lv < kLevels; ++lv) Clear(p_Lists[lv]);
    p_MaterialTypeText.clear();
    List& grades = p_Lists[lvGrade];
    if (p_Libraries && p_ChosenKind == smt_Steel) {
      // Library collections count from 1, so this loop and those below run up to and including the
      // number of entries.
      if (auto* c = p_Libraries->steelCollection())
        for (int i = 1; i <= c->numberOfSupportGrades(); ++i) Add(grades, c->GetSupportGrade(i), c->GetSupportGrade(i)->name());
    } else if (p_Libraries) {
      if (auto* c = p_Libraries->concreteCollection())
        for (int i = 1; i <= c->numberOfSupportGrades(); ++i) Add(grades, c->GetSupportGrade(i), c->GetSupportGrade(i)->name());
    }
    Preselect(lvGrade);
    UpdateControlStates();
    return;
  }
  // Generic because the three collections are different types with the same calls. A material is
  // listed if there is no filter, if the filter accepts it, or if offerLinked is on and the item
  // already uses it.
  auto addAll = [&](auto* c) {
    if (!c) return;
    for (int i = 1; i <= c->numberOfMaterials(); ++i)
      if (auto* m = c->GetMaterial(i);
          !d.offered || d.offered(p_ChosenKind, m) || (d.offerLinked && m == Linked(p_ChosenKind, lvMaterial)))
        Add(l, m, m->name());
  };
  if (p_Libraries) {
    if (p_ChosenKind == smt_Timber)
      addAll(p_Libraries->timberCollection());
    else if (p_ChosenKind == smt_Steel)
      addAll(p_Libraries->steelCollection());
    else
      addAll(p_Libraries->concreteCollection());
  }
  // Sorting must come before Preselect, which stores an index into the sorted names.
  SortByName(l);
  Preselect(lvMaterial);
  FillMaterialDetailLists();
  UpdateControlStates();
}

void VeskCompUpdateMaterialDataPresenter::FillMaterialDetailLists() {
  // Cleared before the check for a chosen material, so without one no details of an earlier
  // material remain.
  for (int lv = lvCode; lv < kLevels; ++lv) Clear(p_Lists[lv]);
  p_Lists[lvDepth].label = QStringLiteral("Depth");
  p_Lists[lvWidth].label = QStringLiteral(" Width");
  VeskObjectClass* chosen = p_Lists[lvMaterial].object();
  p_MaterialTypeText.clear();
  if (!chosen) return;
  if (auto* t = AsTimber(chosen)) {
    p_MaterialTypeText = QString::fromLatin1(VeskEnumNames(TimberType{})[t->typeOfTimber()]);
    // Manufactured timber is chosen by its code alone, so the grade, depth and width lists stay
    // empty.
    if (t->manufactured()) {
      for (int i = 1; i <= t->numberOfCodes(); ++i) Add(p_Lists[lvCode], t->GetCode(i), t->GetCode(i)->name());
      Preselect(lvCode);
      return;
    }
    if (t->roundTimber()) {
      p_Lists[lvDepth].label = QStringLiteral("Minimum diameter");
      p_Lists[lvWidth].label = QStringLiteral("Maximum diameter");
    }
    // Null either when the descriptor works without dimensions or when the material has none; both
    // leave the depth and width lists empty.
    if (VeskDimensionsCollectionClass* dims = d.dimensions ? t->dimensionsCollection() : nullptr) {
      for (int i = 1; i <= dims->numberOfDepths(); ++i)
        Add(p_Lists[lvDepth], dims->GetDepth(i), QString::number(dims->GetDepth(i)->size()));
      for (int i = 1; i <= dims->numberOfWidths(); ++i)
        Add(p_Lists[lvWidth], dims->GetWidth(i), QString::number(dims->GetWidth(i)->size()));
    }
    // Only grades whose use matches that of the timber itself are offered.
    for (int i = 1; i <= t->numberOfGrades(); ++i)
      if (TimberGradeClass* g = t->GetGrade(i); g->useInGrade() == t->useInGrade()) Add(p_Lists[lvGrade], g, g->name());
    for (Level lv : {lvDepth, lvWidth, lvGrade}) Preselect(lv);
    return;
  }
  if (auto* s = dynamic_cast<SteelMaterialClass*>(chosen)) {
    p_MaterialTypeText = TypeCode(kSteelTypeCodes, s->typeOfSteel());
    for (int i = 1; i <= s->numberOfSizes(); ++i) Add(p_Lists[lvCode], s->GetSize(i), s->GetSize(i)->name());
  } else if (auto* c = dynamic_cast<ConcreteMaterialClass*>(chosen)) {
    p_MaterialTypeText = TypeCode(kConcreteTypeCodes, c->typeOfConcrete());
    for (int i = 1; i <= c->numberOfSizes(); ++i) Add(p_Lists[lvCode], c->GetSize(i), c->GetSize(i)->name());
  }
  Preselect(lvCode);
  // The size has to be preselected first, because the grades are read from the selected size.
  FillGradesOfSize();
  Preselect(lvGrade);
}

// Steel lists the grades its size has set; concrete every grade of its
// size, so that a concrete item can be repaired at all.
void VeskCompUpdateMaterialDataPresenter::FillGradesOfSize() {
  List& grades = p_Lists[lvGrade];
  // With no size selected, neither cast below succeeds and the grade list stays empty.
  Clear(grades);
  VeskObjectClass* size = p_Lists[lvCode].object();
  if (auto* s = dynamic_cast<SteelMaterialSizeClass*>(size)) {
    for (int i = 1; i <= s->numberOfGrades(); ++i)
      if (SteelMaterialGradeClass* g = s->GetGrade(i); g && g->isSet()) Add(grades, g, g->name());
  } else if (auto* c = dynamic_cast<ConcreteMaterialSizeClass*>(size)) {
    for (int i = 1; i <= c->numberOfGrades(); ++i)
      if (ConcreteMaterialGradeClass* g = c->GetGrade(i)) Add(grades, g, g->name());
  }
}

// The item's own link first, then the remembered choice for the shown
// missing name, then the nearest name by prefix.
void VeskCompUpdateMaterialDataPresenter::Preselect(Level level) {
  List& l = p_Lists[level];
  if (l.names.isEmpty()) return;
  // The object link is tried before any name, and it is the only preselection possible when
  // another kind is chosen.
  if (l.SelectObject(Linked(p_ChosenKind, level))) return;
  // The edits show the item's own kind: another kind has no shown names.
  if (p_ChosenKind != p_ShownKind) return;
  if (gradeOnly()) {
    if (MatchMissingClass* entry = FindSupportMatch(p_ChosenKind, p_Edits[lvGrade].text, false);
        entry && IsNotBlank(entry->replName()) && (l.selected = IndexOfName(l.names, entry->replName())) >= 0)
      return;
    l.selected = l.names.indexOf(FindListItemByPrefix(p_Edits[level].text, l.names));
    return;
  }
  const QString shownMaterial = p_Edits[lvMaterial].text;
  // Looks up without creating, so merely showing an item adds nothing to the library.
  if (MatchMissingSteelMaterialClass* entry = FindMatchMaterial(p_ChosenKind, shownMaterial, false);
      entry && IsNotBlank(entry->replName())) {
    QString repl = entry->replName();
    if (level != lvMaterial) {
      MatchMissingClass* sub = FindMatchLevel(entry, level, p_Edits[level].text, false);
      repl = sub ? sub->replName() : QString();
    }
    // The assignment leaves -1 when the remembered name is no longer in the list, and the prefix
    // search below then takes over.
    if (IsNotBlank(repl) && (l.selected = IndexOfName(l.names, repl)) >= 0) return;
  }
  l.selected = l.names.indexOf(FindListItemByPrefix(p_Edits[level].text, l.names));
}

// A choice for a missing name is remembered in the library. Replace mode
// swaps present names: remembering them would preselect a replacement
// nobody chose for a later job that misses a name of that spelling.
void VeskCompUpdateMaterialDataPresenter::RecordMatch(Level level) {
  if (p_ReplaceMode || p_ChosenKind != p_ShownKind || !p_Lists[level].object()) return;
  // A support grade has no material: the choice is kept under the missing
  // grade's own name in the library's table of missing support grades.
  if (gradeOnly()) {
    if (MatchMissingClass* entry = FindSupportMatch(p_ChosenKind, p_Edits[lvGrade].text, true))
      entry->setReplName(p_Lists[lvGrade].text());
    return;
  }
  // The material's entry is found or created even for a detail choice, since size, grade, depth
  // and width entries are kept beneath it. Its replacement name is refreshed each time.
  MatchMissingSteelMaterialClass* entry = FindMatchMaterial(p_ChosenKind, p_Edits[lvMaterial].text, true);
  if (!entry) return;
  entry->setReplName(p_Lists[lvMaterial].text());
  if (level == lvMaterial) return;
  if (MatchMissingClass* sub = FindMatchLevel(entry, level, p_Edits[level].text, true))
    sub->setReplName(p_Lists[level].text());
}

// Tells which names the current page has, so p_Page must be up to date. The comparisons with
// lvGrade rely on the enum order: material, code and grade come before depth and width.
bool VeskCompUpdateMaterialDataPresenter::LevelInUse(Level level) const {
  if (gradeOnly()) return level == lvGrade;
  switch (p_Page) {
    case pgTimber: return level != lvCode && (d.dimensions || level <= lvGrade);
    case pgTimberManufactured: return level == lvMaterial || level == lvCode;
    case pgSteel:
    case pgConcrete: return level <= lvGrade;
    default: return level == lvMaterial;
  }
}

std::vector<P::Level> VeskCompUpdateMaterialDataPresenter::LevelsInUse() const {
  std::vector<Level> levels;
  for (Level lv : {lvMaterial, lvCode, lvGrade, lvDepth, lvWidth})
    if (LevelInUse(lv)) levels.push_back(lv);
  return levels;
}

// A frame may take a steel choice without its grade in update mode: the
// item keeps the grade name it has.
std::vector<P::Level> VeskCompUpdateMaterialDataPresenter::NeededLevels() const {
  std::vector<Level> levels = LevelsInUse();
  if (!p_ReplaceMode && !d.steelGradeNeeded && p_Page == pgSteel) std::erase(levels, lvGrade);
  return levels;
}

bool VeskCompUpdateMaterialDataPresenter::LevelEnabled(Level level) const {
  // In replace mode a list opens when its level is ticked, or when the kind differs and all levels
  // are replaced.
  if (p_ReplaceMode) return !p_SameMaterialType || p_SameRMD.*kLevelRows[level].flag;
  const MaterialDataSetClass* missing = MissingSet(p_ChosenKind);
  // In update mode a level that is linked and has no missing name is locked. An item with a linked
  // material but a missing grade can therefore change the grade while its material list stays
  // closed.
  return !Linked(p_ChosenKind, level) || (missing && IsNotBlank((missing->*kLevelRows[level].get)()));
}

// The page is worked out first, because LevelInUse reads it when the detail lists are enabled
// below.
void VeskCompUpdateMaterialDataPresenter::UpdateControlStates() {
  VeskObjectClass* chosen = p_Lists[lvMaterial].object();
  if (gradeOnly()) p_Page = p_ChosenKind == smt_Steel ? pgSteel : pgConcrete;
  else if (!chosen) p_Page = pgNone;
  else if (const TimberMaterialClass* t = AsTimber(chosen)) p_Page = t->manufactured() ? pgTimberManufactured : pgTimber;
  else p_Page = p_ChosenKind == smt_Steel ? pgSteel : pgConcrete;
  const MaterialDataSetClass* missing = MissingSet(p_ShownKind);
  // In update mode, applying to all means finding items with the same missing names, so it needs a
  // missing set that is filled.
  p_ApplyToAllEnabled = p_ReplaceMode || (missing && missing->isSet());
  p_Lists[lvMaterial].enabled = currentItem() && LevelEnabled(lvMaterial);
  for (Level lv : {lvCode, lvGrade, lvDepth, lvWidth})
    p_Lists[lv].enabled = (chosen || gradeOnly()) && LevelInUse(lv) && LevelEnabled(lv);
  if (gradeOnly()) p_Lists[lvMaterial].enabled = false;
}

void VeskCompUpdateMaterialDataPresenter::UpdateReplaceCheckBoxes() {
  const ReplaceMaterialDataRecord& r = activeRecord();
  const bool levelTicks = p_SameMaterialType && !p_SameRMD.ReplaceMaterial;
  // With another kind chosen, even the material tick is locked, and all ticks show as checked from
  // the record that replaces everything.
  p_Ticks[lvMaterial].enabled = p_SameMaterialType;
  // Once the material is ticked, the levels below it follow and cannot be unticked one by one.
  p_Ticks[lvCode].enabled = p_Ticks[lvDepth].enabled = p_Ticks[lvWidth].enabled = levelTicks;
  // A new steel size brings its own grades: its grade goes with the size.
  p_Ticks[lvGrade].enabled = levelTicks && !(p_ChosenKind == smt_Steel && r.ReplaceCode);
  for (int lv = 0; lv < kLevels; ++lv) p_Ticks[lv].checked = r.*kLevelRows[lv].flag;
}

void VeskCompUpdateMaterialDataPresenter::RefreshSameDataList() {
  p_SameCaptions.clear();
  const VeskCompUpdateMaterialItem* item = currentItem();
  if (item && d.present(*item) && p_Model) {
    MaterialDataSetClass current(nullptr);
    d.currentSet(*item, current);
    const ReplaceMaterialDataRecord& record = activeRecord();
    for (const VeskCompUpdateMaterialItem& other : d.candidates ? d.candidates(*p_Model) : d.items(*p_Model)) {
      // The item itself is listed even with apply-to-all off, so the list then shows just that one
      // if it is among the candidates. With it on, replace mode compares current names by the
      // record's flags and update mode compares missing names.
      const bool same = other == *item ||
                        (p_ApplyToAll && d.present(other) &&
                         (p_ReplaceMode ? d.sameForReplacement(other, current, record) : d.sameMissing(other, *item)));
      if (same) p_SameCaptions << d.listCaption(other);
    }
  }
  const int n = int(p_SameCaptions.size());
  p_SameCountText = update_frame::CountText(n, QString(), d.sameSingular, d.samePlural);
}

// Decides whether Update may run. Update mode needs a filled missing set and a choice for each
// needed level; replace mode also needs the choice to change something.
bool VeskCompUpdateMaterialDataPresenter::CheckHasMissingData() const {
  if (!HasData()) return false;
  const std::vector<Level> needed = NeededLevels();
  auto allFilled = [&] {
    for (Level lv : needed)
      if (!IsNotBlank(p_Lists[lv].text())) return false;
    return true;
  };
  if (!p_ReplaceMode) {
    const MaterialDataSetClass* missing = MissingSet(p_ChosenKind);
    return missing && missing->isSet() && allFilled();
  }
  const ReplaceMaterialDataRecord& r = activeRecord();
  // Compares the choice with the name shown for the item, so choosing the name it already has does
  // not count as a change.
  auto differs = [&](Level lv) { return !SameName(p_Lists[lv].text(), p_Edits[lv].text); };
  // Timber without a graded or manufactured material: the material alone.
  if (p_ChosenKind == smt_Timber && (p_Page == pgNone || (AsTimber(p_Lists[lvMaterial].object()) &&
                                                         AsTimber(p_Lists[lvMaterial].object())->typeOfTimber() == NotDefTim)))
    return r.ReplaceMaterial &&
           (p_SameMaterialType ? differs(lvMaterial) : IsNotBlank(p_Lists[lvMaterial].text()));
  if (!p_SameMaterialType) {
    for (Level lv : needed)
      if (!(r.*kLevelRows[lv].flag)) return false;
    return allFilled();
  }
  bool changed = false;
  // One ticked level with a new name is enough. With only the grade ticked, selecting the shown
  // grade keeps Update off and another grade turns it on, provided the other needed lists have a
  // selection.
  for (Level lv : needed) changed = changed || (r.*kLevelRows[lv].flag && differs(lv));
  return changed && allFilled();
}

// ---- the item's data and the libraries' match entries ----

MaterialDataSetClass* VeskCompUpdateMaterialDataPresenter::MissingSet(SpanMaterialTypeSet kind) const {
  // Points to a set held elsewhere, not to a copy. It can be null, so callers test it before
  // reading a name.
  return HasData() ? d.missingSet(*currentItem(), kind) : nullptr;
}

VeskObjectClass* VeskCompUpdateMaterialDataPresenter::Linked(SpanMaterialTypeSet kind, Level level) const {
  return HasData() ? d.linked(*currentItem(), kind, level) : nullptr;
}

MatchMissingSteelMaterialClass* VeskCompUpdateMaterialDataPresenter::FindMatchMaterial(SpanMaterialTypeSet kind,
                                                                                      const QString& name,
                                                                                      bool create) const {
  // A blank name is refused here, so create never adds an entry without a name. Timber and
  // concrete entries are returned through the steel entry's type too, which is why FindMatchLevel
  // casts to reach the timber levels.
  if (!p_Libraries || !IsNotBlank(name)) return nullptr;
  switch (kind) {
    case smt_Timber: {
      auto* c = p_Libraries->timberCollection();
      return c ? c->FindMatchMissingMaterial(name, create) : nullptr;
    }
    case smt_Steel: {
      auto* c = p_Libraries->steelCollection();
      return c ? c->FindMatchMissingMaterial(name, create) : nullptr;
    }
    default: {
      auto* c = p_Libraries->concreteCollection();
      return c ? c->FindMatchMissingMaterial(name, create) : nullptr;
    }
  }
}

namespace {
// The table of missing support grades of a library; a new entry goes in
// as the library takes one from its file.
template <class Library>
MatchMissingClass* SupportMatchOf(Library* library, const QString& name, bool create) {
  if (!library || !IsNotBlank(name)) return nullptr;
  auto find = [&]() -> MatchMissingClass* {
    for (int i = 1; i <= library->numberOfMatchMissingSupportMaterials(); ++i)
      if (MatchMissingClass* e = library->GetMatchMissingSupportMaterial(i); e && SameName(e->origName(), name))
        return e;
    return nullptr;
  };
  if (MatchMissingClass* e = find(); e || !create) return e;
  auto entry = std::make_unique<MatchMissingSupportMaterialClass>(nullptr);
  entry->setOrigName(name.trimmed());
  // The library takes over the entry, so the local pointer is empty afterwards and the stored
  // entry is looked up again by its name.
  library->RestoreObject(std::move(entry));
  return find();
}
}  // namespace

MatchMissingClass* VeskCompUpdateMaterialDataPresenter::FindSupportMatch(SpanMaterialTypeSet kind,
                                                                        const QString& name, bool create) const {
  // Picks the collection by kind; a null collection is handled in SupportMatchOf.
  if (!p_Libraries) return nullptr;
  if (kind == smt_Steel) return SupportMatchOf(p_Libraries->steelCollection(), name, create);
  if (kind == smt_Concrete) return SupportMatchOf(p_Libraries->concreteCollection(), name, create);
  return SupportMatchOf(p_Libraries->timberCollection(), name, create);
}

MatchMissingClass* VeskCompUpdateMaterialDataPresenter::FindMatchLevel(MatchMissingSteelMaterialClass* entry,
                                                                      Level level, const QString& name, bool create) {
  if (!entry || !IsNotBlank(name)) return nullptr;
  auto* timber = dynamic_cast<MatchMissingTimberMaterialClass*>(entry);
  switch (level) {
    case lvCode: return entry->FindMatchMissingSize(name, create);
    case lvGrade: return entry->FindMatchMissingGrade(name, create);
    // Only timber entries keep depths and widths; for an entry of another material the result is
    // null.
    case lvDepth: return timber ? timber->FindMatchMissingDepth(name, create) : nullptr;
    case lvWidth: return timber ? timber->FindMatchMissingWidth(name, create) : nullptr;
    default: return nullptr;
  }
}

void VeskCompUpdateMaterialDataPresenter::BuildNewSet(MaterialDataSetClass& set) const {
  set.setMaterialType(p_ChosenKind);
  // Writes only the levels of the current page and leaves the others as the caller's set has them:
  // a manufactured timber passes on its material and code, and a grade-only kind just its grade.
  for (Level lv : LevelsInUse()) (set.*kLevelRows[lv].set)(p_Lists[lv].text());
}
