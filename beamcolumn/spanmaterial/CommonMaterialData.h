#pragma once
// One recorded material state of a calculation: the engine's property
// record worked out once, and the distances along the member at which the
// state applies. Calculation results: rebuilt by every calculation, never
// written to a file.
#include <memory>

#include "CommonMaterial.h"
#include "MaterialLocation.h"

class SpanMaterialDataClass;

class CommonMaterialDataClass : public VeskObjectClass {
  VESK_CLASS(CommonMaterialDataClass)
 public:
  explicit CommonMaterialDataClass(VeskObjectClass* parent);
  ~CommonMaterialDataClass() override;

  SpanMaterialDataClass* spanMaterialData() const { return p_SpanMaterialData.get(); }
  // The location of the distance, added when there is none within 1e-6.
  MaterialLocationClass* AddLocation(double distance);
  MaterialLocationClass* FindLocation(double distance) const;
  MaterialLocationClass* GetLocation(int index) const { return p_Locations.GetItem(index); }
  int numberOfLocations() const { return p_Locations.count(); }

  void CreateLists() override;

 private:
  std::unique_ptr<SpanMaterialDataClass> p_SpanMaterialData;
  MaterialLocationListClass p_Locations;
};

class CheckPointMaterialDataClass : public CommonMaterialDataClass {
  VESK_CLASS(CheckPointMaterialDataClass)
 public:
  explicit CheckPointMaterialDataClass(VeskObjectClass* parent);
  ~CheckPointMaterialDataClass() override;

  CheckPointMaterialClass* materialData() const { return p_MaterialData.get(); }

 private:
  std::unique_ptr<CheckPointMaterialClass> p_MaterialData;
};

class CheckPointMaterialDataListClass : public VeskOwningList<CheckPointMaterialDataClass> {};

class SupportMaterialDataClass : public CommonMaterialDataClass {
  VESK_CLASS(SupportMaterialDataClass)
 public:
  explicit SupportMaterialDataClass(VeskObjectClass* parent);
  ~SupportMaterialDataClass() override;

  SupportMaterialClass* materialData() const { return p_MaterialData.get(); }

 private:
  std::unique_ptr<SupportMaterialClass> p_MaterialData;
};

class SupportMaterialDataListClass : public VeskOwningList<SupportMaterialDataClass> {};
