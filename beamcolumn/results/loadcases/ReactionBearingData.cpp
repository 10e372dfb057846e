/*
 * The three bearing kinds inherit the base's constructor, record and stream methods and add no
 * fields, so only their class identity tells them apart.
 */
#include "ReactionBearingData.h"

#include "ResultRecordIO.h"

VESK_CLASS_IMPL(ReactionBearingDataClass, VeskObjectClass)
VESK_CLASS_IMPL(LateralReactionBearingDataClass, ReactionBearingDataClass)
VESK_CLASS_IMPL(SupportReactionBearingDataClass, ReactionBearingDataClass)
VESK_CLASS_IMPL(AxialReactionBearingDataClass, ReactionBearingDataClass)

ReactionBearingDataClass::ReactionBearingDataClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  ZeroRecord(bearingData);
}

VESK_RESULT_RECORD_IO(ReactionBearingDataClass, VeskObjectClass, bearingData)
