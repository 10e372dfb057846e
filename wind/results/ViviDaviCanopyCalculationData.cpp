/*
 * Ties the canopy results to the general direction results and snapshots their own record.
 */
#include "ViviDaviCanopyCalculationData.h"

#include "ViviDaviStore.h"

VESK_CLASS_IMPL(ViviDaviCanopyCalculationDataClass, ViviDaviCalculationDataClass)

VIVIDAVI_SNAPSHOT(ViviDaviCanopyCalculationDataClass, ViviDaviCalculationDataClass, canopyCalcData)
