#pragma once
// One family of steel sections in the steel library (a range of universal
// beams, of cold-formed Z purlins, ...): its kind of section, residual
// stress class and sizes. The kind selects the shape class of every size.
#include <cstdint>

#include "SteelMaterialSize.h"
#include "VeskMaterial.h"
#include "VeskSteelInterfaces.h"

#define VESK_FIELDS_SteelMaterial(X)                                                       \
  X(SteelType, TypeOfSteel, EA, "TypeOfSteel", IfChanged)                                  \
  X(ResidualStressTypeSet, ResidualStressType, rst_HR, "ResidualStressType", IfChanged)    \
  X(str80, DefaultSteelMaterialSizeName, {}, "DefaultSteelMaterialSizeName", IfChanged)    \
  X(str80, CurrentSteelMaterialSizeName, {}, "CurrentSteelMaterialSizeName", IfChanged)    \
  X(std::int32_t, DisplayMaterialSizeInOrder, 3, "DisplayMaterialSizeInOrder", IfChanged)
VESK_RECORD(SteelMaterialSaveDataType, VESK_FIELDS_SteelMaterial)

class SteelMaterialClass : public VeskMaterialClass, public IVeskSteelMaterial {
  VESK_CLASS(SteelMaterialClass)
 public:
  // EA, rst_HR, order 3 and no size formats: the reader's constructor (the
  // formats come from the file, or from FixUp when it has none).
  explicit SteelMaterialClass(VeskObjectClass* parent);
  // The library's constructor: the same with the default size formats.
  static std::unique_ptr<SteelMaterialClass> CreateMaterial(VeskObjectClass* parent);
  ~SteelMaterialClass() override;

  // ---- the kind ----
  SteelType typeOfSteel() const override { return steelData.TypeOfSteel; }
  // A new kind resets the size formats to the defaults; the sizes keep their
  // class until UpdateSizes.
  void setTypeOfSteel(SteelType value);
  ResidualStressTypeSet residualStressType() const override { return steelData.ResidualStressType; }
  void setResidualStressType(ResidualStressTypeSet value);
  std::int32_t displaySizeInOrder() const { return steelData.DisplayMaterialSizeInOrder; }
  void setDisplaySizeInOrder(std::int32_t value);
  double costPerTonne() const override { return VeskMaterialClass::costPerTonne(); }
  double embodiedEnergy() const override { return VeskMaterialClass::embodiedEnergy(); }
  // The shape class of the sizes of a kind (the size base for SP, NotDef and
  // kinds whose shape is not registered).
  static const VeskClassInfo& SizeClassOf(SteelType type);

  // ---- sizes ----
  SteelMaterialSizeClass* CreateAndAddSize();
  void RemoveSize(SteelMaterialSizeClass* size);
  int numberOfSizes() const { return p_Sizes.count(); }
  SteelMaterialSizeClass* GetSize(int i) const { return p_Sizes.GetItem(i); }  // 1-based
  SteelMaterialSizeClass* GetSizeByName(const QString& name) const;  // ASCII case ignored
  // Another size with exactly this name (case-sensitive).
  bool SizeNameAlreadyExists(const QString& name, const SteelMaterialSizeClass* except) const;
  SteelMaterialSizeClass* GetNextSize(const SteelMaterialSizeClass* size) const;
  // The earliest size whose depth is nearest, within 10000 mm.
  SteelMaterialSizeClass* GetClosestSize(double depth) const;
  // Sorts by the key of the index (even ascending, odd descending; 80 by
  // actual depth then width); any other index keeps the order.
  void SortSizes(int index);
  // Re-creates every size as the class of the current kind.
  void UpdateSizes();
  // The linked default size, else the first, else none.
  SteelMaterialSizeClass* defaultSize() const;
  void setDefaultSize(SteelMaterialSizeClass* size);
  SteelMaterialSizeClass* currentSize() const { return p_CurrentSize; }
  void setCurrentSize(SteelMaterialSizeClass* size) { p_CurrentSize = size; }

  // Appends the sizes of the legacy size file folder/prefix"_Prop.Dta".
  void LoadFromFile(const QString& folder, const QString& prefix);

  // ---- checks ----
  bool Validate(bool /*showError*/) { return true; }
  bool ValidateAllData(QObject* owner, const VeskDimmerSettings* systemData, bool showError);
  // Records input-check code 25 when the factors fail; shows nothing.
  bool ValidateDynamicFactors(QObject* owner, const VeskDimmerSettings* systemData, bool showError) override;

  // ---- material behaviour ----
  void SetDefaultSizeFormatList() override;
  void UpdateTreatmentList() override;
  void ResetImportFlag(ResetImportFlagTypeSet kind, bool state) override;
  void PastePropertiesToImport(VeskMaterialClass* target, bool copyName) override;
  void SetToRedraw() override;

  // ---- persistence ----
  void CreateLists() override;
  void ClearLists() override;
  void RenumberComponents() override;
  void FixUp() override;
  void StoreSaveData() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;

  SteelMaterialSaveDataType steelData;

 private:
  void StoreSizeNames(SteelMaterialSaveDataType& record) const;
  // After sizes were freed: the links find a size of the name they had, or
  // none.
  void RelinkSizes(const QString& defaultName, const QString& currentName);

  SteelMaterialSizeListClass p_Sizes;
  SteelMaterialSizeClass* p_DefaultSize = nullptr;  // in p_Sizes or none
  SteelMaterialSizeClass* p_CurrentSize = nullptr;
};

using SteelMaterialListClass = VeskOwningList<SteelMaterialClass>;

// The legacy size file's fields: Real48 numbers and length-prefixed
// Windows-1252 strings.
double DecodeReal48(const unsigned char* bytes);
// The string of a field of fieldSize bytes (a length byte, then at most
// fieldSize - 1 characters); a length beyond the field is cut to it.
QString DecodeShortString(const unsigned char* bytes, int fieldSize);
