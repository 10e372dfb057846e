/*
 * Supplies a span's section and material values, replacing a missing steel depth, thickness or
 * section modulus by a related value at the moment it is read, while the stored record stays
 * unchanged. The data lies in two records, one for each class level; each is zeroed by its level's
 * constructor and saved after that of the level below. The factor tables are reached through
 * accessors that check the range.
 */
#include "SpanMaterialData.h"

#include <cmath>

#include "ResultRecordIO.h"

VESK_CLASS_IMPL(BasicSpanMaterialDataClass, VeskObjectClass)
VESK_CLASS_IMPL(SpanMaterialDataClass, BasicSpanMaterialDataClass)

// Result records keep their members naturally aligned: fields are read
// by reference and the sizes are those the snapshots check.
static_assert(sizeof(BasicSpanMaterialDataSaveDataType) == 136);

BasicSpanMaterialDataClass::BasicSpanMaterialDataClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  ZeroRecord(basicData);
}

VESK_RESULT_RECORD_IO(BasicSpanMaterialDataClass, VeskObjectClass, basicData)

SpanMaterialDataClass::SpanMaterialDataClass(VeskObjectClass* parent) : BasicSpanMaterialDataClass(parent) {
  ZeroRecord(spanData);
}

void SpanMaterialDataClass::UpdateDesignVals(VariablesArray& values) const {
  values[DEP] = basicData.Depth;
  values[WID] = basicData.Width;
  values[LAMS] = basicData.NumberOfLams;
  values[SW] = basicData.DesSW;
}

double SpanMaterialDataClass::designDepth() const {
  // A d within 1e-6 of 0 counts as no steel depth: d = 0 with Depth = 300 gives 300.
  return std::abs(spanData.d) > 1e-6 ? spanData.d : basicData.Depth;
}

// Worked out from YMod and Ixx, not from the stored EIxx, so a new Ixx shows here at once.
double SpanMaterialDataClass::EIx6() const { return 6 * basicData.YMod * basicData.Ixx * basicData.NumberOf; }

namespace {
bool OneThicknessSection(SteelType kind) {
  return kind == EA || kind == CHS || kind == RB || kind == RHS || kind == SHS || kind == UA || kind == TH;
}
}  // namespace

double SpanMaterialDataClass::Flange_thk() const {
  // With a web of 6 and no flange set, both getters return 6. Other steel sections return the
  // stored 0.
  if (OneThicknessSection(spanData.TypeOfSteel) && spanData.Flange_thk < 1e-6) return spanData.Web_thk;
  return spanData.Flange_thk;
}

double SpanMaterialDataClass::Web_thk() const {
  if (OneThicknessSection(spanData.TypeOfSteel) && spanData.Web_thk < 1e-6) return spanData.Flange_thk;
  return spanData.Web_thk;
}

double SpanMaterialDataClass::Zmax() const {
  // Without a steel type the stored value is returned, even 0.
  return spanData.TypeOfSteel != NotDef && spanData.Zmax < 1e-6 ? basicData.Zxx : spanData.Zmax;
}

double SpanMaterialDataClass::Zmin() const {
  return spanData.TypeOfSteel != NotDef && spanData.Zmin < 1e-6 ? basicData.Zxx : spanData.Zmin;
}

double SpanMaterialDataClass::GetK(int combination, int factor) const {
  if (combination < 1 || combination > KCombinations || factor < 1 || factor > KFactors) return 0;
  return spanData.K[combination - 1][factor - 1];
}

void SpanMaterialDataClass::SetK(int combination, int factor, double value) {
  if (combination < 1 || combination > KCombinations || factor < 1 || factor > KFactors) return;
  spanData.K[combination - 1][factor - 1] = value;
}

// Index 25 is the first of the 18 elements and 42 the last, hence the offset of 24; 24 and 43 read
// 0.
double SpanMaterialDataClass::GetH(int index) const { return result_io::ValueAt(spanData.H, index - 24); }
void SpanMaterialDataClass::SetH(int index, double value) { result_io::StoreAt(spanData.H, index - 24, value); }
double SpanMaterialDataClass::GetKsysS(int combination) const {
  return result_io::ValueAt(spanData.KsysS, combination);
}
void SpanMaterialDataClass::SetKsysS(int combination, double value) {
  result_io::StoreAt(spanData.KsysS, combination, value);
}
double SpanMaterialDataClass::GetKsysD(int combination) const {
  return result_io::ValueAt(spanData.KsysD, combination);
}
void SpanMaterialDataClass::SetKsysD(int combination, double value) {
  result_io::StoreAt(spanData.KsysD, combination, value);
}

VESK_RESULT_RECORD_IO(SpanMaterialDataClass, BasicSpanMaterialDataClass, spanData)
