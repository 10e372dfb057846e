#pragma once
// The three material libraries of a job: timber, steel and concrete. The job
// model owns one holder and replaces it whenever the libraries are reloaded;
// elements reach the libraries through it by name. The holder itself is
// never written as a file: each library has its own.
#include <memory>

#include "LoadMaterialCollectionRecord.h"
#include "VeskBaseModel.h"
#include "VeskMaterialLibraries.h"
#include "VeskMaterialTypes.h"

class VeskConcreteMaterialCollectionClass;
class VeskProgressClass;
class VeskSteelMaterialCollectionClass;
class VeskTimberMaterialCollectionClass;

class VeskMaterialCollectionClass : public VeskBaseModelClass, public IVeskMaterialLibraries {
  VESK_CLASS(VeskMaterialCollectionClass)
 public:
  // Three empty libraries.
  explicit VeskMaterialCollectionClass(VeskObjectClass* parent);
  ~VeskMaterialCollectionClass() override;

  VeskTimberMaterialCollectionClass* timberCollection() const { return p_Timber.get(); }
  VeskSteelMaterialCollectionClass* steelCollection() const { return p_Steel.get(); }
  VeskConcreteMaterialCollectionClass* concreteCollection() const { return p_Concrete.get(); }

  IVeskTreatmentLibrary* GetTreatmentLibrary(SpanMaterialTypeSet family) const override;
  IVeskTimberMaterialLibrary* GetTimberMaterialLibrary() const override;
  IVeskSteelMaterialLibrary* GetSteelMaterialLibrary() const override;
  IVeskConcreteMaterialLibrary* GetConcreteMaterialLibrary() const override;

  // Frees the three libraries and loads them from the folder (which ends with
  // a path separator), links them, and recalculates the timber library.
  void LoadCollections(const QString& folder, VeskProgressClass* progress, const LoadMaterialCollectionRecord& record);
  // Each library's file of the code that changed (timber, steel, concrete),
  // or that holds materials its own file lacks; an untouched library and
  // one that could not be read are left as their files are.
  void SaveCollection(const QString& folder, MaterialCodeTypeSet code, VeskProgressClass* progress);

  void ResetImportFlag(ResetImportFlagTypeSet kind, bool state);
  void SortMaterials(std::int32_t index);

  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  // A library of any of the three kinds takes the place of the holder's one.
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void RenumberComponents() override;
  void FixUp() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

 private:
  void FreeLibraries();
  std::unique_ptr<VeskTimberMaterialCollectionClass> p_Timber;
  std::unique_ptr<VeskSteelMaterialCollectionClass> p_Steel;
  std::unique_ptr<VeskConcreteMaterialCollectionClass> p_Concrete;
};

// A holder whose parent is the given one, loaded from the folder.
std::unique_ptr<VeskMaterialCollectionClass> LoadMaterialCollection(VeskObjectClass* parent, const QString& folder,
                                                                    const LoadMaterialCollectionRecord& record,
                                                                    VeskProgressClass* progress);
