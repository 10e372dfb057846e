#pragma once
// Whether two material choices (of two spans or two members) lack the same
// library data, so that one replacement serves both.
#include "FaciaData.h"
#include "MaterialDataSet.h"
#include "MemberSpanConcreteData.h"
#include "MemberSpanSteelData.h"
#include "MemberSpanTimberData.h"
#include "VeskCompMaterialData.h"

namespace material_missing {

// The facia of a choice's timber; none without timber data.
inline FaciaDataClass* FaciaOf(const VeskCompMaterialDataClass* m) {
  return m && m->timberData() ? m->timberData()->faciaData() : nullptr;
}

// Two missing sets name the same absent item: both set, a name given or
// the same library item in both, and the same names.
inline bool SameMissing(const MaterialDataSetClass* a, const MaterialDataSetClass* b, bool sameItem, MDSTypeSet kind) {
  return a && b && a->isSet() && b->isSet() && (!a->materialName().trimmed().isEmpty() || sameItem) &&
         a->IsSameAs(*b, kind);
}

// The same for steel and concrete, whose sizes count too: a size name is
// missing or both have the same size.
template <class Data>
bool SameMissingSized(const Data* a, const Data* b, MDSTypeSet kind) {
  if (!a || !b) return false;
  const MaterialDataSetClass* ma = a->missingData();
  const bool sizeNamed = ma && (!ma->materialCodeName().trimmed().isEmpty() || a->materialSize() == b->materialSize());
  return sizeNamed && SameMissing(ma, b->missingData(), a->material() == b->material(), kind);
}

// Two choices of crossing members or facias miss the same data.
inline bool SameMissingChoice(const VeskCommonMaterialSetClass* a, const VeskCommonMaterialSetClass* b) {
  if (!a || !b || a->spanMaterialType() != b->spanMaterialType()) return false;
  return a->spanMaterialType() == smt_Steel ? a->HasSameMissingSteelData(*b) : a->HasSameMissingTimberData(*b);
}

// Per family of two material choices of one type.
inline bool SameMissingTimber(const VeskCompMaterialDataClass* a, const VeskCompMaterialDataClass* b) {
  if (!a || !b || a->spanMaterialType() != b->spanMaterialType() || !a->timberData() || !b->timberData()) return false;
  return SameMissing(a->timberData()->missingData(), b->timberData()->missingData(),
                     a->timberData()->material() == b->timberData()->material(), mds_TimberData);
}
inline bool SameMissingSteel(const VeskCompMaterialDataClass* a, const VeskCompMaterialDataClass* b) {
  return a && b && a->spanMaterialType() == b->spanMaterialType() &&
         SameMissingSized(a->steelData(), b->steelData(), mds_SteelData);
}
inline bool SameMissingConcrete(const VeskCompMaterialDataClass* a, const VeskCompMaterialDataClass* b) {
  return a && b && a->spanMaterialType() == b->spanMaterialType() &&
         SameMissingSized(a->concreteData(), b->concreteData(), mds_ConcreteData);
}
inline bool SameMissingFacia(const VeskCompMaterialDataClass* a, const VeskCompMaterialDataClass* b) {
  return SameMissingChoice(FaciaOf(a), FaciaOf(b));
}

}  // namespace material_missing
