/*
 * Builds, saves and restores the results of one combination at a check point. The section records
 * are optional children made on demand by the Create methods; SaveItObjects writes those that
 * exist, and RestoreObject puts each child back in the slot of its type.
 */
#include "CheckPointCombinationData.h"

#include "ResultRecordIO.h"

VESK_CLASS_IMPL(CheckPointCombinationDataClass, VeskObjectClass)

static_assert(sizeof(CheckPointCombinationDataSaveDataType) == 976);

// The complex data is made at once, so complex() is valid from construction on; the other four
// records stay null until created or restored.
CheckPointCombinationDataClass::CheckPointCombinationDataClass(VeskObjectClass* parent)
    : VeskObjectClass(parent), p_Complex(std::make_unique<ComplexCombinationDataClass>(this)) {}

CheckPointCombinationDataClass::~CheckPointCombinationDataClass() = default;

CalcNotchDataClass* CheckPointCombinationDataClass::CreateNotchData() {
  // The new record is built before the old one is freed, so a pointer taken earlier from
  // notchData() dangles after this call.
  p_NotchData = std::make_unique<CalcNotchDataClass>(this);
  return p_NotchData.get();
}

CalcCopeDataClass* CheckPointCombinationDataClass::CreateCopeData() {
  p_CopeData = std::make_unique<CalcCopeDataClass>(this);
  return p_CopeData.get();
}

CombinationSteelProperties4100Class* CheckPointCombinationDataClass::CreateSteelData4100() {
  p_SteelData4100 = std::make_unique<CombinationSteelProperties4100Class>(this);
  return p_SteelData4100.get();
}

ConcreteProperties3600Class* CheckPointCombinationDataClass::CreateConcreteData3600() {
  p_ConcreteData3600 = std::make_unique<ConcreteProperties3600Class>(this);
  return p_ConcreteData3600.get();
}

VeskCompResultInfoClass* CheckPointCombinationDataClass::CreateAndAddResultInfo(ActionTypeSet resultType,
                                                                              const QString& description) {
  // The list owns the info; the caller gets a plain pointer that CreateLists makes invalid.
  auto* info = p_ResultInfo.Add(std::make_unique<VeskCompResultInfoClass>(this));
  info->setResultType(resultType);
  info->setDescription(description);
  return info;
}

void CheckPointCombinationDataClass::CreateLists() {
  VeskObjectClass::CreateLists();
  p_ResultInfo.Clear();
}

// Only the five single records are written here, not the result infos.
void CheckPointCombinationDataClass::SaveItObjects(VeskMemoryStream& stream) {
  result_io::SaveIfPresent(stream, p_NotchData);
  result_io::SaveIfPresent(stream, p_CopeData);
  result_io::SaveIfPresent(stream, p_Complex);
  result_io::SaveIfPresent(stream, p_SteelData4100);
  result_io::SaveIfPresent(stream, p_ConcreteData3600);
  VeskObjectClass::SaveItObjects(stream);
}

void CheckPointCombinationDataClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // The chain stops at the first slot that takes the child. A restored complex record replaces the
  // one the constructor made.
  result_io::ReplaceOwned(child, p_NotchData) || result_io::ReplaceOwned(child, p_CopeData) ||
      result_io::ReplaceOwned(child, p_Complex) || result_io::ReplaceOwned(child, p_SteelData4100) ||
      result_io::ReplaceOwned(child, p_ConcreteData3600);
}

VESK_RESULT_RECORD_IO(CheckPointCombinationDataClass, VeskObjectClass, combData)
