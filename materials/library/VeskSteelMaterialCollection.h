#pragma once
// The steel library: steel materials with their sizes, steel treatments, the
// grades of steel supports and the missing steel names, in
// "VeskSteelMaterial.3dta" (Australia) or "VeskSteelMaterialNZ.3dta" (New
// Zealand) in the database folder. Without either file (and without the
// combined file of older versions) it is built from the old section list
// "SteelSec.Dta".
#include "LoadMaterialCollectionRecord.h"
#include "MatchMissingSteelMaterial.h"
#include "SteelMaterial.h"
#include "SteelSupportGrade.h"
#include "VeskMaterialLibrary.h"
#include "VeskTreatment.h"

struct VeskSteelLibraryTraits {
  using Material = SteelMaterialClass;
  using Treatment = VeskSteelTreatmentClass;
  using Grade = SteelSupportGradeClass;
  using MissingMaterial = MatchMissingSteelMaterialClass;
  static constexpr SpanMaterialTypeSet Family = smt_Steel;
  static constexpr const char16_t* Word = u"Steel";
  static constexpr const char16_t* FileName = u"VeskSteelMaterial.3dta";
  static constexpr const char16_t* FileNameNZ = u"VeskSteelMaterialNZ.3dta";
};

using VeskSteelMaterialCollectionSaveDataType = VeskMaterialLibrarySaveDataType;

extern template class VeskMaterialLibraryClass<VeskSteelLibraryTraits>;

class VeskSteelMaterialCollectionClass : public VeskMaterialLibraryClass<VeskSteelLibraryTraits>,
                                         public IVeskSteelMaterialLibrary {
  VESK_CLASS(VeskSteelMaterialCollectionClass)
 public:
  explicit VeskSteelMaterialCollectionClass(VeskObjectClass* parent);

  // What the steel choices of elements look their materials up in.
  int numberOfMaterials() const override { return VeskMaterialLibraryClass::numberOfMaterials(); }
  SteelMaterialClass* GetMaterial(int i) const override {
    return i >= 1 && i <= numberOfMaterials() ? VeskMaterialLibraryClass::GetMaterial(i) : nullptr;
  }
  SteelMaterialClass* GetMaterialByName(const QString& name) const override {
    return VeskMaterialLibraryClass::GetMaterialByName(name);
  }
  int numberOfSupportGrades() const override { return numberOfGrades(); }
  SteelSupportGradeClass* GetSupportGrade(int i) const override {
    return i >= 1 && i <= numberOfGrades() ? GetGrade(i) : nullptr;
  }
  IVeskSteelMaterialLibrary* GetSteelMaterialLibrary() const override {
    return const_cast<VeskSteelMaterialCollectionClass*>(this);
  }

  // The first material of the kind in list order; none when there is none.
  SteelMaterialClass* GetFirstMaterialByType(SteelType type) const;

  // Appends one material per key of "Steel Sections" of folder/"SteelSec.Dta"
  // with the sizes of its size file; nothing when the list is missing.
  void ImportFromIniFile(const QString& folder, VeskProgressClass* progress);
};

// The legacy kind code of the old section list as a kind of steel (6, the
// purlins, gives ZPR: the import splits it).
SteelType SteelTypeOfLegacyCode(int code);

// The steel library of the folder for the record's material code (never
// none): the code's file, else the combined file "VeskMaterial.3dta", else
// the import of "SteelSec.Dta". A file that exists but cannot be read gives
// an empty library that is read-only; the user is told once.
std::unique_ptr<VeskSteelMaterialCollectionClass> LoadSteelMaterialCollection(
    VeskObjectClass* materialCollection, const QString& folder, const LoadMaterialCollectionRecord& record,
    VeskProgressClass* progress);
