/*
 * Keeps the share of a load case in a combination together with a text that is formatted late.
 * setResultText just notes the numbers and raises p_TextPending; resultString and SaveIt call
 * StoreText, which formats once and lowers the flag. Code that reads lcCombData.ResultString
 * directly can therefore see an old text.
 */
#include "InternalActionsLoadCaseCombinationData.h"

#include "ResultRecordIO.h"
#include "VeskRounding.h"
#include "VeskTextUtils.h"

VESK_CLASS_IMPL(InternalActionsLoadCaseCombinationDataClass, VeskObjectClass)

InternalActionsLoadCaseCombinationDataClass::InternalActionsLoadCaseCombinationDataClass(VeskObjectClass* parent)
    : VeskObjectClass(parent) {}

QString InternalActionsLoadCaseCombinationDataClass::resultString() const {
  StoreText();
  return lcCombData.ResultString.ToString();
}

void InternalActionsLoadCaseCombinationDataClass::setResultString(const QString& value) {
  // Drops a text still waiting, which would otherwise overwrite this one at the next read.
  p_TextPending = false;
  VeskStoreText(lcCombData.ResultString, value);
}

void InternalActionsLoadCaseCombinationDataClass::setResultText(double value, double factor,
                                                                const VeskRoundingClass* round) {
  p_Text.value = value;
  p_Text.factor = factor;
  // The pointer is not kept, just whether there was a rule, so the rule object need not outlive
  // this call.
  p_Text.rounded = round != nullptr;
  if (round) {
    // The rule's digits now: the settings may change before the text is read.
    p_Text.decimals = round->signficantDigits1();
    p_Text.largeDecimals = round->signficantDigits2();
    p_Text.roundUpTo = round->roundUpTo();
  }
  p_TextPending = true;
}

void InternalActionsLoadCaseCombinationDataClass::StoreText() const {
  if (!p_TextPending) return;
  p_TextPending = false;
  const PendingText& t = p_Text;
  // Without a rule the value has Qt's default six significant digits: value 12.5 and factor 1.4
  // give "12.5 x 1.40".
  const QString value = t.rounded ? FormatFloatDecimals(t.decimals, t.largeDecimals, t.value, t.roundUpTo)
                                  : QString::number(t.value);
  // Only the text is written; the record is this object's own.
  auto& record = const_cast<InternalActionsLoadCaseCombinationDataSaveDataType&>(lcCombData);
  VeskStoreText(record.ResultString, value + QStringLiteral(" x ") + QString::number(t.factor, 'f', 2));
}

void InternalActionsLoadCaseCombinationDataClass::SaveIt(VeskMemoryStream& stream) {
  // Must come before the record is written, or the saved text would be the one from before the
  // last setResultText.
  StoreText();
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, lcCombData);
}

void InternalActionsLoadCaseCombinationDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  // A text pending from before the restore would replace the restored one at the next read.
  p_TextPending = false;
  ReadSaveRecord(stream, lcCombData, "InternalActionsLoadCaseCombinationDataClass");
}
