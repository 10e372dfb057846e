/*
 * Builds the range messages and carries out what a failed check does. A caller passes its values
 * as a list, takes an empty result as success, and otherwise returns the constant false of one of
 * the two failure functions, which lets the whole outcome fit in one expression.
 */
#include "ViviDaviValidation.h"

#include "VeskInputCheck.h"
#include "VeskMessageDialogs.h"
#include "VeskTextUtils.h"

QString ViviDaviRangeMessage(const QString& text, double minimum, int minimumDecimals, double maximum,
                             int maximumDecimals) {
  // The text must end with its own space, since nothing is put between it and the minimum: 100
  // with 2 decimals and 200000 with none continue it as "100.00 and 200000.".
  return text + FormatFloatDecimals(minimumDecimals, minimumDecimals, minimum, 0) + QStringLiteral(" and ") +
         FormatFloatDecimals(maximumDecimals, maximumDecimals, maximum, 0) + QStringLiteral(".");
}

QString ViviDaviFirstRangeMessage(std::initializer_list<ViviDaviRange> ranges) {
  for (const ViviDaviRange& r : ranges)
    if (r.applies && ViviDaviOutside(r.value, r.minimum, r.maximum))
      return ViviDaviRangeMessage(QString::fromLatin1(r.text), r.minimum, r.minimumDecimals, r.maximum, 0);
  return QString();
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
