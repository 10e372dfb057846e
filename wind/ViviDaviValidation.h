#pragma once
// The range messages of the wind data checks and what a failed check does:
// the message goes to the message service only when the caller shows
// errors, and input-check code 66 is recorded as a warning either way.
#include <QString>

class QObject;
struct VeskDimmerSettings;

// Text, minimum, " and ", maximum and "."; the limits written with the
// given numbers of decimals ("." whatever the locale).
QString ViviDaviRangeMessage(const QString& text, double minimum, int minimumDecimals, double maximum,
                             int maximumDecimals);
// Whether value lies outside minimum..maximum (either end included).
inline bool ViviDaviOutside(double value, double minimum, double maximum) { return value < minimum || value > maximum; }
// Records the failure: the message box without the dimming window when
// showError is set, code 66 in the warning set; false.
bool ViviDaviValidationFailed(const QString& message, bool showError);
// The same through the common message box over the owner's window.
bool ViviDaviValidationFailed(const QString& message, bool showError, QObject* owner,
                              const VeskDimmerSettings* systemData);
