#pragma once
// Schedule texts of a steel choice: the record filled from its linked
// material, size and grade, and the size text through the material's
// display format.
#include <QString>

#include "SpanScheduleDataRecord.h"

class SteelDataClass;

// Nothing changes without a material. Size text is appended: the size name,
// or for a CHS named by diameter and thickness a tube or a solid rod, for a
// round bar named by diameter and a second number a reinforcing bar.
void SteelUpdateScheduleDataRecord(const SteelDataClass& steel, SpanScheduleDataRecord& record);
// "<SIZE>", "<GRADE>" and "<MATERIAL_NAME>" of the material's display format
// (first occurrence each), else size, grade and material; "n/" in front for
// more than one member.
QString SteelSizeString(const SteelDataClass& steel, const SpanScheduleDataRecord& record);
QString SteelSizeOnlyString(const SpanScheduleDataRecord& record);
