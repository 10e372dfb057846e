#pragma once
// Size texts of a timber choice for member schedules and reports.
#include "SpanScheduleDataRecord.h"

class TimberMaterialClass;

// The record of the choice: material, then the code (manufactured) or the
// depth, width and grade; nothing without material.
void FillTimberScheduleRecord(SpanScheduleDataRecord& record, const TimberMaterialClass* material,
                              const QString& gradeName, const QString& codeName, const QString& depthText,
                              const QString& widthText);
// The size with grade and material, in the material's display format when
// it has one.
QString TimberSizeString(const SpanScheduleDataRecord& record, const TimberMaterialClass& material);
// The size alone.
QString TimberSizeOnlyString(const SpanScheduleDataRecord& record, const TimberMaterialClass& material);
