#pragma once
// The range messages of the wind data checks and what a failed check does:
// the message goes to the message service only when the caller shows
// errors, and input-check code 66 is recorded as a warning either way.
#include <QString>
#include <initializer_list>

class QObject;
struct VeskDimmerSettings;

// Text, minimum, " and ", maximum and "."; the limits written with the
// given numbers of decimals ("." whatever the locale).
QString ViviDaviRangeMessage(const QString& text, double minimum, int minimumDecimals, double maximum,
                             int maximumDecimals);
// One ranged value of a check: the message is text, the minimum (with its
// decimals), " and ", the maximum as a whole number and "."; a range that
// does not apply is passed over.
struct ViviDaviRange {
  double value;
  const char* text;
  double minimum;
  int minimumDecimals;
  double maximum;
  bool applies = true;
};
// The message of the first value outside its range, in the order given;
// empty when every value lies inside.
QString ViviDaviFirstRangeMessage(std::initializer_list<ViviDaviRange> ranges);
// Whether value lies outside minimum..maximum (either end included).
inline bool ViviDaviOutside(double value, double minimum, double maximum) { return value < minimum || value > maximum; }
// Records the failure: the message box without the dimming window when
// showError is set, code 66 in the warning set; false.
bool ViviDaviValidationFailed(const QString& message, bool showError);
// The same through the common message box over the owner's window.
bool ViviDaviValidationFailed(const QString& message, bool showError, QObject* owner,
                              const VeskDimmerSettings* systemData);
