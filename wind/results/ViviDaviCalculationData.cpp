/*
 * Gives checked, 1-based access to the arrays of one wind direction's results and formats extents
 * as report text. The accessors take their bound from the array itself, so a field's declared
 * length decides which indices count. A bad index raises no error. All values live in calcData,
 * which the snapshot macro handles as one record.
 */
#include "ViviDaviCalculationData.h"

#include "VeskTextUtils.h"
#include "ViviDaviStore.h"

VESK_CLASS_IMPL(ViviDaviCalculationDataClass, ViviDaviCommonCalculationDataClass)

namespace wind_calculation_data {
// The element of a 1-based index into an array of n, or none.
template <class T, std::size_t N>
T* At(T (&values)[N], int i) {
  // With N = 3, i = 3 gives &values[2], while 0 and 4 give nullptr.
  return i >= 1 && i <= int(N) ? &values[i - 1] : nullptr;
}
template <class T, std::size_t N>
T Get(const T (&values)[N], int i) {
  // T{} is 0 for a double but wot_N for a direction, so an out-of-range read looks the same as
  // north.
  return i >= 1 && i <= int(N) ? values[i - 1] : T{};
}
// T is deduced from both the array and the value, so the two types must match exactly.
template <class T, std::size_t N>
void Set(T (&values)[N], int i, T value) {
  if (T* at = At(values, i)) *at = value;
}
}  // namespace wind_calculation_data

QString ViviDaviCalculationDataClass::DS(double d, bool useGreaterThanSymbol) {
  if (d < 0) return QStringLiteral("All");
  const QString text = FormatFloatDecimals(2, 2, d, 0);
  if (!useGreaterThanSymbol) return text + QStringLiteral(" <");
  // 1.5 gives " 1.50>"; a longer text such as "123.45>" stays whole, as rightJustified does not
  // cut by default.
  return (text + QLatin1Char('>')).rightJustified(6, QLatin1Char(' '));
}

// i = 2 is the direction the windward wall faces; 1 and 3 are its neighbours 45 degrees either
// side.
WallOrientationTypeSet ViviDaviCalculationDataClass::GetCurrentDirections(int i) const {
  return wind_calculation_data::Get(calcData.CurrentDirections, i);
}
void ViviDaviCalculationDataClass::SetCurrentDirections(int i, WallOrientationTypeSet value) {
  wind_calculation_data::Set(calcData.CurrentDirections, i, value);
}
double ViviDaviCalculationDataClass::GetMd(int i) const { return wind_calculation_data::Get(calcData.Md, i); }
void ViviDaviCalculationDataClass::SetMd(int i, double value) { wind_calculation_data::Set(calcData.Md, i, value); }
double ViviDaviCalculationDataClass::GetMzcat_(int i) const { return wind_calculation_data::Get(calcData.Mzcat_, i); }
void ViviDaviCalculationDataClass::SetMzcat_(int i, double value) {
  wind_calculation_data::Set(calcData.Mzcat_, i, value);
}
double ViviDaviCalculationDataClass::GetMs(int i) const { return wind_calculation_data::Get(calcData.Ms, i); }
void ViviDaviCalculationDataClass::SetMs(int i, double value) { wind_calculation_data::Set(calcData.Ms, i, value); }
double ViviDaviCalculationDataClass::GetMt(int i) const { return wind_calculation_data::Get(calcData.Mt, i); }
void ViviDaviCalculationDataClass::SetMt(int i, double value) { wind_calculation_data::Set(calcData.Mt, i, value); }
// The zone is the row and i picks start, end or coefficient: (wt_B, 3) reads Cpe_sw[1][2]. The
// enumeration is unsigned, so the upper bound is the only one to test.
double ViviDaviCalculationDataClass::GetCpe_sw(WallTypeSet zone, int i) const {
  return zone <= wt_D ? wind_calculation_data::Get(calcData.Cpe_sw[zone], i) : 0;
}
void ViviDaviCalculationDataClass::SetCpe_sw(WallTypeSet zone, int i, double value) {
  if (zone <= wt_D) wind_calculation_data::Set(calcData.Cpe_sw[zone], i, value);
}
double ViviDaviCalculationDataClass::GetCpe_uf(int i) const { return wind_calculation_data::Get(calcData.Cpe_uf, i); }
void ViviDaviCalculationDataClass::SetCpe_uf(int i, double value) {
  wind_calculation_data::Set(calcData.Cpe_uf, i, value);
}
double ViviDaviCalculationDataClass::GetCpi(int i) const { return wind_calculation_data::Get(calcData.Cpi, i); }
void ViviDaviCalculationDataClass::SetCpi(int i, double value) { wind_calculation_data::Set(calcData.Cpi, i, value); }

VIVIDAVI_SNAPSHOT(ViviDaviCalculationDataClass, ViviDaviCommonCalculationDataClass, calcData)
