#include "MemberSpanTimberData.h"

VESK_CLASS_IMPL(MemberSpanTimberDataClass, MemberSpanCommonTimberDataClass)

bool MemberSpanTimberDataClass::HasSameMaterial(const TimberDataClass& other) const {
  return MemberSpanCommonTimberDataClass::HasSameMaterial(other);
}
