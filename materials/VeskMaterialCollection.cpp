/*
 * Holds a job's timber, steel and concrete libraries and passes saving, restoring, renumbering,
 * fixing up and pasting on to them. Timber is created directly and used without a null check;
 * steel and concrete are made from registered class names, may be null and are checked or cast
 * before use. Because those two may name timber materials, they are freed before timber and
 * created after it. FixUp runs on the libraries once all three are in place.
 */
#include "VeskMaterialCollection.h"

#include "VeskTimberMaterialCollection.h"

VESK_CLASS_IMPL(VeskMaterialCollectionClass, VeskBaseModelClass)

namespace {
constexpr const char* kSteelLibraryClass = "VeskSteelMaterialCollectionClass";
constexpr const char* kConcreteLibraryClass = "VeskConcreteMaterialCollectionClass";
}  // namespace

// Members are initialised in declaration order, so timber exists before the steel and concrete
// libraries are created.
VeskMaterialCollectionClass::VeskMaterialCollectionClass(VeskObjectClass* parent)
    : VeskBaseModelClass(parent),
      p_Timber(std::make_unique<VeskTimberMaterialCollectionClass>(this)),
      p_Steel(CreateLibrary(kSteelLibraryClass)),
      p_Concrete(CreateLibrary(kConcreteLibraryClass)) {}

// Element choices and materials keep links into the libraries; the timber
// library goes last as steel and concrete may name its materials.
VeskMaterialCollectionClass::~VeskMaterialCollectionClass() {
  p_Concrete.reset();
  p_Steel.reset();
  p_Timber.reset();
}

// Gives null, which callers must allow for, when the name is not registered or the instance is not
// a VeskBaseModelClass. The class therefore has to be registered before a holder is constructed; a
// later registration takes effect at the next LoadCollections or CreateLists.
std::unique_ptr<VeskBaseModelClass> VeskMaterialCollectionClass::CreateLibrary(const char* className) {
  const VeskClassInfo* info = GetClassReferenceByName(QString::fromLatin1(className));
  if (!info) return nullptr;
  auto object = CreateInstance(*info, this);
  if (!object || !object->IsA(VeskBaseModelClass::StaticClassInfo())) return nullptr;
  return TakeAs<VeskBaseModelClass>(object);
}

IVeskTimberMaterialLibrary* VeskMaterialCollectionClass::GetTimberMaterialLibrary() const { return p_Timber.get(); }

IVeskSteelMaterialLibrary* VeskMaterialCollectionClass::GetSteelMaterialLibrary() const {
  // A null steel library and one that does not implement the interface both come out as null.
  return dynamic_cast<IVeskSteelMaterialLibrary*>(p_Steel.get());
}

IVeskTreatmentLibrary* VeskMaterialCollectionClass::GetTreatmentLibrary(SpanMaterialTypeSet family) const {
  switch (family) {
    case smt_Timber: return p_Timber.get();
    case smt_Steel: return dynamic_cast<IVeskTreatmentLibrary*>(p_Steel.get());
    // Any family other than timber and steel ends up here and gets the concrete library's answer.
    default: return dynamic_cast<IVeskTreatmentLibrary*>(p_Concrete.get());
  }
}

void VeskMaterialCollectionClass::LoadCollections(const QString& folder, VeskProgressClass* progress,
                                                  LoadMaterialCollectionRecord record) {
  p_Concrete.reset();
  p_Steel.reset();
  p_Timber.reset();
  // p_Timber is null from the reset until this returns, and the calls below use it unchecked, so
  // the load has to hand back a library.
  p_Timber = LoadTimberMaterialCollection(this, folder, record, progress);
  p_Steel = CreateLibrary(kSteelLibraryClass);
  p_Concrete = CreateLibrary(kConcreteLibraryClass);
  FixUp();
  p_Timber->RecalculateProperties(record);
}

void VeskMaterialCollectionClass::SaveCollection(const QString& folder, MaterialCodeTypeSet code,
                                                 VeskProgressClass* progress) {
  p_Timber->SaveCollection(folder, code, progress);
}

void VeskMaterialCollectionClass::ResetImportFlag(ResetImportFlagTypeSet kind, bool state) {
  p_Timber->ResetImportFlag(kind, state);
}

void VeskMaterialCollectionClass::SortMaterials(std::int32_t index) { p_Timber->SortMaterials(index); }

void VeskMaterialCollectionClass::CreateLists() {
  VeskBaseModelClass::CreateLists();
  // Library pointers obtained before this call are no longer valid after it, as all three objects
  // are replaced by new ones.
  p_Concrete.reset();
  p_Steel.reset();
  p_Timber = std::make_unique<VeskTimberMaterialCollectionClass>(this);
  p_Steel = CreateLibrary(kSteelLibraryClass);
  p_Concrete = CreateLibrary(kConcreteLibraryClass);
}

void VeskMaterialCollectionClass::SaveItObjects(VeskMemoryStream& stream) {
  p_Timber->SaveIt(stream);
  if (p_Steel) p_Steel->SaveIt(stream);
  if (p_Concrete) p_Concrete->SaveIt(stream);
  VeskBaseModelClass::SaveItObjects(stream);
}

void VeskMaterialCollectionClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (!child) return;
  // Set before the type is tested, so a child handed on to the base class has this holder as its
  // parent too.
  child->setParent(this);
  if (child->IsA(VeskTimberMaterialCollectionClass::StaticClassInfo())) {
    p_Timber = TakeAs<VeskTimberMaterialCollectionClass>(child);
  } else if (IsA(child.get(), GetClassReferenceByName(QString::fromLatin1(kSteelLibraryClass)))) {
    p_Steel = TakeAs<VeskBaseModelClass>(child);
  } else if (IsA(child.get(), GetClassReferenceByName(QString::fromLatin1(kConcreteLibraryClass)))) {
    p_Concrete = TakeAs<VeskBaseModelClass>(child);
  } else {
    VeskBaseModelClass::RestoreObject(std::move(child));
  }
}

void VeskMaterialCollectionClass::RenumberComponents() {
  VeskBaseModelClass::RenumberComponents();
  p_Timber->RenumberComponents();
  if (p_Steel) p_Steel->RenumberComponents();
  if (p_Concrete) p_Concrete->RenumberComponents();
}

void VeskMaterialCollectionClass::FixUp() {
  VeskBaseModelClass::FixUp();
  p_Timber->FixUp();
  if (p_Steel) p_Steel->FixUp();
  if (p_Concrete) p_Concrete->FixUp();
}

void VeskMaterialCollectionClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskBaseModelClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<VeskMaterialCollectionClass*>(target);
  if (!t || t == this) return;
  // The caller's copyName governs only the base class paste; the libraries are pasted with true in
  // either case. A steel or concrete library absent on one side is skipped, not created.
  p_Timber->PastePropertiesTo(t->p_Timber.get(), true);
  if (p_Steel && t->p_Steel) p_Steel->PastePropertiesTo(t->p_Steel.get(), true);
  if (p_Concrete && t->p_Concrete) p_Concrete->PastePropertiesTo(t->p_Concrete.get(), true);
}

std::unique_ptr<VeskMaterialCollectionClass> LoadMaterialCollection(VeskObjectClass* parent, const QString& folder,
                                                                    LoadMaterialCollectionRecord record,
                                                                    VeskProgressClass* progress) {
  auto holder = std::make_unique<VeskMaterialCollectionClass>(parent);
  holder->LoadCollections(folder, progress, record);
  return holder;
}
