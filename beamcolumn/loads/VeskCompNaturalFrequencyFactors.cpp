/*
 * Keeps a member's floor-vibration switches and ten factors in one record, frequencyData, and
 * carries them to and from text records, snapshots and XML. Edits go through SetFlag and setDyna,
 * which mark the object modified and due for calculation when a store takes effect, while
 * restoring writes the record directly. The factors are reached by number through DynaOffset, so
 * one loop over 7 to 16 serves defaults, checks, loading and copying. Two of the check getters
 * also ask whether the owning member is a column, so the stored and the reported value can differ.
 */
#include "VeskCompNaturalFrequencyFactors.h"

#include "LoadInputValues.h"
#include "DynamicLoadData.h"  // LegacyTextToReal
#include "TBeamDetails.h"
#include "VeskCompMemberInterfaces.h"
#include "VeskInputCheck.h"
#include "VeskTimberText.h"  // ShowTimberError
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskCompNaturalFrequencyFactorsClass, VeskObjectClass)

namespace floor_dynamics {

constexpr int kFloorDynamicsCheckCode = 8;

// Pads to two digits to match the field names: 7 gives Dyna07 and 16 gives Dyna16.
QString DynaName(int k) { return QStringLiteral("Dyna%1").arg(k, 2, 10, QLatin1Char('0')); }

}  // namespace floor_dynamics

VeskCompNaturalFrequencyFactorsClass::VeskCompNaturalFrequencyFactorsClass(VeskObjectClass* parent)
    : VeskObjectClass(parent) {
  VeskCompNaturalFrequencyFactorsSaveDataTypeFields().ResetToDefaults(&frequencyData);
}

// Zero can stand for "no such factor" because the record begins with the flags, so no factor lies
// at offset 0. The table must stay in number order: factor 9 reads entry 2.
std::size_t VeskCompNaturalFrequencyFactorsClass::DynaOffset(int k) {
  using R = VeskCompNaturalFrequencyFactorsSaveDataType;
  static const std::size_t offsets[] = {offsetof(R, Dyna07), offsetof(R, Dyna08), offsetof(R, Dyna09),
                                        offsetof(R, Dyna10), offsetof(R, Dyna11), offsetof(R, Dyna12),
                                        offsetof(R, Dyna13), offsetof(R, Dyna14), offsetof(R, Dyna15),
                                        offsetof(R, Dyna16)};
  return k >= 7 && k <= 16 ? offsets[k - 7] : 0;
}

void VeskCompNaturalFrequencyFactorsClass::SetDefaultData() {
  const VeskCompNaturalFrequencyFactorsSaveDataType defaults{};
  setUseToCheckImpactVelocity(false);
  for (int k = 7; k <= 16; ++k) setDyna(k, PackedReal(&defaults, DynaOffset(k)));
}

double VeskCompNaturalFrequencyFactorsClass::dyna(int k) const {
  const std::size_t offset = DynaOffset(k);
  return offset ? PackedReal(&frequencyData, offset) : 0;
}

void VeskCompNaturalFrequencyFactorsClass::setDyna(int k, double value) {
  const std::size_t offset = DynaOffset(k);
  // A number outside 7 to 16 is ignored, and a store that reports nothing done leaves the object
  // unmarked.
  if (!offset || !StorePackedReal(&frequencyData, offset, value)) return;
  SetModified();
  SetToCalculate();
}

void VeskCompNaturalFrequencyFactorsClass::SetFlag(bool& field, bool value) {
  if (field == value) return;
  field = value;
  SetModified();
  SetToCalculate();
}

bool VeskCompNaturalFrequencyFactorsClass::OwnerIsColumn() const {
  const auto* member = FindCompAncestor<IVeskCompMemberLoadInput>(this);
  return member && member->isColumn();
}

// The column test masks the stored flag without changing it. With no member above it the object
// counts as not in a column.
bool VeskCompNaturalFrequencyFactorsClass::checkNaturalFrequency() const {
  return frequencyData.CheckNaturalFrequency && !OwnerIsColumn();
}

bool VeskCompNaturalFrequencyFactorsClass::checkStaticPointLoad() const {
  return frequencyData.CheckStaticPointLoad && !OwnerIsColumn();
}

bool VeskCompNaturalFrequencyFactorsClass::hasChanged() const {
  // Reads the stored flags rather than the column-aware getters, so a flag set on a column still
  // counts as a change. All three are off by default.
  if (VeskObjectClass::hasChanged() || frequencyData.CheckNaturalFrequency || frequencyData.UseToCheckImpactVelocity ||
      frequencyData.CheckStaticPointLoad)
    return true;
  const VeskCompNaturalFrequencyFactorsSaveDataType defaults{};
  for (int k = 7; k <= 16; ++k)
    if (LoadRealDiffers(dyna(k), PackedReal(&defaults, DynaOffset(k)))) return true;
  return false;
}

bool VeskCompNaturalFrequencyFactorsClass::Validate(QObject* owner, const VeskSystemDataClass* systemData,
                                                    bool showError) {
  using floor_dynamics::kFloorDynamicsCheckCode;
  // Cleared before the early return, so a failure recorded earlier does not linger once the check
  // is switched off or the factor is corrected.
  InputValidationCodes.Exclude(kFloorDynamicsCheckCode);
  if (!checkNaturalFrequency()) return true;
  for (int k = 7; k <= 16; ++k) {
    // A value that is not a number fails like one of 0 or less.
    if (dyna(k) > 0) continue;
    if (showError)
      ShowTimberError(owner, systemData,
                      QStringLiteral("The value for ") + floor_dynamics::DynaName(k) +
                          QStringLiteral(" must be greater than 0."));
    // Recorded even when showError is false. The loop ends at the first bad factor, so one message
    // at most is shown.
    RegisterInputWarning(kFloorDynamicsCheckCode);
    return false;
  }
  return true;
}

// The text holds up to 13 items separated by spaces: two flags, the factors Dyna07 to Dyna16 as
// items 3 to 12, then the static point-load flag. Self-modification is off while the setters run
// and is then put back as it was.
void VeskCompNaturalFrequencyFactorsClass::SetPropertiesFromRecord(const TBeamDetails& record) {
  const bool modify = modifySelf();
  setModifySelf(false);
  const QStringList items = record.NaturalFrequencyFactors.split(u' ', Qt::SkipEmptyParts);
  // Items count from 1, and one beyond the end reads as empty, so a short text turns the missing
  // flags off and leaves the missing factors alone.
  const auto item = [&](int n) { return n >= 1 && n <= items.size() ? items[n - 1] : QString(); };
  const auto isOne = [&](int n) {
    bool ok = false;
    return item(n).toInt(&ok) == 1 && ok;
  };
  setCheckNaturalFrequency(isOne(1));
  setUseToCheckImpactVelocity(isOne(2));
  setCheckStaticPointLoad(isOne(13));
  for (int k = 7; k <= 16; ++k) {
    double v = 0;
    // An unreadable or zero item keeps the factor already held. The text "1 0 0.5" turns the first
    // check on, sets Dyna07 to 0.5 and leaves the other nine.
    if (LegacyTextToReal(item(k - 4), v) && v != 0) setDyna(k, v);
  }
  setModifySelf(modify);
}

void VeskCompNaturalFrequencyFactorsClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<VeskCompNaturalFrequencyFactorsClass*>(target);
  if (!t) return;
  // Read through the getters, so a copy taken from a column carries both masked checks as off.
  t->setCheckNaturalFrequency(checkNaturalFrequency());
  t->setUseToCheckImpactVelocity(useToCheckImpactVelocity());
  t->setCheckStaticPointLoad(checkStaticPointLoad());
  for (int k = 7; k <= 16; ++k) t->setDyna(k, dyna(k));
}

void VeskCompNaturalFrequencyFactorsClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, frequencyData);
}

void VeskCompNaturalFrequencyFactorsClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  // Must read in the order SaveIt writes: the base part first, then the record.
  ReadSaveRecord(stream, frequencyData, "VeskCompNaturalFrequencyFactorsClass");
}

void VeskCompNaturalFrequencyFactorsClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  VeskCompNaturalFrequencyFactorsSaveDataTypeFields().SaveAttributes(&frequencyData, attributes);
}

void VeskCompNaturalFrequencyFactorsClass::RestoreAttribute(const QString& name, const QString& value) {
  // The field table is tried first, and a name it does not know goes to the base class.
  if (!VeskCompNaturalFrequencyFactorsSaveDataTypeFields().RestoreAttribute(&frequencyData, name, value))
    VeskObjectClass::RestoreAttribute(name, value);
}
