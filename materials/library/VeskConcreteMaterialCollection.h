#pragma once
// The concrete library: concrete materials with their sizes, concrete
// treatments, the grades of concrete supports and the missing concrete
// names, in "VeskConcreteMaterial.3dta" (Australia) or
// "VeskConcreteMaterialNZ.3dta" (New Zealand) in the database folder.
#include "ConcreteMaterial.h"
#include "ConcreteMaterialGrade.h"
#include "LoadMaterialCollectionRecord.h"
#include "MatchMissingConcreteMaterial.h"
#include "VeskMaterialLibrary.h"
#include "VeskTreatment.h"

struct VeskConcreteLibraryTraits {
  using Material = ConcreteMaterialClass;
  using Treatment = VeskConcreteTreatmentClass;
  using Grade = ConcreteMaterialGradeClass;
  using MissingMaterial = MatchMissingConcreteMaterialClass;
  static constexpr SpanMaterialTypeSet Family = smt_Concrete;
  static constexpr const char16_t* Word = u"Concrete";
  static constexpr const char16_t* FileName = u"VeskConcreteMaterial.3dta";
  static constexpr const char16_t* FileNameNZ = u"VeskConcreteMaterialNZ.3dta";
};

using VeskConcreteMaterialCollectionSaveDataType = VeskMaterialLibrarySaveDataType;

extern template class VeskMaterialLibraryClass<VeskConcreteLibraryTraits>;

class VeskConcreteMaterialCollectionClass : public VeskMaterialLibraryClass<VeskConcreteLibraryTraits>,
                                            public IVeskConcreteMaterialLibrary {
  VESK_CLASS(VeskConcreteMaterialCollectionClass)
 public:
  explicit VeskConcreteMaterialCollectionClass(VeskObjectClass* parent);

  using VeskMaterialLibraryClass::GetMaterialByName;
  // What the concrete choices of elements look their materials up in.
  int numberOfMaterials() const override { return VeskMaterialLibraryClass::numberOfMaterials(); }
  ConcreteMaterialClass* GetMaterial(int i) const override {
    return i >= 1 && i <= numberOfMaterials() ? VeskMaterialLibraryClass::GetMaterial(i) : nullptr;
  }
  int numberOfSupportGrades() const override { return numberOfGrades(); }
  ConcreteMaterialGradeClass* GetSupportGrade(int i) const override {
    return i >= 1 && i <= numberOfGrades() ? GetGrade(i) : nullptr;
  }
};

// The concrete library of the folder for the record's material code (never
// none): the code's file, else the combined file "VeskMaterial.3dta", else an
// empty library. A file that exists but cannot be read gives an empty
// library that is read-only; the user is told once.
std::unique_ptr<VeskConcreteMaterialCollectionClass> LoadConcreteMaterialCollection(
    VeskObjectClass* materialCollection, const QString& folder, const LoadMaterialCollectionRecord& record,
    VeskProgressClass* progress);
