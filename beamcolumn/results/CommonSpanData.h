#pragma once
// What a calculation keeps per span of an axis: the span's working record
// with its basic working stresses and capacity factors.
#include <memory>

#include "SpanMaterialData.h"
#include "WorkStress.h"

class CommonSpanDataClass : public VeskObjectClass {
  VESK_CLASS(CommonSpanDataClass)
 public:
  explicit CommonSpanDataClass(VeskObjectClass* parent);
  ~CommonSpanDataClass() override;
  // The same whatever the span's material type.
  static std::unique_ptr<CommonSpanDataClass> CreateCommonSpanData(VeskObjectClass* parent);

  SpanMaterialDataClass* spanMaterialData() const { return p_SpanMaterialData.get(); }
  BasicWorkStressClass* basicWorkStress() const { return p_BasicWorkStress.get(); }
  CapacityFactorsClass* capacityFactors() const { return p_CapacityFactors.get(); }

  void SaveItObjects(VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;

 private:
  std::unique_ptr<SpanMaterialDataClass> p_SpanMaterialData;
  std::unique_ptr<BasicWorkStressClass> p_BasicWorkStress;
  std::unique_ptr<CapacityFactorsClass> p_CapacityFactors;
};

class CommonSpanDataListClass : public VeskOwningList<CommonSpanDataClass> {};
