#pragma once
// The schedule texts of one span material, as member schedules and
// reports show them.
#include <QString>

#include "VeskCommonTypes.h"

struct SpanScheduleDataRecord {
  SpanMaterialTypeSet SpanMaterialType = smt_Timber;
  QString Material;
  QString Grade;
  QString Size;
  QString SectDepth;
  QString SectWidth;
  int NumOf = 1;
};
