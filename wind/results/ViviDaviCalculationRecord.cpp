/*
 * Stores and returns the coefficients and design pressures of one surface zone, turning 1-based
 * coefficient numbers into array slots. Every indexed access first passes the two range checks
 * below, so a bad kind or number never reaches the arrays.
 */
#include "ViviDaviCalculationRecord.h"

#include "ViviDaviStore.h"

VESK_CLASS_IMPL(ViviDaviCalculationRecordClass, VeskObjectClass)

namespace wind_calculation_record {
bool IsCoefficient(int i) { return i == 1 || i == 2; }
// The enumeration is unsigned, so this one test admits just 0 to 2, the rows of both pressure
// arrays.
bool IsKind(WindForceTypeSet kind) { return kind <= wft_LSServiceability; }
}  // namespace wind_calculation_record

double ViviDaviCalculationRecordClass::GetCoefficient(int i) const {
  return wind_calculation_record::IsCoefficient(i) ? recordData.Coefficient[i - 1] : 0;
}

void ViviDaviCalculationRecordClass::SetCoefficient(int i, double value) {
  if (wind_calculation_record::IsCoefficient(i)) recordData.Coefficient[i - 1] = value;
}

double ViviDaviCalculationRecordClass::GetPressure(WindForceTypeSet kind, int i) const {
  using namespace wind_calculation_record;
  return IsKind(kind) && IsCoefficient(i) ? recordData.Pressure[kind][i - 1] : 0;
}

void ViviDaviCalculationRecordClass::SetPressure(WindForceTypeSet kind, int i, double value) {
  using namespace wind_calculation_record;
  if (IsKind(kind) && IsCoefficient(i)) recordData.Pressure[kind][i - 1] = value;
}

double ViviDaviCalculationRecordClass::GetPressure(WindForceTypeSet kind, int i, WindPressureUse use) const {
  using namespace wind_calculation_record;
  if (!IsKind(kind) || !IsCoefficient(i)) return 0;
  // (wft_WorkingStress, 2, Cladding) reads CladdingPressure[1][1]; with Structure the result is
  // that of the two-argument overload.
  return use == WindPressureUse::Cladding ? recordData.CladdingPressure[kind][i - 1] : recordData.Pressure[kind][i - 1];
}

// Writes one set and leaves the other as it was, so a zone whose two sets must agree needs a call
// for each use.
void ViviDaviCalculationRecordClass::SetPressure(WindForceTypeSet kind, int i, WindPressureUse use, double value) {
  using namespace wind_calculation_record;
  if (!IsKind(kind) || !IsCoefficient(i)) return;
  (use == WindPressureUse::Cladding ? recordData.CladdingPressure : recordData.Pressure)[kind][i - 1] = value;
}

void ViviDaviCalculationRecordClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  // A target of another class gets the base properties alone.
  auto* t = dynamic_cast<ViviDaviCalculationRecordClass*>(target);
  if (!t) return;
  ViviDaviCopyRecord(t->recordData, recordData);
}

VIVIDAVI_SNAPSHOT(ViviDaviCalculationRecordClass, VeskObjectClass, recordData)
