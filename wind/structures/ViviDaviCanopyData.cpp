#include "ViviDaviCanopyData.h"

#include "ViviDaviValidation.h"

VESK_CLASS_IMPL(ViviDaviCanopyDataClass, ViviDaviCommonDataClass)

ViviDaviCanopyDataClass::ViviDaviCanopyDataClass(VeskObjectClass* parent) : ViviDaviCommonDataClass(parent) {
  ApplyDefaultDimensions();
}

bool ViviDaviCanopyDataClass::Validate(bool showError) const {
  struct Range {
    double value;
    const char* text;
    double maximum;
  };
  const Range ranges[] = {{height(), "The value for Canopy Height must be between ", 10000},
                          {eavesHeight(), "The value for Canopy Eaves Height must be between ", 10000},
                          {width(), "The value for Canopy Width must be between ", 100000}};
  for (const Range& r : ranges)
    if (ViviDaviOutside(r.value, 100, r.maximum))
      return ViviDaviValidationFailed(ViviDaviRangeMessage(QString::fromLatin1(r.text), 100, 0, r.maximum, 0),
                                      showError);
  if (height() - eavesHeight() > 1e-6)
    return ViviDaviValidationFailed(
        QStringLiteral("The attached building Eaves Height must be at least equalt to the Canopy Height."), showError);
  return true;
}
