#pragma once
// The name, unit and one-letter check code of each action type: the
// summary's failure letters and sources, the reports' headings.
#include <QString>

#include "VeskCommonTypes.h"

QString ActionTypeName(ActionTypeSet type);
QString ActionTypeUnit(ActionTypeSet type);
QChar ActionTypeLetter(ActionTypeSet type);
