/*
 * Keeps the reinforcement values in one record and carries it through pasting, binary snapshots
 * and XML. The three setters flag the object for saving and calculation but accept a value of any
 * size; ranges are tested only when validation is called. Validation takes the first message from
 * GetRangeMessage and turns it into a registered warning. The reals are reached directly in the
 * record, so writing them raises no flag by itself.
 */
#include "VeskCompTimberReinforcementData.h"

#include "VeskInputCheck.h"
#include "VeskStream.h"
#include "VeskTimberText.h"

VESK_CLASS_IMPL(VeskCompTimberReinforcementDataClass, VeskObjectClass)

namespace timber_reinforcement {

// The same code is excluded and registered in ValidateAllData, which is how a later run finds its
// own earlier warning.
constexpr int kReinforcementCheckCode = 13;

struct ReinforcementRange {
  const char* name;  // as the message names it
  // A member pointer lets one loop read every real. It fits only double fields, so NumberOf and
  // Thicknes are tested separately in GetRangeMessage.
  double VeskCompTimberReinforcementDataSaveDataType::* field;
  double low, high;
};

// The order decides which message appears when several values are out of range. Fs and Fb stand
// twice because the LS and WS fields have different limits under one displayed name: 150 passes
// for FsLS, but for FsWS it gives "The value for Fs must be between 1 and 100." A real without an
// entry here is not checked.
const ReinforcementRange kReinforcementRanges[] = {
    {"Fs", &VeskCompTimberReinforcementDataSaveDataType::FsLS, 1, 200},
    {"Fb", &VeskCompTimberReinforcementDataSaveDataType::FbLS, 1, 200},
    {"Fs", &VeskCompTimberReinforcementDataSaveDataType::FsWS, 1, 100},
    {"Fb", &VeskCompTimberReinforcementDataSaveDataType::FbWS, 1, 100},
    {"E", &VeskCompTimberReinforcementDataSaveDataType::E, 1000, 100000},
    {"QNail", &VeskCompTimberReinforcementDataSaveDataType::QNail, 10, 10000},
    {"Zx", &VeskCompTimberReinforcementDataSaveDataType::Zx, 1000, 1000000},
    {"Phi", &VeskCompTimberReinforcementDataSaveDataType::Phi, 0.5, 2},
    {"PhiNail", &VeskCompTimberReinforcementDataSaveDataType::PhiNail, 0.5, 2},
    {"K13", &VeskCompTimberReinforcementDataSaveDataType::K13, 0.5, 2},
    {"K14", &VeskCompTimberReinforcementDataSaveDataType::K14, 0.5, 2},
    {"K16", &VeskCompTimberReinforcementDataSaveDataType::K16, 0.5, 2},
    {"K17", &VeskCompTimberReinforcementDataSaveDataType::K17, 0.1, 1},
    {"K19", &VeskCompTimberReinforcementDataSaveDataType::K19, 0.4, 1},
    {"G19", &VeskCompTimberReinforcementDataSaveDataType::G19, 0.4, 1.2},
    {"G61", &VeskCompTimberReinforcementDataSaveDataType::G61, 0.4, 2},
};

// Fifteen digits keep the limits in plain notation: 1000000 prints as such, where the default six
// digits would give 1e+06.
QString RangeMessage(const char* name, double low, double high) {
  return QStringLiteral("The value for ") + QLatin1String(name) + QStringLiteral(" must be between ") +
         QString::number(low, 'g', 15) + QStringLiteral(" and ") + QString::number(high, 'g', 15) +
         QStringLiteral(".");
}

}  // namespace timber_reinforcement

void VeskCompTimberReinforcementDataClass::setToApply(bool value) {
  // An unchanged value returns early, so setting it again causes no new calculation. The other
  // setters do the same.
  if (reinforcementData.ToApply == value) return;
  reinforcementData.ToApply = value;
  SetModified();
  SetToCalculate();
}

void VeskCompTimberReinforcementDataClass::setNumberOf(std::int32_t value) {
  if (reinforcementData.NumberOf == value) return;
  reinforcementData.NumberOf = value;
  SetModified();
  SetToCalculate();
}

void VeskCompTimberReinforcementDataClass::setThicknes(std::int32_t value) {
  if (reinforcementData.Thicknes == value) return;
  reinforcementData.Thicknes = value;
  SetModified();
  SetToCalculate();
}

QString VeskCompTimberReinforcementDataClass::GetRangeMessage() const {
  using namespace timber_reinforcement;
  const auto& r = reinforcementData;
  // The whole numbers come before the table, so their messages win over those of the reals. Both
  // limits are allowed values.
  if (r.NumberOf < 1 || r.NumberOf > 4) return RangeMessage("NumberOf", 1, 4);
  if (r.Thicknes < 7 || r.Thicknes > 20) return RangeMessage("Thicknes", 7, 20);
  for (const ReinforcementRange& range : kReinforcementRanges) {
    const double v = r.*range.field;
    // A value that is not a number lies in no range.
    if (!(v >= range.low && v <= range.high)) return RangeMessage(range.name, range.low, range.high);
  }
  return QString();
}

bool VeskCompTimberReinforcementDataClass::ValidateAllData(QObject* owner, const VeskSystemDataClass* settings,
                                                           bool showError) {
  using timber_reinforcement::kReinforcementCheckCode;
  // The code is removed before the test; otherwise a record brought back into range would keep its
  // old mark.
  InputValidationCodes.Exclude(kReinforcementCheckCode);
  const QString message = GetRangeMessage();
  if (message.isEmpty()) return true;
  // showError governs only the display; the warning is registered and false returned either way.
  if (showError) ShowTimberError(owner, settings, message);
  RegisterInputWarning(kReinforcementCheckCode);
  return false;
}

bool VeskCompTimberReinforcementDataClass::Validate(QObject* owner, const VeskSystemDataClass* settings,
                                                    bool showError) {
  return ValidateAllData(owner, settings, showError);
}

void VeskCompTimberReinforcementDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<VeskCompTimberReinforcementDataClass*>(target);
  // A target of another class receives just the base class's properties.
  if (!to) return;
  // The setters run before the record is copied, so that a difference in these three values is
  // noticed and flags the target. After the copy they would find equal values and do nothing.
  to->setToApply(toApply());
  to->setNumberOf(numberOf());
  to->setThicknes(thicknes());
  const std::int32_t size = to->reinforcementData.recordSize;
  const bool apply = to->reinforcementData.ToApply;
  const std::int32_t number = to->reinforcementData.NumberOf;
  const std::int32_t thickness = to->reinforcementData.Thicknes;
  // This assignment overwrites the whole record, hence the four values put aside above and put
  // back below: the target keeps its own recordSize and what its setters stored.
  to->reinforcementData = reinforcementData;  // the sixteen reals as they are
  to->reinforcementData.recordSize = size;
  to->reinforcementData.ToApply = apply;
  to->reinforcementData.NumberOf = number;
  to->reinforcementData.Thicknes = thickness;
}

void VeskCompTimberReinforcementDataClass::SaveIt(VeskMemoryStream& stream) {
  // The base part goes first in the stream; RestoreIt must read in the same order.
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, reinforcementData);
}

void VeskCompTimberReinforcementDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, reinforcementData, "VeskCompTimberReinforcementDataClass");
}

void VeskCompTimberReinforcementDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  VeskCompTimberReinforcementDataSaveDataTypeFields().SaveAttributes(&reinforcementData, attributes);
}

void VeskCompTimberReinforcementDataClass::RestoreAttribute(const QString& name, const QString& value) {
  // The record's field table gets the name first, and only names it does not take go on to the
  // base class.
  if (!VeskCompTimberReinforcementDataSaveDataTypeFields().RestoreAttribute(&reinforcementData, name, value))
    VeskObjectClass::RestoreAttribute(name, value);
}
