/*
 * Links a welded part to a weld type of the job's library and keeps track of names the library
 * lacks. The stored name in weldData is what gets saved, while p_Weld is a non-owning pointer that
 * FixUp looks up again from that name. StoreSaveData carries the name the other way, from the link
 * to the record. A name that is not found goes into the p_Missing data set, and the missing-data
 * methods compare such sets and move the part to a replacement weld.
 */
#include "WeldData.h"

#include <cmath>

#include "VeskJobModelServices.h"
#include "VeskMessageDialogs.h"
#include "VeskTextUtils.h"
#include "VeskWeldCollection.h"
#include "VeskXMLWriter.h"
#include "ZoziRuvururSystemData.h"

VESK_CLASS_IMPL(WeldDataClass, VeskObjectClass)
VESK_CLASS_IMPL(FlangeWeldDataClass, WeldDataClass)
VESK_CLASS_IMPL(WebWeldDataClass, WeldDataClass)

namespace {
std::unique_ptr<WeldDataSetClass> NewWeldDataSet(VeskObjectClass* parent) {
  auto set = std::make_unique<WeldDataSetClass>(parent);
  // A data set marks nothing when its name changes.
  set->setModifySelf(false);
  set->setModifyParent(false);
  return set;
}
}  // namespace

WeldDataClass::WeldDataClass(VeskObjectClass* parent) : VeskObjectClass(parent), p_Missing(NewWeldDataSet(this)) {}

// Null when no job is found for this object or its collection is of another type; the callers
// treat that as having no library.
VeskWeldCollectionClass* WeldDataClass::library() const {
  IVeskJobModelServices* job = FindJobModel(this);
  return job ? dynamic_cast<VeskWeldCollectionClass*>(job->weldCollection()) : nullptr;
}

void WeldDataClass::setSize(std::int32_t value) {
  if (weldData.Size == value) return;
  weldData.Size = value;
  SetModified();
  SetToCalculate();
}

void WeldDataClass::setToApply(bool value) {
  if (weldData.ToApply == value) return;
  weldData.ToApply = value;
  SetModified();
  SetToCalculate();
}

void WeldDataClass::setWeld(VeskWeldClass* value) {
  if (value == p_Weld) {
    // The same pointer may stand for a weld type that has been edited, so a recalculation is asked
    // for though the link is unchanged.
    if (p_Weld && p_Weld->modified()) SetToCalculate();
    return;
  }
  p_Weld = value;
  StoreSaveData();
  SetModified();
  SetToCalculate();
}

QString WeldDataClass::weldName() const { return p_Weld ? p_Weld->name() : QString(); }

void WeldDataClass::setWeldName(const QString& value) {
  VeskWeldCollectionClass* welds = library();
  p_Weld = welds ? welds->GetWeldByName(value) : nullptr;
  // The stored name follows the link, so a fix-up keeps it.
  StoreSaveData();
  SetToCalculate();
}

double WeldDataClass::flatWidth() const {
  // Half the chord of a circle with radius Size, at distance rest from its centre: for size 5,
  // rest is 0.4 * 5 = 2 and the result sqrt(25 - 4), about 4.58. The max keeps a negative number
  // out of sqrt.
  const double s = weldData.Size;
  const double rest = (1 - flatRatio()) * s;
  return std::sqrt(std::max(0.0, s * s - rest * rest));
}

void WeldDataClass::UpdateCurrentDataSet(WeldDataSetClass* set) const {
  if (set && p_Weld) set->setWeldName(p_Weld->name());
}

bool WeldDataClass::HasSameMissingWeldData(const WeldDataClass* other) const {
  if (!other || !hasMissingData() || !other->hasMissingData()) return false;
  // A missing set without a weld name counts only if both parts have the same linked name, or
  // neither is linked; the sets themselves must match in either case.
  const bool named = !p_Missing->weldName().isEmpty() || weldName() == other->weldName();
  return named && p_Missing->IsSameAs(other->p_Missing.get());
}

bool WeldDataClass::HasSameDataForReplacement(const WeldDataSetClass* set, bool replaceWeld) const {
  if (!replaceWeld || !p_Weld || !set) return false;
  return p_Weld->name() == set->weldName();
}

void WeldDataClass::ReplaceWeldData(const WeldDataSetClass* newSet, bool replaceWeld) {
  if (replaceWeld && newSet)
    if (VeskWeldCollectionClass* welds = library()) p_Weld = welds->GetWeldByName(newSet->weldName());
  StoreSaveData();
  SetModified();
  SetToCalculate();
}

void WeldDataClass::UpdateMissingWeldData(const WeldDataSetClass* currentSet, const WeldDataSetClass* missingSet,
                                          const WeldDataSetClass* newSet) {
  // This set has no parent and lives only for the comparison; it takes the linked weld's name, or
  // is left as created when there is no link.
  auto own = NewWeldDataSet(nullptr);
  UpdateCurrentDataSet(own.get());
  if (currentSet && own->weldName() == currentSet->weldName() && p_Missing->IsSameAs(missingSet))
    UpdateMissingData(newSet);
}

void WeldDataClass::UpdateMissingData(const WeldDataSetClass* newSet) {
  VeskWeldCollectionClass* welds = library();
  if (p_Missing->isSet() && newSet && !newSet->weldName().isEmpty() && welds) {
    p_Weld = welds->GetWeldByName(newSet->weldName());
    // The missing entry is cleared only when the library has the replacement, so a failed lookup
    // leaves the part recorded as missing.
    if (p_Weld) {
      p_Missing->setWeldName(QString());
      StoreSaveData();
      SetModified();
    }
  }
  SetToCalculate();
}

void WeldDataClass::UpdateOnWeldDataChanged() {
  if (p_Weld && p_Weld->modified()) {
    SetModified();
    SetToCalculate();
  }
}

void WeldDataClass::UpdateDefaultWeldData(const ZoziRuvururSystemDataClass* systemData) {
  if (!systemData) return;
  VeskWeldCollectionClass* welds = library();
  const QString stored = storedWeldName();
  // A stored name is kept if the library knows it, and also when there is no library to check it
  // against; only an empty or unknown name takes a default.
  if (!stored.isEmpty() && (!welds || welds->GetWeldByName(stored))) return;
  const QString name = systemData->weldName();
  if (name.isEmpty()) {
    if (welds && welds->numberOfWelds() > 0) SetText(weldData.WeldName, welds->GetWeld(1)->name());
  } else {
    SetText(weldData.WeldName, name);
  }
}

bool WeldDataClass::Validate(QObject* owner, const VeskDimmerSettings* systemData, const QString& prefix,
                             bool showError) const {
  QString text;
  // Without a linked weld there is no size range, so that case is caught first. The range includes
  // both ends: with limits of 3 and 12, sizes 3 and 12 pass and 2 fails.
  if (!p_Weld) {
    text = prefix + QStringLiteral("No Weld has been selected.");
  } else if (weldData.Size < p_Weld->minSize() || weldData.Size > p_Weld->maxSize()) {
    text = prefix + QStringLiteral("The value for Weld size must be greater than or equal %1 and less or equal %2.")
                        .arg(p_Weld->minSize())
                        .arg(p_Weld->maxSize());
  }
  if (text.isEmpty()) return true;
  if (showError) ShowMessageDialog(owner, systemData, text);
  return false;
}

void WeldDataClass::CreateLists() {
  VeskObjectClass::CreateLists();
  p_Missing = NewWeldDataSet(this);
}

void WeldDataClass::SaveItObjects(VeskMemoryStream& stream) {
  p_Missing->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

void WeldDataClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  // Takes the name from the linked weld just before writing, so the record follows a weld renamed
  // since it was linked.
  StoreSaveData();
  WriteSaveRecord(stream, weldData);
}

void WeldDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, weldData, "WeldDataClass");
}

void WeldDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  WeldDataSaveDataTypeFields().SaveAttributes(&weldData, attributes);
}

void WeldDataClass::RestoreAttribute(const QString& name, const QString& value) {
  if (!WeldDataSaveDataTypeFields().RestoreAttribute(&weldData, name, value)) VeskObjectClass::RestoreAttribute(name, value);
}

void WeldDataClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child && child->IsA(WeldDataSetClass::StaticClassInfo())) {
    child->setParent(this);
    p_Missing.reset(static_cast<WeldDataSetClass*>(child.release()));
    // This set was not made by NewWeldDataSet, so the marks are switched off here as well.
    p_Missing->setModifySelf(false);
    p_Missing->setModifyParent(false);
    return;
  }
  VeskObjectClass::RestoreObject(std::move(child));
}

void WeldDataClass::FixUp() {
  VeskObjectClass::FixUp();
  VeskWeldCollectionClass* welds = library();
  p_Weld = welds ? welds->GetWeldByName(storedWeldName()) : nullptr;
  // A missing name already recorded is kept, so running the fix-up again does not overwrite it.
  if (!p_Weld && p_Missing->weldName().isEmpty()) p_Missing->setWeldName(storedWeldName());
}

void WeldDataClass::StoreSaveData() {
  // With no link the stored name is left alone, which is how a name the library lacks survives a
  // save.
  if (p_Weld) VeskStoreText(weldData.WeldName, p_Weld->name());
}

void WeldDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<WeldDataClass*>(target);
  if (!t || t == this) return;
  t->SetText(t->weldData.WeldName, p_Weld ? p_Weld->name() : storedWeldName());
  t->setSize(size());
  t->setToApply(toApply());
}
