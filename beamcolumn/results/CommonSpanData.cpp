/*
 * Owns a span's material record, basic working stresses and capacity factors, and saves and
 * restores them as child objects. The constructor creates the three at once, so the getters have
 * objects to return before anything is restored; RestoreObject then swaps in the saved ones.
 */
#include "CommonSpanData.h"

#include "ResultRecordIO.h"

VESK_CLASS_IMPL(CommonSpanDataClass, VeskObjectClass)

CommonSpanDataClass::CommonSpanDataClass(VeskObjectClass* parent)
    : VeskObjectClass(parent),
      p_SpanMaterialData(std::make_unique<SpanMaterialDataClass>(this)),
      p_BasicWorkStress(std::make_unique<BasicWorkStressClass>(this)),
      p_CapacityFactors(std::make_unique<CapacityFactorsClass>(this)) {}

CommonSpanDataClass::~CommonSpanDataClass() = default;

std::unique_ptr<CommonSpanDataClass> CommonSpanDataClass::CreateCommonSpanData(VeskObjectClass* parent) {
  return std::make_unique<CommonSpanDataClass>(parent);
}

void CommonSpanDataClass::SaveItObjects(VeskMemoryStream& stream) {
  result_io::SaveIfPresent(stream, p_SpanMaterialData);
  result_io::SaveIfPresent(stream, p_BasicWorkStress);
  result_io::SaveIfPresent(stream, p_CapacityFactors);
  VeskObjectClass::SaveItObjects(stream);
}

// The two work-stress records share a base: each is matched by its own class.
void CommonSpanDataClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // The chain ends at the first slot that accepts the child, so one child fills at most one slot.
  result_io::ReplaceOwned(child, p_SpanMaterialData) || result_io::ReplaceOwned(child, p_BasicWorkStress) ||
      result_io::ReplaceOwned(child, p_CapacityFactors);
}
