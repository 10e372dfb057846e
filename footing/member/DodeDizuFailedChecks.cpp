/*
 * Turns the failure flags of a footing's results into one text, in a fixed order.
 */
#include "DodeDizuFailedChecks.h"

#include <QStringList>

#include "DodeDizuCalculationData.h"
#include "DodeDizuMember.h"

QString FootingFailedChecksText(const DodeDizuMemberClass& footing) {
  const DodeDizuCalculationDataClass* results = footing.calculationData();
  // A footing creates its results object on construction, so the object alone does not show that a
  // calculation ran.
  if (!footing.calculated() || !results) return QString();
  QStringList failed;
  if (results->bearingFailure()) failed << QStringLiteral("bearing");
  // Top and bottom share one entry.
  if (results->pressureFailureTop() || results->pressureFailureBottom()) failed << QStringLiteral("lateral pressure");
  if (results->upliftFailure()) failed << QStringLiteral("uplift");
  if (results->slidingFailure()) failed << QStringLiteral("sliding");
  return failed.join(QStringLiteral(", "));
}
