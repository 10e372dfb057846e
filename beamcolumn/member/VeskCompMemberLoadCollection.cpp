/*
 * Keeps the ordered, owned list of a member's loads and answers questions about the whole list by
 * asking each load in turn. Loads enter through AddLoad, either newly made with default links or
 * handed over by a restore, and their numbers follow their 1-based position. Adding or removing a
 * load goes through LoadsChanged, which flags the member for a rigid update and marks the
 * collection modified and due for calculation; restoring and clearing do not take that path.
 * Saving, pasting and fixing up pass from the collection to its loads in list order.
 */
#include "VeskCompMemberLoadCollection.h"

#include "VeskCompMemberInterfaces.h"
#include "VeskCompMemberUDLoad.h"

VESK_CLASS_IMPL(VeskCompMemberLoadCollectionClass, VeskObjectClass)
VESK_CLASS_IMPL(VeskCompMemberLoadXCollectionClass, VeskCompMemberLoadCollectionClass)
VESK_CLASS_IMPL(VeskCompMemberLoadYCollectionClass, VeskCompMemberLoadCollectionClass)

VeskCompMemberLoadCollectionClass::VeskCompMemberLoadCollectionClass(VeskObjectClass* parent)
    : VeskObjectClass(parent) {}

// Takes ownership and numbers the load by its place at the end, so the returned pointer stays
// owned by the list. It marks nothing as changed, which lets RestoreObject use it without counting
// as an edit.
VeskCompMemberLoadClass* VeskCompMemberLoadCollectionClass::AddLoad(std::unique_ptr<VeskCompMemberLoadClass> load) {
  VeskCompMemberLoadClass* l = p_Loads.Add(std::move(load));
  l->setNumber(p_Loads.count());
  return l;
}

void VeskCompMemberLoadCollectionClass::LoadsChanged() {
  if (auto* m = FindCompAncestor<IVeskCompMemberLoads>(this)) m->setUpdateRigid(true);
  SetModified();
  SetToCalculate();
}

VeskCompMemberLoadClass* VeskCompMemberLoadCollectionClass::CreateAndAddMemberLoad() {
  const std::int32_t index = NextInputIndex();
  VeskCompMemberLoadClass* l =
      AddLoad(VeskCompMemberLoadClass::CreateMemberLoad(VeskCompMemberLoadClass::StaticClassInfo(), this));
  l->setInputIndex(index);
  // A new load starts linked to the member's first distributed-load list; without such an ancestor
  // the link is left as CreateMemberLoad made it.
  if (const auto* m = FindCompAncestor<IVeskCompMemberLoads>(this)) l->setUDLoad(m->GetMemberUDLoad(1));
  LoadsChanged();
  return l;
}

// One above the highest index in use, not the count: indexes 1, 2 and 5 give 6, and an empty list
// gives 1. Gaps left by removed loads are not filled.
std::int32_t VeskCompMemberLoadCollectionClass::NextInputIndex() const {
  std::int32_t most = 0;
  for (const auto& l : p_Loads) most = std::max(most, l->inputIndex());
  return most + 1;
}

VeskCompMemberLoadClass* VeskCompMemberLoadCollectionClass::GetMemberLoad(int i) const {
  return i >= 1 && i <= p_Loads.count() ? p_Loads.GetItem(i) : nullptr;
}

int VeskCompMemberLoadCollectionClass::numberOfMemberLoadsToApply() const {
  int n = 0;
  for (const auto& l : p_Loads) n += l->toApply() ? 1 : 0;
  return n;
}

// The largest number of combinations that any applied load reaches, and at least 1 even for an
// empty list. The branches are tried in order, so a load with a linked list and a matching case
// never has its magnitude text counted.
int VeskCompMemberLoadCollectionClass::numberOfCombinationCases() const {
  const IVeskCompLoadPositionTexts* texts = CompLoadPositionTexts();
  int most = 1;
  for (const auto& l : p_Loads) {
    if (!l->toApply()) continue;
    QString magnitude = l->magnitude();
    // Text from the first "'" on is the user's comment and must not be searched or counted:
    // "2.5'see R> note" becomes "2.5".
    if (const qsizetype q = magnitude.indexOf(QLatin1Char('\'')); q >= 0) magnitude = magnitude.left(q);
    // A reaction of another member brings its own combinations.
    if (magnitude.contains(QStringLiteral("R>"), Qt::CaseInsensitive) ||
        magnitude.contains(QStringLiteral("A>"), Qt::CaseInsensitive))
      continue;
    int reach = 0;
    if (l->isLoadCaseADMS() && l->UDLoad()) {
      reach = l->UDLoad()->lastUDLoadCasesSet();
    } else if (l->isLoadTypePAM() && l->UDLVarible().compare(QStringLiteral("NONE"), Qt::CaseInsensitive) == 0 &&
               texts && texts->IsUserFactorString(magnitude) &&
               magnitude.split(QLatin1Char(' '), Qt::SkipEmptyParts).size() > 1) {
      // The first word is not a factor, so a factor string of four words reaches 3 combinations.
      reach = int(magnitude.split(QLatin1Char(' '), Qt::SkipEmptyParts).size()) - 1;
    } else {
      // A numeric load case names its combination directly: "4" reaches 4, while a letter fails to
      // convert and leaves 0, which the minimum of 1 absorbs.
      bool ok = false;
      const int c = l->loadCase().trimmed().toInt(&ok);
      if (ok) reach = c;
    }
    most = std::max(most, reach);
  }
  return most;
}

void VeskCompMemberLoadCollectionClass::RemoveMemberLoad(VeskCompMemberLoadClass* load) {
  if (!p_Loads.Remove(load)) return;
  RenumberComponents();
  LoadsChanged();
}

// A load at the end of the list, or one not in it, stays put: with three loads, moving the third
// down gives j = 4 and is refused. The modified and calculate marks are set either way, but no
// rigid update is asked for.
void VeskCompMemberLoadCollectionClass::MoveMemberLoad(VeskCompMemberLoadClass* load, bool up) {
  const int i = p_Loads.IndexOf(load);
  const int j = up ? i - 1 : i + 1;
  if (i >= 1 && j >= 1 && j <= p_Loads.count()) {
    p_Loads.Move(i, j);
    RenumberComponents();
  }
  SetModified();
  SetToCalculate();
}

void VeskCompMemberLoadCollectionClass::ClearLoads() {
  p_Loads.Clear();
  if (auto* m = FindCompAncestor<IVeskCompMemberLoads>(this)) m->setUpdateRigid(true);
}

void VeskCompMemberLoadCollectionClass::AdjustNumberOfLoadCombinations() {
  for (const auto& l : p_Loads) l->AdjustNumberOfLoadCombinations();
}

// Ignores case. The stored location is compared, not location(), which reads "0" while empty, so
// an empty location matches only an empty one. The load's magnitude comes trimmed, so the one
// passed in must be trimmed too.
bool VeskCompMemberLoadCollectionClass::HasMemberLoadWithSameParams(const QString& loadCase, const QString& loadType,
                                                                    const QString& location,
                                                                    const QString& magnitude) const {
  const auto same = [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; };
  for (const auto& l : p_Loads)
    if (same(l->loadCase(), loadCase) && same(l->loadType(), loadType) && same(l->magnitude(), magnitude) &&
        same(l->loadData.Location.ToString(), location))
      return true;
  return false;
}

bool VeskCompMemberLoadCollectionClass::hasDMSLoad() const {
  for (const auto& l : p_Loads)
    if (l->isLoadCaseDMS()) return true;
  return false;
}

bool VeskCompMemberLoadCollectionClass::hasMissingUDLData() const {
  for (const auto& l : p_Loads)
    if (!l->UDLoad()) return true;
  return false;
}

bool VeskCompMemberLoadCollectionClass::needVeskLoad() const {
  for (const auto& l : p_Loads)
    if (l->needVeskLoad()) return true;
  return false;
}

bool VeskCompMemberLoadCollectionClass::usesWindVariable() const {
  for (const auto& l : p_Loads)
    if (l->toApply() && l->usesWindVariable()) return true;
  return false;
}

// An unapplied use does not end the search, since a later load may use the variable and be
// applied; the first applied use settles both answers.
bool VeskCompMemberLoadCollectionClass::VariableUsed(Variables code, bool& applied) const {
  applied = false;
  bool used = false;
  for (const auto& l : p_Loads) {
    bool toApply = false;
    if (!l->VariableUsed(code, toApply)) continue;
    used = true;
    if (toApply) {
      applied = true;
      break;
    }
  }
  return used;
}

bool VeskCompMemberLoadCollectionClass::GethasChanged() const {
  // The qualified call bypasses virtual dispatch, so an override of hasChanged that leads back
  // here cannot recurse.
  if (VeskObjectClass::hasChanged()) return true;
  for (const auto& l : p_Loads)
    if (l->GethasChanged()) return true;
  return false;
}

void VeskCompMemberLoadCollectionClass::CreateLists() {
  VeskObjectClass::CreateLists();
  p_Loads.Clear();
}

void VeskCompMemberLoadCollectionClass::FixUp() {
  VeskObjectClass::FixUp();
  for (const auto& l : p_Loads) l->FixUp();
}

// Restores number = position after a removal or move, in step with the 1-based GetMemberLoad.
void VeskCompMemberLoadCollectionClass::RenumberComponents() {
  VeskObjectClass::RenumberComponents();
  int n = 0;
  for (const auto& l : p_Loads) l->setNumber(++n);
}

void VeskCompMemberLoadCollectionClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<VeskCompMemberLoadCollectionClass*>(target);
  // Pasting onto itself would add to the list while looping over it. Loads already in the target
  // stay, and the copies are appended after them.
  if (!t || t == this) return;
  for (const auto& l : p_Loads) l->PastePropertiesTo(t->CreateAndAddMemberLoad(), copyName);
}

void VeskCompMemberLoadCollectionClass::SaveItObjects(VeskMemoryStream& stream) {
  for (const auto& l : p_Loads) l->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

void VeskCompMemberLoadCollectionClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  for (const auto& l : p_Loads) l->SaveToXML(writer);
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

void VeskCompMemberLoadCollectionClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // The class is checked before ownership is converted; anything else, null included, goes on to
  // the base class. Numbers come from the order of arrival.
  if (child && child->IsA(VeskCompMemberLoadClass::StaticClassInfo())) {
    child->setParent(this);
    AddLoad(TakeAs<VeskCompMemberLoadClass>(child));
    return;
  }
  VeskObjectClass::RestoreObject(std::move(child));
}

VeskCompMemberLoadXCollectionClass::VeskCompMemberLoadXCollectionClass(VeskObjectClass* parent)
    : VeskCompMemberLoadCollectionClass(parent) {}

VeskCompMemberLoadYCollectionClass::VeskCompMemberLoadYCollectionClass(VeskObjectClass* parent)
    : VeskCompMemberLoadCollectionClass(parent) {}
