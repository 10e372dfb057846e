#pragma once
// The weld of one welded joint part: the weld type of the weld library by
// name, its size and whether it is applied. A name the library lacks stays
// stored, is recorded as missing and is written back unchanged.
#include <memory>

#include "VeskFieldTable.h"
#include "VeskObject.h"
#include "WeldDataSet.h"

class QObject;
class VeskWeldClass;
class VeskWeldCollectionClass;
class ZoziRuvururSystemDataClass;
struct VeskDimmerSettings;

// Written every time, in this order.
#define VESK_FIELDS_WeldData(X)                            \
  X(str80, WeldName, str80{}, "WeldName", Always)          \
  X(std::int32_t, Size, 5, "Size", Always)                 \
  X(bool, ToApply, true, "ToApply", Always)
VESK_RECORD(WeldDataSaveDataType, VESK_FIELDS_WeldData)

class WeldDataClass : public VeskObjectClass {
  VESK_CLASS(WeldDataClass)
 public:
  explicit WeldDataClass(VeskObjectClass* parent);

  std::int32_t size() const { return weldData.Size; }  // mm
  void setSize(std::int32_t value);
  bool toApply() const { return weldData.ToApply; }
  void setToApply(bool value);
  VeskWeldClass* weld() const { return p_Weld; }
  void setWeld(VeskWeldClass* value);
  // The linked weld's name, empty when none; the setter links by name.
  QString weldName() const;
  void setWeldName(const QString& value);
  QString storedWeldName() const { return weldData.WeldName.ToString(); }

  // The proportions of the drawn weld profile.
  static constexpr double flatRatio() { return 0.6; }
  double flatWidth() const;

  WeldDataSetClass* missingWeldData() const { return p_Missing.get(); }
  bool hasMissingData() const { return p_Missing->isSet(); }
  void UpdateCurrentDataSet(WeldDataSetClass* set) const;
  bool HasSameMissingWeldData(const WeldDataClass* other) const;
  bool HasSameDataForReplacement(const WeldDataSetClass* set, bool replaceWeld) const;
  void ReplaceWeldData(const WeldDataSetClass* newSet, bool replaceWeld);
  void UpdateMissingWeldData(const WeldDataSetClass* currentSet, const WeldDataSetClass* missingSet,
                             const WeldDataSetClass* newSet);
  void UpdateMissingData(const WeldDataSetClass* newSet);
  void UpdateOnWeldDataChanged();
  void UpdateDefaultWeldData(const ZoziRuvururSystemDataClass* systemData);

  // The size within the weld type's range; messages after the prefix when
  // asked. Records no code: the callers record their own.
  bool Validate(QObject* owner, const VeskDimmerSettings* systemData, const QString& prefix, bool showError) const;

  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void FixUp() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void StoreSaveData() override;

  WeldDataSaveDataType weldData;

 private:
  VeskWeldCollectionClass* library() const;
  VeskWeldClass* p_Weld = nullptr;
  std::unique_ptr<WeldDataSetClass> p_Missing;
};

// Separate classes so that a steel data record tells its two welds apart
// when they are read back.
class FlangeWeldDataClass : public WeldDataClass {
  VESK_CLASS(FlangeWeldDataClass)
 public:
  using WeldDataClass::WeldDataClass;
};

class WebWeldDataClass : public WeldDataClass {
  VESK_CLASS(WebWeldDataClass)
 public:
  using WeldDataClass::WeldDataClass;
};
