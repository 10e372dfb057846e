/*
 * Owns the timber, steel and concrete libraries and passes loading, saving, sorting, renumbering
 * and linking on to them. A load frees the old three, reads new ones from the folder, links them
 * and then recalculates timber. A save decides library by library whether its file has to be
 * written. Saving, sorting, linking and the like dereference the three pointers unchecked, so
 * whatever empties them has to refill them first.
 */
#include "VeskMaterialCollection.h"

#include <QDir>
#include <QFileInfo>

#include "VeskConcreteMaterialCollection.h"
#include "VeskSteelMaterialCollection.h"
#include "VeskTimberMaterialCollection.h"

VESK_CLASS_IMPL(VeskMaterialCollectionClass, VeskBaseModelClass)

VeskMaterialCollectionClass::VeskMaterialCollectionClass(VeskObjectClass* parent)
    : VeskBaseModelClass(parent),
      p_Timber(std::make_unique<VeskTimberMaterialCollectionClass>(this)),
      p_Steel(std::make_unique<VeskSteelMaterialCollectionClass>(this)),
      p_Concrete(std::make_unique<VeskConcreteMaterialCollectionClass>(this)) {}

// Defined here, where the library classes are complete: the header only declares them, and a
// unique_ptr needs the full type to delete its object.
VeskMaterialCollectionClass::~VeskMaterialCollectionClass() { FreeLibraries(); }

// Concrete and steel first: their materials may name timber ones.
void VeskMaterialCollectionClass::FreeLibraries() {
  // Leaves the three pointers null, so a caller other than the destructor must assign new
  // libraries before any method that dereferences them runs.
  p_Concrete.reset();
  p_Steel.reset();
  p_Timber.reset();
}

IVeskTimberMaterialLibrary* VeskMaterialCollectionClass::GetTimberMaterialLibrary() const { return p_Timber.get(); }

IVeskSteelMaterialLibrary* VeskMaterialCollectionClass::GetSteelMaterialLibrary() const {
  return p_Steel.get();
}

IVeskConcreteMaterialLibrary* VeskMaterialCollectionClass::GetConcreteMaterialLibrary() const {
  return p_Concrete.get();
}

IVeskTreatmentLibrary* VeskMaterialCollectionClass::GetTreatmentLibrary(SpanMaterialTypeSet family) const {
  switch (family) {
    case smt_Timber: return p_Timber.get();
    case smt_Steel: return p_Steel.get();
    default: return p_Concrete.get();
  }
}

void VeskMaterialCollectionClass::LoadCollections(const QString& folder, VeskProgressClass* progress,
                                                  const LoadMaterialCollectionRecord& record) {
  // Pointers to materials or treatments of the old libraries are invalid from here on. Until its
  // own load returns, a library's getter gives null.
  FreeLibraries();
  p_Timber = LoadTimberMaterialCollection(this, folder, record, progress);
  p_Steel = LoadSteelMaterialCollection(this, folder, record, progress);
  p_Concrete = LoadConcreteMaterialCollection(this, folder, record, progress);
  // Needs all three libraries in place, since it calls each of them; the recalculation of timber
  // follows once they are linked.
  FixUp();
  p_Timber->RecalculateProperties(record);
}

namespace {
// A library is written when it changed, or when it holds materials its
// own file lacks (it was read from the combined file of older versions):
// an untouched library's file stays as it is, byte for byte.
template <class Library>
void SaveWhenChanged(Library& library, const QString& folder, MaterialCodeTypeSet code, const QString& fileName,
                     VeskProgressClass* progress) {
  const bool ownFile = QFileInfo::exists(QDir(folder).filePath(fileName));
  // With only the combined file in the folder, an unchanged library of 12 materials is written, as
  // its own file is absent; an unchanged empty one is not, so no file appears for it.
  if (library.modified() || (!ownFile && library.numberOfMaterials() > 0)) library.SaveCollection(folder, code, progress);
}
}  // namespace

void VeskMaterialCollectionClass::SaveCollection(const QString& folder, MaterialCodeTypeSet code,
                                                 VeskProgressClass* progress) {
  // The file looked for is that of the code being saved, so an unchanged library with materials is
  // also written when the folder has no file for that code.
  SaveWhenChanged(*p_Timber, folder, code, VeskTimberMaterialCollectionClass::FileName(code), progress);
  SaveWhenChanged(*p_Steel, folder, code, VeskSteelMaterialCollectionClass::FileNameOf(code), progress);
  SaveWhenChanged(*p_Concrete, folder, code, VeskConcreteMaterialCollectionClass::FileNameOf(code), progress);
}

void VeskMaterialCollectionClass::ResetImportFlag(ResetImportFlagTypeSet kind, bool state) {
  p_Timber->ResetImportFlag(kind, state);
  p_Steel->ResetImportFlag(kind, state);
  p_Concrete->ResetImportFlag(kind, state);
}

void VeskMaterialCollectionClass::SortMaterials(std::int32_t index) {
  p_Timber->SortMaterials(index);
  p_Steel->SortMaterials(index);
  p_Concrete->SortMaterials(index);
}

void VeskMaterialCollectionClass::CreateLists() {
  VeskBaseModelClass::CreateLists();
  // Without this, the assignments below would free the old timber library first, while the steel
  // and concrete ones that may name its materials still exist.
  FreeLibraries();
  p_Timber = std::make_unique<VeskTimberMaterialCollectionClass>(this);
  p_Steel = std::make_unique<VeskSteelMaterialCollectionClass>(this);
  p_Concrete = std::make_unique<VeskConcreteMaterialCollectionClass>(this);
}

// RestoreObject picks the slot by class, so it does not rely on this order.
void VeskMaterialCollectionClass::SaveItObjects(VeskMemoryStream& stream) {
  p_Timber->SaveIt(stream);
  p_Steel->SaveIt(stream);
  p_Concrete->SaveIt(stream);
  VeskBaseModelClass::SaveItObjects(stream);
}

void VeskMaterialCollectionClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (!child) return;
  if (child->IsA(VeskTimberMaterialCollectionClass::StaticClassInfo())) {
    // The parent is set while child still owns the library; the assignment then frees the one held
    // before, so of two timber libraries the later stays.
    child->setParent(this);
    p_Timber = TakeAs<VeskTimberMaterialCollectionClass>(child);
  } else if (child->IsA(VeskSteelMaterialCollectionClass::StaticClassInfo())) {
    child->setParent(this);
    p_Steel = TakeAs<VeskSteelMaterialCollectionClass>(child);
  } else if (child->IsA(VeskConcreteMaterialCollectionClass::StaticClassInfo())) {
    child->setParent(this);
    p_Concrete = TakeAs<VeskConcreteMaterialCollectionClass>(child);
  } else {
    VeskBaseModelClass::RestoreObject(std::move(child));
  }
}

void VeskMaterialCollectionClass::RenumberComponents() {
  VeskBaseModelClass::RenumberComponents();
  p_Timber->RenumberComponents();
  p_Steel->RenumberComponents();
  p_Concrete->RenumberComponents();
}

void VeskMaterialCollectionClass::FixUp() {
  VeskBaseModelClass::FixUp();
  p_Timber->FixUp();
  p_Steel->FixUp();
  p_Concrete->FixUp();
}

void VeskMaterialCollectionClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskBaseModelClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<VeskMaterialCollectionClass*>(target);
  if (!t || t == this) return;
  // Passes true whatever copyName says: the caller's choice reaches only the base class's
  // properties.
  p_Timber->PastePropertiesTo(t->p_Timber.get(), true);
  p_Steel->PastePropertiesTo(t->p_Steel.get(), true);
  p_Concrete->PastePropertiesTo(t->p_Concrete.get(), true);
}

std::unique_ptr<VeskMaterialCollectionClass> LoadMaterialCollection(VeskObjectClass* parent, const QString& folder,
                                                                    const LoadMaterialCollectionRecord& record,
                                                                    VeskProgressClass* progress) {
  // The holder has its parent before loading starts, and the empty libraries it is built with are
  // replaced by the load.
  auto holder = std::make_unique<VeskMaterialCollectionClass>(parent);
  holder->LoadCollections(folder, progress, record);
  return holder;
}
