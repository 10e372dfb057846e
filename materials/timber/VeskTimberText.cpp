/*
 * Converts between numbers and text for the timber library and shows its error messages.
 */
#include "VeskTimberText.h"

#include <QLocale>
#include <QStringList>
#include <cmath>

#include "VeskExceptions.h"
#include "VeskMessageDialogs.h"
#include "VeskSystemData.h"
#include "VeskXMLWriter.h"

QString TimberRealToText(double value) {
  QString text = XMLRealText(value);
  const QString point = QLocale::system().decimalPoint();
  // The XML text has a point, which is swapped for the system's separator: 45.5 becomes 45,5 where
  // that is a comma.
  if (point != QStringLiteral(".")) text.replace(QLatin1Char('.'), point);
  return text;
}

bool TryTimberRowItem(const QString& row, int n, double& value) {
  // Skipping empty parts makes a run of blanks count as one separator, so extra spaces do not
  // shift the item numbers.
  const QStringList items = row.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  if (n < 1 || n > items.size()) return false;
  return TextToReal(items.at(n - 1), value);
}

double TimberRowItem(const QString& row, int n) {
  double value = 0;
  if (!TryTimberRowItem(row, n, value)) {
    // The row is split again only on failure, to name the item; a missing one appears as empty
    // quotes.
    const QStringList items = row.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString item = n >= 1 && n <= items.size() ? items.at(n - 1) : QString();
    throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(item));
  }
  return value;
}

void ShowTimberError(QObject* owner, const VeskSystemDataClass* systemData, const QString& message) {
  if (!systemData) {
    ShowMessageDialog(owner, nullptr, message);
    return;
  }
  const VeskDimmerSettings dimmer{systemData->systemData.ShowDimmerForm, systemData->systemData.DimmerFormColor,
                                  systemData->systemData.DimmerAlphaBlendValue};
  ShowMessageDialog(owner, &dimmer, message);
}
