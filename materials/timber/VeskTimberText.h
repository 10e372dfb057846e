#pragma once
// Number texts of the timber library: sizes typed by the user, size names
// and the rows of the old ini files.
#include <QString>

#include "VeskTextUtils.h"  // TextToReal

// A real in general format: up to 15 significant digits, no trailing zeros,
// the user's decimal separator (45, 45.5, 0.001).
QString TimberRealToText(double value);
// Item n (1-based) of a blank-separated row as a real; raises EConvertError
// naming the item when it is missing or not a number.
double TimberRowItem(const QString& row, int n);
// The same, false when the item is missing or not a number.
bool TryTimberRowItem(const QString& row, int n, double& value);

class QObject;
class VeskSystemDataClass;
// The error message box of the library checks, over the owner with the
// user's dimming settings (none without settings).
void ShowTimberError(QObject* owner, const VeskSystemDataClass* systemData, const QString& message);
