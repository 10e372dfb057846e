/*
 * Gives the timber, steel and concrete libraries one set of calls, so that dialogs need not know
 * which family they edit. Most methods wrap their work in a generic lambda; OnLibraryOfFamily
 * picks the holder's collection by family and runs the lambda on it, or returns the fallback when
 * the holder or the collection is missing. The object keeps only the holder and the family, so
 * each call works on the collection the holder has at that time. The save and undo kinds come from
 * the family alone and need no holder.
 */
#include "VeskLibraryOfFamily.h"

#include "ConcreteMaterial.h"
#include "SteelMaterial.h"
#include "TimberMaterial.h"
#include "VeskConcreteMaterialCollection.h"
#include "VeskEditorsCommand.h"
#include "VeskMaterialCollection.h"
#include "VeskSavingInProgress.h"
#include "VeskSteelMaterialCollection.h"
#include "VeskTimberMaterialCollection.h"
#include "VeskTreatment.h"

namespace {
// The act run on the family's library, or the fallback without one.
template <class Act, class R>
R OnLibraryOfFamily(VeskMaterialCollectionClass* holder, SpanMaterialTypeSet family, R fallback, Act act) {
  // The act is compiled for all three library types, so a method it calls has to exist in each of
  // them, whichever family is used at run time.
  if (!holder) return fallback;
  switch (family) {
    case smt_Timber:
      return holder->timberCollection() ? act(holder->timberCollection()) : fallback;
    case smt_Steel:
      return holder->steelCollection() ? act(holder->steelCollection()) : fallback;
    case smt_Concrete:
      // Concrete leaves the switch for the return below, which also serves a value outside the
      // three families.
      break;
  }
  return holder->concreteCollection() ? act(holder->concreteCollection()) : fallback;
}

// The timber library keeps its current material in a field, the other two behind accessors. For a
// timber pointer overload resolution prefers this plain function to the template.
VeskMaterialClass* CurrentOf(VeskTimberMaterialCollectionClass* l) { return l->currentMaterial; }
template <class L>
VeskMaterialClass* CurrentOf(L* l) {
  return l->currentMaterial();
}
void SetCurrentOf(VeskTimberMaterialCollectionClass* l, VeskMaterialClass* m) {
  // Null or a material of another family casts to null, so the timber library is then left without
  // a current material.
  l->currentMaterial = dynamic_cast<TimberMaterialClass*>(m);
}
template <class L>
void SetCurrentOf(L* l, VeskMaterialClass* m) {
  l->setCurrentMaterial(dynamic_cast<typename L::Material*>(m));
}
// The first parameter only selects the overload and is not read. A material of another family
// turns into null.
const TimberMaterialClass* AsEntry(const VeskTimberMaterialCollectionClass*, const VeskMaterialClass* m) {
  return dynamic_cast<const TimberMaterialClass*>(m);
}
template <class L>
const typename L::Material* AsEntry(const L*, const VeskMaterialClass* m) {
  return dynamic_cast<const typename L::Material*>(m);
}
}  // namespace

// The body is a macro argument: a comma in it must stand inside parentheses, as braces do not
// protect it. The lambda captures by reference, so the method's parameters can be used in the
// body, where l is the typed library.
#define VESK_ON_LIBRARY(fallback, body) \
  OnLibraryOfFamily(p_Holder, p_Family, fallback, [&](auto* l) { body; })

VeskLibraryOfFamily::VeskLibraryOfFamily(VeskMaterialCollectionClass* holder, SpanMaterialTypeSet family)
    : p_Holder(holder), p_Family(family) {}

VeskBaseModelClass* VeskLibraryOfFamily::library() const {
  // The fallback sets the return type R, and a bare nullptr would make that std::nullptr_t, so it
  // is cast to the pointer type wanted.
  return VESK_ON_LIBRARY(static_cast<VeskBaseModelClass*>(nullptr), return static_cast<VeskBaseModelClass*>(l));
}

int VeskLibraryOfFamily::saveKind() const {
  // A family that is neither timber nor steel counts as concrete, as in OnLibraryOfFamily; the
  // undo kinds below follow the same rule.
  return p_Family == smt_Timber ? svk_Timber : p_Family == smt_Steel ? svk_Steel : svk_Concrete;
}
int VeskLibraryOfFamily::materialsUndoKind() const {
  return p_Family == smt_Timber   ? urest_MaterialCollectionTimberMaterials
         : p_Family == smt_Steel ? urest_MaterialCollectionSteelMaterials
                                 : urest_MaterialCollectionConcreteMaterials;
}
int VeskLibraryOfFamily::treatmentsUndoKind() const {
  return p_Family == smt_Timber   ? urest_MaterialCollectionTimberTreatments
         : p_Family == smt_Steel ? urest_MaterialCollectionSteelTreatments
                                 : urest_MaterialCollectionConcreteTreatments;
}
int VeskLibraryOfFamily::currentMaterialUndoKind() const {
  return p_Family == smt_Timber ? urest_TimberMaterial : p_Family == smt_Steel ? urest_SteelMaterial : urest_ConcreteMaterial;
}
int VeskLibraryOfFamily::currentMaterialTreatmentsUndoKind() const {
  return p_Family == smt_Timber   ? urest_TimberMaterialTreatments
         : p_Family == smt_Steel ? urest_SteelMaterialTreatments
                                 : urest_ConcreteMaterialTreatments;
}

// False also when there is no library, so false does not show that one exists; exists() has to be
// asked for that.
bool VeskLibraryOfFamily::readOnly() const { return VESK_ON_LIBRARY(false, return l->readOnly()); }
QString VeskLibraryOfFamily::loadFailureFile() const { return VESK_ON_LIBRARY(QString(), return QString(l->loadFailureFile())); }
QString VeskLibraryOfFamily::loadFailureReason() const {
  return VESK_ON_LIBRARY(QString(), return QString(l->loadFailureReason()));
}
bool VeskLibraryOfFamily::justModified() const { return VESK_ON_LIBRARY(false, return l->justModified()); }
void VeskLibraryOfFamily::setJustModified(bool value) {
  // The zeros carry no meaning: OnLibraryOfFamily must return a value, so acts without a result
  // give it a dummy one.
  VESK_ON_LIBRARY(0, l->setJustModified(value); return 0);
}
bool VeskLibraryOfFamily::modified() const { return VESK_ON_LIBRARY(false, return l->modified()); }

// Zero without a library, so a loop from 1 to this count simply does not run.
int VeskLibraryOfFamily::numberOfMaterials() const { return VESK_ON_LIBRARY(0, return l->numberOfMaterials()); }
VeskMaterialClass* VeskLibraryOfFamily::GetMaterial(int i) const {
  return VESK_ON_LIBRARY(static_cast<VeskMaterialClass*>(nullptr), return static_cast<VeskMaterialClass*>(l->GetMaterial(i)));
}
VeskMaterialClass* VeskLibraryOfFamily::GetMaterialByName(const QString& name) const {
  return VESK_ON_LIBRARY(static_cast<VeskMaterialClass*>(nullptr),
                         return static_cast<VeskMaterialClass*>(l->GetMaterialByName(name)));
}
bool VeskLibraryOfFamily::MaterialNameAlreadyExists(const QString& name, const VeskMaterialClass* except) const {
  return VESK_ON_LIBRARY(false, return l->MaterialNameAlreadyExists(name, AsEntry(l, except)));
}
// Null when the holder has no library of the family, so check the result before using it.
VeskMaterialClass* VeskLibraryOfFamily::CreateAndAddMaterial() {
  return VESK_ON_LIBRARY(static_cast<VeskMaterialClass*>(nullptr),
                         return static_cast<VeskMaterialClass*>(l->CreateAndAddMaterial()));
}
VeskMaterialClass* VeskLibraryOfFamily::currentMaterial() const {
  return VESK_ON_LIBRARY(static_cast<VeskMaterialClass*>(nullptr), return CurrentOf(l));
}
void VeskLibraryOfFamily::setCurrentMaterial(VeskMaterialClass* material) {
  VESK_ON_LIBRARY(0, SetCurrentOf(l, material); return 0);
}
void VeskLibraryOfFamily::SortMaterials(int index) {
  VESK_ON_LIBRARY(0, l->SortMaterials(index); return 0);
}

int VeskLibraryOfFamily::numberOfTreatments() const { return VESK_ON_LIBRARY(0, return l->numberOfTreatments()); }
VeskTreatmentClass* VeskLibraryOfFamily::GetTreatment(int i) const {
  return VESK_ON_LIBRARY(static_cast<VeskTreatmentClass*>(nullptr),
                         return static_cast<VeskTreatmentClass*>(l->GetTreatment(i)));
}
bool VeskLibraryOfFamily::TreatmentNameAlreadyExists(const QString& name, const VeskTreatmentClass* except) const {
  // Treatments are numbered from 1 up to and including the count. Case is ignored, so "Oak"
  // clashes with "oak"; the exception is matched by pointer, and a null one leaves every treatment
  // in the comparison.
  return VESK_ON_LIBRARY(false, {
    for (int i = 1; i <= l->numberOfTreatments(); ++i) {
      const VeskTreatmentClass* t = l->GetTreatment(i);
      if (t != except && t->name().compare(name, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
  });
}
QString VeskLibraryOfFamily::GetNextTreatmentName(const QString& name) const {
  return VESK_ON_LIBRARY(QString(), return l->GetNextTreatmentName(name));
}
VeskTreatmentClass* VeskLibraryOfFamily::CreateAndAddTreatment() {
  return VESK_ON_LIBRARY(static_cast<VeskTreatmentClass*>(nullptr),
                         return static_cast<VeskTreatmentClass*>(l->CreateAndAddTreatment()));
}
void VeskLibraryOfFamily::RemoveTreatment(VeskTreatmentClass* treatment) {
  // The treatment is looked up by identity so that the library is handed its own typed pointer
  // without a cast. One that is not in this library is left alone, and the break ends the walk
  // once the list has changed.
  VESK_ON_LIBRARY(0, {
    for (int i = 1; i <= l->numberOfTreatments(); ++i)
      if (l->GetTreatment(i) == treatment) {
        l->RemoveTreatment(l->GetTreatment(i));
        break;
      }
    return 0;
  });
}
void VeskLibraryOfFamily::SortTreatments(int index) {
  VESK_ON_LIBRARY(0, l->SortTreatments(index); return 0);
}
void VeskLibraryOfFamily::UpdateMaterialsTreatmentList() {
  VESK_ON_LIBRARY(0, l->UpdateMaterialsTreatmentList(); return 0);
}

// Timber is the answer for whatever is neither steel nor concrete, and that includes null, since
// dynamic_cast of a null pointer gives null.
SpanMaterialTypeSet FamilyOfMaterial(const VeskMaterialClass* material) {
  if (dynamic_cast<const SteelMaterialClass*>(material)) return smt_Steel;
  if (dynamic_cast<const ConcreteMaterialClass*>(material)) return smt_Concrete;
  return smt_Timber;
}

#undef VESK_ON_LIBRARY
