#include "ViviDaviValidation.h"

#include "VeskInputCheck.h"
#include "VeskMessageDialogs.h"
#include "VeskTextUtils.h"

QString ViviDaviRangeMessage(const QString& text, double minimum, int minimumDecimals, double maximum,
                             int maximumDecimals) {
  return text + FormatFloatDecimals(minimumDecimals, minimumDecimals, minimum, 0) + QStringLiteral(" and ") +
         FormatFloatDecimals(maximumDecimals, maximumDecimals, maximum, 0) + QStringLiteral(".");
}

bool ViviDaviValidationFailed(const QString& message, bool showError) {
  if (showError) ShowMessageNoDimmer(message);
  RegisterInputWarning(icc_CalculationHalted);
  return false;
}

bool ViviDaviValidationFailed(const QString& message, bool showError, QObject* owner,
                              const VeskDimmerSettings* systemData) {
  if (showError) ShowMessageDialog(owner, systemData, message);
  RegisterInputWarning(icc_CalculationHalted);
  return false;
}
