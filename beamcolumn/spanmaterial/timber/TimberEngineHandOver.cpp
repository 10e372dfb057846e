/*
 * Fills the engine record with net sizes and section values for one load axis. The effective sizes
 * multiply the record's lamination counts, so those must be set before the call. For the minor
 * axis depth and width change places, and the x and y section values with them. The shear offset
 * comes last because it reads the effective depth stored just before.
 */
#include "TimberEngineHandOver.h"

#include "TimberRecordFill.h"

void HandOverTimberSection(const TimberSectionInput& in, const TimberSectionProperties& section, bool yAxis,
                           double choiceSpacing, SpanMaterialDataClass& record) {
  const double depth = in.depth - in.depthUS;
  const double width = in.width - in.widthUS;
  const bool glued = in.lamination == lt_Glued || in.lamination == lt_Composite;
  record.basicData.CSA = section.CSA;
  if (!yAxis) {
    record.basicData.Depth = depth;
    record.basicData.Width = width;
    record.spanData.EffectiveDepth = record.basicData.NumVertLams * depth;
    // Gaps count only in a glued or composite group: two members 45 wide with a gap of 10 give
    // 100, otherwise 90.
    record.spanData.EffectiveWidth =
        record.basicData.NumHoriLams * width + (glued ? (record.basicData.NumHoriLams - 1) * choiceSpacing : 0);
    record.spanData.EIyy = section.EIyy;
    record.spanData.GJxx = section.GJxx;
    record.basicData.EIxx = section.EIxx;
    record.basicData.Zxx = section.Zxx;
    record.setIxx(section.Ixx);
    record.spanData.WidthUS = in.widthUS;
  } else {
    record.basicData.Depth = width;
    record.basicData.Width = depth;
    record.spanData.EffectiveDepth =
        record.basicData.NumHoriLams * width + (record.basicData.NumHoriLams - 1) * choiceSpacing;
    record.spanData.EffectiveWidth = record.basicData.NumVertLams * depth;
    record.spanData.EIyy = section.EIxx;
    record.spanData.GJxx = section.GJyy;
    record.basicData.EIxx = section.EIyy;
    record.basicData.Zxx = section.Zyy;
    record.setIxx(section.Iyy);
    record.spanData.WidthUS = in.depthUS;
  }
  record.basicData.ShearOffset = TimberShearOffset(record.spanData.EffectiveDepth);
}
