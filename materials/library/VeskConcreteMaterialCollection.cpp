/*
 * Loads the concrete library by passing the shared library loader the folder, the record's
 * material code and a null last argument; the record's other fields, such as UseSystemFile and
 * AutoSave, have no effect on concrete here.
 */
#include "VeskConcreteMaterialCollection.h"

VESK_CLASS_IMPL(VeskConcreteMaterialCollectionClass, VeskBaseModelClass)

VeskConcreteMaterialCollectionClass::VeskConcreteMaterialCollectionClass(VeskObjectClass* parent)
    : VeskMaterialLibraryClass<VeskConcreteLibraryTraits>(parent) {}

std::unique_ptr<VeskConcreteMaterialCollectionClass> LoadConcreteMaterialCollection(
    VeskObjectClass* materialCollection, const QString& folder, const LoadMaterialCollectionRecord& record,
    VeskProgressClass* progress) {
  // Without a file the concrete library stays empty, without data paths.
  return LoadMaterialLibrary<VeskConcreteMaterialCollectionClass>(materialCollection, folder,
                                                                  record.MaterialCodeType, progress, nullptr);
}
