#include "CombCalcReactionData.h"

#include "ResultRecordIO.h"

VESK_CLASS_IMPL(CombCalcReactionDataClass, VeskObjectClass)

CombCalcReactionDataClass::CombCalcReactionDataClass(VeskObjectClass* parent)
    : VeskObjectClass(parent),
      p_LateralBearing(std::make_unique<LateralReactionBearingDataClass>(this)),
      p_SupportChrushing(std::make_unique<SupportReactionBearingDataClass>(this)),
      p_AxialBearing(std::make_unique<AxialReactionBearingDataClass>(this)) {
  ZeroRecord(combData);
}

CombCalcReactionDataClass::~CombCalcReactionDataClass() = default;

void CombCalcReactionDataClass::SaveItObjects(VeskMemoryStream& stream) {
  result_io::SaveIfPresent(stream, p_LateralBearing);
  result_io::SaveIfPresent(stream, p_SupportChrushing);
  result_io::SaveIfPresent(stream, p_AxialBearing);
  VeskObjectClass::SaveItObjects(stream);
}

void CombCalcReactionDataClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  result_io::ReplaceOwned(child, p_LateralBearing) || result_io::ReplaceOwned(child, p_SupportChrushing) ||
      result_io::ReplaceOwned(child, p_AxialBearing);
}

VESK_RESULT_RECORD_IO(CombCalcReactionDataClass, VeskObjectClass, combData)
