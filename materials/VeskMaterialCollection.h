#pragma once
// The three material libraries of a job: timber, steel and concrete. The job
// model owns one holder and replaces it whenever the libraries are reloaded;
// elements reach the libraries through it by name. The holder itself is
// never written as a file: each library has its own.
#include <memory>

#include "VeskBaseModel.h"
#include "VeskMaterialLibraries.h"
#include "VeskMaterialTypes.h"

class VeskProgressClass;
class VeskTimberMaterialCollectionClass;

class VeskMaterialCollectionClass : public VeskBaseModelClass, public IVeskMaterialLibraries {
  VESK_CLASS(VeskMaterialCollectionClass)
 public:
  // Three empty libraries.
  explicit VeskMaterialCollectionClass(VeskObjectClass* parent);
  ~VeskMaterialCollectionClass() override;

  VeskTimberMaterialCollectionClass* timberCollection() const { return p_Timber.get(); }
  // The steel and concrete libraries (registered by their class names);
  // none when their classes are not part of the program.
  VeskBaseModelClass* steelLibrary() const { return p_Steel.get(); }
  VeskBaseModelClass* concreteLibrary() const { return p_Concrete.get(); }

  IVeskTreatmentLibrary* GetTreatmentLibrary(SpanMaterialTypeSet family) const override;
  IVeskTimberMaterialLibrary* GetTimberMaterialLibrary() const override;
  // The steel library when its class answers steel choices.
  IVeskSteelMaterialLibrary* GetSteelMaterialLibrary() const override;

  // Frees the three libraries and loads them from the folder (which ends with
  // a path separator), links them, and recalculates the timber library.
  void LoadCollections(const QString& folder, VeskProgressClass* progress, LoadMaterialCollectionRecord record);
  // Each library's file of the code, timber, steel, concrete. A library that
  // could not be read is left as its file is.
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
  // The library of the registered class name, empty, with the holder as parent.
  std::unique_ptr<VeskBaseModelClass> CreateLibrary(const char* className);
  std::unique_ptr<VeskTimberMaterialCollectionClass> p_Timber;
  std::unique_ptr<VeskBaseModelClass> p_Steel;
  std::unique_ptr<VeskBaseModelClass> p_Concrete;
};

// A holder whose parent is the given one, loaded from the folder.
std::unique_ptr<VeskMaterialCollectionClass> LoadMaterialCollection(VeskObjectClass* parent, const QString& folder,
                                                                    LoadMaterialCollectionRecord record,
                                                                    VeskProgressClass* progress);
