/*
 * Turns numbers and check ratios into text by the rule held in roundingData, and carries that rule
 * through copies, binary streams and XML. The text form of GetString parses first and hands the
 * number to the double form, which passes the record to FormatFloatDecimals. The two check
 * functions use the same formatter and add places while a value over its limit would read as
 * within it. The setters call SetModified on a change; the constructor and RestoreAttribute write
 * the record directly.
 */
#include "VeskRounding.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

#include "VeskTextUtils.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskRoundingClass, VeskObjectClass)

VeskRoundingClass::VeskRoundingClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

VeskRoundingClass::VeskRoundingClass(VeskObjectClass* parent, VeskRoundingRule rule)
    : VeskObjectClass(parent) {
  // Cases change only what differs from the record's defaults of 2, 1 and 10. A distance thus gets
  // one place below 10 and none from 10 on.
  switch (rule) {
    case VeskRoundingRule::Force:
    case VeskRoundingRule::Moment:
    case VeskRoundingRule::Pressure:
    case VeskRoundingRule::Inertia:
      break;  // the record's defaults
    case VeskRoundingRule::Distance:
    case VeskRoundingRule::Area:
    case VeskRoundingRule::Stress:
    case VeskRoundingRule::Volume:
    case VeskRoundingRule::Angle:
      roundingData.SignficantDigits1 = 1;
      roundingData.SignficantDigits2 = 0;
      break;
    case VeskRoundingRule::StressRatio:
      roundingData.SignficantDigits2 = 0;
      // A threshold of 0 switches the second count off, so a stress ratio has two places at any
      // size.
      roundingData.RoundUpTo = 0;
      break;
  }
}

void VeskRoundingClass::setSignficantDigits1(std::int32_t value) {
  if (roundingData.SignficantDigits1 == value) return;
  roundingData.SignficantDigits1 = value;
  SetModified();
}

void VeskRoundingClass::setSignficantDigits2(std::int32_t value) {
  if (roundingData.SignficantDigits2 == value) return;
  roundingData.SignficantDigits2 = value;
  SetModified();
}

void VeskRoundingClass::setRoundUpTo(double value) {
  // Differences up to 0.000001 count as equal and leave the object unmodified.
  if (std::abs(roundingData.RoundUpTo - value) <= 1e-6) return;
  roundingData.RoundUpTo = value;
  SetModified();
}

QString VeskRoundingClass::GetString(double value) const {
  return FormatFloatDecimals(roundingData.SignficantDigits1, roundingData.SignficantDigits2, value,
                             roundingData.RoundUpTo);
}

std::int32_t VeskRoundingClass::Places(double value) const {
  // The magnitude decides, not the sign: with the defaults 9.99 gets two places, while 10 and -12
  // get one.
  if (roundingData.RoundUpTo != 0 && std::fabs(value) >= roundingData.RoundUpTo) return roundingData.SignficantDigits2;
  return roundingData.SignficantDigits1 < 0 ? 1 : roundingData.SignficantDigits1;
}

QString CheckRatioText(const VeskRoundingClass* rule, double ratio, double limit) {
  const double d1 = rule ? rule->signficantDigits1() : 2, d2 = rule ? rule->signficantDigits2() : 2;
  const double threshold = rule ? rule->roundUpTo() : 0;
  QString text = FormatFloatDecimals(std::int32_t(d1), std::int32_t(d2), ratio, threshold);
  if (!std::isfinite(ratio) || !std::isfinite(limit) || ratio <= limit) return text;
  // Start from the count the first formatting used, so that the loop only adds places.
  int places = threshold != 0 && std::fabs(ratio) >= threshold ? int(d2) : int(d1);
  // With ratio 1.004, limit 1 and two places, "1.00" reads as 1, so a third place is tried and
  // "1.004" ends the loop.
  while (text.toDouble() <= limit && places < 6) {
    places = std::max(places + 1, 1);
    text = FormatFloatDecimals(places, places, ratio, 0);
  }
  return text;
}

QString CheckPercentText(double ratio, double limit) {
  // Without a finite limit above zero the ratio itself is taken as the share, which avoids
  // dividing by zero.
  const double percent = std::isfinite(limit) && limit > 0 ? ratio * 100 / limit : ratio * 100;
  QString text = FormatFloatDecimals(0, 0, percent, 0);
  for (int places = 1; std::isfinite(percent) && percent > 100 && text.toDouble() <= 100 && places <= 4; ++places)
    text = FormatFloatDecimals(places, places, percent, 0);
  return text;
}

QString VeskRoundingClass::GetString(const QString& text) const {
  // The user's format first; texts of files always use ".".
  const QString s = text.trimmed();
  if (s.isEmpty()) return text;
  bool ok = false;
  QLocale user = QLocale::system();
  // Where "." groups thousands, "1.234" would otherwise read as 1234. Rejected here, it is read
  // below as 1.234.
  user.setNumberOptions(QLocale::RejectGroupSeparator);
  double value = user.toDouble(s, &ok);
  if (!ok) {
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    value = c.toDouble(s, &ok);
  }
  // Texts such as "inf" can parse as numbers but have no decimals to round, so they come back as
  // they were, outer blanks included.
  if (!ok || !std::isfinite(value)) return text;
  return GetString(value);
}

void VeskRoundingClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  // The cast below is unchecked and relies on this test.
  if (!target->IsA(StaticClassInfo())) return;
  auto* rule = static_cast<VeskRoundingClass*>(target);
  rule->setSignficantDigits1(roundingData.SignficantDigits1);
  rule->setSignficantDigits2(roundingData.SignficantDigits2);
  rule->setRoundUpTo(roundingData.RoundUpTo);
}

void VeskRoundingClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, roundingData);
}

void VeskRoundingClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, roundingData, "VeskRoundingClass");
}

void VeskRoundingClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  // RestoreAttribute compares with these same names; a name changed on one side only would lose
  // the value on reading.
  attributes.AddInteger(QStringLiteral("SignficantDigits1"), roundingData.SignficantDigits1);
  attributes.AddInteger(QStringLiteral("SignficantDigits2"), roundingData.SignficantDigits2);
  attributes.AddReal(QStringLiteral("RoundUpTo"), roundingData.RoundUpTo);
}

void VeskRoundingClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"SignficantDigits1"))
    roundingData.SignficantDigits1 = XMLTextToInteger(value);
  else if (VeskSameText(name, u"SignficantDigits2"))
    roundingData.SignficantDigits2 = XMLTextToInteger(value);
  else if (VeskSameText(name, u"RoundUpTo"))
    roundingData.RoundUpTo = XMLTextToReal(value);
  else
    VeskObjectClass::RestoreAttribute(name, value);
}
