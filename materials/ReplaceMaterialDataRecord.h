#pragma once
// What a replace command touches: the family and one flag per part of a
// material choice (ReplaceCode: manufactured code, steel or concrete size;
// ReplaceDepth and ReplaceWidth: timber dimension names).
#include "VeskCommonTypes.h"

struct ReplaceMaterialDataRecord {
  SpanMaterialTypeSet SpanMaterialType = smt_Timber;
  bool ReplaceMaterial = false;
  bool ReplaceCode = false;
  bool ReplaceGrade = false;
  bool ReplaceDepth = false;
  bool ReplaceWidth = false;
};
