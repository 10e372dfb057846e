/*
 * Gives a canopy its default size and checks it, first each dimension against its range, then the
 * canopy height against the eaves it is attached to.
 */
#include "ViviDaviCanopyData.h"

#include "ViviDaviValidation.h"

VESK_CLASS_IMPL(ViviDaviCanopyDataClass, ViviDaviCommonDataClass)

ViviDaviCanopyDataClass::ViviDaviCanopyDataClass(VeskObjectClass* parent) : ViviDaviCommonDataClass(parent) {
  // Replaces the base's length of 10000 with 2400.
  ApplyDefaultDimensions();
}

bool ViviDaviCanopyDataClass::Validate(bool showError) const {
  QString message = ViviDaviFirstRangeMessage({
      {height(), "The value for Canopy Height must be between ", 100, 0, 10000},
      {eavesHeight(), "The value for Canopy Eaves Height must be between ", 100, 0, 10000},
      {width(), "The value for Canopy Width must be between ", 100, 0, 100000},
  });
  // The small allowance lets equal heights pass; 2400 against eaves of 2300 fails.
  if (message.isEmpty() && height() - eavesHeight() > 1e-6)
    message = QStringLiteral("The attached building Eaves Height must be at least equalt to the Canopy Height.");
  return message.isEmpty() || ViviDaviValidationFailed(message, showError);
}
